// The main road on banks of several sizes: start-up, loading a chapter and
// the whole bank, answering, stepping with Next, the contents window's
// statistics, a search and a random test, each driven through the real
// windows (headless) and timed beside its floor: the program's own
// statements without the windows, on a connection of their own under the
// same key and cache conditions as the program's (see README).
//
//   bench_mainroad --bank LABEL=FILE... [--reps N] [--rounds N] [--nexts N] [--answers N] [--steps 123456789] [--banks 1k,100k]
//                  [--peer FILE]
//
// (--small FILE is --bank 1k=FILE, --large FILE is --bank 100k=FILE.) The
// first bank is the one the others are compared with for the steps whose
// cost must not grow with the bank; the 100k bank is the one the per-question
// costs are compared with. The banks are files made by `qbank --large`
// (scripts/bench.sh makes them); each run works on throw-away copies, so the
// files stay as they were.
#include "testsupport.h"

#include "bank/chaptermatch.h"
#include "bank/questioncounts.h"
#include "bank/chapters.h"
#include "bank/chapterstats.h"
#include "bank/questions.h"
#include "bank/wronglist.h"
#include "contents/frmcontents.h"
#include "platform/paths.h"
#include "app/frmsplash.h"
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
#include <utility>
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

// The program's own connection as a window opens it: the bank file and key,
// the key derived once per file and then reused; no windows.
std::unique_ptr<Database> connection(const QString& file)
{
    auto db = std::make_unique<Database>();
    db->DatabaseFile = file;
    db->EncryptionKey = Database::bankKey();
    db->Connect();
    return db;
}

// The statistics as the contents window reads them: the counts, then the
// first page of the wrongly answered questions (the rest comes as the list is scrolled).
void statistics(Database& db, const QString& key)
{
    bank::ChapterStats::gather(db, key, false);
    bank::WrongList(db, key).next(frmContents::kWrongPage);
}

// The contents window's connection: the same, with the cache it gives it.
std::unique_ptr<Database> contentsConnection(const QString& file)
{
    auto db = connection(file);
    bank::ChapterStats::sizeCache(*db);
    return db;
}

// ---------------------------------------------------------------- the table

// The goals a step can have: within 1.3, 1.5 or 2 times its floor, and the
// same processor time on every bank as on the first (within a quarter).
enum Goal { NoGoal = 0, Floor15 = 1, Floor2 = 2, SameOnEveryBank = 4, Within50 = 8, Within100 = 16, Floor13 = 32 };

struct Row {
    QString step;
    QString bank;
    double app = 0;    // ms
    double floor = 0;  // ms
    double cpu = 0;    // ms of the program's processor time
    int goals = NoGoal;
    QString goal;  // what was found
    bool met = true;
    double peer = -1, peerCpu = -1;  // the peer program's figure for the same step and bank size (none: -1)
};

std::vector<Row> g_rows;

void report(const Row& r)
{
    g_rows.push_back(r);
    std::fprintf(stderr, "  %-44s %-5s %9.2f ms (cpu %9.2f)  floor %9.2f ms\n", qPrintable(r.step), qPrintable(r.bank),
                 r.app, r.cpu, r.floor);
}

void printTable(int cores, bool peer)
{
    std::printf("\nMain road benchmark: median of the repetitions, in ms; ratio = program / floor;\n"
                "cpu = the program's own processor time (no waiting for the disk)%s\n",
                peer ? ";\npeer = Mnemosyne on a collection of the same size (bench/peer_mnemosyne.py), same run" : "");
    std::printf("machine: %d cores\n\n", cores);
    const QByteArray peerHead = peer ? QString(" %1 | %2 |").arg("peer", 10).arg("peer cpu", 10).toUtf8() : QByteArray();
    std::printf("| %-46s | %-5s | %10s | %10s | %10s | %6s |%s %-28s |\n", "step", "bank", "program", "cpu", "floor",
                "ratio", peerHead.constData(), "goal");
    const QByteArray peerRule = peer ? QByteArray(12, '-') + '|' + QByteArray(12, '-') + '|' : QByteArray();
    std::printf("|%s|%s|%s|%s|%s|%s|%s%s|\n", QByteArray(48, '-').constData(), QByteArray(7, '-').constData(),
                QByteArray(12, '-').constData(), QByteArray(12, '-').constData(), QByteArray(12, '-').constData(),
                QByteArray(8, '-').constData(), peerRule.constData(), QByteArray(30, '-').constData());
    auto figure = [](double v) { return v >= 0 ? QString::number(v, 'f', 2) : QString("-"); };
    for (const Row& r : g_rows) {
        const QString goal = r.goal.isEmpty() ? QString() : (r.met ? "met: " : "MISSED: ") + r.goal;
        const QString floor = r.floor > 0 ? QString::number(r.floor, 'f', 2) : QString("-");
        const QString ratio = r.floor > 0 ? QString::number(r.app / r.floor, 'f', 2) : QString("-");
        const QByteArray peerCells =
            peer ? QString(" %1 | %2 |").arg(figure(r.peer), 10).arg(figure(r.peerCpu), 10).toUtf8() : QByteArray();
        std::printf("| %-46s | %-5s | %10.2f | %10.2f | %10s | %6s |%s %-28s |\n", qPrintable(r.step), qPrintable(r.bank),
                    r.app, r.cpu, qPrintable(floor), qPrintable(ratio), peerCells.constData(), qPrintable(goal));
    }
}

