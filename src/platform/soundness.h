// What the program knows of a bank file's soundness, and the check that finds
// it out: `PRAGMA quick_check` in a process of its own (the helper
// quillfen-soundness, beside the program), begun when a file is first opened,
// so that no window waits for it and the program's end never does either.
//
// Database is the one user: it begins the check, asks whether a file is known
// to be damaged before every statement that would write (and refuses it
// then), and reports the damage its own statements meet (SQLITE_CORRUPT,
// SQLITE_NOTADB). Files are known by their identity on disk.
//
// The check and the writes: quick_check reads the whole file in one step
// that this SQLite cannot interrupt (seconds for a bank of a million
// questions, a minute and more with a cold disk or a busy machine), and a read lock held that long would
// keep every commit out. So the helper first reads the file without taking
// its locks, at the lowest priority, which no write waits for. A reading
// that finds the file sound is believed. One that finds anything wrong may
// have met a write half done, so the file is read again holding a read lock,
// once the program has written nothing for a while; a write of the program
// then ends that reading at once (the helper is killed) and it begins again
// after the next quiet while. Only what the locked reading finds counts as
// damage.
//
// The helper is killed when the program ends (and dies with it, Linux,
// however it ends). Without the helper (not installed, not startable) files
// are not checked: nothing is told, and damage is found by the statement that
// meets it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace soundness {

enum class Verdict { Unchecked, Sound, Damaged };

// Begins the check of file `fileId` (`file` is its path as the program names
// it; `key` the key that opened it, handed to the helper on its standard
// input only), unless one was begun in this run. Any thread; the helper runs
// from the main thread's event loop.
void begin(const QString& fileId, const QString& file, const QByteArray& key);
// Waits for the check of the file to end, running the main thread's events,
// and gives its verdict (Unchecked when none was begun or it could not run
// to its end). The main thread only.
Verdict await(const QString& fileId);

// Whether the file is known to be damaged: a check found it so, or a
// statement met a damaged page.
bool damaged(const QString& fileId);
// The file is damaged: from now on it is known so for the rest of the run,
// and the listener hears it once (on the main thread, from its event loop).
void noteDamage(const QString& fileId, const QString& file);
// The one listener of damage found: it hears the file's path.
void setListener(std::function<void(const QString& file)> listener);

// A statement that writes is about to run: a check holding a read lock is
// ended (it begins again later, see above). Any thread.
void noteWrite();

// Ends every check now (the program is ending): each helper is killed, none
// is waited for, and nothing begins any more.
void stopAll();

// How long the program must have written nothing before a check reads
// holding a lock, in milliseconds (1000; tests shorten it).
void setQuietMs(int ms);

// For the tests: checks begun from now on wait, once their helper has opened
// the file, while the file `path` exists (empty: they do not wait); the
// process ids of the helpers running now; and everything forgotten (checks
// and damage known, the end), helpers killed.
void holdWhile(const QString& path);
QList<qint64> runningChecks();
void forgetAll();

}  // namespace soundness
