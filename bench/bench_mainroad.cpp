// The main road on a small and a large bank: start-up, loading a chapter and
// the whole bank, answering, stepping with Next, the contents window's
// statistics, a search and a random test, each driven through the real
// windows (headless) and timed beside its floor: the same reads run straight
// through SQLCipher's C API on a connection of their own, with no windows.
//
//   bench_mainroad --small BANK --large BANK [--reps N] [--rounds N] [--nexts N] [--answers N] [--steps 12345678] [--banks 1k,100k]
//
// The banks are files made by `qbank --large` (scripts/bench.sh makes them);
// each run works on throw-away copies, so the files stay as they were.
#include "testsupport.h"

#include "contents/frmcontents.h"
#include "platform/paths.h"
#include "shell/frmsplash.h"
#include "shell/menubar1.h"
#include "testwindow/frmmain.h"
#include "platform/ui.h"

#include "modes/frminput.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QEventLoop>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// ---------------------------------------------------------------- timing

double msSince(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// The main thread's processor time: the program's own work, without the
// time it waits for the disk (each answer is committed) or for other programs.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Wall-clock and processor time of one stretch of work.
struct Stopwatch {
    QElapsedTimer wall;
    double cpu0 = 0;
    void start()
    {
        cpu0 = cpuMs();
        wall.start();
    }
    double ms() const { return msSince(wall); }
    double cpu() const { return cpuMs() - cpu0; }
};

double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Lets everything the last operation queued run: layout, painting, the
// single-shot timers it started. This is "shown" for the timings.
void letItShow()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------- the floor

// A connection straight on the C API: open, key, statements read to the end.
class Raw {
public:
    explicit Raw(const QString& file) : file_(file) {}
    ~Raw() { close(); }

    bool open()
    {
        close();
        const QByteArray path = QFile::encodeName(file_);
        if (sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return false;
        const QByteArray key = Database::bankKey().toUtf8();
        sqlite3_key(db_, key.constData(), key.size());
        return select("SELECT count(*) FROM sqlite_master") == 1;
    }
    void close()
    {
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    // Runs a statement to its end, reading every column of every row as
    // text; returns the number of rows (-1 on failure).
    qint64 select(const char* sql, const QVariantList& params = {})
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) return fail(st);
        for (int i = 0; i < params.size(); ++i) {
            if (params[i].typeId() == QMetaType::Int || params[i].typeId() == QMetaType::LongLong) {
                sqlite3_bind_int64(st, i + 1, params[i].toLongLong());
            } else {
                const QByteArray b = params[i].toString().toUtf8();
                sqlite3_bind_text(st, i + 1, b.constData(), b.size(), SQLITE_TRANSIENT);
            }
        }
        qint64 rows = 0;
        int rc;
        const int n = sqlite3_column_count(st);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            ++rows;
            for (int i = 0; i < n; ++i) {
                sqlite3_column_text(st, i);
                bytes_ += sqlite3_column_bytes(st, i);
            }
        }
        if (rc != SQLITE_DONE) return fail(st);
        sqlite3_finalize(st);
        return rows;
    }

    qint64 bytes() const { return bytes_; }

private:
    qint64 fail(sqlite3_stmt* st)
    {
        std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db_));
        sqlite3_finalize(st);
        return -1;
    }
    QString file_;
    sqlite3* db_ = nullptr;
    qint64 bytes_ = 0;
};

const char* const kWholeBank =
    "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, "
    "Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions";
const char* const kChapterSet = "SELECT * FROM Questions WHERE UPPER(Chapter) = UPPER(?)";

// The statistics of a key as the contents window's statistics are specified:
// the bank, the chapter, the wrong, the unanswered and the answered questions.
void statisticsFloor(Raw& raw, const QString& key)
{
    const bool all = key.compare("All", Qt::CaseInsensitive) == 0;
    raw.select(kWholeBank);
    raw.select(kChapterSet, {key});
    if (all) {
        raw.select("SELECT * FROM Questions WHERE UPPER(X) = 'X'");
        raw.select("SELECT * FROM Questions WHERE UPPER(Remember) = 'R'");
        raw.select("SELECT * FROM Questions WHERE UPPER(Remember) = 'X'");
    } else {
        raw.select("SELECT * FROM Questions WHERE UPPER(X) = 'X' AND UPPER(Chapter) = UPPER(?)", {key});
        raw.select("SELECT * FROM Questions WHERE UPPER(Remember) = 'R' AND UPPER(Chapter) = UPPER(?)", {key});
        raw.select("SELECT * FROM Questions WHERE UPPER(Remember) = 'X' AND UPPER(Chapter) = UPPER(?)", {key});
    }
}

