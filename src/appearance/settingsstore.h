// Storing a look through the settings: `change` sets what it stores, and only
// what changed is written and announced; the columns of the keys in `shown`
// are also written when only their text form differs (SettingsService::store).
// Without a connection or a settings row nothing is stored and nothing is
// said; a row that cannot be read or written shows `failure`.
#pragma once

#include "bank/settings.h"

#include <functional>

namespace appearance {

void storeSettings(Database* db, const std::function<void(bank::Settings&)>& change, const QString& failure,
                   const QList<bank::SettingKey>& shown = {});

}  // namespace appearance
