// quillfen-soundness: the check of a bank file's soundness (PRAGMA
// quick_check), in a process of its own that the program can end at any
// moment (see soundness.h). Started by the program only:
//
//   quillfen-soundness --file PATH --parent PID [--locked] [--hold PATH]
//
// The key comes on standard input, all of it up to its end, never on the
// command line or in the environment. Prints one word: "sound", "damaged",
// "busy" (a lock or another's write stood in the way: try again later) or
// "unchecked" (the file could not be read with the key). It dies with its
// parent, works at the lowest priority and only reads.
//
// Without --locked it reads the file without taking its locks, so that
// neither the program's writes nor another program's wait for it however
// long it runs; what such a reading finds wrong may be a write met half
// done, so the program asks again --locked (the reading then holds a read
// lock to its end) before it believes it. --hold keeps the check waiting,
// once the file is open (and, --locked, its lock taken), while PATH exists:
// the tests' stand-in for a long check.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif

namespace {

// One statement's result code; a row's first column into `text` when given.
int run(sqlite3* h, const char* sql, std::string* text = nullptr)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    if (rc == SQLITE_ROW && text) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        *text = t ? reinterpret_cast<const char*>(t) : "";
    }
    sqlite3_finalize(st);
    return rc & 0xff;
}

void lowestPriority()
{
    if (setpriority(PRIO_PROCESS, 0, 19) != 0) std::perror("setpriority");
#if defined(__linux__) && defined(SYS_ioprio_set)
    // The disk too: the idle class (3), for this process (who 1, id 0).
    syscall(SYS_ioprio_set, 1, 0, 3 << 13);
#endif
}

const char* check(const std::string& file, std::string& key, bool locked, const char* hold)
{
    sqlite3* h = nullptr;
    // "unix-none": the file's locks are neither taken nor looked at.
    const char* vfs = locked || !sqlite3_vfs_find("unix-none") ? nullptr : "unix-none";
    if (sqlite3_open_v2(file.c_str(), &h, SQLITE_OPEN_READONLY, vfs) != SQLITE_OK) {
        sqlite3_close(h);
        return "unchecked";
    }
    sqlite3_busy_timeout(h, 1000);
    int rc = sqlite3_key(h, key.data(), int(key.size()));
    std::fill(key.begin(), key.end(), '\0');
    if (rc == SQLITE_OK && locked && (rc = run(h, "BEGIN")) == SQLITE_DONE) rc = SQLITE_OK;
    if (rc == SQLITE_OK) rc = run(h, "SELECT count(*) FROM sqlite_master");
    const char* verdict = "unchecked";
    if (rc == SQLITE_ROW) {
        while (hold && access(hold, F_OK) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::string result;
        rc = run(h, "PRAGMA quick_check(1)", &result);
        if (rc == SQLITE_ROW) verdict = result == "ok" ? "sound" : "damaged";
        else if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) verdict = "damaged";
    }
    // A lock, or (unlocked) a journal of a write in progress, which a reader
    // that may not write takes for one to roll back.
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED || rc == SQLITE_READONLY) verdict = "busy";
    sqlite3_close(h);
    return verdict;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string file;
    const char* hold = nullptr;
    long parent = 0;
    bool locked = false;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (std::strcmp(argv[i], "--file") == 0 && more) file = argv[++i];
        else if (std::strcmp(argv[i], "--parent") == 0 && more) parent = std::strtol(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--hold") == 0 && more) hold = argv[++i];
        else if (std::strcmp(argv[i], "--locked") == 0) locked = true;
        else return 2;
    }
    if (file.empty() || parent <= 0) return 2;
#ifdef __linux__
    // Dies with the program, however it ends; it may have ended already.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    if (long(getppid()) != parent) return 0;
    lowestPriority();

    std::string key;
    char buffer[256];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) key.append(buffer, n);
    std::memset(buffer, 0, sizeof buffer);
    if (key.empty()) return 2;
    std::puts(check(file, key, locked, hold));
    return 0;
}
