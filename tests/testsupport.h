// Shared test fixture: a throw-away documents and desktop folder holding a
// bank made by the bank maker, one reader of its rows, recorders in place of
// message boxes, speech and sound, the openers of the table of contents and
// the main test window, and a way to close every window between tests.
#pragma once

#include "bankmaker.h"
#include "platform/database.h"
#include "testwindow/studyhost.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class QWidget;
class Window;
class frmContents;
class frmMain;

namespace testing {
class Rows;
}

class TestBank {
public:
    // Creates the folders and, unless `bank` is null, the bank file.
    explicit TestBank(const bankmaker::Bank* bank = nullptr);
    ~TestBank();

    QString documents() const;
    QString desktop() const;
    QString bankFile() const;
    // A fresh connection on the bank (the way the program opens it), for a
    // test that needs a connection of its own.
    std::unique_ptr<Database> open() const;
    // The bank's reader, on one connection opened at its first use.
    const testing::Rows& rows() const;
    // The first column of every row a select returns, read by rows().
    QStringList column(const QString& sql, const QVariantList& params = {}) const;
    QString value(const QString& sql, const QVariantList& params = {}) const;

private:
    QTemporaryDir dir_;
    mutable std::unique_ptr<testing::Rows> rows_;  // closed before the folder goes
};

namespace testing {

// Reads rows on one connection of its own (opening a connection derives the
// key, which takes a while, so a bank keeps one: TestBank::rows()).
class Rows {
public:
    explicit Rows(const TestBank& bank);
    ~Rows();
    // The first column of every row a select returns.
    QStringList column(const QString& sql, const QVariantList& params = {}) const;
    QString value(const QString& sql, const QVariantList& params = {}) const;
    // One column of the question with this ID.
    QString cell(const QString& column, int id) const;
    // The session mark of the question with this ID.
    QString mark(int id) const;
    Database& db() const { return *db_; }

private:
    std::unique_ptr<Database> db_;
};

// The openers clear nothing after opening: what a window's opening said or
// asked stays recorded for the test to check.
// Switches to the recorders (see useRecorders) and opens the table of contents.
frmContents* openContents();
// Opens the main test window on a chapter key ("All" for the whole bank) as
// the table of contents hands it over: the key goes into the contents
// window's fields, then the main window is created and takes it. A main
// window already open on another key is given the key and reloads its set.
frmMain* openMain(const QString& key);

// Switches every person-facing service to its recorder (messages, questions,
// files, URLs, speech, sound, spelling, the printer) and clears what was
// recorded.
void useRecorders();
// Closes every window of the program and lets Qt delete them.
void closeAllWindows();
// A question with its text, four choices, correct letter and chapter.
bankmaker::Question question(const QString& text, const QString& a, const QString& b, const QString& c,
                             const QString& d, const QString& answer, const QString& chapter);
// A small bank: chapters "Alpha" (3 questions), "Beta" (2), "Gamma" (0).
bankmaker::Bank smallBank();
// A bank as another program may make it: chapters "Biology" and "biology"
// (names that differ only in letter case, one question each) and "Chemistry".
bankmaker::Bank caseTwinBank();
// Makes the running test fail when a window is asked for a control, timer or
// menu handler it does not have, or an event is bound twice (call it from
// each test class's init()).
void failOnWrongNames();
// Types "Ctrl+V" or "Shift+Insert" into `target` as a person does: the
// modifier pressed first and let go last.
void typePasteKey(QWidget* target, const QString& keys);
// Lets queued events run (deferred deletes, single-shot timers due now).
void settle();
// Gives the main test window's session these counts and score, as answering
// would have left them; the answered count stays unless one is given.
void setCounts(StudyHost& host, int correct, int incorrect, int score, int answered = -1);

// A word of a printed PDF file and where it stands: its page (1 for the
// first) and the top left of its box in points of the printable area (the
// page less the quarter-inch margins of the program's printouts).
struct PdfWord {
    int page = 0;
    double x = 0, y = 0;
    QString text;
};
QList<PdfWord> pdfWords(const QString& pdf);
// The text of a printed PDF file, pages separated by form feeds.
QString pdfText(const QString& pdf);
}  // namespace testing
