/*
 * Builds the chapter review window and fills its read-only text area by walking the main test
 * window's question set, moving the shown question from first to last and formatting each one with
 * ReviewEntry. Opening walks with numbers and without speech. Number and Don't Number swap which
 * of the two is hidden and walk again with speech, and Read presses the hidden one to repeat the
 * mode last chosen. Every button except Print stops speech first, and printing is handed to the
 * print centre.
 */
#include "frmread.h"

#include "platform/speech.h"
#include "printcentre/frmbuild.h"
#include "printcentre/questionprintouts.h"
#include "shell/windows.h"
#include "testwindow/readaloud.h"
#include "testwindow/reporthost.h"

#include <QFrame>
#include <QTextEdit>

namespace {
// The carriage return that breaks lines within review entries.
const QChar CR(13);
}  // namespace

frmRead::frmRead() = default;
frmRead::~frmRead() = default;

void frmRead::Layout()
{
    setWindowTitle(QStringLiteral("Review Chapter"));
    setDesignSize(1019, 667);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setBackgroundColor(Qt::white);

    add("frm1", Kind::GroupBox, "", 26, 25, 966, 561, "", "tab=7");
    add("txtRead", Kind::TextArea, "frm1", 48, 47, 931, 517, "", "multiline|readonly|spell|tab=0");
    // txtV sits beyond the 1019-wide design area; focus is sent to it on opening and on Number.
    add("txtV", Kind::TextField, "", 1081, 340, 80, 22, "", "tab=8");
    add("cmdRead", Kind::PushButton, "", 48, 627, 80, 23, "Read", "cancel|tab=1");
    add("cmdStop", Kind::PushButton, "", 140, 627, 80, 23, "Stop", "tab=3");
    add("cmdNo", Kind::PushButton, "", 232, 627, 124, 23, "Don't Number", "tab=5");
    // Starts hidden, so the window opens in numbered mode with Don't Number offered.
    add("cmdYes", Kind::PushButton, "", 368, 627, 124, 23, "Number", "hidden|tab=11");
    add("cmdPrint", Kind::PushButton, "", 814, 627, 80, 23, "Print", "tab=2");
    add("cmdExit", Kind::PushButton, "", 906, 627, 80, 23, "Exit", "tab=0");

    if (auto* area = c<QTextEdit>("txtRead")) {
        area->setFrameStyle(QFrame::NoFrame);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setLineWrapMode(QTextEdit::WidgetWidth);
        QPalette p = area->palette();
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::Base, Qt::white);
        area->setPalette(p);
    }
}

void frmRead::bindHandlers()
{
    using C = frmRead;
    bindAction("cmdYes", this, &C::cmdYes_Action);
    bindAction("cmdNo", this, &C::cmdNo_Action);
    bindAction("cmdRead", this, &C::cmdRead_Action);
    bindAction("cmdStop", this, &C::cmdStop_Action);
    bindAction("cmdExit", this, &C::cmdExit_Action);
    bindAction("cmdPrint", this, &C::cmdPrint_Action);
}

// ---------------------------------------------------------------- building

QString frmRead::ReviewEntry(const bank::Question& q, const QString& number)
{
    QString entry;
    // An empty number gives an entry with no "N) " prefix.
    if (!number.isEmpty()) entry += number + ") ";
    entry += q.question + " " + CR + CR;

    // When all four choices count as correct, A to C each end in a space and a break, and D closes
    // with two breaks. Otherwise only the correct choice is shown, and a question with no correct
    // letter shows no choice at all.
    if (bank::allFourReviewedAsCorrect(q)) {
        for (const QString& choice : {q.a, q.b, q.c}) entry += choice + " " + CR;
        entry += q.d + CR + CR;
    } else if (const bank::Choice correct = q.correct(); correct != bank::Choice::None) {
        entry += q.choice(correct) + " " + CR + CR;
    }

    // Empty teaching text adds nothing; otherwise three breaks separate it from the next entry.
    if (!q.teach.isEmpty()) entry += q.teach + CR + CR + CR;
    return entry;
}

void frmRead::Walk(bool numbered, bool spoken)
{
    // The review never makes the main window: a new one would start a new
    // session (its opening empties the session's position marks) behind the
    // student's back.
    ReportHost* main = testwindow::openMainWindow();
    RecordSetPtr rs = main ? main->questionSet() : nullptr;
    // With no main window or no set, the review is left empty.
    if (!rs) {
        setText("txtRead", "");
        return;
    }
    // Every walk covers the whole set, from its first question.
    main->showFirstOfSet();

    QString review;
    int n = 0;
    // The loop ends on rs's eof but moves only through the main window, so it relies on
    // showNextOfSet advancing this same set.
    while (!rs->eof()) {
        ++n;
        QString number;
        if (numbered) {
            main->showPrintCounters(n);
            number = QString::number(n);
        }
        const QString entry = ReviewEntry(main->shownQuestion(), number);
        review += entry;
        // Each entry goes to speech as soon as it is built, before the text area is set at the
        // end.
        if (spoken) Speech::speak(entry, false);
        main->showNextOfSet();
    }
    // Back on the first question, so an answer given next counts for the
    // question shown.
    main->showFirstOfSet();

    setText("txtRead", review);
}

void frmRead::StopSpeech() { testwindow::ReadAloud::stop(); }

void frmRead::SetTitle()
{
    const ContentsWindow* contents = windows::existingContents();
    // With no contents window, the title ends in an empty key.
    const QString key = contents ? contents->chapterKey() : QString();
    setWindowTitle("Review of Chapter  - " + key);
}

// ---------------------------------------------------------------- events

void frmRead::Event_Open()
{
    c("txtV")->setFocus();
    SetTitle();
    setText("txtRead", "");
    // Opening shows the numbered review silently.
    Walk(true, false);
}

void frmRead::cmdYes_Action()
{
    StopSpeech();
    setText("txtRead", "");
    setShown("cmdNo", true);
    setShown("cmdYes", false);
    c("txtV")->setFocus();
    SetTitle();
    // cmdYes is hidden again, so Read will repeat this numbered, spoken walk.
    Walk(true, true);
}

void frmRead::cmdNo_Action()
{
    StopSpeech();
    setText("txtRead", "");
    setShown("cmdNo", false);
    setShown("cmdYes", true);
    // Unlike Number, this neither moves focus nor sets the title again.
    Walk(false, true);
}

void frmRead::cmdRead_Action()
{
    StopSpeech();
    setText("txtRead", "");
    // The hidden button's handler made the text now shown.
    if (shown("cmdYes")) push("cmdNo");
    else if (shown("cmdNo")) push("cmdYes");
}

void frmRead::cmdStop_Action() { StopSpeech(); }

void frmRead::cmdExit_Action()
{
    StopSpeech();
    // The main window is shown again only if it is already open; it is never created here.
    if (testwindow::openMainWindow()) testwindow::showMainWindow();
    closeWindow();
}

// The review printed: every question of the main window's set from its first,
// with its correct choice and its notes, on pages with the print centre's
// title, typeface, size and colours.
void frmRead::cmdPrint_Action()
{
    ReportHost* main = testwindow::openMainWindow();
    // Prints nothing without a main window or its set; the print look comes from the frmBuild
    // instance.
    if (!main || !main->questionSet()) return;
    printcentre::printCorrectAnswers(*main, frmBuild::instance()->printLook());
}
