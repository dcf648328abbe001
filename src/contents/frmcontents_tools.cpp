// The chapter tools: add, delete, rename, merge and copy chapters. Every tool
// works on the chapter chosen in the chapter list, and only on it.
#include "frmcontents.h"

#include "platform/ui.h"

#include <QTreeWidgetItem>

namespace {
const QString CR = QStringLiteral("\r");

void addChapterRow(ListBox* list, const QString& name, qint64 id)
{
    list->addRow(name);
    list->topLevelItem(list->rowCount() - 1)->setData(0, Qt::UserRole, id);
}

const QString kReservedName =
    QStringLiteral("The name All stands for the whole question bank. Please choose another chapter name.");
}  // namespace

// ---------------------------------------------------------------- helpers

RecordSetPtr frmContents::chapterNamed(const QString& name)
{
    return QVR5->SQLSelect("SELECT * FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {name});
}

bool frmContents::chosenChapter(QString* name, qint64* id) const
{
    const auto* list = c<ListBox>("List1");
    const int row = list->listIndex();
    if (row < 0 || list->cell(row, 0).isEmpty()) return false;
    *name = list->cell(row, 0);
    *id = list->topLevelItem(row)->data(0, Qt::UserRole).toLongLong();
    return true;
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

bool frmContents::inTransaction(const std::function<bool()>& work)
{
    if (!QVR5->SQLExecute("BEGIN IMMEDIATE")) return false;
    if (work() && QVR5->SQLExecute("COMMIT")) return true;
    QVR5->SQLExecute("ROLLBACK");
    return false;
}

// A name for a chapter to be created: trimmed by the caller, not empty, not
// "All", and not the name of a chapter that exists (ignoring case).
bool frmContents::checkNewName(const QString& name)
{
    if (name.isEmpty()) {
        Ui::message("Please type a name for the new chapter.");
        return false;
    }
    if (isAll(name)) {
        Ui::message(kReservedName);
        return false;
    }
    RecordSetPtr same = chapterNamed(name);
    if (!same) {
        Ui::message("The chapter list cannot be read.");
        return false;
    }
    if (!same->eof()) {
        Ui::message("You already have a chapter named " + same->field("Chapter") + ".");
        return false;
    }
    return true;
}

// Adds the chapter `name` (already checked) to the table and the list.
bool frmContents::createChapter(const QString& name)
{
    DatabaseRecord row;
    row.Column("Chapter", name);
    bool ok = false;
    const qint64 id = QVR5->InsertRecord("Chapters", row) && QVR5->Commit()
                          ? QVR5->scalar("SELECT last_insert_rowid()", {}, &ok)
                          : 0;
    if (!ok) {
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
    rs = QVR5->SQLSelect("select ID, Chapter, Line from Chapters");
    if (!rs) return;
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext())
        addChapterRow(list, rs->field("Chapter"), rs->field("ID").toLongLong());
}

QString frmContents::CheckList()
{
    RecordSetPtr found = chapterNamed(text("txtRename").trimmed());
    setText("txtCheck", found ? found->field("Chapter") : QString());
    return text("txtCheck");
}

// ---------------------------------------------------------------- modes

void frmContents::enterMode(const QString& mode)
{
    setText("lblSelect", mode);
    setText("lblSource", "Source Chapter");
    // The source shown is the chapter the tool will act on.
    QString name;
    qint64 id = 0;
    setText("txtNewChapter", chosenChapter(&name, &id) ? name : QString());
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
    QString name;
    qint64 id = 0;
    if (!chosenChapter(&name, &id)) {
        Ui::message("Please select a chapter on the list to delete.");
        return;
    }
    if (!Ui::confirm("Do you really want to delete chapter " + name +
                     "? This process will remove not only the chapter, but all the questions associated with this "
                     "chapter.  This process cannot be undone."))
        return;
    // The chapter's questions and its own row go together, or nothing goes.
    const bool ok = inTransaction([&] {
        return QVR5->SQLExecute("DELETE FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {name}) &&
               QVR5->SQLExecute("DELETE FROM Chapters WHERE ID = ?", {id}) &&
               QVR5->scalar("SELECT changes()") == 1;
    });
    if (!ok) {
        Ui::message("The chapter " + name + " could not be deleted. Nothing was removed.");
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
    const QString mode = text("lblSelect");
    if (mode.compare("Copy", Qt::CaseInsensitive) == 0) {
        CallCopy();
        return;
    }
    QString source;
    qint64 id = 0;
    const bool chosen = chosenChapter(&source, &id);
    if (mode.compare("Rename", Qt::CaseInsensitive) == 0) {
        if (!chosen) Ui::message("Please select a chapter on the list to rename.");
        else renameChapter(source, id);
    } else {
        if (!chosen) Ui::message("Please select a chapter from the list to move questions from");
        else mergeChapter(source);
    }
}

// The destination typed for a tool, trimmed; "" (after saying why) when it cannot be used.
static QString destinationOf(frmContents* w, const char* whenEmpty)
{
    const QString dest = w->text("txtRename").trimmed();
    if (dest.isEmpty() || frmContents::isAll(dest)) {
        Ui::message(dest.isEmpty() ? QString::fromUtf8(whenEmpty) : kReservedName);
        w->c("txtRename")->setFocus();
        return QString();
    }
    return dest;
}

void frmContents::renameChapter(const QString& source, qint64 id)
{
    const QString dest = destinationOf(this, "Please type your new chapter name in the box.");
    if (dest.isEmpty()) return;
    if (!Ui::confirm("Do you really want to rename chapter " + source + " to " + dest + "? ")) {
        push("cmdCancel");
        return;
    }
    if (!CheckList().isEmpty()) {
        Ui::message("You have a chapter named  " + text("txtCheck") +
                    " If you would like to merge these chapters, please click on the Merge Button.");
        push("cmdCancel");
        return;
    }
    const bool ok = inTransaction([&] {
        return QVR5->SQLExecute("UPDATE Questions SET Chapter = ? WHERE UPPER(Chapter) = UPPER(?)", {dest, source}) &&
               QVR5->SQLExecute("UPDATE Chapters SET Chapter = ? WHERE ID = ?", {dest, id}) &&
               QVR5->scalar("SELECT changes()") == 1;
    });
    if (ok) {
        LoadList();
        selectChapterRow(id);  // the renamed chapter stays the chosen one
    } else {
        Ui::message("The chapter " + source + " could not be renamed. Nothing was changed.");
    }
    push("cmdCancel");
}

void frmContents::mergeChapter(const QString& source)
{
    const QString dest = destinationOf(this, "Please type the name of the chapter to merge into in the box.");
    if (dest.isEmpty()) return;
    bool created = false;
    if (CheckList().isEmpty()) {
        // Questions are never moved to a chapter that the list does not hold.
        if (!Ui::confirm("You have no chapter named " + dest + "." + CR + "Would you like me to create it for you?"))
            return;
        if (!createChapter(dest)) return;
        created = true;
    }
    if (Ui::confirm("Do you really want to merge chapter " + source + " with " + dest + "? ")) {
        if (!QVR5->SQLExecute("UPDATE Questions SET Chapter = ? WHERE UPPER(Chapter) = UPPER(?)", {dest, source}))
            Ui::message("The questions of chapter " + source + " could not be moved to " + dest +
                        ". Nothing was changed.");
        else if (created)
            Ui::message(" Chapter " + dest + " has been created." + CR + "All " + source +
                        " questions have been merged with " + dest + " questions.");
        push("cmdGet");
    } else if (created) {
        Ui::message(" Chapter " + dest + " has been created.");
    }
    push("cmdCancel");
}

void frmContents::CallCopy()
{
    QString source;
    qint64 id = 0;
    if (!chosenChapter(&source, &id)) {
        Ui::message("Please select a chapter on the list to copy.");
        return;
    }
    const QString dest = destinationOf(this, "Please type in your detination chapter.");
    if (dest.isEmpty()) return;
    if (!Ui::confirm("Are you sure you want to copy the questions from " + source + " to " + dest + "?")) return;
    bool created = false;
    if (CheckList().isEmpty()) {
        if (!Ui::confirm("You have no chapter named " + dest + "." + CR + "Would you like me to create it for you?"))
            return;
        if (!createChapter(dest)) return;
        created = true;
    }
    // A copy keeps the question, its choices and answer, its numbers, notes,
    // unanswered mark, teaching text and level; no media and no memories.
    const bool ok = QVR5->SQLExecute(
        "INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Memo, Remember, Teach, FF) "
        "SELECT coalesce(Question, ''), coalesce(Answer, ''), coalesce(QNUM, ''), coalesce(Call, ''), "
        "coalesce(A, ''), coalesce(B, ''), coalesce(C, ''), coalesce(D, ''), ?, coalesce(Memo, ''), "
        "coalesce(Remember, ''), coalesce(Teach, ''), coalesce(FF, '') "
        "FROM Questions WHERE UPPER(Chapter) = UPPER(?) ORDER BY ID",
        {dest, source});
    if (!ok) {
        Ui::message("The questions could not be copied from " + source + " to " + dest + ". Nothing was copied.");
        return;
    }
    Ui::message("Mission Accomplished" + CR + "All questions have been copied from " + source + " to " + dest + ".");
    push("cmdCancel");
    if (created)
        Ui::message(" Chapter " + dest + " has been created." + CR + "All " + source +
                    " questions have been copied to " + dest);
    push("cmdGet");
}
