// Storing a look in the settings row: the row is read afresh, `change` sets
// the columns it stores, and only the columns that changed are written, with
// bound values. Without a connection or a settings row nothing is stored and
// nothing is said; a row that cannot be read (another program's lock that
// blocks readers) and a write that fails show `failure`.
#pragma once

#include "bank/settings.h"

#include <functional>

namespace appearance {

void storeSettings(Database* db, const std::function<void(bank::Settings&)>& change, const QString& failure);

}  // namespace appearance
