#include "bank/words.h"

namespace bank {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool isAllChapters(const QString& key) { return same(key, kAllChapters); }

namespace {
struct ModeText {
    AnswerMode mode;
    const char* text;
};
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

}  // namespace bank
