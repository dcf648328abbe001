// The chapter tools of the table of contents: add, delete, rename, merge, copy.
#include "fixture_contents.h"

using namespace contents_fixture;

namespace {
// Expected messages that span two lines join them with this carriage return, as in "Mission
// Accomplished" + CR + "All questions have been copied…".
const QString CR = QStringLiteral("\r");
// The expected refusal whenever the typed name equals All in any letter case; the rows use "all",
// "ALL" and "All" to show case is ignored.
const QString kReserved = "The name All stands for the whole question bank. Please choose another chapter name.";

// Orders by ID, so a newly added chapter appears last: the fixture's Alpha, Beta, Gamma,
// O'Brien's, Delta, then the new one.
QStringList chaptersOf(const TestBank& tb) { return tb.column("SELECT Chapter FROM Chapters ORDER BY ID"); }
QStringList questionsOf(const TestBank& tb, const QString& chapter)
{
    // The chapter is bound as a parameter, so names with apostrophes need no quoting. The match is
    // exact in case, which lets the merge test tell "beta" rows from "Beta" rows.
    return tb.column("SELECT Question FROM Questions WHERE Chapter = ? ORDER BY ID", {chapter});
}

// Chooses `chapter`, enters the tool `mode` ("cmdInput", "cmdMerge", "cmdCopy"),
// types the destination and pushes Commit.
void commit(frmContents* w, const QString& chapter, const char* mode, const QString& destination,
            QList<bool> answers = {})
{
    // An empty chapter skips choosing, for the "no chapter chosen" rows. A failed QVERIFY returns
    // only from this helper, but the test is still marked failed.
    if (!chapter.isEmpty()) QVERIFY(choose(w, chapter));
    w->push(mode);
    w->setText("txtRename", destination);
    // Queued before Commit, so each confirmation question takes the next answer in order. For
    // example, {true, false} answers yes to creating the destination and no to merging.
    Ui::recorder().answers = answers;
    w->push("cmdRename");
}

// The window's resting state after a tool finishes or is cancelled: no tool label, the rename box
// and Commit hidden, and the tool buttons enabled again.
bool idle(frmContents* w)
{
    return w->text("lblSelect").isEmpty() && !w->shown("txtRename") && !w->shown("cmdRename") &&
           w->enabledOf("cmdMerge") && w->enabledOf("cmdCopy") && w->enabledOf("cmdInput") && w->enabledOf("cmdNew");
}
}  // namespace

