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

    // With the environment variable QUILLFEN_SPEECH_LOG naming a file, every
    // speak and stop is also appended to that file as it is asked for, one
    // line each and flushed at once, recording or not: "say<TAB>text",
    // "interrupt<TAB>text" or "stop", the text in UTF-8 with backslash, tab,
    // carriage return and line feed written as \\, \t, \r and \n. Without the
    // variable nothing is written. (Speech can then be checked on a machine
    // without a voice or a sound device.)

    // Tests: while recording nothing is spoken; every speak and stop is kept in
    // recorded() instead: the texts as given, "<interrupt>" before an
    // interrupting text, "<stop>" for a stop.
    static void setRecording(bool on);
    static bool recording();
    static QStringList& recorded();
};
