// Session position marks: one Mark row per position of the question set;
// XX holds "X" once the question at that position was counted in this
// session, so that a second answer there is not counted again.
#include "testwindow/frmmain.h"

void frmMain::UpDateMark()
{
    setText("txtIDKey", text("txtKey"));
    setText("lblX", "X");
    if (!wq || !QVR5) return;
    // The Mark cursor stands on the shown position's row (it moves in step
    // with the question set); put it back there if anything moved it.
    const int position = Val(text("txtIDKey"));
    if (wq->eof() || wq->bof() || wq->field("ID") != text("txtIDKey")) MoveMarkTo(position);
    if (wq->eof() || wq->bof()) return;
    wq->Edit();
    wq->setField("XX", text("lblX").trimmed());
    wq->Update();
    QVR5->Commit();
    setText("lblX", wq->field("XX"));
}

void frmMain::PrepareMarks(qint64 questions)
{
    if (!QVR5) return;
    // A bank with fewer Mark rows than questions gets the missing ones, with
    // the IDs that follow the last row, so every position can be marked.
    const qint64 marks = QVR5->tableCount("Mark");
    if (marks < questions) {
        const qint64 first = QVR5->scalar("select coalesce(max(ID), 0) from Mark") + 1;
        QVR5->SQLExecute("WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                         "INSERT INTO Mark (ID, XX) SELECT i, '' FROM n",
                         {first, first + (questions - marks) - 1});
    }
    // No mark of an earlier session survives into this one.
    QVR5->SQLExecute("update Mark set XX='' where XX<>''");
}
