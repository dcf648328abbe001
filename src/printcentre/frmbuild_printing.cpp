// The print centre's printouts: the question set's tests, lists, grids and
// flash cards, and the terminology tests and glossary.
#include "frmbuild.h"

#include "bank/numbers.h"
#include "platform/speech.h"
#include "platform/ui.h"
#include "printcentre/answergrids.h"
#include "printcentre/flashcards.h"
#include "printcentre/questionprintouts.h"
#include "printcentre/termprintouts.h"
#include "shell/bankopen.h"
#include "testwindow/frmmain.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace printcentre;

namespace {
// The lines kept free below a term's first line in the page-break test. A custom test (10) moves
// an item to a new page sooner than a random one (5); both are below the frame's default of 13.
constexpr int kCustomBreakLines = 10;
constexpr int kRandomBreakLines = 5;
}  // namespace

// --- the four tests --------------------------------------------------------

void frmBuild::optNoAnswers_Action() { setEnabledOf("cmdBuild", true); }
void frmBuild::optAnswers_Action() { setEnabledOf("cmdBuild", true); }
void frmBuild::optNotes_Action() { setEnabledOf("cmdBuild", true); }
void frmBuild::optNotesAnswers_Action() { setEnabledOf("cmdBuild", true); }

void frmBuild::cmdBuild_Action()
{
    // The options are tested in this order, and the first checked one decides. With none checked,
    // nothing prints.
    auto on = [this](const char* option) { return c<QRadioButton>(option)->isChecked(); };
    if (on("optNotes")) PrintNotesNoAnswers();
    else if (on("optNotesAnswers")) PrintAnswersAndNotes();
    else if (on("optAnswers")) PrintAnswers();
    else if (on("optNoAnswers")) PrintQuestions();
}

void frmBuild::PrintQuestions()
{
    // setToPrint returning null stops every printout here. The TestForm pairs are {answers,
    // notes}: {true, false} adds the answer line, {false, true} the notes line.
    if (frmMain* main = setToPrint()) printTest(*main, printLook(), {false, false});
}

void frmBuild::PrintAnswers()
{
    if (frmMain* main = setToPrint()) printTest(*main, printLook(), {true, false});
}

void frmBuild::PrintNotesNoAnswers()
{
    if (frmMain* main = setToPrint()) printTest(*main, printLook(), {false, true});
}

void frmBuild::PrintAnswersAndNotes()
{
    if (frmMain* main = setToPrint()) printTest(*main, printLook(), {true, true});
}

// --- the other printouts of the question set -------------------------------

void frmBuild::PushButton1_Action()
{
    if (frmMain* main = setToPrint()) printCorrectAnswers(*main, printLook());
}

void frmBuild::cmdPrintPictures_Action()
{
    if (frmMain* main = setToPrint()) printTestWithPictures(*main, printLook());
}

void frmBuild::cmdAnswers_Action()
{
    // printGrid returns a page count. Passing item 0 makes showCounters leave txtN alone and
    // update only txtP.
    if (frmMain* main = setToPrint()) showCounters(0, printGrid(*main, printLook(), Grid::AnswerKey));
}

void frmBuild::cmdAnswerSheet_Action()
{
    if (frmMain* main = setToPrint()) showCounters(0, printGrid(*main, printLook(), Grid::AnswerSheet));
}

void frmBuild::cmdCorrection_Action()
{
    if (frmMain* main = setToPrint()) showCounters(0, printGrid(*main, printLook(), Grid::CorrectionKey));
}

void frmBuild::cmdFlash1_Action()
{
    if (frmMain* main = setToPrint()) printFlashCards(*main, printLook(), CardSide::Questions);
}

void frmBuild::cmdFlash2_Action()
{
    if (frmMain* main = setToPrint()) printFlashCards(*main, printLook(), CardSide::Answers);
}

void frmBuild::cmdRead_Action()
{
    // helpSpeaking_ flips only on this button, not when speech ends on its own. A press after the
    // directions finish therefore takes the Stop branch and sets the caption back to Help.
    if (!helpSpeaking_) {
        for (const QString& sentence : flashCardDirections()) Speech::speak(sentence, false);
        setText("cmdRead", QStringLiteral("Stop"));
    } else {
        Speech::speak(QStringLiteral(" "), true);
        setText("cmdRead", QStringLiteral("Help"));
    }
    helpSpeaking_ = !helpSpeaking_;
}

// --- terminology ------------------------------------------------------------

void frmBuild::showCounters(int item, int page)
{
    // A cancelled printer dialog gives a count of 0 pages, so the hidden counters keep the
    // previous printout's values.
    if (page <= 0) return;  // nothing printed
    if (item > 0) setText("txtN", QString::number(item));
    setText("txtP", QString::number(page));
}

void frmBuild::useDefaultTitle(const QString& title)
{
    if (c<QRadioButton>("optDefaultTitle")->isChecked()) setText("txtTestTitle", title);
}

void frmBuild::printTerms(const std::optional<QVector<TermRow>>& rows, bool jeopardy, int breakLines)
{
    // An empty optional means the read failed and readOrTell has already shown a message, so
    // nothing prints and the counters stay.
    if (!rows) return;
    const PrintedCount done =
        printTermTest(*rows, printLook(), jeopardy ? TermForm::Jeopardy : TermForm::Test, breakLines);
    showCounters(done.items, done.pages);
}

void frmBuild::printCustomTerms(const QString& title, bool jeopardy)
{
    useDefaultTitle(title);
    printTerms(vocabularyRows(*QVR5), jeopardy, kCustomBreakLines);
}

void frmBuild::printRandomTerms(const QString& countBox, const QString& title, bool jeopardy)
{
    // The bank must open before the count is checked. When either step fails, the title box is
    // left untouched.
    if (!openBankOrQuit(QVR5)) return;
    int count = 0;
    if (!bank::parseWholeCount(text(countBox), &count)) {
        Ui::message(QString::fromUtf8(bank::kNotNumeric));
        c(countBox)->setFocus();
        return;
    }
    // The title box is set before printTerms calls printLook(), and before the rows are read.
    useDefaultTitle(title);
    printTerms(randomTermRows(*QVR5, count), jeopardy, kRandomBreakLines);
}

void frmBuild::cmCustomTest_Action() { printCustomTerms(QStringLiteral("Custom Vocab Test"), false); }

void frmBuild::cmdCustomJeopardy_Action() { printCustomTerms(QStringLiteral("Custom Jeopardy Vocab Test"), true); }

void frmBuild::cmdTermTest_Action() { printRandomTerms("txtRanTest", QStringLiteral("Random Terminology Test"), false); }

void frmBuild::cmdRanJep_Action() { printRandomTerms("txtJep", QStringLiteral("Random Jeopardy Test"), true); }

void frmBuild::cmdGlossary_Action()
{
    useDefaultTitle(QStringLiteral("Glossary"));
    const std::optional<QVector<TermRow>> rows = glossaryRows(*QVR5);
    if (!rows) return;
    // The glossary uses its own break lines inside printGlossary, so only the numbering comes from
    // this window.
    const PrintedCount done = printGlossary(*rows, printLook(), c<QCheckBox>("chkNumbered")->isChecked());
    showCounters(done.items, done.pages);
}
