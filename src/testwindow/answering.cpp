// Choosing an answer (the drawn marks, the letter labels and the hidden
// radio buttons that hold the choice), the memory columns a choice writes,
// the answer step that counts a position once per session, the score panel
// and the Cheat button.
#include "testwindow/ownhandlers.h"

#include "appearance/pictures.h"
#include "bank/questions.h"
#include "platform/speech.h"
#include "platform/ui.h"
#include "shell/bankopen.h"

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

// ---------------------------------------------------------------- judging

// Puts memory fields into the current row's edit: each value goes into its
// field first, and the field's trimmed text into the column.
static void putMemory(frmMain* w, std::initializer_list<std::pair<const char*, const char*>> fieldColumns)
{
    w->rs->Edit();
    for (const auto& fc : fieldColumns) w->rs->setField(fc.second, w->text(fc.first).trimmed());
}

// Judges letter `i` against the correct letter and puts the memory columns
// of the verdict into the row's edit. Returns whether the letter was right.
static bool judge(frmMain* w, int i)
{
    const QString letter = QLatin1String(kLetters[i]);
    if (bank::same(w->text("txtAnswer"), letter)) {
        w->setText("txtSA", "Correct");
        w->setText("txtX", "");
        putMemory(w, {{"txtX", "X"}});
        return true;
    }
    w->setText("txtSA", "Incorrect");
    for (const char* memory : {"txtX", "txtElephant", "txtE"}) w->setText(memory, bank::marks::kSet);
    putMemory(w, {{"txtX", "X"}, {"txtElephant", "Elephant"}, {"txtE", "E"}});
    return false;
}

// Counts a verdict as a right or a wrong answer.
static void countVerdict(TestSession& s, bool right)
{
    if (right) ++s.correct;
    else ++s.incorrect;
}

void frmMain::answerNotStored()
{
    // The memory fields show the row as the bank holds it, and the choice is
    // free to be made again, before the message is read.
    UpdateDisplay();
    ClearChoice(false);
    reportWriteFailure(QStringLiteral("Your answer could not be stored in the question bank, so it is not counted."),
                       *QVR5);
}

void frmMain::choose(int i)
{
    if (!HasQuestion() || !QVR5) return;
    // The verdict's memory columns, the chosen letter and the answered flag
    // go into the row in one write; an answer the bank did not take is not
    // counted.
    const QString verdictBefore = text("txtSA");
    const bool right = judge(this, i);
    setText("txtSnoop", QLatin1String(kLetters[i]));
    setText("txtRemember", bank::marks::kAnswered);
    putMemory(this, {{"txtSnoop", "Snoop"}, {"txtRemember", "Remember"}});
    if (!questions().storeRow(*rs)) {
        setText("txtSA", verdictBefore);
        answerNotStored();
        return;
    }
    if (!session_.answeredHere) {
        countVerdict(session_, right);
        ++(right ? uncountedRight_ : uncountedWrong_);
        showSession();
    }
    if (session_.mode != bank::AnswerMode::UseAnswerButton) answerStep();
}

// ---------------------------------------------------------------- the answer step

QString frmMain::ScoreText(int correct, int incorrect)
{
    return QString::number(TestSession::scoreOf(correct, incorrect));
}

void frmMain::countAndScore()
{
    ++session_.answered;
    session_.rescore();
    showSession();
}

// Shows the verdict as the mode asks, moves on in the modes that do, and
// speaks the verdict of the question just answered.
void frmMain::finishAnswer()
{
    const bool turbo = session_.mode == bank::AnswerMode::Turbo;
    const bool movesOn = turbo || session_.mode == bank::AnswerMode::DontTell;
    // Taken before moving on, which shows the next question.
    const QStringList verdict = parts_->speaking.VerdictLines();
    if (turbo) setShown("txtSA", true);
    if (movesOn) runMove(Move::Next);
    if (voiceAssist()) parts_->speaking.CallSpeak(verdict);
}

void frmMain::revealByMode()
{
    if (session_.mode == bank::AnswerMode::UseAnswerButton || session_.mode == bank::AnswerMode::BypassAnswerButton) {
        setShown("txtAnswer", true);
        setShown("txtSA", true);
    }
}

// The answer step (Answer, or the choice itself in the modes without it):
// the position counted once, the verdict shown as the mode asks.
void frmMain::answerStep()
{
    if (!HasQuestion()) return;
    Speech::speak(" ", true);
    const bool first = !session_.answeredHere;
    // The position's mark is the last write of an answer: without it the
    // answer is not counted, and the verdicts the choices counted on this
    // position are taken back.
    if (!UpDateMark()) {
        session_.correct -= uncountedRight_;
        session_.incorrect -= uncountedWrong_;
        forgetUncounted();
        showSession();
        answerNotStored();
        return;
    }
    revealByMode();
    if (first) countAndScore();
    finishAnswer();
}

