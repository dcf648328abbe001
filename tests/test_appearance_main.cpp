// The main test window's look: the skin it takes from the table of contents
// when it opens (its backdrop, the question card's picture, the colour scheme
// of its labels), its painting, the question card refitted at every change of
// the window's size, a skin chosen in the table of contents while it is open,
// and the seven skin tables.
#include "fixture_mainwindow.h"
#include "fixture_appearance.h"

#include "appearance/pictures.h"
#include "appearance/skins.h"
#include "appearance/stretch.h"

#include <QPainter>
#include <QtTest>

using namespace mainfixture;
using namespace appearance_fixture;

namespace {

// The 36 labels of the colour schemes; the first 13 are black in the mixed
// scheme, the others white.
const QStringList kBlackWhenMixed = {"txtOption", "txtTimer2",        "lblDate",          "lbl2",    "lblQuillfen",
                                     "lblB",      "lblState",         "lblTime",          "txtSet",  "lblSpeak",
                                     "staQ",      "lblQuestionCount", "lblDatabaseCount"};
// checkLabels holds every name here to its first colour and every name in kBlackWhenMixed to its
// second. A scheme that gives all 36 labels one colour is checked by passing that colour twice.
const QStringList kWhiteWhenMixed = {"lblChapter", "lblChapter1", "lblChapter2",    "lblChapter3", "lblLevel",
                                     "lblCount",   "lblTCount",   "lblCount2",      "lblCorrect",  "lblIncorrect",
                                     "lblScore",   "lblFont",     "lblChapterName", "lblVeltrane", "sta11",
                                     "sta12",      "lblSnoop",    "lblX",           "staChap",     "staI",
                                     "staC",       "staID",       "sta15"};

}  // namespace

// Every test function shares one bank and one table-of-contents window, both set up once in
// initTestCase. Each test opens its own main window through open(), and cleanup closes it, so no
// test sees the window of the one before.
class AppearanceMainTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    // Taken once and kept for the whole run. Its txtSkin field is what open() and several tests
    // write to steer the main window's skin, before the window opens or while it is open.
    frmContents* contents_ = nullptr;
    // Set by open() and cleared by cleanup after the window is closed, so it is only meaningful
    // inside a test that has called open().
    frmMain* w_ = nullptr;

    // Opens the main window the way the table of contents does, with its
    // skin field holding `skin`.
    frmMain* open(const QString& skin)
    {
        // The field is written before the window exists because the opening reads the skin from
        // the contents window. opensInTheSkin shows that the main window's own txtSkin then
        // matches it exactly.
        contents_->setText("txtSkin", skin);
        w_ = testing::openMain("Alpha");
        return w_;
    }
    // A failing QCOMPARE returns only from this helper. The failure is still recorded, and the
    // calling test goes on with its remaining checks.
    void checkLabels(const QColor& whiteOnes, const QColor& blackOnes)
    {
        for (const QString& n : kWhiteWhenMixed) QCOMPARE(w_->c<Label>(n)->textColor(), whiteOnes);
        for (const QString& n : kBlackWhenMixed) QCOMPARE(w_->c<Label>(n)->textColor(), blackOnes);
    }
    // Looked up again on each call, so it always reads the card of the current w_.
    Canvas* card() const { return w_->c<Canvas>("Canvas1"); }

