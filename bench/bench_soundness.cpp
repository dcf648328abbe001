// The bank's soundness check (PRAGMA quick_check in the helper's process,
// see soundness.h) beside the opening and the writes it runs with. A check
// runs once per file and run, so each measurement is a run of its own:
//
//   build/bin/bench_soundness bank.rsd open|check|write|stop
//   scripts/bench-soundness.sh bank.rsd [reps]     (every step, medians)
//
// for example on the million-question bank (build/bench-data/bank-1000000.rsd,
// as scripts/bench.sh makes it). The write step
// writes one settings row of the bank (its own value again). Each step prints
// "name milliseconds" lines:
//   open        opening a connection as a window does, no check
//   open+begin  the same with the check begun: what the opening pays for it
//   check       the check from its beginning to its verdict (the helper at
//               the lowest priority, so it follows the machine's load)
//   write       a settings write, no check running
//   write/check the same write 200 ms into a check
//   stop        stopAll (the program's end) 200 ms into a check, until it returns
#include "platform/database.h"
#include "platform/soundness.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

namespace {

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

std::unique_ptr<Database> openOn(const QString& file)
{
    auto db = std::make_unique<Database>();
    db->DatabaseFile = file;
    db->EncryptionKey = Database::bankKey();
    if (!db->Connect()) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(file), qPrintable(db->ErrorMessage()));
        std::exit(1);
    }
    return db;
}

// The check's helper starts from the event loop: it runs meanwhile.
void runEvents(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void print(const char* name, double value) { std::printf("%s %.1f\n", name, value); }

bool write(Database& db)
{
    const bool ok = db.SQLExecute(QStringLiteral("update Settings1 set Correct = Correct"));
    if (!ok) std::fprintf(stderr, "the write failed: %s\n", qPrintable(db.ErrorMessage()));
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_soundness bank.rsd open|check|write|stop\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const char* step = argv[2];
    soundness::setQuietMs(0);
    openOn(file);  // the key derived once, as by the program's first opening
    QElapsedTimer t;
    t.start();
    auto db = openOn(file);
    const double opened = ms(t);

    if (std::strcmp(step, "open") == 0) {
        print("open", opened);
    } else if (std::strcmp(step, "check") == 0) {
        t.restart();
        auto checked = openOn(file);
        checked->beginIntegrityCheck();
        print("open+begin", ms(t));
        t.restart();
        const soundness::Verdict v = checked->awaitIntegrityCheck();
        print("check", ms(t));
        if (v != soundness::Verdict::Sound)
            std::fprintf(stderr, "the check found the bank %s\n", v == soundness::Verdict::Damaged ? "damaged" : "unchecked");
    } else if (std::strcmp(step, "write") == 0) {
        t.restart();
        if (!write(*db)) return 1;
        print("write", ms(t));
        db->beginIntegrityCheck();
        runEvents(200);
        t.restart();
        if (!write(*db)) return 1;
        print("write/check", ms(t));
        db->awaitIntegrityCheck();
    } else if (std::strcmp(step, "stop") == 0) {
        db->beginIntegrityCheck();
        runEvents(200);
        t.restart();
        soundness::stopAll();
        print("stop", ms(t));
    } else {
        std::fprintf(stderr, "no step %s\n", step);
        return 2;
    }
    return 0;
}
