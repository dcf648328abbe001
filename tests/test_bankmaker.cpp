// The bank maker: the files it writes open with the program's own store and
// hold every table, column and required row the windows rely on.
#include "testsupport.h"

#include "bankmaker.h"
#include "platform/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// Each private slot is a Qt Test case, and most of them build a bank through TestBank and query it
// back, so they check both the in-memory Bank the maker produces and the file it writes.
class TestBankMaker : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function, so the check is re-armed for each case rather
    // than once for the run.
    void init() { testing::failOnWrongNames(); }
    void sampleOpensWithTheProgramsSelects();
    void settingsRecallAndMarkRows();
    void sampleContent();
    void numbering();
    void apostropheChapterAndTerm();
    void wrongKeyFails();
    void refusesToOverwriteAndIsOwnerOnly();
    void emptyBank();
    void markRowsFollowTheBank();
    void largeBankIsDeterministicAndRealistic();
    void highScoresAndSettingsOfABankInUse();
};

void TestBankMaker::sampleOpensWithTheProgramsSelects()
{
    const bankmaker::Bank sample = bankmaker::sampleBank();
    TestBank tb(&sample);
    auto db = tb.open();
    QVERIFY(db->isConnected());
    // The column lists exactly as the windows name them.
    const QStringList selects = {
        "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, "
        "Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions",
        "select ID, Chapter, Line from Chapters",
        "select ID, Key, XX from Mark",
        "select * from Recall",
        "select Date, Time, ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, "
        "Memo, Page, FF, Elephant, Snoop, Clone, Right, Wrong, Bookmark, Total,  Score, D_Strip1, Video, "
        "Teach, Remember, XX, MarkLast from Clone",
        "select ID, fontmain, fontbold, fontItal, fontColor, backcolor, balloon, skin, Images, state, Call, "
        "Correct, Incorrect, Score, Count, Total, Chapter, Date1, Time1, User, First from Settings1",
        "select ID, terms, def, chapter from Terms",
        "select ID, Terms, Def, Extra from Vocab",
    };
    // Each select only has to prepare and return a record set; on failure the message carries the
    // statement and the store's error text, so a misspelt or missing column is named directly.
    for (const QString& sql : selects)
        QVERIFY2(db->SQLSelect(sql) != nullptr, qPrintable(sql + ": " + db->ErrorMessage()));
    // Clone and Vocab must exist for the selects above but start with no rows.
    QCOMPARE(db->scalar("select count(*) from Clone"), qint64(0));
    QCOMPARE(db->scalar("select count(*) from Vocab"), qint64(0));
    // Delete journal mode means SQLite removes its rollback journal at each commit rather than
    // leaving a write-ahead file beside the bank.
    QCOMPARE(tb.value("PRAGMA journal_mode").toLower(), QString("delete"));
}

void TestBankMaker::settingsRecallAndMarkRows()
{
    const bankmaker::Bank sample = bankmaker::sampleBank();
    TestBank tb(&sample);
    auto db = tb.open();
    RecordSetPtr rs = db->SQLSelect("select * from Settings1");
    QVERIFY(rs);
    // The windows read a single settings row, so exactly one must be present.
    QCOMPARE(rs->RecordCount(), 1);
    QCOMPARE(rs->field("fontmain"), QString("System"));
    QCOMPARE(rs->field("fontbold"), QString("0"));
    QCOMPARE(rs->field("fontItal"), QString("10"));
    QCOMPARE(rs->field("fontColor"), QString("#000000"));
    QCOMPARE(rs->field("backcolor"), QString("#000000"));
    QCOMPARE(rs->field("state"), QString("Use Answer Button"));
    QCOMPARE(rs->field("skin"), QString("Quillfen 2"));
    QCOMPARE(rs->field("balloon"), QString("00:00"));
    for (const char* c : {"Correct", "Incorrect", "Score", "Count"})
        QCOMPARE(rs->field(c), QString("0"));
    // An empty Chapter means the bank starts with no remembered session chapter.
    QCOMPARE(rs->field("Chapter"), QString());

    QCOMPARE(tb.column("select Count from Recall"), QStringList{"Normal"});

    // The IDs must run densely from 1 in order, for example ids[0] is "1" and ids[999] is "1000".
    const QStringList ids = tb.column("select ID, Key, XX from Mark");
    QCOMPARE(ids.size(), 1000);
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(ids[i], QString::number(i + 1));
    QCOMPARE(db->scalar("select count(*) from Mark where XX = ''"), qint64(1000));
}

