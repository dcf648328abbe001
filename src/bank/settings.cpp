#include "bank/settings.h"

namespace bank {

namespace {
struct Column {
    const char* name;
    QString Settings::*member;
};
const Column kColumns[] = {
    {"fontmain", &Settings::fontMain},  {"fontbold", &Settings::fontSize},     {"fontItal", &Settings::fontItalic},
    {"fontColor", &Settings::fontColor}, {"backcolor", &Settings::textColour}, {"balloon", &Settings::sessionTime},
    {"skin", &Settings::skin},           {"Images", &Settings::images},        {"state", &Settings::answerMode},
    {"Call", &Settings::call},           {"Correct", &Settings::correct},      {"Incorrect", &Settings::incorrect},
    {"Score", &Settings::score},         {"Count", &Settings::count},          {"Total", &Settings::total},
    {"Chapter", &Settings::chapter},     {"Date1", &Settings::date},           {"Time1", &Settings::time},
    {"User", &Settings::user},           {"First", &Settings::first},
};
}  // namespace

std::optional<Settings> Settings::load(Database& db, bool* read)
{
    QString sql = QStringLiteral("select ID");
    for (const Column& c : kColumns) sql += QStringLiteral(", ") + QLatin1String(c.name);
    sql += QStringLiteral(" from Settings1 order by ID limit 1");
    RecordSetPtr rs = db.SQLSelect(sql);
    if (read) *read = rs != nullptr;
    if (!rs || rs->eof()) return std::nullopt;
    Settings s;
    s.id = rs->field(QStringLiteral("ID")).toLongLong();
    for (const Column& c : kColumns) s.*c.member = rs->field(QLatin1String(c.name));
    return s;
}

bool Settings::saveChanges(Database& db, const Settings& before) const
{
    QString sets;
    QVariantList params;
    for (const Column& c : kColumns) {
        if (this->*c.member == before.*c.member) continue;
        if (!sets.isEmpty()) sets += QStringLiteral(", ");
        sets += QLatin1String(c.name) + QStringLiteral(" = ?");
        params << this->*c.member;
    }
    if (sets.isEmpty()) return true;
    params << id;
    return db.SQLExecute(QStringLiteral("UPDATE Settings1 SET ") + sets + QStringLiteral(" WHERE ID = ?"), params) &&
           db.scalar(QStringLiteral("SELECT changes()")) == 1;
}

bool Settings::update(Database& db, const std::function<void(Settings&)>& change, Settings* after)
{
    const std::optional<Settings> before = load(db);
    if (!before) return false;
    Settings now = *before;
    change(now);
    const bool ok = now.saveChanges(db, *before);
    if (after) *after = ok ? now : *before;
    return ok;
}

}  // namespace bank
