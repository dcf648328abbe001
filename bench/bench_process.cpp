// The program as a whole process: what a person waits for from starting it,
// and the memory it holds. Each run starts build/bin/quillfen afresh on a
// throw-away copy of a bank, with a throw-away home folder and settings, and
// the program's timing switch (QUILLFEN_BENCH, see src/app/benchrun.h).
//
//   bench_process --program PATH --empty BANK --small BANK --large BANK [--huge BANK] [--long BANK]
//                 [--reps N] [--pause MS]
//
// Two kinds of run:
// - as a person starts it ("person", "chapters"): nothing is pressed at once;
//   each button is clicked once its window has painted and a pause has passed
//   (--pause, 1,000 ms by default: a look at the window, the chime playing).
//   Timed: the start of the process to the splash painted (the line's arrival
//   here), then each click to the window it opens painted (the program's own
//   clock), the first "Load Chapter" of the session beside the median of the
//   five after it, and the resident memory (now and at its peak) at the table
//   of contents and after "Load All Chapters".
// - at once ("contents", "loadall", "idle"): "Launch Program" is pressed as
//   soon as the event loop runs and the program quits after the stage. Timed:
//   the start to the contents window painted, peak memory (getrusage's maxrss
//   of the finished process), and the processor time (all threads) of a
//   second left alone, after a second of settling.
// --long names a bank whose last session's chapter has a very long name
// (qbank --long-name): the "chapters" run on it has a table of its own.
// Figures are medians over the repetitions, after one warm-up.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One line of the program: "bench STAGE MS cpu MS rss-kb KB peak-kb KB".
struct Line {
    std::string stage;
    double arrivalMs = 0;  // here, from the start of the process
    double programMs = 0;  // the program's own clock
    double rssMb = 0, peakMb = 0;
};

struct Run {
    bool ok = false;
    double stageMs = -1;  // wall time from the start to the stage's line
    double peakMb = 0;    // the process's peak resident memory
    double idleCpuMs = -1;
    std::vector<Line> lines;

    const Line* find(const std::string& stage, int nth = 0) const
    {
        for (const Line& l : lines)
            if (l.stage == stage && nth-- == 0) return &l;
        return nullptr;
    }
    // The program's time from the nth `from` line to the nth `to` line (-1: missing).
    double between(const std::string& from, const std::string& to, int nth = 0) const
    {
        const Line *a = find(from, nth), *b = find(to, nth);
        return a && b ? b->programMs - a->programMs : -1;
    }
};

Line parse(const std::string& text, double arrivalMs)
{
    Line l;
    l.arrivalMs = arrivalMs;
    char stage[64] = {};
    double ms = 0, cpu = 0;
    long rss = 0, peak = 0;
    if (std::sscanf(text.c_str(), "bench %63s %lf cpu %lf rss-kb %ld peak-kb %ld", stage, &ms, &cpu, &rss, &peak) == 5) {
        l.stage = stage;
        l.programMs = ms;
        l.rssMb = rss * 1024.0 / 1e6;
        l.peakMb = peak * 1024.0 / 1e6;
    }
    return l;
}

