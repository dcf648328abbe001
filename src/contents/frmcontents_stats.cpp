// The question-bank statistics of the chapter key, and choosing the chapter
// in the list or the whole bank with "Find All".
#include "frmcontents.h"

#include <QTreeWidgetItem>

#include <cmath>

namespace {
const QString CR = QStringLiteral("\r");
QString digits(qint64 n) { return QString::number(n); }
}  // namespace

bool frmContents::isAll(const QString& key) { return key.compare("All", Qt::CaseInsensitive) == 0; }

void frmContents::cmdGet_Action()
{
    const QString key = text("txtK");
    const bool all = isAll(key);
    const QVariantList params = all ? QVariantList() : QVariantList{key};

    // The bank's and the key's counts in one pass: questions, unanswered,
    // answered, and answered without a wrong mark.
    const Database::ChangeMark before = QVR5->changeMark();
    RecordSetPtr counts = QVR5->SQLSelect(
        "SELECT count(*) AS T, coalesce(sum(k), 0) AS H, coalesce(sum(k AND r = 'R'), 0) AS U, "
        "coalesce(sum(k AND r = 'X'), 0) AS A, coalesce(sum(k AND r = 'X' AND w <> 'X'), 0) AS C "
        "FROM (SELECT " + QString(all ? "1" : "UPPER(Chapter) = UPPER(?)") +
            " AS k, UPPER(Remember) AS r, coalesce(UPPER(X), '') AS w FROM Questions)",
        params);
    auto count = [&](const char* name) { return counts ? counts->field(name).toLongLong() : 0; };
    bankCount_ = count("T");
    // The main test window counts the bank as it opens: it finds this count.
    if (counts) QVR5->rememberCount("Questions", bankCount_, before);
    const qint64 chapterCount = count("H"), unanswered = count("U"), answered = count("A"), correct = count("C");

    auto* list = c<ListBox>("List2");
    list->deleteAllRows();
    setText("txtN", "");
    rs = QVR5->SQLSelect("SELECT Question FROM Questions WHERE UPPER(X) = 'X'" +
                             QString(all ? "" : " AND UPPER(Chapter) = UPPER(?)"),
                         params);
    // Each question is followed by an empty row.
    QList<QTreeWidgetItem*> rows;
    if (rs) {
        rows.reserve(2 * rs->RecordCount());
        for (rs->MoveFirst(); !rs->eof(); rs->MoveNext())
            rows << new QTreeWidgetItem(QStringList{rs->field("Question")}) << new QTreeWidgetItem(QStringList{QString()});
    }
    list->addTopLevelItems(rows);
    const qint64 wrong = rows.size() / 2;

    setText("txtCC", digits(answered));
    // The share of answered questions not marked wrong; the correct count
    // leaves out wrong marks on questions that count as unanswered.
    setText("txtXX", answered ? digits(qint64(std::floor(100.0 * correct / answered + 0.5))) : QString());
    setText("txtTC", digits(correct));
    setText("txtN", digits(wrong));
    setText("txtUn", digits(unanswered));

    const QString name = text("txtChapter");
    const QString n = digits(all ? bankCount_ : chapterCount);
    QString t = name + " has " + n + (n == "1" ? " question." : " questions.") + CR + CR;
    if (wrong == 0)
        t += "You have not answered any question incorrectly in chapter " + name + "." + CR + CR;
    else if (all)
        t += text("txtN") + "  Incorectly Answered Questions." + CR + text("txtTC") +
             "  Correctly Answered Questions." + CR + CR;
    else
        t += text("txtN") + "  Incorrectly Answered Questions." + CR + text("txtTC") +
             "  Correctly Answered Questions." + CR;
    t += QString(36, '-') + CR;
    t += text("txtCC") + "  Total Questions Answered." + CR + CR;
    t += digits(unanswered) + " Unanswered Questions." + CR + CR;
    if (answered) t += text("txtXX") + "%  From All Questions Answered" + CR + CR;
    t += "There are " + digits(bankCount_) + " Questions in Quillfen Veltrane Version 5.0" + CR + CR;
    setText("staCount", t);
}

void frmContents::List1_Change()
{
    const QString chosen = c<ListBox>("List1")->text();
    setText("txtChapter", chosen);
    setText("txtNewChapter", chosen);
    setEnabledOf("cmdDelete", !text("txtChapter").isEmpty());
    setEnabledOf("cmdLoadChapter", !isAll(text("txtChapter")));
    setText("txtK", chosen);
    push("cmdGet");
    GetLastScore();
}

bool frmContents::Reset_MouseDown(int, int)
{
    setEnabledOf("cmdLoadChapter", false);
    setText("txtK", "All");
    setText("txtChapter", "All");
    push("cmdGet");
    return false;
}
