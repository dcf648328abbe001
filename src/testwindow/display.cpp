// Showing the current question: the question read from the set's row, the
// display fields written from it, and the position bookkeeping that
// keeps the question set, the Mark cursor, the counter and the progress bar
// in step.
#include "frmmain.h"

#include <QProgressBar>

#include <climits>

namespace {
// Which display field shows which field of the question; the memories are
// the fields an answer writes.
struct FieldOf {
    const char* field;
    QString bank::Question::*value;
    bool memory;
};
const FieldOf kDisplay[] = {
    {"txtQuestion", &bank::Question::question, false}, {"txtA", &bank::Question::a, false},
    {"txtB", &bank::Question::b, false},               {"txtC", &bank::Question::c, false},
    {"txtD", &bank::Question::d, false},               {"txtAnswer", &bank::Question::answer, false},
    {"txtChapter", &bank::Question::chapter, false},   {"txtQNUM", &bank::Question::qnum, false},
    {"txtCall", &bank::Question::call, false},         {"txtLevel", &bank::Question::level, false},
    {"txtNotes", &bank::Question::notes, false},       {"txtX", &bank::Question::wrong, true},
    {"txtElephant", &bank::Question::elephant, true},  {"txtE", &bank::Question::e, true},
    {"txtSnoop", &bank::Question::snoop, true},        {"txtRemember", &bank::Question::remember, true},
    {"txtTeach", &bank::Question::teach, false},       {"txtImage", &bank::Question::picture, false},
    {"txtVideo", &bank::Question::video, false},
};

// A line is written only when its text changes: one left as it is keeps its
// cursor and is not painted again. (A text area keeps an unchanged text by
// itself.)
void showField(Window& w, const char* name, const QString& text)
{
    if (const auto* line = w.c<TextField>(name); line && line->value() == text) return;
    w.setText(name, text);
}
}  // namespace

bool frmMain::HasQuestion() const { return rs && !rs->eof() && !rs->bof(); }

int frmMain::SetCount() const { return rs ? rs->RecordCount() : 0; }

void frmMain::showSession()
{
    showField(*this, "txtCount1", QString::number(session_.answered));
    showField(*this, "txtCorrect", QString::number(session_.correct));
    showField(*this, "txtIncorrect", QString::number(session_.incorrect));
    showField(*this, "txtScore", QString::number(session_.score));
    showField(*this, "lblX", session_.answeredHere ? bank::marks::kSet : QString());
    showField(*this, "txtOption", bank::answerModeText(session_.mode));
    showField(*this, "txtSet", QString::number(session_.position));
}

void frmMain::showQuestion(bool memoriesOnly)
{
    for (const FieldOf& f : kDisplay)
        if (!memoriesOnly || f.memory) showField(*this, f.field, question_.*f.value);
}

void frmMain::showHeldPosition()
{
    question_ = rs ? bank::Question::fromRow(*rs) : bank::Question();
    showQuestion();
    showField(*this, "txtCount", QString::number(SetCount()));
    session_.answeredHere = !marks_.mark().isEmpty();
    showField(*this, "txtKey", marks_.id());
    showSession();
}

void frmMain::UpdateDisplay()
{
    showHeldPosition();
    // The question in the stored font: typing in the font panel that was not
    // confirmed gives way to it.
    applyQuestionFonts();
    emit questionShown();
}

void frmMain::setProgress(int value)
{
    if (auto* bar = c<QProgressBar>("ProgressBar1")) bar->setValue(value);
}

void frmMain::moveToPosition(int position)
{
    if (rs) rs->moveTo(position - 1);
    marks_.moveTo(position);
    session_.position = position;
    forgetUncounted();
    UpdateDisplay();
}

void frmMain::alignSetAt(int position)
{
    moveToPosition(position);
    const int count = SetCount();
    if (auto* bar = c<QProgressBar>("ProgressBar1")) {
        bar->setMaximum(count);
        bar->setValue(count > 0 ? position : 0);
    }
}

void frmMain::StartSetAtFirst() { alignSetAt(1); }
