// What the study modes, memories, random tests and saved sessions need of the
// main test window: its connection, the chapter key, the question set and a
// few operations on what it shows. The window implements it; the subsystems
// see nothing else of it.
#pragma once

#include "platform/database.h"
#include "printing/questionset.h"
#include "testwindow/session.h"

class StudyHost : public printing::PrintedSet {
public:
    virtual ~StudyHost() = default;

    // The window's connection to the bank (null while it has none).
    virtual Database* bankConnection() const = 0;
    // The chapter key being studied ("All": the whole bank).
    virtual QString chapterKey() const = 0;
    virtual void setChapterKey(const QString& key) = 0;
    // The question set being studied (null before the first select).
    RecordSetPtr questionSet() const override = 0;
    // Makes `set` the question set, shown from its first question, with the
    // position, the session marks and the progress bar in step.
    virtual void useQuestionSet(RecordSetPtr set) = 0;
    // Shows the question at a 0-based index of the set as the position.
    void showPosition(int index) override = 0;
    // The session's counts, flag, mode and position, and showing new ones.
    virtual TestSession session() const = 0;
    virtual void setSession(const TestSession& session) = 0;
    // Closes the test window and brings the table of contents back.
    virtual void leaveToContents() = 0;
    // The chapter key's questions (the whole bank's for "All") from the first
    // one, as the window's opening shows them; a key without questions is then
    // offered to be filled, as the opening offers it: once, after any box up
    // now is answered.
    virtual void restartChapter() = 0;
};