// The peer's figures ("peer|STEP|BANK|WALL|CPU" lines, bench/peer_mnemosyne.py)
// beside the rows of the same step and bank; whether any was found.
bool addPeer(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read the peer's figures in %s\n", qPrintable(file));
        return false;
    }
    bool any = false;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
        const QStringList p = line.split('|');
        if (p.size() != 5 || p[0] != "peer") continue;
        for (Row& r : g_rows)
            if (r.step == p[1] && r.bank == p[2]) {
                r.peer = p[3].toDouble();
                r.peerCpu = p[4].toDouble();
                any = true;
            }
    }
    return any;
}

struct Bank;
void printGrowth(const std::vector<Bank*>& banks);

// ---------------------------------------------------------------- the banks

struct Bank {
    QString label;  // "1k", "100k"...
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
    auto db = connection(b.file());
    // As after the program's first opening of the bank.
    if (!bank::ensureChapterIndex(*db)) std::fprintf(stderr, "%s: no chapter index\n", qPrintable(b.label));
    if (!bank::ensureQuestionCounts(*db)) std::fprintf(stderr, "%s: no kept counts\n", qPrintable(b.label));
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
    QString steps = "123456789";   // the step numbers to run
    QString banks;                // the banks to run them on (all when empty)
    QString peer;                 // a file of the peer's figures (none when empty)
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
    void reportAs(const QString& step, const QString& bank, int goals, double scale = 1) const
    {
        report({step, bank, median(wall) * scale, median(floor) * scale, median(cpu) * scale, goals, {}, true});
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

        // Floor: a connection keyed afresh, the chapter list and the
        // statistics of the last session's chapter.
        Database::forgetDerivedKeys();
        w.start();
        {
            auto db = contentsConnection(b.file());
            bank::Chapters(*db).list();
            statistics(*db, b.chapter);
        }
        s.floor.push_back(w.ms());
    }
    s.reportAs("1 start-up to contents with statistics", b.label, NoGoal);
}

// The first main window of the run reads its pictures and makes what Qt makes
// once: that Load Chapter is a row of its own, the others' median beside it.
bool g_firstLoadOfSession = true;

