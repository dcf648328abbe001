// The start goes on without a spelling dictionary; a dictionary folder whose
// dictionary cannot be read is reported.
#include "testsupport.h"

#include "platform/paths.h"
#include "app/frmsplash.h"
#include "platform/spell.h"
#include "platform/ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSplashDictionary : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::failOnWrongNames(); }
    void dictionary_data();
    void dictionary();
};

void TestSplashDictionary::dictionary_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<bool>("loaded");
    // Each row names what the temporary app folder holds before the start: nothing, an empty
    // dictionary folder, or the shipped dictionary's two files copied in. The other two columns
    // say whether the unreadable-dictionary message must appear and whether a dictionary must end
    // up loaded.
    QTest::newRow("no dictionary folder") << "none" << false << false;
    QTest::newRow("empty dictionary folder") << "folder" << true << false;
    QTest::newRow("dictionary present") << "copy" << false << true;
}

void TestSplashDictionary::dictionary()
{
    QFETCH(QString, setup);
    QFETCH(bool, reported);
    QFETCH(bool, loaded);
    const auto b = testing::smallBank();
    TestBank bank(&b);
    testing::useRecorders();
    // Read before the app folder is changed; it is a path without an extension, to which the
    // copies below append .aff and .dic.
    const QString shipped = Paths::dictionary();
    QTemporaryDir app;
    if (setup != "none") QVERIFY(QDir(app.path()).mkpath("base dictionary"));
    if (setup == "copy")
        for (const char* ext : {".aff", ".dic"})
            QVERIFY(QFile::copy(shipped + ext, app.path() + "/base dictionary/MagicSpeller SCOWL-6 base dict" + ext));
    // The splash is made while the temporary folder is the app folder, and the folder is set back
    // to empty straight after.
    Paths::setAppDir(app.path());
    frmSplash::instance();
    Paths::setAppDir(QString());
    QCOMPARE(Ui::recorder().messages.contains(
                 "The spelling dictionary could not be opened. Spelling will not be checked."),
             reported);
    QCOMPARE(Speller::instance().isLoaded(), loaded);
    // The limit of suggestions must be the same in every row, loaded or not.
    QCOMPARE(Speller::instance().suggestionLimit(), 5);
    testing::closeAllWindows();
}

QTEST_MAIN(TestSplashDictionary)
#include "test_splash_dictionary.moc"