private slots:
    // Qt runs this before every test function, so each one starts with testing::failOnWrongNames
    // in force.
    void init() { testing::failOnWrongNames(); }
    // Runs once before the first test. If the contents window is missing, QVERIFY fails here and
    // Qt runs none of the test functions.
    void initTestCase()
    {
        const bankmaker::Bank b = fixtureBank();
        bank_ = std::make_unique<TestBank>(&b);
        testing::useRecorders();
        contents_ = frmContents::instance();
        QVERIFY(contents_);
    }
    // The window is closed only if one exists, since some tests close it themselves. settle() lets
    // the closing finish before w_ is dropped and the next test opens another.
    void cleanup()
    {
        if (frmMain::exists()) frmMain::existing()->closeWindow();
        testing::settle();
        w_ = nullptr;
    }
    // Closes every window first, then releases the bank made in initTestCase.
    void cleanupTestCase()
    {
        testing::closeAllWindows();
        bank_.reset();
    }

    // ------------------------------------------------------------- opening

    void opensInTheSkin_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<Accessor>("backdrop");  // null: the layout's QuillfenNite stays (no skin: none)
        QTest::addColumn<Accessor>("cardPicture");  // null: the layout's Bluffc stays
        QTest::addColumn<QString>("scheme");  // White, Black, Mix or none
        // The accessors are called only inside the test, so a picture is loaded only when a row
        // compares against it.
        QTest::newRow("Apple") << "Apple" << Accessor(Pictures::Apple2) << Accessor(Pictures::Apple2c) << "Black";
        QTest::newRow("Beach 1") << "Beach 1" << Accessor(Pictures::beach1) << Accessor(Pictures::beach1C) << "White";
        QTest::newRow("Beach 2") << "Beach 2" << Accessor(Pictures::Beach22) << Accessor(Pictures::Beach22c) << "White";
        QTest::newRow("Beach 3") << "Beach 3" << Accessor(Pictures::Beach3) << Accessor(Pictures::Beach3c) << "White";
        QTest::newRow("Beach 4") << "Beach 4" << Accessor(Pictures::Beach4) << Accessor(Pictures::Beach4c) << "Black";
        QTest::newRow("Beach 5") << "Beach 5" << Accessor(Pictures::Beach5) << Accessor(Pictures::Beach5c) << "White";
        QTest::newRow("Blue Linin") << "Blue Linin" << Accessor(Pictures::back1) << Accessor(Pictures::bluec) << "White";
        QTest::newRow("Bluff") << "Bluff" << Accessor(Pictures::Bluff) << Accessor(Pictures::Bluffc) << "White";
        QTest::newRow("Breakers") << "Breakers" << Accessor(Pictures::breakers) << Accessor(Pictures::BreakersC)
                                  << "Mix";
        QTest::newRow("Dune") << "Dune" << Accessor(Pictures::Dune3) << Accessor(Pictures::Dune3c) << "Black";
        // Skin names match regardless of letter case: "dune" and "WHITE" behave exactly like
        // "Dune" and "White".
        QTest::newRow("dune, small letters") << "dune" << Accessor(Pictures::Dune3) << Accessor(Pictures::Dune3c)
                                             << "Black";
        QTest::newRow("Fire") << "Fire" << Accessor(Pictures::Fire) << Accessor(Pictures::FireC) << "White";
        QTest::newRow("Gray") << "Gray" << Accessor(Pictures::Gray) << Accessor(Pictures::Grayc) << "White";
        // Quillfen 1 has no card picture of its own; it takes Whitec.
        QTest::newRow("Quillfen 1") << "Quillfen 1" << Accessor(Pictures::Quillfen13) << Accessor(Pictures::Whitec)
                                    << "Black";
        QTest::newRow("Quillfen 2") << "Quillfen 2" << Accessor(Pictures::QuillfenNite)
                                    << Accessor(Pictures::QuillfenNitec) << "White";
        QTest::newRow("Plasma") << "Plasma" << Accessor(Pictures::Plasma) << Accessor(Pictures::Plasmac) << "White";
        QTest::newRow("Fenwold Cherry") << "Fenwold Cherry" << Accessor(Pictures::Cherry) << Accessor(Pictures::Cherryc)
                                        << "White";
        QTest::newRow("Sunset") << "Sunset" << Accessor(Pictures::sunset) << Accessor(Pictures::sunsetc) << "White";
        // White names no pictures. The window therefore keeps the layout's QuillfenNite backdrop
        // and Bluffc card, unlike an unknown name, which leaves no backdrop at all.
        QTest::newRow("White: no pictures") << "White" << Accessor() << Accessor() << "Black";
        QTest::newRow("WHITE") << "WHITE" << Accessor() << Accessor() << "Black";
        QTest::newRow("empty") << "" << Accessor() << Accessor() << "none";
        // These near misses are unknown skins. Case is the only freedom in the match: a trailing
        // blank, a missing blank, an extra letter or an apostrophe all fail.
        QTest::newRow("trailing blank") << "Beach 1 " << Accessor() << Accessor() << "none";
        QTest::newRow("no blank") << "Beach1" << Accessor() << Accessor() << "none";
        QTest::newRow("with a g") << "Blue Lining" << Accessor() << Accessor() << "none";
        QTest::newRow("apostrophe") << "O'Brien's" << Accessor() << Accessor() << "none";
    }
    void opensInTheSkin()
    {
        QFETCH(QString, skin);
        QFETCH(Accessor, backdrop);
        QFETCH(Accessor, cardPicture);
        QFETCH(QString, scheme);
        open(skin);
        // The window's field holds the name exactly as typed, unknown names included.
        QCOMPARE(w_->text("txtSkin"), skin);
        // An unknown skin leaves no backdrop at all, whereas a known skin without a window picture
        // keeps the layout's QuillfenNite.
        if (scheme == "none") {
            QVERIFY(!w_->backdrop());  // no skin, no picture: the labels read on the plain window
        } else {
            QVERIFY(w_->backdrop());
            QCOMPARE(w_->backdrop(), backdrop ? backdrop() : Pictures::QuillfenNite());
        }
        // The card, unlike the window, always has a picture: when the skin gives none, the
        // layout's Bluffc stays.
        QVERIFY(card()->backdrop());
        QCOMPARE(card()->backdrop(), cardPicture ? cardPicture() : Pictures::Bluffc());
        // "none" colours the labels like Black: all 36 read black on the plain window.
        if (scheme == "White") checkLabels(Qt::white, Qt::white);
        else if (scheme == "Black" || scheme == "none") checkLabels(Qt::black, Qt::black);
        else checkLabels(Qt::white, Qt::black);
        // The labels outside the schemes keep their layout colours.
        for (const char* n : {"lblA", "lblB1", "lblC", "lblD"}) QCOMPARE(w_->c<Label>(n)->textColor(), QColor(Qt::black));
        // These labels, along with lblA to lblD above, are outside both lists and must keep their
        // layout colours under every skin.
        for (const char* n : {"StaticText16", "StaticText17", "StaticText18"})
            QCOMPARE(w_->c<Label>(n)->textColor(), QColor(Qt::white));
        // Shown in a new window, the card carries the picture at its own size.
        w_->show();
        QCOMPARE(card()->backdrop()->size(), card()->size());
    }

    // The second opening uses White, which has no pictures. Any trace of the first window's beach1
    // would therefore show, and seeing QuillfenNite and Bluffc proves the second window started
    // from the layout.
    void eachOpeningStartsFromTheLayout()
    {
        open("Beach 1");
        QCOMPARE(w_->backdrop(), Pictures::beach1());
        // The window is closed and allowed to settle, so open() builds a new window rather than
        // finding the old one.
        w_->closeWindow();
        testing::settle();
        open("White");
        QCOMPARE(w_->backdrop(), Pictures::QuillfenNite());
        QCOMPARE(card()->backdrop(), Pictures::Bluffc());
        checkLabels(Qt::black, Qt::black);
    }

    // Opening on an unknown skin starts every label black. Gray then sets all 36 labels to the one
    // colour (120, 125, 129). Calling MixColors twice still leaves the mixed scheme, white for
    // kWhiteWhenMixed and black for the rest, and White and Black then colour all labels alike.
    void schemes()
    {
        open("");
        w_->CallGray();
        checkLabels(QColor(120, 125, 129), QColor(120, 125, 129));
        w_->CallMixColors();
        w_->CallMixColors();
        checkLabels(Qt::white, Qt::black);
        w_->CallWhite();
        checkLabels(Qt::white, Qt::white);
        w_->CallBlack();
        checkLabels(Qt::black, Qt::black);
    }

    // ------------------------------------------------------------- painting

    void paintsTheSkin_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<Accessor>("picture");  // null: nothing painted
        QTest::newRow("Quillfen 2") << "Quillfen 2" << Accessor(Pictures::QuillfenNite);
        // Dune paints Dune2 although its opening backdrop is Dune3; the painting and opening
        // tables disagree here (see tables()).
        QTest::newRow("Dune: not its backdrop") << "Dune" << Accessor(Pictures::Dune2);
        QTest::newRow("White") << "White" << Accessor(Pictures::White);
        QTest::newRow("beach 1") << "beach 1" << Accessor(Pictures::beach1);
        QTest::newRow("Quillfen 1") << "Quillfen 1" << Accessor(Pictures::Quillfen13);
        // Blue Linin is the only catalogue skin missing from the MainPainting table, so nothing is
        // painted for it.
        QTest::newRow("Blue Linin: nothing") << "Blue Linin" << Accessor();
        QTest::newRow("unknown") << "Beach 1 " << Accessor();
    }
    void paintsTheSkin()
    {
        QFETCH(QString, skin);
        QFETCH(Accessor, picture);
        // The window opens on Apple, but the contents' skin is then changed. Painting is expected
        // to use the contents' skin at the moment of painting, not the skin the window opened
        // with.
        open("Apple");
        // The painting follows the table of contents' skin of the moment.
        contents_->setText("txtSkin", skin);
        // One wide size and one tall one, so the picture must be stretched to each size without
        // keeping its aspect ratio.
        for (const QSize size : {QSize(1277, 765), QSize(400, 900)}) {
            const QImage got = painted(w_, size);
            QImage expected(size, QImage::Format_RGB32);
            // The expected image starts magenta. Without a picture it stays magenta, so the exact
            // comparison holds only if the window paints nothing at all for that skin.
            expected.fill(Qt::magenta);
            if (picture) {
                QPainter g(&expected);
                g.drawPixmap(0, 0, *appearance::stretched(picture(), size));
            }
            QVERIFY(got == expected);
        }
        // The window shows the painting, which covers the backdrop, or else the backdrop.
        const QSize area = w_->area()->size();
        // The expected screen is built in layers: ground, then Apple2 scaled to the area with
        // fast, aspect-ignoring scaling, then the stretched painting on top when there is one.
        QImage shown = ground(area);
        {
            QPainter g(&shown);
            g.drawPixmap(0, 0, Pictures::Apple2()->scaled(area, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            if (picture) g.drawPixmap(0, 0, *appearance::stretched(picture(), area));
        }
        QVERIFY(areaShown(w_) == shown);
        // Backdrop and labels stay as the opening set them.
        QCOMPARE(w_->backdrop(), Pictures::Apple2());
        QCOMPARE(w_->c<Label>("lblChapter")->textColor(), QColor(Qt::black));
    }

    // ------------------------------------------------------------- question card

    void resizingRefitsTheCard_data()
    {
        QTest::addColumn<QString>("openedWith");
        QTest::addColumn<QString>("skinAtResize");
        QTest::addColumn<Accessor>("picture");  // null: the card is left as it was
        QTest::newRow("Quillfen 2") << "Quillfen 2" << "Quillfen 2" << Accessor(Pictures::QuillfenNitec);
        QTest::newRow("White") << "White" << "White" << Accessor(Pictures::Whitec);
        // Quillfen 1 refits with Whitec, the same picture as White.
        QTest::newRow("Quillfen 1") << "Quillfen 1" << "Quillfen 1" << Accessor(Pictures::Whitec);
        QTest::newRow("Blue Linin") << "Blue Linin" << "Blue Linin" << Accessor(Pictures::bluec);
        QTest::newRow("beach 1") << "Beach 1" << "beach 1" << Accessor(Pictures::beach1C);
        // The card follows the contents' skin at the time of the resize, not the skin the window
        // opened with.
        QTest::newRow("changed in the contents") << "Apple" << "Breakers" << Accessor(Pictures::BreakersC);
        // A leading blank makes the name unknown, so the card keeps the exact picture it had
        // before the resize.
        QTest::newRow("unknown") << "Apple" << " Apple" << Accessor();
        QTest::newRow("empty") << "Apple" << "" << Accessor();
    }
    void resizingRefitsTheCard()
    {
        QFETCH(QString, openedWith);
        QFETCH(QString, skinAtResize);
        QFETCH(Accessor, picture);
        open(openedWith);
        w_->show();
        // Read after show(), once the card's picture has been fitted to its shown size.
        const Picture before = card()->backdrop();
        contents_->setText("txtSkin", skinAtResize);
        // Two different sizes, so the card is refitted twice in a row.
        for (const QSize size : {QSize(1000, 500), QSize(700, 900)}) {
            w_->resize(size);
            testing::settle();
            if (!picture) {
                QCOMPARE(card()->backdrop(), before);
                continue;
            }
            const Picture now = card()->backdrop();
            // The card holds a stretched copy, never the table's picture object itself.
            QVERIFY(now && now != picture());
            QCOMPARE(now->size(), card()->size());
            QCOMPARE(imageOf(now), imageOf(appearance::stretched(picture(), card()->size())));
        }
        // The opening's backdrop and colours stay.
        QCOMPARE(w_->text("txtSkin"), openedWith);
    }

    // The card is hidden while the window is resized. Once shown again, its picture already
    // matches its new size, so the refit does not wait until the card is visible.
    void cardFollowsWhileHidden()
    {
        open("Sunset");
        w_->show();
        w_->setShown("Canvas1", false);
        w_->resize(900, 640);
        testing::settle();
        w_->setShown("Canvas1", true);
        QCOMPARE(card()->backdrop()->size(), card()->size());
        QCOMPARE(imageOf(card()->backdrop()), imageOf(appearance::stretched(Pictures::sunsetc(), card()->size())));
    }

    void stretchingCoversTheWholeTarget()
    {
        // This is a 2×1 source, red on the left and blue on the right. Stretched to 40×6, each
        // source pixel covers 20 columns: columns 0–19 red, 20–39 blue. The sampled points
        // (columns 0, 5, 9 and 30, 34, 39) stay clear of the edge at 20, and rows 0, 3 and 5 span
        // the full height.
        QImage two(2, 1, QImage::Format_RGB32);
        two.setPixel(0, 0, qRgb(255, 0, 0));
        two.setPixel(1, 0, qRgb(0, 0, 255));
        const Picture src = std::make_shared<const QPixmap>(QPixmap::fromImage(two));
        const QImage out = imageOf(appearance::stretched(src, QSize(40, 6)));
        QCOMPARE(out.size(), QSize(40, 6));
        for (const QPoint p : {QPoint(0, 0), QPoint(5, 5), QPoint(9, 3)}) QCOMPARE(out.pixelColor(p), QColor(Qt::red));
        for (const QPoint p : {QPoint(39, 0), QPoint(34, 5), QPoint(30, 3)}) QCOMPARE(out.pixelColor(p), QColor(Qt::blue));
        // A null picture or a target with no width gives a null result rather than an empty
        // pixmap.
        QVERIFY(!appearance::stretched(nullptr, QSize(10, 10)));
        QVERIFY(!appearance::stretched(src, QSize(0, 10)));
    }

    void cardKeepsItsPictureAtAnUnchangedSize()
    {
        open("Plasma");
        w_->show();
        w_->resize(900, 700);
        testing::settle();
        const Picture fitted = card()->backdrop();
        QCOMPARE(fitted->size(), card()->size());
        // A redraw and a resize event at the same card size must reuse the same picture object,
        // compared as a pointer, instead of stretching again.
        w_->DrawMyCanvas();
        w_->Event_Resized();
        QCOMPARE(card()->backdrop(), fitted);
        // A card with no room is left as it is.
        w_->resizeTo("Canvas1", 0, 40);
        w_->DrawMyCanvas();
        QCOMPARE(card()->backdrop(), fitted);
    }

    void stretchedCopiesAreKept()
    {
        // Copies are kept by source and size. Asking again for the same pair returns the same
        // shared picture, one more pixel of width gives a new one, and a zero width or a null
        // source gives null.
        appearance::StretchedPicture kept;
        const Picture a = kept.at(Pictures::Gray(), QSize(300, 200));
        QCOMPARE(kept.at(Pictures::Gray(), QSize(300, 200)), a);
        QVERIFY(kept.at(Pictures::Gray(), QSize(301, 200)) != a);
        QVERIFY(!kept.at(Pictures::Gray(), QSize(0, 200)));
        QVERIFY(!kept.at(nullptr, QSize(10, 10)));
    }

    // ------------------------------------------------------------- chosen while open

    void takesASkinChosenWhileOpen()
    {
        // Here the skin is chosen in the contents' popup after the main window is open. The main
        // window's field, backdrop, labels, card and painting must all follow the choice.
        open("Apple");
        w_->show();
        testing::settle();
        auto* popup = contents_->c<PopupMenu>("cmbSkin");
        popup->setListIndex(popup->findText("Breakers"));
        QCOMPARE(w_->text("txtSkin"), QString("Breakers"));
        QCOMPARE(w_->backdrop(), Pictures::breakers());
        // Breakers uses the mixed scheme; switching to White afterwards turns every label black.
        checkLabels(Qt::white, Qt::black);
        QCOMPARE(imageOf(card()->backdrop()), imageOf(appearance::stretched(Pictures::BreakersC(), card()->size())));
        popup->setListIndex(popup->findText("White"));
        checkLabels(Qt::black, Qt::black);
        QCOMPARE(imageOf(card()->backdrop()), imageOf(appearance::stretched(Pictures::Whitec(), card()->size())));
        // The painting is compared with the stretched White picture alone. This holds only if the
        // painting covers all 64×48 pixels.
        QCOMPARE(painted(w_, QSize(64, 48)), imageOf(appearance::stretched(Pictures::White(), QSize(64, 48))));
    }

    // ------------------------------------------------------------- the seven tables

    void tables()
    {
        // These are the 18 skins in the order Skins::names() must return them. Each table is
        // compared after sorting, so only its membership counts.
        const QStringList catalogue = {"Apple", "Beach 1", "Beach 2", "Beach 3", "Beach 4", "Beach 5",
                                       "Blue Linin", "Bluff", "Breakers", "Dune", "Fire", "Gray",
                                       "Quillfen 1", "Quillfen 2", "Plasma", "Fenwold Cherry", "Sunset", "White"};
        QCOMPARE(Skins::names(), catalogue);
        using T = Skins::Table;
        for (T t : {T::ContentsOpening, T::ContentsChoice, T::ContentsPainting, T::ListColours, T::MainOpening,
                    T::MainPainting, T::Card}) {
            QStringList names = Skins::namesOf(t);
            names.sort();
            QStringList expected = catalogue;
            // MainPainting is the one table without Blue Linin; the other six hold all 18 names.
            if (t == T::MainPainting) expected.removeOne("Blue Linin");
            expected.sort();
            QCOMPARE(names, expected);
        }
        // isSkin ignores letter case but not spacing or spelling: a doubled blank or an extra
        // letter is rejected.
        QVERIFY(Skins::isSkin("fenwold CHERRY"));
        QVERIFY(!Skins::isSkin("Fenwold  Cherry"));
        QVERIFY(!Skins::isSkin("Blue Lining"));
        // The places disagree where their tables do.
        QCOMPARE(Skins::contentsOpening("Bluff")->scheme, Skins::Scheme::White);
        QCOMPARE(Skins::contentsChoice("Bluff")->scheme, Skins::Scheme::Black);
        QCOMPARE(Skins::contentsChoice("beach 2")->scheme, Skins::Scheme::Black);
        QVERIFY(Skins::mainOpening("Dune")->backdrop == Accessor(Pictures::Dune3));
        QVERIFY(Skins::mainPainting("Dune")->picture == Accessor(Pictures::Dune2));
        QVERIFY(!Skins::mainPainting("Blue Linin"));
        QVERIFY(!Skins::listColours("Quillfen 1")->filled);
        // Every picture of every table loads.
        for (const QString& name : catalogue) {
            // mainPainting is added separately below because it returns null for Blue Linin.
            QList<Accessor> pictures = {Skins::contentsOpening(name)->picture, Skins::contentsChoice(name)->picture,
                                        Skins::contentsPainting(name)->picture, Skins::mainOpening(name)->backdrop,
                                        Skins::mainOpening(name)->card, Skins::cardPainting(name)->picture};
            if (const Skins::Painting* p = Skins::mainPainting(name)) pictures << p->picture;
            // Null accessors are skipped. Every other accessor must load a non-null picture, and a
            // failure names the skin.
            for (Accessor a : pictures)
                if (a) QVERIFY2(a() && !a()->isNull(), qPrintable(name));
        }
    }
};

QTEST_MAIN(AppearanceMainTest)
#include "test_appearance_main.moc"
