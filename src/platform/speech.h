// Reading text aloud. Texts are spoken one after another; an interrupting
// text cuts off what is being said and drops what was waiting. Speaking never
// blocks, and on a machine without a working voice it quietly does nothing.
#pragma once

#include <QString>
#include <QStringList>

class Speech {
public:
    Speech() = delete;

    static void speak(const QString& text, bool interrupt = false);
    // Stops what is being said and drops what was waiting.
    static void stop();
    static bool isSpeaking();

    // Tests: while recording nothing is spoken; every speak and stop is kept in
    // recorded() instead: the texts as given, "<interrupt>" before an
    // interrupting text, "<stop>" for a stop.
    static void setRecording(bool on);
    static bool recording();
    static QStringList& recorded();
};