// ---------------------------------------------------------------- the table

struct Row {
    QString step;
    QString bank;
    double app = 0;    // ms
    double floor = 0;  // ms
    double cpu = 0;    // ms of the program's processor time
    QString goal;      // "" = none
    bool met = true;
};

std::vector<Row> g_rows;

void report(const Row& r)
{
    g_rows.push_back(r);
    std::fprintf(stderr, "  %-44s %-5s %9.2f ms (cpu %9.2f)  floor %9.2f ms\n", qPrintable(r.step), qPrintable(r.bank),
                 r.app, r.cpu, r.floor);
}

void printTable(int cores)
{
    std::printf("\nMain road benchmark: median of the repetitions, in ms; ratio = program / floor;\n"
                "cpu = the program's own processor time (no waiting for the disk)\n");
    std::printf("machine: %d cores\n\n", cores);
    std::printf("| %-46s | %-5s | %10s | %10s | %10s | %6s | %-28s |\n", "step", "bank", "program", "cpu", "floor",
                "ratio", "goal");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", QByteArray(48, '-').constData(), QByteArray(7, '-').constData(),
                QByteArray(12, '-').constData(), QByteArray(12, '-').constData(), QByteArray(12, '-').constData(),
                QByteArray(8, '-').constData(), QByteArray(30, '-').constData());
    for (const Row& r : g_rows) {
        const QString goal = r.goal.isEmpty() ? QString() : (r.met ? "met: " : "MISSED: ") + r.goal;
        const QString floor = r.floor > 0 ? QString::number(r.floor, 'f', 2) : QString("-");
        const QString ratio = r.floor > 0 ? QString::number(r.app / r.floor, 'f', 2) : QString("-");
        std::printf("| %-46s | %-5s | %10.2f | %10.2f | %10s | %6s | %-28s |\n", qPrintable(r.step), qPrintable(r.bank),
                    r.app, r.cpu, qPrintable(floor), qPrintable(ratio), qPrintable(goal));
    }
}

// ---------------------------------------------------------------- the banks

struct Bank {
    QString label;  // "1k", "100k"
    QString source; // the pristine file
    int questions = 0;
    QString chapter;  // a chapter of 1,000 questions
    std::unique_ptr<QTemporaryDir> dir;

    QString documents() const { return dir->filePath("Documents"); }
    QString file() const { return dir->filePath("Documents/Quillfen Data/QVR5.rsd"); }
};

bool prepare(Bank& b)
{
    b.dir = std::make_unique<QTemporaryDir>();
    QDir(b.dir->path()).mkpath("Documents/Quillfen Data");
    QDir(b.dir->path()).mkpath("Desktop");
    if (!QFile::copy(b.source, b.file())) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(b.source));
        return false;
    }
    QFile(b.file()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Raw raw(b.file());
    if (!raw.open()) {
        std::fprintf(stderr, "cannot open %s with the program's key\n", qPrintable(b.source));
        return false;
    }
    auto db = std::make_unique<Database>();
    db->DatabaseFile = b.file();
    db->EncryptionKey = Database::bankKey();
    db->Connect();
    b.questions = int(db->scalar("select count(*) from Questions"));
    // The chapter of the last session is the one the contents window opens on.
    RecordSetPtr s = db->SQLSelect("select Chapter from Settings1");
    b.chapter = s ? s->field("Chapter") : QString();
    return b.questions > 0 && !b.chapter.isEmpty();
}

void use(const Bank& b)
{
    testing::closeAllWindows();
    Paths::setDocuments(b.documents());
    Paths::setDesktop(b.dir->filePath("Desktop"));
}

// ---------------------------------------------------------------- driving the windows

frmContents* contents() { return frmContents::instance(); }

// Chooses a chapter in the contents list the way a click does: the row is
// selected and the list's Change runs once.
void chooseChapter(const QString& chapter)
{
    frmContents* c = contents();
    auto* list = c->c<ListBox>("List1");
    {
        const QSignalBlocker quiet(list);
        for (int i = 0; i < list->rowCount(); ++i)
            if (list->cell(i, 0) == chapter) {
                list->setListIndex(i);
                break;
            }
    }
    c->raise("List1", "Change");
}

// Closes the main test window without leaving the session (no Exit: that
// writes the settings row), and shows the contents window again.
void backToContents()
{
    if (frmMain::exists()) frmMain::existing()->closeWindow();
    testing::settle();
    contents()->show();
    testing::settle();
}

void startUp()
{
    MenuBar1::instance();
    frmSplash::instance()->push("cmdLaunch");
    letItShow();
}

