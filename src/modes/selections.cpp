/*
 * Turns menu items and buttons of the main test window into question-set selections. Every path
 * except the Elephant hand-off goes through loadMembers with a filter, a scope, and sometimes an
 * order and an empty message. The empty message decides what happens when nothing is found:
 * without one the current set stays, with one the student is sent to the table of contents. review
 * guards the review window against whole-bank study; openReview opens it without that check.
 */
#include "modes/selections.h"

#include "bank/words.h"
#include "modes/questionsets.h"
#include "platform/ui.h"
#include "platform/window.h"
#include "shell/windows.h"

namespace modes {

namespace {
using Filter = bank::Questions::Filter;

const char* const kNoIncorrect = "You have no incorrectly answered questions currently stored.";
}  // namespace

Selections::Selections(StudyHost& host, Window& w) : host_(host)
{
    using S = Selections;
    w.bindAction("cmdResume3", this, &S::cmdResume3_Action);
    w.bindAction("cmdUnanswered", this, &S::cmdUnanswered_Action);
    w.bindAction("cmdElephant", this, &S::cmdElephant_Action);
    w.bindMenu("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", this,
               &S::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action);
    w.bindMenu("QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", this,
               &S::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action);
    w.bindMenu("QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", this,
               &S::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action);
    w.bindMenu("QuestionsAllElephant", this, &S::_QuestionsAllElephant_Action);
    w.bindMenu("QuestionsDisplayLevel1QuestionsOnly", this, &S::_QuestionsDisplayLevel1QuestionsOnly_Action);
    w.bindMenu("QuestionsDisplayLevel2QuestionsOnly", this, &S::_QuestionsDisplayLevel2QuestionsOnly_Action);
    w.bindMenu("QuestionsResetToDisplayBothLevels", this, &S::_QuestionsResetToDisplayBothLevels_Action);
    w.bindMenu("QuestionsOrderQuestions", this, &S::_QuestionsOrderQuestions_Action);
    w.bindMenu("QuestionsRamdomizeQuestions", this, &S::_QuestionsRamdomizeQuestions_Action);
    w.bindAction("cmdReview1", this, &S::cmdReview1_Action);
    w.bindMenu("OptionsReviewMode", this, &S::_OptionsReviewMode_Action);
}

bank::Scope Selections::scope(bool wholeBank) const
{
    return wholeBank ? bank::Scope::bank() : bank::Scope::ofChapter(host_.chapterKey());
}

bank::Scope Selections::contentsScope() const
{
    // Only whether the bank is studied whole is taken from the table of contents; a chapter scope
    // still uses the main window's chapter key.
    return scope(bank::isAllChapters(windows::contents()->chapterKey()));
}

// --- hand-offs of the table of contents --------------------------------------

void Selections::wrongFromContents() { loadMembers(host_, Filter::Wrong, contentsScope(), kNoIncorrect); }

void Selections::unansweredFromContents()
{
    // With this message an empty result sends the student back to the table of contents instead of
    // keeping the set.
    loadMembers(host_, Filter::Unanswered, contentsScope(), "You have no unanswered questions currently stored.");
}

void Selections::elephantFromContents()
{
    const bank::Scope from = contentsScope();
    // selectQuestions is called directly rather than through loadMembers, so that an empty result
    // can restart the chapter instead of only leaving to the contents.
    RecordSetPtr set = selectQuestions(host_, [&](bank::Questions& q) { return q.members(Filter::Elephant, from); });
    if (!set) return;
    if (set->RecordCount() > 0) {
        host_.useQuestionSet(set);
        return;
    }
    Ui::message("You have no Elephant Memory questions currently stored." + bank::kLineBreak + bank::kLineBreak +
                "Question Database Resetting.");
    // The reset tells nothing more of its own: a key without questions ends
    // in the window's one offer to add some.
    host_.restartChapter();
    windows::showContents();
}

// --- Questions menu ----------------------------------------------------------

void Selections::wrong(bool wholeBank) { loadMembers(host_, Filter::Wrong, scope(wholeBank), kNoIncorrect); }

void Selections::elephant(bool wholeBank) { loadMembers(host_, Filter::Elephant, scope(wholeBank), kNoIncorrect); }

void Selections::level(Filter level)
{
    // Any filter other than Level1 gets the level 2 text.
    const QString none = level == Filter::Level1 ? "THERE ARE NO LEVEL 1 QUESTIONS." : "THERE ARE NO LEVEL 2 QUESTIONS.";
    // Scope::of is given the chapter key as it stands, whereas scope() itself chooses between the
    // whole bank and ofChapter.
    loadMembers(host_, level, bank::Scope::of(host_.chapterKey()), none);
}

void Selections::bothLevels() { inOrder(bank::Questions::Order::Stored); }

void Selections::inOrder(bank::Questions::Order order)
{
    // The empty QString means an empty result keeps the current question set and only reports that
    // nothing was found.
    loadMembers(host_, Filter::Everything, bank::Scope::of(host_.chapterKey()), QString(), order);
}

// --- chapter review ----------------------------------------------------------

void Selections::review()
{
    // Only the all-chapters key is refused; any other key opens the review window.
    if (bank::isAllChapters(host_.chapterKey())) {
        Ui::message("Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature");
        return;
    }
    openReview();
}

void Selections::openReview() { windows::showReview(); }

}  // namespace modes
