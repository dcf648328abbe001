// What the table of contents hands the main test window, once: the chapter
// key to study and what the window shows first.
#pragma once

#include <QString>

namespace testwindow {

struct Handoff {
    enum class First {
        Chapter,           // the key's questions from the first, as the opening shows them
        Unanswered,        // the unanswered questions (of the whole bank when the contents are on "All")
        Elephants,         // the Elephant questions, likewise
        Mistakes,          // the incorrectly answered questions, likewise
        LastSession,       // the last session resumed
        SessionReport,     // the session report printed
        WrongAnswers,      // the incorrectly answered questions of the key printed
        FoundQuestion,     // the set's question whose text is `question`
        NewQuestions,      // the questions flagged as new in their notes (the key kept)
        ChangedQuestions,  // the questions flagged as updated (the key kept)
    };
    QString chapterKey;  // a chapter name, or "All" for the whole bank
    First first = First::Chapter;
    QString question;  // FoundQuestion: the question's text

    // The searches of the flagged questions leave an open window's key as it is.
    bool keepsOpenKey() const { return first == First::NewQuestions || first == First::ChangedQuestions; }
};

}  // namespace testwindow
