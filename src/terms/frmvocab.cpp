/*
 * Builds a custom vocabulary test. At opening, List1 is filled with the library's terms and List2
 * with the stored test, both sorted with sortedWords. A double-click on either list first writes
 * to the stored test through bank::Vocab, and the row moves to the other list only once that write
 * succeeds. count_ follows these moves, so txtCount stays current without reading the test again.
 * Print opens the print centre's builder and closes this window, and Help starts or stops the
 * spoken instructions.
 */
#include "frmvocab.h"

#include "appearance/pictures.h"
#include "bank/terms.h"
#include "platform/speech.h"
#include "platform/ui.h"
#include "printcentre/frmbuild.h"
#include "shell/bankopen.h"
#include "shell/showwindow.h"
#include "terms/wordlists.h"

#include <QSignalBlocker>

namespace {
const QString kHelp = QStringLiteral("Help");
const QString kStop = QStringLiteral("Stop");
}  // namespace

frmVocab::frmVocab() = default;
frmVocab::~frmVocab() = default;

void frmVocab::Layout()
{
    setBackdrop(Pictures::White());
    setFixedFrame(QStringLiteral("Create Vocabulary Test"), 703, 511);

    add("GroupBox1", Kind::GroupBox, "", 40, 40, 623, 434);
    add("Canvas1", Kind::Canvas, "GroupBox1", 271, 48, 173, 54);
    add("StaticText1", Kind::Label, "GroupBox1", 54, 59, 83, 18, QStringLiteral("Word Count"), "centred");
    add("txtCountWords", Kind::TextField, "GroupBox1", 67, 78, 57, 24);
    add("StaticText3", Kind::Label, "GroupBox1", 162, 78, 75, 22, QStringLiteral("Database"), "centred");
    add("StaticText4", Kind::Label, "GroupBox1", 447, 80, 106, 17, QStringLiteral("Custom Test"), "centred");
    add("StaticText2", Kind::Label, "GroupBox1", 561, 59, 83, 18, QStringLiteral("Count"), "centred");
    add("txtCount", Kind::TextField, "GroupBox1", 574, 78, 57, 24, QStringLiteral("0"), "right");
    add("List1", Kind::ListBox, "GroupBox1", 67, 107, 269, 306);
    add("List2", Kind::ListBox, "GroupBox1", 366, 108, 269, 305);
    add("cmdPirint", Kind::PushButton, "GroupBox1", 67, 432, 98, 20, QStringLiteral("Print"));
    add("cmdClear", Kind::PushButton, "GroupBox1", 366, 432, 101, 20, QStringLiteral("Clear List"));
    add("cmdHelp", Kind::PushButton, "GroupBox1", 508, 433, 58, 20, kHelp);
    add("cmdExit", Kind::PushButton, "GroupBox1", 574, 432, 57, 21, QStringLiteral("Exit"));
    // These hidden fields only mirror values: txtK the word last selected or moved, txtCheck the
    // test's match for it, and txtTerms1, txtTerms2 and txtDef2 the selected test word and the
    // term last copied in.
    add("txtK", Kind::TextField, "", 0, -3, 239, 19, QStringLiteral("txtK"), "hidden");
    add("txtCheck", Kind::TextField, "", 251, 7, 155, 21, QString(), "hidden");
    add("txtTerms1", Kind::TextField, "", 393, 446, 146, 30, QString(), "hidden");
    add("txtTerms2", Kind::TextField, "", 393, 457, 173, 26, QString(), "hidden");
    add("txtDef2", Kind::TextArea, "", 393, 445, 194, 35, QString(), "hidden|multiline");

    c<Canvas>("Canvas1")->setBackdrop(Pictures::vocabulary());
    auto* test = c<ListBox>("List2");
    // Test rows can be reordered by dragging within List2. addTestRow clears each row's drop flag,
    // so a drop lands between rows rather than inside one.
    test->setDragDropMode(QAbstractItemView::InternalMove);
    test->setDefaultDropAction(Qt::MoveAction);
}

void frmVocab::bindHandlers()
{
    using C = frmVocab;
    bindOpen("List1", this, &C::List1_Open);
    bindDoubleClick("List1", this, &C::List1_DoubleClick);
    bindChange("List1", this, &C::List1_Change);
    bindAction("cmdClear", this, &C::cmdClear_Action);
    bindAction("cmdPirint", this, &C::cmdPirint_Action);
    bindChange("List2", this, &C::List2_Change);
    bindDoubleClick("List2", this, &C::List2_DoubleClick);
    bindAction("cmdExit", this, &C::cmdExit_Action);
    bindAction("cmdHelp", this, &C::cmdHelp_Action);
}

void frmVocab::List1_Open() { c<ListBox>("List1")->acceptsText = true; }

void frmVocab::addTestRow(const QString& word)
{
    auto* test = c<ListBox>("List2");
    test->addRow(word);
    QTreeWidgetItem* row = test->topLevelItem(test->rowCount() - 1);
    row->setFlags(row->flags() & ~Qt::ItemIsDropEnabled);
}

void frmVocab::showCount(qint64 count)
{
    // count_ is the running number that the double-click and Clear handlers step from. It is set
    // from the test read at opening and is never recounted from the list.
    count_ = count;
    setText("txtCount", QString::number(count));
}

// ---------------------------------------------------------------- opening