// The hidden Answer button of the copy panel: the shown question stored
// first, then answered with the choice made.
void frmMain::answerWithStore()
{
    // A new question being written is no stored question to answer.
    if (!HasQuestion() || !QVR5 || writingNewQuestion()) return;
    Speech::speak(" ", true);
    // Nothing of an answer the bank did not take stays counted; the position
    // stays where the store left it.
    const TestSession before = session_;
    auto takeBack = [this, &before] {
        session_.correct = before.correct;
        session_.incorrect = before.incorrect;
        session_.answeredHere = before.answeredHere;
        showSession();
    };
    // The shown question is stored with its answered mark ("X") first.
    session_.answeredHere = true;
    showSession();
    const QString answered = rs->field("ID");
    // Stored, and still the question on screen (not one the reload fell back to).
    if (!editing_->storeAnsweredQuestion() || !HasQuestion() || rs->field("ID") != answered) {
        takeBack();  // the store has told why
        return;
    }
    session_.answeredHere = true;
    showSession();
    setEnabledOf("cmdSave", false);

    // The answered flag, the verdict's memory columns and the chosen letter
    // go into the row in one write.
    const QString verdictBefore = text("txtSA");
    setText("txtRemember", bank::marks::kAnswered);
    putMemory(this, {{"txtRemember", "Remember"}});
    for (int i = 0; i < 4; ++i) {
        auto* option = c<QRadioButton>(kOptions[i]);
        if (!option || !option->isChecked()) continue;
        countVerdict(session_, judge(this, i));
        setText("txtSnoop", QLatin1String(kLetters[i]));
        putMemory(this, {{"txtSnoop", "Snoop"}});
        break;
    }
    if (!questions().storeRow(*rs)) {
        takeBack();
        setText("txtSA", verdictBefore);
        answerNotStored();
        return;
    }
    showSession();
    revealByMode();
    countAndScore();
    finishAnswer();
}

// ---------------------------------------------------------------- handlers

namespace testwindow {

AnswerControls::AnswerControls(frmMain& w) : w_(w)
{
    using A = AnswerControls;
    w.bindMouseDown("radA", this, &A::radA_MouseDown);
    w.bindMouseDown("radB", this, &A::radB_MouseDown);
    w.bindMouseDown("radC", this, &A::radC_MouseDown);
    w.bindMouseDown("radD", this, &A::radD_MouseDown);
    w.bindMouseDown("lblA", this, &A::lblA_MouseDown);
    w.bindMouseDown("lblB1", this, &A::lblB1_MouseDown);
    w.bindMouseDown("lblC", this, &A::lblC_MouseDown);
    w.bindMouseDown("lblD", this, &A::lblD_MouseDown);
    w.bindKeyDown("lblB1", this, &A::lblB1_KeyDown);
    w.bindKeyDown("lblC", this, &A::lblC_KeyDown);
    w.bindKeyDown("lblD", this, &A::lblD_KeyDown);
    w.bindAction("optA", this, &A::optA_Action);
    w.bindAction("optB", this, &A::optB_Action);
    w.bindAction("optC", this, &A::optC_Action);
    w.bindAction("optD", this, &A::optD_Action);
    w.bindAction("Timer3", this, &A::Timer3_Action);
    w.bindAction("Timer4", this, &A::Timer4_Action);
    w.bindAction("cmdAnswer2", this, &A::cmdAnswer2_Action);
    w.bindAction("cmdAnswer", this, &A::cmdAnswer_Action);
    w.bindAction("cmdCheat", this, &A::cmdCheat_Action);
}

bool AnswerControls::radA_MouseDown(int, int) { return pressMark(&w_, 0); }
bool AnswerControls::radB_MouseDown(int, int) { return pressMark(&w_, 1); }
bool AnswerControls::radC_MouseDown(int, int) { return pressMark(&w_, 2); }
bool AnswerControls::radD_MouseDown(int, int) { return pressMark(&w_, 3); }
bool AnswerControls::lblA_MouseDown(int, int) { return pressLetter(&w_, 0); }
bool AnswerControls::lblB1_MouseDown(int, int) { return pressLetter(&w_, 1); }
bool AnswerControls::lblC_MouseDown(int, int) { return pressLetter(&w_, 2); }
bool AnswerControls::lblD_MouseDown(int, int) { return pressLetter(&w_, 3); }
bool AnswerControls::lblB1_KeyDown(const QString&) { return pressLetter(&w_, 1); }
bool AnswerControls::lblC_KeyDown(const QString&) { return pressLetter(&w_, 2); }
bool AnswerControls::lblD_KeyDown(const QString&) { return pressLetter(&w_, 3); }
void AnswerControls::optA_Action() { w_.choose(0); }
void AnswerControls::optB_Action() { w_.choose(1); }
void AnswerControls::optC_Action() { w_.choose(2); }
void AnswerControls::optD_Action() { w_.choose(3); }

void AnswerControls::Timer3_Action()
{
    for (int i = 0; i < 4; ++i)
        if (markOn(&w_, i)) {
            if (auto* option = w_.c<QRadioButton>(kOptions[i])) option->setChecked(true);
            return;
        }
}


void AnswerControls::Timer4_Action() { w_.ClearChoice(false); }
void AnswerControls::cmdAnswer2_Action() { w_.answerStep(); }
void AnswerControls::cmdAnswer_Action() { w_.answerWithStore(); }

void AnswerControls::cmdCheat_Action()
{
    // The button's caption tells whether the score panel is shown.
    if (bank::same(w_.text("cmdCheat"), "Hide score?")) {
        w_.setShown("grp1", false);
        w_.setText("cmdCheat", "Cheat");
        return;
    }
    if (Ui::confirm("Its builds character to face the unknown. Do you really want to see how you are doing on this "
                    "test? ")) {
        Ui::message("I am disappointed");
        w_.setShown("grp1", true);
        w_.setText("cmdCheat", "Hide score?");
    } else {
        Ui::message("You are truly bold?");
    }
}

}  // namespace testwindow
