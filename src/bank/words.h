// The study program's own words: the answer modes, the "all chapters" key,
// the line break of every multi-line text, and the marks the question rows
// and the session's Mark rows carry. Each is defined here once.
#pragma once

#include <QString>

namespace bank {

// The line break of the program's texts (labels draw it as a new line).
inline const QString kLineBreak = QStringLiteral("\r");

// The chapter key that stands for the whole bank.
inline const QString kAllChapters = QStringLiteral("All");
// Whether a chapter key is the whole bank ("All" in any letter case).
bool isAllChapters(const QString& key);
// Equal ignoring letter case, as chapter names and marks compare.
bool same(const QString& a, const QString& b);

// How the main test window takes an answer.
enum class AnswerMode {
    None,                // no stored mode: the window's design state
    UseAnswerButton,     // choose, then press Answer
    BypassAnswerButton,  // a choice answers at once
    Turbo,               // a choice answers, shows the verdict and moves on
    DontTell,            // a choice answers and moves on; the score stays hidden
    ShowOnlyCorrect,     // only the correct choice is shown
};
// The mode's stored and shown text ("" for None).
QString answerModeText(AnswerMode mode);
// The mode a stored text names, ignoring letter case; None for any other text.
AnswerMode answerModeFrom(const QString& text);

// A choice's letter, or none.
enum class Choice { None, A, B, C, D };
// "A" to "D"; "" for None.
QString letterOf(Choice choice);
// The choice one letter A to D names, in any case and with nothing beside
// it; None for any other text.
Choice choiceFrom(const QString& text);
// The four choices, A to D.
inline constexpr Choice kChoices[] = {Choice::A, Choice::B, Choice::C, Choice::D};
// Choice A to D of index 0 to 3; None for any other index.
Choice choiceAt(int index);
// 0 to 3 for A to D; -1 for None.
int indexOf(Choice choice);

// The verdict on a chosen letter.
enum class Verdict { Right, Wrong };

// Marks of the question rows and the Mark rows.
namespace marks {
inline const QString kSet = QStringLiteral("X");         // X, Elephant, E: answered wrongly; XX: counted
inline const QString kAnswered = QStringLiteral("X");    // Remember: answered at least once
inline const QString kUnanswered = QStringLiteral("R");  // Remember: never answered
inline const QString kNewQuestion = QStringLiteral("NTQ");       // in the notes: a new question
inline const QString kChangedQuestion = QStringLiteral("CodeRQ");  // in the notes: a changed question
}  // namespace marks

}  // namespace bank
