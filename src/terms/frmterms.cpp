/*
 * Runs the terminology library: a sorted list of terms, a card showing one term and its
 * definition, and edit fields with New, Update and Delete. Event_Open opens the bank and creates
 * the TermEditor, which holds the current term and performs every read and write; each handler
 * returns early while no editor exists. Picking a list row makes that term current, and
 * UpDateDisplay copies the current term into both the fields and the card labels. A lock flag
 * toggled by the Unlock button makes the fields read-only and switches the edit buttons off. Save
 * and Delete patch the list row by row with its signals blocked, so List1_Change does not run
 * during the patch.
 */
#include "frmterms.h"

#include "appearance/pictures.h"
#include "platform/speech.h"
#include "platform/spell.h"
#include "platform/ui.h"
#include "shell/bankopen.h"
#include "shell/showwindow.h"
#include "terms/frmvocab.h"
#include "terms/wordlists.h"

#include <QSignalBlocker>

namespace {
// The Unlock button's caption names the action the next press performs: Unlock while locked, Lock
// while unlocked.
const QString kUnlock = QStringLiteral("Unlock");
const QString kLock = QStringLiteral("Lock");
}  // namespace

frmTerms::frmTerms() = default;
frmTerms::~frmTerms() = default;

void frmTerms::Layout()
{
    setWindowTitle(QStringLiteral("Terminology Library"));
    setDesignSize(1115, 566);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setBackgroundColor(Qt::white);

    add("Canvas2", Kind::Canvas, "", 551, 7, 271, 83);
    add("Canvas1", Kind::Canvas, "", 41, 97, 241, 430);
    add("lblTerm", Kind::Label, "", 20, 48, 298, 60, QStringLiteral("Untitled"), "size=25|centred|multiline");
    add("lblDef", Kind::Label, "", 27, 129, 298, 322, QString(), "size=20|left|multiline");
    add("cmdRead", Kind::PushButton, "Canvas1", 129, 478, 65, 20, QStringLiteral("Read"));
    add("List1", Kind::ListBox, "", 351, 97, 282, 372);
    add("cmdCreate", Kind::PushButton, "", 415, 483, 155, 21, QStringLiteral("Create Custom Test"));
    add("txtTerm", Kind::TextArea, "", 665, 94, 311, 24, QString(), "spell");
    add("txtDef", Kind::TextArea, "", 665, 135, 311, 320, QString(), "spell|multiline");
    add("GroupBox1", Kind::GroupBox, "", 665, 467, 305, 53);
    add("cmdUnlock", Kind::PushButton, "GroupBox1", 677, 483, 61, 20, kUnlock);
    // New, Update and Delete start disabled; only cmdUnlock_Action, selection and the edit
    // handlers enable them.
    add("cmdNew", Kind::PushButton, "GroupBox1", 750, 483, 63, 20, QStringLiteral("New"), "disabled");
    add("cmdSave", Kind::PushButton, "GroupBox1", 825, 483, 61, 20, QStringLiteral("Update"), "disabled");
    add("cmdDelete", Kind::PushButton, "GroupBox1", 898, 483, 59, 20, QStringLiteral("Delete"), "disabled");
    add("PushButton1", Kind::PushButton, "", 898, 526, 69, 20, QStringLiteral("Paste"));
    add("StaticText1", Kind::Label, "", 1004, 71, 42, 22, QStringLiteral("Count"), "left");
    add("txtCount", Kind::TextField, "", 994, 95, 62, 24, QString(), "readonly|right");
    add("cmdExit", Kind::PushButton, "", 996, 483, 71, 20, QStringLiteral("Exit"));
    // Hidden txtK holds the text of the last selected list row.
    add("txtK", Kind::TextField, "", 6, 0, 291, 25, QStringLiteral("txtK"), "hidden");
    // Hidden txtLook marks the entry mode: cmdNew_Action sets it to "New", and a save that added a
    // term sets it to "Edit".
    add("txtLook", Kind::TextField, "", 301, 0, 61, 22, QStringLiteral("txtLook"), "hidden");

    for (const char* name : {"Canvas1", "Canvas2"}) c<Canvas>(name)->setScaled(true);
    c<Canvas>("Canvas2")->setBackdrop(Pictures::Terminology());
    c<Canvas>("Canvas1")->setBackdrop(Pictures::lighthouseTerms2());
    auto* term = c<SpellTextArea>("txtTerm");
    // The term is one line: with no wrapping and no scroll bars, and Return reported by
    // txtTerm_MagicSpellerTA_KeyDown, it cannot grow.
    term->setLineWrapMode(QTextEdit::NoWrap);
    term->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    term->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed black-on-white colours are set so that both areas read the same whatever the system
    // palette is.
    for (const char* name : {"txtTerm", "txtDef"}) {
        auto* box = c<SpellTextArea>(name);
        QPalette p = box->palette();
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::Base, Qt::white);
        box->setPalette(p);
    }
}

