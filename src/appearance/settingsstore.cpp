#include "settingsstore.h"

#include "platform/ui.h"

namespace appearance {

void storeSettings(Database* db, const std::function<void(bank::Settings&)>& change, const QString& failure)
{
    if (!db) return;
    const std::optional<bank::Settings> before = bank::Settings::load(*db);
    if (!before) return;
    bank::Settings now = *before;
    change(now);
    if (!now.saveChanges(*db, *before)) Ui::message(failure);
}

}  // namespace appearance
