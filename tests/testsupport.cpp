/*
 * Builds the throw-away world each test runs in and the helpers to inspect it. TestBank makes a
 * temporary Documents and Desktop folder, points the program's Paths at them and writes a bank
 * file there with the bank key. Rows reads the bank on one connection of its own, and TestBank
 * makes one lazily. The openers, recorders and window closing drive the program's windows without
 * a person, and pdfWords and pdfText read printouts back through the external pdftotext tool. A
 * startup hook makes every test application draw and link its windows as the program does.
 */
#include "testsupport.h"

#include "contents/frmcontents.h"
#include "platform/media.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "platform/speech.h"
#include "platform/spell.h"
#include "platform/ui.h"
#include "platform/window.h"
#include "app/startup.h"
#include "testwindow/frmmain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

TestBank::TestBank(const bankmaker::Bank* bank)
{
    QDir(dir_.path()).mkpath("Documents");
    QDir(dir_.path()).mkpath("Desktop");
    // The paths are redirected before the bank is made, so anything the program later resolves
    // through Paths lands inside the temporary folder.
    Paths::setDocuments(documents());
    Paths::setDesktop(desktop());
    if (bank) {
        QString err;
        // A failed bank build stops the whole test program, printing the bank maker's error.
        if (!bankmaker::create(bankFile(), *bank, Database::bankKey(), &err)) qFatal("bank: %s", qPrintable(err));
    }
}

// Windows close in the body, before any member goes; rows_ is declared after dir_, so its
// connection closes before the folder is deleted.
TestBank::~TestBank() { testing::closeAllWindows(); }

QString TestBank::documents() const { return dir_.filePath("Documents"); }
QString TestBank::desktop() const { return dir_.filePath("Desktop"); }
QString TestBank::bankFile() const { return dir_.filePath("Documents/Quillfen Data/QVR5.rsd"); }

std::unique_ptr<Database> TestBank::open() const
{
    // The connection is returned even when Connect fails; callers look at isConnected() or
    // wasBusy() themselves.
    auto db = std::make_unique<Database>();
    db->DatabaseFile = bankFile();
    db->EncryptionKey = Database::bankKey();
    db->Connect();
    return db;
}

const testing::Rows& TestBank::rows() const
{
    // Made on first use, and kept in a mutable member so that a const bank can build it.
    if (!rows_) rows_ = std::make_unique<testing::Rows>(*this);
    return *rows_;
}

QStringList TestBank::column(const QString& sql, const QVariantList& params) const
{
    return rows().column(sql, params);
}

QString TestBank::value(const QString& sql, const QVariantList& params) const { return rows().value(sql, params); }

namespace {
// Every test program's application draws in the program's own interface
// font, so that what the tests measure is what the program shows, and its
// windows open each other as the program's do.
void setUpAsTheProgram()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) useInterfaceFont();
    connectWindows();
}
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(setUpAsTheProgram)

namespace testing {

Rows::Rows(const TestBank& bank) : db_(bank.open()) {}
Rows::~Rows() = default;

QStringList Rows::column(const QString& sql, const QVariantList& params) const
{
    QStringList out;
    RecordSetPtr rs = db_->SQLSelect(sql, params);
    // A failed select yields one entry holding the error instead of an empty list, so a comparison
    // in a test prints why it failed.
    if (!rs) return {"<select failed: " + db_->ErrorMessage() + ">"};
    // Only the first field is read; with no fields, value(0) gives an empty name.
    const QString first = rs->fieldNames().value(0);
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) out << rs->field(first);
    return out;
}

// Gives the first row's first column, or an empty string when the select returns no rows.
QString Rows::value(const QString& sql, const QVariantList& params) const { return column(sql, params).value(0); }

QString Rows::cell(const QString& column, int id) const
{
    return value("select " + column + " from Questions where ID=?", {id});
}

QString Rows::mark(int id) const { return value("select XX from Mark where ID=?", {id}); }

frmContents* openContents()
{
    useRecorders();
    return frmContents::instance();
}

frmMain* openMain(const QString& key)
{
    frmContents* contents = frmContents::instance();
    // Both fields of the contents window get the key before the main window is created, so the new
    // window takes the key from there.
    for (const char* field : {"txtK", "txtChapter"}) contents->setText(field, key);
    frmMain* w = frmMain::instance();
    // A main window already open on another key is given the key and reset, which reloads its set;
    // on the same key nothing changes.
    if (w->text("txtK") != key) {
        w->setText("txtK", key);
        w->menu("QuestionsResetToDisplayBothLevels");
    }
    return w;
}

void useRecorders()
{
    Ui::setRecording(true);
    Ui::recorder().clear();
    Speech::setRecording(true);
    Speech::recorded().clear();
    Media::setMuted(true);
    Media::played().clear();
    PageGraphics::setRecording(true);
    PageGraphics::recorder().clear();
}

