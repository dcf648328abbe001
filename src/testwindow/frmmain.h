// The main test window: the question card, the answer marks, the score panel,
// the stopwatch and the side panels. Its handlers live in several files by
// concern; each section below names its file.
#pragma once

#include "bank/sessionmarks.h"
#include "bank/words.h"
#include "platform/database.h"
#include "platform/window.h"
#include "testwindow/editinghost.h"

#include <QMenu>

#include <memory>

namespace bank {
class Questions;
struct Settings;
}
namespace editing {
class QuestionEditor;
}

class MenuBar;
class ContentsWindow;

class frmMain : public ElasticWindow, public Single<frmMain>, public EditingHost {
    Q_OBJECT
public:
    frmMain();
    ~frmMain() override;

    // --- what other windows and the subsystems reach (host.cpp) --------------
    Database* bankConnection() const override { return QVR5.get(); }
    QString chapterKey() const override;
    void setChapterKey(const QString& key) override;
    RecordSetPtr questionSet() const override { return rs; }
    void useQuestionSet(RecordSetPtr set) override;
    void showPosition(int index) override;
    void clearChoice() override { ClearChoice(false); }
    TestSession session() const override;
    void setSession(const TestSession& session) override;
    void leaveToContents() override;
    // The question on screen, as the display shows it.
    struct ShownQuestion {
        QString question, a, b, c, d, answer, teach, chapter;
    };
    ShownQuestion shownQuestion() const;
    // What question editing needs beyond that (EditingHost).
    void showSetAt(RecordSetPtr set, int index) override;
    void moveToFirst() override { cmdFirst_Action(); }
    void moveToLast() override { cmdLast_Action(); }
    void togglePicture() override { cmdPicture_Action(); }
    void toggleVideo() override { cmdVideo_Action(); }
    void refreshQuestionControls() override;
    void applyQuestionFonts() override { CallFonts(); }
    void countBankAndTarget() override { GetDataBaseNumber(); }
    void closeWithoutStoring() override;

signals:
    // The display shows a question (another one, or the same one again).
    void questionShown();

public:

    // --- properties -------------------------------------------------------
    RecordSetPtr rs;   // the question set being studied
    std::unique_ptr<Database> QVR5;
    qint32 NZ = 0;     // chapters chosen for a multi-chapter random test

    // --- window events (frmmain.cpp) ----------------------------------------
    void Event_Open() override;
    void Event_Close() override;
    bool Event_MouseDown(int x, int y) override;
    // Notes whether a press on the window itself is a contextual click.
    bool eventFilter(QObject* o, QEvent* e) override;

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
    // --- menu bar and its binding (menuitems.cpp) ---------------------------
    // Gives the window a bar of its own (a fresh MenuBar2) when it has none
    // yet; items then run this window's `_<item>_Action` handlers by name.
    // The constructor runs it, before the window's Layout and opening.
    void AddMenuHandlers();
    Q_INVOKABLE bool _EditSelectAll_Action();
    Q_INVOKABLE bool _HelpAboutZarvel102_Action();
    Q_INVOKABLE bool _HelpQuillfenWebsite_Action();
    Q_INVOKABLE bool _HelpDownloadQuillfenUserGuide_Action();
    Q_INVOKABLE bool _Help_Videos_Action();

public:
    // --- leaving the window, Terminology and Print (leaving.cpp) -------------
    Q_INVOKABLE void cmdExit_Action();
    Q_INVOKABLE void cmdTerms_Action();
    Q_INVOKABLE void cmdBuild_Action();
    Q_INVOKABLE bool _FileExit_Action();

    // --- opening, display, navigation, answering, score, search, media,
    //     stopwatch (src/testwindow/*.cpp) ----------------------------------
    // Opening (frmmain.cpp).
    Q_INVOKABLE void Timer8_Action();
    // The question set of a chapter key ("All" in any case: the whole bank);
    // null without a connection or when the select failed.
    RecordSetPtr SelectChapterSet(const QString& key);
    // Shows or hides, and enables or disables, an item of the menu bar.
    void SetMenuItem(const QString& name, bool visible, bool enabled);

