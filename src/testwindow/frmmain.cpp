// The main test window's opening: the connection, the chapter popup, the
// chapter's questions, the session counters, the stopwatch, the stored fonts
// and answer mode, and the prompt for a chapter without questions.
#include "testwindow/ownhandlers.h"

#include "bank/chapters.h"
#include "bank/questions.h"
#include "bank/settings.h"
#include "bank/words.h"
#include "bank/windowmode.h"
#include "platform/clock.h"
#include "platform/menubar.h"
#include "platform/ui.h"
#include "shell/bankopen.h"
#include "shell/windows.h"
#include "testwindow/looks.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QTime>

frmMain::frmMain() { AddMenuHandlers(); }
frmMain::~frmMain() = default;

void frmMain::PartsDeleter::operator()(Parts* parts) const { delete parts; }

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


RecordSetPtr frmMain::SelectChapterSet(const QString& key) { return QVR5 ? questions().chapterSet(key) : nullptr; }


namespace testwindow {

// The window's opening, in named stages, in their order.
class Opening {
public:
    explicit Opening(frmMain& w) : w_(w) {}
    void run()
    {
        openWindowState();
        if (!openConnectionAndMarks()) return;
        w_.setShown("cmdTransfer", true);
        w_.setSkinName(windows::contents()->skinName());
        w_.GetColors();
        fillChapterPopup();
        w_.setChapterKey(w_.opening_ ? w_.opening_->chapterKey : windows::contents()->chapterKey());
        w_.parts_->stopwatch.restart();
        showSessionStart();
        loadChapterSet();
        restoreFontsAndMode();
        promptForEmptyChapter();
        finishOpening();
    }

private:
    void openWindowState();
    bool openConnectionAndMarks();
    void fillChapterPopup();
    void showSessionStart();
    void loadChapterSet();
    void restoreFontsAndMode();
    void promptForEmptyChapter();
    void finishOpening();

    frmMain& w_;
};

}  // namespace testwindow

// ---------------------------------------------------------------- opening

void frmMain::Event_Open()
{
    // The chapter key, the skin, the chapter's high score and the session's
    // start are held here; their fields show them.
    holdValue("txtK", [this](const QString& key) { setChapterKey(key); });
    holdValue("txtSkin", [this](const QString& name) { setSkinName(name); });
    holdValue("txtLastScore", [this](const QString& score) { setHighScore(score); });
    holdValue("lblDate", [this](const QString& date) { setSessionDate(date); });
    holdValue("lblTime", [this](const QString& time) { setSessionTime(time); });
    parts_.reset(new Parts(*this));  // the window's own handlers
    looks();  // the skin and the question font, which bind the font panel
    const testwindow::PartMakers& make = testwindow::partMakers();
    if (make.editing) editing_ = make.editing(*this);
    if (make.studyModes) studyModes_ = make.studyModes(*this);
    if (make.reportHooks) reportHooks_ = make.reportHooks(*this);
    testwindow::Opening(*this).run();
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
    if (contextual && locked()) runMove(Move::Next);
    return false;
}

// The teaching-text and attachment windows work on this window's question.
void frmMain::Event_Close()
{
    if (editing_) editing_->closeOwnWindows();
}

namespace {
testwindow::PartMakers& makers()
{
    static testwindow::PartMakers m;
    return m;
}
}  // namespace

void testwindow::installParts(PartMakers m) { makers() = std::move(m); }
const testwindow::PartMakers& testwindow::partMakers() { return makers(); }

QString testwindow::noQuestionsIn(const QString& chapterKey)
{
    return QStringLiteral("There are no questions in Chapter ") + chapterKey +
           QStringLiteral(", would you like to add some?");
}

QString testwindow::questionsNotRead(const QString& chapterKey, const Database* db)
{
    const QString what = QStringLiteral("The questions of Chapter ") + chapterKey;
    if (db && db->damaged()) return what + QStringLiteral(" cannot be read: the question bank is damaged.");
    return what + QStringLiteral(" could not be read.") + bank::kLineBreak + bank::kLineBreak +
           QStringLiteral("Reason: ") + (db ? db->ErrorMessage() : QStringLiteral("The database is not open."));
}

void testwindow::Navigation::Timer8_Action()
{
    // Asked only once no other box is up: a hand-off that follows the opening
    // (a memory's questions, a resumed test) shows its own box first, and the
    // timer ticks inside that box's loop. A No there would close this window
    // under the hand-off's handler, which goes on once its box is answered.
    if (Ui::boxShown()) {
        if (Timer* t = w_.timer("Timer8")) t->setMode(Timer::Single);
        return;
    }
    // The hand-off may have given the window questions meanwhile.
    if (w_.SetCount() > 0) return;
    // Questions that could not be read are not offered as none; nor is
    // anything offered to add to a bank known to be damaged, which takes no
    // more writes.
    const Database* db = w_.QVR5.get();
    if (!w_.rs || (db && db->damaged())) {
        Ui::message(w_.rs ? QStringLiteral("There are no questions in Chapter ") + w_.chapterKey() + QLatin1Char('.')
                          : questionsNotRead(w_.chapterKey(), db));
        windows::showContents();
        w_.closeWindow();
        return;
    }
    if (!Ui::confirm(noQuestionsIn(w_.chapterKey()))) {
        windows::showContents();
        w_.closeWindow();
    }
}