void TestBankMaker::sampleContent()
{
    const bankmaker::Bank sample = bankmaker::sampleBank();
    QVERIFY(sample.chapters.size() >= 3);
    // Each chapter needs at least 15 questions; n adds one for every question whose chapter
    // matches, since the comparison yields 0 or 1.
    for (const QString& ch : sample.chapters) {
        int n = 0;
        for (const auto& q : sample.questions)
            n += q.chapter == ch;
        QVERIFY2(n >= 15, qPrintable(ch));
    }
    QSet<QString> letters, levels;
    int withNotes = 0;
    for (const auto& q : sample.questions) {
        QVERIFY(!q.question.isEmpty() && !q.a.isEmpty() && !q.b.isEmpty() && !q.c.isEmpty() && !q.d.isEmpty());
        QVERIFY(QStringList({"A", "B", "C", "D"}).contains(q.answer));
        QVERIFY(sample.chapters.contains(q.chapter));
        letters << q.answer;
        levels << q.level;
        withNotes += !q.memo.isEmpty();
    }
    // The four correct letters must all occur, so no answer position goes unused.
    QCOMPARE(letters.size(), 4);
    QCOMPARE(levels, (QSet<QString>{"1", "2"}));
    // Doubling avoids division: with 60 questions, at least 31 must carry a memo.
    QVERIFY(withNotes * 2 > sample.questions.size());
    QVERIFY(sample.terms.size() >= 30);
    QCOMPARE(sample.questions.first().picture, QString("volcano.jpg"));

    TestBank tb(&sample);
    QCOMPARE(tb.column("select Chapter from Chapters"), sample.chapters);
    QCOMPARE(tb.value("select count(*) from Questions").toInt(), int(sample.questions.size()));
    QCOMPARE(tb.value("select count(*) from Terms").toInt(), int(sample.terms.size()));
    // Only one value comes back from a query over all questions, and this check expects it to be
    // the first question's picture.
    QCOMPARE(tb.value("select Picture from Questions"), QString("volcano.jpg"));
    // Every sample question is stored with Remember set to R in some case.
    QCOMPARE(tb.value("SELECT count(*) FROM Questions WHERE UPPER(Remember) = 'R'").toInt(),
             int(sample.questions.size()));
}

void TestBankMaker::numbering()
{
    bankmaker::Bank b;
    b.chapters = {"Alpha", "Beta"};
    for (int i = 0; i < 5; ++i) {
        bankmaker::Question q;
        q.question = QString("Question %1").arg(i);
        q.a = "a";
        q.b = "b";
        q.c = "c";
        q.d = "d";
        q.answer = "A";
        q.chapter = (i % 2) ? "Beta" : "Alpha";
        b.questions << q;
    }
    TestBank tb(&b);
    // QNUM counts within each chapter while Call counts across the bank: questions 0 to 4
    // alternate Alpha, Beta, Alpha, Beta, Alpha, giving QNUM 1, 1, 2, 2, 3 and Call 1 to 5.
    QCOMPARE(tb.column("select QNUM from Questions"), (QStringList{"1", "1", "2", "2", "3"}));
    QCOMPARE(tb.column("select Call from Questions"), (QStringList{"1", "2", "3", "4", "5"}));
    // Unset level and memory columns take the new-question defaults.
    QCOMPARE(tb.column("select distinct FF from Questions"), QStringList{"2"});
    QCOMPARE(tb.column("select distinct Remember from Questions"), QStringList{"R"});
    // None of the new questions is flagged X.
    QCOMPARE(tb.value("select count(*) from Questions WHERE UPPER(X) = 'X'"), QString("0"));
}

void TestBankMaker::apostropheChapterAndTerm()
{
    const bankmaker::Bank sample = bankmaker::sampleBank();
    QVERIFY(sample.chapters.contains("Pilot's Notes"));
    TestBank tb(&sample);
    // The chapter name is passed as a bound parameter, so its apostrophe reaches the store
    // unchanged and must match the stored name case-insensitively.
    QVERIFY(tb.value("SELECT count(*) FROM Questions WHERE UPPER(Chapter) = ?", {QString("PILOT'S NOTES")})
                .toInt() >= 15);
    QCOMPARE(tb.value("SELECT def FROM Terms WHERE UPPER(terms) = ?", {QString("BOYLE'S LAW")}).isEmpty(), false);
}

