// Choosing an answer (the drawn marks, the letter labels and the hidden
// radio buttons that show the choice), the answer a choice writes, the answer
// step that counts a position once per session, the score panel and the
// Cheat button. The choice is the session's (TestSession::chosen) and the
// verdict bank::judge's; the controls only show them.
#include "testwindow/ownhandlers.h"

#include "appearance/pictures.h"
#include "bank/questions.h"
#include "platform/speech.h"
#include "platform/ui.h"
#include "shell/bankopen.h"

#include <QRadioButton>

namespace {
const char* const kMarks[] = {"radA", "radB", "radC", "radD"};
const char* const kOptions[] = {"optA", "optB", "optC", "optD"};

QString verdictText(const std::optional<bank::Verdict>& verdict)
{
    if (!verdict) return QString();
    return *verdict == bank::Verdict::Right ? QStringLiteral("Correct") : QStringLiteral("Incorrect");
}
}  // namespace

// ---------------------------------------------------------------- the choice

void frmMain::showChoice()
{
    // A mark pressed and not yet taken shows before the choice it replaces.
    const int marked = bank::indexOf(pressed_ != bank::Choice::None ? pressed_ : session_.chosen);
    const int chosen = bank::indexOf(session_.chosen);
    for (int i = 0; i < 4; ++i) {
        if (auto* mark = c<Canvas>(kMarks[i])) mark->setBackdrop(i == marked ? Pictures::radOn() : Pictures::radOff());
        if (auto* option = c<QRadioButton>(kOptions[i])) {
            // Shown, not chosen again; a checked button of an exclusive group
            // cannot be unchecked directly.
            const QSignalBlocker quiet(option);
            const bool exclusive = option->autoExclusive();
            option->setAutoExclusive(false);
            option->setChecked(i == chosen);
            option->setAutoExclusive(exclusive);
        }
    }
    setText("txtSA", verdictText(session_.verdict));
}

void frmMain::pick(bank::Choice letter, bool byMark)
{
    if (!HasQuestion()) return;
    if (letter == session_.chosen) {
        // Chosen already: nothing is taken again.
        pressed_ = bank::Choice::None;
        showChoice();
        return;
    }
    if (!byMark) {
        parts_->answering.choose(letter);
        return;
    }
    // The mark goes on at once; the timer takes the choice once the press
    // has been handled.
    pressed_ = letter;
    showChoice();
    if (Timer* t = timer("Timer3")) t->setMode(Timer::Single);
}

// A press on a drawn mark, or on a letter label.
static bool pressMark(frmMain* w, int i)
{
    w->pick(bank::choiceAt(i), true);
    return false;
}

static bool pressLetter(frmMain* w, int i)
{
    w->pick(bank::choiceAt(i), false);
    return false;
}

void frmMain::ClearChoice(bool keepVerdict)
{
    session_.chosen = pressed_ = bank::Choice::None;
    showChoice();
    setShown("txtAnswer", false);
    if (!keepVerdict) setShown("txtSA", false);
}

// ---------------------------------------------------------------- judging

// Counts a verdict as a right or a wrong answer.
static void countVerdict(TestSession& s, bank::Verdict verdict)
{
    if (verdict == bank::Verdict::Right) ++s.correct;
    else ++s.incorrect;
}

void testwindow::AnswerControls::answerNotStored()
{
    // The memory fields show the row as the bank holds it, and the choice is
    // free to be made again, before the message is read.
    w_.showHeldPosition();
    w_.ClearChoice(false);
    reportWriteFailure(QStringLiteral("Your answer could not be stored in the question bank, so it is not counted."),
                       *w_.QVR5);
}

void testwindow::AnswerControls::choose(bank::Choice letter)
{
    w_.pressed_ = bank::Choice::None;
    if (!w_.HasQuestion() || !w_.QVR5) return;
    // The letter, its verdict's memory columns and the answered flag go into
    // the row in one write; an answer the bank did not take is not counted.
    const std::optional<bank::Verdict> verdictBefore = w_.session_.verdict;
    const bank::Verdict verdict = bank::judge(w_.question_, letter);
    w_.session_.chosen = letter;
    w_.session_.verdict = verdict;
    w_.showChoice();
    if (!w_.questions().storeAnswer(*w_.rs, letter, verdict)) {
        w_.session_.verdict = verdictBefore;
        answerNotStored();
        return;
    }
    // The memories as the row now holds them; the card keeps what it shows
    // beside them.
    w_.question_ = bank::Question::fromRow(*w_.rs);
    w_.showQuestion(true);
    if (!w_.session_.answeredHere) {
        countVerdict(w_.session_, verdict);
        ++(verdict == bank::Verdict::Right ? w_.uncountedRight_ : w_.uncountedWrong_);
        w_.showSession();
    }
    if (w_.session_.mode != bank::AnswerMode::UseAnswerButton) answerStep();
}

// ---------------------------------------------------------------- the answer step

QString frmMain::ScoreText(int correct, int incorrect)
{
    return QString::number(TestSession::scoreOf(correct, incorrect));
}

