// Printing through the platform layer: recorded jobs become PDF files whose
// text can be read back.
#include "platform/printing.h"
#include "testsupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::failOnWrongNames(); }
    void printsWrappedTextOnPages();
};

void TestPrinting::printsWrappedTextOnPages()
{
    QTemporaryDir dir;
    PrintJob::setRecording(true, dir.path());
    PrintJob job;
    QVERIFY(job.begin("Chapter test"));
    const QRectF page = job.page();
    QVERIFY(page.width() > job.points(400));
    const QString longText = QString("Which of these rocks forms when lava cools quickly at the surface? ").repeated(4);
    const qreal h = job.drawWrapped(longText, job.points(36), job.points(36), job.points(300), QFont("DejaVu Sans", 10));
    QVERIFY(h > job.points(30));  // wrapped onto several lines
    job.newPage();
    job.drawWrapped("Answer key: 1. B", job.points(36), job.points(36), job.points(300), QFont("DejaVu Sans", 10));
    job.end();
    QCOMPARE(job.pageCount(), 2);
    QCOMPARE(PrintJob::printed().size(), 1);

    QProcess p;
    p.start("pdftotext", {"-layout", PrintJob::printed().first(), "-"});
    QVERIFY(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains("lava cools"), qPrintable(text));
    QVERIFY(text.contains("Answer key: 1. B"));
    QCOMPARE(text.count('\f'), 2);  // two pages
}

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
