// What the program knows of a bank file's soundness, and the check that finds
// it out: `PRAGMA quick_check` on a connection and a thread of its own, begun
// when a file is first opened, so that no window waits for it.
//
// Database is the one user: it begins the check, asks whether a file is known
// to be damaged before every statement that would write (and refuses it
// then), and reports the damage its own statements meet (SQLITE_CORRUPT,
// SQLITE_NOTADB). Files are known by their identity on disk.
//
// The check and the program's own writes: the check holds a read lock on the
// file while it runs (the bank keeps a rollback journal), which a commit has
// to wait for. So every write of the program first tells noteWrite(): a check
// that is running is asked to stop (its progress handler), the write waits at
// most 2 s for the check's connection to let go, and the check begins again
// from the start once the program has written nothing for a while. This
// SQLite cannot stop quick_check between its steps on a large file, so files
// over 64 MB are not checked; their damage is found when a statement meets
// it. Another program's write waits for the check as for any reader.
#pragma once

#include <QString>

#include <functional>

struct sqlite3;

namespace soundness {

enum class Verdict { Unchecked, Sound, Damaged };

// Begins the check of file `fileId` (`file` is its path as the program names
// it), unless one was begun in this run: `open` makes the check's own reading
// connection, on the check's thread (null when it cannot; the check then ends
// unchecked). When no thread can be started the check runs here and now.
void begin(const QString& fileId, const QString& file, std::function<sqlite3*()> open);
// Waits for the check of the file to end and gives its verdict (Unchecked
// when none was begun or it could not run to its end).
Verdict await(const QString& fileId);

// Whether the file is known to be damaged: a check found it so, or a
// statement met a damaged page.
bool damaged(const QString& fileId);
// The file is damaged: from now on it is known so for the rest of the run,
// and the listener hears it once (on the main thread, from its event loop).
void noteDamage(const QString& fileId, const QString& file);
// The one listener of damage found: it hears the file's path.
void setListener(std::function<void(const QString& file)> listener);

// A statement that writes is about to run: a check in the middle of its
// work steps aside (see above).
void noteWrite();

// Stops every check now (the program is ending): each is interrupted and
// ends without a verdict. Waits at most a moment for them.
void stopAll();

// How long the program must have written nothing before an interrupted
// check begins again, in milliseconds (tests shorten it).
int quietMs();
void setQuietMs(int ms);

}  // namespace soundness