double median(std::vector<double> v)
{
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int g_pauseMs = 1000;

// One start of the program on a fresh copy of `bank`, up to `stage`.
Run runOnce(const QString& program, const QString& bank, const char* stage, const QString& home)
{
    Run r;
    const QString folder = home + "/Documents/Quillfen Data";
    QDir().mkpath(folder);
    QFile::remove(folder + "/QVR5.rsd");
    if (!QFile::copy(bank, folder + "/QVR5.rsd")) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(bank));
        return r;
    }
    QFile(folder + "/QVR5.rsd").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDir().mkpath(home + "/runtime");
    QFile(home + "/runtime").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    int pipeFd[2];
    if (pipe(pipeFd) != 0) return r;
    const QByteArray prog = QFile::encodeName(program);
    const QByteArray homeEnv = "HOME=" + QFile::encodeName(home);
    const QByteArray configEnv = "XDG_CONFIG_HOME=" + QFile::encodeName(home) + "/.config";
    const QByteArray cacheEnv = "XDG_CACHE_HOME=" + QFile::encodeName(home) + "/.cache";
    const QByteArray dataEnv = "XDG_DATA_HOME=" + QFile::encodeName(home) + "/.local/share";
    const QByteArray runtimeEnv = "XDG_RUNTIME_DIR=" + QFile::encodeName(home) + "/runtime";
    const QByteArray stageEnv = QByteArray("QUILLFEN_BENCH=") + stage;
    const QByteArray pauseEnv = "QUILLFEN_BENCH_PAUSE=" + QByteArray::number(g_pauseMs);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM");
    const QByteArray platformEnv = "QT_QPA_PLATFORM=" + platform;
    const QByteArray display = "DISPLAY=" + qgetenv("DISPLAY");
    const QByteArray path = "PATH=" + qgetenv("PATH");

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) {
        dup2(pipeFd[1], STDERR_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDOUT_FILENO);
        close(pipeFd[0]);
        close(pipeFd[1]);
        char* const argv[] = {const_cast<char*>(prog.constData()), nullptr};
        char* const envp[] = {const_cast<char*>(homeEnv.constData()),    const_cast<char*>(configEnv.constData()),
                              const_cast<char*>(cacheEnv.constData()),   const_cast<char*>(dataEnv.constData()),
                              const_cast<char*>(runtimeEnv.constData()), const_cast<char*>(stageEnv.constData()),
                              const_cast<char*>(platformEnv.constData()), const_cast<char*>(display.constData()),
                              const_cast<char*>(path.constData()),       const_cast<char*>(pauseEnv.constData()),
                              nullptr};
        alarm(600);  // a run that stands still (a message box nobody answers) ends
        execve(prog.constData(), argv, envp);
        _exit(127);
    }
    close(pipeFd[1]);

    // The program's lines, read as they come: the stage's line is timed on arrival.
    // A second left alone is timed after "Load All Chapters".
    const bool asPerson = !std::strcmp(stage, "person") || !std::strcmp(stage, "chapters");
    const std::string want =
        std::string("bench ") + (asPerson ? "splash" : std::strcmp(stage, "idle") ? stage : "loadall") + " ";
    std::string pending;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(pipeFd[0], buf, sizeof buf);
        if (n <= 0) break;
        const auto now = std::chrono::steady_clock::now();
        pending.append(buf, size_t(n));
        size_t eol;
        while ((eol = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, eol);
            pending.erase(0, eol + 1);
            const double arrival = std::chrono::duration<double, std::milli>(now - start).count();
            if (line.rfind(want, 0) == 0 && r.stageMs < 0) r.stageMs = arrival;
            const Line parsed = parse(line, arrival);
            if (!parsed.stage.empty()) r.lines.push_back(parsed);
            if (line.rfind("bench idle-cpu ", 0) == 0) r.idleCpuMs = std::atof(line.c_str() + 15);
            if (line.rfind("bench failed", 0) == 0) std::fprintf(stderr, "%s\n", line.c_str());
        }
    }
    close(pipeFd[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.peakMb = usage.ru_maxrss * 1024.0 / 1e6;  // kilobytes of 1,024 bytes
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && r.stageMs >= 0 &&
           (!asPerson || r.find(std::strcmp(stage, "chapters") ? "loadall" : "chapter", std::strcmp(stage, "chapters") ? 0 : 5));
    if (!r.ok) std::fprintf(stderr, "run failed: %s on %s (status %d)\n", stage, qPrintable(bank), status);
    return r;
}

struct Series {
    std::vector<double> stage, peak, idle;
    std::vector<Run> runs;  // the counted runs whole, for the person's figures

    // The median over the runs of `figure` (runs where it is missing, -1, left out).
    double median(const std::function<double(const Run&)>& figure) const
    {
        std::vector<double> v;
        for (const Run& r : runs)
            if (const double f = figure(r); f >= 0) v.push_back(f);
        return ::median(v);
    }
};

// One warm-up start (the system's font and other caches of the new home, and
// the first opening's additions to a bank made before them), then `reps`
// counted ones, each on a fresh copy of the bank as the warm-up left it.
Series series(const QString& program, const QString& bank, const char* stage, int reps)
{
    QTemporaryDir home;
    Series s;
    runOnce(program, bank, stage, home.path());
    const QString opened = home.filePath("opened.rsd");
    if (!QFile::copy(home.filePath("Documents/Quillfen Data/QVR5.rsd"), opened)) return s;
    for (int i = 0; i < reps; ++i) {
        const Run r = runOnce(program, opened, stage, home.path());
        if (!r.ok) continue;
        s.stage.push_back(r.stageMs);
        s.peak.push_back(r.peakMb);
        if (r.idleCpuMs >= 0) s.idle.push_back(r.idleCpuMs);
        s.runs.push_back(r);
    }
    return s;
}

// Megabytes of 1,000,000 bytes, for the bank and the memory alike.
double mb(const QString& file) { return QFileInfo(file).size() / 1e6; }

void row(const char* what, const char* bank, const QString& figure, const QString& goal)
{
    std::printf("| %-56s | %-5s | %17s | %-60s |\n", what, bank, qPrintable(figure), qPrintable(goal));
}

void row(const char* what, const char* bank, const char* unit, double value, const QString& goal)
{
    row(what, bank, QString("%1 %2").arg(value, 0, 'f', 1).arg(unit), goal);
}

void head(const char* what)
{
    std::printf("\n| %-56s | %-5s | %17s | %-60s |\n", what, "bank", "figure", "goal");
    std::printf("|%s|%s|%s|%s|\n", std::string(58, '-').c_str(), std::string(7, '-').c_str(),
                std::string(19, '-').c_str(), std::string(62, '-').c_str());
}

// Resident memory now / at its peak, at a line of the program.
QString memoryAt(const Series& s, const char* stage)
{
    const double now = s.median([stage](const Run& r) { return r.find(stage) ? r.find(stage)->rssMb : -1; });
    const double peak = s.median([stage](const Run& r) { return r.find(stage) ? r.find(stage)->peakMb : -1; });
    return QString("%1 / %2 MB").arg(now, 0, 'f', 1).arg(peak, 0, 'f', 1);
}

// The waits of a run that clicks as a person does (-1: missing).
double launchToContents(const Run& r) { return r.between("launch", "contents"); }
double firstChapter(const Run& r) { return r.between("chapter-click", "chapter"); }
double laterChapters(const Run& r)
{
    std::vector<double> later;
    for (int i = 1; i < 6; ++i)
        if (const double ms = r.between("chapter-click", "chapter", i); ms >= 0) later.push_back(ms);
    return later.empty() ? -1 : median(later);
}

// The rows of the runs that click as a person does, for one bank.
void personRows(const char* bank, const Series& person, const Series& chapters)
{
    row("start to the splash shown (nothing pressed)", bank, "ms",
        person.median([](const Run& r) { return r.find("splash") ? r.find("splash")->arrivalMs : -1; }), "");
    row("Launch Program clicked, to the contents shown", bank, "ms", person.median(launchToContents), "");
    row("memory at the contents shown (resident / peak)", bank, memoryAt(person, "contents"), "");
    row("Load All Chapters clicked, to the question shown", bank, "ms",
        person.median([](const Run& r) { return r.between("loadall-click", "loadall"); }), "");
    row("memory after Load All Chapters (resident / peak)", bank, memoryAt(person, "loadall"), "");
    row("first Load Chapter of the session, to the question shown", bank, "ms", chapters.median(firstChapter), "");
    row("Load Chapter again (median of the five after the first)", bank, "ms", chapters.median(laterChapters), "");
}

QString verdict(bool met, const QString& text) { return (met ? "met: " : "NOT met: ") + text; }

// The rows of the "chapters" run on the bank of a long chapter name, each
// within a second.
void longNameRows(const Series& chapters)
{
    const auto timed = [](const char* what, double ms) {
        row(what, "long", "ms", ms, verdict(ms >= 0 && ms < 1000, "< 1,000 ms"));
    };
    timed("Launch Program clicked, to the contents shown", chapters.median(launchToContents));
    timed("first Load Chapter of the session, to the question shown", chapters.median(firstChapter));
    timed("Load Chapter again (median of the five after the first)", chapters.median(laterChapters));
}

}  // namespace

