// "Resume Test" of the table of contents: the last session's counts, its
// chapter (or the whole bank) and the question at which it stopped come back.
#include "modes/texts.h"
#include "testwindow/frmmain.h"
#include "platform/ui.h"

void frmMain::cmdResume2_Action()
{
    if (!Ui::confirm("Are you sure you would like to resume the last saved test? ")) {
        leaveToContents();
        return;
    }
    RecordSetPtr settings = QVR5 ? QVR5->SQLSelect("select * from Settings1") : nullptr;
    if (!settings) {
        Ui::message(modes::kNoRecordSet);
        return;
    }
    rs2 = settings;
    rs2->MoveFirst();
    const QString chapter = rs2->field("Chapter");
    const bool wholeBank = Same(chapter, "All");
    RecordSetPtr set = SelectChapterSet(chapter);
    if (!set) {
        Ui::message(modes::kNoRecordSet);
        return;
    }
    if (set->RecordCount() == 0) {
        Ui::message(modes::kNothingFound);
        return;
    }
    setText("txtCorrect", rs2->field("Correct"));
    setText("txtIncorrect", rs2->field("Incorrect"));
    setText("txtScore", rs2->field("Score"));
    setText("txtCount1", rs2->field("Count"));
    setText("txtQNUMLook", rs2->field("Total"));
    setText("txtChapterLook", chapter);
    setText("txtK", wholeBank ? QStringLiteral("All") : chapter);
    useQuestionSet(set);
    // The saved number is compared as text: "017" is not "17".
    showPosition(qMax(0, rowWhere(set, wholeBank ? "Call" : "QNUM", text("txtQNUMLook"), Qt::CaseSensitive)));
}
