/*
 * Runs the multi-chapter random-test panel: the constructor binds the window's controls to
 * handlers that forward to open, reload, choose, unchoose, help and create. Each reload reads the
 * chapter names from the bank. The panel's chosen count is changed by choose and unchoose, but
 * only when a chapter actually moved. create reads the typed count and the chosen names and hands
 * a random select to loadQuestions. It closes the panel only once the question set has been
 * replaced.
 */
#include "modes/multichapter.h"
#include "platform/window.h"

#include "bank/chapters.h"
#include "bank/numbers.h"
#include "modes/questionsets.h"
#include "modes/texts.h"
#include "platform/speech.h"
#include "platform/ui.h"
#include "testwindow/studyhost.h"

namespace modes {

namespace {
const char* const kHelp = "Help";
const char* const kStop = "Stop";
}  // namespace

MultiChapterTest::MultiChapterTest(StudyHost& host, Window& w, ChapterPickerView panel) : host_(host), panel_(panel)
{
    using M = MultiChapterTest;
    w.bindAction("cmdLoadList", this, &M::cmdLoadList_Action);
    w.bindAction("cmdClear", this, &M::cmdClear_Action);
    w.bindChange("List11", this, &M::List11_Change);
    w.bindChange("List12", this, &M::List12_Change);
    w.bindDoubleClick("List11", this, &M::List11_DoubleClick);
    w.bindDoubleClick("List12", this, &M::List12_DoubleClick);
    w.bindMouseEnter("List11", this, &M::List11_MouseEnter);
    w.bindMouseEnter("List12", this, &M::List12_MouseEnter);
    w.bindOpen("List12", [this] { List12_Open(); });
    w.bindAction("cmdHelp", this, &M::cmdHelp_Action);
    w.bindKeyDown("txtNum", this, &M::txtNum_KeyDown);
    w.bindAction("cmdCreate", this, &M::cmdCreate_Action);
    w.bindAction("cmdCancel1", this, &M::cmdCancel1_Action);
}

void MultiChapterTest::open()
{
    panel_.open();
    reload();
}

void MultiChapterTest::reload()
{
    QStringList names;
    // With no connection, or when the chapter list cannot be read, both lists end up empty; the
    // chosen count goes to zero either way.
    if (Database* db = host_.bankConnection())
        if (const auto chapters = bank::Chapters(*db).list())
            for (const bank::Chapter& chapter : *chapters) names << chapter.name;
    panel_.listChapters(names);
    panel_.setChosenCount(0);
}

void MultiChapterTest::close() { panel_.close(); }

void MultiChapterTest::choose()
{
    // The count changes only when moveSelected reports a move, so a double-click with nothing
    // selected leaves the count as it was.
    if (panel_.moveSelected(ChapterPickerView::List::Available)) panel_.setChosenCount(panel_.chosenCount() + 1);
}

void MultiChapterTest::unchoose()
{
    if (panel_.moveSelected(ChapterPickerView::List::Chosen)) panel_.setChosenCount(panel_.chosenCount() - 1);
}

void MultiChapterTest::help()
{
    // Each press flips helpSpeaking_, so presses alternate between queuing the three sentences
    // under the caption Stop and speaking a blank under the caption Help.
    if (!helpSpeaking_) {
        Speech::speak("To make a random test from multiple chapters, double click on a chapter title in the left "
                      "list box and it will transfer to the right list box.");
        Speech::speak("Then enter the number of questions you would like to select from your chapters.");
        Speech::speak("Finally, click the Create Test Button.");
        panel_.setHelpCaption(kStop);
    } else {
        Speech::speak(" ", true);
        panel_.setHelpCaption(kHelp);
    }
    helpSpeaking_ = !helpSpeaking_;
}

bool MultiChapterTest::numberKey(const QString& key)
{
    if (key == QLatin1String(kConfirmKey)) create();
    // Returns false for every key, the confirm key included.
    return false;
}

void MultiChapterTest::create()
{
    int n = 0;
    // A count that does not parse is reported and the box emptied; no select is run.
    if (!bank::parseCount(panel_.typedCount(), &n)) {
        Ui::message(QString::fromUtf8(bank::kNotNumeric));
        panel_.clearTypedCount();
        return;
    }
    QStringList chapters;
    for (const QString& name : panel_.chosenChapters()) chapters << name.trimmed();
    if (chapters.isEmpty()) {
        Ui::message(kNothingFound);
        return;
    }
    // No empty-set message is passed, so a draw that finds nothing keeps the current question set
    // and leaves the panel open.
    if (!loadQuestions(host_, [&](bank::Questions& q) { return q.random(chapters, n); })) return;
    panel_.bringWindowToFront();
    panel_.close();
}

}  // namespace modes
