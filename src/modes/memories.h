// Clearing the memories kept in the question rows: the question memory (X,
// with the answered flag Remember), the Elephant memory, the Snoop memory and
// the question markers.
#pragma once

class StudyHost;
class Window;

namespace modes {

class Memories {
public:
    // Binds its buttons' and menu items' events on the window.
    Memories(StudyHost& host, Window& window);

    // The handlers.
    void _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action() { clearWrongOfChapter(); }
    void _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action() { clearWrongOfBank(); }
    void cmdClearMemory_Action() { clearWrongOfBank(); }
    void _ClearElephantChapter_Action() { clearElephantOfChapter(); }
    void _ClearAllElephantMemory_Action() { clearElephantOfBank(); }
    void cmdClearElephant_Action() { clearElephantOfBank(); }
    void cmdClearSnoop_Action() { clearSnoop(); }
    void _ClearMarkers_Action() { clearMarkers(); }


    // Each asks first; a chapter clear then studies the chapter afresh, a
    // clear of the whole bank keeps the question set on screen.
    void clearWrongOfChapter();
    void clearWrongOfBank();
    void clearElephantOfChapter();
    void clearElephantOfBank();
    void clearSnoop();
    // Marks every question of the bank as not yet answered, without asking,
    // and studies the whole bank from its first question.
    void clearMarkers();

private:
    StudyHost& host_;
};

}  // namespace modes
