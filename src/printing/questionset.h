// The main test window's question set as the print centre prints it: each
// question as its row stands in the set (what was stored, never an unsaved
// edit on screen), from the first question to the last.
#pragma once

#include "platform/database.h"

#include <QString>
#include <functional>

class StudyHost;

namespace printcentre {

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

// Calls `each` for every question of the host's set, first to last, then has
// the host show its first question.
void forEachQuestion(StudyHost& host, const std::function<void(const SetQuestion&)>& each);

}  // namespace printcentre
