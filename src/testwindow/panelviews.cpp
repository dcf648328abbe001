/*
 * Each method reaches a main-window control by its name through the window (c, setShown, setText,
 * setEnabledOf) and shows, fills or reads it. The chapter picker moves rows between its two lists
 * and writes the chosen count both into the counter the window holds and into txtCount2. The
 * recall view swaps its panel with the question card and fills List2. The session fields view only
 * writes hidden text fields.
 */
#include "testwindow/panelviews.h"

#include "platform/window.h"

namespace modes {

namespace {
// Available maps to List11; any other value maps to List12.
const char* listName(ChapterPickerView::List list)
{
    return list == ChapterPickerView::List::Available ? "List11" : "List12";
}
}  // namespace

// --- canChapters -----------------------------------------------------------------

// The panel lies over the whole question card, whose frame holds choice D's
// text area beside the card itself: both hide while it is open.
void ChapterPickerView::open()
{
    w_.setShown("canChapters", true);
    w_.setShown("Canvas1", false);
    w_.setShown("GroupBox14", false);
}

void ChapterPickerView::close()
{
    // Undoes open in the reverse order: the panel hides first, then the frame and the card show
    // again.
    w_.setShown("canChapters", false);
    w_.setShown("GroupBox14", true);
    w_.setShown("Canvas1", true);
}

void ChapterPickerView::bringWindowToFront()
{
    w_.show();
    // The qualified call runs QWidget's raise, not any raise that Window itself declares.
    w_.QWidget::raise();
}

void ChapterPickerView::listChapters(const QStringList& chapters)
{
    auto* available = w_.c<ListBox>(listName(List::Available));
    auto* chosen = w_.c<ListBox>(listName(List::Chosen));
    // If either list is missing, neither list is emptied.
    if (!available || !chosen) return;
    available->deleteAllRows();
    chosen->deleteAllRows();
    // Names are added in the given order, and the chosen list stays empty; the chosen count is
    // left as it was.
    for (const QString& name : chapters) available->addRow(name);
}

void ChapterPickerView::setChosenCount(int n)
{
    // count_ refers to the window's own counter, so this write reaches the window. For example, n
    // = 3 sets that counter to 3 and shows "3".
    count_ = n;
    w_.setText("txtCount2", QString::number(count_));
}

bool ChapterPickerView::moveSelected(List from)
{
    auto* source = w_.c<ListBox>(listName(from));
    auto* target = w_.c<ListBox>(listName(from == List::Available ? List::Chosen : List::Available));
    if (!source || !target) return false;
    const int row = source->listIndex();
    // A negative index means no row is selected, and neither list changes.
    if (row < 0) return false;
    // The column-0 text is copied before its row is removed. For example, a selected "Ch5" in
    // List11 goes to the end of List12 and leaves List11.
    target->addRow(source->cell(row, 0));
    source->removeRow(row);
    return true;
}

QStringList ChapterPickerView::chosenChapters() const
{
    QStringList names;
    if (auto* chosen = w_.c<ListBox>(listName(List::Chosen)))
        for (int row = 0; row < chosen->rowCount(); ++row) names << chosen->cell(row, 0);
    return names;
}

void ChapterPickerView::noteSelection(List list) { w_.setText("txtList", w_.c<ListBox>(listName(list))->text()); }

void ChapterPickerView::pointAt(List list) { w_.c(listName(list))->setCursor(Qt::PointingHandCursor); }

void ChapterPickerView::acceptDroppedChapters() { w_.c<ListBox>(listName(List::Chosen))->acceptsText = true; }

QString ChapterPickerView::typedCount() const { return w_.text("txtNum"); }

void ChapterPickerView::clearTypedCount()
{
    w_.setText("txtNum", QString());
    w_.c("txtNum")->setFocus();
}

void ChapterPickerView::setHelpCaption(const QString& caption) { w_.setText("cmdHelp", caption); }

// --- CanRecall -------------------------------------------------------------------

void RecallView::open()
{
    w_.setShown("Canvas1", false);
    w_.setShown("GroupBox14", false);
    // The save and recall buttons go off before the panel appears; close turns them back on.
    w_.setEnabledOf("cmdRecall", false);
    w_.setEnabledOf("cmdClone", false);
    w_.setShown("CanRecall", true);
}

void RecallView::close()
{
    w_.setShown("CanRecall", false);
    w_.setShown("GroupBox14", true);
    w_.setShown("Canvas1", true);
    w_.setEnabledOf("cmdClone", true);
    w_.setEnabledOf("cmdRecall", true);
}

// Only the card shows again; the panel and GroupBox14 keep their state.
void RecallView::showCard() { w_.setShown("Canvas1", true); }

void RecallView::clearSessions()
{
    if (auto* list = w_.c<ListBox>("List2")) {
        list->deleteAllRows();
        // The headings are set again after the rows are deleted.
        list->setHeadings({"ID", "Time", "Date", "Chapter", "Score"});
    }
}

void RecallView::addSession(const QStringList& cells)
{
    if (auto* list = w_.c<ListBox>("List2")) list->addRow(cells);
}

int RecallView::selectedRow() const
{
    auto* list = w_.c<ListBox>("List2");
    // Gives -1 when List2 is missing; otherwise gives whatever listIndex reports.
    return list ? list->listIndex() : -1;
}

QString RecallView::cell(int row, int column) const { return w_.c<ListBox>("List2")->cell(row, column); }

void RecallView::removeRow(int row) { w_.c<ListBox>("List2")->removeRow(row); }

void RecallView::showChosen(const QString& id, const QString& chapter)
{
    w_.setText("txtID", id);
    w_.setText("txtChapter2", chapter);
}

void RecallView::enableActions(bool on)
{
    // Load and Delete are always switched together.
    w_.setEnabledOf("cmdLoad", on);
    w_.setEnabledOf("cmdDelete2", on);
}

// Reads cmdLoad's current enabled state, which enableActions sets.
bool RecallView::loadEnabled() const { return w_.enabledOf("cmdLoad"); }

void RecallView::setLastBookmark(const QString& bookmark) { w_.setText("txtLook", bookmark); }

void RecallView::pointAtList() { w_.c("List2")->setCursor(Qt::PointingHandCursor); }

void RecallView::arrowOverPanel() { w_.c("CanRecall")->setCursor(Qt::ArrowCursor); }

// --- the sessions' hidden fields ---------------------------------------------------

void SessionFieldsView::setSavedNumber(const QString& number) { w_.setText("txtCloneNum", number); }
void SessionFieldsView::setSavedCall(const QString& call) { w_.setText("txtLastClone", call); }

void SessionFieldsView::setResumed(const QString& position, const QString& chapter)
{
    w_.setText("txtQNUMLook", position);
    w_.setText("txtChapterLook", chapter);
}

}  // namespace modes