void setCounts(StudyHost& host, int correct, int incorrect, int score, int answered)
{
    // The counts are written on a copy of the session and stored back in one call; a negative
    // `answered` keeps the old count.
    TestSession counts = host.session();
    counts.correct = correct;
    counts.incorrect = incorrect;
    counts.score = score;
    if (answered >= 0) counts.answered = answered;
    host.setSession(counts);
}

void failOnWrongNames()
{
    QTest::failOnWarning(QRegularExpression("no (control|timer|handler|menu item) named|bound twice"));
}

void typePasteKey(QWidget* target, const QString& keys)
{
    // Any key string other than the two paste keys ends the test program.
    const bool ctrl = keys == "Ctrl+V";
    if (!ctrl && keys != "Shift+Insert") qFatal("not a paste key: %s", qPrintable(keys));
    const Qt::KeyboardModifier held = ctrl ? Qt::ControlModifier : Qt::ShiftModifier;
    QTest::keyPress(target, ctrl ? Qt::Key_Control : Qt::Key_Shift, held);
    QTest::keyClick(target, ctrl ? Qt::Key_V : Qt::Key_Insert, held);
    QTest::keyRelease(target, ctrl ? Qt::Key_Control : Qt::Key_Shift);
}

void settle()
{
    // Each round deletes what was marked for deletion and then runs other events; three rounds
    // also run events that the round before posted.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void closeAllWindows()
{
    // Clearing the screen between cases is no student's doing: the quit that
    // the last window's going brings about is not kept.
    const bool quitBefore = Ui::quitRequested();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<Window*>(w)) win->closeWindow();
    settle();
    if (!quitBefore) Ui::recorder().forgetQuit();
}

bankmaker::Question question(const QString& text, const QString& a, const QString& b, const QString& c,
                             const QString& d, const QString& answer, const QString& chapter)
{
    bankmaker::Question q;
    q.question = text;
    q.a = a;
    q.b = b;
    q.c = c;
    q.d = d;
    q.answer = answer;
    q.chapter = chapter;
    return q;
}

bankmaker::Bank smallBank()
{
    bankmaker::Bank b;
    b.chapters = {"Alpha", "Beta", "Gamma"};
    auto q = [](const char* text, const char* a, const char* b, const char* c, const char* d, const char* ans,
                const char* ch, const char* memo = "", const char* level = "1") {
        bankmaker::Question x = question(text, a, b, c, d, ans, ch);
        x.memo = memo;
        x.level = level;
        return x;
    };
    b.questions = {
        q("What is 2 + 2?", "3", "4", "5", "22", "B", "Alpha", "Basic sums"),
        q("Which planet is known as the red planet?", "Venus", "Jupiter", "Mars", "Saturn", "C", "Alpha", "", "2"),
        q("What is the boiling point of water at sea level?", "100 C", "90 C", "50 C", "120 C", "A", "Alpha",
          "It's 212 F"),
        q("Which ocean is the largest?", "Atlantic", "Indian", "Arctic", "Pacific", "D", "Beta"),
        q("What gas do plants take in?", "Oxygen", "Carbon dioxide", "Helium", "Neon", "B", "Beta", "50% of air is not CO2", "2"),
    };
    b.markRows = 20;
    return b;
}

namespace {
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A tool that runs longer than a minute ends the test program.
    if (!p.waitForFinished(60000)) qFatal("%s did not finish", qPrintable(program));
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

QList<PdfWord> pdfWords(const QString& pdf)
{
    // 18 points is a quarter inch at 72 points per inch; a word at xMin 90 gets x 72 in the
    // printable area.
    const double margin = 18;
    QList<PdfWord> words;
    int page = 0;
    static const QRegularExpression pageTag("<page ");
    static const QRegularExpression wordTag("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    // Each line starting a page tag adds one to the page count, so words before the first page tag
    // get page 0 and the first page is 1.
    for (const QString& line : run("pdftotext", {"-bbox", pdf, "-"}).split('\n')) {
        if (pageTag.match(line).hasMatch()) ++page;
        const auto m = wordTag.match(line);
        if (!m.hasMatch()) continue;
        QString text = m.captured(3);
        // The entity for the ampersand is undone last, so that text printed as "&lt;" stays "&lt;"
        // instead of becoming "<".
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
        words << PdfWord{page, m.captured(1).toDouble() - margin, m.captured(2).toDouble() - margin, text};
    }
    return words;
}

QString pdfText(const QString& pdf) { return run("pdftotext", {"-layout", pdf, "-"}); }

bankmaker::Bank caseTwinBank()
{
    bankmaker::Bank b;
    b.chapters = {"Biology", "biology", "Chemistry"};
    b.questions = {question("Cells?", "a", "b", "c", "d", "A", "Biology"),
                   question("Genes?", "a", "b", "c", "d", "B", "biology"),
                   question("Atoms?", "a", "b", "c", "d", "C", "Chemistry")};
    return b;
}

}  // namespace testing
