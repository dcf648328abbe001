// A bank for the print centre's tests: a chapter of questions with a
// picture, a missing picture, a picture name that leaves its folder, a
// lower-case answer, an answer that names no choice, "All the above." and
// notes over two lines; a chapter of 8 and one of 101 questions; a small
// terminology library. Helpers open the print centre from the main test
// window and read printed files line by line.
#pragma once

#include "fixture_mainwindow.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "printcentre/frmbuild.h"

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

namespace printfixture {

using testing::question;

inline bankmaker::Bank bank()
{
    bankmaker::Bank b;
    b.chapters = {"Rocks", "Eight", "Many"};
    auto q1 = question("Which rock forms from lava?", "Basalt", "Marble", "Slate", "Chalk", "A", "Rocks");
    q1.memo = "Igneous\rIt cools fast";
    q1.picture = "rock.png";
    auto q2 = question("Which answer is stored wrongly?", "One", "Two", "Three", "Four", "E", "Rocks");
    q2.picture = "missing.png";
    auto q3 = question("Which rock is metamorphic?", "Granite", "Basalt", "Marble", "Chalk", "c", "Rocks");
    q3.memo = "Heat and pressure";
    q3.picture = "../rock.png";
    auto q4 = question("Which are rocks?", "Granite", "Basalt", "Marble", "ALL THE ABOVE.", "D", "Rocks");
    q4.picture = "bad.png";
    auto q5 = question("Which is sedimentary?", "Granite", "Basalt", "Marble", "Chalk", "d", "Rocks");
    q5.memo = "NTQ";
    b.questions = {q1, q2, q3, q4, q5};
    for (int i = 1; i <= 8; ++i)
        b.questions << question(QString("Card %1?").arg(i), "a", "b", "c", "d", QString("ABCD"[i % 4]), "Eight");
    for (int i = 1; i <= 101; ++i) {
        // Every fifth question wraps over several lines.
        const QString text = i % 5 ? QString("Question %1?").arg(i)
                                   : QString("Question %1 reads on and on ").arg(i) + QString("and on ").repeated(40);
        b.questions << question(text, "w", "x", "y", "z", QString("ABCD"[i % 4]), "Many");
    }
    b.terms = {{"Magma", "Molten rock below ground"},
               {"Basalt", "A dark volcanic rock"},
               {"Anticline", "An arch-shaped fold"},
               {"Basalt", "Stored twice"}};
    b.markRows = 200;
    return b;
}

// Each test's own bank of the fixture, with every window closed around it
// and the recorders on.
struct FreshBank {
    bankmaker::Bank data = printfixture::bank();
    std::unique_ptr<TestBank> bank;
    void open()
    {
        testing::failOnWrongNames();
        testing::closeAllWindows();
        bank = std::make_unique<TestBank>(&data);
        testing::useRecorders();
    }
    void close()
    {
        testing::closeAllWindows();
        bank.reset();
    }
};

// The picture of the first question: 40 x 30 pixels of red.
constexpr int kPictureWidth = 40;
constexpr int kPictureHeight = 30;

// A folder beside a pretend executable with its "Pictures" folder: one good
// picture, one file that is not a picture.
class PicturesFolder {
public:
    PicturesFolder()
    {
        QDir(app_.path()).mkpath("Pictures");
        QImage red(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
        red.fill(Qt::red);
        red.save(app_.filePath("Pictures/rock.png"));
        red.save(app_.filePath("rock.png"));  // outside the folder
        QFile bad(app_.filePath("Pictures/bad.png"));
        bad.open(QIODevice::WriteOnly);
        bad.write("not a picture");
        Paths::setAppDir(app_.path());
    }
    ~PicturesFolder() { Paths::setAppDir(QString()); }

private:
    QTemporaryDir app_;
};

// The main test window on a chapter, then the print centre from its Print
// button, printing in a known typeface.
inline frmBuild* openPrintCentre(const QString& key)
{
    frmMain* main = mainfixture::openOn(key);
    main->push("cmdBuild");
    frmBuild* centre = frmBuild::existing();
    centre->setText("txtFont", "DejaVu Sans");
    return centre;
}

// The file the last job printed ("" when none did).
inline QString lastPrinted() { return PageGraphics::recorder().printed.value(PageGraphics::recorder().printed.size() - 1); }

// A printed line: its page, where it stands and its words joined by blanks.
struct PrintedLine {
    int page = 0;
    double x = 0, y = 0;
    QString text;
};

// The lines of a printed file, page by page, top to bottom.
inline QList<PrintedLine> printedLines(const QString& pdf)
{
    QList<testing::PdfWord> words = testing::pdfWords(pdf);
    std::stable_sort(words.begin(), words.end(), [](const testing::PdfWord& a, const testing::PdfWord& b) {
        if (a.page != b.page) return a.page < b.page;
        if (qAbs(a.y - b.y) > 2) return a.y < b.y;
        return a.x < b.x;
    });
    QList<PrintedLine> lines;
    for (const testing::PdfWord& w : words) {
        if (!lines.isEmpty() && lines.last().page == w.page && qAbs(lines.last().y - w.y) <= 2)
            lines.last().text += ' ' + w.text;
        else
            lines << PrintedLine{w.page, w.x, w.y, w.text};
    }
    return lines;
}

// The texts of the printed lines alone.
inline QStringList printedTexts(const QString& pdf)
{
    QStringList out;
    for (const PrintedLine& l : printedLines(pdf)) out << l.text;
    return out;
}

// The printed line that begins with `start` (page 0 when there is none).
inline PrintedLine lineStarting(const QList<PrintedLine>& lines, const QString& start)
{
    for (const PrintedLine& l : lines)
        if (l.text.startsWith(start)) return l;
    return {};
}

}  // namespace printfixture