    // Display (display.cpp).
    void UpdateDisplay();
    // After the question set was replaced: position 1 with the set's first
    // question, the Mark cursor on row 1, the counts and progress bar in step.
    void StartSetAtFirst();
    bool HasQuestion() const;  // the set has a current row
    int SetCount() const;      // rows in the question set

    // Navigation (navigation.cpp).
    Q_INVOKABLE void cmdFirst_Action();
    Q_INVOKABLE void cmdPrevious_Action();
    Q_INVOKABLE void cmdNext_Action();
    Q_INVOKABLE void cmdLast_Action();
    // Brings the controls of one question in line with the shown question:
    // P, V and T buttons, picture and movie hidden, choice areas by the mode.
    void RefreshQuestionControls();

    // Choosing an answer, the answer step and the score panel (answering.cpp).
    Q_INVOKABLE bool radA_MouseDown(int x, int y);
    Q_INVOKABLE bool radB_MouseDown(int x, int y);
    Q_INVOKABLE bool radC_MouseDown(int x, int y);
    Q_INVOKABLE bool radD_MouseDown(int x, int y);
    Q_INVOKABLE bool lblA_MouseDown(int x, int y);
    Q_INVOKABLE bool lblB1_MouseDown(int x, int y);
    Q_INVOKABLE bool lblC_MouseDown(int x, int y);
    Q_INVOKABLE bool lblD_MouseDown(int x, int y);
    Q_INVOKABLE bool lblB1_KeyDown(const QString& key);
    Q_INVOKABLE bool lblC_KeyDown(const QString& key);
    Q_INVOKABLE bool lblD_KeyDown(const QString& key);
    Q_INVOKABLE void optA_Action();
    Q_INVOKABLE void optB_Action();
    Q_INVOKABLE void optC_Action();
    Q_INVOKABLE void optD_Action();
    Q_INVOKABLE void Timer3_Action();
    Q_INVOKABLE void Timer4_Action();
    Q_INVOKABLE void cmdAnswer2_Action();
    Q_INVOKABLE void cmdAnswer_Action();
    Q_INVOKABLE void cmdCheat_Action();
    // Clears the choice: radio buttons off, marks off, answer letter hidden
    // (and the verdict too unless keepVerdict).
    void ClearChoice(bool keepVerdict);
    // The score in whole percent of right among right and wrong answers.
    static QString ScoreText(int correct, int incorrect);

    // Chapter popup, reloading, jumping to questions (chapters.cpp).
    Q_INVOKABLE void cmb1_Change();
    void ReloadChapter();
    void ReloadDatabase();
    void GetDataBaseNumber();
    Q_INVOKABLE void cmdFindFast_Action();
    Q_INVOKABLE void FindNew();
    Q_INVOKABLE void FindChange();

    // Search (search.cpp).
    Q_INVOKABLE void cmdSearch_Action();
    Q_INVOKABLE bool txtInput_KeyDown(const QString& key);
    Q_INVOKABLE void txtInput_LostFocus();
    Q_INVOKABLE void Timer5_Action();

    // Picture and video (media.cpp).
    Q_INVOKABLE void cmdPicture_Action();
    Q_INVOKABLE bool Canvas4_MouseDown(int x, int y);
    Q_INVOKABLE void cmdVideo_Action();

    // Stopwatch (stopwatch.cpp).
    void StartStopWatch();
    void StopStopWatch();
    void UpdateStopWatch();
    Q_INVOKABLE void Timer1_Action();
    Q_INVOKABLE bool PopupArrow1_MouseDown(int x, int y);
    Q_INVOKABLE bool PopupArrow2_MouseDown(int x, int y);
    Q_INVOKABLE void cmdReset_Action();
    Q_INVOKABLE bool _OptionsStartStopwatch_Action();
    Q_INVOKABLE bool _OptionsStopStopwatch_Action();
    Q_INVOKABLE bool _OptionsResetStopwatch_Action();

