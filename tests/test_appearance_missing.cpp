// Skins whose pictures cannot be loaded: "Fire"'s window picture is missing
// from the resources and its card picture is no picture. Such a picture draws
// nothing and changes nothing; the skin's label scheme and its stored name
// still apply.
#include "fixture_mainwindow.h"
#include "fixture_appearance.h"

#include "appearance/pictures.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace mainfixture;
using namespace appearance_fixture;

// Points the program folder at a temporary copy in app_. Every entry except Resources is linked
// back to the real folder. Resources is rebuilt with links to every file but Fire.jpg and FireC,
// and FireC is then written as plain text, so Fire meets both a missing file and an unreadable
// one.
class AppearanceMissingTest : public QObject {
    Q_OBJECT
    QTemporaryDir app_;
    std::unique_ptr<TestBank> bank_;

private slots:
    void init() { testing::failOnWrongNames(); }
    void initTestCase()
    {
        // The program's folder as shipped, but for two pictures.
        const QDir real(Paths::appDir());
        const QDir fake(app_.path());
        for (const QString& entry : real.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry != "Resources") QVERIFY(QFile::link(real.filePath(entry), fake.filePath(entry)));
        QVERIFY(fake.mkdir("Resources"));
        const QDir res(real.filePath("Resources"));
        for (const QString& file : res.entryList(QDir::Files))
            if (file != "Fire.jpg" && file != "FireC")
                QVERIFY(QFile::link(res.filePath(file), fake.filePath("Resources/" + file)));
        QFile broken(fake.filePath("Resources/FireC"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        // Set before any picture is requested. The checks that follow confirm that both Fire
        // pictures give null while the others still load.
        Paths::setAppDir(app_.path());
        QVERIFY(!Pictures::Fire());
        QVERIFY(!Pictures::FireC());
        QVERIFY(Pictures::beach1());

        const bankmaker::Bank b = fixtureBank();
        bank_ = std::make_unique<TestBank>(&b);
        testing::useRecorders();
    }
    void cleanup() { testing::closeAllWindows(); }
    void cleanupTestCase() { bank_.reset(); }

    void contentsWindow()
    {
        // Storing Apple first makes the contents window open on a working backdrop, so choosing
        // Fire is seen replacing nothing.
        Rows(*bank_).db().SQLExecute("update Settings1 set skin='Apple'");
        frmContents* w = frmContents::instance();
        w->show();
        QCOMPARE(w->backdrop(), Pictures::Apple2());
        auto* popup = w->c<PopupMenu>("cmbSkin");
        // Fire's missing picture leaves the Apple2 backdrop in place. Its white labels still
        // apply, its name is stored in Settings1, and the window paints nothing over the ground.
        popup->setListIndex(popup->findText("Fire"));
        QCOMPARE(w->backdrop(), Pictures::Apple2());
        QCOMPARE(w->c<Label>("lbl2")->textColor(), QColor(Qt::white));
        QCOMPARE(w->skinName(), QString("Fire"));
        QCOMPARE(bank_->value("select skin from Settings1"), QString("Fire"));
        QCOMPARE(painted(w, QSize(50, 40)), ground(QSize(50, 40)));
        w->resize(700, 500);
        testing::settle();
        QVERIFY(!w->area()->grab().isNull());

        // Reopened with it stored: no picture at all, white labels.
        w->closeWindow();
        testing::settle();
        w = frmContents::instance();
        QVERIFY(!w->backdrop());
        QCOMPARE(w->c<Label>("lbl2")->textColor(), QColor(Qt::white));
    }

    void mainWindow()
    {
        // The main window opened on Fire keeps the layout's QuillfenNite and Bluffc and uses
        // Fire's white labels. After a resize the card still holds Bluffc, because FireC cannot be
        // loaded to stretch.
        frmContents::instance()->setText("txtSkin", "Fire");
        frmMain* w = openOn("Alpha");
        QCOMPARE(w->backdrop(), Pictures::QuillfenNite());
        QCOMPARE(w->questionCard()->backdrop(), Pictures::Bluffc());
        QCOMPARE(w->c<Label>("lblChapter")->textColor(), QColor(Qt::white));
        QCOMPARE(painted(w, QSize(50, 40)), ground(QSize(50, 40)));
        w->show();
        w->resize(900, 600);
        testing::settle();
        QCOMPARE(w->questionCard()->backdrop(), Pictures::Bluffc());
        QVERIFY(!w->area()->grab().isNull());
    }
};

QTEST_MAIN(AppearanceMissingTest)
#include "test_appearance_missing.moc"
