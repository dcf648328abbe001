// Question-set selections of the main test window: the question memory, the
// Elephant memory, the unanswered questions, the levels, stored and random
// order, and the entries to the chapter review.
#include "contents/frmcontents.h"
#include "modes/texts.h"
#include "reports/frmread.h"
#include "shell/showwindow.h"
#include "testwindow/frmmain.h"
#include "platform/ui.h"

namespace {

const char* const kNoIncorrect = "You have no incorrectly answered questions currently stored.";

// The memory conditions; they hold no value from outside.
const char* const kWrong = "UPPER(X) = 'X'";
const char* const kElephant = "UPPER(Elephant) = 'X'";
const char* const kUnanswered = "UPPER(Remember) = 'R'";
const char* const kLevel1 = "UPPER(FF) = '1'";
const char* const kLevel2 = "UPPER(FF) = '2'";

}  // namespace

RecordSetPtr frmMain::selectQuestions(const QString& sql, const QVariantList& params)
{
    RecordSetPtr set = QVR5 ? QVR5->SQLSelect(sql, params) : nullptr;
    if (!set) Ui::message(modes::kNoRecordSet);
    return set;
}

bool frmMain::takeSelection(RecordSetPtr set, const QString& emptyMessage)
{
    if (!set) return false;
    if (set->RecordCount() == 0) {
        if (emptyMessage.isEmpty()) {
            Ui::message(modes::kNothingFound);
        } else {
            Ui::message(emptyMessage);
            leaveToContents();
        }
        return false;
    }
    useQuestionSet(set);
    return true;
}

bool frmMain::loadQuestions(const QString& sql, const QVariantList& params, const QString& emptyMessage)
{
    return takeSelection(selectQuestions(sql, params), emptyMessage);
}

RecordSetPtr frmMain::selectMembers(const QString& condition, bool wholeBank, const QString& order)
{
    QString sql = "SELECT * FROM Questions";
    QVariantList params;
    if (!condition.isEmpty()) sql += " WHERE " + condition;
    if (!wholeBank) {
        sql += condition.isEmpty() ? " WHERE " : "  And ";
        sql += "UPPER(Chapter) = UPPER(?)";
        params << text("txtK");
    }
    if (!order.isEmpty()) sql += " order by " + order;
    return selectQuestions(sql, params);
}

bool frmMain::loadMemberSet(const QString& condition, bool wholeBank, const QString& emptyMessage,
                            const QString& order)
{
    return takeSelection(selectMembers(condition, wholeBank, order), emptyMessage);
}

int frmMain::rowWhere(const RecordSetPtr& set, const QString& column, const QString& value, Qt::CaseSensitivity cs)
{
    const int at = set->position();
    int found = -1;
    for (set->MoveFirst(); found < 0 && !set->eof(); set->MoveNext())
        if (set->field(column).compare(value, cs) == 0) found = set->position();
    set->moveTo(at);
    return found;
}

// --- hidden buttons the table of contents pushes ---------------------------

void frmMain::cmdResume3_Action() { loadMemberSet(kWrong, Same(frmContents::instance()->chapterKey(), "All"), kNoIncorrect); }

void frmMain::cmdUnanswered_Action()
{
    loadMemberSet(kUnanswered, Same(frmContents::instance()->chapterKey(), "All"), "You have no unanswered questions currently stored.");
}

void frmMain::cmdElephant_Action()
{
    RecordSetPtr set = selectMembers(kElephant, Same(frmContents::instance()->chapterKey(), "All"));
    if (!set) return;
    if (set->RecordCount() > 0) {
        useQuestionSet(set);
        return;
    }
    Ui::message("You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting.");
    loadMemberSet(QString(), Same(frmContents::instance()->chapterKey(), "All"), QString());
    showWindow<frmContents>();
}

// --- Questions menu ----------------------------------------------------------

bool frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    loadMemberSet(kWrong, false, kNoIncorrect);
    return false;
}

bool frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action()
{
    loadMemberSet(kWrong, true, kNoIncorrect);
    return false;
}

bool frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action()
{
    loadMemberSet(kElephant, false, kNoIncorrect);
    return false;
}

bool frmMain::_QuestionsAllElephant_Action()
{
    loadMemberSet(kElephant, true, kNoIncorrect);
    return false;
}

bool frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action()
{
    loadMemberSet(kLevel1, Same(text("txtK"), "All"), "THERE ARE NO LEVEL 1 QUESTIONS.");
    return false;
}

bool frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action()
{
    loadMemberSet(kLevel2, Same(text("txtK"), "All"), "THERE ARE NO LEVEL 2 QUESTIONS.");
    return false;
}

bool frmMain::_QuestionsResetToDisplayBothLevels_Action()
{
    loadMemberSet(QString(), Same(text("txtK"), "All"), QString());
    return false;
}

bool frmMain::_QuestionsOrderQuestions_Action()
{
    loadMemberSet(QString(), Same(text("txtK"), "All"), QString());
    return false;
}

bool frmMain::_QuestionsRamdomizeQuestions_Action()
{
    loadMemberSet(QString(), Same(text("txtK"), "All"), QString(), "random()");
    return false;
}

// --- chapter review ----------------------------------------------------------

void frmMain::cmdReview1_Action()
{
    if (Same(text("txtK"), "All")) {
        Ui::message("Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature");
        return;
    }
    showWindow<frmRead>();
}

void frmMain::cmdReview_Action() { cmdReview1_Action(); }

bool frmMain::_OptionsReviewMode_Action()
{
    showWindow<frmRead>();
    return false;
}
