// A question set as the printouts print it: each question as its row stands
// in the set (what was stored, never an unsaved edit on screen), from the
// first question to the last.
#pragma once

#include "bank/question.h"
#include "platform/database.h"

#include <QString>
#include <functional>

namespace printing {

// The first line of a printed question: its number, ") " and the question.
QString questionLine(int number, const bank::Question& q);
// The line of one choice: "A) " to "D) " and the choice's text.
QString choiceLine(const bank::Question& q, bank::Choice choice);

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
void forEachQuestion(PrintedSet& host, const std::function<void(const bank::Question&)>& each);

}  // namespace printing
