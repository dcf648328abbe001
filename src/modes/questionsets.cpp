/*
 * Wraps each study mode's select of the bank: selectQuestions runs it on the window's connection,
 * and takeSelection installs a non-empty result as the question set. loadQuestions and loadMembers
 * chain the two steps.
 */
#include "modes/questionsets.h"

#include "modes/texts.h"
#include "platform/ui.h"

namespace modes {

RecordSetPtr selectQuestions(StudyHost& host, const std::function<RecordSetPtr(bank::Questions&)>& select)
{
    RecordSetPtr set;
    if (Database* db = host.bankConnection()) {
        bank::Questions questions(*db);
        set = select(questions);
    }
    if (!set) Ui::message(kNoRecordSet);
    return set;
}

bool takeSelection(StudyHost& host, RecordSetPtr set, const QString& emptyMessage)
{
    // A null set has already been reported by selectQuestions, so this returns false without a
    // second message.
    if (!set) return false;
    if (set->RecordCount() == 0) {
        if (emptyMessage.isEmpty()) {
            Ui::message(kNothingFound);
        } else {
            Ui::message(emptyMessage);
            host.leaveToContents();
        }
        return false;
    }
    host.useQuestionSet(set);
    return true;
}

bool loadQuestions(StudyHost& host, const std::function<RecordSetPtr(bank::Questions&)>& select,
                   const QString& emptyMessage)
{
    return takeSelection(host, selectQuestions(host, select), emptyMessage);
}

bool loadMembers(StudyHost& host, bank::Questions::Filter filter, const bank::Scope& scope,
                 const QString& emptyMessage, bank::Questions::Order order)
{
    // The lambda captures by reference, which holds because the select runs before loadQuestions
    // returns.
    return loadQuestions(
        host, [&](bank::Questions& q) { return q.members(filter, scope, order); }, emptyMessage);
}

}  // namespace modes