void stepLoad(const Bank& b, const Options& o, bool all)
{
    Samples s, shownAgain, everyRow, first;
    use(b);
    startUp();
    const bool firstOfSession = std::exchange(g_firstLoadOfSession, false);
    for (int r = 0; r < o.reps + (firstOfSession ? 1 : 0); ++r) {
        chooseChapter(b.chapter);
        Stopwatch w;
        w.start();
        contents()->push(all ? "cmdLoadAll" : "cmdLoadChapter");
        letItShow();
        Samples& into = firstOfSession && r == 0 ? first : s;
        into.program(w);
        frmMain* m = frmMain::existing();
        const int expected = all ? b.questions : 1000;
        if (!m || m->text("txtCount") != QString::number(expected) || m->text("txtQuestion").isEmpty())
            std::fprintf(stderr, "  load: the main window shows %s questions, not %d\n",
                         m ? qPrintable(m->text("txtCount")) : "no", expected);
        // The window's own part of a load, beside it: the same window hidden
        // and shown again, nothing made and nothing read.
        if (m && all) {
            m->hide();
            letItShow();
            w.start();
            m->show();
            letItShow();
            shownAgain.program(w);
        }
        backToContents();

        // Floor: a connection keyed with the key already derived, the set's
        // select and its first question (a chapter's rows are read as reached).
        w.start();
        {
            auto db = connection(b.file());
            RecordSetPtr set = bank::Questions(*db).chapterSet(all ? QStringLiteral("All") : b.chapter);
            if (!set || set->RecordCount() != expected || bank::Question::fromRow(*set).question.isEmpty())
                std::fprintf(stderr, "  load: the floor's set is wrong\n");
        }
        into.floor.push_back(w.ms());

        // The other floor of Load All: every row of the bank selected once,
        // every field kept (as the set was read before it read as reached).
        if (all) {
            w.start();
            {
                auto db = connection(b.file());
                RecordSetPtr set = db->SQLSelect(QStringLiteral("SELECT * FROM Questions"));
                if (!set || set->RecordCount() != expected) std::fprintf(stderr, "  load: the full select is wrong\n");
            }
            everyRow.floor.push_back(w.ms());
        }
    }
    testing::closeAllWindows();
    if (!first.wall.empty())
        first.reportAs(all ? "2 the session's first Load All (pictures not yet read)"
                           : "2 the session's first Load Chapter (pictures not yet read)",
                       b.label, NoGoal);
    everyRow.wall = s.wall;
    everyRow.cpu = s.cpu;
    s.reportAs(all ? "2 Load All Chapters to the first question" : "2 Load Chapter (1,000) to the first question",
               b.label, all ? Floor13 : Floor15 | SameOnEveryBank);
    if (all) everyRow.reportAs("2 Load All, floor: every row selected once", b.label, Floor13);
    if (all) shownAgain.reportAs("2 the main window hidden and shown again", b.label, NoGoal);
}

// A chapter of 1,000 found by its name as the main window finds it
// (Questions::chapterSet: its rowids through the chapter index) and its first
// question's row read, every field of it, on a connection kept open; a
// different chapter each time. Beside it the same set walked to its end, all
// 1,000 rows read (what the peer's row does, one tag's cards read). The
// floor of both: all 1,000 rows by the exact name through the chapter index,
// straight through SQLCipher's C API (the select a set read whole needs).
void stepFindChapter(const Bank& b, const Options& o)
{
    Samples first, whole;
    auto db = connection(b.file());
    QStringList names;
    if (const auto chapters = bank::Chapters(*db).list())
        for (const bank::Chapter& c : *chapters) names << c.name;
    Raw raw(b.file());
    raw.open();
    const int expected = qMin(1000, b.questions);
    for (int r = 0; r < o.reps && !names.isEmpty(); ++r) {
        const QString name = names[(r * 37 + 5) % names.size()];
        Stopwatch w;
        w.start();
        RecordSetPtr set = bank::Questions(*db).chapterSet(name);
        const bank::Question shown = set ? bank::Question::fromRow(*set) : bank::Question();
        first.program(w);
        if (shown.question.isEmpty()) std::fprintf(stderr, "  find: chapter %s shows no first question\n", qPrintable(name));
        if (!set || set->RecordCount() != expected)
            std::fprintf(stderr, "  find: chapter %s has %d rows\n", qPrintable(name), set ? set->RecordCount() : -1);
        w.start();
        raw.select("SELECT * FROM Questions WHERE Chapter = ? ORDER BY rowid", {name});
        first.floor.push_back(w.ms());

        // Another chapter, found and read to its last row.
        const QString other = names[(r * 37 + 11) % names.size()];
        w.start();
        RecordSetPtr all = bank::Questions(*db).chapterSet(other);
        int read = 0;
        if (all)
            for (all->MoveFirst(); !all->eof(); all->MoveNext())
                if (!bank::Question::fromRow(*all).question.isEmpty()) ++read;
        whole.program(w);
        if (read != expected) std::fprintf(stderr, "  find: chapter %s read %d rows whole\n", qPrintable(other), read);
        w.start();
        raw.select("SELECT * FROM Questions WHERE Chapter = ? ORDER BY rowid", {other});
        whole.floor.push_back(w.ms());
    }
    first.reportAs("2 a chapter of 1,000 found, its first row read", b.label, NoGoal);
    whole.reportAs("2 a chapter of 1,000 found, its 1,000 rows read", b.label, NoGoal);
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
        answers[i].reportAs("3 one answer (choice, memory, answer step)", banks[i]->label, SameOnEveryBank);
        nexts[i].reportAs(QString("4 %1 presses of Next").arg(o.nexts), banks[i]->label, SameOnEveryBank, o.nexts);
    }
}