// ---------------------------------------------------------------- the steps

struct Options {
    int reps = 5;
    int rounds = 3;
    int nexts = 1000;
    int answers = 30;
    QString steps = "12345678";   // the step numbers to run
    QString banks = "1k,100k";    // the banks to run them on
    bool runs(char step) const { return steps.contains(QLatin1Char(step)); }
};

// The timings of one step on one bank.
struct Samples {
    std::vector<double> wall, cpu, floor;
    void program(const Stopwatch& w)
    {
        wall.push_back(w.ms());
        cpu.push_back(w.cpu());
    }
    void reportAs(const QString& step, const QString& bank, const QString& goal, double scale = 1) const
    {
        report({step, bank, median(wall) * scale, median(floor) * scale, median(cpu) * scale, goal});
    }
};

void stepStartUp(const Bank& b, const Options& o)
{
    Samples s;
    for (int r = 0; r < o.reps; ++r) {
        use(b);
        Database::forgetDerivedKeys();  // as in a program just started
        Stopwatch w;
        w.start();
        startUp();
        s.program(w);
        if (contents()->text("txtK") != b.chapter)
            std::fprintf(stderr, "  start-up opened on \"%s\", not the last session's \"%s\"\n",
                         qPrintable(contents()->text("txtK")), qPrintable(b.chapter));
        testing::closeAllWindows();

        Raw raw(b.file());
        w.start();
        raw.open();
        raw.select("select ID, Chapter, Line from Chapters");
        statisticsFloor(raw, b.chapter);
        s.floor.push_back(w.ms());
    }
    s.reportAs("1 start-up to contents with statistics", b.label, "");
}

void stepLoad(const Bank& b, const Options& o, bool all)
{
    Samples s;
    use(b);
    startUp();
    for (int r = 0; r < o.reps; ++r) {
        chooseChapter(b.chapter);
        Stopwatch w;
        w.start();
        contents()->push(all ? "cmdLoadAll" : "cmdLoadChapter");
        letItShow();
        s.program(w);
        frmMain* m = frmMain::existing();
        const int expected = all ? b.questions : 1000;
        if (!m || m->text("txtCount") != QString::number(expected) || m->text("txtQuestion").isEmpty())
            std::fprintf(stderr, "  load: the main window shows %s questions, not %d\n",
                         m ? qPrintable(m->text("txtCount")) : "no", expected);
        backToContents();

        Raw raw(b.file());
        w.start();
        raw.open();
        if (all) raw.select(kWholeBank);
        else raw.select(kChapterSet, {b.chapter});
        s.floor.push_back(w.ms());
    }
    testing::closeAllWindows();
    s.reportAs(all ? "2 Load All Chapters to the first question" : "2 Load Chapter (1,000) to the first question",
               b.label, "<= 1.5x floor");
}

// Opens the main window on the chapter through the contents window.
frmMain* openMain(const Bank& b)
{
    use(b);
    startUp();
    chooseChapter(b.chapter);
    contents()->push("cmdLoadChapter");
    letItShow();
    return frmMain::existing();
}

// One round of answers and of presses of Next on a chapter of the bank.
void roundOfNextAndAnswers(const Bank& b, const Options& o, Samples& answers, Samples& nexts)
{
    frmMain* m = openMain(b);
    if (!m) return;

    // An answer: a letter is chosen, then the Answer button; each on a new question.
    const char* const letters[] = {"lblA", "lblB1", "lblC", "lblD"};
    for (int i = 0; i < o.answers; ++i) {
        Stopwatch w;
        w.start();
        m->raise(letters[i % 4], "MouseDown", {1, 1});
        m->push("cmdAnswer2");
        letItShow();
        answers.program(w);
        m->push("cmdNext");
        letItShow();
    }
    if (m->text("txtCount1") != QString::number(o.answers))
        std::fprintf(stderr, "  answers: %s counted, not %d\n", qPrintable(m->text("txtCount1")), o.answers);

    // Next, from the first question on.
    m->push("cmdFirst");
    letItShow();
    const int presses = qMin(o.nexts, m->text("txtCount").toInt() - 1);
    Stopwatch w;
    w.start();
    for (int i = 0; i < presses; ++i) {
        m->push("cmdNext");
        letItShow();
    }
    nexts.wall.push_back(w.ms() / presses);
    nexts.cpu.push_back(w.cpu() / presses);
    if (m->text("txtSet") != QString::number(presses + 1))
        std::fprintf(stderr, "  next: position %s after %d presses\n", qPrintable(m->text("txtSet")), presses);
    testing::closeAllWindows();

    // Floors: the answer's writes (the question's memory columns, the
    // position mark), each committed; Next: reading the shown row by its ID.
    Raw raw(b.file());
    raw.open();
    for (int i = 0; i < o.answers; ++i) {
        QElapsedTimer f;
        f.start();
        raw.select("UPDATE Questions SET X = 'X', Elephant = 'X', E = 'X', Snoop = 'A', Remember = 'X' WHERE ID = ?",
                   {i + 1});
        raw.select("UPDATE Mark SET XX = 'X' WHERE ID = ?", {i + 1});
        answers.floor.push_back(msSince(f));
    }
    raw.select("UPDATE Mark SET XX = '' WHERE XX <> ''");
    QElapsedTimer f;
    f.start();
    for (int i = 0; i < presses; ++i) raw.select("SELECT * FROM Questions WHERE ID = ?", {i + 1});
    nexts.floor.push_back(msSince(f) / presses);
}

