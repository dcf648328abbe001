// The table of contents' skin: the skin chosen in its popup (picture, label
// scheme, the stored choice), the stored skin at its opening, its painting,
// its two lists painted in the skin's colours, and a store that cannot be made.
#include "fixture_contents.h"
#include "fixture_appearance.h"

#include "appearance/listpainting.h"
#include "appearance/pictures.h"
#include "appearance/skins.h"
#include "appearance/stretch.h"

#include <QApplication>
#include <QPainter>

using namespace contents_fixture;
using namespace appearance_fixture;

namespace {

// The list as it shows, and where its rows are.
struct ListShot {
    QImage image;
    QRect firstRow, secondRow;
    QPoint belowLastRow;
};

// Grabs the list's viewport and notes where its first two rows and its empty area lie; the list
// needs at least two rows. For example, a last row whose bottom is at y 40 gives a below-last-row
// point at y 60, halfway across the viewport.
ListShot shoot(ListBox* list)
{
    testing::settle();
    ListShot s;
    // Converted to RGB32 so each pixel can be compared with a QColor exactly.
    s.image = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    s.firstRow = list->visualItemRect(list->topLevelItem(0));
    s.secondRow = list->visualItemRect(list->topLevelItem(1));
    const QRect last = list->visualItemRect(list->topLevelItem(list->rowCount() - 1));
    // 20 pixels under the last row lands in the viewport's unfilled area, where only the list's
    // background shows.
    s.belowLastRow = QPoint(list->viewport()->width() / 2, last.bottom() + 20);
    return s;
}

// Whether some pixel of `row` has exactly the colour `c` (the text's full-ink pixels).
bool hasColour(const QImage& img, const QRect& row, const QColor& c)
{
    // Only exact matches count, so blended edge pixels of the glyphs never match; one full-ink
    // pixel is enough.
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right() && x < img.width(); ++x)
            if (img.pixelColor(x, y) == c) return true;
    return false;
}

}  // namespace

// One bank serves the whole test case and is made once in initTestCase; each test opens its own
// table of contents in w_, and cleanup closes it.
class AppearanceContentsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    frmContents* w_ = nullptr;

    // Writes the skin into every row of Settings1 over a connection of the test's own, as a stored
    // choice would be before the window opens.
    void storeSkin(const QString& skin) { exec(*bank_, "UPDATE Settings1 SET skin=?", {skin}); }
    QString storedSkin() const { return bank_->value("select skin from Settings1"); }
    // The window is shown so its lists and area have real sizes to grab and paint.
    frmContents* open()
    {
        w_ = openContents();
        w_->show();
        return w_;
    }
    // Closing and opening again stands for a restart: the new window reads the stored skin at its
    // opening.
    void reopen()
    {
        w_->closeWindow();
        testing::settle();
        open();
    }
    // Fails the test when the popup has no such row; setting the list index acts as the user's
    // choice.
    void pick(const QString& row)
    {
        auto* popup = w_->c<PopupMenu>("cmbSkin");
        const int i = popup->findText(row);
        QVERIFY2(i >= 0, qPrintable(row));
        popup->setListIndex(i);
    }
    // The seventeen labels of the schemes: the first 13 white in the mixed
    // scheme, the chapter tools' four black.
    void checkScheme(const QString& scheme)
    {
        // Thirteen names are white in the mixed scheme and four are black, which makes the
        // seventeen that each scheme is checked on.
        static const QStringList mixedWhite = {"lblChapter", "staCount", "staScores", "staScores2", "lbl1",
                                               "lbl2",       "lbl3",     "lbl5",      "Reset",      "txtChk",
                                               "txtLastScore", "lblPercent", "lblScore"};
        static const QStringList mixedBlack = {"lbl4", "lblSelect", "lblSource", "lblDes"};
        for (const QString& n : mixedWhite + mixedBlack) {
            // "White" makes every label white; "Black" and "layout" start from black.
            QColor expected = scheme == "White" ? QColor(Qt::white) : QColor(Qt::black);
            if (scheme == "Mix") expected = mixedWhite.contains(n) ? QColor(Qt::white) : QColor(Qt::black);
            // The layout's own colours: lblChapter is a grey of 76, 76, 76.
            if (scheme == "layout" && n == "lblChapter") expected = QColor(76, 76, 76);
            // Without a skin there is no picture for the layout's white.
            if (scheme == "layout" && n == "staCount") expected = QApplication::palette().color(QPalette::WindowText);
            // The failure message names both the scheme and the label that differs.
            QVERIFY2(w_->c<Label>(n)->textColor() == expected, qPrintable(scheme + ": " + n));
        }
    }

