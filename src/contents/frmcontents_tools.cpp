// The chapter tools: add, delete, rename, merge and copy chapters. Every tool
// works on the chapter chosen in the chapter list, and only on it.
#include "frmcontents.h"

#include "bank/words.h"
#include "platform/ui.h"

#include <QTreeWidgetItem>

using bank::kLineBreak;

namespace {
void addChapterRow(ListBox* list, const QString& name, qint64 id)
{
    list->addRow(name);
    list->topLevelItem(list->rowCount() - 1)->setData(0, Qt::UserRole, id);
}

const QString kReservedName =
    QStringLiteral("The name All stands for the whole question bank. Please choose another chapter name.");
}  // namespace

// ---------------------------------------------------------------- helpers

std::optional<bank::Chapter> frmContents::chosenChapter() const
{
    const auto* list = c<ListBox>("List1");
    const int row = list->listIndex();
    if (row < 0 || list->cell(row, 0).isEmpty()) return std::nullopt;
    bank::Chapter chosen;
    chosen.id = list->topLevelItem(row)->data(0, Qt::UserRole).toLongLong();
    chosen.name = list->cell(row, 0);
    return chosen;
}

std::optional<bank::Chapter> frmContents::chosenOrSay(const QString& message) const
{
    std::optional<bank::Chapter> chosen = chosenChapter();
    if (!chosen) Ui::message(message);
    return chosen;
}

void frmContents::selectChapterRow(qint64 id)
{
    auto* list = c<ListBox>("List1");
    for (int i = 0; i < list->rowCount(); ++i)
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toLongLong() == id) {
            list->setListIndex(i);
            return;
        }
}

// A name for a chapter to be created: trimmed by the caller, not empty, not
// "All", and not the name of a chapter that exists (ignoring case).
bool frmContents::checkNewName(const QString& name)
{
    if (name.isEmpty()) {
        Ui::message("Please type a name for the new chapter.");
        return false;
    }
    if (bank::isAllChapters(name)) {
        Ui::message(kReservedName);
        return false;
    }
    bool readable = false;
    const std::optional<bank::Chapter> same = chapters().named(name, &readable);
    if (!readable) {
        Ui::message("The chapter list cannot be read.");
        return false;
    }
    if (same) {
        Ui::message("You already have a chapter named " + same->name + ".");
        return false;
    }
    return true;
}

// A chapter tool acts on every question whose chapter matches the chosen name
// ignoring case: with a second chapter of that name apart from capital
// letters it would take that chapter's questions too. Says so, naming both,
// and returns true when the tool must not run.
bool frmContents::refuseCaseTwin(const bank::Chapter& chosen, const QString& done)
{
    bool readable = false;
    const std::optional<bank::Chapter> twin = chapters().caseTwin(chosen.id, chosen.name, &readable);
    if (!readable) {
        Ui::message("The chapter list cannot be read.");
        return true;
    }
    if (!twin) return false;
    Ui::message("The chapter " + chosen.name + " cannot be " + done + ": the chapter " + twin->name +
                " has the same name apart from capital letters, and the questions of the two cannot be told apart.");
    return true;
}

// Adds the chapter `name` (already checked) to the table and the list.
bool frmContents::createChapter(const QString& name)
{
    const qint64 id = chapters().create(name);
    if (id == 0) {
        Ui::message("The chapter " + name + " could not be created.");
        return false;
    }
    addChapterRow(c<ListBox>("List1"), name, id);
    return true;
}

void frmContents::LoadList()
{
    auto* list = c<ListBox>("List1");
    const QSignalBlocker quiet(list);
    list->deleteAllRows();
    const std::optional<QVector<bank::Chapter>> rows = chapters().list();
    if (!rows) return;
    for (const bank::Chapter& row : *rows) addChapterRow(list, row.name, row.id);
}