void TestBankMaker::wrongKeyFails()
{
    const bankmaker::Bank sample = bankmaker::sampleBank();
    TestBank tb(&sample);
    Database db;
    db.DatabaseFile = tb.bankFile();
    // Connecting with a key other than the one the file was made with must fail.
    db.EncryptionKey = "wrongharbours";
    QVERIFY(!db.Connect());

    // The file is not plain SQLite.
    QFile f(tb.bankFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The plain SQLite header is absent from the first 16 bytes, so the file's contents are not
    // readable as an ordinary database.
    QVERIFY(!f.read(16).startsWith("SQLite format 3"));
}

void TestBankMaker::refusesToOverwriteAndIsOwnerOnly()
{
    QTemporaryDir dir;
    // The parent folder does not exist yet, so create has to make it before writing the file.
    const QString path = dir.filePath("new folder/QVR5.rsd");
    QString err;
    QVERIFY2(bankmaker::create(path, bankmaker::Bank(), bankmaker::defaultKey(), &err), qPrintable(err));
    const QFileInfo info(path);
    QVERIFY(info.exists());
    // All group and other read and write bits must be clear, leaving access to the owner only.
    QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    const qint64 size = info.size();
    // A second create on the same path fails even with different content, reports that the file
    // exists, and leaves its size as the first create made it.
    QVERIFY(!bankmaker::create(path, bankmaker::sampleBank(), bankmaker::defaultKey(), &err));
    QVERIFY(err.contains("exists"));
    QCOMPARE(QFileInfo(path).size(), size);
}

void TestBankMaker::emptyBank()
{
    const bankmaker::Bank empty;
    TestBank tb(&empty);
    QCOMPARE(tb.value("select count(*) from Questions"), QString("0"));
    QCOMPARE(tb.value("select count(*) from Chapters"), QString("0"));
    // Even with no questions or chapters, the settings row and 1000 mark rows are still written.
    QCOMPARE(tb.value("select count(*) from Settings1"), QString("1"));
    QCOMPARE(tb.value("select count(*) from Mark"), QString("1000"));
}

void TestBankMaker::markRowsFollowTheBank()
{
    bankmaker::Bank b = bankmaker::largeBank(1200, 3, 5);
    // The requested markRows is below the question count here, and the Mark table still gets one
    // row per question, IDs 1 to 1200.
    b.markRows = 10;
    {
        TestBank tb(&b);
        QCOMPARE(tb.value("select count(*) from Mark"), QString("1200"));
        QCOMPARE(tb.value("select max(ID) from Mark"), QString("1200"));
    }
    // Cutting the bank to its first ten questions lets the requested 1500 rows win; in both cases
    // the row count follows the larger of the two numbers.
    b.questions = b.questions.mid(0, 10);
    b.markRows = 1500;
    {
        TestBank tb(&b);
        QCOMPARE(tb.value("select count(*) from Mark"), QString("1500"));
    }
}

void TestBankMaker::largeBankIsDeterministicAndRealistic()
{
    // The same seed must give the same bank and a different seed a different one; a and b share
    // seed 42, c uses 43.
    const bankmaker::Bank a = bankmaker::largeBank(3000, 12, 42);
    const bankmaker::Bank b = bankmaker::largeBank(3000, 12, 42);
    const bankmaker::Bank c = bankmaker::largeBank(3000, 12, 43);
    QCOMPARE(a.questions.size(), 3000);
    QCOMPARE(a.chapters.size(), 12);
    bool differs = false;
    for (int i = 0; i < a.questions.size(); ++i) {
        QCOMPARE(a.questions[i].question, b.questions[i].question);
        QCOMPARE(a.questions[i].memo, b.questions[i].memo);
        QCOMPARE(a.questions[i].x, b.questions[i].x);
        // Only one question needs to differ for seeds 42 and 43 to count as producing different
        // banks.
        differs = differs || a.questions[i].question != c.questions[i].question;
    }
    QVERIFY(differs);

    int x = 0, elephant = 0, answered = 0;
    qint64 chars = 0;
    for (const auto& q : a.questions) {
        x += q.x == "X";
        elephant += q.elephant == "X";
        answered += q.remember == "X";
        chars += q.question.size();
        QVERIFY(a.chapters.contains(q.chapter));
    }
    // Some but not all questions are flagged X; every X count is matched or exceeded by Elephant,
    // and Remember X outnumbers it.
    QVERIFY(x > 0 && x < 3000);
    QVERIFY(elephant >= x);
    QVERIFY(answered > x);
    // Integer division gives the average question length, which must be above 30 characters.
    QVERIFY(chars / 3000 > 30);

    TestBank tb(&a);
    QCOMPARE(tb.value("select count(*) from Questions"), QString("3000"));
    // The counts read from the file must equal those counted in memory, so the flags survive
    // writing.
    QCOMPARE(tb.value("SELECT count(*) FROM Questions WHERE UPPER(X) = 'X'").toInt(), x);
    QCOMPARE(tb.value("SELECT count(*) FROM Questions WHERE UPPER(Elephant) = 'X'").toInt(), elephant);
    QCOMPARE(tb.value("select count(*) from Chapters"), QString("12"));
}

void TestBankMaker::highScoresAndSettingsOfABankInUse()
{
    bankmaker::Bank b = testing::smallBank();
    b.highScores = {"85", ""};  // Gamma has none listed
    b.settings = {{"Chapter", "Beta"}, {"Score", "75"}, {"balloon", "12:05"}};
    {
        TestBank tb(&b);
        // High scores go to Chapters.Line in ID order, and chapters beyond the list get an empty
        // line, as the third chapter does here.
        QCOMPARE(tb.column("select Line from Chapters order by ID"), QStringList({"85", "", ""}));
        QCOMPARE(tb.value("select Chapter from Settings1"), QString("Beta"));
        QCOMPARE(tb.value("select Score from Settings1"), QString("75"));
        QCOMPARE(tb.value("select balloon from Settings1"), QString("12:05"));
        // Settings not named in b.settings keep their default values, and overriding columns still
        // leaves a single row.
        QCOMPARE(tb.value("select state from Settings1"), QString("Use Answer Button"));
        QCOMPARE(tb.value("select count(*) from Settings1"), QString("1"));
    }
    // A column the settings row does not have makes no file.
    b.settings = {{"Nonsense", "1"}};
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.rsd");
    QString error;
    // An unknown settings column makes create fail, name that column in the error and leave no
    // file behind.
    QVERIFY(!bankmaker::create(path, b, bankmaker::defaultKey(), &error));
    QVERIFY2(error.contains("Nonsense"), qPrintable(error));
    QVERIFY(!QFile::exists(path));

    // The large bank is a bank in use: high scores, a last session, media.
    const bankmaker::Bank big = bankmaker::largeBank(2000, 10, 7);
    // The large bank has one high-score entry per chapter, and at least one of them is not empty.
    QCOMPARE(big.highScores.size(), 10);
    QVERIFY(big.highScores.count(QString()) < 10);
    // The first setting points the last session at the sixth chapter.
    QCOMPARE(big.settings.value(0), qMakePair(QString("Chapter"), big.chapters[5]));
    int pictures = 0, longOnes = 0;
    for (const auto& q : big.questions) {
        pictures += !q.picture.isEmpty();
        longOnes += q.question.size() > 300;
    }
    // Pictures and questions over 300 characters both occur but stay rare: between 1 and 199 of
    // the 2000 questions.
    QVERIFY(pictures > 0 && pictures < 200);
    QVERIFY(longOnes > 0 && longOnes < 200);

    // Its last session's chapter renamed to a long name, everywhere it is used.
    bankmaker::Bank named = big;
    // Asking for a length below the chapter's current size fails and leaves every chapter name as
    // it was.
    QVERIFY(!bankmaker::lengthenSessionChapter(named, big.chapters[5].size() - 1));
    QCOMPARE(named.chapters, big.chapters);
    // At 5000 characters the new name keeps the old one as a prefix followed by a space and ends
    // in " end"; the session setting and only the questions in that chapter take the new name.
    QVERIFY(bankmaker::lengthenSessionChapter(named, 5000));
    const QString name = named.chapters[5];
    QCOMPARE(name.size(), 5000);
    QVERIFY(name.startsWith(big.chapters[5] + " ") && name.endsWith(" end"));
    QCOMPARE(named.settings.value(0), qMakePair(QString("Chapter"), name));
    for (int i = 0; i < big.questions.size(); ++i)
        QCOMPARE(named.questions[i].chapter, big.questions[i].chapter == big.chapters[5] ? name : big.questions[i].chapter);
}

// QTEST_MAIN supplies main, which runs the private slots of TestBankMaker, calling init before
// each one.
QTEST_MAIN(TestBankMaker)
#include "test_bankmaker.moc"
