// Printing: the printer dialog and the page graphics every printout draws on.
//
// Positions and sizes are whole points (1/72 inch) of the page's printable
// area, x from its left edge and y down from its top edge; a text drawn at y
// has the top of its first line at y. The paper is Letter with quarter-inch
// margins unless the printer dialog says otherwise.
//
// Pages begin lazily: the first drawing starts the job, and a page asked for
// with nextPage() is begun only when something is drawn on it (or on a page
// after it). So a job on which nothing was drawn prints nothing at all, and a
// job never ends with a blank sheet.
//
// Tests switch on recording: the dialog is answered from a queue (accepted
// when it is empty) and each job that draws becomes a PDF file.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

class PageGraphics {
public:
    // Size of text set to 0 or less.
    static constexpr double kDefaultTextSize = 12;
    // Largest text size drawn (larger sizes are drawn at it).
    static constexpr double kLargestTextSize = 720;

    // Shows the printer dialog; null when the person cancels it. The job's
    // name (a printout's title) is shown as Ui::elided shows it.
    static std::unique_ptr<PageGraphics> open(const QString& jobName);
    ~PageGraphics();  // ends the job
    PageGraphics(const PageGraphics&) = delete;
    PageGraphics& operator=(const PageGraphics&) = delete;

    // Text settings stay in force until changed, also across pages.
    // "System" (any case) or an empty name is the system's typeface.
    void setTextFont(const QString& family);
    void setTextSize(double points);
    void setForeColor(const QColor& colour);
    QString textFont() const { return family_; }
    double textSize() const { return size_; }
    QColor foreColor() const { return colour_; }

    // The printable area.
    int width() const;
    int height() const;
    // Height of one line at the current typeface and size.
    int textHeight() const;
    // Height drawString takes for the same text and wrap width: one line
    // height for each line. CR, LF and CRLF break lines; a wrap width above 0
    // also breaks them at word boundaries (inside a word only when the word
    // alone is wider) so that none is wider than it.
    int stringHeight(const QString& text, int wrapWidth) const;
    // The lines of a text as drawString draws them at a wrap width.
    QStringList lines(const QString& text, int wrapWidth) const;
    // Draws text in the current typeface, size and colour. Text is never
    // shortened: what does not fit runs on below or past the page's edge.
    void drawString(const QString& text, int x, int y, int wrapWidth = 0);
    // A line of text shortened in its middle, where it is wider than
    // `width`, so that its beginning and its end both show.
    QString fitted(const QString& line, int width) const;
    // Draws a picture at its own size, a pixel to a point, its top left at x, y.
    void drawPicture(const QImage& picture, int x, int y);
    // Ends the current page: later drawing goes to a new page.
    void nextPage();
    // Pages printed so far (0 until something is drawn).
    int pageCount() const { return begun_; }

    // --- recording for tests ---
    struct Recorder {
        QList<bool> answers;  // queued answers to the dialog: false cancels (accepted when empty)
        int dialogs = 0;      // dialogs shown
        QStringList printed;  // PDF files of the jobs that printed, oldest first
        void clear();
    };
    // `folder` "" keeps the PDF files in a temporary folder of the process.
    static void setRecording(bool on, const QString& folder = QString());
    static bool recording();
    static Recorder& recorder();

private:
    PageGraphics(std::unique_ptr<QPrinter> printer, const QString& recordedFile);
    QFont font() const;
    // Starts the job and begins pages up to the current one; false when the
    // printer cannot be started.
    bool ready();
    double scale() const;  // device units per point

    std::unique_ptr<QPrinter> printer_;
    QString recordedFile_;
    QPainter painter_;
    QString family_;
    double size_ = kDefaultTextSize;
    QColor colour_ = Qt::black;
    int page_ = 0;    // the page being drawn on, 0 for the first
    int begun_ = 0;   // pages begun on the printer
    bool failed_ = false;
};
