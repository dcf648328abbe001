// bankmaker: builds a brand-new, encrypted question-bank file with every
// table and the rows the program expects to find on its first start.
//
// The study program itself never creates the bank; this library (and the
// `qbank` command built on it) is how a fresh file comes into being, for
// users, for the test suite and for the benchmarks.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace bankmaker {

// One multiple-choice question as it is stored in the Questions table.
// QNUM and Call are not part of it: they are numbered while writing.
struct Question {
    QString question;
    QString a, b, c, d;
    QString answer;      // "A", "B", "C" or "D"
    QString chapter;     // must name one of Bank::chapters
    QString memo;        // notes
    QString level;       // FF: "1" or "2"; empty stores "2"
    QString picture;     // file name inside "Pictures", or empty
    QString video;       // file name inside "Video", or empty
    QString teach;       // teaching text
    QString x;           // question memory: "X" or empty
    QString elephant;    // elephant memory: "X" or empty
    QString e;           // "X" after any wrong answer
    QString snoop;       // letter chosen at the last answer
    QString remember;    // "R" (not yet answered) or "X"; empty stores "R"
};

struct Bank {
    QStringList chapters;                   // stored in this order
    QStringList highScores;                 // Chapters.Line of the chapter at the same index ("" or missing: none)
    QList<Question> questions;              // stored in this order
    QList<QPair<QString, QString>> terms;   // term, definition
    int markRows = 0;                       // 0 = max(1000, questions)
    // Columns of the settings row that differ from a fresh bank's (for
    // instance the last session: Chapter, Correct, Incorrect, Score...).
    QList<QPair<QString, QString>> settings;
};

// The key every copy of the program opens its bank with.
QString defaultKey();

// Creates `path` as a new encrypted bank holding `bank`. Fails (and leaves
// nothing behind) when `path` already exists; remove it first to replace it.
// The parent folder is created when missing. The new file is readable and
// writable by its owner only.
//
// QNUM is the question's number within its chapter (1..n in the order of
// `questions`), Call its number in the whole bank (1..N). Mark gets
// max(questions, markRows or 1000) rows with IDs 1..M.
bool create(const QString& path, const Bank& bank,
            const QString& key = defaultKey(),
            QString* error = nullptr);

// The bank shipped with the program: a few chapters of real questions and
// a terminology library of a few dozen of their terms.
Bank sampleBank();

// A big, realistic-looking bank for load and speed testing. Texts have
// everyday lengths (a few long case-study questions among them, and some
// accented letters), some questions carry memory marks (X, Elephant,
// Remember "X", Snoop), notes and tags, pictures, videos and teaching text;
// chapters have high scores and the settings row holds a last session on the
// middle chapter, as a bank in use would. The same arguments always give the
// same bank.
Bank largeBank(int questions, int chapters, unsigned seed);

// Gives the chapter of the bank's last session (the settings' "Chapter") a
// name of exactly `length` characters, as another program may store one: its
// own name, a blank, words and " end", so that the name's end shows. The new
// name replaces the old in the chapter list, in the chapter's questions and
// in the last session. False, and the bank as it was, when the settings name
// no chapter of the bank or `length` is shorter than the chapter's name.
bool lengthenSessionChapter(Bank& bank, int length);

} // namespace bankmaker
