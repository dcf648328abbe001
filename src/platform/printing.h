// Printing: the printer dialog, page graphics and wrapped text. Tests switch
// on recording, which skips the dialog and prints into PDF files instead.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

class PrintJob {
public:
    PrintJob();
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Asks for a printer (or, when recording, opens the next PDF file);
    // false when the person cancels or nothing can be printed.
    bool begin(const QString& title);
    QPainter& painter() { return painter_; }
    // The printable page in device units, with the origin at its top left.
    QRectF page() const;
    // A length in points (1/72 inch) in device units; fonts keep their point sizes.
    qreal points(qreal pt) const;
    void newPage();
    // Draws `text` wrapped into the page's width from `top`; returns the height used.
    qreal drawWrapped(const QString& text, qreal left, qreal top, qreal width, const QFont& font,
                      const QColor& colour = Qt::black);
    void end();
    int pageCount() const { return pages_; }

    // --- recording for tests ---
    static void setRecording(bool on, const QString& folder = QString());
    static bool recording();
    // The PDF files printed while recording, oldest first.
    static QStringList& printed();

private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    int pages_ = 0;
    bool active_ = false;
};
