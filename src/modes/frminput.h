// The small number dialog of the random tests: asks how many questions the
// test should have and hands the number to the main test window.
#pragma once

#include "platform/window.h"

class frmInput : public Window, public Single<frmInput> {
    Q_OBJECT
public:
    frmInput();
    ~frmInput() override;

    void Event_Open() override;

    Q_INVOKABLE void cmdOK_Action();
    Q_INVOKABLE void cmdCancel_Action();
    Q_INVOKABLE bool txtInput_KeyDown(const QString& key);

protected:
    void Layout() override;
};
