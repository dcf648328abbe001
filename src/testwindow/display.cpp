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

int frmMain::Val(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    qint64 v = 0;
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
        v = v * 10 + (t[i].unicode() - '0');
        if (v > INT_MAX) return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -v : v);
}

bool frmMain::Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool frmMain::ModeIs(const QString& mode) const { return Same(text("txtOption"), mode); }

bool frmMain::HasQuestion() const { return rs && !rs->eof() && !rs->bof(); }

int frmMain::SetCount() const { return rs ? rs->RecordCount() : 0; }

void frmMain::UpdateDisplay()
{
    for (const FieldColumn& fc : kDisplay) setText(fc.field, rs ? rs->field(fc.column) : QString());
    setText("txtCount", QString::number(SetCount()));
    // The fonts come from the window's own font panel: they only change
    // there and at opening, so the settings row is not read on every move.
    ApplyFonts();

    setText("lblX", wq ? wq->field("XX") : QString());
    setText("txtKey", wq ? wq->field("ID") : QString());

    if (Same(text("txtCloneTell"), "Clone") && rs) {
        setText("txtCorrect", rs->field("Right"));
        setText("txtIncorrect", rs->field("Wrong"));
        setText("txtScore", rs->field("Score"));
        setText("txtLastClone", rs->field("MarkLast"));
    }
    setText("txtCloneTell", "");
}

void frmMain::MoveMarkTo(int position)
{
    if (!wq) return;
    // Mark rows carry the IDs 1, 2, 3 ... in row order, so the row of a
    // position is found by its index; a file that breaks the rule is searched.
    const int index = position - 1;
    wq->moveTo(index);
    if (wq->eof() || wq->bof() || Val(wq->field("ID")) == position) return;
    for (wq->MoveFirst(); !wq->eof(); wq->MoveNext())
        if (Val(wq->field("ID")) == position) return;
}

void frmMain::StartSetAtFirst()
{
    if (rs) rs->MoveFirst();
    MoveMarkTo(1);
    setText("txtSet", "1");
    UpdateDisplay();
    const int count = SetCount();
    setText("txtCount", QString::number(count));
    if (auto* bar = c<QProgressBar>("ProgressBar1")) {
        bar->setMaximum(count);
        bar->setValue(count > 0 ? 1 : 0);
    }
}
