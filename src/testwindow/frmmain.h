// The main test window: the question card, the answer marks, the score panel,
// the stopwatch and the side panels. The class keeps the display and the
// session; the handlers of its controls and menu items are registered by the
// classes that own them (Window::bindAction...): the window's own by concern
// (ownhandlers.h: navigation, answering, answer modes, search, media,
// stopwatch, commands, speaking), and those of the subsystems by their parts
// (parts.h: editing, study modes, printouts), all made at the opening.
//
// The parts are optional: the top layer names their makers (installParts),
// and a window whose part has no maker works without it. Every use of a part
// checks that it is there.
#pragma once

#include "bank/question.h"
#include "bank/sessionmarks.h"
#include "bank/words.h"
#include "platform/database.h"
#include "platform/window.h"
#include "testwindow/editinghost.h"
#include "testwindow/handoff.h"
#include "testwindow/panelviews.h"
#include "testwindow/parts.h"
#include "testwindow/reporthost.h"

#include <memory>
#include <optional>

namespace bank {
class Questions;
struct Settings;
}

class MenuBar;
namespace testwindow {
class Navigation;
class AnswerControls;
class AnswerModeItems;
class Search;
class QuestionMedia;
class Stopwatch;
class WindowCommands;
class Speaking;
class Opening;
}  // namespace testwindow

class frmMain : public ElasticWindow, public Single<frmMain>, public EditingHost, public ReportHost {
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
    TestSession session() const override;
    void setSession(const TestSession& session) override;
    void leaveToContents() override;
    void restartChapter() override;
    // What the printouts and the review need beyond StudyHost (ReportHost): the
    // question on screen (the set's row as the display shows it), the walk
    // over the set, the printout's counters and the resumed session's fields.
    const bank::Question& shownQuestion() const override { return question_; }
    void showFirstOfSet() override;
    void showNextOfSet() override;
    void showPrintCounters(int item, int page = 0) override;
    void showResumed(const QString& position, const QString& chapter) override;
    // What question editing needs beyond that (EditingHost).
    void showSetAt(RecordSetPtr set, int index) override;
    void moveToFirst() override { runMove(Move::First); }
    void moveToLast() override { runMove(Move::Last); }
    void togglePicture() override;
    void toggleVideo() override;
    void refreshQuestionButtons() override;
    // The question font and its panel canFont (fonts.cpp).
    void applyQuestionFonts() override;
    // The bank's question count and the copy panel's target chapter (chapters.cpp).
    void countBankAndTarget() override;
    void closeWithoutStoring() override;
    // The multi-chapter panel canChapters, whose chosen chapters the window
    // counts (NZ) for a multi-chapter random test.
    modes::ChapterPickerView chapterPicker() { return modes::ChapterPickerView(*this, NZ); }
    // The hidden fields the saved and resumed sessions fill, and the
    // session's start, which the window holds.
    modes::SessionFieldsView sessionFields() { return modes::SessionFieldsView(*this, sessionStart_); }

    // --- window events (frmmain.cpp, appearance.cpp) ------------------------
    void Event_Open() override;
    void Event_Close() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_Paint(QPainter& g) override;
    bool paintCoversArea() const override;
    void Event_Resized() override;

    // --- menu bar (menuitems.cpp) ---------------------------------------------
    // Gives the window a bar of its own (a fresh MenuBar2) when it has none
    // yet; its items run the handlers bound to them.
    // The constructor runs it, before the window's Layout and opening.
    void AddMenuHandlers();

    // --- the question set and its display (display.cpp, chapters.cpp) --------
    // The question set of a chapter key ("All" in any case: the whole bank);
    // null without a connection or when the select failed.
    RecordSetPtr SelectChapterSet(const QString& key);
    void UpdateDisplay();
    // After the question set was replaced: position 1 with the set's first
    // question, the Mark cursor on row 1, the counts and progress bar in step.
    void StartSetAtFirst();
    int SetCount() const;  // rows in the question set
    void ReloadChapter();
    void ReloadDatabase();
    // What the table of contents hands over (chapters.cpp). The window is
    // made with the hand-over's key when it is not open (its opening studies
    // that key), or an open one takes the key (not for the searches of
    // flagged questions); then it shows what the hand-over asks first. Front
    // shows the window and brings it forward; Stay shows a window it made and
    // leaves an open one where it is. Null when the window closed itself (its
    // opening gave up, or it found nothing to show).
    enum class Reach { Front, Stay };
    static frmMain* take(const testwindow::Handoff& handoff, Reach reach = Reach::Front);
    // Session position marks (marks.cpp): counts the shown position as
    // answered in this session; false (nothing counted) when its Mark row
    // could not be written.
    bool UpDateMark();
    // The score in whole percent of right among right and wrong answers.
    static QString ScoreText(int correct, int incorrect);
    // A press on a letter's mark (taken by the timer) or on its label (taken
    // at once); a letter already chosen is not taken again.
    void pick(bank::Choice letter, bool byMark);


    // --- appearance (appearance.cpp; the work is src/appearance's) ------------
    // The skin: at the opening the backdrops and label colours of the
    // window's skin (shown in txtSkin); the painting and the question card follow the table of
    // contents' skin.
    QString skinName() const;
    Canvas* questionCard() const;
    void CallWhite();
    void CallBlack();
    void CallGray();
    void CallMixColors();
    void DrawMyCanvas();

signals:
    // The display shows a question (another one, or the same one again).
    void questionShown();

protected:
    // --- layout (frmmain_layout.cpp) ----------------------------------------
    void Layout() override;
    // Notes whether a press on the window itself is a contextual click.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // --- the window's own workings (src/testwindow/*.cpp) ----------------------
    // The bank's questions on the window's connection (which must be open).
    bank::Questions questions() const;
    // Empties the session's position marks for a new run and reads them
    // afresh (the connection must be open); a failed write is told.
    void clearSessionMarks();