    // Answer modes (answermodes.cpp).
    Q_INVOKABLE bool _mnuUserAnswerButton_Action();
    Q_INVOKABLE bool _mnuBipassAnswerButton_Action();
    Q_INVOKABLE bool _OptionsTurboAnswer_Action();
    Q_INVOKABLE bool _OptionsDontTell_Action();
    Q_INVOKABLE bool _OptionShowCorrect_Action();
    // Shows only the correct choice (all four when it is D, "All the above").
    void CallAnswerShow();
    // Session position marks (marks.cpp): counts the shown position as
    // answered in this session; false (nothing counted) when its Mark row
    // could not be written.
    bool UpDateMark();

    // Reading aloud (speaking.cpp), as far as the test window needs it.
    Q_INVOKABLE void cmdRead_Action();
    // Speaks an answer's verdict, the lines of VerdictLines().
    void CallSpeak(const QStringList& verdict);
    QStringList VerdictLines() const;

    // --- study modes and saved sessions (src/modes/*.cpp) -------------------
    // Each handler forwards to the study subsystem that does the work; the
    // window owns them, made on first use (src/modes/studymodes.cpp).
    // question-set selections (modes::Selections)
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
    Q_INVOKABLE bool _OptionsReviewMode_Action();
    // clearing the memories (modes::Memories)
    Q_INVOKABLE bool _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action();
    Q_INVOKABLE bool _QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action();
    Q_INVOKABLE void cmdClearMemory_Action();
    Q_INVOKABLE bool _ClearElephantChapter_Action();
    Q_INVOKABLE bool _ClearAllElephantMemory_Action();
    Q_INVOKABLE void cmdClearElephant_Action();
    Q_INVOKABLE void cmdClearSnoop_Action();
    Q_INVOKABLE bool _ClearMarkers_Action();
    // random tests with the number dialog frmInput (modes::RandomTests)
    Q_INVOKABLE bool _RandomFromCurrent_Action();
    Q_INVOKABLE bool _RandomAll_Action();
    // the multi-chapter random-test panel canChapters (modes::MultiChapterTest)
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
    // saving sessions and the saved-session panel CanRecall (modes::SavedSessionsPanel)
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
    // resuming the last test (modes::ResumeTest)
    Q_INVOKABLE void cmdResume2_Action();

private:
    // The study subsystems (src/modes/studymodes.cpp).
    struct StudyModes;
    struct StudyModesDeleter {
        void operator()(StudyModes* modes) const;
    };
    StudyModes& studyModes();
    std::unique_ptr<StudyModes, StudyModesDeleter> studyModes_;

public:

