// Choosing an answer (the drawn marks, the letter labels and the hidden
// radio buttons that hold the choice), the memory columns a choice writes,
// the answer step that counts a position once per session, the score panel
// and the Cheat button.
#include "frmmain.h"

#include "appearance/pictures.h"
#include "platform/speech.h"
#include "platform/ui.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {
const char* const kLetters[] = {"A", "B", "C", "D"};
const char* const kMarks[] = {"radA", "radB", "radC", "radD"};
const char* const kOptions[] = {"optA", "optB", "optC", "optD"};
}  // namespace

// ---------------------------------------------------------------- the marks

static bool markOn(frmMain* w, int i)
{
    auto* mark = w->c<Canvas>(kMarks[i]);
    return mark && mark->backdrop() == Pictures::radOn();
}

static void setMarks(frmMain* w, int chosen)
{
    for (int i = 0; i < 4; ++i)
        if (auto* mark = w->c<Canvas>(kMarks[i])) mark->setBackdrop(i == chosen ? Pictures::radOn() : Pictures::radOff());
}

// A press on a drawn mark: the mark goes on, and the timer selects its radio
// button once the press has been handled.
static bool pressMark(frmMain* w, int i)
{
    if (!w->HasQuestion()) return false;
    if (!markOn(w, i)) setMarks(w, i);
    if (Timer* t = w->timer("Timer3")) t->setMode(Timer::Single);
    return false;
}

// A press on a letter label chooses its letter at once.
static bool pressLetter(frmMain* w, int i)
{
    if (!w->HasQuestion()) return false;
    setMarks(w, i);
    if (auto* option = w->c<QRadioButton>(kOptions[i])) option->setChecked(true);
    return false;
}

bool frmMain::radA_MouseDown(int, int) { return pressMark(this, 0); }
bool frmMain::radB_MouseDown(int, int) { return pressMark(this, 1); }
bool frmMain::radC_MouseDown(int, int) { return pressMark(this, 2); }
bool frmMain::radD_MouseDown(int, int) { return pressMark(this, 3); }
bool frmMain::lblA_MouseDown(int, int) { return pressLetter(this, 0); }
bool frmMain::lblB1_MouseDown(int, int) { return pressLetter(this, 1); }
bool frmMain::lblC_MouseDown(int, int) { return pressLetter(this, 2); }
bool frmMain::lblD_MouseDown(int, int) { return pressLetter(this, 3); }
bool frmMain::lblB1_KeyDown(const QString&) { return pressLetter(this, 1); }
bool frmMain::lblC_KeyDown(const QString&) { return pressLetter(this, 2); }
bool frmMain::lblD_KeyDown(const QString&) { return pressLetter(this, 3); }

void frmMain::Timer3_Action()
{
    for (int i = 0; i < 4; ++i)
        if (markOn(this, i)) {
            if (auto* option = c<QRadioButton>(kOptions[i])) option->setChecked(true);
            return;
        }
}

void frmMain::ClearChoice(bool keepVerdict)
{
    for (const char* name : kOptions)
        if (auto* option = c<QRadioButton>(name)) {
            // A checked button of an exclusive group cannot be unchecked directly.
            const bool exclusive = option->autoExclusive();
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(exclusive);
        }
    setShown("txtAnswer", false);
    if (!keepVerdict) setShown("txtSA", false);
    setMarks(this, -1);
}

void frmMain::Timer4_Action() { ClearChoice(false); }

// ---------------------------------------------------------------- judging

static void addOne(frmMain* w, const char* counter)
{
    w->setText(counter, QString::number(qint64(frmMain::Val(w->text(counter))) + 1));
}

// Puts memory fields into the current row's edit: each value goes into its
// field first, and the field's trimmed text into the column.
static void putMemory(frmMain* w, std::initializer_list<std::pair<const char*, const char*>> fieldColumns)
{
    w->rs->Edit();
    for (const auto& fc : fieldColumns) w->rs->setField(fc.second, w->text(fc.first).trimmed());
}

static void storeRow(frmMain* w)
{
    w->rs->Update();
    w->QVR5->Commit();
}

