// A question set as the printouts print it: each question as its row stands
// in the set (what was stored, never an unsaved edit on screen), from the
// first question to the last.
#pragma once

#include "platform/database.h"

#include <QString>
#include <functional>

namespace printing {

// 0 to 3 for an answer A to D (any case, nothing beside it), else -1.
int correctChoice(const QString& answer);

struct SetQuestion {
    QString question, a, b, c, d;
    QString answer;   // the correct letter as stored
    QString notes;    // Memo
    QString picture;  // bare file name inside the pictures folder, or ""
    QString snoop;    // the letter chosen at the question's last answer
    QString chapter;

    static SetQuestion from(const RecordSet& row);
    int correct() const { return correctChoice(answer); }
    // The text of choice 0 to 3.
    QString choice(int index) const;
    // The choice line "A) " ... "D) " with the choice's text.
    QString choiceLine(int index) const;
};

// A window whose question set is printed: the set, and the question it shows.
class PrintedSet {
public:
    virtual ~PrintedSet() = default;
    virtual RecordSetPtr questionSet() const = 0;
    // Shows the question at a 0-based index of the set.
    virtual void showPosition(int index) = 0;
};

// Calls `each` for every question of the host's set, first to last, then has
// the host show its first question.
void forEachQuestion(PrintedSet& host, const std::function<void(const SetQuestion&)>& each);

}  // namespace printing
