/*
 * Restores the last saved session. The settings row supplies the chapter, the counts as text and
 * the saved question number; that chapter's questions become the question set, shown at that
 * number. Each failure is reported before any state of the window has been changed.
 */
#include "modes/resume.h"

#include "bank/numbers.h"
#include "bank/questions.h"
#include "bank/settings.h"
#include "bank/words.h"
#include "modes/questionsets.h"
#include "modes/texts.h"
#include "platform/ui.h"
#include "platform/window.h"
#include "testwindow/studyhost.h"

namespace modes {

ResumeTest::ResumeTest(StudyHost& host, Window& w, SessionFieldsView fields) : host_(host), fields_(fields)
{
    w.bindAction("cmdResume2", this, &ResumeTest::cmdResume2_Action);
}

void ResumeTest::resume()
{
    if (!Ui::confirm("Are you sure you would like to resume the last saved test? ")) {
        host_.leaveToContents();
        return;
    }
    Database* db = host_.bankConnection();
    // A missing connection counts as a failed read, so past the next check db is never null.
    const auto read = db ? bank::settings().load(*db) : bank::SettingsService::Outcome::Failed;
    if (read == bank::SettingsService::Outcome::Failed) {
        Ui::message(kNoRecordSet);
        return;
    }
    // A bank without a settings row resumes nothing in particular.
    const bank::LastSession last =
        read == bank::SettingsService::Outcome::Done ? bank::settings().value().last : bank::LastSession();
    const QString chapter = last.chapter;
    const bool wholeBank = bank::isAllChapters(chapter);
    RecordSetPtr set = bank::Questions(*db).chapterSet(chapter);
    if (!set) {
        Ui::message(kNoRecordSet);
        return;
    }
    if (set->RecordCount() == 0) {
        Ui::message(kNothingFound);
        return;
    }
    TestSession counts = host_.session();
    // Correct, incorrect, score and answered all come back from the settings row; the rest of the
    // session keeps its current values.
    counts.correct = bank::leadingNumber(last.correct);
    counts.incorrect = bank::leadingNumber(last.incorrect);
    counts.score = bank::leadingNumber(last.score);
    counts.answered = bank::leadingNumber(last.answered);
    host_.setSession(counts);
    fields_.setResumed(last.total, chapter);
    host_.setChapterKey(wholeBank ? bank::kAllChapters : chapter);
    host_.useQuestionSet(set);
    // The saved number is compared as text: "017" is not "17".
    host_.showPosition(qMax(0, bank::indexOfNumber(*set, wholeBank, last.total, Qt::CaseSensitive)));
}

}  // namespace modes