void testwindow::AnswerControls::countAndScore()
{
    ++w_.session_.answered;
    w_.session_.rescore();
    w_.showSession();
}

// Shows the verdict as the mode asks, moves on in the modes that do, and
// speaks the verdict of the question just answered.
void testwindow::AnswerControls::finishAnswer()
{
    const bool turbo = w_.session_.mode == bank::AnswerMode::Turbo;
    const bool movesOn = turbo || w_.session_.mode == bank::AnswerMode::DontTell;
    // Taken before moving on, which shows the next question.
    const QStringList verdict = w_.parts_->speaking.VerdictLines();
    if (turbo) w_.setShown("txtSA", true);
    if (movesOn) w_.runMove(frmMain::Move::Next);
    if (w_.voiceAssist()) w_.parts_->speaking.CallSpeak(verdict);
}

void testwindow::AnswerControls::revealByMode()
{
    if (w_.session_.mode == bank::AnswerMode::UseAnswerButton || w_.session_.mode == bank::AnswerMode::BypassAnswerButton) {
        w_.setShown("txtAnswer", true);
        w_.setShown("txtSA", true);
    }
}

// The answer step (Answer, or the choice itself in the modes without it):
// the position counted once, the verdict shown as the mode asks.
void testwindow::AnswerControls::answerStep()
{
    if (!w_.HasQuestion()) return;
    Speech::speak(" ", true);
    const bool first = !w_.session_.answeredHere;
    // The position's mark is the last write of an answer: without it the
    // answer is not counted, and the verdicts the choices counted on this
    // position are taken back.
    if (!w_.UpDateMark()) {
        w_.session_.correct -= w_.uncountedRight_;
        w_.session_.incorrect -= w_.uncountedWrong_;
        w_.forgetUncounted();
        w_.showSession();
        answerNotStored();
        return;
    }
    revealByMode();
    if (first) countAndScore();
    finishAnswer();
}

// The hidden Answer button of the copy panel: the shown question stored
// first, then answered with the choice made.
void testwindow::AnswerControls::answerWithStore()
{
    // A new question being written is no stored question to answer.
    if (!w_.HasQuestion() || !w_.QVR5 || w_.writingNewQuestion()) return;
    Speech::speak(" ", true);
    // Nothing of an answer the bank did not take stays counted; the position
    // stays where the store left it.
    const TestSession before = w_.session_;
    auto takeBack = [this, &before] {
        w_.session_.correct = before.correct;
        w_.session_.incorrect = before.incorrect;
        w_.session_.answeredHere = before.answeredHere;
        w_.session_.verdict = before.verdict;
        w_.showSession();
    };
    // The shown question is stored with its answered mark ("X") first.
    w_.session_.answeredHere = true;
    w_.showSession();
    const qint64 answered = w_.question_.id;
    // Stored, and still the question on screen (not one the reload fell back to).
    // Without the editing part there is nothing of the card to store first.
    const bool stored = !w_.editing_ || w_.editing_->storeAnsweredQuestion();
    if (!stored || !w_.HasQuestion() || w_.question_.id != answered) {
        takeBack();  // the store has told why
        return;
    }
    w_.session_.answeredHere = true;
    w_.showSession();
    w_.setEnabledOf("cmdSave", false);

    // The answered flag, and with a choice its letter and its verdict's
    // memory columns, go into the row in one write.
    const bank::Choice letter = w_.session_.chosen;
    const bank::Verdict verdict = bank::judge(w_.question_, letter);
    if (letter != bank::Choice::None) {
        countVerdict(w_.session_, verdict);
        w_.session_.verdict = verdict;
    }
    if (!w_.questions().storeAnswer(*w_.rs, letter, verdict)) {
        takeBack();
        answerNotStored();
        return;
    }
    w_.question_ = bank::Question::fromRow(*w_.rs);
    w_.showQuestion(true);
    w_.showChoice();
    w_.showSession();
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
void AnswerControls::optA_Action() { choose(bank::Choice::A); }
void AnswerControls::optB_Action() { choose(bank::Choice::B); }
void AnswerControls::optC_Action() { choose(bank::Choice::C); }
void AnswerControls::optD_Action() { choose(bank::Choice::D); }

void AnswerControls::Timer3_Action()
{
    const bank::Choice letter = w_.pressed_;
    if (letter != bank::Choice::None) w_.pick(letter, false);
}

void AnswerControls::Timer4_Action() { w_.ClearChoice(false); }
void AnswerControls::cmdAnswer2_Action() { answerStep(); }
void AnswerControls::cmdAnswer_Action() { answerWithStore(); }

void AnswerControls::cmdCheat_Action()
{
    if (scoreRevealed_) {
        scoreRevealed_ = false;
        w_.setShown("grp1", false);
        w_.setText("cmdCheat", "Cheat");
        return;
    }
    if (Ui::confirm("Its builds character to face the unknown. Do you really want to see how you are doing on this "
                    "test? ")) {
        Ui::message("I am disappointed");
        scoreRevealed_ = true;
        w_.setShown("grp1", true);
        w_.setText("cmdCheat", "Hide score?");
    } else {
        Ui::message("You are truly bold?");
    }
}

}  // namespace testwindow
