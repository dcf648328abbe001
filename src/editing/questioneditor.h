// Writing questions in the main test window: New and Save of a new question,
// the Update family that stores the shown question, Delete, the two
// renumbering commands, the level check, and what the teaching-text and
// attachment windows change of the shown question. Every write goes through
// the bank layer and is checked: a failed one is reported, changes nothing
// and leaves the card as it was.
#pragma once

#include "bank/questions.h"
#include "editing/editlock.h"
#include "testwindow/editviews.h"

class Database;
class EditingHost;

namespace editing {

class QuestionEditor {
public:
    QuestionEditor(EditingHost& host, EditFormView& form, EditLock& lock) : host_(host), form_(form), lock_(lock) {}

    // "New": the card becomes the blank form of a question of the shown
    // question's chapter (only while unlocked).
    void newQuestion();
    // "Save": the new question becomes the last of its chapter.
    void save();

    // The members of the Update family: "Update", the copy panel's "Update
    // Database" (then the last question), and the font panel's hidden
    // "Update" (a shorter set of columns, Remember among them).
    enum class Store { Update, UpdateDatabase, Hidden };
    // Stores the shown question into its row, reads the chapter again and
    // shows the question again. Does nothing without a shown question, and
    // while the card holds a new question not yet saved; false then and when
    // the write failed (reported; the card and the pending edit stay).
    bool update(Store kind);
    // Whether Update would store the shown question; `tell` says why not
    // when it would not (a new question being written).
    bool canStore(bool tell) const;

    // "Delete", after a confirmation.
    void remove();
    // Edit menu: "Renumber Question Numbers" and "Renumber Database".
    void renumberChapter();
    void renumberBank();

    // The level field after a key: 1 or 2, or a message and "1".
    void checkLevel();

    // The card's question as a new row: each field trimmed, no teaching text.
    // The card as a question, every field trimmed.
    bank::Question card() const;
    bank::NewQuestion formQuestion() const;

    // What the teaching-text and attachment windows work on.
    // The shown question's row ("" when none is shown).
    QString shownQuestionKey() const;
    QString teachingText() const;
    // Makes `text` the shown question's teaching text and stores the question.
    bool storeTeachingText(const QString& text);
    enum class Attachment { Picture, Video };
    QString attachment(Attachment kind) const;
    // Stores `name` (a bare file name, "" for none) as the shown question's
    // picture or video, then the question with it.
    bool attach(Attachment kind, const QString& name);
    // "P" or "V" after an attachment changed: the button shown exactly while
    // there is a name; `show` also shows the attachment in the window.
    void showAttachment(Attachment kind, bool show);

private:
    // The level is "1" or "2"; otherwise the message, and the field is "1".
    bool levelAccepted();
    // The card holds text a reload would throw away.
    bool unsavedText() const;
    // Reads the chapter key's questions again and shows the row `id` (the
    // row at `fallback` when it is not there).
    void showChapterAgain(qint64 id, int fallback);
    // The answer to "add some?" when a chapter has no questions left.
    void offerFirstQuestion();
    Database* bank() const;

    EditingHost& host_;
    EditFormView& form_;
    EditLock& lock_;
};

}  // namespace editing
