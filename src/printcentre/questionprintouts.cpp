/*
 * Prints the main test window's question set through the shared page frame: a plain test with
 * optional answer and notes lines, each question with only its correct choice, and a test with
 * each question's picture. printSet opens the printer job, builds a PageFrame from the look and
 * calls a per-question drawer for each question of the set. Each drawer numbers its question as
 * frame.items() + 1 before beginItem counts it, then draws its own lines. pictureOf turns a
 * question's picture name into an image.
 */
#include "printcentre/questionprintouts.h"

#include "bank/words.h"
#include "platform/paths.h"
#include "printing/questionset.h"
#include "testwindow/studyhost.h"

#include <QImage>

namespace printcentre {

using bank::Choice;
using bank::Question;
using printing::choiceLine;
using printing::PageFrame;

namespace {

const QString kAnswerPrefix = QStringLiteral("Answer -->  ");
const QString kNotesPrefix = QStringLiteral("Notes) ");
// Prints the set on the page frame: `item` draws each question's body.
void printSet(StudyHost& host, const PrintLook& look, const QString& job,
              const std::function<void(PageFrame&, const Question&)>& item)
{
    const std::unique_ptr<PageGraphics> page = PageGraphics::open(job);
    // A null page means the job did not open, and nothing at all is printed.
    if (!page) return;
    PageFrame frame(*page, look.frame());
    printing::forEachQuestion(host, [&](const Question& q) { item(frame, q); });
}

// A picture for the test with pictures: none when the name is empty, not a
// bare file name, or its file is missing or does not read as a picture.
QImage pictureOf(const Question& q)
{
    if (q.picture.isEmpty()) return QImage();
    const QString file = Paths::childFile(Paths::pictures(), q.picture);
    return file.isEmpty() ? QImage() : QImage(file);
}

}  // namespace

void printTest(StudyHost& host, const PrintLook& look, TestForm form)
{
    printSet(host, look, QStringLiteral("Test"), [form](PageFrame& frame, const Question& q) {
        // items() is read before beginItem increments it, so this label equals the number
        // beginItem returns: with two questions printed, the third gets 3.
        const QString first = printing::questionLine(frame.items() + 1, q);
        frame.beginItem(first);
        frame.line(first, 1);
        // Only choice D takes one blank line after it, which separates the choices from whatever
        // follows.
        for (Choice c : bank::kChoices) frame.line(choiceLine(q, c), c == Choice::D ? 1 : 0);
        if (form.answers) frame.line(kAnswerPrefix + q.answer, 1);
        if (form.notes) frame.line(kNotesPrefix + q.notes, 1);
    });
}

void printCorrectAnswers(StudyHost& host, const PrintLook& look)
{
    printSet(host, look, QStringLiteral("Questions and correct answers"), [](PageFrame& frame, const Question& q) {
        const QString first = printing::questionLine(frame.items() + 1, q);
        frame.beginItem(first);
        frame.line(first, 1);
        const Choice correct = q.correct();
        // When all four choices count as correct, all four print with two blank lines after D.
        // Otherwise only the correct choice prints, with one blank line for D and two for A to C.
        // No choice prints for None, while the notes line always prints.
        if (bank::allFourSpokenOrPrintedAsCorrect(q)) {
            for (Choice c : bank::kChoices) frame.line(choiceLine(q, c), c == Choice::D ? 2 : 0);
        } else if (correct == Choice::D) {
            frame.line(choiceLine(q, correct), 1);
        } else if (correct != Choice::None) {
            frame.line(choiceLine(q, correct), 2);
        }
        frame.line(kNotesPrefix + q.notes, 1);
    });
}

void printTestWithPictures(StudyHost& host, const PrintLook& look)
{
    printSet(host, look, QStringLiteral("Test with pictures"), [](PageFrame& frame, const Question& q) {
        PageGraphics& page = frame.page();
        const QString first = printing::questionLine(frame.items() + 1, q);
        const QImage picture = pictureOf(q);
        // This break test measures the whole item at body size: the question plus one line, four
        // choices, one line, and for a picture its height plus three lines. An item with a picture
        // therefore moves to the next page whole rather than splitting.
        frame.beginItem([&] {
            const int line = page.textHeight();
            int height = page.stringHeight(first, PageFrame::kWrap) + line;
            for (Choice c : bank::kChoices) height += page.stringHeight(choiceLine(q, c), PageFrame::kWrap);
            height += line;
            if (!picture.isNull()) height += picture.height() + 3 * line;
            return height;
        });
        frame.line(first, 1);
        for (Choice c : bank::kChoices) frame.line(choiceLine(q, c), c == Choice::D ? 1 : 0);
        if (picture.isNull()) return;
        // The picture is drawn at the body's left edge and the current y. The advance then matches
        // the height plus three lines counted in the measure above.
        page.drawPicture(picture, frame.look().left, frame.y());
        frame.advance(picture.height() + 3 * page.textHeight());
    });
}

}  // namespace printcentre
