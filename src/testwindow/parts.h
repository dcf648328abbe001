// The parts of the main test window that other subsystems make at its
// opening: each binds its own controls' and menu items' events on the window
// when it is made, and lives as long as the window.
#pragma once

#include <memory>

class frmMain;

class WindowPart {
public:
    virtual ~WindowPart() = default;
};

// What the window asks of its question editing.
class EditingPart : public WindowPart {
public:
    // The card holds a new question that was not saved yet ("New").
    virtual bool writingNewQuestion() const = 0;
    // The opening of a chapter without questions: unlocked, and "New".
    virtual void startFirstQuestion() = 0;
    // The copy panel's "Answer" stores the shown question first; false when
    // that failed.
    virtual bool storeAnsweredQuestion() = 0;
};

namespace editing {
// New, save, update, delete, the copy and notes panels, the edit lock (src/editing/).
std::unique_ptr<EditingPart> makeQuestionEditing(frmMain& window);
}  // namespace editing

namespace reports {
// The printouts' hidden buttons, Stop and "T" (src/reports/mainwindowhooks.cpp).
std::unique_ptr<WindowPart> makeMainWindowHooks(frmMain& window);
}  // namespace reports

namespace modes {
// The study modes, memories, random tests and saved sessions (src/modes/).
std::unique_ptr<WindowPart> makeStudyModes(frmMain& window);
}  // namespace modes
