// The contents window's opening, last session, high score, window-size mode
// and its Options menu commands.
#include "frmcontents.h"

#include "appearance/contentsskin.h"
#include "appearance/skins.h"
#include "bank/chapterstats.h"
#include "bank/numbers.h"
#include "bank/settings.h"
#include "bank/windowmode.h"
#include "bank/words.h"
#include "platform/menubar.h"
#include "shell/bankopen.h"
#include "platform/ui.h"

#include <QAction>
#include <QCheckBox>

const QString frmContents::kTitle = QStringLiteral("Table Of Contents - Quillfen Veltrane Version 5.0  -  Apple Version");
const QString frmContents::kModeTitle = QStringLiteral("Table Of Contents - Veltrane Version 5.0  - Apple Version  - ");

frmContents::frmContents() = default;
frmContents::~frmContents() = default;

// ---------------------------------------------------------------- what other windows read

QString frmContents::chapterKey() const { return chapterKey_; }

// The key is kept in chapterKey_ and also shown in the hidden txtK, so both always agree.
void frmContents::setChapterKey(const QString& key) { setHeld(chapterKey_, "txtK", key); }
QString frmContents::chapterName() const { return text("txtChapter"); }
QString frmContents::skinName() const { return skinName_; }
QString frmContents::windowMode() const { return windowMode_; }
QString frmContents::highScore() const { return highScore_; }
void frmContents::setWindowMode(const QString& mode) { setHeld(windowMode_, "txtDetect", mode); }
void frmContents::setHighScore(const QString& score) { setHeld(highScore_, "txtLastScore", score); }
QString frmContents::questionToFind() const { return questionToFind_; }
void frmContents::setQuestionToFind(const QString& question) { setHeld(questionToFind_, "txtQuestion", question); }
void frmContents::setLastChapter(const QString& chapter) { setHeld(lastChapter_, "txtChapterLook", chapter); }

namespace {
// No count gives an empty field rather than "0".
QString countText(std::optional<qint64> count) { return count ? QString::number(*count) : QString(); }
// A count as its field shows it: none for an empty or not whole text.
std::optional<qint64> countOf(const QString& text)
{
    bool ok = false;
    // Surrounding spaces are dropped first: " 12 " reads as 12, while "", "abc" or "1.5" give no
    // count.
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}
}  // namespace

// The count is kept and its text is shown in txtN; no count leaves the field empty.
void frmContents::setWrongCount(std::optional<qint64> count)
{
    wrongCount_ = count;
    showValue("txtN", countText(count));
}
void frmContents::setUnanswered(std::optional<qint64> count)
{
    unanswered_ = count;
    showValue("txtUn", countText(count));
}

bool frmContents::includeWrongQuestions() const
{
    // A missing check box counts as unchecked.
    auto* box = c<QCheckBox>("chkQuestions");
    return box && box->isChecked();
}

bool frmContents::offerHighScore(const QString& score, QString* failure)
{
    // The offered score becomes the held high score first, because SaveLastScore compares and
    // stores the held one. When it is not stored, SaveLastScore reads the stored score back, so
    // the offer does not linger.
    setHighScore(score);
    return SaveLastScore(QString(), failure);
}

void frmContents::refreshLastSession()
{
    // GetScore sets the chapter key to the last session's chapter, so the statistics that follow
    // are that chapter's.
    GetScore();
    cmdGet_Action();
}

// ---------------------------------------------------------------- opening

void frmContents::Event_Open()
{
    // The chapter key, the skin, the window mode, the chapter's high score,
    // the question to find and the count of wrong answers are held here;
    // their fields show them.
    holdValue("txtK", [this](const QString& key) { setChapterKey(key); });
    // Each hidden field's text is routed through its setter, so the member and the field hold the
    // same value.
    holdValue("txtSkin", [this](const QString& name) { setSkinName(name); });
    holdValue("txtDetect", [this](const QString& mode) { setWindowMode(mode); });
    holdValue("txtLastScore", [this](const QString& score) { setHighScore(score); });
    holdValue("txtQuestion", [this](const QString& question) { setQuestionToFind(question); });
    // The field's text is parsed as a count; text that is not a whole number gives no count.
    holdValue("txtN", [this](const QString& count) { setWrongCount(countOf(count)); });
    setText("txtWz", "1");

    // Without its bank the window has nothing to show: it goes, unseen.
    if (!openConnection()) return closeWindow();
    setShown("grpVeltrane", true);
    // The chapter list is filled before GetScore picks the last session's chapter, and the
    // statistics run after that choice.
    LoadList();
    GetScore();
    cmdGet_Action();

    auto* skins = c<PopupMenu>("cmbSkin");
    {
        // The popup's signals are blocked while its rows are added, so filling it does not act as
        // a choice of skin. The stored skin is applied once the rows are in place.
        const QSignalBlocker quiet(skins);
        for (const QString& s : Skins::names()) skins->addRow(s);
    }
    skin().applyStored();

    // This runs after GetScore, because it reads the high score of the chapter key GetScore has
    // just set.
    GetLastScore();

    setWindowMode(bank::windowmode::stored(*QVR5));
    // An empty mode means no readable Recall row. CallMax then creates the rows and holds whatever
    // mode it reads back.
    if (windowMode().isEmpty()) CallMax();
    setWindowTitle(windowTitle() + " - " + windowMode());
    setModeItems(windowMode());
}