// Answers and Next in rounds that take the banks by turns, so that a busy
// moment of the machine falls on both alike.
void stepNextAndAnswer(const std::vector<Bank*>& banks, const Options& o)
{
    std::vector<Samples> answers(banks.size()), nexts(banks.size());
    for (int r = 0; r < o.rounds; ++r)
        for (size_t i = 0; i < banks.size(); ++i) roundOfNextAndAnswers(*banks[i], o, answers[i], nexts[i]);
    for (size_t i = 0; i < banks.size(); ++i) {
        answers[i].reportAs("3 one answer (choice, memory, answer step)", banks[i]->label, "same on every bank");
        nexts[i].reportAs(QString("4 %1 presses of Next").arg(o.nexts), banks[i]->label, "same on every bank",
                          o.nexts);
    }
}

void stepStatistics(const Bank& b, const Options& o)
{
    use(b);
    startUp();
    frmContents* c = contents();
    enum Kind { Chapter, All, ChapterAfterAnswer };
    for (const Kind kind : {Chapter, All, ChapterAfterAnswer}) {
        Samples s;
        for (int r = 0; r < o.reps; ++r) {
            if (kind == ChapterAfterAnswer) {
                // Another connection writes, as the main window does at each
                // answer: what the contents window had read is stale.
                Raw writer(b.file());
                writer.open();
                writer.select("UPDATE Questions SET Remember = 'X' WHERE ID = ?", {r + 1});
            }
            Stopwatch w;
            w.start();
            if (kind == All) c->raise("Reset", "MouseDown", {1, 1});  // "Find All"
            else chooseChapter(b.chapter);
            letItShow();
            s.program(w);

            Raw raw(b.file());
            raw.open();
            w.start();
            statisticsFloor(raw, kind == All ? "All" : b.chapter);
            s.floor.push_back(w.ms());
        }
        const char* const names[] = {"5 statistics of a chapter", "5 statistics of \"All\"",
                                     "5 statistics of a chapter after an answer"};
        s.reportAs(names[kind], b.label, "<= 2x floor");
    }
    testing::closeAllWindows();
}

void stepSearch(const Bank& b, const Options& o)
{
    const QString word = "glacier";
    Samples s;
    frmMain* m = openMain(b);
    for (int r = 0; r < o.reps && m; ++r) {
        Stopwatch w;
        w.start();
        m->push("cmdSearch");
        m->setText("txtInput", word);
        m->raise("txtInput", "KeyDown", {QString("\r")});
        letItShow();
        s.program(w);
        if (m->text("txtCount").toInt() < 2)
            std::fprintf(stderr, "  search: found %s\n", qPrintable(m->text("txtCount")));

        Raw raw(b.file());
        raw.open();
        const QString p = "%" + word + "%";
        w.start();
        raw.select("SELECT * FROM Questions WHERE (Question) Like ? Or (A) Like ? Or (B) Like ? Or (C) Like ? Or "
                   "(D) Like ? Or (Memo) Like ?",
                   {p, p, p, p, p, p});
        s.floor.push_back(w.ms());
    }
    testing::closeAllWindows();
    s.reportAs("6 search of the whole bank", b.label, "");
}

void stepRandom(const Bank& b, const Options& o)
{
    Samples s;
    frmMain* m = openMain(b);
    for (int r = 0; r < o.reps && m; ++r) {
        Stopwatch w;
        w.start();
        m->menu("RandomAll");
        frmInput* input = frmInput::instance();
        input->setText("txtInput", "50");
        input->push("cmdOK");
        letItShow();
        s.program(w);
        if (m->text("txtCount") != "50") std::fprintf(stderr, "  random: %s questions\n", qPrintable(m->text("txtCount")));

        Raw raw(b.file());
        raw.open();
        w.start();
        raw.select("select * from Questions order by random() limit ?", {50});
        s.floor.push_back(w.ms());
    }
    testing::closeAllWindows();
    s.reportAs("7 random test of 50 from the whole bank", b.label, "");
}

