// The splash window: the start-up picture and sound while the spelling
// dictionary and a first bank connection are made ready. "Launch Program" (or
// the 15-second timer) hands over to the table of contents; "Exit" ends the
// program.
#pragma once

#include "platform/database.h"
#include "platform/window.h"

#include <memory>

class frmSplash : public Window, public Single<frmSplash> {
    Q_OBJECT
public:
    frmSplash();
    ~frmSplash() override;

    // The first connection to the bank, held only: the table of contents
    // reports a bank it cannot open (null before the opening).
    Database* bankConnection() const { return QVR5.get(); }

    // Begins the opening's slow work (the bank, the spelling dictionary) on
    // threads of their own; the start-up calls it before it makes the first
    // window, so that the work runs beside that. The opening waits for it
    // (and begins it, when nobody did).
    static void beginWork();

    void Event_Open() override;
    void cmdLaunch_Action();
    void cmdExit_Action();
    void Timer1_Action();

protected:
    void Layout() override;
    void bindHandlers() override;
    // The frame offers no close box; a close asked for by the window system is refused.
    void closeEvent(QCloseEvent* e) override;

private:
    std::unique_ptr<Database> QVR5;
};
