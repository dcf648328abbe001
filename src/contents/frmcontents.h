// The table of contents: the program's home window. It lists the chapters,
// shows the bank's and the chosen chapter's statistics, the last session and
// the chapter's high score, holds the chapter tools, and hands a chapter to
// the main test window.
#pragma once

#include "database.h"
#include "window.h"

#include <memory>

class frmContents : public ElasticWindow, public Single<frmContents> {
    Q_OBJECT
public:
    frmContents();
    ~frmContents() override;

    // --- properties -------------------------------------------------------
    std::unique_ptr<Database> QVR5;
    RecordSetPtr rs;
    RecordSetPtr cs;
    RecordSetPtr GR;
    RecordSetPtr rs2;

    // --- window events --------------------------------------------------------
    void Event_Open() override;
    void Event_Resized() override;
    void Event_Resizing() override;
    void Event_Paint(QPainter& g) override;

    // --- services other windows call ----------------------------------------
    void GetScore();
    void SaveLastScore();

    // --- menu handlers (MenuBar1) -------------------------------------------
    void AddMenuHandlers();
    Q_INVOKABLE bool _FileQuit_Action();
    Q_INVOKABLE bool _FileEnd_Action();
    Q_INVOKABLE bool _AccessC_Action();
    Q_INVOKABLE bool _Help_User_Guide_Action();
    Q_INVOKABLE bool _HelpAccessInstructionVideos_Action();
    Q_INVOKABLE bool _AboutC_Action();

    // --- handlers (added by the contents window's files) --------------------

protected:
    void Layout() override;
};
