// Random tests of the current chapter or of the whole bank: the number
// dialog asks for N, and N questions drawn at random become the question set.
#include "modes/counts.h"
#include "modes/frminput.h"
#include "testwindow/frmmain.h"
#include "platform/ui.h"

namespace {

void askForCount(const QString& mode)
{
    frmInput* dialog = frmInput::instance();
    dialog->show();
    dialog->QWidget::raise();
    dialog->setText("lblTitle", "How Many Questions Would Like For This Test?");
    dialog->setText("txtTrace", mode);
}

}  // namespace

bool frmMain::_RandomFromCurrent_Action()
{
    askForCount("1");
    return false;
}

bool frmMain::_RandomAll_Action()
{
    askForCount("2");
    return false;
}

bool frmMain::randomCount(int* count)
{
    if (modes::parseCount(text("txtInput"), count)) return true;
    Ui::message(QString::fromUtf8(modes::kNotNumeric));
    return false;
}

void frmMain::CallRandomChapter()
{
    int n = 0;
    if (!randomCount(&n)) return;
    loadQuestions("select * from Questions WHERE UPPER(Chapter) = UPPER(?) order by random() limit ?",
                  {text("txtK"), n}, QString());
}

void frmMain::CallRandomAll()
{
    int n = 0;
    if (!randomCount(&n)) return;
    if (loadQuestions("select * from Questions order by random() limit ?", {n}, QString())) setText("txtK", "All");
}
