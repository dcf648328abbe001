/*
 * Turns the main window's shown question into speech. The full reading speaks the question, then
 * each letter with its choice; the onlyCorrect reading speaks the question and just its correct
 * choice. Answer letters map to indexes 0 to 3 in any case, and verdict builds the lines that say
 * speaks in order.
 */
#include "reports/readaloud.h"

#include "bank/words.h"
#include "platform/speech.h"

namespace reports {

namespace {
const char* const kLetters[] = {"A", "B", "C", "D"};

QStringList choicesOf(const frmMain::ShownQuestion& q) { return {q.a, q.b, q.c, q.d}; }

// 0 to 3 for the letters A to D in any case, -1 for anything else.
int letterIndex(const QString& answer)
{
    for (int i = 0; i < 4; ++i)
        if (bank::same(answer, QLatin1String(kLetters[i]))) return i;
    return -1;
}
}  // namespace

void ReadAloud::question(const frmMain::ShownQuestion& q, bool onlyCorrect)
{
    const QStringList choices = choicesOf(q);
    if (onlyCorrect) {
        Speech::speak(q.question, false);
        const int correct = letterIndex(q.answer);
        // Answer D with D reading "All the above." speaks all four choices; an answer outside A to
        // D speaks only the question.
        if (correct == 3 && bank::same(q.d, "All the above.")) {
            for (const QString& choice : choices) Speech::speak(choice + ".", false);
        } else if (correct >= 0) {
            Speech::speak(choices[correct] + ".", false);
        }
        return;
    }
    // Only the full reading cuts off earlier speech.
    stop();
    Speech::speak(q.question, false);
    for (int i = 0; i < 4; ++i) {
        Speech::speak(QLatin1String(kLetters[i]) + QStringLiteral("!"), false);
        Speech::speak(choices[i] + ".", false);
    }
}

void ReadAloud::teaching(const QString& teach) { Speech::speak(teach, false); }

void ReadAloud::stop() { Speech::speak(QStringLiteral(" "), true); }

QStringList ReadAloud::verdict(const QString& result, const frmMain::ShownQuestion& answered)
{
    if (bank::same(result, "Correct")) return {QStringLiteral("Correct!")};
    // Any result other than Correct or Incorrect gives no lines; Incorrect with an unknown letter
    // gives only "Incorrect!".
    if (!bank::same(result, "Incorrect")) return {};
    QStringList lines{QStringLiteral("Incorrect!")};
    const int correct = letterIndex(answered.answer);
    if (correct >= 0)
        lines << QStringLiteral("The Correct Answer was ") + QLatin1String(kLetters[correct]) + QStringLiteral("! ")
              << choicesOf(answered)[correct];
    return lines;
}

void ReadAloud::say(const QStringList& lines)
{
    for (const QString& line : lines) Speech::speak(line, false);
}

}  // namespace reports