// A second of a test left alone: the stopwatch runs, nothing else happens.
// The figure is the processor time the program spends in it.
void stepIdle(const Bank& b, const Options& o)
{
    Samples s;
    frmMain* m = openMain(b);
    for (int r = 0; r < o.reps && m; ++r) {
        Stopwatch w;
        w.start();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        s.wall.push_back(w.cpu());  // the cost of the second is its processor time
        s.cpu.push_back(w.cpu());
        s.floor.push_back(0);
    }
    testing::closeAllWindows();
    s.reportAs("8 a second of a test left alone (cpu)", b.label, "");
}

// Offscreen windows cannot be raised; Qt says so at every showing.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (msg.contains("does not support raise()")) return;
    std::fprintf(stderr, "%s\n", qPrintable(msg));
    if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_LOGGING_RULES", "qt.multimedia*=false");
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    testing::useRecorders();

    Options o;
    Bank small{"1k", {}, 0, {}, nullptr}, large{"100k", {}, 0, {}, nullptr};
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        const QString v = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == "--small") small.source = v, ++i;
        else if (a == "--large") large.source = v, ++i;
        else if (a == "--reps") o.reps = qMax(1, v.toInt()), ++i;
        else if (a == "--nexts") o.nexts = qMax(1, v.toInt()), ++i;
        else if (a == "--answers") o.answers = qMax(1, v.toInt()), ++i;
        else if (a == "--rounds") o.rounds = qMax(1, v.toInt()), ++i;
        else if (a == "--steps") o.steps = v, ++i;
        else if (a == "--banks") o.banks = v, ++i;
        else {
            std::fprintf(stderr, "usage: bench_mainroad --small BANK --large BANK [--reps N] [--rounds N] [--nexts N] [--answers N] [--steps 12345678] [--banks 1k,100k]\n");
            return 2;
        }
    }
    if (small.source.isEmpty() || large.source.isEmpty()) {
        std::fprintf(stderr, "usage: bench_mainroad --small BANK --large BANK [--reps N] [--rounds N] [--nexts N] [--answers N] [--steps 12345678] [--banks 1k,100k]\n");
        return 2;
    }
    for (Bank* b : {&small, &large})
        if (!prepare(*b)) return 1;

    std::vector<Bank*> banks;
    for (Bank* b : {&small, &large})
        if (o.banks.split(',').contains(b->label)) banks.push_back(b);
    for (Bank* b : banks) {
        std::fprintf(stderr, "bank %s: %d questions, chapter \"%s\"\n", qPrintable(b->label), b->questions,
                     qPrintable(b->chapter));
        if (o.runs('1')) stepStartUp(*b, o);
        if (o.runs('2')) stepLoad(*b, o, false);
        if (o.runs('2')) stepLoad(*b, o, true);
        if (o.runs('5')) stepStatistics(*b, o);
        if (o.runs('6')) stepSearch(*b, o);
        if (o.runs('7')) stepRandom(*b, o);
        if (o.runs('8')) stepIdle(*b, o);
    }
    if (o.runs('3') || o.runs('4')) stepNextAndAnswer(banks, o);

    // Goals: loads within 1.5 times their floor, statistics within 2 times;
    // Next and the answer take the same processor time on both banks (within
    // a quarter, or a twentieth of a millisecond).
    for (Row& r : g_rows) {
        if (r.goal.startsWith("<= 1.5x")) r.met = r.app <= 1.5 * r.floor;
        else if (r.goal.startsWith("<= 2x")) r.met = r.app <= 2 * r.floor;
        else if (r.goal.startsWith("same") && r.bank == large.label) {
            const auto s = std::find_if(g_rows.begin(), g_rows.end(),
                                        [&](const Row& x) { return x.step == r.step && x.bank == small.label; });
            if (s == g_rows.end()) continue;
            r.met = r.cpu <= 1.25 * s->cpu + 0.05;
            r.goal = QString("cpu as on %1 (%2x)").arg(small.label).arg(r.cpu / qMax(1e-9, s->cpu), 0, 'f', 2);
        }
    }
    std::stable_sort(g_rows.begin(), g_rows.end(), [](const Row& a, const Row& b) { return a.step.left(1) < b.step.left(1); });
    printTable(QThread::idealThreadCount());
    return 0;
}
