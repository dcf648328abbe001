/*
 * Carries out the editing commands of the main test window on the card held by the form view,
 * gated by the edit lock's state. New turns an unlocked card into a blank new question, Save adds
 * it through bank::Questions, and update writes the shown row back. Each successful write ends in
 * showChapterAgain, which reads the chapter key's set from the bank again and hands it to the host
 * at the edited question's index. A failed bank call shows texts::failed with the database's
 * reason and returns before the card or the lock change. card() collects every trimmed field for
 * writes, and formQuestion() narrows it to the columns of a new row.
 */
#include "editing/questioneditor.h"

#include "bank/questions.h"
#include "bank/words.h"
#include "editing/rows.h"
#include "editing/texts.h"
#include "platform/ui.h"
#include "testwindow/editinghost.h"
#include "testwindow/parts.h"

#include <QtGlobal>

#include <climits>
#include <optional>

namespace editing {

namespace {

// One letter A to D in any case.
bool isAnswerLetter(const QString& answer)
{
    // The size check comes first, so at(0) is never read on an empty string. "b" passes, while
    // "AB" and "E" fail.
    return answer.size() == 1 && QStringLiteral("ABCD").contains(answer.at(0).toUpper());
}

Field fieldOf(QuestionEditor::Attachment kind)
{
    // Any kind other than Picture maps to the video field.
    return kind == QuestionEditor::Attachment::Picture ? Field::Picture : Field::Video;
}

}  // namespace

Database* QuestionEditor::bank() const { return host_.bankConnection(); }

// --- New and Save -----------------------------------------------------------------

void QuestionEditor::newQuestion()
{
    Database* db = bank();
    // New acts only with an open bank and an unlocked lock; while locked, or while a new question
    // is already on the card, it does nothing.
    if (!db || lock_.state() != EditState::Unlocked) return;
    QString chapter = form_.get(Field::Chapter).trimmed();
    // An empty chapter field takes the host's chapter key, so the new row belongs to the shown
    // chapter.
    if (chapter.isEmpty()) {
        chapter = host_.chapterKey();
        form_.set(Field::Chapter, chapter);
    }
    bank::Questions questions(*db);
    bool inChapter = false, inBank = false, numbered = false;
    const qint64 chapterCount = questions.countInChapter(chapter, &inChapter);
    const qint64 bankCount = questions.count(&inBank);
    const qint64 call = questions.nextCall(&numbered);
    // All three counts must succeed before the card changes, so one failure leaves the form
    // exactly as it was.
    if (!inChapter || !inBank || !numbered) {
        Ui::message(texts::failed(QStringLiteral("The questions could not be counted."), db->ErrorMessage()));
        return;
    }

    // The number follows the chapter's count, so a chapter of 12 questions offers 13 whatever gaps
    // its numbering has.
    form_.set(Field::QuestionNumber, QString::number(chapterCount + 1));
    lock_.startNewQuestion();
    form_.setShown(Button::Teach, false);
    form_.setShown(Button::SpeakTeach, false);
    form_.setEnabled(Button::New, false);
    form_.setShown(Button::Save, true);
    form_.setEnabled(Button::Save, true);
    form_.setEnabled(Button::Delete, false);
    form_.setShown(Button::Update, false);
    // Text, choices and answer are cleared. Remember starts unanswered and the level at 2, and the
    // notes are carried over from the last stored question.
    for (Field f : {Field::Question, Field::A, Field::B, Field::C, Field::D, Field::Answer}) form_.set(f, QString());
    form_.set(Field::Remember, bank::marks::kUnanswered);
    form_.set(Field::Level, QStringLiteral("2"));
    host_.applyQuestionFonts();
    form_.set(Field::Notes, form_.get(Field::LastNotes));
    form_.setShown(Button::AnswerField, true);
    form_.set(Field::BankCount, QString::number(bankCount));
    form_.set(Field::BankNumber, QString::number(call));
    form_.focus(Field::Question);
    // Copy is only touched when the notes panel shows it; it stays disabled until the new question
    // has a row.
    if (form_.isShown(Button::Copy)) form_.setEnabled(Button::Copy, false);
}

void QuestionEditor::save()
{
    Database* db = bank();
    // Save applies only in state New, that is after newQuestion.
    if (!db || lock_.state() != EditState::New) return;
    // The answer is checked before the level. A failure focuses the answer box and keeps the lock
    // in state New, so Save can be tried again.
    if (!isAnswerLetter(form_.get(Field::Answer).trimmed())) {
        Ui::message(texts::kNoLetter);
        form_.focus(Field::Answer);
        return;
    }
    if (!levelAccepted()) return;

    const bank::NewQuestion q = formQuestion();
    const std::optional<bank::AddedQuestion> added = bank::Questions(*db).add(q);
    if (!added) {
        Ui::message(texts::failed(QStringLiteral("The new question could not be saved."), db->ErrorMessage()));
        return;
    }

    // LastNotes keeps these notes for the next New.
    form_.set(Field::LastNotes, form_.get(Field::Notes));
    lock_.setState(EditState::Unlocked);
    form_.setShown(Button::Teach, true);
    form_.setShown(Button::Spell, true);
    // INT_MAX is the fallback: if the new ID is not found in the chapter read again, qBound clamps
    // it to the last row, so 8 rows show index 7.
    showChapterAgain(added->id, INT_MAX);
    // Numbers may keep gaps (a delete leaves one), so the bank is counted.
    bool counted = false;
    const qint64 bankCount = bank::Questions(*db).count(&counted);
    form_.set(Field::BankCount, counted ? QString::number(bankCount) : QString());
    form_.setEnabled(Button::New, true);
    form_.setEnabled(Button::Delete, true);
    form_.setShown(Button::Save, false);
    form_.setEnabled(Button::Save, false);
    form_.setShown(Button::Update, true);
    lock_.unlockStuff();
    if (form_.isShown(Button::Copy)) form_.setEnabled(Button::Copy, true);
}

// --- Update -----------------------------------------------------------------------

bool QuestionEditor::canStore(bool tell) const
{
    // A missing bank or row is refused without a message; only the new-question case can tell the
    // user why.
    if (!bank() || !hasRow(host_.questionSet())) return false;
    if (lock_.state() == EditState::New) {
        if (tell) Ui::message(texts::kSaveNewFirst);
        return false;
    }
    return true;
}

bool QuestionEditor::update(Store kind)
{
    if (!canStore(false)) return false;
    Database* db = bank();
    const RecordSetPtr set = host_.questionSet();
    // Hidden stores skip the level check. Otherwise a level left as the row holds it passes even
    // when it is not 1 or 2.
    const bool hidden = kind == Store::Hidden;
    // A level changed on the card must be 1 or 2; a stored one is kept as it is.
    if (!hidden && form_.get(Field::Level).trimmed() != bank::Question::fromRow(*set).level.trimmed() &&
        !levelAccepted())
        return false;

    const QString notes = form_.get(Field::Notes);
    const qint64 id = rowId(set);
    // Remembered gets the number's integer value: " 7 " becomes "7", and text that is not a number
    // becomes "0".
    form_.set(Field::Remembered, QString::number(form_.get(Field::QuestionNumber).trimmed().toLongLong()));
    if (!bank::Questions(*db).storeEdit(*set, card(), hidden ? bank::Questions::Edit::Hidden : bank::Questions::Edit::Update)) {
        Ui::message(texts::failed(QStringLiteral("The question could not be stored."), db->ErrorMessage()));
        return false;
    }

    // The notes reach LastNotes only after a successful write, and never from a hidden store.
    if (!hidden) form_.set(Field::LastNotes, notes);
    {
        std::optional<Ui::WaitCursor> wait;
        // The wait cursor appears only for visible stores; the optional removes it at the end of
        // the block.
        if (!hidden) wait.emplace();
        if (storedQuestions(set)) {
            // Bank rows are read again and found again by ID; fallback 0 shows the first row when
            // the ID is gone.
            showChapterAgain(id, 0);
        } else {
            // A saved session's row was written: the session stays on screen.
            host_.showSetAt(set, set->position());
            host_.refreshQuestionButtons();
        }
    }
    lock_.unlockStuff();
    form_.setEnabled(Button::Update, false);
    form_.setShown(Button::Next, true);
    // UpdateDatabase moves to the last question only after the chapter has been shown again.
    if (kind == Store::UpdateDatabase) host_.moveToLast();
    return true;
}

void QuestionEditor::showChapterAgain(qint64 id, int fallback)
{
    Database* db = bank();
    const RecordSetPtr set = bank::Questions(*db).chapterSet(host_.chapterKey());
    if (!set) {
        Ui::message(texts::failed(QStringLiteral("The questions could not be read again."), db->ErrorMessage()));
        return;
    }
    int index = indexOfId(set, id);
    // A missing ID falls back to the clamped index: fallback 5 in a 3-row set shows index 2, and
    // an empty set gives index 0.
    if (index < 0) index = qBound(0, fallback, qMax(0, set->RecordCount() - 1));
    host_.showSetAt(set, index);
    host_.refreshQuestionButtons();
}

// --- Delete and renumbering -----------------------------------------------------

void QuestionEditor::remove()
{
    Database* db = bank();
    const RecordSetPtr set = host_.questionSet();
    if (!db || !hasRow(set) || lock_.state() != EditState::Unlocked) return;
    // The rows of a saved session are refused before any confirmation is asked.
    if (!storedQuestions(set)) {
        Ui::message(texts::kSavedSession);
        return;
    }
    if (!Ui::confirm(texts::kConfirmDelete)) return;
    // The position is read before the delete, while the session still points at the deleted
    // question.
    const int position = host_.session().position;
    bool removed = false;
    {
        Ui::WaitCursor wait;
        removed = bank::Questions(*db).remove(rowId(set));
    }
    if (!removed) {
        Ui::message(texts::failed(QStringLiteral("The question could not be deleted."), db->ErrorMessage()));
        return;
    }
    form_.set(Field::Remembered, QString::number(position));
    // The question that followed the deleted one, at its position.
    showChapterAgain(0, position - 1);
    // A chapter left empty offers to start its first question.
    if (!hasRow(host_.questionSet())) offerFirstQuestion();
}

void QuestionEditor::offerFirstQuestion()
{
    const QString key = host_.chapterKey();
    // Declining closes the window without storing.
    if (!Ui::confirm(testwindow::noQuestionsIn(key))) {
        host_.closeWithoutStoring();
        return;
    }
    // The chapter field is set first, so newQuestion uses this key rather than reading the host
    // again.
    form_.set(Field::Chapter, key);
    newQuestion();
    form_.focus(Field::Question);
}

// A pending edit counts as unsaved text as well as a new question.
bool QuestionEditor::unsavedText() const { return lock_.state() == EditState::New || lock_.pendingEdit(); }

void QuestionEditor::renumberChapter()
{
    Database* db = bank();
    if (!db) return;
    // Renumbering question numbers needs a single chapter; the all-chapters key is refused.
    if (bank::isAllChapters(host_.chapterKey())) {
        Ui::message(texts::kRenumberAll);
        return;
    }
    if (unsavedText()) {
        Ui::message(texts::kStoreFirst);
        return;
    }
    if (!bank::Questions(*db).renumberChapter(host_.chapterKey())) {
        Ui::message(texts::failed(QStringLiteral("The questions could not be renumbered."), db->ErrorMessage()));
        return;
    }
    // After renumbering, the chapter is shown from its first row.
    showChapterAgain(0, 0);
}

void QuestionEditor::renumberBank()
{
    Database* db = bank();
    if (!db) return;
    if (unsavedText()) {
        Ui::message(texts::kStoreFirst);
        return;
    }
    bool renumbered = false;
    {
        Ui::WaitCursor wait;
        // The wait cursor covers only the bank-wide renumbering, not the reload.
        renumbered = bank::Questions(*db).renumberBank();
    }
    if (!renumbered) {
        Ui::message(texts::failed(QStringLiteral("The questions could not be renumbered."), db->ErrorMessage()));
        return;
    }
    showChapterAgain(0, 0);
}

// --- the level --------------------------------------------------------------------

bank::Question QuestionEditor::card() const
{
    const auto value = [this](Field f) { return form_.get(f).trimmed(); };
    bank::Question q;
    q.question = value(Field::Question);
    q.answer = value(Field::Answer);
    q.qnum = value(Field::QuestionNumber);
    q.call = value(Field::BankNumber);
    q.a = value(Field::A);
    q.b = value(Field::B);
    q.c = value(Field::C);
    q.d = value(Field::D);
    q.chapter = value(Field::Chapter);
    q.notes = value(Field::Notes);
    // Teach is part of the card here; formQuestion leaves it out of a new row.
    q.teach = value(Field::Teach);
    q.answeredMark = value(Field::AnsweredMark);
    q.picture = value(Field::Picture);
    q.level = value(Field::Level);
    q.remember = value(Field::Remember);
    return q;
}

bank::NewQuestion QuestionEditor::formQuestion() const
{
    const bank::Question c = card();
    bank::NewQuestion q;
    q.question = c.question;
    q.answer = c.answer;
    q.a = c.a;
    q.b = c.b;
    q.c = c.c;
    q.d = c.d;
    q.chapter = c.chapter;
    // The card's notes become the new row's memo.
    q.memo = c.notes;
    q.level = c.level;
    q.remember = c.remember;
    return q;
}

void QuestionEditor::checkLevel()
{
    // The check runs only while the level field can be written.
    if (form_.isWritable(Field::Level)) levelAccepted();
}

bool QuestionEditor::levelAccepted()
{
    const QString level = form_.get(Field::Level).trimmed();
    // Only the exact strings pass after trimming: " 2 " is accepted, "2.0" is not.
    if (level == QLatin1String("1") || level == QLatin1String("2")) return true;
    bool number = false;
    level.toDouble(&number);
    Ui::message(number ? texts::kLevelOutOfRange : texts::kLevelNotANumber);
    form_.set(Field::Level, QStringLiteral("1"));
    return false;
}

// --- teaching text and attachments ----------------------------------------------

QString QuestionEditor::shownQuestionKey() const
{
    const RecordSetPtr set = host_.questionSet();
    // The key pairs the table name with the row ID, so rows of different tables never share a key;
    // with no shown row it is empty.
    return hasRow(set) ? set->table() + QLatin1Char(':') + QString::number(rowId(set)) : QString();
}

QString QuestionEditor::teachingText() const { return form_.get(Field::Teach); }

bool QuestionEditor::storeTeachingText(const QString& text)
{
    if (!canStore(true)) return false;
    // The text is set on the card before update, so card() carries it into the store.
    form_.set(Field::Teach, text);
    const bool stored = update(Store::Update);
    // SpeakTeach follows the card's text, even when the store failed.
    form_.setShown(Button::SpeakTeach, !form_.get(Field::Teach).isEmpty());
    return stored;
}

QString QuestionEditor::attachment(Attachment kind) const { return form_.get(fieldOf(kind)); }

bool QuestionEditor::attach(Attachment kind, const QString& name)
{
    if (!canStore(true)) return false;
    Database* db = bank();
    const RecordSetPtr set = host_.questionSet();
    // The trimmed name is both written and shown; an empty name clears the attachment.
    const QString stored = name.trimmed();
    const auto column = kind == Attachment::Picture ? bank::Questions::Attachment::Picture
                                                    : bank::Questions::Attachment::Video;
    // The attachment column is written on its own first, then the whole card through update.
    if (!bank::Questions(*db).storeAttachment(*set, column, stored)) {
        Ui::message(texts::failed(QStringLiteral("The attachment could not be stored."), db->ErrorMessage()));
        return false;
    }
    form_.set(fieldOf(kind), stored);
    // The result of update is not checked: attach returns true once the attachment column was
    // written.
    update(Store::Update);
    return true;
}

void QuestionEditor::showAttachment(Attachment kind, bool show)
{
    // The button's visibility follows whether a name is stored, whatever `show` says.
    const bool named = !attachment(kind).isEmpty();
    form_.setShown(kind == Attachment::Picture ? Button::Picture : Button::Video, named);
    if (!show || !named) return;
    if (kind == Attachment::Picture) host_.togglePicture();
    else host_.toggleVideo();
}

}  // namespace editing
