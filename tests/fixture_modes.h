// A bank whose questions carry chosen memory marks, and helpers that make a
// fresh bank and read the main test window's question set, for the tests of
// the study modes and saved sessions.
#pragma once

#include "contents/frmcontents.h"
#include "testsupport.h"
#include "testwindow/frmmain.h"
#include "platform/ui.h"

#include <QStringList>
#include <memory>

namespace modesfixture {

struct Marks {
    const char* question;  // also its answer texts' stem
    const char* chapter;
    const char* level;
    const char* x;
    const char* elephant;
    const char* remember;
    const char* snoop;
};

// Bank numbers (Call) follow this order: Alpha 1 is 1, Beta 1 is 6, Delta 1 is 11.
const Marks kQuestions[] = {
    {"Alpha 1", "Alpha", "1", "X", "X", "X", "A"},
    {"Alpha 2", "Alpha", "2", "", "X", "R", ""},
    {"Alpha 3", "Alpha", "1", "", "", "R", ""},
    {"Alpha 4", "Alpha", "2", "", "", "X", "C"},
    {"Alpha 5", "Alpha", "2", "X", "", "X", "D"},
    {"Beta 1", "Beta", "1", "X", "", "X", "B"},
    {"Beta 2", "Beta", "2", "", "X", "X", ""},
    {"Beta 3", "Beta", "2", "", "", "R", ""},
    {"Gam'ma 1", "Gam'ma", "1", "X", "", "X", "A"},
    {"Gam'ma 2", "Gam'ma", "2", "", "", "X", ""},
    {"Delta 1", "Delta", "2", "", "", "X", ""},
};

inline bankmaker::Bank fixtureBank()
{
    bankmaker::Bank b;
    b.chapters = {"Alpha", "Beta", "Gam'ma", "Delta", "Empty"};
    for (const Marks& m : kQuestions) {
        bankmaker::Question q;
        q.question = m.question;
        q.a = QString(m.question) + " a";
        q.b = QString(m.question) + " b";
        q.c = QString(m.question) + " c";
        q.d = QString(m.question) + " d";
        q.answer = "A";
        q.chapter = m.chapter;
        q.level = m.level;
        q.x = m.x;
        q.elephant = m.elephant;
        q.e = m.elephant;
        q.remember = m.remember;
        q.snoop = m.snoop;
        b.questions << q;
    }
    b.markRows = 40;
    return b;
}

// A new bank file for one test, with no window open and the recorders on.
inline std::unique_ptr<TestBank> freshBank(const bankmaker::Bank& data)
{
    testing::closeAllWindows();
    auto made = std::make_unique<TestBank>(&data);
    testing::useRecorders();
    return made;
}

// Removing the bank closes every window first.
inline void closeBank(std::unique_ptr<TestBank>& made) { made.reset(); }

// New tests call testing::openMain, which this name forwards to.
inline frmMain* openMain(const QString& key) { return testing::openMain(key); }

// The Question column of every row of the window's question set, in order.
inline QStringList setQuestions(frmMain* w)
{
    QStringList out;
    if (!w->questionSet()) return out;
    const int at = w->questionSet()->position();
    for (w->questionSet()->MoveFirst(); !w->questionSet()->eof(); w->questionSet()->MoveNext()) out << w->questionSet()->field("Question");
    w->questionSet()->moveTo(at);
    return out;
}

inline QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

}  // namespace modesfixture
