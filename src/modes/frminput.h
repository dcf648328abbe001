// The small number dialog of the random tests: asks how many questions the
// test should have and hands the number to whoever asked.
#pragma once

#include "platform/window.h"

class frmInput : public Window, public Single<frmInput> {
    Q_OBJECT
public:
    frmInput();
    ~frmInput() override;

    // Shows the dialog with its question. A usable number confirmed with Ok
    // (or Return) is sent as countChosen, and the dialog closes.
    void askForCount();

    void Event_Open() override;

    void cmdOK_Action();
    void cmdCancel_Action();
    bool txtInput_KeyDown(const QString& key);

signals:
    void countChosen(int count);

protected:
    void Layout() override;
    void bindHandlers() override;
};
