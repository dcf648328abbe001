// The state of one test session in the main test window, as numbers and
// enums: the counts and score of the score panel, whether the shown position
// was already counted, the answer mode, and the position in the question set.
// The window shows it; nothing reads it back from the screen.
#pragma once

#include "bank/words.h"

#include <optional>

struct TestSession {
    int answered = 0;    // positions counted in this session
    int correct = 0;     // right answers
    int incorrect = 0;   // wrong answers
    int score = 0;       // whole percent, or the score a resumed session saved
    bool answeredHere = false;  // the shown position was counted already
    bank::AnswerMode mode = bank::AnswerMode::None;
    int position = 0;    // 1-based position of the shown question (0: none)
    bank::Choice chosen = bank::Choice::None;  // the letter chosen on the shown position
    std::optional<bank::Verdict> verdict;       // the verdict last given (it stays until the next one)

    // The score in whole percent of right among right and wrong answers (0
    // when nothing was answered).
    static int scoreOf(int correct, int incorrect)
    {
        const qint64 total = qint64(correct) + incorrect;
        if (total <= 0 || correct <= 0) return 0;
        return int(qint64(correct) * 100 / total);
    }
    void rescore() { score = scoreOf(correct, incorrect); }
    // Starts the counts afresh (a new chapter or a new session).
    void resetCounts() { answered = correct = incorrect = score = 0; }
};
