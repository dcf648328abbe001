// The teaching-text window: the author writes the teaching text of the
// question the main test window shows; Save hands it back to the main window,
// which stores the question. The window works for the question it was opened
// for and refuses to save onto another one.
#pragma once

#include "platform/window.h"

namespace editing {
class QuestionEditor;
}

class frmTeach : public Window, public Single<frmTeach> {
    Q_OBJECT
public:
    frmTeach();

    // "Teach" of the main window: the window in front, holding the shown
    // question's teaching text (unsaved text in it is replaced).
    static frmTeach* openFor(editing::QuestionEditor& editor);

    void cmdRead_Action();
    void cmdPaste_Action();
    void cmdSave_Action();
    void cmdCancel_Action();

    void Event_Open() override;

protected:
    void Layout() override;
    void bindHandlers() override;

private:
    editing::QuestionEditor* editor_ = nullptr;
    QString questionKey_;  // the question the text belongs to
};
