/*
 * Converts the answer modes and the choice letters to and from their texts. One table of mode
 * texts serves both directions, so a text added there is at once shown and recognised. The choice
 * conversions all pass through the index 0 to 3 (A to D), which keeps letterOf, choiceFrom and
 * choiceAt in step with kChoices' order.
 */
#include "bank/words.h"

namespace bank {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool isAllChapters(const QString& key) { return same(key, kAllChapters); }

namespace {
struct ModeText {
    AnswerMode mode;
    const char* text;
};
// A mode missing from this table gets "" from answerModeText and is never returned by
// answerModeFrom.
const ModeText kModes[] = {
    {AnswerMode::UseAnswerButton, "Use Answer Button"},
    {AnswerMode::BypassAnswerButton, "Bypass Answer Button"},
    {AnswerMode::Turbo, "Turbo-Answer"},
    {AnswerMode::DontTell, "Don't Tell Me How I'm Doing"},
    {AnswerMode::ShowOnlyCorrect, "Show Only Correct Answer"},
};
}  // namespace

QString answerModeText(AnswerMode mode)
{
    for (const ModeText& m : kModes)
        if (m.mode == mode) return QString::fromUtf8(m.text);
    return QString();
}

AnswerMode answerModeFrom(const QString& text)
{
    for (const ModeText& m : kModes)
        if (same(text, QString::fromUtf8(m.text))) return m.mode;
    return AnswerMode::None;
}

QString letterOf(Choice choice)
{
    const int i = indexOf(choice);
    // The index is added to 'A': Choice::C has index 2 and gives "C".
    return i < 0 ? QString() : QString(QChar('A' + i));
}

Choice choiceFrom(const QString& text)
{
    if (text.size() != 1) return Choice::None;
    // Upper-casing first lets "b" name B: 'B' minus 'A' is 1, and choiceAt(1) is Choice::B.
    const char32_t c = QChar::toUpper(char32_t(text.at(0).unicode()));
    return c >= U'A' && c <= U'D' ? choiceAt(int(c - U'A')) : Choice::None;
}

Choice choiceAt(int index)
{
    return index >= 0 && index < 4 ? kChoices[index] : Choice::None;
}

int indexOf(Choice choice)
{
    switch (choice) {
    case Choice::A: return 0;
    case Choice::B: return 1;
    case Choice::C: return 2;
    case Choice::D: return 3;
    // None breaks out of the switch to the -1 below; naming it keeps every enumerator handled.
    case Choice::None: break;
    }
    return -1;
}

}  // namespace bank
