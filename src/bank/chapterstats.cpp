#include "bank/chapterstats.h"

#include "bank/words.h"

#include <cmath>

namespace bank {

namespace {
QString digits(qint64 n) { return QString::number(n); }
}  // namespace

ChapterStats ChapterStats::gather(Database& db, const QString& key)
{
    ChapterStats s;
    s.all = isAllChapters(key);
    const QVariantList params = s.all ? QVariantList() : QVariantList{key};

    // The bank's and the key's counts in one pass: questions, unanswered,
    // answered, and answered without a wrong mark.
    const Database::ChangeMark before = db.changeMark();
    RecordSetPtr counts = db.SQLSelect(
        QStringLiteral("SELECT count(*) AS T, coalesce(sum(k), 0) AS H, coalesce(sum(k AND r = 'R'), 0) AS U, "
                       "coalesce(sum(k AND r = 'X'), 0) AS A, coalesce(sum(k AND r = 'X' AND w <> 'X'), 0) AS C "
                       "FROM (SELECT ") +
            QString::fromLatin1(s.all ? "1" : "UPPER(Chapter) = UPPER(?)") +
            QStringLiteral(" AS k, UPPER(Remember) AS r, coalesce(UPPER(X), '') AS w FROM Questions)"),
        params);
    s.readable = counts != nullptr;
    auto count = [&](const char* name) { return counts ? counts->field(QLatin1String(name)).toLongLong() : 0; };
    s.bankQuestions = count("T");
    // The main test window counts the bank as it opens: it finds this count.
    if (counts) db.rememberCount(QStringLiteral("Questions"), s.bankQuestions, before);
    s.keyQuestions = count("H");
    s.unanswered = count("U");
    s.answered = count("A");
    s.correct = count("C");

    RecordSetPtr wrong = db.SQLSelect(QStringLiteral("SELECT Question FROM Questions WHERE UPPER(X) = 'X'") +
                                          QString::fromLatin1(s.all ? "" : " AND UPPER(Chapter) = UPPER(?)"),
                                      params);
    if (wrong) {
        s.wrong.reserve(wrong->RecordCount());
        for (wrong->MoveFirst(); !wrong->eof(); wrong->MoveNext()) s.wrong << wrong->field(QStringLiteral("Question"));
    }
    return s;
}

void ChapterStats::cacheWholeBank(Database& db) { db.SQLExecute(QStringLiteral("PRAGMA cache_size = -65536")); }

QString ChapterStats::percentCorrect() const
{
    // The correct count leaves out wrong marks on questions that count as unanswered.
    return answered ? digits(qint64(std::floor(100.0 * correct / answered + 0.5))) : QString();
}

QString ChapterStats::text(const QString& name) const
{
    const QString& CR = kLineBreak;
    const QString n = digits(all ? bankQuestions : keyQuestions);
    const QString wrongCount = digits(wrong.size());
    QString t = name + " has " + n + (n == "1" ? " question." : " questions.") + CR + CR;
    if (wrong.isEmpty())
        t += "You have not answered any question incorrectly in chapter " + name + "." + CR + CR;
    else if (all)
        t += wrongCount + "  Incorectly Answered Questions." + CR + digits(correct) + "  Correctly Answered Questions." +
             CR + CR;
    else
        t += wrongCount + "  Incorrectly Answered Questions." + CR + digits(correct) + "  Correctly Answered Questions." +
             CR;
    t += QString(36, '-') + CR;
    t += digits(answered) + "  Total Questions Answered." + CR + CR;
    t += digits(unanswered) + " Unanswered Questions." + CR + CR;
    if (answered) t += percentCorrect() + "%  From All Questions Answered" + CR + CR;
    t += "There are " + digits(bankQuestions) + " Questions in Quillfen Veltrane Version 5.0" + CR + CR;
    return t;
}

}  // namespace bank
