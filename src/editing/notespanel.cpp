/*
 * Opens and closes the notes panel, offering Copy only while the chapter is unlocked, and turns a
 * selection in the notes into the shown question's stored teaching text.
 */
#include "editing/notespanel.h"

#include "editing/editlock.h"
#include "editing/questioneditor.h"

#include <QApplication>
#include <QClipboard>

namespace editing {

void NotesPanel::toggle()
{
    if (panel_.isOpen()) {
        panel_.setOpen(false);
        form_.setShown(Button::Copy, false);
        return;
    }
    panel_.setOpen(true);
    form_.setShown(Button::Copy, lock_.state() == EditState::Unlocked);
}

void NotesPanel::copyToTeaching()
{
    // The silent check means a new unsaved question or no shown row makes Copy do nothing.
    if (!editor_.canStore(false)) return;
    const QString selected = form_.selectedNotes();
    if (selected.isEmpty()) return;
    QApplication::clipboard()->setText(selected);
    editor_.storeTeachingText(selected);
}

}  // namespace editing
