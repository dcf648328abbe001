// The terminology library (browsing, the card, reading aloud), term editing
// under the lock, and the vocabulary test builder, on fixture banks: the rows
// of Terms and Vocab after each step, and what the windows show.
#include "bank/terms.h"
#include "printcentre/frmbuild.h"
#include "platform/printing.h"
#include "platform/speech.h"
#include "platform/spell.h"
#include "platform/ui.h"
#include "shell/showwindow.h"
#include "terms/frmterms.h"
#include "terms/frmvocab.h"
#include "testwindow/frmmain.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

namespace {

// A term that starts with a non-ASCII letter. kSorted places it after every ASCII term, and the
// lookup tests reach it through its upper-case and lower-case spellings.
const QString kOeso = QString::fromUtf8("Ösophagus");

// Stored in this order: IDs 1 to 6.
bankmaker::Bank termsBank()
{
    // Starts from testing::smallBank() and replaces only its terms, so every other table keeps
    // what smallBank builds.
    bankmaker::Bank b = testing::smallBank();
    // "Anchor" (ID 2) and "ANCHOR" (ID 5) differ only in case. The tests expect any
    // case-insensitive lookup of either spelling to give ID 2, the first one stored. "Boyle's law"
    // carries an apostrophe through every lookup, write and delete.
    b.terms = {
        {"Buoy", "A float that marks a channel's edge."},
        {"Anchor", "Holds a ship in place."},
        {"Boyle's law", "Pressure times volume is constant."},
        {kOeso, QString::fromUtf8("Die Speiseröhre.")},
        {"ANCHOR", "The second anchor."},
        {"Capstan", "A drum for hauling ropes."},
    };
    return b;
}

// The order List1 is expected to show. Terms are alphabetical ignoring case, the two case twins
// stay in stored order (ID 2 before ID 5), and kOeso comes after Capstan.
const QStringList kSorted = {"Anchor", "ANCHOR", "Boyle's law", "Buoy", "Capstan", kOeso};

// Collects column 0 of each row of the named ListBox, top to bottom. A list with no rows gives an
// empty QStringList.
QStringList rows(Window* w, const char* list)
{
    QStringList r;
    auto* l = w->c<ListBox>(list);
    for (int i = 0; i < l->rowCount(); ++i) r << l->cell(i, 0);
    return r;
}

// Selects the row showing `text` as a click would.
void choose(Window* w, const char* list, const QString& text)
{
    // indexOf needs an exact, case-sensitive match and gives -1 when no row shows the text.
    // QVERIFY2 then records a failure naming the text. Because this helper is void, only the
    // helper returns and the calling test goes on.
    const int row = rows(w, list).indexOf(text);
    QVERIFY2(row >= 0, qPrintable(text));
    // Selection is set through the ListBox itself, so the window's own selection handling fills
    // the card, as selectingShowsTheTerm checks.
    w->c<ListBox>(list)->setListIndex(row);
}

// Types into a box: its text, then a key released there.
void type(frmTerms* w, const char* box, const QString& text)
{
    // setText alone leaves the labels as they were (pasteIsPlainText sees lblDef unchanged). The
    // KeyUp raised next is what the window reacts to, so tests that want the card and buttons to
    // follow use type().
    w->setText(box, text);
    w->raise(box, "KeyUp", {QStringLiteral("x")});
}

QStringList card(frmTerms* w)
{
    // Order is lblTerm, lblDef, txtTerm, txtDef. Expected cards in the tests are four-element
    // lists in this same order.
    return {w->text("lblTerm"), w->text("lblDef"), w->text("txtTerm"), w->text("txtDef")};
}

QString buttons(frmTerms* w)
{
    QString s;
    // One character per button, in the order New, Save, Delete, with '1' where enabled. For
    // example, "010" means only Save can be pushed.
    for (const char* b : {"cmdNew", "cmdSave", "cmdDelete"}) s += w->enabledOf(b) ? '1' : '0';
    return s;
}

}  // namespace

// data_ is built once per test object and never written. init builds a fresh TestBank from it
// before each test function, so rows one test writes never reach the next.
class TestTerms : public QObject {
    Q_OBJECT
    bankmaker::Bank data_ = termsBank();
    // Created in init and released in cleanup. Cleanup closes the windows first, so no window is
    // still open when the bank goes.
    std::unique_ptr<TestBank> bank_;

    // With the default query, expected lists follow stored ID order, not the sorted order List1
    // shows.
    QStringList stored(const char* sql = "select terms from Terms order by ID") const { return bank_->column(sql); }

