// Clearing the memories kept in the question rows: the question memory (X,
// with the answered flag Remember), the Elephant memory, the Snoop memory and
// the question markers.
#include "modes/texts.h"
#include "testwindow/frmmain.h"
#include "platform/ui.h"

namespace {

const char* const kQuestionMemoryNote =
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
const char* const kElephantNote =
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you reset the Standard "
    "Question Memory.";

QString confirmation(const char* question, const char* note)
{
    return QString::fromUtf8(question) + "\r\r" + QString::fromUtf8(note);
}

const char* const kClearQuestionMemory = "update Questions set X='', Remember='R'";
const char* const kClearElephant = "update Questions set Elephant=''";

// The closing message, only when rows were written.
void reportCleared(int written)
{
    if (written < 0) Ui::message(modes::kNotWritten);
    else if (written == 0) Ui::message(modes::kNothingFound);
    else Ui::message(modes::kExitForChanges);
}

}  // namespace

int frmMain::writeQuestions(const QString& sql, const QVariantList& params)
{
    if (!QVR5 || !QVR5->SQLExecute(sql, params)) return -1;
    QVR5->Commit();
    return int(QVR5->scalar("select changes()"));
}

// Every question of the bank at once; the question set on screen stays.
void frmMain::clearWholeBank(const QString& question, const QString& sql)
{
    if (!Ui::confirm(question)) return;
    int written;
    {
        Ui::WaitCursor wait;
        written = writeQuestions(sql);
    }
    reportCleared(written);
}

// The questions of chapter txtK; the chapter then becomes the question set,
// shown from its first question with its memories as they now are.
void frmMain::clearChapter(const QString& question, const QString& sql)
{
    if (!Ui::confirm(question)) return;
    int written;
    {
        Ui::WaitCursor wait;
        written = writeQuestions(sql + " where UPPER(Chapter) = UPPER(?)", {text("txtK")});
        if (written > 0) loadMemberSet(QString(), false, QString());
    }
    reportCleared(written);
}

bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    clearChapter(confirmation("Are you sure you want to delete the Question Memory For This Chapter? ",
                              kQuestionMemoryNote),
                 kClearQuestionMemory);
    return false;
}

bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action()
{
    cmdClearMemory_Action();
    return false;
}

void frmMain::cmdClearMemory_Action()
{
    clearWholeBank(confirmation("Are you sure you want to delete the Question Memory For The Entire Database? ",
                                kQuestionMemoryNote),
                   kClearQuestionMemory);
}

bool frmMain::_ClearElephantChapter_Action()
{
    clearChapter(confirmation("Are you sure you want to delete the Elephant Memory For This Chapter? ", kElephantNote),
                 kClearElephant);
    return false;
}

bool frmMain::_ClearAllElephantMemory_Action()
{
    cmdClearElephant_Action();
    return false;
}

void frmMain::cmdClearElephant_Action()
{
    clearWholeBank(confirmation("Are you sure you want to delete the Elephant Memory For The Entire Database? ",
                                kElephantNote),
                   kClearElephant);
}

void frmMain::cmdClearSnoop_Action()
{
    clearWholeBank(confirmation("Are you sure you want to reset the Snoop Memory? ",
                                "The Snoop Memory keeps track of your answer choices for each question."),
                   "update Questions set Snoop=''");
}

// Marks every question of the bank as not yet answered, without asking, and
// studies the whole bank from its first question.
bool frmMain::_ClearMarkers_Action()
{
    const int written = writeQuestions("update Questions set Remember='R'");
    if (written > 0) loadQuestions("SELECT * FROM Questions", {}, QString());
    reportCleared(written);
    return false;
}