// The kept counts' check (bank::ensureQuestionCounts): at an opening, on a
// connection just opened while the windows' connections hold the bank (its
// structures by their SQL, the figures against their sums: the count of the
// rows is taken once while the program holds a bank open, at the first
// opening); and at a look after another connection wrote (the same). The
// floor: the count of the rows alone, on a connection of its own just opened,
// which the first opening pays on top.
void countsChecks(const Bank& b, const Options& o)
{
    Samples opening, afterWrite;
    auto writer = connection(b.file());
    for (int r = 0; r < o.reps; ++r) {
        auto db = connection(b.file());
        Stopwatch w;
        w.start();
        if (!bank::ensureQuestionCounts(*db)) std::fprintf(stderr, "  counts check: not kept\n");
        opening.program(w);
        Raw raw(b.file());
        raw.open();
        w.start();
        raw.select("SELECT count(*) FROM Questions");
        opening.floor.push_back(w.ms());

        writer->SQLExecute("UPDATE Questions SET Remember = 'X' WHERE ID = ?", {r + 1});
        w.start();
        if (!bank::hasQuestionCounts(*db)) std::fprintf(stderr, "  counts check: not kept after a write\n");
        afterWrite.program(w);
        afterWrite.floor.push_back(0);
    }
    opening.reportAs("5 kept counts checked at an opening", b.label, NoGoal);
    afterWrite.reportAs("5 kept counts checked after another's write", b.label, SameOnEveryBank);
}

void stepStatistics(const Bank& b, const Options& o)
{
    use(b);
    startUp();
    frmContents* c = contents();
    // The floor's connection is kept like the contents window's, with the
    // same cache, warmed the same way.
    auto floorDb = contentsConnection(b.file());
    statistics(*floorDb, b.chapter);
    // Another connection writes, as the main window does at each answer:
    // what the connections had read is stale.
    auto writer = connection(b.file());
    int written = 0;
    auto answer = [&] {
        writer->SQLExecute("UPDATE Questions SET Remember = 'X' WHERE ID = ?", {++written});
    };
    enum Kind { Chapter, All, ChapterAfterAnswer };
    for (const Kind kind : {Chapter, All, ChapterAfterAnswer}) {
        Samples s;
        for (int r = 0; r < o.reps; ++r) {
            if (kind == ChapterAfterAnswer) answer();
            Stopwatch w;
            w.start();
            if (kind == All) c->raise("Reset", "MouseDown", {1, 1});  // "Find All"
            else chooseChapter(b.chapter);
            letItShow();
            s.program(w);

            if (kind == ChapterAfterAnswer) answer();
            w.start();
            statistics(*floorDb, kind == All ? QStringLiteral("All") : b.chapter);
            s.floor.push_back(w.ms());
        }
        const char* const names[] = {"5 statistics of a chapter", "5 statistics of \"All\"",
                                     "5 statistics of a chapter after an answer"};
        s.reportAs(names[kind], b.label, kind == All ? Within50 : Floor2 | SameOnEveryBank);
    }
    // The counts of "All" alone, as the statistics read them after another
    // connection wrote (the list of wrongly answered questions is what they show besides).
    Samples counts;
    for (int r = 0; r < o.reps; ++r) {
        answer();
        Stopwatch w;
        w.start();
        bank::ChapterStats::gather(*floorDb, QStringLiteral("All"), false);
        counts.program(w);
        counts.floor.push_back(0);
    }
    counts.reportAs("5 counts of \"All\" after an answer (no list)", b.label, Within50);
    testing::closeAllWindows();
    countsChecks(b, o);
}

