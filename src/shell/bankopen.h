// Opening the question bank from a window that cannot go on without it, and
// telling the student of a write the bank refused.
#pragma once

#include "platform/database.h"

#include <memory>

// Opens the bank into `slot` the way every window does. When another program
// holds a lock on the bank for longer than the busy timeout, asks whether to
// try again. When the bank cannot be opened (no "Quillfen Data" folder, no
// file, another key, or no retry wanted), tells the user "Cannot open the
// database.  Aborting." and asks the program to quit with status 0; nothing
// is created. Returns whether the bank is open; the caller stops its opening
// on false.
bool openBankOrQuit(std::unique_ptr<Database>& slot);

// One message box for a write the bank refused: `what` says what was not
// stored, the store's reason follows. A write refused because the bank is
// damaged is not told again: watchBankSoundness has told the damage.
void reportWriteFailure(const QString& what, const Database& db);

// Watches the soundness of the bank `db` holds open: begins its check, once
// per run, in a process of its own (soundness.h), and tells the student
// once, plainly, when the bank turns out to be damaged - found by the check
// or met by any statement later. From then on nothing more is written to it
// (the database layer refuses every write). openBankOrQuit does this.
void watchBankSoundness(Database& db);
// The message that tells it, for the bank file `file`.
QString damagedBankMessage(const QString& file);