// Judges letter `i` against the correct letter and puts the memory columns
// of the verdict into the row's edit. `counted`: raise the right or wrong count.
static void judge(frmMain* w, int i, bool counted)
{
    const QString letter = QLatin1String(kLetters[i]);
    if (frmMain::Same(w->text("txtAnswer"), letter)) {
        w->setText("txtSA", "Correct");
        if (counted) addOne(w, "txtCorrect");
        w->setText("txtX", "");
        putMemory(w, {{"txtX", "X"}});
    } else {
        w->setText("txtSA", "Incorrect");
        if (counted) addOne(w, "txtIncorrect");
        w->setText("txtX", "X");
        w->setText("txtElephant", "X");
        w->setText("txtE", "X");
        putMemory(w, {{"txtX", "X"}, {"txtElephant", "Elephant"}, {"txtE", "E"}});
    }
}

static void choose(frmMain* w, int i)
{
    if (!w->HasQuestion() || !w->QVR5) return;
    // The verdict's memory columns, the chosen letter and the answered flag
    // go into the row in one write.
    judge(w, i, w->text("lblX").isEmpty());
    w->setText("txtSnoop", QLatin1String(kLetters[i]));
    w->setText("txtRemember", "X");
    putMemory(w, {{"txtSnoop", "Snoop"}, {"txtRemember", "Remember"}});
    storeRow(w);
    if (!w->ModeIs("Use Answer Button")) w->push("cmdAnswer2");
}

void frmMain::optA_Action() { choose(this, 0); }
void frmMain::optB_Action() { choose(this, 1); }
void frmMain::optC_Action() { choose(this, 2); }
void frmMain::optD_Action() { choose(this, 3); }

// ---------------------------------------------------------------- the answer step

QString frmMain::ScoreText(int correct, int incorrect)
{
    const qint64 total = qint64(correct) + incorrect;
    if (total <= 0 || correct <= 0) return QStringLiteral("0");
    return QString::number(qint64(correct) * 100 / total);
}

static void countAndScore(frmMain* w)
{
    addOne(w, "txtCount1");
    w->setText("txtScore", frmMain::ScoreText(frmMain::Val(w->text("txtCorrect")), frmMain::Val(w->text("txtIncorrect"))));
}

// Shows the verdict as the mode asks, moves on in the modes that do, and
// speaks the verdict of the question just answered.
static void finishAnswer(frmMain* w)
{
    const bool movesOn = w->ModeIs("Turbo-Answer") || w->ModeIs("Don't Tell Me How I'm Doing");
    // Taken before moving on, which shows the next question.
    const QStringList verdict = w->VerdictLines();
    if (w->ModeIs("Turbo-Answer")) w->setShown("txtSA", true);
    if (movesOn) w->push("cmdNext");
    if (auto* speak = w->c<QCheckBox>("chkSpeak"); speak && speak->isChecked()) w->CallSpeak(verdict);
}

static void revealByMode(frmMain* w)
{
    if (w->ModeIs("Use Answer Button") || w->ModeIs("Bypass Answer Button")) {
        w->setShown("txtAnswer", true);
        w->setShown("txtSA", true);
    }
}

void frmMain::cmdAnswer2_Action()
{
    if (!HasQuestion()) return;
    Speech::speak(" ", true);
    revealByMode(this);
    if (!Same(text("lblX"), "X")) countAndScore(this);
    UpDateMark();
    finishAnswer(this);
}

void frmMain::cmdAnswer_Action()
{
    if (!HasQuestion() || !QVR5) return;
    Speech::speak(" ", true);
    setText("lblX", "X");
    setEnabledOf("cmdSave2", true);
    push("cmdSave2");
    setEnabledOf("cmdSave", false);
    if (!HasQuestion()) return;

    // The answered flag, the verdict's memory columns and the chosen letter
    // go into the row in one write.
    setText("txtRemember", "X");
    putMemory(this, {{"txtRemember", "Remember"}});
    for (int i = 0; i < 4; ++i) {
        auto* option = c<QRadioButton>(kOptions[i]);
        if (!option || !option->isChecked()) continue;
        judge(this, i, true);
        setText("txtSnoop", QLatin1String(kLetters[i]));
        putMemory(this, {{"txtSnoop", "Snoop"}});
        break;
    }
    storeRow(this);
    revealByMode(this);
    countAndScore(this);
    finishAnswer(this);
}

void frmMain::cmdCheat_Action()
{
    if (Same(text("cmdCheat"), "Hide score?")) {
        setShown("grp1", false);
        setText("cmdCheat", "Cheat");
        return;
    }
    if (Ui::confirm("Its builds character to face the unknown. Do you really want to see how you are doing on this "
                    "test? ")) {
        Ui::message("I am disappointed");
        setShown("grp1", true);
        setText("cmdCheat", "Hide score?");
    } else {
        Ui::message("You are truly bold?");
    }
}
