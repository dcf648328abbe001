// The encrypted question-bank store: opening, keys, record sets and writes.
#include "testsupport.h"

#include "platform/database.h"
#include "platform/paths.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Each slot that needs a store builds its own bank through TestBank, so no slot depends on what
// another wrote.
class TestStore : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::failOnWrongNames(); }
    void opensWithTheKey();
    void refusesWrongKeyOrForeignFile_data();
    void refusesWrongKeyOrForeignFile();
    void missingFileOrFolderCreatesNothing_data();
    void missingFileOrFolderCreatesNothing();
    void deleteLoopRemovesEveryRow();
    void updateIsVisibleAtOnceAndElsewhere();
    void tableCountIsReusedOnlyWhileNothingChanged();
    void everyOpeningProvesItsKey();
    void derivesTheKeyAsPbkdf2_data();
    void derivesTheKeyAsPbkdf2();
    void largeRecordSetKeepsEveryValue();
    void apostrophesAndInjectionTextStoredAsTyped_data();
    void apostrophesAndInjectionTextStoredAsTyped();
    void upperAgreesWithTheProgramForAnyLetter();
    void storedOrderWithoutOrderClause();
    void failedStatementIsReported();
    void fieldWithoutCurrentRowIsEmpty();
    void childFileStaysInsideItsFolder_data();
    void childFileStaysInsideItsFolder();
    void childFileFollowsLinksOnlyInsideItsFolder();
};

void TestStore::opensWithTheKey()
{
    const auto bank = testing::smallBank();
    TestBank tb(&bank);
    auto db = Database::openBank();
    QVERIFY(db->isConnected());
    // The small bank has five questions and one settings row; later slots count on this, three of
    // the questions being in chapter Alpha and two elsewhere.
    QCOMPARE(db->scalar("select count(*) from Questions"), qint64(5));
    QCOMPARE(db->scalar("select count(*) from Settings1"), qint64(1));
    // The key is never part of what the store tells.
    QVERIFY(!db->ErrorMessage().contains(Database::bankKey()));
}

void TestStore::refusesWrongKeyOrForeignFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("wrong key") << "key";
    QTest::newRow("plain text file") << "text";
    QTest::newRow("unencrypted sqlite file") << "plain";
    QTest::newRow("empty file") << "empty";
}

