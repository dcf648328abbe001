// A bank for the main test window's tests and the way the table of contents
// hands a chapter over: chapters with pictures, a video, teaching text,
// flagged notes, a lower-case correct letter, "All of the above", an
// apostrophe and a percent sign, and one chapter without questions.
#pragma once

#include "contents/frmcontents.h"
#include "testsupport.h"
#include "testwindow/frmmain.h"
#include "platform/ui.h"

#include <QString>

namespace mainfixture {

using testing::question;

// Alpha: 3 questions, Beta: 2, Gamma: none, O'Brien's: 2 (7 in all).
inline bankmaker::Bank fixtureBank()
{
    bankmaker::Bank b;
    b.chapters = {"Alpha", "Beta", "Gamma", "O'Brien's"};
    auto q1 = question("What is 2 + 2?", "3", "4", "5", "22", "B", "Alpha");
    q1.memo = "Basic sums NTQ";
    q1.level = "1";
    q1.picture = "sum.jpg";
    q1.teach = "Count on your fingers.";
    q1.snoop = "C";
    auto q2 = question("Which planet is known as the red planet?", "Venus", "Jupiter", "Mars", "Saturn", "c", "Alpha");
    q2.memo = "CodeRQ";
    q2.video = "mars.mp4";
    q2.x = "X";
    q2.elephant = "X";
    q2.e = "X";
    auto q3 = question("What is the boiling point of water?", "100 C", "90 C", "50 C", "120 C", "A", "Alpha");
    q3.memo = "It's 212 F";
    q3.picture = "../x.jpg";
    q3.video = "../v.mp4";
    auto q4 = question("Which of these are oceans?", "Pacific", "Atlantic", "Indian", "All of the above", "D", "Beta");
    auto q5 = question("What gas do plants take in?", "Oxygen", "Carbon dioxide", "Helium", "Neon", "B", "Beta");
    q5.memo = "Not 50% of the air";
    auto q6 = question("Who wrote 'Ulysses'?", "Joyce", "Woolf", "Eliot", "Yeats", "A", "O'Brien's");
    q6.memo = "NTQ and CodeRQ";
    auto q7 = question("What is 100% of 7?", "0", "1", "70", "7", "D", "O'Brien's");
    b.questions = {q1, q2, q3, q4, q5, q6, q7};
    b.markRows = 10;
    return b;
}

// New tests use testing::Rows, which this name forwards to.
using Rows = testing::Rows;

// Sets the stored answer mode, as the Options menu would have left it.
inline void storeMode(const testing::Rows& rows, const QString& mode)
{
    rows.db().SQLExecute("update Settings1 set state=?", {mode});
}

// New tests call testing::openMain, which this name forwards to.
inline frmMain* openOn(const QString& key) { return testing::openMain(key); }

}  // namespace mainfixture
