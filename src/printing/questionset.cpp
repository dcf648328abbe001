#include "printing/questionset.h"

#include "bank/question.h"
#include "bank/words.h"

namespace printing {

namespace {
const char* const kLetters[] = {"A", "B", "C", "D"};
}

SetQuestion SetQuestion::from(const RecordSet& row)
{
    const bank::Question stored = bank::Question::fromRow(row);
    SetQuestion q;
    q.question = stored.question;
    q.a = stored.a;
    q.b = stored.b;
    q.c = stored.c;
    q.d = stored.d;
    q.answer = stored.answer;
    q.notes = stored.notes;
    q.picture = stored.picture;
    q.snoop = stored.snoop;
    q.chapter = stored.chapter;
    return q;
}

int correctChoice(const QString& answer)
{
    for (int i = 0; i < 4; ++i)
        if (bank::same(answer, QLatin1String(kLetters[i]))) return i;
    return -1;
}

QString SetQuestion::choice(int index) const
{
    switch (index) {
    case 0: return a;
    case 1: return b;
    case 2: return c;
    case 3: return d;
    default: return QString();
    }
}

QString SetQuestion::choiceLine(int index) const
{
    return QLatin1String(kLetters[index]) + QStringLiteral(") ") + choice(index);
}

void forEachQuestion(PrintedSet& host, const std::function<void(const SetQuestion&)>& each)
{
    if (RecordSetPtr set = host.questionSet())
        for (set->MoveFirst(); !set->eof(); set->MoveNext()) each(SetQuestion::from(*set));
    host.showPosition(0);
}

}  // namespace printing
