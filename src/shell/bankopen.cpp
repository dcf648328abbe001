#include "bankopen.h"

#include "bank/chaptermatch.h"
#include "bank/questioncounts.h"
#include "bank/words.h"
#include "platform/ui.h"

bool openBankOrQuit(std::unique_ptr<Database>& slot)
{
    slot = Database::openBank();
    // A lock is not a broken bank: the other program may soon be done with it.
    while (!slot->isConnected() && slot->wasBusy() &&
           Ui::confirm(QStringLiteral("The question bank is in use by another program. Try again?")))
        slot = Database::openBank();
    if (slot->isConnected()) {
        bank::ensureChapterIndex(*slot);
        bank::ensureQuestionCounts(*slot);
        return true;
    }
    Ui::message(QStringLiteral("Cannot open the database.  Aborting."));
    Ui::quit(0);
    return false;
}

void reportWriteFailure(const QString& what, const Database& db)
{
    Ui::message(what + bank::kLineBreak + bank::kLineBreak + QStringLiteral("Reason: ") + db.ErrorMessage());
}