bool frmContents::openConnection()
{
    // When the bank cannot be opened, this returns false and Event_Open closes the window without
    // showing it.
    if (!openBankOrQuit(QVR5)) return false;
    bank::ChapterStats::sizeCache(*QVR5);
    return true;
}

// Of the two window-size items, the one of the mode in force is disabled;
// any other mode leaves both as they are.
void frmContents::setModeItems(const QString& mode)
{
    MenuBar* bar = menuBarObject();
    if (!bar) return;
    // The mode is compared ignoring letter case, so "max" counts as Max. For "Normal", mnuMax
    // stays enabled and mnuNormal is disabled; an empty mode changes neither item.
    const bool max = bank::same(mode, bank::windowmode::kMax);
    if (!max && !bank::same(mode, bank::windowmode::kNormal)) return;
    bar->setAutoEnable("mnuMax", !max);
    bar->setAutoEnable("mnuNormal", max);
}

// ---------------------------------------------------------------- last session

void frmContents::GetScore()
{
    // Without a readable row every value is empty.
    const bool read = QVR5 && bank::settings().load(*QVR5) == bank::SettingsService::Outcome::Done;
    // With no connection, or a load that does not finish as Done, default Settings are used and
    // every field below shows empty.
    const bank::Settings settings = read ? bank::settings().value() : bank::Settings();
    const bank::LastSession& s = settings.last;
    setText("txtCorrect", s.correct);
    setText("txtIncorrect", s.incorrect);
    setText("txtScore", s.score);
    setText("txtCount", s.answered);
    setText("txtQNUMLook", s.total);
    setLastChapter(s.chapter);
    setText("txtTime", s.duration);
    setText("txtDate", s.date);
    setText("txtTime2", s.time);
    setSkinName(settings.skin);
    setText("txtUser", settings.reportName());

    static const char* const captions[] = {"Last Chapter Accessed -", "Date Of Access -", "Time Of Access -",
                                           "Time Duration -", "Number Of Questions Answered Correctly -",
                                           "Number Of Questions Answered Incorrectly -", "Score -",
                                           "Last Question Answered -"};
    QString left, right;
    // Captions and values fill two labels line by line, each line ended by kLineBreak. The value
    // list must keep the captions' order, or each caption would show beside another value.
    for (const char* caption : captions) left += QString::fromUtf8(caption) + bank::kLineBreak;
    // The score gets "%" appended even when it is empty, in which case that line shows only "%".
    for (const QString& v : {s.chapter, s.date, s.time, s.duration, s.correct, s.incorrect, s.score + "%", s.answered})
        right += v + bank::kLineBreak;
    setText("staScores", left);
    setText("staScores2", right);

    // The last session's chapter is the one chosen.
    setChapterKey(s.chapter);
    setText("txtChapter", s.chapter);
}

// ---------------------------------------------------------------- high score

void frmContents::GetLastScore()
{
    // With no chapter row of that name, the high score is empty, lblScore is cleared and
    // lblPercent is hidden.
    const std::optional<bank::Chapter> row = chapters().named(chapterKey());
    setHighScore(row ? row->highScore : QString());
    const bool has = !highScore().isEmpty();
    setText("lblScore", has ? "High Score -->" : "");
    setShown("lblPercent", has);
}

bool frmContents::SaveLastScore(const QString& chapter, QString* failure)
{
    const QString key = chapter.isEmpty() ? chapterKey() : chapter;
    const QString score = highScore().trimmed();
    bool stored = false;
    // The whole bank has no chapter row and so never gets a high score. An empty key stores
    // nothing either.
    if (!key.isEmpty() && !bank::isAllChapters(key)) {
        bank::Chapters table = chapters();
        const std::optional<bank::Chapter> row = table.named(key);
        // Only a score strictly above the stored one is a new high score.
        const bool higher = row && bank::leadingNumber(score) > bank::leadingNumber(row->highScore);
        stored = higher && table.storeHighScore(key, score);
        // A reason is given only when the score was higher but the write failed; a score that is
        // not higher is no failure.
        if (higher && !stored && failure) *failure = QVR5->ErrorMessage();
    }
    if (!stored) {
        // Reloading resets the held high score and the labels to the stored row's values.
        GetLastScore();
        return false;
    }
    setText("lblScore", "New High Score --> ");
    return true;
}

