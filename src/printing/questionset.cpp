#include "printing/questionset.h"

#include "bank/words.h"

namespace printing {

namespace {
const char* const kLetters[] = {"A", "B", "C", "D"};
}

SetQuestion SetQuestion::from(const RecordSet& row)
{
    SetQuestion q;
    q.question = row.field(QStringLiteral("Question"));
    q.a = row.field(QStringLiteral("A"));
    q.b = row.field(QStringLiteral("B"));
    q.c = row.field(QStringLiteral("C"));
    q.d = row.field(QStringLiteral("D"));
    q.answer = row.field(QStringLiteral("Answer"));
    q.notes = row.field(QStringLiteral("Memo"));
    q.picture = row.field(QStringLiteral("Picture"));
    q.snoop = row.field(QStringLiteral("Snoop"));
    q.chapter = row.field(QStringLiteral("Chapter"));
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
