// Leaving the main test window: "Exit" and File > "Exit" store the session as
// the last session and return to the table of contents; "Terminology" and
// "Print" open their windows over the test.
#include "testwindow/ownhandlers.h"

#include "bank/numbers.h"
#include "bank/settings.h"
#include "platform/speech.h"
#include "platform/ui.h"
#include "shell/windows.h"

// Offers the session's score to the table of contents as the high score of
// the chapter it handed over, when the session studied that very chapter (not
// the whole bank) and the score beats, as a whole number, the high score the window
// took over at its opening. The contents window stores and announces it only
// when the chapter has its row and the score beats the stored one.
namespace testwindow {

QStringList WindowCommands::recordHighScore()
{
    ContentsWindow* handedOver = windows::existingContents();
    if (!handedOver) return {};
    const QString chosen = handedOver->chapterKey().trimmed();
    if (bank::isAllChapters(chosen) || !bank::same(chosen, w_.chapterKey().trimmed())) return {};
    if (w_.session_.score <= bank::leadingNumber(w_.highScore_)) return {};
    QString failure;
    if (handedOver->offerHighScore(QString::number(w_.session_.score), &failure) || failure.isEmpty()) return {};
    return {QStringLiteral("the new high score (%1)").arg(failure)};
}

// The session as the last session in the settings row; what could not be
// stored, for the student.
QStringList WindowCommands::storeLastSession()
{
    Database* db = w_.QVR5.get();
    if (!db || !db->isConnected()) return {QStringLiteral("the session's results (the database is not open)")};
    bank::LastSession last;
    last.correct = QString::number(w_.session_.correct);
    last.incorrect = QString::number(w_.session_.incorrect);
    last.score = QString::number(w_.session_.score);
    last.answered = QString::number(w_.session_.answered);
    last.duration = w_.parts_->stopwatch.shownTime().trimmed();
    last.date = w_.sessionStart_.date.trimmed();
    last.time = w_.sessionStart_.time.trimmed();
    // The whole bank's questions are known by their Call number, a chapter's by QNUM.
    last.total = (bank::isAllChapters(w_.chapterKey().trimmed()) ? w_.question_.call : w_.question_.qnum).trimmed();
    last.chapter = w_.chapterKey().trimmed();
    switch (bank::settings().store(*db, [&](bank::Settings& s) { s.last = last; })) {
    case bank::SettingsService::Outcome::Done: return {};
    case bank::SettingsService::Outcome::NoRow: return {QStringLiteral("the session's results (no settings row)")};
    case bank::SettingsService::Outcome::Failed: break;
    }
    return {QStringLiteral("the session's results (%1)").arg(db->ErrorMessage())};
}

// The steps both exits share; `withHighScore` for the window's Exit button.
void WindowCommands::leaveSession(bool withHighScore)
{
    QStringList failures;
    {
        Ui::WaitCursor wait;
        Database* db = w_.QVR5.get();
        const bool open = db && db->isConnected();
        if (open && !bank::SessionMarks::clear(*db, true))
            failures << QStringLiteral("clearing the answered marks (%1)").arg(db->ErrorMessage());
        Speech::speak(QStringLiteral(" "), true);
        w_.setText("txtChapterLook", w_.chapterKey());
        failures << storeLastSession();
        if (open && withHighScore) failures << recordHighScore();
    }
    // A damaged bank refuses every write, and that was told when it was found.
    Database* db = w_.QVR5.get();
    if (!failures.isEmpty() && !(db && db->damaged()))
        Ui::message(QStringLiteral("Some of this session could not be saved:\n") + failures.join('\n'));

    // A contents window made afresh reads the last session and its statistics
    // in its own opening; one that was only hidden is refreshed here.
    const bool existed = windows::existingContents() != nullptr;
    ContentsWindow* home = windows::showContents();
    w_.closeWindow();
    if (existed) home->refreshLastSession();
}

void WindowCommands::cmdExit_Action() { leaveSession(true); }
void WindowCommands::_FileExit_Action() { leaveSession(false); }
void WindowCommands::cmdTerms_Action() { windows::showTerms(); }
void WindowCommands::cmdBuild_Action() { windows::showPrintCentre(); }

}  // namespace testwindow
