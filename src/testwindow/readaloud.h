// What the main test window says aloud: the shown question with its choices,
// its teaching text, and the verdict of an answer. Everything goes through
// the platform's speech queue; an interrupting text drops what was waiting.
#pragma once

#include "bank/question.h"

#include <optional>

#include <QStringList>

namespace testwindow {

class ReadAloud {
public:
    ReadAloud() = delete;

    // Reads the question and its four choices, after cutting off the speech
    // in progress. With onlyCorrect ("Show Only Correct Answer") it reads the
    // question and its correct choice behind the speech in progress instead.
    static void question(const bank::Question& q, bool onlyCorrect);
    // Speaks the teaching text behind whatever is queued.
    static void teaching(const QString& teach);
    // Stops speech: what is said is cut off and what waits is dropped.
    static void stop();

    // What is said of an answer's verdict (nothing without one), for the
    // question as it stood when it was answered.
    static QStringList verdict(const std::optional<bank::Verdict>& result, const bank::Question& answered);
    // Speaks the lines of a verdict behind whatever is queued.
    static void say(const QStringList& lines);
};

}  // namespace testwindow
