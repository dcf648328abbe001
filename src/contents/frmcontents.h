// The table of contents: the program's home window. It lists the chapters,
// shows the bank's and the chosen chapter's statistics, the last session and
// the chapter's high score, holds the chapter tools, and hands a chapter to
// the main test window.
#pragma once

#include "appearance/contentsskin.h"
#include "bank/chapters.h"
#include "platform/database.h"
#include "platform/window.h"
#include "shell/windows.h"
#include "testwindow/frmmain.h"

#include <memory>
#include <optional>

class QShowEvent;

class frmContents : public ElasticWindow, public Single<frmContents>, public ContentsWindow,
                    public appearance::ContentsSkinView {
    Q_OBJECT
public:
    frmContents();
    ~frmContents() override;

    // The design title; the opening appends " - " and the window-size mode.
    static const QString kTitle;
    // The title the window-size commands set, followed by the mode.
    static const QString kModeTitle;

    // --- what other windows read and ask (frmcontents.cpp) -------------------
    QString chapterKey() const override;      // the chapter key handed to the test window ("All": the bank)
    QString chapterName() const override;     // the chapter chosen in the list, or "All"
    QString skinName() const override;        // the skin in force
    QString windowMode() const override;      // "Max" or "Normal"
    QString highScore() const override;       // the chosen chapter's high score
    QString questionToFind() const override;  // the question double-clicked in the wrong-answer list
    // Whether the session report prints the wrongly answered questions too.
    bool includeWrongQuestions() const override;
    // Offers a session's score as the high score of the chapter key; stores and
    // announces it when it beats the stored one. Returns whether it was stored;
    // `failure` receives the store's reason when it beat it but could not be stored.
    bool offerHighScore(const QString& score, QString* failure = nullptr) override;
    // Reads the last session and the statistics afresh.
    void refreshLastSession() override;

    // --- window events (frmcontents.cpp) ------------------------------------
    void Event_Open() override;
    void Event_Resized() override;
    void Event_Paint(QPainter& g) override;
    bool paintCoversArea() const override;

    // --- last session, high score, window mode (frmcontents.cpp) -------------
    void GetScore();
    void GetLastScore();
    // Stores the high score held as the high score of `chapter` (the
    // chapter key when empty) when it beats the stored one; never for "All".
    // Returns whether a row was written; when not, the labels show the
    // stored high score again, and `failure` receives the store's reason
    // when the write itself failed.
    bool SaveLastScore(const QString& chapter = QString(), QString* failure = nullptr);
    void CallMax();
    void Timer2_Action();

    // --- skins, painting and the labels' colour schemes (frmcontents_skin.cpp;
    //     the work is appearance::ContentsSkin's) ------------------------------
    void cmbSkin_Change();
    void List1_MouseEnter();
    void setSkinName(const QString& name) override;
    // The lists painted in the skin's colours: the chapters and the wrong answers.
    QList<ListBox*> skinnedLists() const override;
    Window& skinnedWindow() override { return *this; }
    // The window's connection to the bank (null before its opening).
    Database* bankConnection() const override { return QVR5.get(); }
    void applyScheme(Skins::Scheme scheme) override;
    void CallWhite();
    void CallBlack();
    void CallGray();
    void CallMixColors();
    // Without a skin no picture lies under the labels: those still in a
    // layout colour meant for one (white) take the platform's text colour.
    void CallPlain() override;

    // --- menu handlers of MenuBar1 (File and Help: frmcontents_menu.cpp;
    //     Options: frmcontents.cpp) ------------------------------------------
    void AddMenuHandlers();
    bool _FileQuit_Action();
    bool _FileEnd_Action();
    bool _AccessC_Action();
    bool _Help_User_Guide_Action();
    bool _HelpAccessInstructionVideos_Action();
    bool _AboutC_Action();
    bool _ClearClearChpterScoreMemory_Action();
    bool _mnuMax_Action();
    bool _mnuNormal_Action();

    // --- statistics and chapter choice (frmcontents_stats.cpp) ---------------
    void cmdGet_Action();
    void List1_Change();
    bool Reset_MouseDown(int x, int y);
    // The bank's question count of the last statistics run.
    qint64 bankCount() const { return bankCount_; }

    // --- hand-offs and the other buttons (frmcontents_handoff.cpp) -----------
    void cmdLoadChapter_Action();
    void cmdLoadAll_Action();
    void PushButton1_Action();
    void PushButton2_Action();
    void cmdReLoad_Action();
    void cmdPrint_Action();
    void cmdReport2_Action();
    void List1_DoubleClick();
    void List2_DoubleClick();
    void cmdMistakes_Action();
    void cmdFindNew_Action();
    void cmdChange_Action();
    void cmdTerms_Action();
    void cmdExit_Action();
    void cmdBackup_Action();
    void PushButton3_Action();
    // Copies the bank file into `folder` as "QVR5.rsd" through a temporary
    // file; false with the reason when it fails.
    static bool backupBank(const QString& folder, QString* why = nullptr);

    // --- chapter tools (frmcontents_tools.cpp) -----------------------------------
    void cmdNew_Action();
    void cmdSave_Action();
    void cmdDelete_Action();
    void cmdInput_Action();
    void cmdMerge_Action();
    void cmdCopy_Action();
    void cmdRename_Action();
    void cmdCancel_Action();
    void LoadList();
    QString CheckList();
    void CallCopy();

    // The wrongly answered questions the list of the statistics reads at a time.
    static constexpr int kWrongPage = 100;

protected:
    // --- layout (frmcontents_layout.cpp) --------------------------------------
    void Layout() override;
    void bindHandlers() override;
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<Database> QVR5;

    // Opens the window's connection (quitting when the bank cannot be opened).
    bool openConnection();
    // Hands the main test window this window's key and what to show first
    // (frmMain::take); with `stepBehind` this window then hides, unless the
    // main window gave up and closed.
    void handOff(testwindow::Handoff::First first, bool stepBehind, frmMain::Reach reach = frmMain::Reach::Front);
    void showWindowMode(bool maximised);
    void chooseWindowMode(const QString& mode);
    // Makes the whole bank the chapter key and shows its statistics; without
    // `withList`, the list of wrongly answered questions is left for later.
    void chooseWholeBank(bool withList = true);
    // The statistics of the chapter key; without `withList` the list of
    // wrongly answered questions stays empty until the window shows again
    // (where the bank keeps its counts, the rest costs nothing of the bank's size).
    // The list is read a page (kWrongPage questions) at a time as it is scrolled.
    void showStatistics(bool withList);

    // The chapter table over this window's connection.
    bank::Chapters chapters() const { return bank::Chapters(*QVR5); }

    // Chapter tools helpers. The tool chosen ("Copy", "Merge", "Rename"; empty
    // outside the tools) is held in toolMode_ and shown in lblSelect.
    void enterMode(const QString& mode);
    // The chapter chosen in the chapter list (its ID and name); nothing when
    // no chapter is chosen.
    std::optional<bank::Chapter> chosenChapter() const;
    // The chosen chapter, or nothing after showing `message`.
    std::optional<bank::Chapter> chosenOrSay(const QString& message) const;
    bool checkNewName(const QString& name);
    // True (after saying why, naming both) when another chapter bears the
    // chosen one's name apart from capital letters; `done` is the refused
    // tool's past participle ("deleted").
    bool refuseCaseTwin(const bank::Chapter& chosen, const QString& done);
    bool createChapter(const QString& name);
    void renameChapter(const bank::Chapter& source);
    bool haveDestination(const QString& dest, bool* created);
    void mergeChapter(const QString& source);
    void selectChapterRow(qint64 id);
    void setModeItems(const QString& mode);

    // The chapter key handed to the main window ("All", as the layout shows
    // it before the opening) and the skin in force, shown in the hidden txtK
    // and txtSkin.
    QString chapterKey_ = bank::kAllChapters;
    QString skinName_;
    QString toolMode_;
    // The window-size mode ("Max", "Normal"; shown in the hidden txtDetect)
    // and the chosen chapter's high score (shown in txtLastScore).
    QString windowMode_;
    QString highScore_;
    void setWindowMode(const QString& mode);
    void setHighScore(const QString& score);
    void setChapterKey(const QString& key);

    // The last session's chapter, for which the session report is printed
    // (shown in the hidden txtChapterLook).
    QString lastChapter_;
    void setLastChapter(const QString& chapter);
    // The question double-clicked in the list of wrong answers, which the
    // main window finds (shown in the hidden txtQuestion; the layout's text
    // before any).
    QString questionToFind_ = QStringLiteral("txtQuestion");
    void setQuestionToFind(const QString& question);
    // The statistics' counts of the chapter key's wrongly answered and
    // unanswered questions (shown in the hidden txtN and txtUn); none before
    // the first statistics.
    std::optional<qint64> wrongCount_;
    std::optional<qint64> unanswered_;
    void setWrongCount(std::optional<qint64> count);
    void setUnanswered(std::optional<qint64> count);

    qint64 bankCount_ = 0;
    bool listPending_ = false;  // the list of wrongly answered questions is to be read when the window shows

    // The skin (frmcontents_skin.cpp), made at the opening.
    appearance::ContentsSkin& skin();
    std::unique_ptr<appearance::ContentsSkin> skin_;
};
