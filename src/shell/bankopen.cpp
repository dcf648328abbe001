#include "bankopen.h"

#include "bank/banktables.h"
#include "bank/chaptermatch.h"
#include "bank/questioncounts.h"
#include "bank/words.h"
#include "platform/ui.h"
#include "shell/windows.h"

#include <QDir>

namespace {

// The bank, refused as a file without one of the tables is (no connection,
// nothing of the file touched) when one of its tables lacks a column the
// program names (banktables.h): its statements would otherwise fail on the
// missing column one by one, long after the opening. The bank's schema is
// read already when the columns are looked at, so no lock can stand between.
std::unique_ptr<Database> openFittingBank()
{
    std::unique_ptr<Database> db = Database::openBank();
    if (!db->isConnected() || bank::checkNeededTables(*db) == bank::TableFit::Fits) return db;
    auto refused = std::make_unique<Database>();
    refused->DatabaseFile = db->DatabaseFile;
    return refused;
}

}  // namespace

bool openBankOrQuit(std::unique_ptr<Database>& slot)
{
    slot = openFittingBank();
    // A lock is not a broken bank: the other program may soon be done with it.
    while (!slot->isConnected() && slot->wasBusy() &&
           Ui::confirm(QStringLiteral("The question bank is in use by another program. Try again?")))
        slot = openFittingBank();
    if (slot->isConnected()) {
        watchBankSoundness(*slot);
        bank::ensureChapterIndex(*slot);
        bank::ensureQuestionCounts(*slot);
        bank::ensureHeadIndex(*slot);
        return true;
    }
    Ui::message(QStringLiteral("Cannot open the database.  Aborting."));
    Ui::quit(0);
    return false;
}

void reportWriteFailure(const QString& what, const Database& db)
{
    // Every write to a damaged bank is refused: the damage itself was told.
    if (db.damaged()) return;
    Ui::message(what + bank::kLineBreak + bank::kLineBreak + QStringLiteral("Reason: ") + db.ErrorMessage());
}

QString damagedBankMessage(const QString& file)
{
    return QStringLiteral("The question bank is damaged. Nothing more will be written to it. Restore your backup "
                          "of it: close the program, then copy the backup over the file %1.")
        .arg(QDir::toNativeSeparators(file));
}

void watchBankSoundness(Database& db)
{
    static const bool listening = [] {
        soundness::setListener([](const QString& file) {
            Ui::message(damagedBankMessage(file));
            // The figures on show may have come from the structures the
            // damage harmed: they are counted again, from the rows, unless
            // the damage was met inside another box's handler.
            if (ContentsWindow* contents = windows::existingContents(); contents && !Ui::boxShown())
                contents->refreshLastSession();
        });
        return true;
    }();
    Q_UNUSED(listening);
    db.beginIntegrityCheck();
}