// Writing questions in the main window, unlocked: Save of a new question,
// Update of it (its notes changed), Delete of it (the question answered Yes).
void stepEditing(const Bank& b, const Options& o)
{
    Samples save, update, remove;
    frmMain* m = openMain(b);
    if (!m) return;
    m->menu("QuestionsUnlockQuestions");
    for (int r = 0; r < o.reps; ++r) {
        m->push("cmdNew");
        m->setText("txtQuestion", QString("A question of the benchmark, number %1?").arg(r));
        for (const char* f : {"txtA", "txtB", "txtC", "txtD"}) m->setText(f, QString("choice %1").arg(f));
        m->setText("txtAnswer", "A");
        Stopwatch w;
        w.start();
        m->push("cmdSave");
        letItShow();
        save.program(w);
        const QString id = m->questionSet() ? m->questionSet()->field("ID") : QString();

        m->setText("txtNotes", "changed notes");
        w.start();
        m->push("cmdSave2");
        letItShow();
        update.program(w);

        Ui::recorder().answers = {true};
        w.start();
        m->push("cmdDelete");
        letItShow();
        remove.program(w);
        if (!Ui::recorder().messages.isEmpty())
            std::fprintf(stderr, "  editing: %s\n", qPrintable(Ui::recorder().messages.join(" / ")));
        Ui::recorder().messages.clear();

        // Floors: the statements themselves, each committed.
        Raw raw(b.file());
        raw.open();
        QElapsedTimer f;
        f.start();
        raw.select("INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, Remember) "
                   "VALUES ('floor', 'a', 'b', 'c', 'd', 'A', ?, '1001', '2000001', 'R')",
                   {b.chapter});
        save.floor.push_back(msSince(f));
        f.start();
        raw.select("UPDATE Questions SET Memo = 'changed' WHERE Question = 'floor' AND Chapter = ?", {b.chapter});
        update.floor.push_back(msSince(f));
        f.start();
        raw.select("DELETE FROM Questions WHERE Question = 'floor' AND Chapter = ?", {b.chapter});
        remove.floor.push_back(msSince(f));
        if (id.isEmpty()) std::fprintf(stderr, "  editing: no new question shown\n");
    }
    testing::closeAllWindows();
    save.reportAs("9 Save of a new question", b.label, Within100);
    update.reportAs("9 Update of a question", b.label, Within100);
    remove.reportAs("9 Delete of a question", b.label, Within100);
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
    s.reportAs("6 search of the whole bank", b.label, NoGoal);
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
    s.reportAs("7 random test of 50 from the whole bank", b.label, NoGoal);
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
    s.reportAs("8 a second of a test left alone (cpu)", b.label, NoGoal);
}