int main(int argc, char** argv)
{
    QString program, empty, small, large, huge, longName;
    int reps = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString a = QString::fromLocal8Bit(argv[i]), v = QString::fromLocal8Bit(argv[i + 1]);
        if (a == "--program") program = v;
        else if (a == "--empty") empty = v;
        else if (a == "--small") small = v;
        else if (a == "--large") large = v;
        else if (a == "--huge") huge = v;
        else if (a == "--long") longName = v;
        else if (a == "--reps") reps = std::max(1, v.toInt());
        else if (a == "--pause") g_pauseMs = std::max(0, v.toInt());
    }
    if (program.isEmpty() || empty.isEmpty() || small.isEmpty() || large.isEmpty()) {
        std::fprintf(stderr, "usage: bench_process --program PATH --empty BANK --small BANK --large BANK [--huge BANK] "
                             "[--long BANK] [--reps N] [--pause MS]\n");
        return 2;
    }

    const Series emptyStart = series(program, empty, "contents", reps);
    const Series smallStart = series(program, small, "contents", reps);
    const Series largeStart = series(program, large, "contents", reps);
    const Series largeAll = series(program, large, "loadall", reps);
    const Series smallIdle = series(program, small, "idle", reps);
    const Series largeIdle = series(program, large, "idle", reps);
    // The million-question bank, when given: start-up and Load All Chapters.
    const Series hugeStart = huge.isEmpty() ? Series() : series(program, huge, "contents", reps);
    const Series hugeAll = huge.isEmpty() ? Series() : series(program, huge, "loadall", reps);

    const double ownPeak = median(emptyStart.peak);
    const double start100k = median(largeStart.stage);
    const double peakAll = median(largeAll.peak);

    head("Launch Program pressed at once (whole process, median)");
    const double startEmpty = median(emptyStart.stage);
    row("start-up to contents with statistics", "empty", "ms", startEmpty, verdict(startEmpty < 500, "< 500 ms"));
    row("start-up to contents with statistics", "1k", "ms", median(smallStart.stage), "");
    row("start-up to contents with statistics", "100k", "ms", start100k, verdict(start100k < 500, "< 500 ms"));
    if (!huge.isEmpty()) {
        const double start1m = median(hugeStart.stage);
        row("start-up to contents with statistics", "1m", "ms", start1m, verdict(start1m < 500, "< 500 ms"));
    }
    row("start-up, then Load All Chapters to the question", "100k", "ms", median(largeAll.stage), "");
    if (!huge.isEmpty()) row("start-up, then Load All Chapters to the question", "1m", "ms", median(hugeAll.stage), "");
    row("peak memory of the empty program (contents)", "empty", "MB", ownPeak, "");
    row("peak memory at the contents window", "1k", "MB", median(smallStart.peak), "");
    row("peak memory at the contents window", "100k", "MB", median(largeStart.peak), "");
    const auto peakRow = [&](const char* label, const QString& file, double peak) {
        const double bank = mb(file), limit = 1.5 * bank + ownPeak;
        row("peak memory after Load All Chapters", label, "MB", peak,
            verdict(peak < limit, QString("< 1.5 x %1 MB bank + %2 MB = %3 MB (%4x)")
                                      .arg(bank, 0, 'f', 1)
                                      .arg(ownPeak, 0, 'f', 1)
                                      .arg(limit, 0, 'f', 1)
                                      .arg((peak - ownPeak) / bank, 0, 'f', 2)));
    };
    peakRow("100k", large, peakAll);
    if (!huge.isEmpty()) peakRow("1m", huge, median(hugeAll.peak));
    const double idleSmall = median(smallIdle.idle), idleLarge = median(largeIdle.idle);
    row("a second of a test left alone (cpu)", "1k", "ms", idleSmall, verdict(idleSmall < 5, "< 5 ms"));
    row("a second of a test left alone (cpu)", "100k", "ms", idleLarge, verdict(idleLarge < 5, "< 5 ms"));

    // As a person starts it, on every bank with questions.
    std::vector<std::pair<const char*, QString>> banks = {{"1k", small}, {"100k", large}};
    if (!huge.isEmpty()) banks.push_back({"1m", huge});
    std::vector<std::pair<Series, Series>> person;
    for (const auto& b : banks) person.push_back({series(program, b.second, "person", reps), series(program, b.second, "chapters", reps)});
    head(qPrintable(QString("as a person starts it: each click %1 ms after its window shows (median)").arg(g_pauseMs)));
    for (size_t i = 0; i < banks.size(); ++i) personRows(banks[i].first, person[i].first, person[i].second);

    // The chapter of a very long name, when given: the contents and Load Chapter.
    if (!longName.isEmpty()) {
        const Series longChapters = series(program, longName, "chapters", reps);
        head(qPrintable(QString("the chapter of a very long name: each click %1 ms after its window shows (median)")
                            .arg(g_pauseMs)));
        longNameRows(longChapters);
    }
    return 0;
}