    // Display (display.cpp).
    // The shown position as this window holds it (the row's fields, the
    // session and its mark), reading nothing from the bank.
    void showHeldPosition();
    bool HasQuestion() const;  // the set has a current row
    // Brings the controls of one question in line with the shown question:
    // P, V and T buttons, picture and movie hidden, choice areas by the mode.
    void RefreshQuestionControls();
    // Shows the session in the score panel and the status bar: the counts,
    // the score, the answered flag, the answer mode and the position.
    void showSession();
    // The question set, the Mark cursor and the position on a 1-based
    // position, its question shown.
    void moveToPosition(int position);
    // moveToPosition, with the progress bar's range and value in step.
    void alignSetAt(int position);
    void setProgress(int value);
    // The shown question into the display fields (only the memories an
    // answer writes, with memoriesOnly): the one place that writes them.
    void showQuestion(bool memoriesOnly = false);

    // Navigation (navigation.cpp).
    enum class Move { First, Back, Next, Last };
    void runMove(Move move);

    // Choosing an answer, the answer step and the score panel (answering.cpp).
    // Clears the choice: radio buttons off, marks off, answer letter hidden
    // (and the verdict too unless keepVerdict).
    void ClearChoice(bool keepVerdict);
    // The chosen letter, a pressed mark and the verdict into the marks, the
    // radio buttons and the verdict field. The choice itself and the answer
    // step are AnswerControls'.
    void showChoice();

    // Answer modes (answermodes.cpp).
    // Shows only the correct choice (all four where bank::allFourShownAsCorrect).
    void CallAnswerShow();
    // Makes `mode` the answer mode, stores it and shows it.
    void chooseAnswerMode(bank::AnswerMode mode);
    // The menu items and buttons of the answer mode in force.
    void showAnswerMode();
    // Every choice shown, or in "Show Only Correct Answer" only the correct one.
    void showChoices();

    // Whether Voice Assist (chkSpeak) is on.
    bool voiceAssist() const;
    // The card holds a new question that was not saved yet ("New").
    bool writingNewQuestion() const { return editing_ && editing_->writingNewQuestion(); }
    // The question card is locked (also without question editing).
    bool locked() const { return !editing_ || editing_->locked(); }

    // What a hand-over asks to be shown first, on the window's own set or
    // through its parts (chapters.cpp).
    void showFirst(const testwindow::Handoff& handoff);
    // The hand-over the window is being made with, for its opening; none
    // when it is made otherwise (a test, the bench), and it then opens on
    // the table of contents' chosen chapter.
    static inline std::optional<testwindow::Handoff> opening_;

    // The skin's colours at the opening (appearance.cpp).
    void GetColors();
    // The window follows the skin and the question font as the settings
    // announce their changes (appearance.cpp).
    void followSettings();
    void setSkinName(const QString& name);
    struct Looks;  // the skin and the question font (appearance.cpp)
    struct LooksDeleter {
        void operator()(Looks* looks) const;
    };
    Looks& looks();

    // --- state and parts (destroyed in the reverse order: the window's own
    // handlers first, then the subsystems' parts, the connection and the
    // question set last) ---------------------------------------------------------
    RecordSetPtr rs;  // the question set being studied
    std::unique_ptr<Database> QVR5;
    qint32 NZ = 0;  // chapters chosen for a multi-chapter random test
    // The chapter key ("All": the whole bank) and the skin, shown in the
    // hidden txtK and txtSkin and never read back from them.
    QString chapterKey_;
    QString skinName_;
    // The chapter's high score as the table of contents held it at the
    // opening, shown in the hidden txtLastScore.
    QString highScore_;
    void setHighScore(const QString& score);
    // The session's start, shown in lblDate and lblTime.
    modes::SessionStart sessionStart_;
    void setSessionDate(const QString& date);
    void setSessionTime(const QString& time);
    // The parts the subsystems make at the opening (parts.h), each binding
    // its own controls and menu items; null when the part has no maker.
    std::unique_ptr<StudyModesPart> studyModes_;  // src/modes/
    std::unique_ptr<ReportsPart> reportHooks_;  // src/reports/mainwindowhooks.cpp
    std::unique_ptr<EditingPart> editing_;  // src/editing/
    std::unique_ptr<Looks, LooksDeleter> looks_;
    TestSession session_;
    bank::Question question_;  // the question shown, as its row was read
    bank::Choice pressed_ = bank::Choice::None;  // a mark pressed that the timer has not taken yet
    bank::SessionMarks marks_;  // the Mark rows, their cursor in step with rs
    // The verdicts the choices counted on the shown position while it is not
    // counted yet: taken back when its answer step cannot mark it.
    int uncountedRight_ = 0;
    int uncountedWrong_ = 0;
    void forgetUncounted() { uncountedRight_ = uncountedWrong_ = 0; }
    // The window's own handlers, by concern (ownhandlers.h), made at the
    // opening, and its opening stages (frmmain.cpp).
    struct Parts;
    friend class testwindow::Navigation;
    friend class testwindow::AnswerControls;
    friend class testwindow::AnswerModeItems;
    friend class testwindow::Search;
    friend class testwindow::QuestionMedia;
    friend class testwindow::Stopwatch;
    friend class testwindow::WindowCommands;
    friend class testwindow::Speaking;
    friend class testwindow::Opening;
    struct PartsDeleter {
        void operator()(Parts* parts) const;
    };
    std::unique_ptr<Parts, PartsDeleter> parts_;
    bool lastPressContextual_ = false;
};
