// Handing the chosen chapter to the main test window, and the contents
// window's own buttons: Terminology, Exit, Backup Database, Video Tutorials.
#include "frmcontents.h"

#include "bank/words.h"
#include "platform/paths.h"
#include "shell/helppages.h"
#include "shell/showwindow.h"
#include "terms/frmterms.h"
#include "testwindow/frmmain.h"
#include "platform/ui.h"

#include <QCheckBox>
#include <QFile>
#include <QSaveFile>

using First = testwindow::Handoff::First;

void frmContents::handOff(First first, bool stepBehind, frmMain::Reach reach)
{
    const QString question = first == First::FoundQuestion ? questionToFind() : QString();
    frmMain::take({chapterKey(), first, question}, reach);
    // When the main window found nothing and closed itself, this window stays up.
    if (stepBehind && frmMain::exists()) hide();
}

void frmContents::cmdLoadChapter_Action()
{
    if (chapterName().isEmpty()) {
        Ui::message("There is no chapter selected. Please create or select a chapter first.");
        return;
    }
    handOff(First::Chapter, true);
}

void frmContents::cmdLoadAll_Action()
{
    // The window steps behind the main one: the list of the wrongly answered
    // questions of the whole bank is read when it shows again.
    chooseWholeBank(false);
    if (bankCount() == 0) {
        cmdGet_Action();
        Ui::message(
            "Does not appear to be any questions available.  Please make sure you have created a chapter and have "
            "added questions.");
        return;
    }
    handOff(First::Chapter, true);
    if (isVisible()) cmdGet_Action();
}

void frmContents::PushButton1_Action()
{
    if (unanswered_ == 0) {
        Ui::message("There are no unanswered questions for " + chapterKey() + " .");
        return;
    }
    handOff(First::Unanswered, true);
}

void frmContents::PushButton2_Action()
{
    handOff(First::Elephants, true);
}

void frmContents::cmdReLoad_Action()
{
    handOff(First::LastSession, false);
}

void frmContents::cmdPrint_Action()
{
    // Without a counted wrong answer there are no questions to print.
    if (wrongCount_.value_or(0) == 0) c<QCheckBox>("chkQuestions")->setChecked(false);
    setChapterKey(lastChapter_);
    handOff(First::SessionReport, false);
}

void frmContents::cmdReport2_Action()
{
    setChapterKey(bank::isAllChapters(chapterKey()) ? bank::kAllChapters : chapterName());
    // Reaching the main window opens it when it is closed; an open one stays where it is.
    handOff(First::WrongAnswers, false, frmMain::Reach::Stay);
}

void frmContents::List1_DoubleClick() { handOff(First::Chapter, true); }

void frmContents::List2_DoubleClick()
{
    const QString question = c<ListBox>("List2")->text();
    if (question.isEmpty()) return;
    setQuestionToFind(question);
    handOff(First::FoundQuestion, false);
}

void frmContents::cmdMistakes_Action()
{
    handOff(First::Mistakes, false);
}

void frmContents::cmdFindNew_Action() { handOff(First::NewQuestions, false); }

void frmContents::cmdChange_Action() { handOff(First::ChangedQuestions, false); }

void frmContents::cmdTerms_Action() { showWindow<frmTerms>(); }

void frmContents::cmdExit_Action() { Ui::quit(0); }

void frmContents::PushButton3_Action() { HelpPages::openVideos(); }

bool frmContents::backupBank(const QString& folder, QString* why)
{
    auto failed = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    QFile in(Paths::bankFile());
    if (!in.open(QIODevice::ReadOnly)) return failed("The database file cannot be read: " + in.errorString());
    const QString target = Paths::childFile(folder, "QVR5.rsd");
    if (target.isEmpty()) return failed("The Desktop folder cannot be found.");
    // The copy goes to a temporary file beside the target and replaces an
    // earlier copy only once it is complete.
    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly)) return failed("The copy cannot be written: " + out.errorString());
    out.setPermissions(in.permissions());
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty())
        if (out.write(chunk) != chunk.size()) return failed("The copy cannot be written: " + out.errorString());
    if (in.error() != QFileDevice::NoError) return failed("The database file cannot be read: " + in.errorString());
    if (!out.commit()) return failed("The copy cannot be written: " + out.errorString());
    if (!QFile::setPermissions(target, in.permissions()))
        return failed("The copy's permissions cannot be set.");
    return true;
}

void frmContents::cmdBackup_Action()
{
    QString why;
    if (backupBank(Paths::desktop(), &why))
        Ui::message("You have successfully backed up a copy of your database to your Desktop.");
    else
        Ui::message("Your database could not be backed up to your Desktop." + bank::kLineBreak + why);
}
