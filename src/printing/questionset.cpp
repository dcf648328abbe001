/*
 * Builds the printed question and choice lines, and walks a host's question set row by row,
 * rebuilding each question from its stored row.
 */
#include "printing/questionset.h"

namespace printing {

QString questionLine(int number, const bank::Question& q)
{
    return QString::number(number) + QStringLiteral(") ") + q.question;
}

QString choiceLine(const bank::Question& q, bank::Choice choice)
{
    return bank::letterOf(choice) + QStringLiteral(") ") + q.choice(choice);
}

void forEachQuestion(PrintedSet& host, const std::function<void(const bank::Question&)>& each)
{
    if (RecordSetPtr set = host.questionSet())
        for (set->MoveFirst(); !set->eof(); set->MoveNext()) each(bank::Question::fromRow(*set));
    // This runs even when the host has no set.
    host.showPosition(0);
}

}  // namespace printing
