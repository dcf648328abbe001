#include "printcentre/questionprintouts.h"

#include "bank/words.h"
#include "platform/paths.h"
#include "printing/questionset.h"
#include "testwindow/studyhost.h"

#include <QImage>

namespace printcentre {

using printing::PageFrame;
using printing::SetQuestion;

namespace {

const QString kAnswerPrefix = QStringLiteral("Answer -->  ");
const QString kNotesPrefix = QStringLiteral("Notes) ");
// A correct choice D of this text stands for all four choices.
const QString kAllTheAbove = QStringLiteral("All the above.");

QString itemLine(int number, const SetQuestion& q) { return QString::number(number) + QStringLiteral(") ") + q.question; }

// Prints the set on the page frame: `item` draws each question's body.
void printSet(StudyHost& host, const PrintLook& look, const QString& job,
              const std::function<void(PageFrame&, const SetQuestion&)>& item)
{
    const std::unique_ptr<PageGraphics> page = PageGraphics::open(job);
    if (!page) return;
    PageFrame frame(*page, look.frame());
    printing::forEachQuestion(host, [&](const SetQuestion& q) { item(frame, q); });
}

// A picture for the test with pictures: none when the name is empty, not a
// bare file name, or its file is missing or does not read as a picture.
QImage pictureOf(const SetQuestion& q)
{
    if (q.picture.isEmpty()) return QImage();
    const QString file = Paths::childFile(Paths::pictures(), q.picture);
    return file.isEmpty() ? QImage() : QImage(file);
}

}  // namespace

void printTest(StudyHost& host, const PrintLook& look, TestForm form)
{
    printSet(host, look, QStringLiteral("Test"), [form](PageFrame& frame, const SetQuestion& q) {
        const QString first = itemLine(frame.items() + 1, q);
        frame.beginItem(first);
        frame.line(first, 1);
        for (int i = 0; i < 4; ++i) frame.line(q.choiceLine(i), i == 3 ? 1 : 0);
        if (form.answers) frame.line(kAnswerPrefix + q.answer, 1);
        if (form.notes) frame.line(kNotesPrefix + q.notes, 1);
    });
}

void printCorrectAnswers(StudyHost& host, const PrintLook& look)
{
    printSet(host, look, QStringLiteral("Questions and correct answers"), [](PageFrame& frame, const SetQuestion& q) {
        const QString first = itemLine(frame.items() + 1, q);
        frame.beginItem(first);
        frame.line(first, 1);
        const int correct = q.correct();
        if (correct == 3 && bank::same(q.d, kAllTheAbove)) {
            for (int i = 0; i < 4; ++i) frame.line(q.choiceLine(i), i == 3 ? 2 : 0);
        } else if (correct == 3) {
            frame.line(q.choiceLine(3), 1);
        } else if (correct >= 0) {
            frame.line(q.choiceLine(correct), 2);
        }
        frame.line(kNotesPrefix + q.notes, 1);
    });
}

void printTestWithPictures(StudyHost& host, const PrintLook& look)
{
    printSet(host, look, QStringLiteral("Test with pictures"), [](PageFrame& frame, const SetQuestion& q) {
        PageGraphics& page = frame.page();
        const QString first = itemLine(frame.items() + 1, q);
        const QImage picture = pictureOf(q);
        frame.beginItem([&] {
            const int line = page.textHeight();
            int height = page.stringHeight(first, PageFrame::kWrap) + line;
            for (int i = 0; i < 4; ++i) height += page.stringHeight(q.choiceLine(i), PageFrame::kWrap);
            height += line;
            if (!picture.isNull()) height += picture.height() + 3 * line;
            return height;
        });
        frame.line(first, 1);
        for (int i = 0; i < 4; ++i) frame.line(q.choiceLine(i), i == 3 ? 1 : 0);
        if (picture.isNull()) return;
        page.drawPicture(picture, frame.look().left, frame.y());
        frame.advance(picture.height() + 3 * page.textHeight());
    });
}

}  // namespace printcentre
