// A question of the bank as a value: the row of a question set (a row of
// Questions, or of the copies a saved session keeps) read into typed fields.
// The windows show, judge, edit and print this value; the names of the
// columns behind it are known here only.
#pragma once

#include "bank/words.h"
#include "platform/database.h"

#include <QString>

namespace bank {

struct Question {
    qint64 id = 0;
    QString question;  // the question's text
    QString a, b, c, d;
    QString answer;    // the correct letter as stored (A to D in any case; another text is no letter)
    QString chapter;
    QString qnum;      // its number within its chapter, as stored
    QString call;      // its number across the bank, as stored
    QString level;     // "1" or "2"
    QString notes;
    QString wrong;     // marks::kSet while its last answer was wrong
    QString elephant;  // marks::kSet once answered wrongly (the elephant's memory)
    QString e;         // marks::kSet once answered wrongly
    QString snoop;     // the letter chosen at its last answer
    QString remember;  // marks::kAnswered once answered, marks::kUnanswered before
    QString answeredMark;  // the editing card's answered mark
    QString teach;     // the teaching text
    QString picture;   // a bare file name inside the pictures folder, or ""
    QString video;     // a bare file name inside the video folder, or ""

    // The question at the set's current row; an empty question without one.
    static Question fromRow(const RecordSet& set);
    // The text of choice A to D; "" for no choice.
    QString choice(Choice letter) const;
    // The correct choice its answer names; Choice::None for any other text.
    Choice correct() const { return choiceFrom(answer); }
};

// The verdict on choosing `letter` for `question`: right only when the
// letter is the question's answer, letter case aside.
Verdict judge(const Question& question, Choice letter);

// Whether a question's correct choice D stands for all four choices, by the
// rule of each place that gives the correct choice alone. Each place reads
// the D text its own way: letter case never matters, but a full stop, a blank
// or another wording does. Every rule is false unless the answer is D.
//   shown:    "Show Only Correct Answer" shows every choice for D
//             "All the above." or "All of the above" (no full stop)
bool allFourShownAsCorrect(const Question& question);
//   spoken and printed: reading the correct choice aloud, and the printout of
//             the questions with their correct answers, give all four for
//             "All the above." only
bool allFourSpokenOrPrintedAsCorrect(const Question& question);
//   reviewed: the chapter review gives all four for "All the above." or
//             "All of the above." (with its full stop)
bool allFourReviewedAsCorrect(const Question& question);

// The ID of the set's current row (0 without one), read alone.
qint64 questionId(const RecordSet& set);
// Where in `set` the row with `id` stands (-1 when it is not there); the set
// stays on its row.
int indexOfQuestion(RecordSet& set, qint64 id);
// Where in `set` the first row stands whose question number is `number`
// compared as text (the bank's number with `acrossBank`, else the
// chapter's); -1 when none.
int indexOfNumber(RecordSet& set, bool acrossBank, const QString& number, Qt::CaseSensitivity cs);
// Where in `set` the first row stands whose question text is `text`, letter
// case aside, from the set's current row on; -1 when none.
int indexOfText(RecordSet& set, const QString& text);
// The set holds questions of the bank (rows of Questions), not the copies a
// saved session keeps; a set read from no one table counts as questions.
bool holdsBankQuestions(const RecordSet& set);

}  // namespace bank
