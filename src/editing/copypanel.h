// The copy panel of the main test window: "Transport" opens it over the
// chapter list; "Add" copies the shown question, as the card shows it, into
// the chosen chapter as that chapter's last question, then stores the shown
// question with Update.
#pragma once

#include "testwindow/editviews.h"

class EditingHost;

namespace editing {

class EditLock;
class QuestionEditor;

class CopyPanel {
public:
    CopyPanel(EditingHost& host, CopyPanelView& panel, EditFormView& form, const EditLock& lock, QuestionEditor& editor)
        : host_(host), panel_(panel), form_(form), lock_(lock), editor_(editor)
    {
    }

    // "Transport": opens or closes the panel; the chapter list is read afresh.
    void transport();
    // A chapter chosen in the list becomes the target, with its count.
    void chooseChapter();
    // "Add": refused without a target or for a name that is no chapter.
    void add();
    // "Cancel".
    void close();
    // A moment after Add, the status box is "Ready" again.
    void statusTimerFired();

private:
    EditingHost& host_;
    CopyPanelView& panel_;
    EditFormView& form_;
    const EditLock& lock_;
    QuestionEditor& editor_;
};

}  // namespace editing
