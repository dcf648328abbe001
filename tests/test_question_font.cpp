// The question font: the font panel (typeface from the installed ones, size,
// colour, Ok, Return in the size box, Defaults), what it stores, the stored
// font at every question shown and after reopening, odd sizes and colours,
// and settings rows that cannot be read or written.
#include "bank/settings.h"
#include "fixture_mainwindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTextEdit>
#include <QtTest>

using namespace mainfixture;

namespace {
// These are the six text areas that checkDisplay requires to share one typeface, pixel size and
// text colour.
const char* const kAreas[] = {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"};
}

// One bank serves the whole test case. init puts its Settings1 row back to System, size 0 and
// black before each test and data row, each test opens its own window, and cleanup closes it and
// drops the nostore trigger so no refused store carries over into the next test.
class QuestionFontTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    // rows_ is built on *bank_, so cleanupTestCase releases it before the bank.
    std::unique_ptr<Rows> rows_;
    frmMain* w_ = nullptr;

    frmMain* open()
    {
        w_ = openOn("Alpha");
        return w_;
    }
    // A new window reads its font only from the stored row. Checking after reopen therefore shows
    // what was stored, not what the old window held.
    void reopen()
    {
        w_->closeWindow();
        testing::settle();
        open();
    }
    // The column name is pasted into the SQL text, so only the fixed literal names used in this
    // file go through it.
    QString stored(const char* column) const { return rows_->value(QString("select %1 from Settings1").arg(column)); }
    // The values are bound as typed, even when unreadable. fontItal is set to '12' each time so
    // tests can see that Ok leaves it alone and that Defaults sets it to 10.
    void store(const QString& fontmain, const QString& fontbold, const QString& backcolor)
    {
        rows_->db().SQLExecute("update Settings1 set fontmain=?, fontbold=?, backcolor=?, fontItal='12'",
                               {fontmain, fontbold, backcolor});
    }
    // The size an area's text is drawn at, in pixels, fractions kept.
    static qreal drawnSize(QWidget* area)
    {
        const QFont f = area->font();
        // A font set in points is turned into pixels at the widget's logical resolution: for
        // example, 9 points at 96 dots per inch is 9 × 96 / 72 = 12 pixels.
        return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * area->logicalDpiY() / 72.0;
    }
    // Every area of the question display in this typeface, size in pixels and colour.
    void checkDisplay(const QString& family, qreal pixels, const QColor& colour)
    {
        for (const char* name : kAreas) {
            auto* area = w_->c<QTextEdit>(name);
            QVERIFY2(area->font().family() == family, qPrintable(QString(name) + ": " + area->font().family()));
            QVERIFY2(qAbs(drawnSize(area) - pixels) < 0.001,
                     qPrintable(QString("%1: %2 pixels, not %3").arg(name).arg(drawnSize(area)).arg(pixels)));
            // QFontInfo gives the size the platform actually resolved, which is a whole number of
            // pixels. It is checked only when the expected size is whole, since a fraction comes
            // out rounded.
            if (pixels == qRound(pixels)) QCOMPARE(QFontInfo(area->font()).pixelSize(), qRound(pixels));
            QCOMPARE(area->palette().color(QPalette::Text), colour);
        }
    }
    // The width a line of the question takes in the question's font.
    qreal lineWidth() const
    {
        auto* area = w_->c<QTextEdit>("txtQuestion");
        // QFontMetricsF is measured on the widget as its paint device, with fractions kept, so the
        // window's scaling shows in the width.
        return QFontMetricsF(area->font(), area).horizontalAdvance(
            "Which rock forms when lava cools quickly at the surface of the Earth?");
    }
    // An installed typeface other than the interface's.
    static QString otherTypeface()
    {
        const QStringList all = QFontDatabase::families();
        // The walk runs from the end of the family list and returns the first family unlike the
        // interface's. It is empty only when one family is installed, which initTestCase refuses.
        for (auto it = all.crbegin(); it != all.crend(); ++it)
            if (*it != QApplication::font().family()) return *it;
        return QString();
    }
    void pickTypeface(const QString& name)
    {
        auto* list = w_->c<PopupMenu>("cmb2");
        const int i = list->findText(name);
        QVERIFY(i >= 0);
        // Choosing by list index is taken as a pick. The typeface is then stored at once, as the
        // round-trip test checks.
        list->setListIndex(i);
    }
    static QString standard() { return QApplication::font().family(); }
    static int standardSize() { return QApplication::font().pixelSize(); }

private slots:
    void init()
    {
        testing::failOnWrongNames();
        testing::useRecorders();
        // Size "0" stands for the standard size, so every test starts from the interface's
        // typeface and size in black.
        store("System", "0", "#000000");
    }
    void initTestCase()
    {
        const bankmaker::Bank b = fixtureBank();
        bank_ = std::make_unique<TestBank>(&b);
        rows_ = std::make_unique<Rows>(*bank_);
        // Without a second typeface, a change of face could not be seen in the display.
        QVERIFY(!otherTypeface().isEmpty());
    }
    void cleanup()
    {
        testing::closeAllWindows();
        rows_->db().SQLExecute("drop trigger if exists nostore");
        w_ = nullptr;
    }
    void cleanupTestCase()
    {
        rows_.reset();
        bank_.reset();
    }

