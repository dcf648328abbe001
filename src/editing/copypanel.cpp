/*
 * Handlers for the copy panel, which copies the shown question into another chapter of the bank.
 * `transport` toggles the panel and fills its list with the chapter names read from the bank.
 * `chooseChapter` makes the listed chapter the target and shows how many questions it holds. `add`
 * checks the connection, that a question is shown or being written, and that the target names a
 * real chapter. It then adds a copy built from the editor's form and stores the shown question
 * with Update. While adding, the status box reads "Working" until the timer started in `add` sets
 * it back to "Ready".
 */
#include "editing/copypanel.h"

#include "bank/chapters.h"
#include "bank/questions.h"
#include "bank/words.h"
#include "editing/editlock.h"
#include "editing/questioneditor.h"
#include "editing/rows.h"
#include "editing/texts.h"
#include "platform/ui.h"
#include "testwindow/editinghost.h"

namespace editing {

void CopyPanel::transport()
{
    // The list is emptied before anything else. So a missing connection or a failed read leaves an
    // empty list rather than the names of an earlier read. This happens on closing too.
    panel_.listChapters({});
    panel_.setOpen(!panel_.isOpen());
    Database* db = host_.bankConnection();
    if (!db) return;
    const auto chapters = bank::Chapters(*db).list();
    // An empty result means the read failed, which is not the same as a bank with no chapters.
    if (!chapters) {
        Ui::message(texts::failed(QStringLiteral("The chapters could not be read."), db->ErrorMessage()));
        return;
    }
    QStringList names;
    for (const bank::Chapter& chapter : *chapters) names << chapter.name;
    panel_.listChapters(names);
}

void CopyPanel::chooseChapter()
{
    panel_.showStatus(CopyPanelView::Status::Ready);
    panel_.setTarget(panel_.chosenChapter());
    // Without a connection the target count is left as it was, but the bank count and Add are
    // still set below.
    if (Database* db = host_.bankConnection()) {
        bool ok = false;
        const qint64 count = bank::Questions(*db).countInChapter(panel_.target(), &ok);
        // A failed count shows an empty box rather than 0.
        panel_.setTargetCount(ok ? QString::number(count) : QString());
        if (!ok) Ui::message(texts::failed(QStringLiteral("The questions could not be counted."), db->ErrorMessage()));
    }
    // The bank count is copied from the edit form's field, not counted again here.
    panel_.setBankCount(form_.get(Field::BankCount));
    panel_.enableAdd(true);
}

void CopyPanel::add()
{
    Database* db = host_.bankConnection();
    if (!db) return;
    // The card shows a stored question, or a new one being written.
    if (!hasRow(host_.questionSet()) && lock_.state() != EditState::New) return;
    // The name is trimmed, so a target of only spaces counts as empty and is refused.
    const QString target = panel_.target().trimmed();
    if (target.isEmpty()) {
        Ui::message(texts::kNoTarget);
        return;
    }
    bool read = false;
    // `read` tells a failed lookup apart from a name that matches no chapter; each gets its own
    // message.
    const std::optional<bank::Chapter> chapter = bank::Chapters(*db).named(target, &read);
    if (!read) {
        Ui::message(texts::failed(QStringLiteral("The chapters could not be read."), db->ErrorMessage()));
        return;
    }
    if (!chapter) {
        Ui::message(QStringLiteral("There is no chapter named ") + target + QStringLiteral("."));
        return;
    }

    // The timer starts before the add. So even when the add fails and returns early,
    // `statusTimerFired` later turns "Working" back to "Ready".
    panel_.startStatusTimer();
    panel_.showStatus(CopyPanelView::Status::Working);
    // The target box and the copy both take the chapter name as the bank returned it.
    panel_.setTarget(chapter->name);
    bank::NewQuestion copy = editor_.formQuestion();
    copy.chapter = chapter->name;
    copy.teach = form_.get(Field::Teach).trimmed();
    // The copy always starts unanswered, whatever mark the form gave it.
    copy.remember = bank::marks::kUnanswered;
    const std::optional<bank::AddedQuestion> added = bank::Questions(*db).add(copy);
    if (!added) {
        Ui::message(texts::failed(QStringLiteral("The question could not be copied."), db->ErrorMessage()));
        return;
    }
    panel_.setCopyNumbers(QString::number(added->qnum), QString::number(added->call));
    host_.countBankAndTarget();
    // Only after the copy is added and the counts refreshed is the shown question itself stored,
    // with the Update kind.
    editor_.update(QuestionEditor::Store::Update);
}

void CopyPanel::close() { panel_.setOpen(false); }

void CopyPanel::statusTimerFired() { panel_.showStatus(CopyPanelView::Status::Ready); }

}  // namespace editing
