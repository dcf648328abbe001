/*
 * Prints the wrongly answered questions of the window's chapter key, each with the letter chosen,
 * the correct answer and the notes. A closing page follows with that key's statistics, headed by
 * the user's name.
 */
#include "reports/wronganswers.h"

#include "bank/chapterstats.h"
#include "bank/questions.h"
#include "bank/settings.h"
#include "modes/questionsets.h"
#include "modes/texts.h"
#include "platform/ui.h"
#include "reports/plainprintout.h"
#include "reports/sessionreport.h"
#include "testwindow/reporthost.h"

namespace reports {

void printWrongAnswers(ReportHost& main)
{
    const QString key = main.chapterKey();
    RecordSetPtr wrong = modes::selectQuestions(main, [&](bank::Questions& q) {
        return q.members(bank::Questions::Filter::Wrong, bank::Scope::of(key));
    });
    if (!wrong) return;
    // The set is swapped before the settings and statistics are checked, so a failure there still
    // leaves it as the window's set.
    main.useQuestionSet(wrong);

    // The closing page: the user's name and the statistics the table of
    // contents shows for the key.
    Database& db = *main.bankConnection();
    const bool settingsRead = bank::settings().load(db) == bank::SettingsService::Outcome::Done;
    const bank::ChapterStats stats = bank::ChapterStats::gather(db, key, false);
    if (!settingsRead || !stats.readable) {
        Ui::message(modes::kNoRecordSet);
        return;
    }

    const std::unique_ptr<PageGraphics> page = PageGraphics::open(QStringLiteral("Incorrectly answered questions"));
    if (!page) return;
    // Every page is headed with the key, whatever each question's own chapter is.
    PlainPrintout printout(main, *page, [key](const Question&) { return key; });
    printout.items(&PlainPrintout::answerLines);
    printout.closingPage(bank::settings().value().reportName(), stats.text(key));
}

}  // namespace reports