    // --- question editing (src/editing/*.cpp) -------------------------------
    // Each handler forwards to the editing subsystem the window owns, made
    // at its opening (src/editing/editing.cpp).
    // the edit lock (editing::EditLock)
    Q_INVOKABLE bool lblState_MouseDown(int x, int y);
    Q_INVOKABLE bool _QuestionsUnlockQuestions_Action();
    Q_INVOKABLE bool _QuestionsLockQuestions_Action();
    Q_INVOKABLE bool txtQuestion_MagicSpellerTA_KeyDown(const QString& key);
    Q_INVOKABLE bool txtA_MagicSpellerTA_KeyDown(const QString& key);
    Q_INVOKABLE bool txtB_MagicSpellerTA_KeyDown(const QString& key);
    Q_INVOKABLE bool txtC_MagicSpellerTA_KeyDown(const QString& key);
    Q_INVOKABLE bool txtD_MagicSpellerTA_KeyDown(const QString& key);
    Q_INVOKABLE bool txtNotes_MagicSpellerTA_KeyDown(const QString& key);
    Q_INVOKABLE bool txtAnswer_KeyDown(const QString& key);
    Q_INVOKABLE bool txtLevel_KeyDown(const QString& key);
    void LockStuff();
    void UnlockStuff();
    // the level field, spelling
    Q_INVOKABLE void txtLevel_KeyUp(const QString& key);
    Q_INVOKABLE void cmdSpell_Action();
    Q_INVOKABLE bool _SpellCheck_Action();
    Q_INVOKABLE void txtQuestion_GotFocus();
    Q_INVOKABLE void txtA_GotFocus();
    Q_INVOKABLE void txtB_GotFocus();
    Q_INVOKABLE void txtC_GotFocus();
    Q_INVOKABLE void txtD_GotFocus();
    Q_INVOKABLE bool txtNotes_MagicSpeller_ConstructContextualMenu(QMenu* menu, int x, int y);
    // new, save, update, delete, renumbering (editing::QuestionEditor)
    Q_INVOKABLE void cmdNew_Action();
    Q_INVOKABLE void cmdSave_Action();
    Q_INVOKABLE void cmdSave2_Action();
    Q_INVOKABLE void cmdUpdateDatabase_Action();
    Q_INVOKABLE void cmdUpdate_Action();
    Q_INVOKABLE void cmdDelete_Action();
    Q_INVOKABLE bool _RenumberQuestions_Action();
    Q_INVOKABLE bool _RenumberDatabase_Action();
    // the copy panel grpVeltrane (editing::CopyPanel)
    Q_INVOKABLE void cmdTransfer_Action();
    Q_INVOKABLE void List1_Change();
    Q_INVOKABLE void cmdAdd_Action();
    Q_INVOKABLE void cmdCancel_Action();
    Q_INVOKABLE void Timer2_Action();
    // the notes panel (editing::NotesPanel)
    Q_INVOKABLE void cmdNotes_Action();
    Q_INVOKABLE void cmdCopy_Action();
    // the teaching-text and attachment windows
    Q_INVOKABLE void cmdTeach_Action();
    Q_INVOKABLE void cmdImage_Action();
    // The editing of the shown question, as the teaching-text and attachment
    // windows use it.
    editing::QuestionEditor& questionEditor();
    // The card holds a new question that was not saved yet ("New").
    bool writingNewQuestion() const;
    // The opening of a chapter without questions: unlocked, and "New".
    void startFirstQuestion();
    // The copy panel's "Answer" stores the shown question first; false when
    // that failed.
    bool storeAnsweredQuestion();
    struct Editing;

private:
    struct EditingDeleter {
        void operator()(Editing* editing) const;
    };
    Editing& editing();
    std::unique_ptr<Editing, EditingDeleter> editing_;

public:

    // --- reports (reports_hooks.cpp) ----------------------------------------
    // The hidden Report buttons: the table of contents hands its printing over to them.
    Q_INVOKABLE void cmdReport_Action();
    Q_INVOKABLE void cmdReport2_Action();

    // --- reports, review, speech (src/reports/*.cpp) ------------------------
    // The handlers forward to the reports subsystem: speech (speaking.cpp),
    // the hidden print buttons (reports_hooks.cpp).
    Q_INVOKABLE void cmdStop_Action();
    Q_INVOKABLE void cmdTeach2_Action();
    Q_INVOKABLE bool lblSpeak_MouseDown(int x, int y);
    Q_INVOKABLE void cmdPrint2_Action();
    Q_INVOKABLE void PushButton2_Action();
    Q_INVOKABLE void cmdPrint_Action();
    // Whether Voice Assist (chkSpeak) is on.
    bool voiceAssist() const;
    // What printing and reviewing walk the question set with (host.cpp).
    // Shows the set's first question again, with the position, the session
    // marks, the progress bar and the question's controls in step.
    void showFirstOfSet();
    // Steps the set to its next row and shows it (the fields empty past the
    // last row); the progress bar follows the question number shown.
    void showNextOfSet();
    // The running counters of a printout: the item's number and, unless 0,
    // the number of the page it is printed on.
    void showPrintCounters(int item, int page = 0);