void frmVocab::Event_Open()
{
    // Stops before either list is filled when openBankOrQuit returns false.
    if (!openBankOrQuit(QVR5)) return;
    const std::optional<QVector<bank::Term>> library = bank::Terms(*QVR5).list();
    const std::optional<QVector<bank::Term>> test = bank::Vocab(*QVR5).list();
    // A failed read shows one message and leaves that list empty, while the other list is still
    // filled.
    if (!library || !test) Ui::message(terms::kNotRead);

    const QVector<bank::Term> inLibrary = library.value_or(QVector<bank::Term>());
    for (const QString& word : terms::sortedWords(inLibrary)) c<ListBox>("List1")->addRow(word);
    // This is the library's size at opening, and moving words across does not change it.
    setText("txtCountWords", QString::number(inLibrary.size()));

    const QVector<bank::Term> words = test.value_or(QVector<bank::Term>());
    for (const QString& word : terms::sortedWords(words)) addTestRow(word);
    showCount(words.size());
}

// ---------------------------------------------------------------- the two lists

void frmVocab::List1_Change() { setText("txtK", c<ListBox>("List1")->text()); }

void frmVocab::List2_Change()
{
    const QString word = c<ListBox>("List2")->text();
    setText("txtTerms1", word);
    setText("txtK", word);
}

void frmVocab::List1_DoubleClick()
{
    auto* library = c<ListBox>("List1");
    // listIndex is negative when no row is selected.
    if (library->listIndex() < 0) return;  // below the last row
    const QString word = library->text();
    bank::Vocab test(*QVR5);
    bool ok = false;
    // The test is searched first so that a word already in it can be confirmed or refused. ok is
    // false when the test could not be read, and then nothing is written.
    const std::optional<bank::Term> already = test.named(word, &ok);
    setText("txtCheck", already ? already->term : QString());
    setText("txtK", word);
    if (!ok) {
        Ui::message(terms::kNotRead);
        return;
    }
    if (already && !Ui::confirm(QStringLiteral("You already have the word ") + already->term +
                                QStringLiteral(" in your vocabulary test.  Do you want a duplicate word added?")))
        return;

    // The library row supplies the definition that the test stores; the same ok flag now reports
    // the library read.
    const std::optional<bank::Term> term = bank::Terms(*QVR5).named(word, &ok);
    if (!ok) Ui::message(terms::kNotRead);
    if (!term) return;  // changed or deleted in the library since this window opened
    setText("txtTerms2", term->term);
    setText("txtDef2", term->definition);
    const QString stored = term->term.trimmed();
    // Both texts are stored trimmed, and the list shows the trimmed term. add returning 0 means no
    // row was written, so neither list changes.
    if (test.add(stored, term->definition.trimmed()) == 0) {
        Ui::message(terms::kVocabNotWritten);
        return;
    }
    addTestRow(stored);
    {
        // Blocking List1's signals keeps the row removal and the cleared selection from running
        // List1_Change, which would overwrite txtK.
        const QSignalBlocker quiet(library);
        library->removeRow(library->listIndex());
        library->setListIndex(-1);
    }
    // For example, a test that opened with 3 words shows 4 after this add, and List2_DoubleClick
    // steps the same count back down.
    showCount(count_ + 1);
}

void frmVocab::List2_DoubleClick()
{
    auto* list = c<ListBox>("List2");
    if (list->listIndex() < 0) return;  // below the last row
    const QString word = list->text();
    bank::Vocab test(*QVR5);
    bool ok = false;
    // The stored row is looked up by the clicked text and deleted by its ID; the list row is
    // removed only after the delete succeeds.
    const std::optional<bank::Term> row = test.named(word, &ok);
    if (!ok) {
        Ui::message(terms::kNotRead);
        return;
    }
    if (!row) return;  // no longer in the stored test
    if (!test.remove(row->id)) {
        Ui::message(terms::kVocabNotWritten);
        return;
    }
    // The word goes back to the end of List1, not to its alphabetical place.
    c<ListBox>("List1")->addRow(word);
    {
        const QSignalBlocker quiet(list);
        list->removeRow(list->listIndex());
        list->setListIndex(-1);
    }
    showCount(count_ - 1);
}

void frmVocab::cmdClear_Action()
{
    if (!Ui::confirm(QStringLiteral("Do you really want to delete this vocabulary test ?  This process cannot be undone.")))
        return;
    // The stored test is emptied first, and the list and count are cleared only when that
    // succeeds.
    if (!bank::Vocab(*QVR5).clear()) {
        Ui::message(terms::kVocabNotWritten);
        return;
    }
    {
        const QSignalBlocker quiet(c<ListBox>("List2"));
        c<ListBox>("List2")->deleteAllRows();
    }
    showCount(0);
}

// ---------------------------------------------------------------- leaving, help

void frmVocab::cmdPirint_Action()
{
    showWindow<frmBuild>();
    closeWindow();
}

void frmVocab::cmdExit_Action() { closeWindow(); }

void frmVocab::cmdHelp_Action()
{
    // One button both starts and stops the help, and helpSpeaking_ and the caption change
    // together.
    helpSpeaking_ = !helpSpeaking_;
    if (helpSpeaking_) {
        setText("cmdHelp", kStop);
        Speech::speak(QStringLiteral(
            "To create and save a custom vocabulary test, double click on a word in the left list box and it will "
            "be transfered to the right list box and be added to your test."));
        Speech::speak(QStringLiteral(
            "To remove a word from the test, double click on the word you want to delete in the right list box."));
        Speech::speak(QStringLiteral(
            "To start a new test, click on the clear list button and all words will be erased from your custom "
            "test."));
    } else {
        Speech::speak(QStringLiteral(" "), true);
        setText("cmdHelp", kHelp);
    }
}