// ---------------------------------------------------------------- opening stages

namespace testwindow {


// The window mode of the table of contents; the movie player takes no room
// until it is used.
void Opening::openWindowState()
{
    w_.area()->installEventFilter(&w_);
    if (bank::same(windows::contents()->windowMode(), bank::windowmode::kMax))
        w_.setWindowState(w_.windowState() | Qt::WindowMaximized);
    else
        w_.setWindowState(w_.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    w_.resizeTo("mov1", 0, 0);
}

// The window's connection, and a fresh set of session marks: one Mark row
// for every question of the bank, none of them counted.
bool Opening::openConnectionAndMarks()
{
    if (!openBankOrQuit(w_.QVR5)) return false;
    // Counted before the Mark writes, so the count a connection already knows
    // for the unchanged file can be used instead of a recount.
    const qint64 bankCount = w_.questions().count();
    w_.setText("txtSqlCall", QString::number(bankCount));
    w_.setText("txtCloneTell", "");
    w_.session_.position = 1;
    if (!bank::SessionMarks::prepare(*w_.QVR5, bankCount))
        reportWriteFailure(kMarksNotCleared, *w_.QVR5);
    w_.marks_.load(*w_.QVR5);
    return true;
}

// The chapter popup: its heading row, then every chapter in table order.
void Opening::fillChapterPopup()
{
    auto* popup = w_.c<PopupMenu>("cmb1");
    if (!popup) return;
    if (const auto chapters = bank::Chapters(*w_.QVR5).list()) {
        QStringList names;
        names.reserve(chapters->size());
        for (const bank::Chapter& chapter : *chapters) names << chapter.name;
        popup->addRows(names);
    }
}

// The session's start in the status bar: the long date and the time.
void Opening::showSessionStart()
{
    w_.setSessionDate(QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
    // The long time without its time zone, which the status bar has no room for.
    QString longTime = QLocale().timeFormat(QLocale::LongFormat);
    longTime.remove('t');
    w_.setSessionTime(QLocale().toString(QTime::currentTime(), longTime.trimmed()));
}

// The questions of the chapter key from the first one, with the counts of a
// new session; the Renumber items follow the key.
void Opening::loadChapterSet()
{
    const bool all = bank::isAllChapters(w_.chapterKey());
    w_.setMenuItem("RenumberDatabase", all, all);
    w_.setMenuItem("RenumberQuestions", !all, !all);

    w_.rs = w_.SelectChapterSet(w_.chapterKey());
    w_.StartSetAtFirst();
    w_.setShown("cmdPicture", !w_.question_.picture.isEmpty());
    w_.setShown("mov1", false);
    w_.setShown("cmdVideo", !w_.question_.video.isEmpty());

    w_.setMenuItem("QuestionsLockQuestions", false, false);
    w_.setShown("cmdSave2", false);
    w_.setShown("cmdTeach2", !w_.question_.teach.isEmpty());

    w_.session_.resetCounts();
    w_.showSession();
}

// The stored question font, then the stored answer mode. A window opened without a mode, or in "Show Only Correct Answer",
// keeps its menu and buttons as laid out.
void Opening::restoreFontsAndMode()
{
    const bool read = bank::settings().load(*w_.QVR5) == bank::SettingsService::Outcome::Done;
    w_.applyQuestionFonts();
    w_.session_.mode = read ? bank::settings().value().answerMode : bank::AnswerMode::None;
    w_.showSession();
    if (w_.session_.mode != bank::AnswerMode::None && w_.session_.mode != bank::AnswerMode::ShowOnlyCorrect)
        w_.showAnswerMode();
}

// A chapter without questions: straight into writing its first one (the
// whole bank, when it is empty, has no chapter to write into).
void Opening::promptForEmptyChapter()
{
    if (w_.SetCount() > 0) return;
    // A set that could not be read, or a bank that takes no writes, has no first question to write (Timer8 tells).
    const bool writable = w_.rs && !w_.QVR5->damaged();
    if (writable && !bank::isAllChapters(w_.chapterKey())) {
        w_.setText("txtChapter", w_.chapterKey());
        if (w_.editing_) w_.editing_->startFirstQuestion();
    }
    if (Timer* t = w_.timer("Timer8")) t->setMode(Timer::Single);
}

// The high score the table of contents holds for the chapter, the choices
// as the mode shows them, the chapter review (not for the whole bank), and
// the font panel closed with the font applied and stored.
void Opening::finishOpening()
{
    w_.setHighScore(windows::contents()->highScore());
    w_.showChoices();

    const bool review = !bank::isAllChapters(windows::contents()->chapterName());
    w_.setMenuItem("bar3", review, review);
    w_.setMenuItem("OptionsReviewMode", review, review);

    w_.looks().font.ok();
    w_.followSettings();

    // A test starts on Next: no text to select or write has the keyboard, so
    // the menu's keys (Ctrl+A among them) reach the menu. A chapter without
    // questions keeps its question area for the first question.
    if (w_.locked())
        if (QWidget* next = w_.c("cmdNext")) next->setFocus();
}

}  // namespace testwindow
