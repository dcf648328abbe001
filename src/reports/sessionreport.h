// The session report ("Print Test Results"): the last test session's figures
// on a page headed with the user's name, after the wrongly answered questions
// of its chapter when the table of contents asks for them.
#pragma once

#include <QString>

class ReportHost;

namespace bank {
struct LastSession;
}

namespace reports {

// The last session as the report prints it. Every count is a whole number of
// at least 0.
struct SessionSummary {
    QString chapter;           // the chapter key of the last session ("All": the bank)
    QString date, time;        // when it began
    QString duration;          // the stopwatch's reading
    int correct = 0;
    int incorrect = 0;
    int score = 0;             // whole percent
    int answered = 0;          // questions answered in the session
    qint64 chapterTotal = 0;   // questions of the chapter (of the bank for "All")
    qint64 wrong = 0;          // questions of the chapter answered wrongly last
    qint64 bankTotal = 0;      // questions in the bank

    // The figures of the stored last session (the counts from the bank are left at 0).
    static SessionSummary fromSettings(const bank::LastSession& last);
    qint64 answeredCorrectlyOrNot() const { return qint64(correct) + incorrect; }
    // The chapter's questions the session left unanswered (never below 0).
    qint64 notAnswered() const;
    // The summary's 19 lines, each ending in a carriage return.
    QString text() const;
};

// Restores the last session into the main window's score panel, makes the
// wrongly answered questions of its chapter the window's set and prints the
// report; the questions come first when the table of contents' box asks
// for them. A cancelled printer dialog prints nothing.
void printSessionReport(ReportHost& main);

}  // namespace reports
