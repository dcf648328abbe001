#include "bankopen.h"

#include "platform/ui.h"

bool openBankOrQuit(std::unique_ptr<Database>& slot)
{
    slot = Database::openBank();
    if (slot->isConnected()) return true;
    Ui::message(QStringLiteral("Cannot open the database.  Aborting."));
    Ui::quit(0);
    return false;
}
