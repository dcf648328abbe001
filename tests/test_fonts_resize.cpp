// The question font chosen by the student keeps its size through resizing.
#include "fixture_mainwindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QTextEdit>
#include <QtTest>

class TestFontsResize : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function, so each test starts with the helpers
    // failOnWrongNames and useRecorders switched on.
    void init()
    {
        testing::failOnWrongNames();
        testing::useRecorders();
    }
    void chosenSizeFollowsTheWindow();
    void standardSizeIsTheInterfaceFontsSize();
};

void TestFontsResize::chosenSizeFollowsTheWindow()
{
    const auto b = mainfixture::fixtureBank();
    TestBank bank(&b);
    // The stored size is written before openMain, so the window opens with the question area at 18
    // px at design size.
    bank.rows().db().SQLExecute("update Settings1 set fontbold='18'");
    frmMain* w = testing::openMain("Alpha");
    w->show();
    QTRY_COMPARE(w->area()->size(), w->designSize());
    QCOMPARE(QFontInfo(w->c("txtQuestion")->font()).pixelSize(), 18);
    // The window keeps its frame, so adding one design size to its current size makes the area
    // exactly twice the design size, and every chosen size doubles: 18 becomes 36.
    w->resize(w->size() + w->designSize());
    QTRY_COMPARE(w->area()->size(), w->designSize() * 2);
    QCOMPARE(QFontInfo(w->c("txtQuestion")->font()).pixelSize(), 36);
    QCOMPARE(QFontInfo(w->c("txtA")->font()).pixelSize(), 36);
    // A size chosen while the window is large is still the chosen size.
    w->setText("txtFontSize", "12");
    // The entered 12 counts at design scale: at double size it shows as 24 px, and back at design
    // size it is 12 again, not 6.
    w->push("cmdOk");
    QCOMPARE(QFontInfo(w->c("txtQuestion")->font()).pixelSize(), 24);
    w->resize(w->size() - w->designSize());
    QTRY_COMPARE(w->area()->size(), w->designSize());
    QCOMPARE(QFontInfo(w->c("txtQuestion")->font()).pixelSize(), 12);
}

// Size 0 is the standard size: the interface font's, also after another size.
void TestFontsResize::standardSizeIsTheInterfaceFontsSize()
{
    const auto b = mainfixture::fixtureBank();
    TestBank bank(&b);
    frmMain* w = testing::openMain("Alpha");
    w->show();
    QTRY_COMPARE(w->area()->size(), w->designSize());
    const QFont standard = QApplication::font();
    // A font set in points reports pixelSize -1, so the comparison below is only meaningful when
    // the interface font is set in pixels.
    QVERIFY(standard.pixelSize() > 0);
    w->setText("txtFontSize", "18");
    w->push("cmdOk");
    QCOMPARE(QFontInfo(w->c("txtQuestion")->font()).pixelSize(), 18);
    w->setText("txtFontSize", "0");
    w->push("cmdOk");
    // Size 0 resets each listed area, not only the question, to the interface font's pixel size,
    // even after 18 was chosen.
    for (const char* area : {"txtQuestion", "txtA", "txtD", "txtNotes"})
        QCOMPARE(QFontInfo(w->c(area)->font()).pixelSize(), standard.pixelSize());
}

QTEST_MAIN(TestFontsResize)
#include "test_fonts_resize.moc"
