// Saved test sessions: "CL" stores the question set with the session's counts,
// start and position as numbered rows of table Clone; the panel CanRecall
// lists the sessions, resumes one, deletes one or deletes them all.
#include "modes/texts.h"
#include "testwindow/frmmain.h"
#include "platform/ui.h"

#include <QCursor>

namespace {

// The question columns a save copies, as the set holds them.
const char* const kSavedColumns[] = {"Question", "Answer", "QNUM",    "Call",  "A",    "B", "C",
                                     "D",        "Chapter", "Memo", "Picture", "Video", "Teach"};

}  // namespace

// --- saving ("CL") -------------------------------------------------------------

void frmMain::cmdClone_Action()
{
    if (!rs || rs->RecordCount() == 0 || !QVR5) {
        Ui::message("There are no questions to save.");
        return;
    }
    bool saved = false;
    {
        Ui::WaitCursor wait;
        setText("txtLastClone", text("txtCall"));
        // One more than the highest number in use, compared as numbers.
        const qint64 last = QVR5->scalar("select MAX(CAST(Bookmark AS INTEGER)) from Clone");
        setText("txtCloneNum", QString::number(last + 1));

        DatabaseRecord session;
        session.Column("Right", text("txtCorrect").trimmed());
        session.Column("Wrong", text("txtIncorrect").trimmed());
        session.Column("Date", text("lblDate").trimmed());
        session.Column("Time", text("lblTime").trimmed());
        session.Column("Score", text("txtScore").trimmed());
        session.Column("Bookmark", text("txtCloneNum").trimmed());
        session.Column("MarkLast", text("txtLastClone").trimmed());

        // The whole session or nothing: a half-saved session would resume wrongly.
        const int shown = rs->position();
        saved = QVR5->SQLExecute("BEGIN");
        for (int i = 0; saved && i < rs->RecordCount(); ++i) {
            rs->moveTo(i);
            DatabaseRecord row = session;
            for (const char* column : kSavedColumns) row.Column(column, rs->field(column).trimmed());
            saved = QVR5->InsertRecord("Clone", row);
        }
        rs->moveTo(shown);
        saved = saved && QVR5->SQLExecute("COMMIT");
        if (!saved) QVR5->SQLExecute("ROLLBACK");
    }
    Ui::message(saved ? "Cloning Operation Completed" : modes::kNotWritten);
}

// --- the saved-session panel ("R") ----------------------------------------------

void frmMain::cmdRecall_Action()
{
    push("cmdCancel1");
    setShown("Canvas1", false);
    setShown("GroupBox14", false);
    setEnabledOf("cmdRecall", false);
    setEnabledOf("cmdClone", false);
    setShown("CanRecall", true);
    fillSessionList();
}

// One row per session, in the order the sessions were saved, each described
// by its first stored row.
void frmMain::fillSessionList()
{
    auto* list = c<ListBox>("List2");
    if (!list) return;
    list->deleteAllRows();
    list->setHeadings({"ID", "Time", "Date", "Chapter", "Score"});
    // Bookmarks that differ only in case are one session.
    RecordSetPtr rows =
        QVR5 ? QVR5->SQLSelect("select Bookmark, Time, Date, Chapter, Score from Clone where ID in "
                               "(select min(ID) from Clone group by UPPER(coalesce(Bookmark, ''))) order by ID")
             : nullptr;
    if (!rows) {
        Ui::message(modes::kNoRecordSet);
        return;
    }
    for (rows->MoveFirst(); !rows->eof(); rows->MoveNext())
        list->addRow({rows->field("Bookmark"), rows->field("Time"), rows->field("Date"), rows->field("Chapter"),
                      rows->field("Score")});
    // txtLook holds the bookmark of the last stored row.
    if (RecordSetPtr last = QVR5->SQLSelect("select Bookmark from Clone order by ID desc limit 1"); last && !last->eof())
        setText("txtLook", last->field("Bookmark"));
    List2_Change();
}

void frmMain::List2_Change()
{
    auto* list = c<ListBox>("List2");
    const int row = list ? list->listIndex() : -1;
    setText("txtID", row < 0 ? QString() : list->cell(row, 0));
    setText("txtChapter2", row < 0 ? QString() : list->cell(row, 3));
    const bool chosen = row >= 0 && !text("txtChapter2").isEmpty();
    setEnabledOf("cmdLoad", chosen);
    setEnabledOf("cmdDelete2", chosen);
}

void frmMain::List2_DoubleClick()
{
    setShown("Canvas1", true);
    if (enabledOf("cmdLoad")) push("cmdLoad");
}

void frmMain::List2_MouseEnter() { c("List2")->setCursor(Qt::PointingHandCursor); }
void frmMain::CanRecall_MouseEnter() { c("CanRecall")->setCursor(Qt::ArrowCursor); }

void frmMain::cmdLoad_Action()
{
    const QString id = text("txtID");
    if (id.isEmpty()) return;
    if (!Ui::confirm("Are you sure you would like to resume Saved Session " + id + "? ")) return;
    RecordSetPtr session = selectQuestions("SELECT * FROM Clone WHERE UPPER(Bookmark) = UPPER(?) order by ID", {id});
    if (!session) return;
    if (session->RecordCount() == 0) {
        Ui::message(modes::kNothingFound);
        return;
    }
    // The first display takes the saved counts and position from the first row.
    setText("txtCloneTell", "Clone");
    useQuestionSet(session);

    // On at the question shown when the session was saved (the first one when
    // that question is not in the session).
    showPosition(qMax(0, rowWhere(session, "Call", text("txtLastClone"), Qt::CaseInsensitive)));

    push("cmdCancel2");
    setText("txtK", text("txtChapter"));
    setShown("cmdTeach2", !text("txtTeach").isEmpty());
}

void frmMain::cmdDelete2_Action()
{
    const QString id = text("txtID");
    if (id.isEmpty()) return;
    if (!Ui::confirm("Do you really want to delete Session ID " + id + "? ")) return;
    if (!QVR5 || !QVR5->SQLExecute("DELETE FROM Clone WHERE UPPER(Bookmark) = UPPER(?)", {id})) {
        Ui::message(modes::kNotWritten);
        return;
    }
    QVR5->Commit();
    auto* list = c<ListBox>("List2");
    if (list && list->listIndex() >= 0) list->removeRow(list->listIndex());
    List2_Change();
}

void frmMain::cmdDeleteAll_Action()
{
    if (!Ui::confirm("Do you really want to delete all save Sessions? ")) return;
    if (!QVR5 || !QVR5->SQLExecute("DELETE FROM Clone")) {
        Ui::message(modes::kNotWritten);
        return;
    }
    QVR5->Commit();
    c<ListBox>("List2")->deleteAllRows();
    List2_Change();
}

void frmMain::cmdCancel2_Action()
{
    setShown("CanRecall", false);
    setShown("GroupBox14", true);
    setShown("Canvas1", true);
    setEnabledOf("cmdClone", true);
    setEnabledOf("cmdRecall", true);
}
