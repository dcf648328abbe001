#include "platform/printing.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>

namespace {
bool g_recording = false;
QString g_folder;
QStringList g_printed;
}  // namespace

PrintJob::PrintJob() = default;

PrintJob::~PrintJob() { end(); }

void PrintJob::setRecording(bool on, const QString& folder)
{
    g_recording = on;
    g_folder = folder.isEmpty() ? QDir::tempPath() : folder;
}
bool PrintJob::recording() { return g_recording; }
QStringList& PrintJob::printed() { return g_printed; }

bool PrintJob::begin(const QString& title)
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(title);
    if (g_recording) {
        const QString file = QDir(g_folder).filePath(QStringLiteral("print-%1.pdf").arg(g_printed.size() + 1));
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(file);
        g_printed << file;
    } else {
        QPrintDialog dlg(printer_.get(), QApplication::activeWindow());
        dlg.setWindowTitle(title);
        if (dlg.exec() != QDialog::Accepted) return false;
    }
    if (!painter_.begin(printer_.get())) return false;
    active_ = true;
    pages_ = 1;
    return true;
}

QRectF PrintJob::page() const
{
    if (!printer_) return {};
    const QRect r = printer_->pageLayout().paintRectPixels(printer_->resolution());
    return QRectF(0, 0, r.width(), r.height());
}

qreal PrintJob::points(qreal pt) const { return printer_ ? pt * printer_->resolution() / 72.0 : pt; }

void PrintJob::newPage()
{
    if (!active_) return;
    printer_->newPage();
    ++pages_;
}

qreal PrintJob::drawWrapped(const QString& text, qreal left, qreal top, qreal width, const QFont& font,
                            const QColor& colour)
{
    if (!active_) return 0;
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(colour);
    const QRectF bounds = painter_.boundingRect(QRectF(left, top, width, 1e6), Qt::TextWordWrap, text);
    painter_.drawText(QRectF(left, top, width, bounds.height()), Qt::TextWordWrap, text);
    painter_.restore();
    return bounds.height();
}

void PrintJob::end()
{
    if (!active_) return;
    painter_.end();
    active_ = false;
}
