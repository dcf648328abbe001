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
    settings->MoveFirst();
    const QString chapter = settings->field("Chapter");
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
    TestSession resumed = session();
    resumed.correct = Val(settings->field("Correct"));
    resumed.incorrect = Val(settings->field("Incorrect"));
    resumed.score = Val(settings->field("Score"));
    resumed.answered = Val(settings->field("Count"));
    setSession(resumed);
    setText("txtQNUMLook", settings->field("Total"));
    setText("txtChapterLook", chapter);
    setText("txtK", wholeBank ? QStringLiteral("All") : chapter);
    useQuestionSet(set);
    // The saved number is compared as text: "017" is not "17".
    showPosition(qMax(0, rowWhere(set, wholeBank ? "Call" : "QNUM", text("txtQNUMLook"), Qt::CaseSensitive)));
}