bool frmContents::_ClearClearChpterScoreMemory_Action()
{
    if (chapters().clearHighScores())
        Ui::message("Your Chapter Memory will be cleared next time you run this application.");
    else
        Ui::message("The chapter high scores could not be cleared.");
    return true;
}

// ---------------------------------------------------------------- window-size mode

void frmContents::CallMax()
{
    // firstStart reports through `stored` whether both writes were made. The mode it returns is
    // held even when they were not ("" when unreadable).
    bool stored = false;
    setWindowMode(bank::windowmode::firstStart(*QVR5, &stored));
    if (!stored) reportWriteFailure(QStringLiteral("The window size could not be stored."), *QVR5);
    showWindowMode(true);
}

void frmContents::Timer2_Action()
{
    // The timer only maximises, and only in Max mode; in Normal mode it leaves the window's state
    // untouched.
    if (bank::same(windowMode(), bank::windowmode::kMax)) setWindowState(windowState() | Qt::WindowMaximized);
}

// The title with the window mode, the window maximised or not, and the
// two menu items set for the mode shown.
void frmContents::showWindowMode(bool maximised)
{
    setWindowTitle(kModeTitle + windowMode());
    setWindowState(maximised ? windowState() | Qt::WindowMaximized : windowState() & ~Qt::WindowMaximized);
    update();
    // The menu items follow the flag rather than the held mode, so they are set even while the
    // held mode is "".
    setModeItems(maximised ? bank::windowmode::kMax : bank::windowmode::kNormal);
}

// Stores and shows a window-size mode chosen in the Options menu: the mode
// goes into the first Recall row (one is added when the table has none).
void frmContents::chooseWindowMode(const QString& mode)
{
    // The chosen mode is still held and shown for this session when storing it fails.
    if (!bank::windowmode::store(*QVR5, mode)) Ui::message("The window size could not be stored.");
    setWindowMode(mode);
    showWindowMode(mode == bank::windowmode::kMax);
}

bool frmContents::_mnuMax_Action()
{
    chooseWindowMode(bank::windowmode::kMax);
    return true;
}

bool frmContents::_mnuNormal_Action()
{
    chooseWindowMode(bank::windowmode::kNormal);
    return true;
}

void frmContents::bindHandlers()
{
    using C = frmContents;
    // Each call ties a control's name in the layout to its handler. List1 takes three of them:
    // change, mouse enter and double click.
    AddMenuHandlers();
    bindAction("Timer2", this, &C::Timer2_Action);
    bindChange("cmbSkin", this, &C::cmbSkin_Change);
    bindMouseEnter("List1", this, &C::List1_MouseEnter);
    bindAction("cmdGet", this, &C::cmdGet_Action);
    bindChange("List1", this, &C::List1_Change);
    bindMouseDown("Reset", this, &C::Reset_MouseDown);
    bindAction("cmdLoadChapter", this, &C::cmdLoadChapter_Action);
    bindAction("cmdLoadAll", this, &C::cmdLoadAll_Action);
    bindAction("PushButton1", this, &C::PushButton1_Action);
    bindAction("PushButton2", this, &C::PushButton2_Action);
    bindAction("cmdReLoad", this, &C::cmdReLoad_Action);
    bindAction("cmdPrint", this, &C::cmdPrint_Action);
    bindAction("cmdReport2", this, &C::cmdReport2_Action);
    bindDoubleClick("List1", this, &C::List1_DoubleClick);
    bindDoubleClick("List2", this, &C::List2_DoubleClick);
    bindAction("cmdMistakes", this, &C::cmdMistakes_Action);
    bindAction("cmdFindNew", this, &C::cmdFindNew_Action);
    bindAction("cmdChange", this, &C::cmdChange_Action);
    bindAction("cmdTerms", this, &C::cmdTerms_Action);
    bindAction("cmdExit", this, &C::cmdExit_Action);
    bindAction("cmdBackup", this, &C::cmdBackup_Action);
    bindAction("PushButton3", this, &C::PushButton3_Action);
    bindAction("cmdNew", this, &C::cmdNew_Action);
    bindAction("cmdSave", this, &C::cmdSave_Action);
    bindAction("cmdDelete", this, &C::cmdDelete_Action);
    bindAction("cmdInput", this, &C::cmdInput_Action);
    bindAction("cmdMerge", this, &C::cmdMerge_Action);
    bindAction("cmdCopy", this, &C::cmdCopy_Action);
    bindAction("cmdRename", this, &C::cmdRename_Action);
    bindAction("cmdCancel", this, &C::cmdCancel_Action);
}
