// Random tests of the current chapter or of the whole bank: the number
// dialog asks for N, and N questions drawn at random become the question set.
#pragma once

#include <QObject>

class StudyHost;

namespace modes {

// A QObject only so that the dialog's answer reaches it while it exists.
class RandomTests : public QObject {
public:
    explicit RandomTests(StudyHost& host) : host_(host) {}

    enum class From { Chapter, WholeBank };
    // Opens the number dialog; its number then draws the test.
    void ask(From from);
    // Draws `count` questions of the chapter key, or of the whole bank (which
    // then becomes the chapter key).
    void draw(From from, int count);

private:
    StudyHost& host_;
};

}  // namespace modes
