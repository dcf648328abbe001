// The windows that the lower layers open or ask without knowing their
// classes: the table of contents (and what it holds for the others), the
// print centre, the terminology library and the chapter review. The top
// layer names the class of each once, at start-up (connectWindows in app/);
// before that nothing opens and no table of contents is found.
#pragma once

#include <QString>

#include <functional>

// The table of contents as the other windows see it.
class ContentsWindow {
public:
    virtual ~ContentsWindow() = default;
    virtual QString chapterKey() const = 0;      // the chapter key handed to the test window ("All": the bank)
    virtual QString chapterName() const = 0;     // the chapter chosen in the list, or "All"
    virtual QString skinName() const = 0;        // the skin in force
    virtual QString windowMode() const = 0;      // "Max" or "Normal"
    virtual QString highScore() const = 0;       // the chosen chapter's high score
    virtual QString questionToFind() const = 0;  // the question double-clicked in the wrong-answer list
    // Whether the session report lists the wrong answers.
    virtual bool includeWrongQuestions() const = 0;
    // Stores `score` as the handed-over chapter's high score when it beats
    // the stored one; false when it was not stored (`failure` says why when
    // a write failed).
    virtual bool offerHighScore(const QString& score, QString* failure) = 0;
    // Shows the last session and the statistics again.
    virtual void refreshLastSession() = 0;
};

namespace windows {

// How the table of contents is asked for.
enum class Reach { Existing, Made, Shown };

struct Directory {
    // The open table of contents or null (Existing), made when there is none
    // (Made), or made, shown and brought to the front (Shown).
    std::function<ContentsWindow*(Reach)> contents;
    std::function<void()> printCentre, terms, review;
};
void install(Directory directory);

// The open table of contents, null when there is none.
ContentsWindow* existingContents();
// The table of contents, made (not shown) when there is none.
ContentsWindow* contents();
// Shows the table of contents and brings it to the front.
ContentsWindow* showContents();
void showPrintCentre();
void showTerms();
void showReview();

}  // namespace windows