    // The recorders are cleared after the window is shown. A test's checks therefore see only the
    // dialogs and speech that come from its own steps.
    frmTerms* openTerms()
    {
        frmTerms* w = showWindow<frmTerms>();
        Ui::recorder().clear();
        Speech::recorded().clear();
        return w;
    }
    // cmdUnlock toggles between Unlock and Lock, so pushing it once more would lock the window
    // again.
    frmTerms* unlocked()
    {
        frmTerms* w = openTerms();
        w->push("cmdUnlock");
        return w;
    }
    // The words go into Vocab before the window is fetched, so they are already stored when it
    // reads them. Each gets Def "def of <word>", and IDs follow the order given. A failed insert
    // calls qFatal and ends the whole run.
    frmVocab* openVocab(const QStringList& test = {})
    {
        for (const QString& word : test) {
            DatabaseRecord r;
            r.Column("Terms", word);
            r.Column("Def", "def of " + word);
            if (!bank_->open()->InsertRecord("Vocab", r)) qFatal("Vocab row not stored");
        }
        frmVocab* w = frmVocab::instance();
        Ui::recorder().clear();
        Speech::recorded().clear();
        return w;
    }
    // Installs a SQLite trigger that aborts every statement of kind `what` (INSERT, UPDATE or
    // DELETE) on the table. The window's write then fails. The trigger is named no_<what> and
    // lasts until cleanup drops the bank.
    void refuse(const char* table, const char* what)
    {
        QVERIFY(bank_->open()->SQLExecute(QString("CREATE TRIGGER no_%1 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                              .arg(what, table)));
    }

private slots:
    // Windows left by the previous test are closed before the new bank exists. The recorders are
    // set up last.
    void init()
    {
        testing::failOnWrongNames();
        testing::closeAllWindows();
        bank_ = std::make_unique<TestBank>(&data_);
        testing::useRecorders();
    }
    void cleanup()
    {
        testing::closeAllWindows();
        bank_.reset();
    }

    // ------------------------------------------------------------ the bank layer

    void bankLooksUpIgnoringCaseAndWritesByID()
    {
        // Exercises bank::Terms and bank::Vocab straight on an open database, with no window
        // involved.
        auto db = bank_->open();
        bank::Terms terms(*db);
        QCOMPARE(terms.named("anchor")->id, qint64(2));  // the first of two in stored order
        // Case is ignored for non-ASCII letters as well: "ÖSOPHAGUS" finds the row stored with
        // "Ö".
        QCOMPARE(terms.named(QString::fromUtf8("ÖSOPHAGUS"))->term, kOeso);
        QCOMPARE(terms.named(QString::fromUtf8("ösophagus"))->id, qint64(4));
        QCOMPARE(terms.named("boyle's LAW")->definition, QString("Pressure times volume is constant."));
        bool ok = false;
        // A LIKE wildcard must not match anything. The lookup gives nothing while ok is set true,
        // which tells an empty result apart from a failed query.
        QVERIFY(!terms.named("Anch%", &ok) && ok);
        // The update goes by ID: ID 5 (ANCHOR) becomes Kedge while ID 2 "Anchor" keeps its name.
        QVERIFY(terms.update(5, "Kedge", "A small anchor."));
        QCOMPARE(stored(), (QStringList{"Buoy", "Anchor", "Boyle's law", kOeso, "Kedge", "Capstan"}));
        // Update and remove both report false for an ID that matches no row.
        QVERIFY(!terms.update(99, "x", "y"));
        QVERIFY(!terms.remove(99));
        // After six rows, add returns 7, the ID of the new row.
        QCOMPARE(terms.add("Hawser", "A thick rope."), qint64(7));
        QCOMPARE(terms.count(), qint64(7));

        bank::Vocab vocab(*db);
        // Vocab takes two words that differ only in case. named gives the first stored ("d1"), and
        // removing that row's ID leaves only "d2".
        QVERIFY(vocab.add("Buoy", "d1") && vocab.add("buoy", "d2"));
        QCOMPARE(vocab.named("BUOY")->definition, QString("d1"));
        QVERIFY(vocab.remove(vocab.named("BUOY")->id));
        QCOMPARE(bank_->column("select Def from Vocab"), QStringList{"d2"});
        QVERIFY(vocab.clear());
        QCOMPARE(vocab.list()->size(), 0);
    }

    // ------------------------------------------------------------ browsing

    void openingShowsTheListSortedAndTheFirstStoredTerm()
    {
        frmTerms* w = openTerms();
        QCOMPARE(w->windowTitle(), QString("Terminology Library"));
        QCOMPARE(rows(w, "List1"), kSorted);
        // No row is selected when the window opens. The card still shows ID 1 (Buoy), the first
        // stored term, not "Anchor", which heads the sorted list.
        QCOMPARE(w->c<ListBox>("List1")->listIndex(), -1);
        QCOMPARE(card(w), (QStringList{"Buoy", "A float that marks a channel's edge.", "Buoy",
                                       "A float that marks a channel's edge."}));
        QCOMPARE(w->text("txtCount"), QString("6"));
        QCOMPARE(w->text("cmdUnlock"), QString("Unlock"));
        // The window opens locked: all three write buttons are off.
        QCOMPARE(buttons(w), QString("000"));
        // At opening the boxes can be typed in even though the window is locked. After Unlock then
        // Lock they become read-only (see nothingIsWrittenWhileLocked).
        QVERIFY(!w->c<SpellTextArea>("txtTerm")->isReadOnly() && !w->c<SpellTextArea>("txtDef")->isReadOnly());
        QVERIFY(Ui::recorder().messages.isEmpty());
    }

    void openingAnEmptyLibrary()
    {
        // With no terms, the list is empty, the count reads 0 and all four card fields are blank.
        QVERIFY(bank_->open()->SQLExecute("delete from Terms"));
        frmTerms* w = openTerms();
        QCOMPARE(rows(w, "List1"), QStringList());
        QCOMPARE(w->text("txtCount"), QString("0"));
        QCOMPARE(card(w), QStringList(4, QString()));
    }

    void selectingShowsTheTerm_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("definition");
        QTest::newRow("apostrophe") << "Boyle's law" << "Boyle's law" << "Pressure times volume is constant.";
        QTest::newRow("not ASCII") << kOeso << kOeso << QString::fromUtf8("Die Speiseröhre.");
        // The row "ANCHOR" shows the card of "Anchor". The shown text is looked up ignoring case,
        // which gives ID 2, the first stored.
        QTest::newRow("case twin shows the first stored") << "ANCHOR" << "Anchor" << "Holds a ship in place.";
    }
    void selectingShowsTheTerm()
    {
        QFETCH(QString, row);
        QFETCH(QString, term);
        QFETCH(QString, definition);
        frmTerms* w = openTerms();
        choose(w, "List1", row);
        // txtK shows the selected row's text as listed, even when the card shows its case twin.
        QCOMPARE(w->text("txtK"), row);
        QCOMPARE(card(w), (QStringList{term, definition, term, definition}));
        QCOMPARE(buttons(w), QString("000"));  // locked: selecting enables nothing
        // Clearing the selection blanks the card and leaves no current term.
        w->c<ListBox>("List1")->setListIndex(-1);
        QCOMPARE(card(w), QStringList(4, QString()));
        QVERIFY(!w->currentTerm());
    }

    void readSpeaksTheBoxes()
    {
        frmTerms* w = openTerms();
        choose(w, "List1", "Capstan");
        w->setText("txtDef", "Typed text");
        w->push("cmdRead");
        // Expected speech is an interrupt marker and a space, then the term box with " !" and the
        // definition box with " .". The text comes from the boxes, not the labels: "Typed text"
        // was never copied to lblDef, yet it is spoken.
        QCOMPARE(Speech::recorded(), (QStringList{"<interrupt>", " ", "Capstan !", "Typed text ."}));
    }

    void typingFollowsOnTheCard()
    {
        frmTerms* w = openTerms();
        // The window is still locked here, yet the labels follow what is typed.
        type(w, "txtTerm", "Bollard");
        type(w, "txtDef", "A post on a quay.");
        QCOMPARE(w->text("lblTerm"), QString("Bollard"));
        QCOMPARE(w->text("lblDef"), QString("A post on a quay."));
        QCOMPARE(buttons(w), QString("000"));
        w->push("cmdUnlock");
        type(w, "txtTerm", "Bollard");
        // Once unlocked, typing a term turns on all three buttons, while typing a definition
        // leaves only Save on.
        QCOMPARE(buttons(w), QString("111"));
        type(w, "txtDef", "A post on a quay.");
        QCOMPARE(buttons(w), QString("010"));
    }

    // ------------------------------------------------------------ the lock

    void nothingIsWrittenWhileLocked()
    {
        frmTerms* w = openTerms();
        choose(w, "List1", "Buoy");
        type(w, "txtTerm", "Changed");
        type(w, "txtDef", "Changed too");
        // Yes-answers are queued for any confirmation. The empty questions list below shows that
        // none was asked.
        Ui::recorder().answers = {true, true};
        // Every write command is pushed, with Save both before and after New.
        for (const char* b : {"cmdSave", "cmdDelete", "cmdNew", "cmdSave"}) w->push(b);
        QCOMPARE(stored(), (QStringList{"Buoy", "Anchor", "Boyle's law", kOeso, "ANCHOR", "Capstan"}));
        QCOMPARE(bank_->value("select def from Terms where ID = 1"), QString("A float that marks a channel's edge."));
        QVERIFY(Ui::recorder().questions.isEmpty());
        // txtLook still holds its initial text. Unlocked, New sets it to "New", so New had no
        // effect here.
        QCOMPARE(w->text("txtLook"), QString("txtLook"));
        QCOMPARE(buttons(w), QString("000"));

        // Unlock, then Lock: read-only boxes, everything off again.
        w->push("cmdUnlock");
        QCOMPARE(w->text("cmdUnlock"), QString("Lock"));
        QCOMPARE(buttons(w), QString("111"));
        w->push("cmdUnlock");
        QCOMPARE(w->text("cmdUnlock"), QString("Unlock"));
        QCOMPARE(buttons(w), QString("000"));
        QVERIFY(w->c<SpellTextArea>("txtTerm")->isReadOnly() && w->c<SpellTextArea>("txtDef")->isReadOnly());
        // After Unlock then Lock, Save still writes nothing.
        w->push("cmdSave");
        QCOMPARE(bank_->value("select terms from Terms where ID = 1"), QString("Buoy"));
    }

    // ------------------------------------------------------------ new, change, delete

    void newTermIsStoredTrimmedAndListed()
    {
        frmTerms* w = unlocked();
        // New blanks the card, sets txtLook to "New" and leaves only Save enabled. The count stays
        // at 6 until the term is saved.
        w->push("cmdNew");
        QCOMPARE(w->text("txtLook"), QString("New"));
        QCOMPARE(card(w), QStringList(4, QString()));
        QCOMPARE(buttons(w), QString("010"));
        QCOMPARE(w->text("txtCount"), QString("6"));  // nothing stored yet
        // The surrounding spaces are trimmed before storing, and the apostrophe is stored as
        // typed.
        type(w, "txtTerm", "  Harbour's mouth ");
        type(w, "txtDef", " Where a harbour opens to the sea. ");
        w->push("cmdSave");
        QCOMPARE(stored().last(), QString("Harbour's mouth"));
        QCOMPARE(bank_->value("select def from Terms where ID = 7"), QString("Where a harbour opens to the sea."));
        // The new term is appended at the end of the list instead of taking its sorted place:
        // "Harbour's mouth" comes after kOeso.
        QCOMPARE(rows(w, "List1"), kSorted + QStringList{"Harbour's mouth"});
        QCOMPARE(w->text("txtCount"), QString("7"));
        // After the insert, the current term is the new row (ID 7). New and Delete are then on and
        // Save is off.
        QCOMPARE(w->currentTerm()->id, qint64(7));
        QCOMPARE(w->text("lblTerm"), QString("Harbour's mouth"));
        QCOMPARE(buttons(w), QString("101"));

        // A second Update changes the new term; it adds none.
        type(w, "txtDef", "Changed.");
        // The current term now carries ID 7, so this Save updates that row and leaves the count at
        // 7.
        w->push("cmdSave");
        QCOMPARE(bank_->value("select count(*) from Terms"), QString("7"));
        QCOMPARE(bank_->value("select def from Terms where ID = 7"), QString("Changed."));
        QVERIFY(Ui::recorder().messages.isEmpty());
    }

    void changeWritesOnlyTheShownTermByID_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QStringList>("listed");
        // Selecting "ANCHOR" shows Anchor (ID 2), so ID 2 becomes Kedge. In the list, the shown
        // term's row (index 0, "Anchor") is replaced in place and the list is not re-sorted; the
        // selected row "ANCHOR" stays. For kOeso the last row becomes Kedge.
        QTest::newRow("case twin: the first stored, its own row")
            << "ANCHOR" << qint64(2) << QStringList{"Kedge", "ANCHOR", "Boyle's law", "Buoy", "Capstan", kOeso};
        QTest::newRow("not ASCII") << kOeso << qint64(4)
                                   << QStringList{"Anchor", "ANCHOR", "Boyle's law", "Buoy", "Capstan", "Kedge"};
    }
    void changeWritesOnlyTheShownTermByID()
    {
        QFETCH(QString, row);
        QFETCH(qint64, id);
        QFETCH(QStringList, listed);
        frmTerms* w = unlocked();
        choose(w, "List1", row);
        // The trailing space is trimmed, so the query for exactly 'Kedge' finds the row.
        type(w, "txtTerm", "Kedge ");
        type(w, "txtDef", "A small anchor.");
        w->push("cmdSave");
        QCOMPARE(bank_->column("select ID from Terms where terms = 'Kedge'"), QStringList{QString::number(id)});
        QCOMPARE(bank_->value("select count(*) from Terms"), QString("6"));
        QCOMPARE(rows(w, "List1"), listed);
        QCOMPARE(w->text("txtCount"), QString("6"));
        QCOMPARE(buttons(w), QString("101"));
    }

    void updateWithoutAShownTermDoesNothing()
    {
        frmTerms* w = unlocked();
        choose(w, "List1", "Capstan");
        // Deselecting leaves no current term. Save then writes nothing, even with text typed in
        // the box.
        w->c<ListBox>("List1")->setListIndex(-1);
        type(w, "txtTerm", "Ghost");
        w->push("cmdSave");
        QCOMPARE(bank_->value("select count(*) from Terms where terms = 'Ghost'"), QString("0"));

        // After a delete the card's term is gone: Update writes nowhere.
        choose(w, "List1", "Capstan");
        // No answer is queued here, and the delete still goes ahead, as the remaining rows below
        // show.
        w->push("cmdDelete");
        type(w, "txtDef", "Back again?");
        // Save does not bring the deleted term back.
        w->push("cmdSave");
        QCOMPARE(stored(), (QStringList{"Buoy", "Anchor", "Boyle's law", kOeso, "ANCHOR"}));
        QCOMPARE(bank_->value("select count(*) from Terms where def = 'Back again?'"), QString("0"));
    }

    void deleteRemovesTheNamedTermAndItsRow_data()
    {
        QTest::addColumn<QString>("row");    // selected first ("" for none)
        QTest::addColumn<QString>("typed");  // then typed into the term box ("" to leave it)
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("apostrophe") << "Boyle's law" << ""
                                    << QStringList{"Buoy", "Anchor", kOeso, "ANCHOR", "Capstan"}
                                    << QStringList{"Anchor", "ANCHOR", "Buoy", "Capstan", kOeso};
        // Buoy is selected, but the term box is then set to lower-case "ösophagus". The delete
        // follows the box text, ignoring case, so ID 4 goes and Buoy stays.
        QTest::newRow("typed in lower case, not ASCII")
            << "Buoy" << QString::fromUtf8("ösophagus")
            << QStringList{"Buoy", "Anchor", "Boyle's law", "ANCHOR", "Capstan"}
            << QStringList{"Anchor", "ANCHOR", "Boyle's law", "Buoy", "Capstan"};
        // "ANCHOR" selected names Anchor on the card, so ID 2 is deleted, and the list drops its
        // first row, "Anchor".
        QTest::newRow("case twin: only the first stored")
            << "ANCHOR" << "" << QStringList{"Buoy", "Boyle's law", kOeso, "ANCHOR", "Capstan"}
            << QStringList{"ANCHOR", "Boyle's law", "Buoy", "Capstan", kOeso};
        // With nothing selected, the card still names Buoy from opening, so Buoy is the term
        // deleted.
        QTest::newRow("nothing selected: the card's term")
            << "" << "" << QStringList{"Anchor", "Boyle's law", kOeso, "ANCHOR", "Capstan"}
            << QStringList{"Anchor", "ANCHOR", "Boyle's law", "Capstan", kOeso};
    }
    void deleteRemovesTheNamedTermAndItsRow()
    {
        QFETCH(QString, row);
        QFETCH(QString, typed);
        QFETCH(QStringList, left);
        QFETCH(QStringList, listed);
        frmTerms* w = unlocked();
        if (!row.isEmpty()) choose(w, "List1", row);
        // setText without KeyUp is enough here: the delete reads the box's text as it stands.
        if (!typed.isEmpty()) w->setText("txtTerm", typed);
        const QString named = w->text("txtTerm");
        w->push("cmdDelete");
        // The question quotes the term box text and ends with "? " including the trailing space.
        QCOMPARE(Ui::recorder().questions, QStringList{"Do you really want to delete definition " + named + "? "});
        QCOMPARE(stored(), left);
        QCOMPARE(rows(w, "List1"), listed);
        QCOMPARE(w->text("txtCount"), QString("5"));
        // Delete is turned off after a deletion, while the card keeps the deleted term's text.
        QVERIFY(!w->enabledOf("cmdDelete"));
        QCOMPARE(w->text("txtTerm"), named);  // the card stays as it was
    }

    void deleteRefusedOrFindingNothingChangesNothing()
    {
        frmTerms* w = unlocked();
        choose(w, "List1", "Capstan");
        // The single queued "no" refuses the first delete. The second delete names a term not in
        // the library: it shows a message and asks nothing, so the question count stays at 1.
        Ui::recorder().answers = {false};
        w->push("cmdDelete");
        QCOMPARE(Ui::recorder().questions.size(), 1);
        w->setText("txtTerm", "Nowhere");
        w->push("cmdDelete");
        QCOMPARE(Ui::recorder().questions.size(), 1);
        QCOMPARE(Ui::recorder().messages, QStringList{"There is no term \"Nowhere\" in the library."});
        QCOMPARE(stored().size(), 6);
        QCOMPARE(rows(w, "List1"), kSorted);
        QCOMPARE(w->text("txtCount"), QString("6"));
    }

    void aFailedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("command");
        // Each row pairs the statement kind the trigger refuses with the command that issues it.
        QTest::newRow("insert") << "INSERT" << "new";
        QTest::newRow("update") << "UPDATE" << "change";
        QTest::newRow("delete") << "DELETE" << "delete";
    }
    void aFailedWriteChangesNothing()
    {
        QFETCH(QString, refused);
        QFETCH(QString, command);
        // The trigger is installed before the window opens.
        refuse("Terms", refused.toUtf8().constData());
        frmTerms* w = unlocked();
        choose(w, "List1", "Capstan");
        // For "new" the card is blanked first, so Save would insert Winch. For "change" Save would
        // update Capstan's row. For "delete" the box is set back to Capstan, so the lookup
        // succeeds and only the DELETE itself is refused.
        if (command == "new") w->push("cmdNew");
        type(w, "txtTerm", "Winch");
        if (command == "delete") {
            w->setText("txtTerm", "Capstan");
            w->push("cmdDelete");
        } else {
            w->push("cmdSave");
        }
        // Each kind of refused write gives this one message, and neither the stored rows, the list
        // nor the count change.
        QCOMPARE(Ui::recorder().messages,
                 QStringList{"The terminology library could not be changed. Nothing was saved."});
        QCOMPARE(stored(), (QStringList{"Buoy", "Anchor", "Boyle's law", kOeso, "ANCHOR", "Capstan"}));
        QCOMPARE(rows(w, "List1"), kSorted);
        QCOMPARE(w->text("txtCount"), QString("6"));
        // After a refused update, the current term keeps its stored name rather than the typed
        // "Winch".
        if (command == "change") QCOMPARE(w->currentTerm()->term, QString("Capstan"));
    }

