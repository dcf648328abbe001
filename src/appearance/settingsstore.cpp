/*
 * Stores only when a connection is given, and shows the failure text only when the settings
 * service reports Failed.
 */
#include "settingsstore.h"

#include "platform/ui.h"

namespace appearance {

void storeSettings(Database* db, const std::function<void(bank::Settings&)>& change, const QString& failure,
                   const QList<bank::SettingKey>& shown)
{
    if (db && bank::settings().store(*db, shown, change) == bank::SettingsService::Outcome::Failed) Ui::message(failure);
}

}  // namespace appearance
