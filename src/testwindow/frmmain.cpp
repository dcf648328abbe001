// The main test window's opening: the connection, the chapter popup, the
// chapter's questions, the session counters, the stopwatch, the stored fonts
// and answer mode, and the prompt for a chapter without questions.
#include "frmmain.h"

#include "bank/chapters.h"
#include "bank/questions.h"
#include "bank/settings.h"
#include "bank/windowmode.h"
#include "editing/frmimage.h"
#include "editing/frmteach.h"
#include "editing/texts.h"
#include "platform/clock.h"
#include "platform/menubar.h"
#include "platform/ui.h"
#include "shell/bankopen.h"
#include "shell/windows.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QTime>

// The stopwatch's timer runs from the window's creation: until the opening
// restarts it, it counts from here.
frmMain::frmMain() : started_(qint32(Clock::seconds())) { AddMenuHandlers(); }
frmMain::~frmMain() = default;

// ---------------------------------------------------------------- helpers

bank::Questions frmMain::questions() const { return bank::Questions(*QVR5); }

namespace {
const QString kMarksNotCleared =
    QStringLiteral("The answered marks of the last session could not be cleared in the question bank: the questions "
                   "they mark are not counted again.");
}  // namespace

void frmMain::clearSessionMarks()
{
    if (!bank::SessionMarks::clear(*QVR5)) reportWriteFailure(kMarksNotCleared, *QVR5);
    // The marks as the bank holds them, whether or not they were cleared.
    marks_.load(*QVR5);
}

ContentsWindow* frmMain::contents() const { return windows::contents(); }

RecordSetPtr frmMain::SelectChapterSet(const QString& key) { return QVR5 ? questions().chapterSet(key) : nullptr; }

void frmMain::SetMenuItem(const QString& name, bool visible, bool enabled)
{
    MenuBar* bar = menuBarObject();
    if (!bar || !bar->item(name)) return;
    bar->setVisible(name, visible);
    bar->item(name)->setEnabled(enabled);
}

// ---------------------------------------------------------------- opening

void frmMain::Event_Open()
{
    editing();
    openWindowState();
    if (!openConnectionAndMarks()) return;
    setShown("cmdTransfer", true);
    setText("txtSkin", contents()->skinName());
    GetColors();
    fillChapterPopup();
    setChapterKey(contents()->chapterKey());
    startStopwatch();
    showSessionStart();
    loadChapterSet();
    restoreFontsAndMode();
    promptForEmptyChapter();
    finishOpening();
}

// The window mode of the table of contents; the movie player takes no room
// until it is used.
void frmMain::openWindowState()
{
    area()->installEventFilter(this);
    if (bank::same(contents()->windowMode(), bank::windowmode::kMax))
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    resizeTo("mov1", 0, 0);
}

// The window's connection, and a fresh set of session marks: one Mark row
// for every question of the bank, none of them counted.
bool frmMain::openConnectionAndMarks()
{
    if (!openBankOrQuit(QVR5)) return false;
    // Counted before the Mark writes, so the count a connection already knows
    // for the unchanged file can be used instead of a recount.
    const qint64 bankCount = questions().count();
    setText("txtSqlCall", QString::number(bankCount));
    setText("txtCloneTell", "");
    session_.position = 1;
    if (!bank::SessionMarks::prepare(*QVR5, bankCount))
        reportWriteFailure(kMarksNotCleared, *QVR5);
    marks_.load(*QVR5);
    return true;
}

// The chapter popup: its heading row, then every chapter in table order.
void frmMain::fillChapterPopup()
{
    auto* popup = c<PopupMenu>("cmb1");
    if (!popup) return;
    if (const auto chapters = bank::Chapters(*QVR5).list())
        for (const bank::Chapter& chapter : *chapters) popup->addRow(chapter.name);
}

// The stopwatch from zero.
void frmMain::startStopwatch()
{
    setText("txtTimer2", "00:00");
    cmdReset_Action();
    elapsed_ = 0;
    StartStopWatch();
}