    void pasteIsPlainText()
    {
        frmTerms* w = openTerms();
        w->setText("txtDef", "Before: ");
        w->c<SpellTextArea>("txtDef")->moveCursor(QTextCursor::End);
        // QClipboard::setMimeData takes ownership of the data. Both HTML and plain text are
        // offered, and the paste must take only the plain text.
        auto* data = new QMimeData;
        data->setHtml("<b>Bold</b> <i>words</i>");
        data->setText("Bold words");
        QApplication::clipboard()->setMimeData(data);
        // PushButton1 pastes at the cursor, which was moved to the end, so the text is appended
        // after "Before: ".
        w->push("PushButton1");
        QCOMPARE(w->text("txtDef"), QString("Before: Bold words"));
        const QString html = w->c<SpellTextArea>("txtDef")->toHtml();
        // The HTML's bold weight and italic style must not reach the box's document.
        QVERIFY(!html.contains("font-weight:700") && !html.contains("italic"));
        // Pasting does not copy the text to lblDef, which still shows Buoy's definition.
        QCOMPARE(w->text("lblDef"), QString("A float that marks a channel's edge."));
    }

    // Paste and Ctrl+V with a clipboard that holds no text (data without any
    // format, as when its owner has gone, or an empty text) change nothing.
    void pasteWithoutTextChangesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("format");
        // Three ways of pasting times two clipboard states gives six rows.
        for (const char* how : {"Paste", "Ctrl+V", "Shift+Insert"}) {
            QTest::addRow("%s, no format", how) << how << false;
            QTest::addRow("%s, empty text", how) << how << true;
        }
    }
    void pasteWithoutTextChangesNothing()
    {
        QFETCH(QString, how);
        QFETCH(bool, format);
        frmTerms* w = unlocked();
        auto* data = new QMimeData;
        // With `format` false the data has no format at all. With it true, a text format is
        // present but empty.
        if (format) data->setText(QString());
        QApplication::clipboard()->setMimeData(data);
        auto* def = w->c<SpellTextArea>("txtDef");
        const QString before = w->text("txtDef");
        const QString offered = buttons(w);
        // The box must hold text (Buoy's definition) and be fully selected. A paste that replaced
        // the selection would then show as a change.
        QVERIFY(!before.isEmpty());
        def->setFocus();
        def->selectAll();
        if (how == "Paste") w->push("PushButton1");
        else testing::typePasteKey(def, how);
        QCOMPARE(w->text("txtDef"), before);
        // lblDef and txtDef both held Buoy's definition before, so one `before` value serves for
        // both.
        QCOMPARE(w->text("lblDef"), before);
        QCOMPARE(buttons(w), offered);
    }

    void createCustomTestKeepsTheLibraryOpen()
    {
        frmTerms* w = openTerms();
        w->push("cmdCreate");
        // Create opens the builder, and a second push finds that same window instead of making
        // another. The library window stays open throughout.
        QVERIFY(frmVocab::exists() && frmVocab::existing()->isVisible());
        frmVocab* v = frmVocab::existing();
        w->push("cmdCreate");
        QCOMPARE(frmVocab::existing(), v);
        QVERIFY(frmTerms::existing() == w && w->isVisible());
        w->push("cmdExit");
        // settle lets the close run before the check that the window is gone.
        testing::settle();
        QVERIFY(!frmTerms::exists());
    }

    // ------------------------------------------------------------ the vocabulary test builder

    void vocabOpensWithBothLists()
    {
        // The words are stored as Capstan then Buoy, yet List2 opens sorted. Rows added later are
        // appended, as doubleClicksMoveWordsAcross shows.
        frmVocab* w = openVocab({"Capstan", "Buoy"});
        QCOMPARE(w->windowTitle(), QString("Create Vocabulary Test"));
        // At opening List1 lists every library term, including the words already in the test.
        QCOMPARE(rows(w, "List1"), kSorted);
        // txtCountWords counts library terms, while txtCount counts test words.
        QCOMPARE(w->text("txtCountWords"), QString("6"));
        QCOMPARE(rows(w, "List2"), (QStringList{"Buoy", "Capstan"}));
        QCOMPARE(w->text("txtCount"), QString("2"));
    }

    void doubleClicksMoveWordsAcross()
    {
        frmVocab* w = openVocab({"Capstan"});
        choose(w, "List1", kOeso);
        // A double-click stores the selected word in Vocab with its library definition, appends it
        // to List2 and removes it from List1.
        w->raise("List1", "DoubleClick");
        choose(w, "List1", "Boyle's law");
        w->raise("List1", "DoubleClick");
        QCOMPARE(bank_->column("select Terms from Vocab order by ID"), (QStringList{"Capstan", kOeso, "Boyle's law"}));
        // ID 2 is kOeso's Vocab row. Its Def comes from the library, not the "def of" text
        // openVocab writes.
        QCOMPARE(bank_->value("select Def from Vocab where ID = 2"), QString::fromUtf8("Die Speiseröhre."));
        QCOMPARE(rows(w, "List2"), (QStringList{"Capstan", kOeso, "Boyle's law"}));
        QCOMPARE(rows(w, "List1"), (QStringList{"Anchor", "ANCHOR", "Buoy", "Capstan"}));
        QCOMPARE(w->text("txtCount"), QString("3"));
        QVERIFY(Ui::recorder().questions.isEmpty());
        w->c<QLineEdit>("txtCount")->setText("10");  // the count is the window's, not its field's

        choose(w, "List2", kOeso);
        // A double-click in List2 deletes that Vocab row and appends the word to the end of List1,
        // after Capstan.
        w->raise("List2", "DoubleClick");
        QCOMPARE(bank_->column("select Terms from Vocab order by ID"), (QStringList{"Capstan", "Boyle's law"}));
        QCOMPARE(rows(w, "List2"), (QStringList{"Capstan", "Boyle's law"}));
        QCOMPARE(rows(w, "List1"), (QStringList{"Anchor", "ANCHOR", "Buoy", "Capstan", kOeso}));
        QCOMPARE(w->text("txtCount"), QString("2"));
        QCOMPARE(w->text("txtCountWords"), QString("6"));
    }

    void aDuplicateIsAddedOnlyWhenConfirmed()
    {
        frmVocab* w = openVocab({"Capstan"});
        // The first confirmation is answered no, the second yes.
        Ui::recorder().answers = {false, true};
        choose(w, "List1", "Capstan");
        w->raise("List1", "DoubleClick");
        const QString asked =
            "You already have the word Capstan in your vocabulary test.  Do you want a duplicate word added?";
        QCOMPARE(Ui::recorder().questions, QStringList{asked});
        QCOMPARE(bank_->column("select Terms from Vocab"), QStringList{"Capstan"});
        QCOMPARE(rows(w, "List1"), kSorted);
        // Capstan is still selected, so this double-click asks again, and the yes stores a second
        // Capstan row.
        w->raise("List1", "DoubleClick");
        QCOMPARE(bank_->column("select Terms from Vocab"), (QStringList{"Capstan", "Capstan"}));
        QCOMPARE(rows(w, "List2"), (QStringList{"Capstan", "Capstan"}));
        QCOMPARE(w->text("txtCount"), QString("2"));

        // Taking one copy out deletes one row.
        choose(w, "List2", "Capstan");
        w->raise("List2", "DoubleClick");
        // Taking out the first Capstan row in List2 deletes ID 1, leaving only the duplicate, ID
        // 2.
        QCOMPARE(bank_->column("select ID from Vocab"), QStringList{"2"});
        QCOMPARE(rows(w, "List2"), QStringList{"Capstan"});
    }

    void builderGuards()
    {
        frmVocab* w = openVocab({"Buoy"});
        // A double-click below the last row: no row selected.
        w->raise("List1", "DoubleClick");
        w->raise("List2", "DoubleClick");
        // A word changed in the library since the opening is not found.
        QVERIFY(bank_->open()->SQLExecute("update Terms set terms = 'Hawser' where terms = 'Capstan'"));
        choose(w, "List1", "Capstan");
        w->raise("List1", "DoubleClick");
        QCOMPARE(bank_->column("select Terms from Vocab"), QStringList{"Buoy"});
        QCOMPARE(rows(w, "List1"), kSorted);
        QCOMPARE(rows(w, "List2"), QStringList{"Buoy"});
        QCOMPARE(w->text("txtCount"), QString("1"));
        QVERIFY(Ui::recorder().messages.isEmpty() && Ui::recorder().questions.isEmpty());

        // A refused insert: a message, and both lists stay.
        refuse("Vocab", "INSERT");
        choose(w, "List1", "Anchor");
        w->raise("List1", "DoubleClick");
        QCOMPARE(Ui::recorder().messages, QStringList{"The vocabulary test could not be changed. Nothing was saved."});
        QCOMPARE(rows(w, "List1"), kSorted);
        QCOMPARE(rows(w, "List2"), QStringList{"Buoy"});
        QCOMPARE(w->text("txtCount"), QString("1"));
    }

    void clearListEmptiesTheTestOnConfirmation()
    {
        frmVocab* w = openVocab({"Buoy", "Anchor", "Buoy"});
        // The first Clear is refused by the queued no. The second, with no answer queued, goes
        // ahead.
        Ui::recorder().answers = {false};
        w->push("cmdClear");
        QCOMPARE(Ui::recorder().questions,
                 QStringList{"Do you really want to delete this vocabulary test ?  This process cannot be undone."});
        QCOMPARE(bank_->value("select count(*) from Vocab"), QString("3"));
        QCOMPARE(rows(w, "List2").size(), 3);
        w->push("cmdClear");
        QCOMPARE(bank_->value("select count(*) from Vocab"), QString("0"));
        QCOMPARE(rows(w, "List2"), QStringList());
        QCOMPARE(w->text("txtCount"), QString("0"));
        // Clearing the test leaves the library list and its count unchanged.
        QCOMPARE(rows(w, "List1"), kSorted);
        QCOMPARE(w->text("txtCountWords"), QString("6"));
    }

    void clearListRefusedChangesNothing()
    {
        // Only DELETE is refused, so openVocab's inserts still succeed.
        refuse("Vocab", "DELETE");
        frmVocab* w = openVocab({"Buoy", "Anchor"});
        w->push("cmdClear");
        QCOMPARE(Ui::recorder().messages, QStringList{"The vocabulary test could not be changed. Nothing was saved."});
        QCOMPARE(bank_->value("select count(*) from Vocab"), QString("2"));
        // List2 reads the stored words sorted: Anchor before Buoy.
        QCOMPARE(rows(w, "List2"), (QStringList{"Anchor", "Buoy"}));
        QCOMPARE(w->text("txtCount"), QString("2"));
    }

    void helpSpeaksAndStops()
    {
        frmVocab* w = openVocab();
        // Help speaks three pieces and relabels the button Stop. A second push stops the speech
        // with an interrupt marker and a space, and the label returns to Help.
        w->push("cmdHelp");
        QCOMPARE(w->text("cmdHelp"), QString("Stop"));
        QCOMPARE(Speech::recorded().size(), 3);
        QVERIFY(Speech::recorded()[0].startsWith("To create and save a custom vocabulary test, double click"));
        QVERIFY(Speech::recorded()[2].endsWith("all words will be erased from your custom test."));
        w->push("cmdHelp");
        QCOMPARE(w->text("cmdHelp"), QString("Help"));
        // mid(3) skips the three help pieces, leaving only what the second push spoke.
        QCOMPARE(Speech::recorded().mid(3), (QStringList{"<interrupt>", " "}));
    }

    void printOpensThePrintCentreAndCloses()
    {
        frmVocab* w = openVocab({"Buoy"});
        // cmdPirint closes the builder and opens frmBuild. settle lets both happen before the
        // checks.
        w->push("cmdPirint");
        testing::settle();
        QVERIFY(frmBuild::exists() && frmBuild::existing()->isVisible());
        QVERIFY(!frmVocab::exists());
        // Printing terms needs no test: none is opened, nothing is asked.
        QVERIFY(!frmMain::exists());
        QCOMPARE(Ui::recorder().questions, QStringList());
        QCOMPARE(Ui::recorder().messages, QStringList());
        frmBuild::existing()->push("cmCustomTest");
        // pdfText reads the first printed document the recorder holds.
        QVERIFY(testing::pdfText(PageGraphics::recorder().printed.value(0)).contains("Buoy"));
        QVERIFY(!frmMain::exists());
        // Opened again, it shows the test as stored.
        QCOMPARE(rows(openVocab(), "List2"), QStringList{"Buoy"});
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot between init and cleanup. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestTerms)
#include "test_terms.moc"
