/*
 * Maps the single settings row of table Settings1 to the typed Settings value and back, and keeps
 * the value the SettingsService holds. A table of columns pairs each column name with its
 * SettingKey and two functions, one turning a field into text and one parsing text into a field.
 * readRow, differ and store all walk that table, so the select list, the comparison and the update
 * stay in step. store re-reads the row, applies the caller's change and writes only the columns
 * whose text differs; hold then swaps in the new value and emits changed once per differing key.
 */
#include "bank/settings.h"

#include "bank/numbers.h"
#include "platform/colours.h"

#include <iterator>

namespace bank {

namespace {

// One column of the settings row: the key it belongs to, its text form of a
// value, and the reading of its text into a value.
struct Column {
    const char* name;
    SettingKey key;
    // This text is exactly what is written to the column, and both writing and announcing compare
    // through it, so two values with the same text count as unchanged.
    QString (*text)(const Settings&);
    void (*read)(Settings&, const QString&);
};

// Several columns share one key (LastSession has nine, UserName two), and a key is announced when
// any of its columns differ. This order is also the order of the select list and of the texts
// readRow collects, which store indexes by position.
const Column kColumns[] = {
    {"fontmain", SettingKey::Typeface, [](const Settings& s) { return s.typeface; },
     [](Settings& s, const QString& t) { s.typeface = t; }},
    {"fontbold", SettingKey::QuestionSize, [](const Settings& s) { return s.questionSize.text; },
     [](Settings& s, const QString& t) { s.questionSize = SizeText::from(t); }},
    {"fontItal", SettingKey::PrintSize, [](const Settings& s) { return QString::number(s.printSize); },
     [](Settings& s, const QString& t) { s.printSize = leadingNumber(t); }},
    {"fontColor", SettingKey::TitleColour, [](const Settings& s) { return Colours::toStored(s.titleColour); },
     [](Settings& s, const QString& t) { s.titleColour = Colours::fromStored(t); }},
    {"backcolor", SettingKey::TextColour, [](const Settings& s) { return Colours::toStored(s.textColour); },
     [](Settings& s, const QString& t) { s.textColour = Colours::fromStored(t); }},
    {"skin", SettingKey::Skin, [](const Settings& s) { return s.skin; }, [](Settings& s, const QString& t) { s.skin = t; }},
    {"state", SettingKey::AnswerMode, [](const Settings& s) { return answerModeText(s.answerMode); },
     [](Settings& s, const QString& t) { s.answerMode = answerModeFrom(t); }},
    {"balloon", SettingKey::LastSession, [](const Settings& s) { return s.last.duration; },
     [](Settings& s, const QString& t) { s.last.duration = t; }},
    {"Correct", SettingKey::LastSession, [](const Settings& s) { return s.last.correct; },
     [](Settings& s, const QString& t) { s.last.correct = t; }},
    {"Incorrect", SettingKey::LastSession, [](const Settings& s) { return s.last.incorrect; },
     [](Settings& s, const QString& t) { s.last.incorrect = t; }},
    {"Score", SettingKey::LastSession, [](const Settings& s) { return s.last.score; },
     [](Settings& s, const QString& t) { s.last.score = t; }},
    {"Count", SettingKey::LastSession, [](const Settings& s) { return s.last.answered; },
     [](Settings& s, const QString& t) { s.last.answered = t; }},
    {"Total", SettingKey::LastSession, [](const Settings& s) { return s.last.total; },
     [](Settings& s, const QString& t) { s.last.total = t; }},
    {"Chapter", SettingKey::LastSession, [](const Settings& s) { return s.last.chapter; },
     [](Settings& s, const QString& t) { s.last.chapter = t; }},
    {"Date1", SettingKey::LastSession, [](const Settings& s) { return s.last.date; },
     [](Settings& s, const QString& t) { s.last.date = t; }},
    {"Time1", SettingKey::LastSession, [](const Settings& s) { return s.last.time; },
     [](Settings& s, const QString& t) { s.last.time = t; }},
    {"User", SettingKey::UserName, [](const Settings& s) { return s.userName; },
     [](Settings& s, const QString& t) { s.userName = t; }},
    {"First", SettingKey::UserName, [](const Settings& s) { return s.firstName; },
     [](Settings& s, const QString& t) { s.firstName = t; }},
};

// Each key once; changed is emitted in this order after a store or load.
const SettingKey kKeys[] = {SettingKey::Typeface,    SettingKey::QuestionSize, SettingKey::PrintSize,
                            SettingKey::TitleColour, SettingKey::TextColour,   SettingKey::Skin,
                            SettingKey::AnswerMode,  SettingKey::LastSession,  SettingKey::UserName};

bool differ(const Settings& a, const Settings& b, SettingKey key)
{
    for (const Column& c : kColumns)
        if (c.key == key && c.text(a) != c.text(b)) return true;
    return false;
}

constexpr int kColumnCount = int(std::size(kColumns));

// The row as a value, with its ID and, when asked, each column's text as the
// row holds it; nothing read when there is none or it cannot be read.
SettingsService::Outcome readRow(Database& db, Settings& value, qint64& id, QStringList* texts = nullptr)
{
    // The select list is built from kColumns so its order matches the texts appended below; only
    // the row with the lowest ID is read.
    QString sql = QStringLiteral("select ID");
    for (const Column& c : kColumns) sql += QStringLiteral(", ") + QLatin1String(c.name);
    sql += QStringLiteral(" from Settings1 order by ID limit 1");
    const RecordSetPtr rs = db.SQLSelect(sql);
    if (!rs) return SettingsService::Outcome::Failed;
    // An empty table is reported apart from a failed read so that callers can tell a bank without
    // a settings row from a read error; value and id are left untouched in both cases.
    if (rs->eof()) return SettingsService::Outcome::NoRow;
    id = rs->field(QStringLiteral("ID")).toLongLong();
    for (const Column& c : kColumns) {
        const QString text = rs->field(QLatin1String(c.name));
        c.read(value, text);
        // texts keeps each field as the row holds it, before parsing, which store needs to see
        // whether the stored spelling already matches the written form.
        if (texts) *texts << text;
    }
    return SettingsService::Outcome::Done;
}

}  // namespace

// The text is kept verbatim, and the leading number is taken only when it is above 0, so size is
// never negative.
SizeText SizeText::from(const QString& text)
{
    SizeText s{text, 0};
    const double size = leadingDecimal(text);
    if (size > 0) s.size = size;
    return s;
}

SettingsService::Outcome SettingsService::load(Database& db)
{
    Settings now;
    qint64 id = 0;
    const Outcome read = readRow(db, now, id);
    // hasRow_ follows every load, but the held value changes only on a full read, so a failed or
    // empty read keeps the last value and announces nothing.
    hasRow_ = read == Outcome::Done;
    if (hasRow_) hold(now);
    return read;
}

// Static and touching no member, so it neither changes the held value nor emits changed.
SettingsService::Outcome SettingsService::read(Database& db, Settings& value)
{
    qint64 id = 0;
    return readRow(db, value, id);
}

SettingsService::Outcome SettingsService::store(Database& db, const std::function<void(Settings&)>& change)
{
    return store(db, {}, change);
}

SettingsService::Outcome SettingsService::store(Database& db, const QList<SettingKey>& shown,
                                                const std::function<void(Settings&)>& change)
{
    Settings before;
    qint64 id = 0;
    QStringList stored;
    // The row is read afresh rather than taken from value_, so the change is applied to what is
    // stored now.
    const Outcome read = readRow(db, before, id, &stored);
    if (read != Outcome::Done) {
        // Failed leaves hasRow_ as it was; only a missing row clears it.
        if (read == Outcome::NoRow) hasRow_ = false;
        return read;
    }
    Settings now = before;
    change(now);

    QString sets;
    QVariantList params;
    for (int i = 0; i < kColumnCount; ++i) {
        const Column& c = kColumns[i];
        const QString text = c.text(now);
        // For keys in shown, the new text is compared with the raw stored text, so a column whose
        // stored spelling differs from its written form is rewritten even when the value is the
        // same. For other keys, it is compared with the text of the parsed old value, and such
        // columns are skipped.
        const QString& was = shown.contains(c.key) ? stored.at(i) : c.text(before);
        if (text == was) continue;
        if (!sets.isEmpty()) sets += QStringLiteral(", ");
        sets += QLatin1String(c.name) + QStringLiteral(" = ?");
        params << text;
    }
    if (!sets.isEmpty()) {
        // The ID is the last parameter because the WHERE placeholder follows all the SET ones.
        params << id;
        // changedOneRow turns an update that matched no row, as when the row was deleted after the
        // read, into a failure.
        if (!db.SQLExecute(QStringLiteral("UPDATE Settings1 SET ") + sets + QStringLiteral(" WHERE ID = ?"), params) ||
            !db.changedOneRow())
            return Outcome::Failed;
    }
    // Held and announced only after the write succeeded, so a failed store announces nothing.
    hasRow_ = true;
    hold(now);
    return Outcome::Done;
}

void SettingsService::hold(const Settings& now)
{
    const Settings before = value_;
    value_ = now;
    for (SettingKey key : kKeys)
        if (differ(before, now, key)) emit changed(key);
}

SettingsService& settings()
{
    // Created on the first call and kept for the rest of the run, so every caller gets the same
    // object.
    static SettingsService* service = new SettingsService;
    return *service;
}

}  // namespace bank