QString frmContents::CheckList()
{
    const std::optional<bank::Chapter> found = chapters().named(text("txtRename").trimmed());
    const QString name = found ? found->name : QString();
    setText("txtCheck", name);
    return name;
}

// ---------------------------------------------------------------- modes

void frmContents::enterMode(const QString& mode)
{
    toolMode_ = mode;
    setText("lblSelect", mode);
    setText("lblSource", "Source Chapter");
    // The source shown is the chapter the tool will act on.
    const std::optional<bank::Chapter> chosen = chosenChapter();
    setText("txtNewChapter", chosen ? chosen->name : QString());
    setEnabledOf("txtNewChapter", false);
    setShown("lblDes", true);
    setShown("txtRename", true);
    setShown("cmdRename", true);
    setEnabledOf("cmdRename", true);
    for (const char* b : {"cmdNew", "cmdDelete", "cmdInput", "cmdMerge", "cmdCopy"}) setEnabledOf(b, false);
    c("txtRename")->setFocus();
}

void frmContents::cmdCopy_Action() { enterMode("Copy"); }
void frmContents::cmdMerge_Action() { enterMode("Merge"); }
void frmContents::cmdInput_Action() { enterMode("Rename"); }

void frmContents::cmdNew_Action()
{
    setText("lblSource", "Enter New Chapter Name Below");
    setText("txtNewChapter", "");
    setEnabledOf("txtNewChapter", true);
    setEnabledOf("cmdNew", false);
    setEnabledOf("cmdSave", true);
    setEnabledOf("cmdDelete", false);
    c("txtNewChapter")->setFocus();
}

void frmContents::cmdCancel_Action()
{
    toolMode_.clear();
    setText("lblSelect", "");
    setText("lblSource", "Source");
    setShown("lblDes", false);
    setText("txtRename", "");
    setShown("txtRename", false);
    setShown("cmdRename", false);
    for (const char* b : {"cmdNew", "cmdDelete", "cmdInput", "cmdMerge", "cmdCopy"}) setEnabledOf(b, true);
    c("List1")->setFocus();
}

// ---------------------------------------------------------------- add and delete

void frmContents::cmdSave_Action()
{
    // A fresh connection for the new chapter, as every opening makes one.
    if (!openConnection()) return;
    const QString name = text("txtNewChapter").trimmed();
    if (!checkNewName(name) || !createChapter(name)) return;
    setEnabledOf("cmdSave", false);
    setEnabledOf("cmdNew", true);
    setEnabledOf("cmdDelete", true);
}

void frmContents::cmdDelete_Action()
{
    const std::optional<bank::Chapter> chosen = chosenOrSay("Please select a chapter on the list to delete.");
    if (!chosen || refuseCaseTwin(*chosen, "deleted")) return;
    if (!Ui::confirm("Do you really want to delete chapter " + chosen->name +
                     "? This process will remove not only the chapter, but all the questions associated with this "
                     "chapter.  This process cannot be undone."))
        return;
    // The chapter's questions and its own row go together, or nothing goes.
    if (!chapters().remove(chosen->id, chosen->name)) {
        Ui::message("The chapter " + chosen->name + " could not be deleted. Nothing was removed.");
        return;
    }
    auto* list = c<ListBox>("List1");
    {
        const QSignalBlocker quiet(list);
        list->removeRow(list->listIndex());
        list->setListIndex(-1);
    }
    // Nothing is chosen now: the key, the fields and the statistics say so.
    List1_Change();
}

// ---------------------------------------------------------------- Commit

void frmContents::cmdRename_Action()
{
    const QString mode = toolMode_;
    if (bank::same(mode, "Copy")) {
        CallCopy();
        return;
    }
    const bool rename = bank::same(mode, "Rename");
    const std::optional<bank::Chapter> source =
        chosenOrSay(rename ? "Please select a chapter on the list to rename."
                           : "Please select a chapter from the list to move questions from");
    if (!source || refuseCaseTwin(*source, rename ? "renamed" : "merged")) return;
    if (rename) renameChapter(*source);
    else mergeChapter(source->name);
}

