// Random tests of the current chapter or of the whole bank: the number
// dialog asks for N, and N questions drawn at random become the question set.
#pragma once

#include <QObject>

class StudyHost;
class Window;

namespace modes {

// A QObject only so that the dialog's answer reaches it while it exists.
class RandomTests : public QObject {
public:
    // Binds its menu items' events on the window.
    RandomTests(StudyHost& host, Window& window);

    enum class From { Chapter, WholeBank };
    // Opens the number dialog; its number then draws the test.
    void ask(From from);
    // Draws `count` questions of the chapter key, or of the whole bank (which
    // then becomes the chapter key).
    void draw(From from, int count);

    // The handlers.
    void _RandomFromCurrent_Action() { ask(From::Chapter); }
    void _RandomAll_Action() { ask(From::WholeBank); }

private:
    StudyHost& host_;
};

}  // namespace modes
