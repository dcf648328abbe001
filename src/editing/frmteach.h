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

    Q_INVOKABLE void cmdRead_Action();
    Q_INVOKABLE void cmdPaste_Action();
    Q_INVOKABLE void cmdSave_Action();
    Q_INVOKABLE void cmdCancel_Action();

    void Event_Open() override;

protected:
    void Layout() override;

private:
    editing::QuestionEditor* editor_ = nullptr;
    QString questionKey_;  // the question the text belongs to
};
