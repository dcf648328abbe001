// The print centre: prints the main test window's current question set as
// tests, a list of correct answers, a test with pictures, answer keys, answer
// sheets, correction keys and flash cards, and the terminology library as
// vocabulary tests and a glossary. Its print settings (title, colours,
// typeface, print size, and the main test window's screen size) live in its
// controls and are stored in the settings row.
#pragma once

#include "platform/database.h"
#include "platform/window.h"
#include "printcentre/printlook.h"
#include "printcentre/termprintouts.h"

#include <memory>

class frmMain;

namespace bank {
struct Settings;
enum class SettingKey;
}

class frmBuild : public ElasticWindow, public Single<frmBuild> {
    Q_OBJECT
public:
    frmBuild();
    ~frmBuild() override;

    // The settings every printout reads, as the controls hold them now (the
    // chapter review's printout reads them too).
    printcentre::PrintLook printLook() const;

    // The window's connection to the bank (null before its opening).
    Database* bankConnection() const { return QVR5.get(); }

    void Event_Open() override;

    // --- printing the question set (frmbuild_printing.cpp) ------------------
    void optNoAnswers_Action();
    void optAnswers_Action();
    void optNotes_Action();
    void optNotesAnswers_Action();
    void cmdBuild_Action();
    void PrintQuestions();
    void PrintAnswers();
    void PrintNotesNoAnswers();
    void PrintAnswersAndNotes();
    void PushButton1_Action();
    void cmdPrintPictures_Action();
    void cmdAnswers_Action();
    void cmdAnswerSheet_Action();
    void cmdCorrection_Action();
    void cmdFlash1_Action();
    void cmdFlash2_Action();
    void cmdRead_Action();

    // --- printing the terminology (frmbuild_printing.cpp) -------------------
    void cmCustomTest_Action();
    void cmdCustomJeopardy_Action();
    void cmdTermTest_Action();
    void cmdRanJep_Action();
    void cmdGlossary_Action();

    // --- the print settings (frmbuild_settings.cpp) -------------------------
    void optDefaultTitle_Action();
    void optCustomTitle_Action();
    bool recTitleColor_MouseDown(int x, int y);
    bool recTextColor_MouseDown(int x, int y);
    bool recTextColor_KeyDown(const QString& key);
    void cmdTitleColor_Action();
    void cmdTextColor_Action();
    void popFont_Open();
    void popFont_Change();
    void cmdChange_Action();
    void cmdRestore_Action();
    void cmdExit_Action();

protected:
    void Layout() override;
    void bindHandlers() override;

private:
    std::unique_ptr<Database> QVR5;

    // The open main test window; null when no test is open (the print centre
    // never opens one of its own: printing terms needs none).
    frmMain* mainWindow();
    // The main test window whose question set a question printout prints;
    // with no test open it says so and gives null.
    frmMain* setToPrint();
    // Shows the stored settings in the controls, or one of them.
    void showSettings(const bank::Settings& settings);
    void showSetting(bank::SettingKey key, const bank::Settings& settings);
    // Stores what `change` sets in the settings row; tells the user when it fails.
    void storeSettings(const std::function<void(bank::Settings&)>& change);
    // A colour swatch's picker: the chosen colour fills `swatch` and is stored.
    void chooseColour(const QString& swatch, QColor bank::Settings::*setting);
    bool storing_ = false;  // a store of this window's is being made
    bool helpSpeaking_ = false;  // the flash cards' spoken help is running (Help reads "Stop")
    // The title a terminology printout prints under "Use Default Title".
    void useDefaultTitle(const QString& title);
    // A terminology test of the rows (nothing when they could not be read).
    void printTerms(const std::optional<QVector<printcentre::TermRow>>& rows, bool jeopardy, int breakLines);
    // A random terminology test of the number typed into `countBox`.
    void printRandomTerms(const QString& countBox, const QString& title, bool jeopardy);
    void printCustomTerms(const QString& title, bool jeopardy);
    // Keeps where a terminology printout or grid ended in txtN and txtP.
    void showCounters(int item, int page);
};
