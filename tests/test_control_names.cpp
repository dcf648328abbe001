// Windows reach each other through typed calls: outside the layout files, a
// control's name appears only in the sources of the window that owns it
// (its own folder), or as the name a subsystem binds one of its events by;
// and every handler is bound, none found by its name.
// Reads the program's sources beside this test.
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList files(const QString& dir, const QStringList& patterns)
{
    QStringList out;
    QDirIterator it(dir, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    out.sort();
    return out;
}

}  // namespace

class ControlNamesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::failOnWrongNames(); }

    void namesStayWithTheirWindow()
    {
        const QString src = QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath("../src");
        QVERIFY2(QFileInfo(src + "/platform/window.h").isFile(), qPrintable(src));

        // Each window class's controls, from the add(...) lines of its layout.
        const QRegularExpression layoutFn(R"(void\s+(\w+)::(?:Layout|_CreateControls\d+)\(\)\s*\{(.*?)\n\})",
                                          QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpression addLine(R"re(\badd\("(\w+)")re");
        QHash<QString, QSet<QString>> owners;  // control name -> window classes
        const QStringList sources = files(src, {"*.cpp"});
        for (const QString& f : sources) {
            for (auto m = layoutFn.globalMatch(read(f)); m.hasNext();) {
                const auto fn = m.next();
                for (auto a = addLine.globalMatch(fn.captured(2)); a.hasNext();)
                    owners[a.next().captured(1)].insert(fn.captured(1));
            }
        }
        QVERIFY(owners.contains("txtK"));

        // The window classes a file belongs to: those declared in its folder,
        // and those whose member functions it defines.
        const QRegularExpression windowClass(R"(class\s+(frm\w+)\b)");
        const QRegularExpression memberOf(R"(\b(frm\w+)::\w+\()");
        QStringList strays;
        const QRegularExpression literal(R"re("(\w+)")re");
        const QRegularExpression bindCall(R"(\bbind\w*\(\s*$)");
        for (const QString& f : sources) {
            if (f.endsWith("_layout.cpp") || f.contains("/platform/")) continue;
            QSet<QString> mine;
            for (const QString& h : files(QFileInfo(f).absolutePath(), {"*.h"}))
                for (auto m = windowClass.globalMatch(read(h)); m.hasNext();) mine.insert(m.next().captured(1));
            const QString text = read(f);
            for (auto m = memberOf.globalMatch(text); m.hasNext();) mine.insert(m.next().captured(1));
            const QStringList lines = text.split('\n');
            for (int i = 0; i < lines.size(); ++i)
                for (auto m = literal.globalMatch(lines[i]); m.hasNext();) {
                    const auto match = m.next();
                    const QString name = match.captured(1);
                    // A subsystem binds the events of the controls it owns
                    // by their names: it reaches nothing else of them.
                    if (lines[i].left(match.capturedStart()).contains(bindCall)) continue;
                    if (owners.contains(name) && !owners[name].intersects(mine))
                        strays << QString("%1:%2: %3").arg(QDir(src).relativeFilePath(f)).arg(i + 1).arg(name);
                }
        }
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join('\n')));
    }

    // Handlers are bound by type (Window::bindAction...), never found by
    // their names: no window declares one invokable by name or as a slot.
    void noHandlerIsFoundByName()
    {
        const QString src = QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath("../src");
        const QRegularExpression comment(R"(//[^\n]*)");
        const QRegularExpression invokable(R"(\bQ_INVOKABLE\b[^;{]*?\b(\w+)\s*\()");
        const QRegularExpression slotSection(R"(\bslots\s*:(.*?)(?=\b(?:public|protected|private|signals)\b|\};))",
                                             QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpression handler(
            R"(\b(\w+_(?:Action|Change|TextChange|DoubleClick|GotFocus|LostFocus|Open|MouseDown|MouseEnter|MouseExit|)"
            R"(KeyDown|KeyUp|MagicSpellerTA_KeyDown|MagicSpeller_ConstructContextualMenu))\s*\()");
        const QStringList headers = files(src, {"*.h"});
        QVERIFY(headers.size() > 50);
        QStringList byName;
        for (const QString& f : headers) {
            const QString text = read(f).remove(comment);
            for (auto m = invokable.globalMatch(text); m.hasNext();)
                byName << QDir(src).relativeFilePath(f) + ": " + m.next().captured(1);
            for (auto m = slotSection.globalMatch(text); m.hasNext();)
                for (auto h = handler.globalMatch(m.next().captured(1)); h.hasNext();)
                    byName << QDir(src).relativeFilePath(f) + ": " + h.next().captured(1);
        }
        QVERIFY2(byName.isEmpty(), qPrintable(byName.join('\n')));
    }

    // Every test program fails on a control, timer or menu item name its
    // window does not have: it (or a fixture it includes) calls
    // failOnWrongNames before each test.
    void everyTestProgramFailsOnWrongNames()
    {
        const QDir tests = QFileInfo(QStringLiteral(__FILE__)).dir();
        const QRegularExpression fixture(R"re(#include\s+"(fixture_\w+\.h)")re");
        const QStringList programs = files(tests.absolutePath(), {"test_*.cpp"});
        QVERIFY2(programs.size() > 30, qPrintable(tests.absolutePath()));
        QStringList careless;
        for (const QString& f : programs) {
            QString text = read(f);
            for (auto m = fixture.globalMatch(text); m.hasNext();) text += read(tests.absoluteFilePath(m.next().captured(1)));
            if (!text.contains("testing::failOnWrongNames();")) careless << QFileInfo(f).fileName();
        }
        QVERIFY2(careless.isEmpty(), qPrintable(careless.join(' ')));
    }
};

QTEST_MAIN(ControlNamesTest)
#include "test_control_names.moc"
