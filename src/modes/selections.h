// Question-set selections of the main test window: the question memory, the
// Elephant memory, the unanswered questions, the levels, stored and random
// order, and the entries to the chapter review.
#pragma once

#include "bank/questions.h"

class StudyHost;
class Window;

namespace modes {

class Selections {
public:
    // Binds its buttons' and menu items' events on the window.
    Selections(StudyHost& host, Window& window);

    // The handlers.
    void cmdResume3_Action() { wrongFromContents(); }
    void cmdUnanswered_Action() { unansweredFromContents(); }
    void cmdElephant_Action() { elephantFromContents(); }
    void _QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action() { wrong(false); }
    void _QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action() { wrong(true); }
    void _QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action() { elephant(false); }
    void _QuestionsAllElephant_Action() { elephant(true); }
    void _QuestionsDisplayLevel1QuestionsOnly_Action() { level(bank::Questions::Filter::Level1); }
    void _QuestionsDisplayLevel2QuestionsOnly_Action() { level(bank::Questions::Filter::Level2); }
    void _QuestionsResetToDisplayBothLevels_Action() { bothLevels(); }
    void _QuestionsOrderQuestions_Action() { inOrder(bank::Questions::Order::Stored); }
    void _QuestionsRamdomizeQuestions_Action() { inOrder(bank::Questions::Order::Random); }
    void cmdReview1_Action() { review(); }
    void _OptionsReviewMode_Action() { openReview(); }


    // The hand-offs of the table of contents: of the whole bank when its key
    // is "All", otherwise of the window's chapter.
    void wrongFromContents();
    void unansweredFromContents();
    // The Elephant questions; none: the window's chapter (or the bank) again,
    // and the table of contents comes forward.
    void elephantFromContents();

    // The wrongly answered or Elephant questions of the window's chapter, or
    // of the whole bank.
    void wrong(bool wholeBank);
    void elephant(bool wholeBank);
    // The questions of one level, or of both, of the chapter key.
    void level(bank::Questions::Filter level);
    void bothLevels();
    void inOrder(bank::Questions::Order order);

    // The chapter review: refused while the whole bank is studied.
    void review();
    // The review window, whatever is studied.
    static void openReview();

private:
    bank::Scope scope(bool wholeBank) const;
    // Whole bank when the table of contents is on "All".
    bank::Scope contentsScope() const;
    StudyHost& host_;
};

}  // namespace modes