void frmTerms::bindHandlers()
{
    using C = frmTerms;
    bindChange("List1", this, &C::List1_Change);
    bindAction("cmdExit", this, &C::cmdExit_Action);
    bindAction("cmdRead", this, &C::cmdRead_Action);
    bindAction("cmdUnlock", this, &C::cmdUnlock_Action);
    bindAction("cmdNew", this, &C::cmdNew_Action);
    bindAction("cmdSave", this, &C::cmdSave_Action);
    bindAction("cmdDelete", this, &C::cmdDelete_Action);
    bindAction("cmdCreate", this, &C::cmdCreate_Action);
    bindAction("PushButton1", this, &C::PushButton1_Action);
    bindKeyUp("txtTerm", this, &C::txtTerm_KeyUp);
    bindKeyUp("txtDef", this, &C::txtDef_KeyUp);
    bindKeyDown("txtTerm", this, &C::txtTerm_MagicSpellerTA_KeyDown);
}

// ---------------------------------------------------------------- opening

void frmTerms::Event_Open()
{
    // On failure openBankOrQuit has already told the user and asked to quit; editor_ stays null,
    // and the handlers' guards then turn them into no-ops.
    if (!openBankOrQuit(QVR5)) return;
    // The editor is given the open bank, so it can only be made after the open succeeds.
    editor_ = std::make_unique<TermEditor>(*QVR5);
    c<SpellTextArea>("txtDef")->setReadOnly(false);
    c<SpellTextArea>("txtTerm")->setReadOnly(false);

    // An empty optional means the read failed. After the message the window still opens, with an
    // empty list, a blank card and a count of 0.
    const std::optional<QVector<bank::Term>> all = editor_->terms().list();
    if (!all) Ui::message(terms::kNotRead);
    const QVector<bank::Term> rows = all.value_or(QVector<bank::Term>());
    // The list shows the words sorted, while the card starts on the first term in stored order, so
    // no list row is selected at first.
    for (const QString& word : terms::sortedWords(rows)) c<ListBox>("List1")->addRow(word);
    // The card starts on the first term in stored order.
    if (!rows.isEmpty()) editor_->setCurrent(rows.first());
    UpDateDisplay();
    // The count comes from the rows just read rather than a separate count query.
    setText("txtCount", QString::number(rows.size()));
}

// ---------------------------------------------------------------- browsing

void frmTerms::List1_Change()
{
    if (!editor_) return;
    // Any selection change while unlocked enables Delete again, after a delete turned it off.
    if (!locked()) setEnabledOf("cmdDelete", true);
    auto* list = c<ListBox>("List1");
    const QString key = list->text();
    setText("txtK", key);
    // A cleared selection (index -1) leaves no current term, and the card goes blank.
    if (list->listIndex() < 0) editor_->setCurrent(std::nullopt);
    else if (!editor_->select(key)) Ui::message(terms::kNotRead);
    UpDateDisplay();
}

void frmTerms::UpDateDisplay()
{
    // With no editor, currentTerm yields an empty optional, so both fields and both labels are
    // cleared.
    const std::optional<bank::Term>& t = currentTerm();
    const QString term = t ? t->term : QString();
    const QString definition = t ? t->definition : QString();
    setText("txtTerm", term);
    setText("txtDef", definition);
    setText("lblTerm", term);
    setText("lblDef", definition);
}

const std::optional<bank::Term>& frmTerms::currentTerm() const
{
    // Returned by reference, the fallback must outlive the call, so it is a static.
    static const std::optional<bank::Term> none;
    return editor_ ? editor_->current() : none;
}

// The card label follows the term field as each key is released.
void frmTerms::txtTerm_KeyUp(const QString&) { setText("lblTerm", text("txtTerm")); }

void frmTerms::txtDef_KeyUp(const QString&)
{
    setText("lblDef", text("txtDef"));
    // Only definition edits enable Update, with New and Delete turned off; typing in the term
    // field alone changes no button.
    if (!locked()) setEditButtons(false, true, false);
}

// Returns true only for a carriage return.
bool frmTerms::txtTerm_MagicSpellerTA_KeyDown(const QString& key) { return key == QStringLiteral("\r"); }

void frmTerms::cmdRead_Action()
{
    // The blank is spoken first with the second argument true, as leaveSession does before its own
    // steps. The term is then spoken, then the definition, each with a trailing mark.
    Speech::speak(QStringLiteral(" "), true);
    Speech::speak(text("txtTerm") + QStringLiteral(" !"));
    Speech::speak(text("txtDef") + QStringLiteral(" ."));
}

// Opens, or brings to the front, the custom test window.
void frmTerms::cmdCreate_Action() { showWindow<frmVocab>(); }

void frmTerms::cmdExit_Action() { closeWindow(); }

// ---------------------------------------------------------------- editing

