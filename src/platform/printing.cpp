/*
 * Opens a print job in one of two ways: through the printer dialog, or, while recording, straight
 * into a numbered PDF file. The job is wrapped in a PageGraphics whose point coordinates scale()
 * turns into printer units. Every drawing call goes through ready(). It starts the painter on
 * first use and issues newPage until begun_ passes page_, so nextPage itself only moves a counter.
 * drawString and stringHeight both split text with lines(), so measured and drawn heights agree.
 */
#include "platform/printing.h"

#include "platform/ui.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtMath>

namespace {
bool g_recording = false;
QString g_folder;
PageGraphics::Recorder g_recorder;
int g_recordedJobs = 0;

QString recordingFolder()
{
    if (!g_folder.isEmpty()) return g_folder;
    // Made once per process and shared by all recorded jobs when no folder is given. A
    // QTemporaryDir removes its folder when it is destroyed.
    static QTemporaryDir own;
    return own.path();
}

// Letter paper with quarter-inch margins.
QPageLayout defaultLayout()
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                       QPageLayout::Point);
}
}  // namespace

void PageGraphics::Recorder::clear()
{
    answers.clear();
    dialogs = 0;
    printed.clear();
}

void PageGraphics::setRecording(bool on, const QString& folder)
{
    g_recording = on;
    g_folder = folder;
}
bool PageGraphics::recording() { return g_recording; }
PageGraphics::Recorder& PageGraphics::recorder() { return g_recorder; }

std::unique_ptr<PageGraphics> PageGraphics::open(const QString& jobName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(Ui::elided(jobName));
    printer->setPageLayout(defaultLayout());
    QString file;
    if (g_recording) {
        ++g_recorder.dialogs;
        // Each recorded dialog takes one queued answer. With answers {true, false}, the first job
        // proceeds, the second returns null, and later ones are accepted.
        if (!g_recorder.answers.isEmpty() && !g_recorder.answers.takeFirst()) return nullptr;
        // Only accepted jobs advance the count, so files come as print-1.pdf, print-2.pdf and so
        // on across the process.
        file = QDir(recordingFolder()).filePath(QStringLiteral("print-%1.pdf").arg(++g_recordedJobs));
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
    } else {
        const Ui::Showing up;
        // The QPointer reads null if the dialog is destroyed while Ui::accepted runs, and the
        // delete below then does nothing.
        const QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), up.owner());
        const bool chosen = Ui::accepted(dialog);
        delete dialog;
        if (!chosen) return nullptr;
    }
    return std::unique_ptr<PageGraphics>(new PageGraphics(std::move(printer), file));
}

PageGraphics::PageGraphics(std::unique_ptr<QPrinter> printer, const QString& recordedFile)
    : printer_(std::move(printer)), recordedFile_(recordedFile)
{
}

PageGraphics::~PageGraphics()
{
    // A job on which nothing was drawn never began the painter, so nothing is sent to the printer.
    if (painter_.isActive()) painter_.end();
}

void PageGraphics::setTextFont(const QString& family) { family_ = family; }

void PageGraphics::setTextSize(double points)
{
    // For example, 0 gives 12, 1000 gives 720, and 9.5 stays 9.5.
    size_ = points > 0 ? qMin(points, kLargestTextSize) : kDefaultTextSize;
}

void PageGraphics::setForeColor(const QColor& colour) { colour_ = colour; }

// For example, a printer at 600 dpi gives about 8.33 device units per point.
double PageGraphics::scale() const { return printer_->resolution() / 72.0; }

int PageGraphics::width() const { return qFloor(printer_->pageLayout().paintRect(QPageLayout::Point).width()); }

int PageGraphics::height() const { return qFloor(printer_->pageLayout().paintRect(QPageLayout::Point).height()); }

QFont PageGraphics::font() const
{
    const QString family = family_.trimmed();
    QFont f(family.isEmpty() || family.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0
                ? QGuiApplication::font().family()
                : family);
    f.setPointSizeF(size_);
    return f;
}

int PageGraphics::textHeight() const
{
    const QFontMetricsF metrics(font(), printer_.get());
    // Line spacing is measured in device units, turned back into points and rounded up. It is
    // never below 1, so each line advances.
    return qMax(1, qCeil(metrics.lineSpacing() / scale()));
}

QStringList PageGraphics::lines(const QString& text, int wrapWidth) const
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = t.split(QLatin1Char('\n'));
    if (wrapWidth <= 0) return paragraphs;

    QStringList out;
    const QFont f = font();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            // An empty paragraph still takes one line, so blank lines keep their height.
            out << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, f, printer_.get());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The wrap width is in points while the layout works in printer units, hence the
            // scaling.
            line.setLineWidth(wrapWidth * scale());
            out << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return out;
}

QString PageGraphics::fitted(const QString& line, int width) const
{
    return QFontMetricsF(font(), printer_.get()).elidedText(line, Qt::ElideMiddle, width * scale());
}

int PageGraphics::stringHeight(const QString& text, int wrapWidth) const
{
    return int(lines(text, wrapWidth).size()) * textHeight();
}

bool PageGraphics::ready()
{
    if (failed_) return false;
    if (begun_ == 0) {
        // failed_ makes later drawing give up at once, without trying again or showing the message
        // again.
        if (!painter_.begin(printer_.get())) {
            failed_ = true;
            Ui::message(QStringLiteral("The printer could not be started."));
            return false;
        }
        begun_ = 1;
        // The file is listed only once something draws, so a job with nothing drawn records no
        // PDF.
        if (!recordedFile_.isEmpty()) g_recorder.printed << recordedFile_;
    }
    // For example, after two nextPage calls page_ is 2 and begun_ is 1. Two newPage calls follow,
    // begun_ becomes 3, and drawing lands on the third sheet.
    while (begun_ <= page_) {
        printer_->newPage();
        ++begun_;
    }
    return true;
}

void PageGraphics::drawString(const QString& text, int x, int y, int wrapWidth)
{
    if (text.isEmpty() || !ready()) return;
    const QFont f = font();
    painter_.setFont(f);
    painter_.setPen(colour_);
    const double s = scale();
    // The painter places text by its baseline, so adding the ascent puts the line's top at y.
    const double ascent = QFontMetricsF(f, printer_.get()).ascent();
    const int lineHeight = textHeight();
    const QStringList ls = lines(text, wrapWidth);
    for (int i = 0; i < ls.size(); ++i)
        if (!ls[i].isEmpty()) painter_.drawText(QPointF(x * s, (y + i * lineHeight) * s + ascent), ls[i]);
}

void PageGraphics::drawPicture(const QImage& picture, int x, int y)
{
    if (picture.isNull() || !ready()) return;
    const double s = scale();
    // Each pixel covers one point, turned into device units.
    painter_.drawImage(QRectF(x * s, y * s, picture.width() * s, picture.height() * s), picture);
}

// Only the counter moves here. ready() begins the sheet at the next drawing, so nextPage calls at
// the end of a job add no blank sheet.
void PageGraphics::nextPage() { ++page_; }