    // --- appearance (the work is src/appearance's) ----------------------------
    // The skin (appearance.cpp): at the opening the backdrops and label
    // colours of the skin in txtSkin; the painting and the question card
    // follow the table of contents' skin.
    QString skinName() const;
    Canvas* questionCard() const;
    void GetColors();
    void CallWhite();
    void CallBlack();
    void CallGray();
    void CallMixColors();
    void Event_Paint(QPainter& g) override;
    void Event_Resized() override;
    void DrawMyCanvas();
    // The question font and its panel canFont (fonts.cpp).
    void CallFonts();
    // The panel's typeface, size and colour onto the question; nothing stored.
    void ApplyFonts();
    Q_INVOKABLE bool lblFont_MouseDown(int x, int y);
    Q_INVOKABLE bool _ChangeType_Action();
    Q_INVOKABLE void cmb2_Open();
    Q_INVOKABLE void cmb2_Change();
    Q_INVOKABLE bool txtFontSize_KeyDown(const QString& key);
    Q_INVOKABLE bool recTextColor_MouseDown(int x, int y);
    Q_INVOKABLE void cmdColor_Action();
    Q_INVOKABLE void cmdOk_Action();
    Q_INVOKABLE void cmdDefaults_Action();

private:
    struct Looks;  // the skin and the question font (appearance.cpp)
    struct LooksDeleter {
        void operator()(Looks* looks) const;
    };
    Looks& looks();
    std::unique_ptr<Looks, LooksDeleter> looks_;

private:
    // --- the session and the window's own workings --------------------------
    // Shows the session in the score panel and the status bar: the counts,
    // the score, the answered flag, the answer mode and the position.
    void showSession();
    // The question set, the Mark cursor and the position on a 1-based
    // position, its question shown.
    void moveToPosition(int position);
    // moveToPosition, with the progress bar's range and value in step.
    void alignSetAt(int position);
    void setProgress(int value);
    // The bank's questions on the window's connection (which must be open).
    bank::Questions questions() const;
    // Empties the session's position marks for a new run and reads them
    // afresh (the connection must be open); a failed write is told.
    void clearSessionMarks();
    ContentsWindow* contents() const;

    // Opening stages (frmmain.cpp), in their order.
    void openWindowState();
    bool openConnectionAndMarks();
    void fillChapterPopup();
    void startStopwatch();
    void showSessionStart();
    void loadChapterSet();
    void restoreFontsAndMode();
    void promptForEmptyChapter();
    void finishOpening();

    // The questions whose notes carry `marker` become the set (chapters.cpp).
    void FindFlagged(const QString& marker);

    // Navigation (navigation.cpp).
    enum class Move { First, Back, Next, Last };
    void runMove(Move move);

    // Answering (answering.cpp): choosing letter i (0-3), counting the
    // shown position, the verdict as the mode shows it, moving on.
    void choose(int i);
    // Tells that the shown question's answer was not stored and shows the
    // row as the bank holds it, with no choice made.
    void answerNotStored();
    void countAndScore();
    void revealByMode();
    void finishAnswer();

    // Answer modes (answermodes.cpp).
    // Makes `mode` the answer mode, stores it and shows it.
    void chooseAnswerMode(bank::AnswerMode mode);
    // The menu items and buttons of the answer mode in force.
    void showAnswerMode();
    // Every choice shown, or in "Show Only Correct Answer" only the correct one.
    void showChoices();

    // The window follows the skin and the question font as the settings
    // announce their changes (appearance.cpp).
    void followSettings();

    // Leaving (leaving.cpp).
    void leaveSession(bool withHighScore);
    QStringList storeLastSession();
    // What could not be stored, for the student.
    QStringList recordHighScore();

    TestSession session_;
    bank::SessionMarks marks_;  // the Mark rows, their cursor in step with rs
    // The verdicts the choices counted on the shown position while it is not
    // counted yet: taken back when its answer step cannot mark it.
    int uncountedRight_ = 0;
    int uncountedWrong_ = 0;
    void forgetUncounted() { uncountedRight_ = uncountedWrong_ = 0; }
    // The stopwatch: seconds counted, the clock reading it counts from, paused by its arrow.
    qint32 elapsed_ = 0;
    qint32 started_ = 0;
    bool stopwatchPaused_ = false;
    bool lastPressContextual_ = false;
};
