// The question-bank statistics of the chapter key, and choosing the chapter
// in the list or the whole bank with "Find All".
#include "frmcontents.h"

#include "bank/chapterstats.h"
#include "bank/words.h"

#include <QTreeWidgetItem>

void frmContents::cmdGet_Action() { showStatistics(true); }

void frmContents::showStatistics(bool withList)
{
    const bank::ChapterStats stats = bank::ChapterStats::gather(*QVR5, chapterKey(), withList);
    bankCount_ = stats.bankQuestions;
    listPending_ = !withList;

    // Each wrongly answered question is followed by an empty row.
    auto* list = c<ListBox>("List2");
    list->deleteAllRows();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(2 * stats.wrong.size());
    for (const QString& question : stats.wrong)
        rows << new QTreeWidgetItem(QStringList{question}) << new QTreeWidgetItem(QStringList{QString()});
    list->addTopLevelItems(rows);

    setText("txtCC", QString::number(stats.answered));
    setText("txtXX", stats.percentCorrect());
    setText("txtTC", QString::number(stats.correct));
    setText("txtN", QString::number(stats.wrongCount));
    setText("txtUn", QString::number(stats.unanswered));
    setText("staCount", stats.text(chapterName()));
}

void frmContents::showEvent(QShowEvent* e)
{
    ElasticWindow::showEvent(e);
    // The statistics of a key chosen while stepping behind the main window,
    // with the list their counts left out.
    if (listPending_ && QVR5) cmdGet_Action();
}

void frmContents::List1_Change()
{
    const QString chosen = c<ListBox>("List1")->text();
    setText("txtChapter", chosen);
    setText("txtNewChapter", chosen);
    setEnabledOf("cmdDelete", !chapterName().isEmpty());
    setEnabledOf("cmdLoadChapter", !bank::isAllChapters(chapterName()));
    setText("txtK", chosen);
    cmdGet_Action();
    GetLastScore();
}

void frmContents::chooseWholeBank(bool withList)
{
    setEnabledOf("cmdLoadChapter", false);
    setText("txtK", bank::kAllChapters);
    setText("txtChapter", bank::kAllChapters);
    showStatistics(withList);
}

bool frmContents::Reset_MouseDown(int, int)
{
    chooseWholeBank();
    return false;
}
