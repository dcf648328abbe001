// Question-set selections of the main test window: the question memory, the
// Elephant memory, the unanswered questions, the levels, stored and random
// order, and the entries to the chapter review.
#pragma once

#include "bank/questions.h"

class StudyHost;

namespace modes {

class Selections {
public:
    explicit Selections(StudyHost& host) : host_(host) {}

    // The hand-offs of the table of contents: of the whole bank when its key
    // is "All", otherwise of the window's chapter.
    void wrongFromContents();
    void unansweredFromContents();
    // The Elephant questions; none: the window's chapter (or the bank) again,
    // and the table of contents comes forward.
    void elephantFromContents();

    // The wrongly answered or Elephant questions of the window's chapter, or
    // of the whole bank.
    void wrong(bool wholeBank);
    void elephant(bool wholeBank);
    // The questions of one level, or of both, of the chapter key.
    void level(bank::Questions::Filter level);
    void bothLevels();
    void inOrder(bank::Questions::Order order);

    // The chapter review: refused while the whole bank is studied.
    void review();
    // The review window, whatever is studied.
    static void openReview();

private:
    bank::Scope scope(bool wholeBank) const;
    // Whole bank when the table of contents is on "All".
    bank::Scope contentsScope() const;
    StudyHost& host_;
};

}  // namespace modes
