/*
 * Reads a question set's current row into a Question and answers questions about it: the verdict
 * on a chosen letter, whether choice D stands for all four under each place's wording, and where a
 * row stands in a set. The searches walk the set and then move it back to the row it was on, so
 * callers keep their place.
 */
#include "bank/question.h"

#include "bank/columns.h"

#include <initializer_list>

namespace bank {

Question Question::fromRow(const RecordSet& set)
{
    Question q;
    if (set.eof() || set.bof()) return q;
    // Each entry pairs a column name with a member pointer, so one loop fills every text field.
    for (const QuestionColumn& c : kQuestionColumns) q.*c.field = set.field(c.name);
    q.id = questionId(set);
    return q;
}

QString Question::choice(Choice letter) const
{
    switch (letter) {
    case Choice::A: return a;
    case Choice::B: return b;
    case Choice::C: return c;
    case Choice::D: return d;
    case Choice::None: break;
    }
    return QString();
}

Verdict judge(const Question& question, Choice letter)
{
    // The None check matters: an answer text that is no letter also gives Choice::None, and
    // without it choosing nothing would judge as right.
    return letter != Choice::None && question.correct() == letter ? Verdict::Right : Verdict::Wrong;
}

namespace {
// The answer is D and the D text is one of `texts`, letter case aside.
bool dReadsAnyOf(const Question& q, std::initializer_list<const char*> texts)
{
    if (q.correct() != Choice::D) return false;
    for (const char* text : texts)
        if (same(q.d, QString::fromUtf8(text))) return true;
    return false;
}
}  // namespace

bool allFourShownAsCorrect(const Question& question)
{
    return dReadsAnyOf(question, {"All the above.", "All of the above"});
}

bool allFourSpokenOrPrintedAsCorrect(const Question& question) { return dReadsAnyOf(question, {"All the above."}); }

bool allFourReviewedAsCorrect(const Question& question)
{
    return dReadsAnyOf(question, {"All the above.", "All of the above."});
}

qint64 questionId(const RecordSet& set)
{
    return set.eof() || set.bof() ? 0 : set.field(columns::kId).toLongLong();
}

int indexOfQuestion(RecordSet& set, qint64 id)
{
    // A non-positive ID is never searched for; it gives -1 at once.
    if (id <= 0) return -1;
    const int here = set.position();
    int found = -1;
    // The loop stops once `found` is set, and the position is taken before MoveNext leaves the
    // matching row.
    for (set.MoveFirst(); found < 0 && !set.eof(); set.MoveNext())
        if (set.field(columns::kId).toLongLong() == id) found = set.position();
    set.moveTo(here);
    return found;
}

int indexOfNumber(RecordSet& set, bool acrossBank, const QString& number, Qt::CaseSensitivity cs)
{
    const QString column = acrossBank ? columns::kCall : columns::kQnum;
    const int here = set.position();
    int found = -1;
    for (set.MoveFirst(); found < 0 && !set.eof(); set.MoveNext())
        if (set.field(column).compare(number, cs) == 0) found = set.position();
    set.moveTo(here);
    return found;
}

int indexOfText(RecordSet& set, const QString& text)
{
    const int here = set.position();
    int found = -1;
    // There is no MoveFirst here, so rows before the current one are never compared.
    for (; found < 0 && !set.eof(); set.MoveNext())
        if (same(set.field(columns::kQuestion), text)) found = set.position();
    set.moveTo(here);
    return found;
}

bool holdsBankQuestions(const RecordSet& set)
{
    // A set read from no single table has an empty table name and counts as bank questions.
    return set.table().isEmpty() || same(set.table(), columns::kQuestionsTable);
}

}  // namespace bank
