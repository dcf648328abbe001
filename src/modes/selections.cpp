// Question-set selections of the main test window: the question memory, the
// Elephant memory, the unanswered questions, the levels, stored and random
// order, and the entries to the chapter review.
#include "contents/frmcontents.h"
#include "modes/texts.h"
#include "testwindow/frmmain.h"
#include "ui.h"

namespace {

const char* const kNoIncorrect = "You have no incorrectly answered questions currently stored.";

// The memory conditions; they hold no value from outside.
const char* const kWrong = "UPPER(X) = 'X'";
const char* const kElephant = "UPPER(Elephant) = 'X'";
const char* const kUnanswered = "UPPER(Remember) = 'R'";
const char* const kLevel1 = "UPPER(FF) = '1'";
const char* const kLevel2 = "UPPER(FF) = '2'";

QString contentsKey() { return frmContents::instance()->text("txtK"); }

}  // namespace

bool frmMain::isAllKey(const QString& key) { return key.compare("All", Qt::CaseInsensitive) == 0; }

RecordSetPtr frmMain::selectQuestions(const QString& sql, const QVariantList& params)
{
    RecordSetPtr set = QVR5 ? QVR5->SQLSelect(sql, params) : nullptr;
    if (!set) Ui::message(modes::kNoRecordSet);
    return set;
}

bool frmMain::loadQuestions(const QString& sql, const QVariantList& params, const QString& emptyMessage)
{
    RecordSetPtr set = selectQuestions(sql, params);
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

bool frmMain::loadMemberSet(const QString& condition, bool wholeBank, const QString& emptyMessage,
                            const QString& order)
{
    QString sql;
    QVariantList params;
    if (wholeBank) {
        sql = condition.isEmpty() ? QString::fromUtf8(modes::kWholeBank) : "SELECT * FROM Questions WHERE " + condition;
    } else {
        sql = "SELECT * FROM Questions WHERE " + (condition.isEmpty() ? QString() : condition + "  And ")
              + "UPPER(Chapter) = UPPER(?)";
        params << text("txtK");
    }
    if (!order.isEmpty()) sql += " order by " + order;
    return loadQuestions(sql, params, emptyMessage);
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

void frmMain::showContents()
{
    frmContents* contents = frmContents::instance();
    contents->show();
    contents->QWidget::raise();
}

void frmMain::leaveToContents()
{
    showContents();
    closeWindow();
}

// --- hidden buttons the table of contents pushes ---------------------------

void frmMain::cmdResume3_Action() { loadMemberSet(kWrong, isAllKey(contentsKey()), kNoIncorrect); }

void frmMain::cmdUnanswered_Action()
{
    loadMemberSet(kUnanswered, isAllKey(contentsKey()), "You have no unanswered questions currently stored.");
}

void frmMain::cmdElephant_Action()
{
    const bool wholeBank = isAllKey(contentsKey());
    QString sql = "SELECT * FROM Questions WHERE " + QString::fromUtf8(kElephant);
    QVariantList params;
    if (!wholeBank) {
        sql += "  And UPPER(Chapter) = UPPER(?)";
        params << text("txtK");
    }
    RecordSetPtr set = selectQuestions(sql, params);
    if (!set) return;
    if (set->RecordCount() > 0) {
        useQuestionSet(set);
        return;
    }
    Ui::message("You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting.");
    loadMemberSet(QString(), isAllKey(contentsKey()), QString());
    showContents();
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
    loadMemberSet(kLevel1, isAllKey(text("txtK")), "THERE ARE NO LEVEL 1 QUESTIONS.");
    return false;
}

bool frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action()
{
    loadMemberSet(kLevel2, isAllKey(text("txtK")), "THERE ARE NO LEVEL 2 QUESTIONS.");
    return false;
}

bool frmMain::_QuestionsResetToDisplayBothLevels_Action()
{
    loadMemberSet(QString(), isAllKey(text("txtK")), QString());
    return false;
}

bool frmMain::_QuestionsOrderQuestions_Action()
{
    loadMemberSet(QString(), isAllKey(text("txtK")), QString());
    return false;
}

bool frmMain::_QuestionsRamdomizeQuestions_Action()
{
    loadMemberSet(QString(), isAllKey(text("txtK")), QString(), "random()");
    return false;
}

// --- chapter review ----------------------------------------------------------

void frmMain::cmdReview1_Action()
{
    if (isAllKey(text("txtK"))) {
        Ui::message("Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature");
        return;
    }
}

void frmMain::cmdReview_Action() { cmdReview1_Action(); }