// The session's start in the status bar: the long date and the time.
void frmMain::showSessionStart()
{
    setText("lblDate", QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
    // The long time without its time zone, which the status bar has no room for.
    QString longTime = QLocale().timeFormat(QLocale::LongFormat);
    longTime.remove('t');
    setText("lblTime", QLocale().toString(QTime::currentTime(), longTime.trimmed()));
}

// The questions of the chapter key from the first one, with the counts of a
// new session; the Renumber items follow the key.
void frmMain::loadChapterSet()
{
    const bool all = bank::isAllChapters(chapterKey());
    SetMenuItem("RenumberDatabase", all, all);
    SetMenuItem("RenumberQuestions", !all, !all);

    rs = SelectChapterSet(chapterKey());
    StartSetAtFirst();
    setShown("cmdPicture", !text("txtImage").isEmpty());
    setShown("mov1", false);
    setShown("cmdVideo", !text("txtVideo").isEmpty());

    SetMenuItem("QuestionsLockQuestions", false, false);
    setShown("cmdSave2", false);
    setShown("cmdTeach2", !text("txtTeach").isEmpty());

    session_.resetCounts();
    showSession();
}

// The stored question font, then the stored answer mode. A window opened without a mode, or in "Show Only Correct Answer",
// keeps its menu and buttons as laid out.
void frmMain::restoreFontsAndMode()
{
    const bool read = bank::settings().load(*QVR5) == bank::SettingsService::Outcome::Done;
    CallFonts();
    session_.mode = read ? bank::settings().value().answerMode : bank::AnswerMode::None;
    showSession();
    if (session_.mode != bank::AnswerMode::None && session_.mode != bank::AnswerMode::ShowOnlyCorrect)
        showAnswerMode();
}

// A chapter without questions: straight into writing its first one (the
// whole bank, when it is empty, has no chapter to write into).
void frmMain::promptForEmptyChapter()
{
    if (!text("txtChapter").isEmpty()) return;
    if (!bank::isAllChapters(chapterKey())) {
        setText("txtChapter", chapterKey());
        startFirstQuestion();
    }
    if (Timer* t = timer("Timer8")) t->setMode(Timer::Single);
}

// The high score the table of contents holds for the chapter, the choices
// as the mode shows them, the chapter review (not for the whole bank), and
// the font panel closed with the font applied and stored.
void frmMain::finishOpening()
{
    setText("txtLastScore", contents()->highScore());
    showChoices();

    const bool review = !bank::isAllChapters(contents()->chapterName());
    SetMenuItem("bar3", review, review);
    SetMenuItem("OptionsReviewMode", review, review);

    cmdOk_Action();
    followSettings();

    // A test starts on Next: no text to select or write has the keyboard, so
    // the menu's keys (Ctrl+A among them) reach the menu. A chapter without
    // questions keeps its question area for the first question.
    if (bank::same(text("lblState"), "Locked"))
        if (QWidget* next = c("cmdNext")) next->setFocus();
}

void frmMain::Timer8_Action()
{
    if (!Ui::confirm(editing::texts::noQuestionsIn(chapterKey()))) {
        windows::showContents();
        closeWindow();
    }
}

bool frmMain::eventFilter(QObject* o, QEvent* e)
{
    if (o == area() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        lastPressContextual_ = m->button() == Qt::RightButton
                               || (m->button() == Qt::LeftButton && (m->modifiers() & Qt::MetaModifier));
    }
    return ElasticWindow::eventFilter(o, e);
}

bool frmMain::Event_MouseDown(int, int)
{
    const bool contextual = lastPressContextual_;
    lastPressContextual_ = false;
    if (contextual && bank::same(text("lblState"), "Locked")) cmdNext_Action();
    return false;
}

// The teaching-text and attachment windows work on this window's question.
void frmMain::Event_Close()
{
    if (frmTeach::exists()) frmTeach::existing()->closeWindow();
    if (frmImage::exists()) frmImage::existing()->closeWindow();
}
