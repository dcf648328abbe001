/*
 * Prints the session report. The last stored session is read from the settings, copied into the
 * main window's score panel, and combined with the counts the bank gives for its chapter. The
 * window's set is then replaced by that chapter's wrongly answered questions, which print before a
 * closing page of figures when the contents window asks for them. A failure to read the settings
 * or query the bank shows the no-record-set message and prints nothing.
 */
#include "reports/sessionreport.h"

#include "bank/numbers.h"
#include "bank/questions.h"
#include "bank/settings.h"
#include "bank/words.h"
#include "modes/texts.h"
#include "platform/ui.h"
#include "reports/plainprintout.h"
#include "shell/windows.h"
#include "testwindow/reporthost.h"

namespace reports {

namespace {
// Clamped at 0, so a negative leading number becomes 0.
int count(const QString& stored) { return qMax(0, bank::leadingNumber(stored)); }
}  // namespace

SessionSummary SessionSummary::fromSettings(const bank::LastSession& last)
{
    SessionSummary s;
    s.chapter = last.chapter.trimmed();
    s.date = last.date;
    s.time = last.time;
    s.duration = last.duration;
    s.correct = count(last.correct);
    s.incorrect = count(last.incorrect);
    s.score = count(last.score);
    s.answered = count(last.answered);
    return s;
}

// For example, chapterTotal 50 with 30 correct and 25 incorrect gives 0, not -5.
qint64 SessionSummary::notAnswered() const { return qMax<qint64>(0, chapterTotal - answeredCorrectlyOrNot()); }

QString SessionSummary::text() const
{
    const QChar CR(13);
    const QStringList lines = {
        "Chapter Name: " + chapter,
        QString(),
        "Date Of Access:  " + date,
        "Time Of Access: " + time,
        "Time Duration:  " + duration,
        QString(),
        "Number Of Questions Answered Correctly: " + QString::number(correct),
        "Number Of Questions Answered Incorrectly:  " + QString::number(incorrect),
        QString(),
        "Total Number Of Questions Answered:  " + QString::number(answeredCorrectlyOrNot()),
        "Total Number Of Questions Not Answered:  " + QString::number(notAnswered()),
        QString(),
        "Score:  " + QString::number(score),
        "Last Question Answered:  " + QString::number(answered),
        QString(),
        chapter + " Has A Total Of " + QString::number(chapterTotal) + " Questions.",
        "Total Number Of Incorrectly Answered Questions Since Last Reset: " + QString::number(wrong),
        QString(),
        "Total Number Of Questions In Application:" + QString::number(bankTotal),
    };
    QString t;
    // Every line, the blank ones too, ends in a carriage return, which closingPage lays out as a
    // line break.
    for (const QString& line : lines) t += line + CR;
    return t;
}

void printSessionReport(ReportHost& main)
{
    Database* db = main.bankConnection();
    if (!db || bank::settings().load(*db) != bank::SettingsService::Outcome::Done) {
        Ui::message(modes::kNoRecordSet);
        return;
    }
    const bank::Settings& settings = bank::settings().value();
    const bank::LastSession last = settings.last;
    SessionSummary summary = SessionSummary::fromSettings(last);

    // The window's score panel and resume fields show the last session.
    TestSession session = main.session();
    session.correct = summary.correct;
    session.incorrect = summary.incorrect;
    session.score = summary.score;
    session.answered = summary.answered;
    main.setSession(session);
    main.showResumed(last.total, last.chapter);

    // The session's chapter, counted and selected by the bank.
    bank::Questions questions(*db);
    // chapterCounted starts true because the "All" branch never counts the chapter.
    bool bankCounted = false, chapterCounted = true;
    summary.bankTotal = questions.count(&bankCounted);
    summary.chapterTotal = bank::isAllChapters(summary.chapter)
                               ? summary.bankTotal
                               : questions.countInChapter(summary.chapter, &chapterCounted);
    RecordSetPtr wrong = questions.members(bank::Questions::Filter::Wrong, bank::Scope::of(summary.chapter));
    if (!bankCounted || !chapterCounted || !wrong) {
        Ui::message(modes::kNoRecordSet);
        return;
    }
    summary.wrong = wrong->RecordCount();
    // An empty stored chapter keeps the window's current key.
    if (!summary.chapter.isEmpty()) main.setChapterKey(summary.chapter);
    main.useQuestionSet(wrong);

    const std::unique_ptr<PageGraphics> page = PageGraphics::open(QStringLiteral("Test Results"));
    // A cancelled printer dialog still leaves the window's set and score panel changed.
    if (!page) return;
    PlainPrintout report(main, *page, [](const Question& next) { return next.chapter; });
    // Without a contents window, or with its box off, only the closing page prints.
    if (const ContentsWindow* contents = windows::existingContents(); contents && contents->includeWrongQuestions())
        report.items(&PlainPrintout::answerLines);
    report.closingPage(bank::settings().value().reportName(), summary.text());
}

}  // namespace reports
