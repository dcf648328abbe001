// Leaving the main test window: "Exit" and File > "Exit" store the session as
// the last session and return to the table of contents; "Terminology" and
// "Print" open their windows over the test.
#include "testwindow/frmmain.h"

#include "contents/frmcontents.h"
#include "printcentre/frmbuild.h"
#include "shell/showwindow.h"
#include "platform/speech.h"
#include "terms/frmterms.h"
#include "platform/ui.h"

namespace {

const char* const kSettingsSelect =
    "select ID, fontmain, fontbold, fontItal, fontColor, backcolor, balloon, skin, Images, state, Call, "
    "Correct, Incorrect, Score, Count, Total, Chapter, Date1, Time1, User, First from Settings1";

// Offers the session's score to the table of contents as the high score of
// the chapter it handed over, when the session studied that very chapter (not
// the whole bank) and the score beats, as a whole number, the high score the window
// took over at its opening. The contents window stores and announces it only
// when the chapter has its row and the score beats the stored one.
void recordHighScore(frmMain& w)
{
    if (!frmContents::exists()) return;
    frmContents* contents = frmContents::existing();
    const QString chosen = contents->text("txtK");
    if (bank::isAllChapters(chosen.trimmed()) || !frmMain::Same(chosen.trimmed(), w.text("txtK").trimmed())) return;
    const QString score = w.text("txtScore");
    if (frmMain::Val(score) <= frmMain::Val(w.text("txtLastScore"))) return;
    contents->setText("txtLastScore", score);
    contents->SaveLastScore();
}

// The steps both exits share; `withHighScore` for the window's Exit button.
void leaveSession(frmMain& w, bool withHighScore)
{
    QStringList failures;
    {
        Ui::WaitCursor wait;
        Database* db = w.QVR5.get();
        if (db && db->isConnected()) {
            if (!db->SQLExecute(QStringLiteral("update Mark set XX=''")))
                failures << QStringLiteral("clearing the answered marks (%1)").arg(db->ErrorMessage());
        } else {
            failures << QStringLiteral("the session's results (the database is not open)");
        }
        Speech::speak(QStringLiteral(" "), true);
        w.setText("txtChapterLook", w.text("txtK"));

        if (db && db->isConnected()) {
            w.rs2 = db->SQLSelect(QString::fromLatin1(kSettingsSelect));
            if (!w.rs2 || w.rs2->RecordCount() == 0) {
                failures << QStringLiteral("the session's results (no settings row)");
            } else {
                RecordSet& r = *w.rs2;
                r.MoveFirst();
                r.Edit();
                r.setField("Correct", w.text("txtCorrect").trimmed());
                r.setField("Incorrect", w.text("txtIncorrect").trimmed());
                r.setField("Score", w.text("txtScore").trimmed());
                r.setField("Count", w.text("txtCount1").trimmed());
                r.setField("balloon", w.text("txtTimer2").trimmed());
                r.setField("Date1", w.text("lblDate").trimmed());
                r.setField("Time1", w.text("lblTime").trimmed());
                r.setField("Total", (bank::isAllChapters(w.text("txtK").trimmed()) ? w.text("txtCall") : w.text("txtQNUM")).trimmed());
                r.setField("Chapter", w.text("txtChapterLook").trimmed());
                if (!r.Update() || !db->Commit())
                    failures << QStringLiteral("the session's results (%1)").arg(db->ErrorMessage());
            }
            if (withHighScore) recordHighScore(w);
        }
    }
    if (!failures.isEmpty())
        Ui::message(QStringLiteral("Some of this session could not be saved:\n") + failures.join('\n'));

    // A contents window made afresh reads the last session and its statistics
    // in its own opening; one that was only hidden is refreshed here.
    const bool existed = frmContents::exists();
    frmContents* contents = showWindow<frmContents>();
    w.closeWindow();
    if (existed) {
        contents->GetScore();
        contents->push(QStringLiteral("cmdGet"));
    }
}

}  // namespace

void frmMain::cmdExit_Action() { leaveSession(*this, true); }

bool frmMain::_FileExit_Action()
{
    leaveSession(*this, false);
    return false;
}

void frmMain::cmdTerms_Action() { showWindow<frmTerms>(); }

void frmMain::cmdBuild_Action() { showWindow<frmBuild>(); }
