#include "bank/chapterstats.h"

#include "bank/chaptermatch.h"
#include "bank/countschema.h"
#include "bank/questioncounts.h"
#include "bank/words.h"

#include <cmath>

namespace bank {

namespace {
QString digits(qint64 n) { return QString::number(n); }
}  // namespace

// From the bank's kept counts: the key's totals and the bank's, then the
// wrongly answered questions through the index on their mark. Nothing when
// the bank keeps no counts or a read failed.
std::optional<ChapterStats> ChapterStats::fromKeptCounts(Database& db, const QString& key, bool wrongTexts)
{
    ChapterStats s;
    s.all = isAllChapters(key);
    const std::optional<KeptFigures> kept = keptFigures(db, key);
    if (!kept) return std::nullopt;
    const QuestionTotals* ofKey = &kept->key;
    s.bankQuestions = kept->bank.questions;
    s.keyQuestions = ofKey->questions;
    s.unanswered = ofKey->unanswered;
    s.answered = ofKey->answered;
    s.correct = ofKey->correct;
    s.wrongCount = ofKey->wrong;
    s.wrongListed = s.wrongCount == 0;
    if (s.wrongCount == 0 || !wrongTexts) return s;
    RecordSetPtr wrong = db.SQLSelect(
        QStringLiteral("SELECT Question FROM Questions WHERE ") + schema::kWrongMarks +
            (s.all ? QString() : QStringLiteral(" AND Chapter IN (") + keptChapterNames(1) + ')') +
            QStringLiteral(" ORDER BY rowid"),
        s.all ? QVariantList() : QVariantList{key});
    if (!wrong) return std::nullopt;
    s.wrong.reserve(wrong->RecordCount());
    for (wrong->MoveFirst(); !wrong->eof(); wrong->MoveNext()) s.wrong << wrong->field(QStringLiteral("Question"));
    // Another program may have written between the two reads: the list read is what is shown.
    s.wrongCount = s.wrong.size();
    s.wrongListed = true;
    return s;
}

ChapterStats ChapterStats::gather(Database& db, const QString& key, bool wrongTexts)
{
    if (std::optional<ChapterStats> kept = fromKeptCounts(db, key, wrongTexts)) return *std::move(kept);
    ChapterStats s;
    s.all = isAllChapters(key);
    const QVariantList params = s.all ? QVariantList() : QVariantList{key};

    // The key's counts and wrongly answered questions in one pass over its
    // rows (a chapter's through the index, in table order): questions,
    // unanswered, answered, answered without a wrong mark, and the texts of
    // those with one, each as the hexadecimal digits of its bytes (so that
    // the comma between them cannot be part of a text).
    const Database::ChangeMark before = db.changeMark();
    const auto pass = [&](const QString& match) {
        return db.SQLSelect(
            QStringLiteral("SELECT count(*) AS H, coalesce(sum(r = 'R'), 0) AS U, coalesce(sum(r = 'X'), 0) AS A, "
                           "coalesce(sum(r = 'X' AND w <> 'X'), 0) AS C, coalesce(sum(w = 'X'), 0) AS N, "
                           "group_concat(CASE WHEN w = 'X' THEN hex(q) END, ',') AS W "
                           "FROM (SELECT UPPER(Remember) AS r, coalesce(UPPER(X), '') AS w, Question AS q FROM Questions") +
                (s.all ? QString() : QStringLiteral(" WHERE ") + match + QStringLiteral(" ORDER BY rowid")) +
                QLatin1Char(')'),
            params);
    };
    RecordSetPtr counts = pass(s.all ? QString() : chapterMatch(db, key));
    // A damaged bank's chapter the index finds empty, or cannot read, is
    // looked for in the table's own rows: not counted when those cannot be read.
    if (!s.all && db.damaged() && (!counts || counts->field(QStringLiteral("H")).toLongLong() == 0))
        counts = pass(chapterMatchInRows());
    auto count = [&](const char* name) { return counts ? counts->field(QLatin1String(name)).toLongLong() : 0; };
    s.keyQuestions = count("H");
    s.unanswered = count("U");
    s.answered = count("A");
    s.correct = count("C");
    bool counted = counts != nullptr;
    if (s.all) {
        s.bankQuestions = s.keyQuestions;
        // The main test window counts the bank as it opens: it finds this count.
        if (counts) db.rememberCount(QStringLiteral("Questions"), s.bankQuestions, before);
    } else {
        s.bankQuestions = db.tableCount(QStringLiteral("Questions"), &counted);
    }
    s.readable = counts != nullptr && counted;
    if (!s.readable) {
        s = ChapterStats();
        s.all = isAllChapters(key);
        s.readable = false;
        s.damaged = db.damaged();
        return s;
    }

    const qint64 wrong = count("N");
    s.wrongCount = wrong;
    s.wrongListed = true;
    const QByteArray texts = counts->utf8(QStringLiteral("W"));
    s.wrong.reserve(int(wrong));
    for (qsizetype from = 0; s.wrong.size() < wrong;) {
        qsizetype to = texts.indexOf(',', from);
        if (to < 0) to = texts.size();
        s.wrong << QString::fromUtf8(QByteArray::fromHex(QByteArray::fromRawData(texts.constData() + from, to - from)));
        from = to + 1;
    }
    return s;
}

void ChapterStats::sizeCache(Database& db) { db.SQLExecute(QStringLiteral("PRAGMA cache_size = -4096")); }

QString ChapterStats::percentCorrect() const
{
    // The correct count leaves out wrong marks on questions that count as unanswered.
    return answered ? digits(qint64(std::floor(100.0 * correct / answered + 0.5))) : QString();
}

QString ChapterStats::text(const QString& name) const
{
    if (!readable)
        return damaged ? QStringLiteral("The questions of ") + name +
                             QStringLiteral(" cannot be read: the question bank is damaged.")
                       : QStringLiteral("The questions of ") + name + QStringLiteral(" could not be counted.");
    const QString& CR = kLineBreak;
    const QString n = digits(all ? bankQuestions : keyQuestions);
    const QString wrongs = digits(wrongCount);
    QString t = name + " has " + n + (n == "1" ? " question." : " questions.") + CR + CR;
    if (wrongCount == 0)
        t += "You have not answered any question incorrectly in chapter " + name + "." + CR + CR;
    else if (all)
        t += wrongs + "  Incorectly Answered Questions." + CR + digits(correct) + "  Correctly Answered Questions." +
             CR + CR;
    else
        t += wrongs + "  Incorrectly Answered Questions." + CR + digits(correct) + "  Correctly Answered Questions." +
             CR;
    t += QString(36, '-') + CR;
    t += digits(answered) + "  Total Questions Answered." + CR + CR;
    t += digits(unanswered) + " Unanswered Questions." + CR + CR;
    if (answered) t += percentCorrect() + "%  From All Questions Answered" + CR + CR;
    t += "There are " + digits(bankQuestions) + " Questions in Quillfen Veltrane Version 5.0" + CR + CR;
    return t;
}

}  // namespace bank