private slots:
    void init() { testing::failOnWrongNames(); }
    void initTestCase()
    {
        const bankmaker::Bank b = fixtureBank();
        // Built once for the whole case; every test below shares this bank and its stored
        // settings.
        bank_ = std::make_unique<TestBank>(&b);
        // The last session was on the whole bank: every wrong answer is listed.
        exec(*bank_, "UPDATE Settings1 SET Chapter='All'");
    }
    void cleanup()
    {
        // Dropping the trigger here undoes refusedStore, so the tests after it can store settings
        // again.
        testing::closeAllWindows();
        exec(*bank_, "DROP TRIGGER IF EXISTS nostore");
    }
    void cleanupTestCase() { bank_.reset(); }

    // ------------------------------------------------------------- choosing

    void choosing_data()
    {
        // chosenScheme is the label scheme right after picking, openingScheme the one after a
        // reopen. They differ only for Beach 2 and Bluff, which are black when chosen and white at
        // the opening.
        QTest::addColumn<QString>("skin");
        QTest::addColumn<Accessor>("picture");
        QTest::addColumn<QString>("chosenScheme");
        QTest::addColumn<QString>("openingScheme");
        QTest::newRow("Apple") << "Apple" << Accessor(Pictures::Apple2) << "Black" << "Black";
        QTest::newRow("Beach 1") << "Beach 1" << Accessor(Pictures::beach1) << "White" << "White";
        QTest::newRow("Beach 2") << "Beach 2" << Accessor(Pictures::Beach22) << "Black" << "White";
        QTest::newRow("Beach 3") << "Beach 3" << Accessor(Pictures::Beach3) << "White" << "White";
        QTest::newRow("Beach 4") << "Beach 4" << Accessor(Pictures::Beach4) << "Black" << "Black";
        QTest::newRow("Beach 5") << "Beach 5" << Accessor(Pictures::Beach5) << "White" << "White";
        QTest::newRow("Blue Linin") << "Blue Linin" << Accessor(Pictures::back1) << "White" << "White";
        QTest::newRow("Bluff") << "Bluff" << Accessor(Pictures::Bluff) << "Black" << "White";
        QTest::newRow("Breakers") << "Breakers" << Accessor(Pictures::breakers) << "Mix" << "Mix";
        QTest::newRow("Dune") << "Dune" << Accessor(Pictures::Dune2) << "Black" << "Black";
        QTest::newRow("Fire") << "Fire" << Accessor(Pictures::Fire) << "White" << "White";
        QTest::newRow("Gray") << "Gray" << Accessor(Pictures::Gray) << "White" << "White";
        QTest::newRow("Quillfen 1") << "Quillfen 1" << Accessor(Pictures::Quillfen11) << "Black" << "Black";
        QTest::newRow("Quillfen 2") << "Quillfen 2" << Accessor(Pictures::QuillfenNite) << "White" << "White";
        QTest::newRow("Plasma") << "Plasma" << Accessor(Pictures::Plasma) << "White" << "White";
        QTest::newRow("Fenwold Cherry") << "Fenwold Cherry" << Accessor(Pictures::Cherry) << "White" << "White";
        QTest::newRow("Sunset") << "Sunset" << Accessor(Pictures::sunset) << "White" << "White";
        QTest::newRow("White") << "White" << Accessor(Pictures::White) << "Black" << "Black";
    }
    void choosing()
    {
        QFETCH(QString, skin);
        QFETCH(Accessor, picture);
        QFETCH(QString, chosenScheme);
        QFETCH(QString, openingScheme);
        // Starting with no stored skin, the window opens with the layout's colours and no
        // backdrop.
        storeSkin("");
        open();
        checkScheme("layout");
        QVERIFY(!w_->backdrop());

        pick(skin);
        QCOMPARE(w_->backdrop(), picture());
        checkScheme(chosenScheme);
        QCOMPARE(w_->skinName(), skin);
        QCOMPARE(storedSkin(), skin);
        // Event_Paint over a 90 x 50 magenta ground must leave just the stretched picture, with no
        // magenta showing.
        const QSize size(90, 50);
        QCOMPARE(painted(w_, size), imageOf(appearance::stretched(picture(), size)));
        // The real area is checked at its own size, without its controls.
        QVERIFY(areaShown(w_) == imageOf(appearance::stretched(picture(), w_->area()->size())));
        // A skin that is stored without trouble says nothing.
        QVERIFY(Ui::recorder().messages.isEmpty());

        // After a restart: the same picture, the opening's scheme, the popup on its heading.
        reopen();
        QCOMPARE(w_->skinName(), skin);
        QCOMPARE(w_->backdrop(), picture());
        checkScheme(openingScheme);
        // After the opening, the popup shows its heading, not the skin's name.
        QCOMPARE(w_->c<PopupMenu>("cmbSkin")->text(), QString("Available Skins"));
        QCOMPARE(painted(w_, size), imageOf(appearance::stretched(picture(), size)));
    }

    void headingAndOtherNamesChangeNothing()
    {
        storeSkin("Sunset");
        open();
        pick("Dune");
        // Picking the heading row leaves the skin and the stored choice as they were.
        pick("Available Skins");
        QCOMPARE(w_->skinName(), QString("Dune"));
        QCOMPARE(storedSkin(), QString("Dune"));
        QCOMPARE(w_->backdrop(), Pictures::Dune2());
        checkScheme("Black");
        // The same skin again stores it again (nothing to change).
        pick("Dune");
        QCOMPARE(storedSkin(), QString("Dune"));
    }

    void openingWithAStoredName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Accessor>("picture");  // null: no skin
        QTest::addColumn<QString>("scheme");
        // Case does not matter ("white", "BREAKERS"), but any other change does: a first word
        // alone, a trailing blank, an extra letter or a path gives no skin.
        QTest::newRow("small letters") << "white" << Accessor(Pictures::White) << "Black";
        QTest::newRow("capitals") << "BREAKERS" << Accessor(Pictures::breakers) << "Mix";
        QTest::newRow("empty") << "" << Accessor() << "layout";
        QTest::newRow("first word") << "Beach" << Accessor() << "layout";
        QTest::newRow("trailing blank") << "Beach 1 " << Accessor() << "layout";
        QTest::newRow("with a g") << "Blue Lining" << Accessor() << "layout";
        QTest::newRow("file name") << "../Gray" << Accessor() << "layout";
    }
    void openingWithAStoredName()
    {
        QFETCH(QString, stored);
        QFETCH(Accessor, picture);
        QFETCH(QString, scheme);
        storeSkin(stored);
        open();
        // The stored text is kept as the skin name exactly as written, even when it names no skin.
        QCOMPARE(w_->skinName(), stored);
        checkScheme(scheme);
        const QSize size(30, 20);
        if (picture) {
            QCOMPARE(w_->backdrop(), picture());
            QCOMPARE(painted(w_, size), imageOf(appearance::stretched(picture(), size)));
        } else {
            QVERIFY(!w_->backdrop());
            // With no picture, nothing is painted and the magenta ground shows through unchanged.
            QCOMPARE(painted(w_, size), ground(size));
        }
        // Nothing is stored by the opening.
        QCOMPARE(storedSkin(), stored);
    }

    // ------------------------------------------------------------- the lists

    void lists_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QColor>("other");     // invalid: not filled
        QTest::addColumn<QColor>("selected");  // invalid: not filled
        QTest::addColumn<QColor>("text");      // invalid: the platform's
        QTest::newRow("White") << "White" << QColor(255, 255, 255) << QColor(182, 184, 186) << QColor(80, 80, 80);
        QTest::newRow("Sunset") << "Sunset" << QColor(127, 96, 84) << QColor(232, 136, 49) << QColor(Qt::white);
        QTest::newRow("apple") << "apple" << QColor(218, 218, 218) << QColor(148, 148, 148) << QColor(Qt::black);
        QTest::newRow("Beach 4") << "Beach 4" << QColor(88, 126, 165) << QColor(84, 123, 141) << QColor(Qt::white);
        // Quillfen 1 leaves the rows unfilled but still sets the text colour to 80, 80, 80.
        QTest::newRow("Quillfen 1") << "Quillfen 1" << QColor() << QColor() << QColor(80, 80, 80);
        // "Beach 1 " with its trailing blank matches no skin, so every colour comes from the
        // platform.
        QTest::newRow("no skin") << "Beach 1 " << QColor() << QColor() << QColor();
    }
    void lists()
    {
        QFETCH(QString, skin);
        QFETCH(QColor, other);
        QFETCH(QColor, selected);
        QFETCH(QColor, text);
        storeSkin(skin);
        open();
        // The wrong-answer list first: choosing a chapter fills it anew.
        for (const char* name : {"List2", "List1"}) {
            auto* list = w_->c<ListBox>(name);
            // The bank's whole-bank setting from initTestCase gives both lists at least two rows
            // here.
            QVERIFY2(list->rowCount() >= 2, name);
            // With the second row selected, the first shows the unselected fill and the second the
            // selected one.
            list->setListIndex(1);
            const ListShot shot = shoot(list);
            const QColor base = list->palette().color(QPalette::Base);
            // Three pixels inside the row's right edge, at its middle, sits on fill rather than
            // text.
            const QPoint inFirst(shot.firstRow.right() - 3, shot.firstRow.center().y());
            const QPoint inSecond(shot.secondRow.right() - 3, shot.secondRow.center().y());
            QCOMPARE(shot.image.pixelColor(inFirst), other.isValid() ? other : base);
            // The fill covers the empty area under the rows too, not only the rows themselves.
            QCOMPARE(shot.image.pixelColor(shot.belowLastRow), other.isValid() ? other : base);
            // The selected row is marked only by the skin's colour.
            QCOMPARE(shot.image.pixelColor(inSecond), selected.isValid() ? selected : base);
            if (QString(name) == "List1")  // the wrong-answer list's first row holds a question
                QVERIFY(hasColour(shot.image, shot.firstRow, text.isValid() ? text : list->palette().color(QPalette::Text)));
        }
        // A skin chosen afterwards shows at once.
        pick("Fire");
        auto* list = w_->c<ListBox>("List1");
        const ListShot shot = shoot(list);
        // Fire's fill under the rows is 50, 50, 50; it shows as soon as the skin is picked, with
        // no reopen.
        QCOMPARE(shot.image.pixelColor(shot.belowLastRow), QColor(50, 50, 50));
    }

    // A painted list is deleted with its window: its viewport, deleted after
    // the list stopped being a list, still sends events to the painter (the
    // sanitizer build checks that nothing asks the dying list).
    void paintedListDeleted()
    {
        // A list with no parent and no window, painted through a function that always names
        // Sunset.
        auto* list = new ListBox;
        list->addRow("One");
        appearance::paintInSkinColours(list, [] { return QString("Sunset"); });
        list->show();
        // Two pixels from the left and from the bottom is fill, Sunset's 127, 96, 84, the same as
        // in the lists data.
        QCOMPARE(list->viewport()->grab().toImage().pixelColor(2, list->viewport()->height() - 2), QColor(127, 96, 84));
        // The QPointer turns null once the viewport is destroyed, which proves the viewport went
        // with the list.
        QPointer<QWidget> viewport = list->viewport();
        delete list;
        QVERIFY(viewport.isNull());
    }

    void chapterListShowsTheFinger()
    {
        open();
        // Entering the chapter list gives the pointing hand; the other list keeps the arrow.
        w_->raise("List1", "MouseEnter");
        QCOMPARE(w_->c<ListBox>("List1")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(w_->c<ListBox>("List2")->cursor().shape(), Qt::ArrowCursor);
    }

    // ------------------------------------------------------------- stores that cannot be made

    void noSettingsRow()
    {
        storeSkin("Apple");
        open();
        // Settings1's rows are copied aside and put back at the end, so later tests still find
        // their settings.
        exec(*bank_, "CREATE TABLE Kept AS SELECT * FROM Settings1");
        exec(*bank_, "DELETE FROM Settings1");
        pick("Plasma");
        // The window takes the skin; nothing is stored and nothing is said.
        QCOMPARE(w_->backdrop(), Pictures::Plasma());
        QCOMPARE(w_->skinName(), QString("Plasma"));
        QCOMPARE(bank_->column("select count(*) from Settings1"), QStringList{"0"});
        QVERIFY(Ui::recorder().messages.isEmpty());
        exec(*bank_, "INSERT INTO Settings1 SELECT * FROM Kept");
        exec(*bank_, "DROP TABLE Kept");
    }

    void refusedStore()
    {
        storeSkin("Apple");
        open();
        // The trigger makes any update of Settings1 fail; cleanup drops it again.
        exec(*bank_, "CREATE TRIGGER nostore BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(ABORT, 'read only'); END");
        pick("Gray");
        QCOMPARE(w_->backdrop(), Pictures::Gray());
        // A failed store is reported in exactly this one message, while the window still takes the
        // skin.
        QCOMPARE(Ui::recorder().messages, QStringList{"The skin could not be stored."});
        // The stored choice stays at the skin set before the failed pick.
        QCOMPARE(storedSkin(), QString("Apple"));
    }
};

// Runs every private slot as a test, with init and cleanup around each one.
QTEST_MAIN(AppearanceContentsTest)
#include "test_appearance_contents.moc"
