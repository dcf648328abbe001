// The main test window's opening: the connection, the chapter popup, the
// chapter's questions, the session counters, the stopwatch, the stored fonts
// and answer mode, and the prompt for a chapter without questions.
#include "frmmain.h"

#include "contents/frmcontents.h"
#include "platform/clock.h"
#include "platform/menubar.h"
#include "shell/bankopen.h"
#include "shell/showwindow.h"
#include "platform/ui.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTextEdit>
#include <QTime>

// The stopwatch's timer runs from the window's creation: until the opening
// restarts it, it counts from here.
frmMain::frmMain() : startTime(qint32(Clock::seconds())) {}
frmMain::~frmMain() = default;

// ---------------------------------------------------------------- selects

RecordSetPtr frmMain::SelectWholeBank()
{
    if (!QVR5) return nullptr;
    return QVR5->SQLSelect(
        "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, "
        "Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions");
}

RecordSetPtr frmMain::SelectChapterOnly(const QString& chapter)
{
    if (!QVR5) return nullptr;
    return QVR5->SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {chapter});
}

RecordSetPtr frmMain::SelectChapterSet(const QString& key)
{
    return Same(key, "All") ? SelectWholeBank() : SelectChapterOnly(key);
}

int frmMain::BankCount()
{
    if (!QVR5) return 0;
    return int(QVR5->tableCount("Questions"));
}

QString frmMain::ContentsText(const QString& name)
{
    frmContents* contents = frmContents::instance();
    return contents && contents->has(name) ? contents->text(name) : QString();
}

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
    area()->installEventFilter(this);

    // Window mode of the table of contents.
    if (Same(ContentsText("txtDetect"), "Max")) setWindowState(windowState() | Qt::WindowMaximized);
    else setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));

    resizeTo("recTextColor", 0, 0);
    resizeTo("mov1", 0, 0);

    if (!openBankOrQuit(QVR5)) return;

    const int bankCount = BankCount();
    setText("txtCloneTell", "");
    setText("txtSet", "1");
    PrepareMarks(bankCount);
    wq = QVR5->SQLSelect("select ID, Key, XX from Mark");

    setShown("cmdTransfer", true);

    setText("txtSkin", ContentsText("txtSkin"));
    GetColors();

    // Chapter popup: the design row, then every chapter in table order.
    if (auto* popup = c<PopupMenu>("cmb1")) {
        if (RecordSetPtr chapters = QVR5->SQLSelect("select ID, Chapter, Line from Chapters"))
            for (chapters->MoveFirst(); !chapters->eof(); chapters->MoveNext()) popup->addRow(chapters->field("Chapter"));
    }

    setText("txtK", ContentsText("txtK"));
    const QString key = text("txtK");

    // Stopwatch from zero.
    setText("txtTimer2", "00:00");
    push("cmdReset");
    elapsedTime = 0;
    StartStopWatch();

    setText("lblDate", QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
    // The long time without its time zone, which the status bar has no room for.
    QString longTime = QLocale().timeFormat(QLocale::LongFormat);
    longTime.remove('t');
    setText("lblTime", QLocale().toString(QTime::currentTime(), longTime.trimmed()));

    const bool all = Same(key, "All");
    SetMenuItem("RenumberDatabase", all, all);
    SetMenuItem("RenumberQuestions", !all, !all);

    setText("txtSqlCall", QString::number(bankCount));

    rs = SelectChapterSet(key);
    StartSetAtFirst();
    setShown("cmdPicture", !text("txtImage").isEmpty());
    setShown("mov1", false);
    setShown("cmdVideo", !text("txtVideo").isEmpty());

    SetMenuItem("QuestionsLockQuestions", false, false);
    setShown("cmdSave2", false);
    setShown("cmdTeach2", !text("txtTeach").isEmpty());

    setText("txtCount1", "0");
    setText("txtCorrect", "0");
    setText("txtIncorrect", "0");
    setText("txtScore", "0");

    // The settings row, read once into rs2: the fonts, then the stored answer mode.
    CallFonts();
    const QString mode = rs2 ? rs2->field("state") : QString();
    setText("txtOption", mode);
    auto modeItems = [this](const char* hidden) {
        for (const char* item : {"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer", "OptionsDontTell"})
            SetMenuItem(item, qstrcmp(item, hidden) != 0, qstrcmp(item, hidden) != 0);
    };
    if (ModeIs("Use Answer Button")) {
        modeItems("mnuUserAnswerButton");
        setShown("cmdAnswer2", true);
        setShown("cmdCheat", false);
    } else if (ModeIs("Bypass Answer Button")) {
        modeItems("mnuBipassAnswerButton");
        setShown("cmdAnswer2", false);
        setShown("cmdCheat", false);
    } else if (ModeIs("Turbo-Answer")) {
        modeItems("OptionsTurboAnswer");
        setShown("cmdAnswer2", false);
        setShown("cmdCheat", false);
    } else if (ModeIs("Don't Tell Me How I'm Doing")) {
        modeItems("OptionsDontTell");
        setShown("cmdAnswer2", false);
        setShown("cmdCheat", true);
        setShown("grp1", false);
    }

    // A chapter without questions: straight into writing its first one.
    if (text("txtChapter").isEmpty()) {
        setEnabledOf("cmdNew", true);
        setText("txtChapter", key);
        if (QWidget* q = c("txtQuestion")) q->setFocus();
        for (const char* name : {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtAnswer", "txtNotes", "txtLevel"}) {
            if (auto* area = c<QTextEdit>(name)) area->setReadOnly(false);
            else if (auto* field = c<QLineEdit>(name)) field->setReadOnly(false);
        }
        SetMenuItem("QuestionsUnlockQuestions", false, false);
        SetMenuItem("QuestionsLockQuestions", true, true);
        setShown("txtAnswer", true);
        setText("lblState", "Unlocked");
        push("cmdNew");
        if (Timer* t = timer("Timer8")) t->setMode(Timer::Single);
    }

    setText("txtLastScore", ContentsText("txtLastScore"));

    if (ModeIs("Show Only Correct Answer")) {
        CallAnswerShow();
    } else {
        for (const char* name : {"txtA", "txtB", "txtC", "txtD"}) setShown(name, true);
    }

    const bool review = !Same(ContentsText("txtChapter"), "All");
    SetMenuItem("bar3", review, review);
    SetMenuItem("OptionsReviewMode", review, review);

    setShown("recTextColor", false);
    setEnabledOf("recTextColor", false);
    push("cmdOk");
}

void frmMain::Timer8_Action()
{
    if (!Ui::confirm("There are no questions in Chapter " + text("txtK") + ", would you like to add some?")) {
        showWindow<frmContents>();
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
    if (contextual && Same(text("lblState"), "Locked")) push("cmdNext");
    return false;
}

void frmMain::Event_Close() {}
