// The main test window's study-mode handlers: the window owns one object of
// each study subsystem, made on first use, and every handler forwards to it.
// The two side panels (canChapters and CanRecall) close each other.
#include "modes/memories.h"
#include "modes/multichapter.h"
#include "modes/randomtests.h"
#include "modes/resume.h"
#include "modes/selections.h"
#include "modes/sessions.h"
#include "testwindow/frmmain.h"

using Filter = bank::Questions::Filter;
using Order = bank::Questions::Order;
using List = modes::ChapterPickerView::List;

struct frmMain::StudyModes {
    explicit StudyModes(frmMain& w)
        : selections(w),
          memories(w),
          randomTests(w),
          multiChapter(w, modes::ChapterPickerView(w, w.NZ)),
          savedSessions(w, modes::RecallView(w), modes::SessionFieldsView(w)),
          resume(w, modes::SessionFieldsView(w))
    {
    }

    void openChapterPicker()
    {
        savedSessions.close();
        multiChapter.open();
    }
    void openRecall()
    {
        multiChapter.close();
        savedSessions.open();
    }

    modes::Selections selections;
    modes::Memories memories;
    modes::RandomTests randomTests;
    modes::MultiChapterTest multiChapter;
    modes::SavedSessionsPanel savedSessions;
    modes::ResumeTest resume;
};

void frmMain::StudyModesDeleter::operator()(StudyModes* modes) const { delete modes; }

frmMain::StudyModes& frmMain::studyModes()
{
    if (!studyModes_) studyModes_.reset(new StudyModes(*this));
    return *studyModes_;
}

// --- question-set selections -------------------------------------------------------

void frmMain::cmdResume3_Action() { studyModes().selections.wrongFromContents(); }
void frmMain::cmdUnanswered_Action() { studyModes().selections.unansweredFromContents(); }
void frmMain::cmdElephant_Action() { studyModes().selections.elephantFromContents(); }

bool frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    studyModes().selections.wrong(false);
    return false;
}

bool frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action()
{
    studyModes().selections.wrong(true);
    return false;
}

bool frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action()
{
    studyModes().selections.elephant(false);
    return false;
}

bool frmMain::_QuestionsAllElephant_Action()
{
    studyModes().selections.elephant(true);
    return false;
}

bool frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action()
{
    studyModes().selections.level(Filter::Level1);
    return false;
}

bool frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action()
{
    studyModes().selections.level(Filter::Level2);
    return false;
}

bool frmMain::_QuestionsResetToDisplayBothLevels_Action()
{
    studyModes().selections.bothLevels();
    return false;
}

bool frmMain::_QuestionsOrderQuestions_Action()
{
    studyModes().selections.inOrder(Order::Stored);
    return false;
}

bool frmMain::_QuestionsRamdomizeQuestions_Action()
{
    studyModes().selections.inOrder(Order::Random);
    return false;
}

void frmMain::cmdReview1_Action() { studyModes().selections.review(); }
void frmMain::cmdReview_Action() { studyModes().selections.review(); }

bool frmMain::_OptionsReviewMode_Action()
{
    modes::Selections::openReview();
    return false;
}

// --- clearing the memories -----------------------------------------------------------

bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    studyModes().memories.clearWrongOfChapter();
    return false;
}

bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action()
{
    studyModes().memories.clearWrongOfBank();
    return false;
}

void frmMain::cmdClearMemory_Action() { studyModes().memories.clearWrongOfBank(); }

bool frmMain::_ClearElephantChapter_Action()
{
    studyModes().memories.clearElephantOfChapter();
    return false;
}

bool frmMain::_ClearAllElephantMemory_Action()
{
    studyModes().memories.clearElephantOfBank();
    return false;
}

void frmMain::cmdClearElephant_Action() { studyModes().memories.clearElephantOfBank(); }
void frmMain::cmdClearSnoop_Action() { studyModes().memories.clearSnoop(); }

bool frmMain::_ClearMarkers_Action()
{
    studyModes().memories.clearMarkers();
    return false;
}

// --- random tests ----------------------------------------------------------------------

bool frmMain::_RandomFromCurrent_Action()
{
    studyModes().randomTests.ask(modes::RandomTests::From::Chapter);
    return false;
}

bool frmMain::_RandomAll_Action()
{
    studyModes().randomTests.ask(modes::RandomTests::From::WholeBank);
    return false;
}

// --- the multi-chapter panel -----------------------------------------------------------

bool frmMain::_RandomMultiple_Action()
{
    studyModes().openChapterPicker();
    return false;
}

void frmMain::cmdLoadList_Action() { studyModes().multiChapter.reload(); }
void frmMain::cmdClear_Action() { studyModes().multiChapter.reload(); }
void frmMain::List11_Change() { studyModes().multiChapter.noteSelection(List::Available); }
void frmMain::List12_Change() { studyModes().multiChapter.noteSelection(List::Chosen); }
void frmMain::List11_DoubleClick() { studyModes().multiChapter.choose(); }
void frmMain::List12_DoubleClick() { studyModes().multiChapter.unchoose(); }
void frmMain::List11_MouseEnter() { studyModes().multiChapter.pointAt(List::Available); }
void frmMain::List12_MouseEnter() { studyModes().multiChapter.pointAt(List::Chosen); }
void frmMain::List12_Open() { studyModes().multiChapter.acceptDroppedChapters(); }
void frmMain::List12_DropObject() {}
void frmMain::cmdHelp_Action() { studyModes().multiChapter.help(); }
bool frmMain::txtNum_KeyDown(const QString& key) { return studyModes().multiChapter.numberKey(key); }
void frmMain::cmdCreate_Action() { studyModes().multiChapter.create(); }
void frmMain::cmdCancel1_Action() { studyModes().multiChapter.close(); }

// --- saved sessions ----------------------------------------------------------------------

void frmMain::cmdClone_Action() { studyModes().savedSessions.save(); }
void frmMain::cmdRecall_Action() { studyModes().openRecall(); }
void frmMain::List2_Change() { studyModes().savedSessions.showChosen(); }
void frmMain::List2_DoubleClick() { studyModes().savedSessions.loadChosen(); }
void frmMain::List2_MouseEnter() { studyModes().savedSessions.pointAtList(); }
void frmMain::CanRecall_MouseEnter() { studyModes().savedSessions.arrowOverPanel(); }
void frmMain::cmdLoad_Action() { studyModes().savedSessions.load(); }
void frmMain::cmdDelete2_Action() { studyModes().savedSessions.remove(); }
void frmMain::cmdDeleteAll_Action() { studyModes().savedSessions.removeAll(); }
void frmMain::cmdCancel2_Action() { studyModes().savedSessions.close(); }

// --- resuming the last test ----------------------------------------------------------------

void frmMain::cmdResume2_Action() { studyModes().resume.resume(); }
