#include "settingsstore.h"

#include "platform/ui.h"

namespace appearance {

void storeSettings(Database* db, const std::function<void(bank::Settings&)>& change, const QString& failure)
{
    if (db && bank::settings().store(*db, change) == bank::SettingsService::Outcome::Failed) Ui::message(failure);
}

}  // namespace appearance
