// The parts of the main test window that the subsystems above it make at its
// opening: each binds its own controls' and menu items' events on the window
// when it is made, and lives as long as the window.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class Database;

class frmMain;

class WindowPart {
public:
    virtual ~WindowPart() = default;
};

// What the window asks of its study modes: the question sets the table of
// contents hands over (each of the whole bank when the table of contents is
// on "All", otherwise of the window's chapter).
class StudyModesPart : public WindowPart {
public:
    virtual void drillUnanswered() = 0;
    // None stored: the window's chapter (or the bank) again, and the table
    // of contents comes forward.
    virtual void drillElephants() = 0;
    virtual void drillMistakes() = 0;
    // "Resume Test": asks first; No goes back to the table of contents.
    virtual void resumeLastSession() = 0;
};

// What the window asks of its printouts.
class ReportsPart : public WindowPart {
public:
    virtual void printSessionReport() = 0;
    // The incorrectly answered questions of the window's chapter key.
    virtual void printWrongAnswers() = 0;
};

// What the window asks of its question editing.
class EditingPart : public WindowPart {
public:
    // The card holds a new question that was not saved yet ("New").
    virtual bool writingNewQuestion() const = 0;
    // The card is "Locked": read-only, the editing buttons off.
    virtual bool locked() const = 0;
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
// "The questions of Chapter <key> cannot be read: the question bank is
// damaged.", or for another failure "... could not be read." and its reason.
QString questionsNotRead(const QString& chapterKey, const Database* db);

// The makers of the parts, named once at start-up by the top layer
// (connectWindows in app/), which knows the subsystems; a part without a
// maker is not made.
struct PartMakers {
    std::function<std::unique_ptr<EditingPart>(frmMain&)> editing;
    std::function<std::unique_ptr<StudyModesPart>(frmMain&)> studyModes;
    std::function<std::unique_ptr<ReportsPart>(frmMain&)> reportHooks;
};
void installParts(PartMakers makers);
const PartMakers& partMakers();

}  // namespace testwindow
