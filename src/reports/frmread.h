// The chapter review window: the main test window's question set laid out as
// one review text (question, the text of its correct choice, teaching text),
// numbered or not, read aloud entry by entry.
#pragma once

#include "bank/question.h"
#include "platform/window.h"

class frmRead : public ElasticWindow, public Single<frmRead> {
    Q_OBJECT
public:
    frmRead();
    ~frmRead() override;

    void Event_Open() override;

    void cmdYes_Action();
    void cmdNo_Action();
    void cmdRead_Action();
    void cmdStop_Action();
    void cmdExit_Action();
    // Prints the review of the main window's set.
    void cmdPrint_Action();

    // The review entry of a question; `number` is "" for an entry without a
    // number.
    static QString ReviewEntry(const bank::Question& q, const QString& number);

protected:
    void Layout() override;
    void bindHandlers() override;

private:
    // Walks the main window's set from its first question to the end, filling
    // the review text; each entry is handed to speech when `spoken`.
    void Walk(bool numbered, bool spoken);
    void StopSpeech();
    void SetTitle();
};