void frmTerms::setEditButtons(bool newOn, bool updateOn, bool deleteOn)
{
    // Each flag drives one button: New, Update, Delete.
    setEnabledOf("cmdNew", newOn);
    setEnabledOf("cmdSave", updateOn);
    setEnabledOf("cmdDelete", deleteOn);
}

void frmTerms::showCount()
{
    // If the count query fails, the shown count keeps its old value.
    bool ok = false;
    const qint64 n = editor_->terms().count(&ok);
    if (ok) setText("txtCount", QString::number(n));
}

void frmTerms::cmdUnlock_Action()
{
    // For example, starting locked: unlocking is true, locked_ becomes false, both fields become
    // writable, the caption reads Lock and all three buttons turn on. Pressing again reverses each
    // of these.
    const bool unlocking = locked_;
    locked_ = !unlocking;
    c<SpellTextArea>("txtTerm")->setReadOnly(!unlocking);
    c<SpellTextArea>("txtDef")->setReadOnly(!unlocking);
    setText("cmdUnlock", unlocking ? kLock : kUnlock);
    setEditButtons(unlocking, unlocking, unlocking);
}

void frmTerms::cmdNew_Action()
{
    // Locked or bankless, New does nothing.
    if (!editor_ || locked()) return;
    // While a new term is entered, only Update can act.
    setEditButtons(false, true, false);
    c("txtTerm")->setFocus();
    for (const char* name : {"txtTerm", "txtDef", "lblTerm", "lblDef"}) setText(name, QString());
    // startNew puts the editor into adding mode, so the next store adds a row rather than
    // replacing the current one.
    editor_->startNew();
    setText("txtLook", QStringLiteral("New"));
}

void frmTerms::cmdSave_Action()
{
    if (!editor_ || locked()) return;
    // Both the old term and the adding flag are read before store, which changes them. The old
    // term names the list row to rename.
    const std::optional<bank::Term> before = editor_->current();
    const bool adding = editor_->adding();
    // Nothing returns silently and leaves the buttons as they are; Failed shows the write message
    // and keeps the entered text.
    switch (editor_->store(text("txtTerm"), text("txtDef"))) {
    case TermEditor::Outcome::Nothing: return;
    case TermEditor::Outcome::Failed: Ui::message(terms::kNotWritten); return;
    case TermEditor::Outcome::Stored: break;
    }
    // This relies on current() holding the stored term once the outcome is Stored.
    const bank::Term& stored = *editor_->current();
    auto* list = c<ListBox>("List1");
    {
        // With signals blocked, the row edits do not reach List1_Change, which would reload the
        // card from the list.
        const QSignalBlocker quiet(list);
        // A new row is appended where addRow puts it, not re-sorted. A renamed term keeps its row,
        // and when no row shows the old name the list is left alone.
        if (adding) list->addRow(stored.term);
        else if (const int row = terms::rowShowing(list, before->term); row >= 0) list->setCell(row, 0, stored.term);
    }
    // Only an addition switches txtLook to "Edit" and re-reads the count from the bank.
    if (adding) {
        setText("txtLook", QStringLiteral("Edit"));
        showCount();
    }
    UpDateDisplay();
    // After a store, New and Delete are on and Update is off until the definition is typed in
    // again.
    setEditButtons(true, false, true);
}

void frmTerms::cmdDelete_Action()
{
    if (!editor_ || locked()) return;
    // Delete goes by the text in the term field, trimmed, rather than the selected row. For
    // example, "  tide " looks up "tide", while the confirmation shows the untrimmed text.
    const QString named = text("txtTerm");
    bool ok = false;
    const std::optional<bank::Term> found = editor_->terms().named(named.trimmed(), &ok);
    // A failed lookup and a missing term are told apart by ok, and each gets its own message.
    if (!ok) {
        Ui::message(terms::kNotRead);
        return;
    }
    if (!found) {
        Ui::message(QStringLiteral("There is no term \"") + named.trimmed() + QStringLiteral("\" in the library."));
        return;
    }
    if (!Ui::confirm(QStringLiteral("Do you really want to delete definition ") + named + QStringLiteral("? ")))
        return;
    // If removal fails, the list and count stay as they were.
    if (!editor_->remove(*found)) {
        Ui::message(terms::kNotWritten);
        return;
    }
    auto* list = c<ListBox>("List1");
    {
        const QSignalBlocker quiet(list);
        // The row showing the removed term is dropped and the selection cleared; signals are
        // blocked, so the card is not refreshed here.
        if (const int row = terms::rowShowing(list, found->term); row >= 0) {
            list->removeRow(row);
            list->setListIndex(-1);
        }
    }
    showCount();
    // Delete stays off until List1_Change runs for a new selection.
    setEnabledOf("cmdDelete", false);
}

// Pastes the clipboard into the definition area at its cursor.
void frmTerms::PushButton1_Action() { c<SpellTextArea>("txtDef")->paste(); }