    void opensFromTheLabelAndTheMenu()
    {
        open();
        QVERIFY(!w_->shown("canFont"));
        QVERIFY(w_->shown("recTextColor"));
        // The typeface list holds every installed family, one entry each.
        QCOMPARE(w_->c<PopupMenu>("cmb2")->count(), QFontDatabase::families().size());
        w_->raise("lblFont", "MouseDown", {1, 1});
        QVERIFY(w_->shown("canFont"));
        // Each opening of the panel puts the prompt back in the list, whether the panel is opened
        // from the label or from the menu.
        QCOMPARE(w_->text("cmb2"), QString("Select A New Type Face"));
        QCOMPARE(w_->text("txtFont"), QString("System"));
        w_->push("cmdOk");
        QVERIFY(!w_->shown("canFont"));
        w_->menu("ChangeType");
        QVERIFY(w_->shown("canFont"));
        QCOMPARE(w_->text("cmb2"), QString("Select A New Type Face"));
    }

    void typefaceSizeAndColourRoundTrip()
    {
        const QString face = otherTypeface();
        open();
        checkDisplay(standard(), standardSize(), Qt::black);
        w_->menu("ChangeType");
        w_->setText("txtFontSize", "18");
        // The pick stores the typeface together with the size box's unconfirmed "18", but the
        // display keeps its old font.
        pickTypeface(face);
        // Stored at once with the size box's text; shown with Ok or the next question.
        QCOMPARE(w_->text("txtFont"), face);
        QCOMPARE(stored("fontmain"), face);
        QCOMPARE(stored("fontbold"), QString("18"));
        checkDisplay(standard(), standardSize(), Qt::black);

        // The recorded chooser answers once with this colour. The second click finds no answer
        // left and counts as cancelled.
        Ui::recorder().colours = {QColor(200, 30, 40)};
        w_->raise("recTextColor", "MouseDown", {2, 2});
        QCOMPARE(w_->c<RectShape>("recTextColor")->fillColor(), QColor(200, 30, 40));
        // The colour is stored as #rrggbb: 200, 30 and 40 are c8, 1e and 28 in hex.
        QCOMPARE(stored("backcolor"), QString("#c81e28"));
        // A cancelled chooser changes nothing.
        w_->raise("recTextColor", "MouseDown", {2, 2});
        QCOMPARE(stored("backcolor"), QString("#c81e28"));

        w_->setText("txtFontSize", "20 pixels");
        // Return in the size box acts as Ok. The panel closes, and the leading number of "20
        // pixels" gives 20, while the text is stored as typed.
        QVERIFY(!w_->raise("txtFontSize", "KeyDown", {QString("\r")}));
        QVERIFY(!w_->shown("canFont"));
        checkDisplay(face, 20, QColor(200, 30, 40));
        QCOMPARE(stored("fontbold"), QString("20 pixels"));
        QCOMPARE(stored("fontItal"), QString("12"));

        // Another question, and a new window, show what is stored.
        w_->push("cmdNext");
        checkDisplay(face, 20, QColor(200, 30, 40));
        reopen();
        checkDisplay(face, 20, QColor(200, 30, 40));
        QCOMPARE(w_->text("txtFont"), face);
        QCOMPARE(w_->text("txtFontSize"), QString("20 pixels"));

        // Defaults: the interface's typeface and size in black, the print size 10.
        w_->menu("ChangeType");
        // Defaults closes the panel and writes size 0 and print size 10, replacing the 12 put
        // there by store.
        w_->push("cmdDefaults");
        QVERIFY(!w_->shown("canFont"));
        checkDisplay(standard(), standardSize(), Qt::black);
        QCOMPARE(rows_->column("select fontmain || '|' || fontbold || '|' || fontItal || '|' || backcolor from Settings1"),
                 QStringList{"System|0|10|#000000"});
        QVERIFY(Ui::recorder().messages.isEmpty());
    }

