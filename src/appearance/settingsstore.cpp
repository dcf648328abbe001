#include "settingsstore.h"

#include "platform/ui.h"

namespace appearance {

void storeSettings(Database* db, const std::function<void(bank::Settings&)>& change, const QString& failure)
{
    if (!db) return;
    bool read = false;
    const std::optional<bank::Settings> before = bank::Settings::load(*db, &read);
    if (!before) {
        // A row that cannot be read is no missing row: nothing is stored.
        if (!read) Ui::message(failure);
        return;
    }
    bank::Settings now = *before;
    change(now);
    if (!now.saveChanges(*db, *before)) Ui::message(failure);
}

}  // namespace appearance
