// Showing the current question: the display fields that every other
// operation reads the shown question from, and the position bookkeeping that
// keeps the question set, the Mark cursor, the counter and the progress bar
// in step.
#include "frmmain.h"

#include <QProgressBar>

#include <climits>

namespace {
struct FieldColumn {
    const char* field;
    const char* column;
};
// Which display field holds which column of the question set.
const FieldColumn kDisplay[] = {
    {"txtQuestion", "Question"}, {"txtA", "A"},           {"txtB", "B"},           {"txtC", "C"},
    {"txtD", "D"},               {"txtAnswer", "Answer"}, {"txtChapter", "Chapter"}, {"txtQNUM", "QNUM"},
    {"txtCall", "Call"},         {"txtLevel", "FF"},      {"txtNotes", "Memo"},     {"txtX", "X"},
    {"txtElephant", "Elephant"}, {"txtE", "E"},           {"txtSnoop", "Snoop"},    {"txtRemember", "Remember"},
    {"txtTeach", "Teach"},       {"txtImage", "Picture"}, {"txtVideo", "Video"},
};
}  // namespace

bool frmMain::HasQuestion() const { return rs && !rs->eof() && !rs->bof(); }

int frmMain::SetCount() const { return rs ? rs->RecordCount() : 0; }

void frmMain::showSession()
{
    setText("txtCount1", QString::number(session_.answered));
    setText("txtCorrect", QString::number(session_.correct));
    setText("txtIncorrect", QString::number(session_.incorrect));
    setText("txtScore", QString::number(session_.score));
    setText("lblX", session_.answeredHere ? bank::marks::kSet : QString());
    setText("txtOption", bank::answerModeText(session_.mode));
    setText("txtSet", QString::number(session_.position));
}

void frmMain::UpdateDisplay()
{
    for (const FieldColumn& fc : kDisplay) setText(fc.field, rs ? rs->field(fc.column) : QString());
    setText("txtCount", QString::number(SetCount()));
    // The question in the stored font: typing in the font panel that was not
    // confirmed gives way to it.
    CallFonts();

    session_.answeredHere = !marks_.mark().isEmpty();
    setText("txtKey", marks_.id());
    showSession();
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