    void unconfirmedTypingGivesWayToTheStoredFont()
    {
        open();
        w_->menu("ChangeType");
        w_->setText("txtFontSize", "30");
        // The typed size and typeface are never confirmed, so the next question shows the stored
        // row, including the blue colour stored by another writer, and leaves the panel open.
        w_->setText("txtFont", "Nothing Such");
        // Another window (the print centre) stores a colour meanwhile.
        QCOMPARE(bank::settings().store(rows_->db(), [](bank::Settings& s) { s.textColour = Qt::blue; }),
                 bank::SettingsService::Outcome::Done);
        w_->push("cmdNext");
        QCOMPARE(w_->text("txtFontSize"), QString("0"));
        QCOMPARE(w_->text("txtFont"), QString("System"));
        checkDisplay(standard(), standardSize(), Qt::blue);
        QVERIFY(w_->shown("canFont"));
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qreal>("pixels");  // 0: the standard size
        // Sizes are read from the leading number, with leading blanks skipped, fractions kept and
        // trailing letters ignored. Empty text, letters only, zero or a negative number give the
        // standard size. Anything above 200 pixels is capped at 200, even a run of digits too long
        // for a number.
        QTest::newRow("whole") << "14" << 14.0;
        QTest::newRow("letters after") << "14pt" << 14.0;
        QTest::newRow("a half") << "12.5" << 12.5;
        QTest::newRow("a quarter, letters after") << "16.25pt" << 16.25;
        QTest::newRow("three quarters") << "9.75" << 9.75;
        QTest::newRow("leading blanks") << "  16" << 16.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "big" << 0.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-8" << 0.0;
        QTest::newRow("huge") << "100000" << 200.0;
        QTest::newRow("more digits than a number holds") << QString(40, '9') << 200.0;
    }
    void sizes()
    {
        QFETCH(QString, typed);
        QFETCH(qreal, pixels);
        open();
        w_->setText("txtFontSize", typed);
        w_->push("cmdOk");
        // A pixels value of 0 in the table stands for the interface's standard size.
        checkDisplay(standard(), pixels ? pixels : standardSize(), Qt::black);
        // The stored text is exactly what was typed, not the number read from it.
        QCOMPARE(stored("fontbold"), typed);
        reopen();
        checkDisplay(standard(), pixels ? pixels : standardSize(), Qt::black);
    }

    // "12.5" keeps its fraction, typed or stored. The platform draws screen
    // fonts at whole pixels (12.5 at the design size comes out as 13), so the
    // fraction shows once the window is scaled: at twice the design size
    // "12.5" is drawn at 25 pixels, between 12's 24 and 13's 26, not at 26.
    void aFractionIsKept()
    {
        open();
        w_->show();
        // Adding the design size to a window opened at that size doubles it. QTRY waits until the
        // display area has caught up.
        w_->resize(w_->size() + w_->designSize());
        QTRY_COMPARE(w_->area()->size(), w_->designSize() * 2);
        QMap<QString, qreal> width;
        // The loop ends with 12.5 confirmed, so the display is then at 12.5 × 2 = 25 pixels.
        for (const char* size : {"12", "13", "12.5"}) {
            w_->setText("txtFontSize", size);
            w_->push("cmdOk");
            width[size] = lineWidth();
        }
        checkDisplay(standard(), 25, Qt::black);
        QVERIFY2(width["12"] < width["12.5"] && width["12.5"] < width["13"],
                 qPrintable(QString("%1 %2 %3").arg(width["12"]).arg(width["12.5"]).arg(width["13"])));

        // Stored, and back at the design size.
        store("System", "12.5", "#000000");
        reopen();
        checkDisplay(standard(), 12.5, Qt::black);
        w_->show();
        w_->resize(w_->size() + w_->designSize());
        QTRY_COMPARE(w_->area()->size(), w_->designSize() * 2);
        // A stored 12.5 scaled the same way measures exactly as a typed 12.5, so both take the
        // same path with the fraction intact.
        QCOMPARE(lineWidth(), width["12.5"]);
    }

