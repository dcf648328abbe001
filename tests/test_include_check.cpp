// The build refuses an include that climbs out of its folder: the check every
// library of src/ waits for (scripts/check-includes.cmake), run here on small
// trees of bad and good files and on the program's own sources.
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The repository's folder (tests/ is in it).
QDir sourceDir() { return QDir(QStringLiteral(QT_TESTCASE_SOURCEDIR "/..")); }

// Result of one run of the check: passed is true only for a normal exit with code 0; output holds
// standard output and standard error merged.
struct CheckRun {
    bool passed = false;
    QString output;
};

// Runs the check over `root` as the build does; `stamp` is the file it writes
// when it finds nothing.
CheckRun runCheck(const QString& root, const QString& stamp)
{
    // The script is looked up in the repository, so the test checks the same script the build uses
    // rather than a copy.
    const QString script = sourceDir().absoluteFilePath("scripts/check-includes.cmake");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The -D definitions come before -P, so the script sees QF_ROOT and QF_STAMP as variables.
    p.start(QStringLiteral(QF_CMAKE_COMMAND),
            {"-DQF_ROOT=" + root, "-DQF_STAMP=" + stamp, "-P", script});
    // A run that takes longer than 60 seconds counts as failed, and its message stands in for the
    // output.
    if (!p.waitForFinished(60000)) return {false, QStringLiteral("the check did not finish")};
    // A crash gives a crash exit status and fails even if its exit code happens to be 0.
    return {p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, QString::fromLocal8Bit(p.readAll())};
}

// Creates any missing parent folders first; returns true only when the file opens and every byte
// of the text is written.
bool writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

}  // namespace

class IncludeCheckTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::failOnWrongNames(); }

    void catchesAClimbingInclude_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");  // the bad include's line, 0 for none

        const QByteArray head = "// A comment; with [brackets] and a \\ back-slash.\n\n#include \"bank/question.h\"\n";
        QTest::newRow("up to a layer above") << "reports/report.cpp" << head + "#include \"../testwindow/session.h\"\n" << 4;
        QTest::newRow("in a header") << "bank/query.h" << head + "\n#include \"../shell/windows.h\"\n" << 5;
        QTest::newRow("spaced directive") << "modes/m.cpp" << head + "  #  include \"../contents/x.h\"\n" << 4;
        QTest::newRow("inside the path") << "modes/m.cpp" << head + "#include \"bank/../testwindow/session.h\"\n" << 4;
        QTest::newRow("angle brackets") << "printing/p.cpp" << head + "#include <../app/app.h>\n" << 4;
        QTest::newRow("windows line ends") << "terms/t.cpp" << QByteArray(head).replace("\n", "\r\n") + "#include \"../x.h\"\r\n" << 4;
        QTest::newRow("by its folder") << "reports/report.cpp" << head + "#include \"testwindow/session.h\"\n" << 0;
        QTest::newRow("beside itself") << "reports/report.cpp" << head + "#include \"report.h\"\n#include <QDir>\n" << 0;
        QTest::newRow("in a comment") << "reports/report.cpp" << head + "// never #include \"../testwindow/session.h\"\n" << 0;
    }

    void catchesAClimbingInclude()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.filePath("src");
        QVERIFY(writeFile(root + "/" + file, text));
        // The head's include names bank/question.h, so that file is written into every tree.
        QVERIFY(writeFile(root + "/bank/question.h", "#pragma once\n"));
        const QString stamp = dir.filePath("stamp");

        const CheckRun run = runCheck(root, stamp);
        // A passing run must also leave the stamp behind, since the build waits for that file.
        if (line == 0) {
            QVERIFY2(run.passed, qPrintable(run.output));
            QVERIFY(QFileInfo::exists(stamp));
            return;
        }
        QVERIFY2(!run.passed, qPrintable(run.output));
        // A failing run must not write the stamp. Its report names root/file:line, e.g.
        // ".../src/reports/report.cpp:4:", and counts exactly one include.
        QVERIFY(!QFileInfo::exists(stamp));
        const QString where = QStringLiteral("%1/%2:%3: an include climbs out of its folder").arg(root, file).arg(line);
        QVERIFY2(run.output.contains(where), qPrintable(run.output));
        QVERIFY2(run.output.contains("1 include(s)"), qPrintable(run.output));
    }

    // Every bad include is named, not only the first.
    void namesEveryBadInclude()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.filePath("src");
        QVERIFY(writeFile(root + "/modes/a.cpp", "#include \"../x.h\"\n\n#include \"../y.h\"\n"));
        QVERIFY(writeFile(root + "/shell/b.h", "#include \"../z.h\"\n"));
        const CheckRun run = runCheck(root, dir.filePath("stamp"));
        QVERIFY(!run.passed);
        for (const QString& where : {root + "/modes/a.cpp:1:", root + "/modes/a.cpp:3:", root + "/shell/b.h:1:"})
            QVERIFY2(run.output.contains(where), qPrintable(run.output));
        QVERIFY2(run.output.contains("3 include(s)"), qPrintable(run.output));
    }

    void theProgramsSourcesPass()
    {
        const QString src = sourceDir().absoluteFilePath("src");
        // Requires the testwindow folder first, so a wrong source path fails here instead of
        // passing on an empty or missing tree.
        QVERIFY2(QFileInfo(src + "/testwindow").isDir(), qPrintable(src));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const CheckRun run = runCheck(src, dir.filePath("stamp"));
        QVERIFY2(run.passed, qPrintable(run.output));
    }
};

QTEST_MAIN(IncludeCheckTest)
#include "test_include_check.moc"