void TestStore::refusesWrongKeyOrForeignFile()
{
    QFETCH(QString, kind);
    const auto bank = testing::smallBank();
    // Only the wrong-key row starts from a real bank; the other rows start with no bank file and
    // write their own file in its place.
    TestBank tb(kind == "key" ? &bank : nullptr);
    if (kind != "key") {
        QDir().mkpath(QFileInfo(tb.bankFile()).path());
        QFile f(tb.bankFile());
        // Opening for writing makes the file: the empty row stops here with zero bytes, and the
        // text row adds a single line.
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (kind == "text") f.write("This is not a question bank at all.\n");
        if (kind == "plain") {
            // The written file is closed and removed so that sqlite3_open, given no key, makes a
            // fresh unencrypted database with a Questions table the store could otherwise read.
            f.close();
            QFile::remove(tb.bankFile());
            sqlite3* h = nullptr;  // a plain, unencrypted database
            QCOMPARE(sqlite3_open(QFile::encodeName(tb.bankFile()).constData(), &h), SQLITE_OK);
            QCOMPARE(sqlite3_exec(h, "create table Questions (ID integer primary key, Question text)", nullptr,
                                  nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(h);
        }
    }
    // These are the file's bytes before any opening; for the wrong-key row they are the encrypted
    // bank's own.
    const QByteArray before = [&] {
        QFile f(tb.bankFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    std::unique_ptr<Database> db;
    // openBank supplies its own key, so the wrong key is set on a bare Database, and Connect
    // itself must fail.
    if (kind == "key") {
        db = std::make_unique<Database>();
        db->DatabaseFile = tb.bankFile();
        db->EncryptionKey = QStringLiteral("not the key");
        QVERIFY(!db->Connect());
    } else {
        db = Database::openBank();
    }
    QVERIFY(!db->isConnected());
    // A store that failed to connect must still answer a select, with a null record set.
    QVERIFY(!db->SQLSelect("select * from Questions"));
    // A refused file is left exactly as it was.
    QFile f(tb.bankFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

void TestStore::missingFileOrFolderCreatesNothing_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("no file") << true;
    QTest::newRow("no folder") << false;
}

void TestStore::missingFileOrFolderCreatesNothing()
{
    QFETCH(bool, folderExists);
    TestBank tb;
    // Without this line the bank folder is missing too, so the no-folder row checks that opening
    // does not make the folder either.
    if (folderExists) QDir().mkpath(Paths::bankFolder());
    auto db = Database::openBank();
    QVERIFY(!db->isConnected());
    QVERIFY(!QFileInfo::exists(tb.bankFile()));
    QCOMPARE(QFileInfo::exists(Paths::bankFolder()), folderExists);
    // The documents folder then holds just the bank folder (one entry) or nothing at all (zero).
    QCOMPARE(QDir(tb.documents()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), folderExists ? 1 : 0);
}

void TestStore::deleteLoopRemovesEveryRow()
{
    const auto bank = testing::smallBank();
    TestBank tb(&bank);
    auto db = tb.open();
    // UPPER on both sides lets the lower-case alpha match the stored Alpha, which gives three
    // rows.
    RecordSetPtr rs = db->SQLSelect("SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {"alpha"});
    QVERIFY(rs);
    QCOMPARE(rs->RecordCount(), 3);
    rs->MoveFirst();
    int removed = 0;
    // DeleteRecord removes the current row from the store, and MoveNext must still reach the next
    // one, so three passes end at eof with all three rows gone.
    while (!rs->eof()) {
        QVERIFY(rs->DeleteRecord());
        ++removed;
        rs->MoveNext();
    }
    QCOMPARE(removed, 3);
    QCOMPARE(tb.value("select count(*) from Questions where Chapter = 'Alpha'"), QString("0"));
    QCOMPARE(tb.value("select count(*) from Questions"), QString("2"));
}

void TestStore::updateIsVisibleAtOnceAndElsewhere()
{
    const auto bank = testing::smallBank();
    TestBank tb(&bank);
    auto one = tb.open();
    auto two = tb.open();
    RecordSetPtr rs = one->SQLSelect("select ID, state from Settings1");
    QVERIFY(rs);
    // Edit, then setField, then Update is the order of a write; Update commits, which the second
    // connection checks below.
    rs->Edit();
    rs->setField("state", "Turbo-Answer");
    QVERIFY(rs->Update());
    QCOMPARE(rs->field("STATE"), QString("Turbo-Answer"));  // names ignore case
    // Another connection sees the committed change at once.
    RecordSetPtr other = two->SQLSelect("select * from Settings1");
    QCOMPARE(other->field("state"), QString("Turbo-Answer"));
    // A statement over many rows is seen by the next select of its own connection.
    QVERIFY(one->SQLExecute("update Mark set XX='X'"));
    QVERIFY(one->SQLExecute("update Mark set XX=''"));
    QCOMPARE(one->scalar("select count(*) from Mark where XX <> ''"), qint64(0));
    // An insert on one connection is visible on the other.
    DatabaseRecord r;
    r.Column("Chapter", "Delta");
    QVERIFY(one->InsertRecord("Chapters", r));
    QCOMPARE(two->scalar("select count(*) from Chapters where Chapter = ?", {"Delta"}), qint64(1));
}

void TestStore::tableCountIsReusedOnlyWhileNothingChanged()
{
    const auto bank = testing::smallBank();
    TestBank tb(&bank);
    auto one = tb.open();
    auto two = tb.open();
    // Here one and two only read and other writes, so a count held by a reader is tested against a
    // change it did not make.
    auto other = tb.open();  // the writer in the cases below
    QCOMPARE(one->tableCount("Questions"), qint64(5));
    QCOMPARE(two->tableCount("Questions"), qint64(5));  // may be one's count: nothing changed

    // A commit of any connection makes every count be taken anew.
    DatabaseRecord q;
    q.Column("Question", "New?");
    q.Column("Chapter", "Beta");
    QVERIFY(other->InsertRecord("Questions", q));
    // Five questions plus the inserted one give six, on both readers.
    QCOMPARE(two->tableCount("Questions"), qint64(6));
    QCOMPARE(one->tableCount("Questions"), qint64(6));
    // So does a change of the counting connection itself.
    QVERIFY(one->SQLExecute("DELETE FROM Questions WHERE Question = ?", {"New?"}));
    QCOMPARE(two->tableCount("Questions"), qint64(5));
    QVERIFY(other->SQLExecute("DELETE FROM Questions"));
    // Deleting every question leaves zero, as one sees after other's commit.
    QCOMPARE(one->tableCount("Questions"), qint64(0));

    // A count a caller found with its own select is reused until a change.
    const Database::ChangeMark before = one->changeMark();
    QVERIFY(before.valid());
    one->rememberCount("Questions", 42, before);  // as if its select had counted 42
    // 42 is not the real count, which is 0; reading it back on two shows that a remembered count
    // is shared between connections.
    QCOMPARE(two->tableCount("Questions"), qint64(42));
    QVERIFY(other->SQLExecute("update Settings1 set state = ?", {"Turbo-Answer"}));
    // A change to another table, Settings1, still counts as a change, so the remembered 42 is
    // dropped and the real 0 comes back.
    QCOMPARE(two->tableCount("Questions"), qint64(0));
    // A count remembered by a connection that is gone is not used.
    const Database::ChangeMark mark = one->changeMark();
    one->rememberCount("Mark", 7, mark);
    one.reset();
    // Mark really holds 20 rows, so the 7 remembered by the closed connection is ignored.
    QCOMPARE(two->tableCount("Mark"), qint64(20));
    // Only table names are counted.
    bool ok = true;
    // A name with a statement appended is not run: the count reports failure through ok.
    two->tableCount("Mark; drop table Mark", &ok);
    QVERIFY(!ok);
}

void TestStore::everyOpeningProvesItsKey()
{
    // The key derived for one opening serves the next ones of the same file
    // and key only: another key, or another file, proves itself anew.
    const auto bank = testing::smallBank();
    TestBank first(&bank);
    QTemporaryDir dir;
    const QString second = dir.filePath("second.rsd");
    // The second file holds the same bank under the same key, in a file of its own.
    QVERIFY(bankmaker::create(second, bank, Database::bankKey()));
    auto open = [](const QString& file, const QString& key) {
        Database db;
        db.DatabaseFile = file;
        db.EncryptionKey = key;
        return db.Connect() && db.scalar("select count(*) from Questions") == 5;
    };
    // The second round runs after keys have already been derived, so a key kept from an earlier
    // opening must still be refused wherever the file or the key differs.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(open(first.bankFile(), Database::bankKey()));
        QVERIFY(!open(first.bankFile(), Database::bankKey() + "x"));
        QVERIFY(!open(first.bankFile(), QString()));
        QVERIFY(open(second, Database::bankKey()));
        QVERIFY(!open(second, "another key"));
    }
    // A file put in the place of the bank is opened by its own salt.
    QVERIFY(QFile::remove(first.bankFile()));
    QVERIFY(QFile::copy(second, first.bankFile()));
    QVERIFY(open(first.bankFile(), Database::bankKey()));
}

void TestStore::derivesTheKeyAsPbkdf2_data()
{
    QTest::addColumn<QByteArray>("passphrase");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("rounds");
    // key is the expected result in hex; half its length is the number of bytes asked of
    // pbkdf2Sha1.
    QTest::addColumn<QByteArray>("key");
    // RFC 6070's vectors, a passphrase longer than a block, and the bank's own derivation.
    QTest::newRow("one round") << QByteArray("password") << QByteArray("salt") << 1
                               << QByteArray("0c60c80f961f0e71f3a9b524af6012062fe037a6");
    QTest::newRow("4096 rounds") << QByteArray("password") << QByteArray("salt") << 4096
                                 << QByteArray("4b007901b765489abead49d926f721d065a429c1");
    QTest::newRow("two blocks") << QByteArray("passwordPASSWORDpassword")
                                << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
                                << QByteArray("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
    // The explicit lengths 9 and 5 keep the embedded zero bytes, where the plain char* constructor
    // would stop at the first one.
    QTest::newRow("zero bytes") << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5) << 4096
                                << QByteArray("56fa6aa75548099dcc37d7f03425e0c3");
    // A 100-byte passphrase is longer than SHA-1's 64-byte block, so HMAC has to hash it down
    // before use.
    QTest::newRow("long passphrase") << QByteArray(100, 'p') << QByteArray("salt") << 3
                                     << QByteArray("bb44bd3139365e925decbcc5e3287debe405a9891beecc56c5d97d94141968b2");
    QByteArray salt;
    // The salt is the sixteen bytes 0 through 15.
    for (char i = 0; i < 16; ++i) salt.append(i);
    QTest::newRow("bank key") << QByteArray("quietharbours") << salt << 64000
                              << QByteArray("2b1953ce839da999e81fe5d7ec799798c9cb2ecc2620af17a970deb9a80b7ba1");
}

void TestStore::derivesTheKeyAsPbkdf2()
{
    QFETCH(QByteArray, passphrase);
    QFETCH(QByteArray, salt);
    QFETCH(int, rounds);
    QFETCH(QByteArray, key);
    // For example, the one-round row's 40 hex digits ask for 20 bytes, and the result is compared
    // again as hex.
    QCOMPARE(Database::pbkdf2Sha1(passphrase, salt, rounds, int(key.size() / 2)).toHex(), key);
}

void TestStore::largeRecordSetKeepsEveryValue()
{
    // Enough rows, and one very long value, to fill several storage blocks.
    bankmaker::Bank b = bankmaker::largeBank(6000, 3, 11);
    // 3 << 20 is 3,145,728 copies of é, each two bytes in UTF-8, hence six megabytes.
    b.questions[4000].memo = QString(3 << 20, QChar(0x00e9));  // six megabytes of UTF-8
    // Text built from UTF-8 bytes must come back through the store unchanged.
    b.questions[10].teach = QString::fromUtf8("caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x98\x80");
    TestBank tb(&b);
    auto db = tb.open();
    // Nothing is a constant NULL column, there to tell a null field apart from an empty one.
    RecordSetPtr rs = db->SQLSelect("select ID, Question, Memo, Teach, Picture, NULL AS Nothing from Questions");
    QVERIFY(rs);
    QCOMPARE(rs->RecordCount(), 6000);
    int i = 0;
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext(), ++i) {
        // IDs start at 1, so row i holds question i + 1.
        QCOMPARE(rs->field("ID"), QString::number(i + 1));
        QCOMPARE(rs->field("Question"), b.questions[i].question);
        QCOMPARE(rs->field("Memo"), b.questions[i].memo);
        QCOMPARE(rs->field("Teach"), b.questions[i].teach);
        QVERIFY(rs->field("Nothing").isNull());
        // Picture must be non-null only where the bank gave the question a picture.
        QVERIFY(!rs->field("Picture").isNull() || b.questions[i].picture.isEmpty());
    }
    // A written row keeps its new values beside the stored ones.
    rs->moveTo(4000);
    rs->setField("Memo", "short now");
    QVERIFY(rs->Update());
    // The neighbouring row must keep its own stored memo after the update.
    rs->moveTo(3999);
    QCOMPARE(rs->field("Memo"), b.questions[3999].memo);
    rs->moveTo(4000);
    QCOMPARE(rs->field("Memo"), QString("short now"));
    QCOMPARE(rs->field("Question"), b.questions[4000].question);
    QCOMPARE(tb.value("select Memo from Questions where ID = 4001"), QString("short now"));
}

void TestStore::apostrophesAndInjectionTextStoredAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("apostrophe") << "Pilot's notes";
    // Pasted into SQL, this text would end the statement and drop Questions; the final count of
    // six shows that it was stored as text.
    QTest::newRow("injection") << "x'); DROP TABLE Questions; --";
    QTest::newRow("quotes and percent") << "\"50%\" of 'it'";
    QTest::newRow("unicode") << "Čeština – ÆØÅ ñ";
}

void TestStore::apostrophesAndInjectionTextStoredAsTyped()
{
    QFETCH(QString, name);
    const auto bank = testing::smallBank();
    TestBank tb(&bank);
    auto db = tb.open();
    DatabaseRecord r;
    r.Column("Chapter", name);
    QVERIFY(db->InsertRecord("Chapters", r));
    DatabaseRecord q;
    q.Column("Question", name + "?");
    q.Column("Chapter", name);
    QVERIFY(db->InsertRecord("Questions", q));
    // The argument is already upper case, so UPPER leaves it as it is, and UPPER of the stored
    // column must match it for these letters too.
    RecordSetPtr rs = db->SQLSelect("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {name.toUpper()});
    QVERIFY(rs);
    QCOMPARE(rs->RecordCount(), 1);
    QCOMPARE(rs->field("Chapter"), name);
    // The row found by this select is written back, so its key text also passes through Update.
    rs->setField("Line", "97");
    QVERIFY(rs->Update());
    QCOMPARE(tb.value("select Line from Chapters where Chapter = ?", {name}), QString("97"));
    QCOMPARE(tb.value("select Question from Questions where Chapter = ?", {name}), name + "?");
    // Five questions plus the one inserted above.
    QCOMPARE(tb.value("select count(*) from Questions"), QString("6"));
}

void TestStore::upperAgreesWithTheProgramForAnyLetter()
{
    const auto bank = testing::smallBank();
    TestBank tb(&bank);
    auto db = tb.open();
    DatabaseRecord r;
    r.Column("Chapter", "éducation à l'œuvre");
    QVERIFY(db->InsertRecord("Chapters", r));
    // QString::toUpper is the program's upper case; the store's UPPER must give the same text for
    // the count to be one.
    const QString key = QString("éducation à l'œuvre").toUpper();
    QCOMPARE(db->scalar("select count(*) from Chapters where UPPER(Chapter) = ?", {key}), qint64(1));
    // Plain letters, already upper case or not, long or short, and values that are not text.
    const QString longText = QString("abc").repeated(200);
    const QStringList texts = {"", "X", "R", "Alpha", "ALREADY UPPER 123", longText, "mixed Ünïcode"};
    for (const QString& t : texts) {
        // Each text is bound twice, once for each placeholder.
        RecordSetPtr rs = db->SQLSelect("select UPPER(?) AS U, typeof(UPPER(?)) AS T", {t, t});
        QCOMPARE(rs->field("U"), t.toUpper());
        QCOMPARE(rs->field("T"), QString("text"));
    }
    // A number given to UPPER comes back as text, and UPPER of NULL stays NULL, which IS NULL
    // reports as 1.
    RecordSetPtr rs = db->SQLSelect("select UPPER(12) AS N, typeof(UPPER(12)) AS T, UPPER(NULL) IS NULL AS Z");
    QCOMPARE(rs->field("N"), QString("12"));
    QCOMPARE(rs->field("T"), QString("text"));
    QCOMPARE(rs->field("Z"), QString("1"));
}

void TestStore::storedOrderWithoutOrderClause()
{
    const auto bank = testing::smallBank();
    TestBank tb(&bank);
    // With no ORDER BY, rows come back in stored order: the chapters as inserted, and Mark's IDs
    // from 1, so the tenth is 10.
    QCOMPARE(tb.column("select Chapter from Chapters"), QStringList({"Alpha", "Beta", "Gamma"}));
    const QStringList ids = tb.column("select ID from Mark");
    QCOMPARE(ids.first(), QString("1"));
    QCOMPARE(ids.at(9), QString("10"));
}

void TestStore::failedStatementIsReported()
{
    const auto bank = testing::smallBank();
    TestBank tb(&bank);
    auto db = tb.open();
    // Clearing first means failedSinceClear reflects only the failing statement below.
    db->clearFailures();
    QVERIFY(!db->SQLExecute("update NoSuchTable set X=''"));
    QVERIFY(db->failedSinceClear());
    QVERIFY(!db->ErrorMessage().isEmpty());
    QVERIFY(!db->SQLSelect("select * from NoSuchTable"));
    // A record set without an ID column cannot be written back, and says so.
    RecordSetPtr rs = db->SQLSelect("select Chapter from Chapters");
    QVERIFY(rs);
    rs->setField("Chapter", "x");
    QVERIFY(!rs->Update());
    QCOMPARE(tb.value("select Chapter from Chapters"), QString("Alpha"));
}

void TestStore::fieldWithoutCurrentRowIsEmpty()
{
    const auto bank = testing::smallBank();
    TestBank tb(&bank);
    auto db = tb.open();
    // No question is in Gamma, so the set is empty and at eof from the start.
    RecordSetPtr rs = db->SQLSelect("select * from Questions where Chapter = ?", {"Gamma"});
    QVERIFY(rs);
    QVERIFY(rs->eof());
    QCOMPARE(rs->field("Question"), QString());
    // Stepping past either end of an empty set still leaves no current row, so field gives an
    // empty string and DeleteRecord has nothing to remove.
    rs->MoveNext();
    rs->MovePrevious();
    QCOMPARE(rs->field("Question"), QString());
    QVERIFY(!rs->DeleteRecord());
}

void TestStore::childFileStaysInsideItsFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("allowed");
    // Only a bare name is allowed; a separator of either kind, a parent reference or an empty name
    // each give an empty path.
    QTest::newRow("bare") << "volcano.jpg" << true;
    QTest::newRow("spaces") << "my picture 2.jpg" << true;
    QTest::newRow("parent") << "../secret.jpg" << false;
    QTest::newRow("dotdot") << ".." << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("subfolder") << "a/b.jpg" << false;
    QTest::newRow("backslash") << "..\\b.jpg" << false;
    QTest::newRow("empty") << "" << false;
}

void TestStore::childFileStaysInsideItsFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, allowed);
    // An allowed name comes back joined to the folder with a single slash.
    const QString p = Paths::childFile("/tmp/pics", name);
    QCOMPARE(!p.isEmpty(), allowed);
    if (allowed) QCOMPARE(p, "/tmp/pics/" + name);
}

void TestStore::childFileFollowsLinksOnlyInsideItsFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir root(dir.path());
    QVERIFY(root.mkpath("Pictures/album"));
    QVERIFY(root.mkpath("elsewhere"));
    auto write = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    };
    QVERIFY(write(root.filePath("Pictures/volcano.jpg")));
    QVERIFY(write(root.filePath("Pictures/album/mars.jpg")));
    QVERIFY(write(root.filePath("elsewhere/secret.jpg")));
    // This file lies outside Pictures, beside it, with a name that begins with the folder's name.
    QVERIFY(write(root.filePath("Pictures2-secret.jpg")));
    const QString pics = root.filePath("Pictures");
    auto link = [&](const QString& target, const QString& name) {
        return QFile::link(target, QDir(pics).filePath(name));
    };
    // Leading out of the folder: relative, absolute, through a folder that
    // only shares the folder's name as a prefix, to a folder, or nowhere.
    QVERIFY(link("../elsewhere/secret.jpg", "relative.jpg"));
    QVERIFY(link(root.filePath("elsewhere/secret.jpg"), "absolute.jpg"));
    QVERIFY(link("../Pictures2-secret.jpg", "prefix.jpg"));
    QVERIFY(link(root.filePath("elsewhere"), "folder.jpg"));
    // dangling.jpg points at a file that is never written.
    QVERIFY(link(root.filePath("elsewhere/missing.jpg"), "dangling.jpg"));
    // A link to a link that leads out.
    QVERIFY(link("relative.jpg", "chain.jpg"));
    // Staying inside: another picture, a picture in a folder inside, a link to that link.
    QVERIFY(link("volcano.jpg", "alias.jpg"));
    // An absolute link is allowed when it still ends inside the folder, here in a subfolder.
    QVERIFY(link(root.filePath("Pictures/album/mars.jpg"), "mars.jpg"));
    QVERIFY(link("alias.jpg", "alias2.jpg"));
    // The links work: each leads to a readable file, except the two that cannot.
    for (const char* name : {"relative.jpg", "absolute.jpg", "prefix.jpg", "chain.jpg", "alias.jpg", "mars.jpg"})
        QVERIFY2(QFileInfo(QDir(pics).filePath(name)).isFile(), name);

    // Each of these leads, through one link or more, to somewhere outside Pictures or to nothing,
    // so childFile refuses it.
    for (const char* name : {"relative.jpg", "absolute.jpg", "prefix.jpg", "folder.jpg", "dangling.jpg", "chain.jpg"})
        QVERIFY2(Paths::childFile(pics, name).isEmpty(), name);
    // not-there-yet.jpg is neither a link nor a file, and a name that does not exist yet is
    // allowed.
    for (const char* name : {"volcano.jpg", "alias.jpg", "mars.jpg", "alias2.jpg", "not-there-yet.jpg"})
        QCOMPARE(Paths::childFile(pics, name), QDir(pics).filePath(name));
    // The folder itself reached through a link: its files are still its own.
    QVERIFY(QFile::link(pics, root.filePath("PicturesLink")));
    QCOMPARE(Paths::childFile(root.filePath("PicturesLink"), "volcano.jpg"), root.filePath("PicturesLink/volcano.jpg"));
    // Reached through the linked folder, absolute.jpg still leads out and is still refused.
    QVERIFY(Paths::childFile(root.filePath("PicturesLink"), "absolute.jpg").isEmpty());
}

QTEST_MAIN(TestStore)
#include "test_store.moc"