    void storedColours_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("#rrggbb") << "#00a0ff" << QColor(0, 160, 255);
        // &h values are in BBGGRR order: &hFF0010 has blue FF, green 00 and red 10, giving (16, 0,
        // 255). A decimal value puts red in the low byte, so 255 is pure red.
        QTest::newRow("&hBBGGRR") << "&hFF0010" << QColor(16, 0, 255);
        QTest::newRow("decimal") << "255" << QColor(255, 0, 0);
        QTest::newRow("unreadable") << "purple-ish" << QColor(Qt::black);
        // Anything past 24 bits, like anything that cannot be read, is shown black.
        QTest::newRow("too large") << "&h1000000" << QColor(Qt::black);
    }
    void storedColours()
    {
        QFETCH(QString, stored);
        QFETCH(QColor, colour);
        store("System", "0", stored);
        open();
        checkDisplay(standard(), standardSize(), colour);
        QCOMPARE(w_->c<RectShape>("recTextColor")->fillColor(), colour);
    }

    // The opening's Ok stores what the panel shows in its written form: a
    // colour the row holds in another form, or one that cannot be read (shown
    // black), is written back as "#rrggbb"; the typeface and size stay as typed.
    void theOpeningWritesTheColourAsShown_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("&hBBGGRR") << "&h0000FF" << "#ff0000";
        QTest::newRow("decimal") << "255" << "#ff0000";
        QTest::newRow("words") << "notacolour" << "#000000";
        QTest::newRow("five digits") << "#12345" << "#000000";
        QTest::newRow("past 24 bits") << "16777216" << "#000000";
        QTest::newRow("upper case") << "#00A0FF" << "#00a0ff";
        QTest::newRow("blanks around") << " #00a0ff " << "#00a0ff";
        QTest::newRow("written form") << "#00a0ff" << "#00a0ff";
    }
    void theOpeningWritesTheColourAsShown()
    {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        // The unreadable typeface and the size text are both left as they are, so only the colour
        // column can change on opening.
        store("Nothing Such", "12.5 points", stored);
        open();
        // The row is checked right after open(). The colour is rewritten in lower-case #rrggbb:
        // &h0000FF has red FF and so becomes #ff0000, and 16777216 is past 24 bits and becomes
        // black.
        QCOMPARE(rows_->column("select fontmain || '|' || fontbold || '|' || backcolor from Settings1"),
                 QStringList{"Nothing Such|12.5 points|" + written});
        QCOMPARE(w_->c<RectShape>("recTextColor")->fillColor(), QColor(written));
        QVERIFY(Ui::recorder().messages.isEmpty());
    }

    void noSettingsRowKeepsTheDisplay()
    {
        store("System", "17", "#00ff00");
        open();
        checkDisplay(standard(), 17, Qt::green);
        // The row is set aside in Kept and put back at the end, since the bank is shared with
        // later tests.
        rows_->db().SQLExecute("create table Kept as select * from Settings1");
        rows_->db().SQLExecute("delete from Settings1");
        // With no settings row, the next question and an Ok both keep and apply the window's font
        // without a message, and no row is created, as the zero count shows.
        w_->push("cmdNext");
        checkDisplay(standard(), 17, Qt::green);
        w_->setText("txtFontSize", "9");
        w_->push("cmdOk");
        checkDisplay(standard(), 9, Qt::green);
        QVERIFY(Ui::recorder().messages.isEmpty());
        QCOMPARE(rows_->column("select count(*) from Settings1"), QStringList{"0"});
        rows_->db().SQLExecute("insert into Settings1 select * from Kept");
        rows_->db().SQLExecute("drop table Kept");
    }

    void noSettingsRowAtOpening()
    {
        rows_->db().SQLExecute("create table Kept as select * from Settings1");
        rows_->db().SQLExecute("delete from Settings1");
        open();
        checkDisplay(standard(), standardSize(), Qt::black);
        // With no row at opening, the display uses the standard font in black and the size box
        // shows "0".
        QCOMPARE(w_->text("txtFontSize"), QString("0"));
        QVERIFY(Ui::recorder().messages.isEmpty());
        rows_->db().SQLExecute("insert into Settings1 select * from Kept");
        rows_->db().SQLExecute("drop table Kept");
    }

    void refusedStoreIsSaid()
    {
        open();
        // The trigger makes every update of Settings1 fail. cleanup drops it so that later tests
        // can store again.
        rows_->db().SQLExecute("create trigger nostore before update on Settings1 begin select raise(abort, 'no'); end");
        w_->setText("txtFontSize", "15");
        w_->push("cmdOk");
        checkDisplay(standard(), 15, Qt::black);
        // The display still takes the confirmed size of 15, but a message reports the failed
        // store, and the row keeps the "0" that init wrote.
        QCOMPARE(Ui::recorder().messages, QStringList{"The question font could not be stored."});
        QCOMPARE(stored("fontbold"), QString("0"));
    }
};

QTEST_MAIN(QuestionFontTest)
#include "test_question_font.moc"