class TestContentsTools : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and data row, so any control name the window lacks fails the
    // test instead of passing silently.
    void init() { testing::failOnWrongNames(); }
    // Opening a tool switches the labels and copies the chosen chapter into txtNewChapter. Cancel
    // must undo all of that.
    void modes()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        QVERIFY(choose(w, "Beta"));
        w->push("cmdMerge");
        QCOMPARE(w->text("lblSelect"), QString("Merge"));
        QCOMPARE(w->text("lblSource"), QString("Source Chapter"));
        QCOMPARE(w->text("txtNewChapter"), QString("Beta"));
        QVERIFY(w->shown("txtRename") && w->shown("cmdRename") && w->shown("lblDes"));
        // All five tool buttons are disabled while a tool is open, so a second tool cannot start
        // over the first.
        for (const char* off : {"cmdNew", "cmdDelete", "cmdInput", "cmdMerge", "cmdCopy"}) QVERIFY(!w->enabledOf(off));
        w->push("cmdCancel");
        QVERIFY(idle(w));
        QVERIFY(!w->shown("lblDes"));
        QCOMPARE(w->text("lblSource"), QString("Source"));
    }

    // An empty "stored" value marks a refused name. The rows cover trimming, an apostrophe, a
    // blank name, a name taken in another case, and the reserved name.
    void newChapter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // "" when refused
        QTest::addColumn<QString>("message");
        QTest::newRow("trimmed") << "  Epsilon  " << "Epsilon" << "";
        QTest::newRow("apostrophe") << "Dad's Army" << "Dad's Army" << "";
        QTest::newRow("empty") << "   " << "" << "Please type a name for the new chapter.";
        // The duplicate check ignores case, and the message quotes the existing spelling
        // "O'Brien's", not the typed one.
        QTest::newRow("exists in other case") << "o'brien'S" << ""
                                              << "You already have a chapter named O'Brien's.";
        QTest::newRow("whole bank's name") << "all" << "" << kReserved;
    }
    void newChapter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        const QStringList before = chaptersOf(tb);
        w->push("cmdNew");
        QCOMPARE(w->text("lblSource"), QString("Enter New Chapter Name Below"));
        QVERIFY(w->enabledOf("txtNewChapter") && w->enabledOf("cmdSave") && !w->enabledOf("cmdNew"));
        w->setText("txtNewChapter", typed);
        w->push("cmdSave");
        if (stored.isEmpty()) {
            QCOMPARE(Ui::recorder().messages, QStringList{message});
            QCOMPARE(chaptersOf(tb), before);
            // After a refusal Save stays enabled, so the name can be corrected and saved again
            // without pressing New.
            QVERIFY(w->enabledOf("cmdSave"));
        } else {
            QVERIFY(Ui::recorder().messages.isEmpty());
            // The new chapter is appended after the five fixture chapters, in both the table and
            // List1.
            QCOMPARE(chaptersOf(tb), before + QStringList{stored});
            QCOMPARE(listRows(w, "List1"), before + QStringList{stored});
            QVERIFY(!w->enabledOf("cmdSave") && w->enabledOf("cmdNew"));
            // The new row is a chapter like the others.
            QVERIFY(choose(w, stored));
            QCOMPARE(w->text("txtK"), stored);
        }
    }

    void renameIntoAnExistingNameIsRefused()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        // The trailing space in "beta " is trimmed before the question is asked. The clash with
        // "Beta" is found only after confirmation, since the question is recorded and then the
        // refusal.
        commit(w, "Alpha", "cmdInput", "beta ");
        QCOMPARE(Ui::recorder().questions, QStringList{"Do you really want to rename chapter Alpha to beta? "});
        // The message names the stored spelling "Beta", not the typed "beta".
        QCOMPARE(Ui::recorder().messages,
                 QStringList{"You have a chapter named  Beta If you would like to merge these chapters, please click "
                             "on the Merge Button."});
        // Alpha keeps all 4 of its questions after the refusal.
        QCOMPARE(questionsOf(tb, "Alpha").size(), 4);
        QCOMPARE(chaptersOf(tb), (QStringList{"Alpha", "Beta", "Gamma", "O'Brien's", "Delta"}));
        QVERIFY(idle(w));
    }

    void renameRefusals_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("message");
        // Each refusal comes before any question; the test also checks that the questions list
        // stays empty.
        QTest::newRow("no chapter chosen") << "" << "Zeta" << "Please select a chapter on the list to rename.";
        QTest::newRow("no name") << "Alpha" << "  " << "Please type your new chapter name in the box.";
        QTest::newRow("whole bank's name") << "Alpha" << "ALL" << kReserved;
    }
    void renameRefusals()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, destination);
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        commit(w, chapter, "cmdInput", destination);
        // value(0) yields an empty string when no message was shown, so a missing refusal fails
        // the comparison instead of indexing past the end.
        QTEST(Ui::recorder().messages.value(0), "message");
        QVERIFY(Ui::recorder().questions.isEmpty());
        QCOMPARE(w->text("lblSelect"), QString("Rename"));  // still in the tool
        // Even the "no chapter chosen" row checks that Alpha was left untouched.
        QCOMPARE(questionsOf(tb, "Alpha").size(), 4);
    }

    void rename()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        // Both the old and the new name hold an apostrophe, and the spaces around " Kelly's " are
        // trimmed before storing.
        commit(w, "O'Brien's", "cmdInput", " Kelly's ");
        QVERIFY(Ui::recorder().messages.isEmpty());
        QCOMPARE(questionsOf(tb, "Kelly's"), (QStringList{"O1", "O2"}));
        QCOMPARE(chaptersOf(tb), (QStringList{"Alpha", "Beta", "Gamma", "Kelly's", "Delta"}));
        QCOMPARE(listRows(w, "List1"), chaptersOf(tb));
        // After the rename, the list selection, txtK and the status line all follow the renamed
        // chapter.
        QCOMPARE(w->c<ListBox>("List1")->text(), QString("Kelly's"));
        QCOMPARE(w->text("txtK"), QString("Kelly's"));
        QVERIFY(w->text("staCount").startsWith("Kelly's has 2 questions."));
        QVERIFY(idle(w));
    }

    void mergeIntoExisting()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        commit(w, "Alpha", "cmdMerge", "beta");
        QCOMPARE(Ui::recorder().questions, QStringList{"Do you really want to merge chapter Alpha with beta? "});
        QVERIFY(Ui::recorder().messages.isEmpty());
        // Moved rows take the destination exactly as typed, lowercase "beta", so only A1–A4 match
        // here.
        QCOMPARE(questionsOf(tb, "beta"), (QStringList{"A1", "A2", "A3", "A4"}));  // as typed
        // The count ignores case: 4 moved from Alpha plus Beta's own 1 gives 5.
        QCOMPARE(tb.value("SELECT count(*) FROM Questions WHERE UPPER(Chapter) = 'BETA'"), QString("5"));
        QCOMPARE(chaptersOf(tb).size(), 5);  // the source chapter stays, empty
        QVERIFY(w->text("staCount").startsWith("Alpha has 0 questions."));
        QVERIFY(idle(w));
    }

    void mergeCreatesTheDestination()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        // Merging into a missing chapter asks to create it first, then asks to confirm the merge.
        // Both answers default to the recorder's behaviour, since none are queued.
        commit(w, "O'Brien's", "cmdMerge", " Zeta's ");
        QCOMPARE(Ui::recorder().questions,
                 (QStringList{"You have no chapter named Zeta's." + CR + "Would you like me to create it for you?",
                              "Do you really want to merge chapter O'Brien's with Zeta's? "}));
        QCOMPARE(Ui::recorder().messages,
                 QStringList{" Chapter Zeta's has been created." + CR +
                             "All O'Brien's questions have been merged with Zeta's questions."});
        QCOMPARE(questionsOf(tb, "Zeta's"), (QStringList{"O1", "O2"}));
        // The destination is created exactly once, not once for the creation and again by the
        // merge.
        QCOMPARE(chaptersOf(tb).count("Zeta's"), 1);
        QCOMPARE(listRows(w, "List1").count("Zeta's"), 1);
        QVERIFY(idle(w));
    }

    void mergeDeclined_data()
    {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("chapters");
        QTest::addColumn<QStringList>("messages");
        const QStringList five{"Alpha", "Beta", "Gamma", "O'Brien's", "Delta"};
        // Declining creation ends the tool: no chapter is added and no message is shown.
        QTest::newRow("no to creating") << QList<bool>{false} << five << QStringList{};
        // Creation is kept even when the merge is then declined. Zeta is appended, only the
        // creation message appears, and Beta keeps B1.
        QTest::newRow("created, no to merging") << QList<bool>{true, false} << five + QStringList{"Zeta"}
                                                << QStringList{" Chapter Zeta has been created."};
    }
    void mergeDeclined()
    {
        QFETCH(QList<bool>, answers);
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        commit(w, "Beta", "cmdMerge", "Zeta", answers);
        QTEST(chaptersOf(tb), "chapters");
        QTEST(Ui::recorder().messages, "messages");
        QCOMPARE(questionsOf(tb, "Beta"), QStringList{"B1"});
    }

    void copyIntoExisting()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        commit(w, "Alpha", "cmdCopy", "gamma");
        QCOMPARE(Ui::recorder().questions,
                 QStringList{"Are you sure you want to copy the questions from Alpha to gamma?"});
        QCOMPARE(Ui::recorder().messages,
                 QStringList{"Mission Accomplished" + CR + "All questions have been copied from Alpha to gamma."});
        QCOMPARE(questionsOf(tb, "gamma"), (QStringList{"A1", "A2", "A3", "A4"}));
        // Unlike a merge, the source keeps its 4 questions.
        QCOMPARE(questionsOf(tb, "Alpha").size(), 4);
        // What a copy keeps and what it leaves behind.
        const QString copied = "SELECT QNUM || '|' || Call || '|' || Answer || '|' || Memo || '|' || Remember || '|' || "
                               "Teach || '|' || FF || '|' || coalesce(X, '') || coalesce(Elephant, '') || "
                               "coalesce(Picture, '') FROM Questions WHERE Question = 'A1' ORDER BY ID";
        // The first row is the original A1 and the second its copy. The copy keeps QNUM through
        // FF, but its X, Elephant and Picture come back null or empty, so its tail is empty.
        QCOMPARE(tb.column(copied), (QStringList{"1|1|B|notes of A1|X|teach A1|1|XXpic.jpg", "1|1|B|notes of A1|X|teach A1|1|"}));
        QVERIFY(idle(w));
    }

    void copyCreatesTheDestination()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        commit(w, "O'Brien's", "cmdCopy", "Eta's");
        // Copy asks for confirmation before offering to create the destination, the reverse of
        // merge's order, and then shows one message for each step.
        QCOMPARE(Ui::recorder().questions,
                 (QStringList{"Are you sure you want to copy the questions from O'Brien's to Eta's?",
                              "You have no chapter named Eta's." + CR + "Would you like me to create it for you?"}));
        QCOMPARE(Ui::recorder().messages,
                 (QStringList{"Mission Accomplished" + CR + "All questions have been copied from O'Brien's to Eta's.",
                              " Chapter Eta's has been created." + CR + "All O'Brien's questions have been copied to Eta's"}));
        QCOMPARE(questionsOf(tb, "Eta's"), (QStringList{"O1", "O2"}));
        QCOMPARE(questionsOf(tb, "O'Brien's"), (QStringList{"O1", "O2"}));
        QCOMPARE(chaptersOf(tb).count("Eta's"), 1);
        QVERIFY(idle(w));
    }

    void copyRefusals_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("message");
        QTest::newRow("no chapter chosen") << "" << "Zeta" << "Please select a chapter on the list to copy.";
        QTest::newRow("no destination") << "Alpha" << "" << "Please type in your detination chapter.";
        QTest::newRow("whole bank's name") << "Alpha" << "All" << kReserved;
    }
    void copyRefusals()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, destination);
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        commit(w, chapter, "cmdCopy", destination);
        QTEST(Ui::recorder().messages.value(0), "message");
        // The fixture bank holds 8 questions in all; a refused copy leaves that total unchanged.
        QCOMPARE(tb.value("SELECT count(*) FROM Questions"), QString("8"));
        // After a refusal the window stays in the Copy tool.
        QCOMPARE(w->text("lblSelect"), QString("Copy"));
    }

    void failedWritesAreReported()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        // These SQLite triggers abort every insert into Questions and every delete from Chapters,
        // so the copy and the delete below each fail partway.
        exec(tb, "CREATE TRIGGER no_insert BEFORE INSERT ON Questions BEGIN SELECT RAISE(ABORT, 'refused'); END");
        exec(tb, "CREATE TRIGGER no_delete BEFORE DELETE ON Chapters BEGIN SELECT RAISE(ABORT, 'refused'); END");
        frmContents* w = testing::openContents();
        // Copying into the existing Beta needs no new chapter row, so only the blocked question
        // insert fails.
        commit(w, "Alpha", "cmdCopy", "Beta");
        QCOMPARE(Ui::recorder().messages,
                 QStringList{"The questions could not be copied from Alpha to Beta. Nothing was copied."});
        QCOMPARE(tb.value("SELECT count(*) FROM Questions"), QString("8"));

        // A delete that cannot remove the chapter's row keeps its questions too.
        w->push("cmdCancel");
        // Clears the copy's messages so the delete's messages are compared alone.
        Ui::recorder().clear();
        QVERIFY(choose(w, "Alpha"));
        w->push("cmdDelete");
        QCOMPARE(Ui::recorder().messages, QStringList{"The chapter Alpha could not be deleted. Nothing was removed."});
        // Only the Chapters delete is blocked, yet Alpha's 4 questions remain. The question
        // removal must not survive when the chapter row cannot be removed.
        QCOMPARE(questionsOf(tb, "Alpha").size(), 4);
        QCOMPARE(listRows(w, "List1").count("Alpha"), 1);
    }

    void deleteChapter_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("findAllFirst");
        QTest::newRow("chapter") << "Alpha" << false;
        QTest::newRow("apostrophe") << "O'Brien's" << false;
        // After "Find All" the key is the whole bank; the tool still acts on the chosen chapter only.
        QTest::newRow("after Find All") << "Alpha" << true;
    }
    void deleteChapter()
    {
        QFETCH(QString, chapter);
        QFETCH(bool, findAllFirst);
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        QVERIFY(choose(w, chapter));
        // A mouse-down on Reset runs Find All, which makes the key the whole bank while the chosen
        // chapter stays selected.
        if (findAllFirst) w->raise("Reset", "MouseDown", {1, 1});
        // The expected survivors are every question outside the chosen chapter, compared in upper
        // case.
        const QStringList before = tb.column("SELECT Question FROM Questions WHERE UPPER(Chapter) <> UPPER(?) ORDER BY ID",
                                             {chapter});
        w->push("cmdDelete");
        QCOMPARE(Ui::recorder().questions,
                 QStringList{"Do you really want to delete chapter " + chapter +
                             "? This process will remove not only the chapter, but all the questions associated with "
                             "this chapter.  This process cannot be undone."});
        QCOMPARE(tb.column("SELECT Question FROM Questions ORDER BY ID"), before);
        QStringList rows{"Alpha", "Beta", "Gamma", "O'Brien's", "Delta"};
        rows.removeOne(chapter);
        QCOMPARE(chaptersOf(tb), rows);
        QCOMPARE(listRows(w, "List1"), rows);
        // After a deletion txtK is emptied and Delete disabled until another chapter is chosen.
        QCOMPARE(w->text("txtK"), QString());
        QVERIFY(!w->enabledOf("cmdDelete"));
    }

    // A bank made elsewhere may hold chapters whose names differ only in
    // letter case; their questions cannot be told apart, so no tool that
    // moves or removes a chapter's questions runs on either of them.
    void toolsRefuseChaptersDifferingOnlyInCase_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("message");
        const QString twins = " the chapter %1 has the same name apart from capital letters, and the questions of the "
                              "two cannot be told apart.";
        QTest::newRow("delete") << "Biology" << "cmdDelete"
                                << "The chapter Biology cannot be deleted:" + twins.arg("biology");
        QTest::newRow("delete the other") << "biology" << "cmdDelete"
                                          << "The chapter biology cannot be deleted:" + twins.arg("Biology");
        QTest::newRow("rename") << "Biology" << "cmdInput"
                                << "The chapter Biology cannot be renamed:" + twins.arg("biology");
        QTest::newRow("merge") << "biology" << "cmdMerge"
                               << "The chapter biology cannot be merged:" + twins.arg("Biology");
    }
    // The case-twin bank holds Biology, biology and Chemistry.
    void toolsRefuseChaptersDifferingOnlyInCase()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, tool);
        const bankmaker::Bank b = testing::caseTwinBank();
        TestBank tb(&b);
        const QString all = "SELECT Chapter || ':' || Question FROM Questions ORDER BY ID";
        const QStringList before = tb.column(all);
        frmContents* w = openContents();
        // Delete takes no destination, so it is chosen and pushed directly. The other tools go
        // through commit with "Chemistry", an existing chapter.
        if (tool == "cmdDelete") {
            QVERIFY(choose(w, chapter));
            w->push("cmdDelete");
        } else {
            // qPrintable's pointer lives until the end of this full expression, which covers the
            // whole commit call.
            commit(w, chapter, qPrintable(tool), "Chemistry");
        }
        QTEST(Ui::recorder().messages.value(0), "message");
        // Exactly one message, and no question beforehand: the twin check runs before any
        // confirmation.
        QCOMPARE(Ui::recorder().messages.size(), 1);
        QVERIFY(Ui::recorder().questions.isEmpty());  // refused before anything is asked
        QCOMPARE(tb.column(all), before);
        QCOMPARE(chaptersOf(tb), (QStringList{"Biology", "biology", "Chemistry"}));
        QCOMPARE(listRows(w, "List1"), chaptersOf(tb));
    }

    void deleteDeclinedOrUnchosen()
    {
        const auto b = fixtureBank();
        TestBank tb(&b);
        frmContents* w = testing::openContents();
        // Nothing is chosen yet, so the tool refuses before asking anything.
        w->push("cmdDelete");
        QCOMPARE(Ui::recorder().messages, QStringList{"Please select a chapter on the list to delete."});
        QVERIFY(choose(w, "Alpha"));
        // A "no" to the confirmation leaves the chapter, its 4 questions and the enabled Delete
        // button as they were.
        Ui::recorder().answers = {false};
        w->push("cmdDelete");
        QCOMPARE(questionsOf(tb, "Alpha").size(), 4);
        QCOMPARE(chaptersOf(tb).size(), 5);
        QVERIFY(w->enabledOf("cmdDelete"));
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestContentsTools)
#include "test_contents_tools.moc"
