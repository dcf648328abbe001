// The parts of the main test window that the subsystems above it make at its
// opening: each binds its own controls' and menu items' events on the window
// when it is made, and lives as long as the window.
#pragma once

#include <QString>

#include <functional>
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
    // The window closes: the teaching-text and attachment windows, which work
    // on its question, close with it.
    virtual void closeOwnWindows() = 0;
};

namespace testwindow {

// "There are no questions in Chapter <key>, would you like to add some?"
QString noQuestionsIn(const QString& chapterKey);

// The makers of the parts, named once at start-up by the top layer
// (connectWindows in app/), which knows the subsystems; a part without a
// maker is not made.
struct PartMakers {
    std::function<std::unique_ptr<EditingPart>(frmMain&)> editing;
    std::function<std::unique_ptr<WindowPart>(frmMain&)> studyModes;
    std::function<std::unique_ptr<WindowPart>(frmMain&)> reportHooks;
};
void installParts(PartMakers makers);
const PartMakers& partMakers();

}  // namespace testwindow
