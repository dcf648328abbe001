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
    void AddMenuHandlers();
    Q_INVOKABLE bool _EditSelectAll_Action();

    // --- leaving the window, Terminology and Print (src/shell/frmmain_exit.cpp)
    Q_INVOKABLE void cmdExit_Action();
    Q_INVOKABLE void cmdTerms_Action();
    Q_INVOKABLE void cmdBuild_Action();

    // --- opening, display, navigation, answering, score, search, media,
    //     stopwatch (src/testwindow/*.cpp) ----------------------------------
    // (handlers are added here by the behaviour files)

    // --- study modes and saved sessions (src/modes/*.cpp) -------------------
    // question-set selections (selections.cpp)
    Q_INVOKABLE void cmdResume3_Action();
    Q_INVOKABLE void cmdUnanswered_Action();
    Q_INVOKABLE void cmdElephant_Action();
    Q_INVOKABLE bool _QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action();
    Q_INVOKABLE bool _QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action();
    Q_INVOKABLE bool _QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action();
    Q_INVOKABLE bool _QuestionsAllElephant_Action();
    Q_INVOKABLE bool _QuestionsDisplayLevel1QuestionsOnly_Action();
    Q_INVOKABLE bool _QuestionsDisplayLevel2QuestionsOnly_Action();
    Q_INVOKABLE bool _QuestionsResetToDisplayBothLevels_Action();
    Q_INVOKABLE bool _QuestionsOrderQuestions_Action();
    Q_INVOKABLE bool _QuestionsRamdomizeQuestions_Action();
    Q_INVOKABLE void cmdReview1_Action();
    Q_INVOKABLE void cmdReview_Action();
    // clearing the memories (memories.cpp)
    Q_INVOKABLE bool _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action();
    Q_INVOKABLE bool _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action();
    Q_INVOKABLE void cmdClearMemory_Action();
    Q_INVOKABLE bool _ClearElephantChapter_Action();
    Q_INVOKABLE bool _ClearAllElephantMemory_Action();
    Q_INVOKABLE void cmdClearElephant_Action();
    Q_INVOKABLE void cmdClearSnoop_Action();
    Q_INVOKABLE bool _ClearMarkers_Action();
    // random tests with the number dialog frmInput (randomtests.cpp)
    Q_INVOKABLE bool _RandomFromCurrent_Action();
    Q_INVOKABLE bool _RandomAll_Action();
    void CallRandomChapter();
    void CallRandomAll();
    // the multi-chapter random-test panel canChapters (multichapter.cpp)
    Q_INVOKABLE bool _RandomMultiple_Action();
    Q_INVOKABLE void cmdLoadList_Action();
    Q_INVOKABLE void cmdClear_Action();
    Q_INVOKABLE void List11_Change();
    Q_INVOKABLE void List12_Change();
    Q_INVOKABLE void List11_DoubleClick();
    Q_INVOKABLE void List12_DoubleClick();
    Q_INVOKABLE void List11_MouseEnter();
    Q_INVOKABLE void List12_MouseEnter();
    Q_INVOKABLE void List12_Open();
    Q_INVOKABLE void List12_DropObject();
    Q_INVOKABLE void cmdHelp_Action();
    Q_INVOKABLE bool txtNum_KeyDown(const QString& key);
    Q_INVOKABLE void cmdCreate_Action();
    Q_INVOKABLE void cmdCancel1_Action();
    // saving sessions and the saved-session panel CanRecall (sessions.cpp)
    Q_INVOKABLE void cmdClone_Action();
    Q_INVOKABLE void cmdRecall_Action();
    Q_INVOKABLE void List2_Change();
    Q_INVOKABLE void List2_DoubleClick();
    Q_INVOKABLE void List2_MouseEnter();
    Q_INVOKABLE void CanRecall_MouseEnter();
    Q_INVOKABLE void cmdLoad_Action();
    Q_INVOKABLE void cmdDelete2_Action();
    Q_INVOKABLE void cmdDeleteAll_Action();
    Q_INVOKABLE void cmdCancel2_Action();
    // resuming the last test (resume.cpp)
    Q_INVOKABLE void cmdResume2_Action();

private:
    static bool isAllKey(const QString& key);
    // A select for a new question set; null (and reported) when it failed.
    RecordSetPtr selectQuestions(const QString& sql, const QVariantList& params = {});
    // Makes the selection the question set. Nothing found: the set on screen
    // stays and the student is told, or, with emptyMessage, that message is
    // shown and the table of contents takes over.
    bool loadQuestions(const QString& sql, const QVariantList& params, const QString& emptyMessage);
    // The questions meeting `condition`, of the whole bank or of chapter txtK.
    bool loadMemberSet(const QString& condition, bool wholeBank, const QString& emptyMessage,
                       const QString& order = QString());
    static int rowWhere(const RecordSetPtr& set, const QString& column, const QString& value,
                        Qt::CaseSensitivity cs);
    void showContents();
    void leaveToContents();
    int writeQuestions(const QString& sql, const QVariantList& params = {});  // rows written, -1 on failure
    void clearWholeBank(const QString& question, const QString& sql);
    void clearChapter(const QString& question, const QString& sql);
    bool randomCount(int* count);
    void setChapterCount(int n);
    bool moveChapter(const QString& from, const QString& to);
    void fillSessionList();
    void useQuestionSet(RecordSetPtr set);  // PENDING
    void showPosition(int index);           // PENDING

public:

    // --- question editing (src/editing/*.cpp) -------------------------------

    // --- reports, review, speech (src/reports/*.cpp) ------------------------

    // --- appearance (src/appearance/*.cpp) ----------------------------------

private:
    MenuBar* menu2_ = nullptr;
};