// The destination typed for a tool, trimmed; "" (after saying why) when it cannot be used.
static QString destinationOf(frmContents* w, const char* whenEmpty)
{
    const QString dest = w->text("txtRename").trimmed();
    if (dest.isEmpty() || bank::isAllChapters(dest)) {
        Ui::message(dest.isEmpty() ? QString::fromUtf8(whenEmpty) : kReservedName);
        w->c("txtRename")->setFocus();
        return QString();
    }
    return dest;
}

void frmContents::renameChapter(const bank::Chapter& source)
{
    const QString dest = destinationOf(this, "Please type your new chapter name in the box.");
    if (dest.isEmpty()) return;
    if (!Ui::confirm("Do you really want to rename chapter " + source.name + " to " + dest + "? ")) {
        cmdCancel_Action();
        return;
    }
    if (const QString taken = CheckList(); !taken.isEmpty()) {
        Ui::message("You have a chapter named  " + taken +
                    " If you would like to merge these chapters, please click on the Merge Button.");
        cmdCancel_Action();
        return;
    }
    if (chapters().rename(source.id, source.name, dest)) {
        LoadList();
        selectChapterRow(source.id);  // the renamed chapter stays the chosen one
    } else {
        Ui::message("The chapter " + source.name + " could not be renamed. Nothing was changed.");
    }
    cmdCancel_Action();
}

// The destination of a merge or copy is a chapter of the list: when there is
// none of that name, the student may have it created. False when declined or
// when it could not be created; `created` tells whether it was created here.
bool frmContents::haveDestination(const QString& dest, bool* created)
{
    *created = false;
    if (!CheckList().isEmpty()) return true;
    if (!Ui::confirm("You have no chapter named " + dest + "." + kLineBreak + "Would you like me to create it for you?"))
        return false;
    *created = createChapter(dest);
    return *created;
}

void frmContents::mergeChapter(const QString& source)
{
    const QString dest = destinationOf(this, "Please type the name of the chapter to merge into in the box.");
    if (dest.isEmpty()) return;
    // Questions are never moved to a chapter that the list does not hold.
    bool created = false;
    if (!haveDestination(dest, &created)) return;
    if (Ui::confirm("Do you really want to merge chapter " + source + " with " + dest + "? ")) {
        if (!chapters().merge(source, dest))
            Ui::message("The questions of chapter " + source + " could not be moved to " + dest +
                        ". Nothing was changed.");
        else if (created)
            Ui::message(" Chapter " + dest + " has been created." + kLineBreak + "All " + source +
                        " questions have been merged with " + dest + " questions.");
        cmdGet_Action();
    } else if (created) {
        Ui::message(" Chapter " + dest + " has been created.");
    }
    cmdCancel_Action();
}

void frmContents::CallCopy()
{
    const std::optional<bank::Chapter> chosen = chosenOrSay("Please select a chapter on the list to copy.");
    if (!chosen) return;
    const QString& source = chosen->name;
    const QString dest = destinationOf(this, "Please type in your detination chapter.");
    if (dest.isEmpty()) return;
    if (!Ui::confirm("Are you sure you want to copy the questions from " + source + " to " + dest + "?")) return;
    bool created = false;
    if (!haveDestination(dest, &created)) return;
    if (!chapters().copy(source, dest)) {
        Ui::message("The questions could not be copied from " + source + " to " + dest + ". Nothing was copied.");
        return;
    }
    Ui::message("Mission Accomplished" + kLineBreak + "All questions have been copied from " + source + " to " + dest +
                ".");
    cmdCancel_Action();
    if (created)
        Ui::message(" Chapter " + dest + " has been created." + kLineBreak + "All " + source +
                    " questions have been copied to " + dest);
    cmdGet_Action();
}
