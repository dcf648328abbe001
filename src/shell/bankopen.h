// Opening the question bank from a window that cannot go on without it.
#pragma once

#include "platform/database.h"

#include <memory>

// Opens the bank into `slot` the way every window does. When the bank cannot
// be opened (no "Quillfen Data" folder, no file, another key), tells the user
// "Cannot open the database.  Aborting." and asks the program to quit with
// status 0; nothing is created. Returns whether the bank is open; the caller
// stops its opening on false.
bool openBankOrQuit(std::unique_ptr<Database>& slot);
