// The main test window's own handlers, by concern: each class binds the
// events of its controls and menu items on the window when it is made (at
// the opening) and works on the window, whose friend it is. The window holds
// them in its Parts.
#pragma once

#include "testwindow/frmmain.h"

namespace testwindow {

// First, Back, Next, Last (navigation.cpp), the chapter popup (chapters.cpp)
// and the prompt for a chapter without questions (frmmain.cpp).
class Navigation {
public:
    explicit Navigation(frmMain& w);
    void cmdFirst_Action();
    void cmdPrevious_Action();
    void cmdNext_Action();
    void cmdLast_Action();
    void cmb1_Change();
    void Timer8_Action();

private:
    frmMain& w_;
};

// Choosing an answer: the drawn marks, the letter labels, the hidden radio
// buttons, the answer step and Cheat (answering.cpp).
class AnswerControls {
public:
    explicit AnswerControls(frmMain& w);
    bool radA_MouseDown(int x, int y);
    bool radB_MouseDown(int x, int y);
    bool radC_MouseDown(int x, int y);
    bool radD_MouseDown(int x, int y);
    bool lblA_MouseDown(int x, int y);
    bool lblB1_MouseDown(int x, int y);
    bool lblC_MouseDown(int x, int y);
    bool lblD_MouseDown(int x, int y);
    bool lblB1_KeyDown(const QString& key);
    bool lblC_KeyDown(const QString& key);
    bool lblD_KeyDown(const QString& key);
    void optA_Action();
    void optB_Action();
    void optC_Action();
    void optD_Action();
    void Timer3_Action();
    void Timer4_Action();
    void cmdAnswer2_Action();
    void cmdAnswer_Action();
    void cmdCheat_Action();

    // Choosing a letter: judged, stored in one write with its memories,
    // counted once per position, then the answer step unless the mode waits
    // for Answer.
    void choose(bank::Choice letter);

private:
    // Tells that the shown question's answer was not stored and shows the
    // row as the bank holds it, with no choice made. Nothing more is read
    // from the bank: a lock that refused the write would be waited for again.
    void answerNotStored();
    void countAndScore();
    // Answer (cmdAnswer2) and the copy panel's hidden Answer (cmdAnswer).
    void answerStep();
    void answerWithStore();
    void revealByMode();
    void finishAnswer();

    frmMain& w_;
    // The score panel is shown on the student's asking (Cheat reads "Hide score?").
    bool scoreRevealed_ = false;
};

// The Options items that choose an answer mode (answermodes.cpp).
class AnswerModeItems {
public:
    explicit AnswerModeItems(frmMain& w);
    void _mnuUserAnswerButton_Action();
    void _mnuBipassAnswerButton_Action();
    void _OptionsTurboAnswer_Action();
    void _OptionsDontTell_Action();
    void _OptionShowCorrect_Action();

private:
    frmMain& w_;
};

// Search and the jump to a question the table of contents names (search.cpp).
class Search {
public:
    explicit Search(frmMain& w);
    void cmdSearch_Action();
    bool txtInput_KeyDown(const QString& key);
    void txtInput_LostFocus();
    void Timer5_Action();
    // The hidden Find Fast: the question double-clicked in the table of contents.
    void cmdFindFast_Action();
    // The set's question whose text is `wanted` (without regard to letter
    // case) becomes the position; none found: past the last row.
    void findQuestion(const QString& wanted);
    // The questions whose notes carry `marker` become the set.
    void FindFlagged(const QString& marker);

private:
    frmMain& w_;
};

// The question's picture and video (media.cpp).
class QuestionMedia {
public:
    explicit QuestionMedia(frmMain& w);
    void cmdPicture_Action();
    bool Canvas4_MouseDown(int x, int y);
    void cmdVideo_Action();

private:
    frmMain& w_;
};

// The stopwatch in the status bar (stopwatch.cpp).
class Stopwatch {
public:
    explicit Stopwatch(frmMain& w);
    // From zero, running.
    void restart();
    void StartStopWatch();
    void StopStopWatch();
    void UpdateStopWatch();
    void Timer1_Action();
    bool PopupArrow1_MouseDown(int x, int y);
    bool PopupArrow2_MouseDown(int x, int y);
    void cmdReset_Action();
    void _OptionsStartStopwatch_Action();
    void _OptionsStopStopwatch_Action();
    void _OptionsResetStopwatch_Action();
    // The time the status bar shows, as minutes and seconds ("65:07"): the
    // session's duration that the last session keeps.
    const QString& shownTime() const { return shown_; }

private:
    // Shows `time` in txtTimer2.
    void show(const QString& time);

    frmMain& w_;
    // Seconds counted, the clock reading they count from, paused by the arrow.
    qint32 elapsed_ = 0;
    qint32 started_ = 0;
    bool paused_ = false;
    // The time txtTimer2 shows: the seconds counted at the last tick, or a
    // time written into the field since.
    QString shown_ = QStringLiteral("00:00");
};

// Leaving, Terminology, Print (leaving.cpp) and the window's Edit and Help
// items (menuitems.cpp).
class WindowCommands {
public:
    explicit WindowCommands(frmMain& w);
    void cmdExit_Action();
    void cmdTerms_Action();
    void cmdBuild_Action();
    void _FileExit_Action();
    bool _EditSelectAll_Action();
    void _HelpAboutZarvel102_Action();
    void _HelpQuillfenWebsite_Action();
    void _HelpDownloadQuillfenUserGuide_Action();
    void _Help_Videos_Action();

private:
    // The steps both exits share; `withHighScore` for the window's Exit button.
    void leaveSession(bool withHighScore);
    QStringList storeLastSession();
    // What could not be stored, for the student.
    QStringList recordHighScore();

    frmMain& w_;
};

// Read and the "Use Voice Assist" label (speaking.cpp).
class Speaking {
public:
    explicit Speaking(frmMain& w);
    void cmdRead_Action();
    bool lblSpeak_MouseDown(int x, int y);
    // What is said of the verdict of the question shown, and saying it.
    QStringList VerdictLines() const;
    void CallSpeak(const QStringList& verdict);

private:
    frmMain& w_;
};

}  // namespace testwindow

struct frmMain::Parts {
    explicit Parts(frmMain& w)
        : navigation(w), answering(w), answerModes(w), search(w), media(w), stopwatch(w), commands(w), speaking(w)
    {
    }
    testwindow::Navigation navigation;
    testwindow::AnswerControls answering;
    testwindow::AnswerModeItems answerModes;
    testwindow::Search search;
    testwindow::QuestionMedia media;
    testwindow::Stopwatch stopwatch;
    testwindow::WindowCommands commands;
    testwindow::Speaking speaking;
};
