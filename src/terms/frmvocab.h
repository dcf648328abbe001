// The vocabulary test builder: the library's terms on the left, the custom
// test (table Vocab, in the order the words were added) on the right. A
// double-click moves a word across; Clear List empties the test; Print hands
// over to the print centre, which prints the test.
#pragma once

#include "platform/database.h"
#include "platform/window.h"

#include <memory>

class frmVocab : public Window, public Single<frmVocab> {
    Q_OBJECT
public:
    frmVocab();
    ~frmVocab() override;

    // The window's connection to the bank (null before its opening).
    Database* bankConnection() const { return QVR5.get(); }

    void Event_Open() override;

    void List1_Open();
    void List1_DoubleClick();
    void List1_Change();
    void cmdClear_Action();
    void cmdPirint_Action();
    void List2_Change();
    void List2_DoubleClick();
    void cmdExit_Action();
    void cmdHelp_Action();

protected:
    void Layout() override;
    void bindHandlers() override;

private:
    std::unique_ptr<Database> QVR5;

    // Adds a row to the test list; rows can be dragged to another place in
    // the list, never into one another.
    void addTestRow(const QString& word);
    // The number of words in the test, shown in txtCount.
    void showCount(qint64 count);

    qint64 count_ = 0;
    // The spoken help is running (the help button reads "Stop").
    bool helpSpeaking_ = false;
};
