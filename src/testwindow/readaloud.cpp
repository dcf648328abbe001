/*
 * Builds every utterance on Speech::speak, whose second argument marks an interrupting text. Only
 * stop passes true, by speaking a single space. The full question reading calls stop first, while
 * every other call queues behind what is already waiting.
 */
#include "testwindow/readaloud.h"

#include "bank/words.h"
#include "platform/speech.h"

namespace testwindow {

namespace {
// Keeps the order a, b, c, d, so index i matches the letter of choiceAt(i) below.
QStringList choicesOf(const bank::Question& q) { return {q.a, q.b, q.c, q.d}; }
}  // namespace

void ReadAloud::question(const bank::Question& q, bool onlyCorrect)
{
    const QStringList choices = choicesOf(q);
    if (onlyCorrect) {
        Speech::speak(q.question, false);
        const bank::Choice correct = q.correct();
        // Reads all four choices when all of them count as correct. Otherwise it reads only the
        // correct one, or nothing past the question when there is no correct letter.
        if (bank::allFourSpokenOrPrintedAsCorrect(q)) {
            for (const QString& choice : choices) Speech::speak(choice + ".", false);
        } else if (correct != bank::Choice::None) {
            Speech::speak(q.choice(correct) + ".", false);
        }
        return;
    }
    stop();
    Speech::speak(q.question, false);
    for (int i = 0; i < 4; ++i) {
        // Each choice is spoken as its letter followed by "!", then its text followed by ".".
        Speech::speak(bank::letterOf(bank::choiceAt(i)) + QStringLiteral("!"), false);
        Speech::speak(choices[i] + ".", false);
    }
}

void ReadAloud::teaching(const QString& teach) { Speech::speak(teach, false); }

void ReadAloud::stop() { Speech::speak(QStringLiteral(" "), true); }

QStringList ReadAloud::verdict(const std::optional<bank::Verdict>& result, const bank::Question& answered)
{
    if (!result) return {};
    if (*result == bank::Verdict::Right) return {QStringLiteral("Correct!")};
    // A wrong answer gives three lines ("Incorrect!", the correct letter line, and that choice's
    // text), or just "Incorrect!" when no correct letter is known.
    QStringList lines{QStringLiteral("Incorrect!")};
    const bank::Choice correct = answered.correct();
    if (correct != bank::Choice::None)
        lines << QStringLiteral("The Correct Answer was ") + bank::letterOf(correct) + QStringLiteral("! ")
              << answered.choice(correct);
    return lines;
}

void ReadAloud::say(const QStringList& lines)
{
    for (const QString& line : lines) Speech::speak(line, false);
}

}  // namespace testwindow