// The steps that read the whole bank, per question: each bank's cost beside
// the 100k bank's, which it should not pass by more than 1.3 times.
void printGrowth(const std::vector<Bank*>& banks)
{
    const char* const steps[] = {"2 Load All Chapters to the first question", "5 statistics of \"All\""};
    auto rowOf = [](const QString& step, const QString& bank) -> const Row* {
        for (const Row& r : g_rows)
            if (r.step == step && r.bank == bank) return &r;
        return nullptr;
    };
    std::printf("\nGrowth: processor time per question in microseconds; ratio = per question / the 100k bank's\n\n");
    std::printf("| %-46s | %-5s | %10s | %12s | %6s | %-18s |\n", "step", "bank", "questions", "us/question", "ratio",
                "goal");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", QByteArray(48, '-').constData(), QByteArray(7, '-').constData(),
                QByteArray(12, '-').constData(), QByteArray(14, '-').constData(), QByteArray(8, '-').constData(),
                QByteArray(20, '-').constData());
    for (const char* step : steps) {
        const Row* reference = rowOf(step, "100k");
        double perRef = 0;
        for (const Bank* b : banks)
            if (b->label == "100k" && reference) perRef = reference->cpu / b->questions;
        for (const Bank* b : banks) {
            const Row* r = rowOf(step, b->label);
            if (!r || b->questions < 10000) continue;
            const double per = r->cpu / b->questions;
            const QString ratio = perRef > 0 ? QString::number(per / perRef, 'f', 2) : QString("-");
            const QString goal = perRef > 0 && b->label != "100k"
                                     ? QString(per <= 1.3 * perRef ? "met: <= 1.3x 100k" : "MISSED: <= 1.3x 100k")
                                     : QString();
            std::printf("| %-46s | %-5s | %10d | %12.3f | %6s | %-18s |\n", step, qPrintable(b->label), b->questions,
                        per * 1000, qPrintable(ratio), qPrintable(goal));
        }
    }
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
    std::vector<std::unique_ptr<Bank>> all;
    auto addBank = [&](const QString& label, const QString& file) {
        all.push_back(std::make_unique<Bank>());
        all.back()->label = label;
        all.back()->source = file;
    };
    const char* const usage =
        "usage: bench_mainroad --bank LABEL=FILE... [--small FILE] [--large FILE] [--reps N] [--rounds N] "
        "[--nexts N] [--answers N] [--steps 123456789] [--banks 1k,100k] [--peer FILE]\n";
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        const QString v = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == "--bank" && v.contains('=')) addBank(v.section('=', 0, 0), v.section('=', 1)), ++i;
        else if (a == "--small") addBank("1k", v), ++i;
        else if (a == "--large") addBank("100k", v), ++i;
        else if (a == "--reps") o.reps = qMax(1, v.toInt()), ++i;
        else if (a == "--nexts") o.nexts = qMax(1, v.toInt()), ++i;
        else if (a == "--answers") o.answers = qMax(1, v.toInt()), ++i;
        else if (a == "--rounds") o.rounds = qMax(1, v.toInt()), ++i;
        else if (a == "--steps") o.steps = v, ++i;
        else if (a == "--banks") o.banks = v, ++i;
        else if (a == "--peer" && !v.isEmpty() && !v.startsWith("--")) o.peer = v, ++i;
        else {
            std::fprintf(stderr, "%s", usage);
            return 2;
        }
    }
    std::vector<Bank*> banks;
    for (auto& b : all)
        if (o.banks.isEmpty() || o.banks.split(',').contains(b->label)) banks.push_back(b.get());
    if (banks.empty()) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    for (Bank* b : banks)
        if (!prepare(*b)) return 1;

    for (Bank* b : banks) {
        std::fprintf(stderr, "bank %s: %d questions, chapter \"%s\"\n", qPrintable(b->label), b->questions,
                     qPrintable(b->chapter));
        if (o.runs('1')) stepStartUp(*b, o);
        if (o.runs('2')) stepLoad(*b, o, false);
        if (o.runs('2')) stepLoad(*b, o, true);
        if (o.runs('2')) stepFindChapter(*b, o);
        if (o.runs('5')) stepStatistics(*b, o);
        if (o.runs('6')) stepSearch(*b, o);
        if (o.runs('7')) stepRandom(*b, o);
        if (o.runs('8')) stepIdle(*b, o);
        if (o.runs('9')) stepEditing(*b, o);
    }
    if (o.runs('3') || o.runs('4')) stepNextAndAnswer(banks, o);

    // Goals: Load All within 1.3 times its floor, Load Chapter within 1.5
    // times, statistics within 2 times;
    // the steps that must not grow with the bank take the same processor
    // time as on the first bank (within a quarter, or a twentieth of a
    // millisecond).
    const QString first = banks.front()->label;
    for (Row& r : g_rows) {
        QStringList found;
        if (r.goals & (Floor13 | Floor15 | Floor2)) {
            const double limit = r.goals & Floor13 ? 1.3 : r.goals & Floor15 ? 1.5 : 2.0;
            r.met = r.met && r.app <= limit * r.floor;
            found << QString("<= %1x floor").arg(limit);
        }
        if (r.goals & (Within50 | Within100)) {
            const double limit = r.goals & Within50 ? 50 : 100;
            r.met = r.met && r.app <= limit;
            found << QString("<= %1 ms").arg(limit);
        }
        if ((r.goals & SameOnEveryBank) && r.bank != first) {
            const auto s = std::find_if(g_rows.begin(), g_rows.end(),
                                        [&](const Row& x) { return x.step == r.step && x.bank == first; });
            if (s != g_rows.end()) {
                r.met = r.met && r.cpu <= 1.25 * s->cpu + 0.05;
                found << QString("cpu %1x %2").arg(r.cpu / qMax(1e-9, s->cpu), 0, 'f', 2).arg(first);
            }
        } else if (r.goals & SameOnEveryBank) {
            found << "same on every bank";
        }
        r.goal = found.join("; ");
    }
    std::stable_sort(g_rows.begin(), g_rows.end(), [](const Row& a, const Row& b) { return a.step.left(1) < b.step.left(1); });
    printTable(QThread::idealThreadCount(), !o.peer.isEmpty() && addPeer(o.peer));
    printGrowth(banks);
    return 0;
}
