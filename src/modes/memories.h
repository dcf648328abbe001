// Clearing the memories kept in the question rows: the question memory (X,
// with the answered flag Remember), the Elephant memory, the Snoop memory and
// the question markers.
#pragma once

class StudyHost;

namespace modes {

class Memories {
public:
    explicit Memories(StudyHost& host) : host_(host) {}

    // Each asks first; a chapter clear then studies the chapter afresh, a
    // clear of the whole bank keeps the question set on screen.
    void clearWrongOfChapter();
    void clearWrongOfBank();
    void clearElephantOfChapter();
    void clearElephantOfBank();
    void clearSnoop();
    // Marks every question of the bank as not yet answered, without asking,
    // and studies the whole bank from its first question.
    void clearMarkers();

private:
    StudyHost& host_;
};

}  // namespace modes
