/*
 * Binds the window's clear-memory menu items and buttons to Memories, whose handlers each confirm
 * and then clear one kind of memory through bank::Questions, over the whole bank or the chapter
 * key. clear returns the number of rows written, or -1, and reportCleared turns that into one of
 * three messages. Chapter clears that wrote rows load the chapter again as the question set, while
 * whole-bank clears leave the screen as it is. clearMarkers is the exception: it asks nothing and
 * reloads the whole bank.
 */
#include "modes/memories.h"
#include "platform/window.h"

#include "bank/questions.h"
#include "bank/words.h"
#include "modes/questionsets.h"
#include "modes/texts.h"
#include "platform/ui.h"

namespace modes {

namespace {

using Memory = bank::Questions::Memory;

const char* const kQuestionMemoryNote =
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
const char* const kElephantNote =
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you reset the Standard "
    "Question Memory.";

QString confirmation(const char* question, const char* note)
{
    // The confirmation is the question, two line breaks, then the note.
    return QString::fromUtf8(question) + bank::kLineBreak + bank::kLineBreak + QString::fromUtf8(note);
}

// Rows written, -1 when the write failed.
int clear(StudyHost& host, Memory memory, const bank::Scope& scope)
{
    Database* db = host.bankConnection();
    // No bank connection counts as a failed write, -1.
    return db ? bank::Questions(*db).clear(memory, scope) : -1;
}

// The closing message, only when rows were written.
void reportCleared(int written)
{
    // The three outcomes are: -1 means not written, 0 means nothing found, and anything more shows
    // the exit-for-changes text.
    if (written < 0) Ui::message(kNotWritten);
    else if (written == 0) Ui::message(kNothingFound);
    else Ui::message(kExitForChanges);
}

// Every question of the bank at once; the question set on screen stays.
void clearWholeBank(StudyHost& host, const QString& question, Memory memory)
{
    if (!Ui::confirm(question)) return;
    int written;
    {
        Ui::WaitCursor wait;
        // The wait cursor covers only the clear itself, not the confirmation or the report.
        written = clear(host, memory, bank::Scope::bank());
    }
    reportCleared(written);
}

// The questions of the chapter key; the chapter then becomes the question
// set, shown from its first question with its memories as they now are.
void clearChapter(StudyHost& host, const QString& question, Memory memory)
{
    if (!Ui::confirm(question)) return;
    int written;
    {
        Ui::WaitCursor wait;
        const bank::Scope chapter = bank::Scope::ofChapter(host.chapterKey());
        written = clear(host, memory, chapter);
        // The reload happens inside the wait cursor and only after rows were written, so a failed
        // or empty clear keeps the current set.
        if (written > 0) loadMembers(host, bank::Questions::Filter::Everything, chapter);
    }
    reportCleared(written);
}

}  // namespace

// Construction binds eight handlers on `w`, and the host reference is kept for every later clear.
Memories::Memories(StudyHost& host, Window& w) : host_(host)
{
    using M = Memories;
    w.bindMenu("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", this,
               &M::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action);
    w.bindMenu("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase", this,
               &M::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action);
    w.bindAction("cmdClearMemory", this, &M::cmdClearMemory_Action);
    w.bindMenu("ClearElephantChapter", this, &M::_ClearElephantChapter_Action);
    w.bindMenu("ClearAllElephantMemory", this, &M::_ClearAllElephantMemory_Action);
    w.bindAction("cmdClearElephant", this, &M::cmdClearElephant_Action);
    w.bindAction("cmdClearSnoop", this, &M::cmdClearSnoop_Action);
    w.bindMenu("ClearMarkers", this, &M::_ClearMarkers_Action);
}

void Memories::clearWrongOfChapter()
{
    clearChapter(host_,
                 confirmation("Are you sure you want to delete the Question Memory For This Chapter? ",
                              kQuestionMemoryNote),
                 Memory::Wrong);
}

void Memories::clearWrongOfBank()
{
    clearWholeBank(host_,
                   confirmation("Are you sure you want to delete the Question Memory For The Entire Database? ",
                                kQuestionMemoryNote),
                   Memory::Wrong);
}

void Memories::clearElephantOfChapter()
{
    clearChapter(host_,
                 confirmation("Are you sure you want to delete the Elephant Memory For This Chapter? ", kElephantNote),
                 Memory::Elephant);
}

void Memories::clearElephantOfBank()
{
    clearWholeBank(host_,
                   confirmation("Are you sure you want to delete the Elephant Memory For The Entire Database? ",
                                kElephantNote),
                   Memory::Elephant);
}

void Memories::clearSnoop()
{
    // The Snoop Memory is cleared bank-wide only, with its own note.
    clearWholeBank(host_,
                   confirmation("Are you sure you want to reset the Snoop Memory? ",
                                "The Snoop Memory keeps track of your answer choices for each question."),
                   Memory::Snoop);
}

void Memories::clearMarkers()
{
    // Markers are cleared without confirmation over the whole bank; if rows were written, every
    // question of the bank is loaded as the set.
    const int written = clear(host_, Memory::Answered, bank::Scope::bank());
    if (written > 0) loadMembers(host_, bank::Questions::Filter::Everything, bank::Scope::bank());
    reportCleared(written);
}

}  // namespace modes
