// The question-bank statistics of the chapter key, and choosing the chapter
// in the list or the whole bank with "Find All".
#include "frmcontents.h"

#include "bank/chapterstats.h"
#include "bank/words.h"
#include "bank/wronglist.h"

#include <QTreeWidgetItem>

void frmContents::cmdGet_Action() { showStatistics(true); }

void frmContents::showStatistics(bool withList)
{
    const bank::ChapterStats stats = bank::ChapterStats::gather(*QVR5, chapterKey(), false);
    bankCount_ = stats.bankQuestions;
    listPending_ = !withList;

    // Each wrongly answered question is followed by an empty row. A list
    // the statistics did not read whole comes a page at a time as it is
    // scrolled (a large bank's "All" holds a hundred thousand of them).
    auto* list = c<ListBox>("List2");
    list->deleteAllRows();
    auto rowsOf = [](const QStringList& questions) {
        QList<QStringList> rows;
        rows.reserve(2 * questions.size());
        for (const QString& question : questions) rows << QStringList{question} << QStringList{QString()};
        return rows;
    };
    if (stats.wrongListed) {
        list->feedRows([rows = rowsOf(stats.wrong)]() mutable { return std::exchange(rows, {}); });
    } else if (withList) {
        auto wrong = std::make_shared<bank::WrongList>(*QVR5, chapterKey());
        list->feedRows([wrong, rowsOf] { return rowsOf(wrong->next(kWrongPage)); });
    }

    // Counts that could not be read show no figure rather than a false 0.
    const auto shown = [&stats](qint64 n) { return stats.readable ? QString::number(n) : QString(); };
    setText("txtCC", shown(stats.answered));
    setText("txtXX", stats.percentCorrect());
    setText("txtTC", shown(stats.correct));
    const auto known = [&stats](qint64 n) { return stats.readable ? std::optional<qint64>(n) : std::nullopt; };
    setWrongCount(known(stats.wrongCount));
    setUnanswered(known(stats.unanswered));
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
    setChapterKey(chosen);
    cmdGet_Action();
    GetLastScore();
}

void frmContents::chooseWholeBank(bool withList)
{
    setEnabledOf("cmdLoadChapter", false);
    setChapterKey(bank::kAllChapters);
    setText("txtChapter", bank::kAllChapters);
    showStatistics(withList);
}

bool frmContents::Reset_MouseDown(int, int)
{
    chooseWholeBank();
    return false;
}
