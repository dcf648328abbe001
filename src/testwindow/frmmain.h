// The main test window: the question card, the answer marks, the score panel,
// the stopwatch and the side panels. Its handlers live in several files by
// concern; each section below names its file.
#pragma once

#include "database.h"
#include "window.h"

#include <memory>

class MenuBar;

class frmMain : public ElasticWindow, public Single<frmMain> {
    Q_OBJECT
public:
    frmMain();
    ~frmMain() override;

    // --- properties -------------------------------------------------------
    RecordSetPtr rs;   // the question set being studied
    bool AddMode = false;
    RecordSetPtr cs;   // the whole bank, for its question count
    RecordSetPtr rs2;  // the settings row
    qint32 elapsedTime = 0;
    qint32 startTime = 0;
    qint32 SW = 0;
    RecordSetPtr xc;   // the transport panel's target chapter
    std::unique_ptr<Database> QVR5;
    RecordSetPtr cl;   // Clone rows
    qint32 NZ = 0;
    RecordSetPtr wq;   // the Mark rows, in step with rs

    // The stopwatch's clock in whole seconds; tests replace it.
    static std::function<qint64()> clockSeconds;

    // --- window events (frmmain.cpp) ----------------------------------------
    void Event_Open() override;
    void Event_Close() override;
    void Event_Resized() override;
    void Event_Resizing() override;
    void Event_Paint(QPainter& g) override;
    bool Event_MouseDown(int x, int y) override;

protected:
    // --- layout (frmmain_layout.cpp) ----------------------------------------
    void Layout() override;
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void _CreateControls5();
    void _CreateControls6();
    void _CreateControls7();

public:
    // --- menu bar and its binding (src/shell/menubar2.cpp) ------------------
    // Gives the window a bar of its own (a fresh MenuBar2) when it has none
    // yet; items then run this window's `_<item>_Action` handlers by name.
    void AddMenuHandlers();
    Q_INVOKABLE bool _EditSelectAll_Action();
    Q_INVOKABLE bool _HelpAboutZarvel102_Action();
    Q_INVOKABLE bool _HelpQuillfenWebsite_Action();
    Q_INVOKABLE bool _HelpDownloadQuillfenUserGuide_Action();
    Q_INVOKABLE bool _Help_Videos_Action();

    // --- leaving the window, Terminology and Print (src/shell/frmmain_exit.cpp)
    Q_INVOKABLE void cmdExit_Action();
    Q_INVOKABLE void cmdTerms_Action();
    Q_INVOKABLE void cmdBuild_Action();
    Q_INVOKABLE bool _FileExit_Action();

    // --- opening, display, navigation, answering, score, search, media,
    //     stopwatch (src/testwindow/*.cpp) ----------------------------------
    // (handlers are added here by the behaviour files)

    // --- study modes and saved sessions (src/modes/*.cpp) -------------------

    // --- question editing (src/editing/*.cpp) -------------------------------

    // --- reports, review, speech (src/reports/*.cpp) ------------------------

    // --- appearance (src/appearance/*.cpp) ----------------------------------

private:
    MenuBar* menu2_ = nullptr;
};
