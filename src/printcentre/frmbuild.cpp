// The print centre's opening, Exit, and what the printouts read of it.
#include "frmbuild.h"

#include "bank/numbers.h"
#include "bank/settings.h"
#include "bank/windowmode.h"
#include "bank/words.h"
#include "platform/ui.h"
#include "shell/bankopen.h"
#include "shell/showwindow.h"
#include "shell/windows.h"
#include "testwindow/frmmain.h"

namespace {
// Shown by setToPrint when a question printout has no open main test window to read from.
const QString kNoTestOpen =
    QStringLiteral("There is no test open to print. Open a chapter in the table of contents first.");
}  // namespace

frmBuild::frmBuild() = default;
frmBuild::~frmBuild() = default;

void frmBuild::Event_Open()
{
    // Without a bank connection in QVR5 the rest of the opening is skipped, so the title, settings
    // and count stay as the layout made them.
    if (!openBankOrQuit(QVR5)) return;

    frmMain* main = mainWindow();
    // With no open main test window the key is empty; an all-chapters key prints as "All
    // Chapters", and any other key is used as the title itself.
    const QString key = main ? main->chapterKey() : QString();
    setText("txtTestTitle", bank::isAllChapters(key) ? QStringLiteral("All Chapters") : key);

    // The settings are shown only when the load reports Done; any other outcome shows a message
    // and leaves the controls as they are.
    if (bank::settings().load(*QVR5) == bank::SettingsService::Outcome::Done)
        showSettings(bank::settings().value());
    else
        Ui::message(QStringLiteral("The print settings could not be read from the question bank."));
    // The controls follow what other windows store; a store of our own shows already.
    connect(&bank::settings(), &bank::SettingsService::changed, this, [this](bank::SettingKey key) {
        // While this window is storing a setting, storing_ is set and the change signal is
        // ignored, because the controls already show the new value.
        if (!storing_) showSetting(key, bank::settings().value());
    });

    const RecordSetPtr set = main ? main->questionSet() : nullptr;
    // The count reads 0 when there is no main test window or it has no question set.
    setText("txtCount", QString::number(set ? set->RecordCount() : 0));

    const ContentsWindow* contents = windows::existingContents();
    const bool maximised = contents && contents->windowMode() == bank::windowmode::kMax;
    // Only the maximised flag follows the contents window's mode; the other window state bits are
    // kept.
    setWindowState(maximised ? windowState() | Qt::WindowMaximized : windowState() & ~Qt::WindowMaximized);
}

frmMain* frmBuild::mainWindow()
{
    frmMain* main = frmMain::existing();
    // A main test window that is closing counts as none, so no printout reads from it.
    return main && !main->isClosing() ? main : nullptr;
}

frmMain* frmBuild::setToPrint()
{
    frmMain* main = mainWindow();
    // The message comes before the null return, so a caller only has to stop on null.
    if (!main) Ui::message(kNoTestOpen);
    return main;
}

printcentre::PrintLook frmBuild::printLook() const
{
    printcentre::PrintLook look;
    look.title = text("txtTestTitle");
    // The colours come from the swatches' fills, so a printout follows what the controls show now
    // rather than the stored row.
    look.titleColour = c<RectShape>("recTitleColor")->fillColor();
    look.textColour = c<RectShape>("recTextColor")->fillColor();
    look.typeface = text("txtFont");
    // The print size is the leading number of the print size field's text.
    look.printSize = bank::leadingNumber(text("txtPrintFont"));
    return look;
}

void frmBuild::showSettings(const bank::Settings& settings)
{
    for (bank::SettingKey key : {bank::SettingKey::TitleColour, bank::SettingKey::TextColour, bank::SettingKey::Typeface,
                                 bank::SettingKey::QuestionSize, bank::SettingKey::PrintSize})
        showSetting(key, settings);
}

void frmBuild::showSetting(bank::SettingKey key, const bank::Settings& settings)
{
    switch (key) {
    case bank::SettingKey::TitleColour: c<RectShape>("recTitleColor")->setFillColor(settings.titleColour); break;
    case bank::SettingKey::TextColour: c<RectShape>("recTextColor")->setFillColor(settings.textColour); break;
    case bank::SettingKey::Typeface: setText("txtFont", settings.typeface); break;
    case bank::SettingKey::QuestionSize: setText("txtFontSize", settings.questionSize.text); break;
    case bank::SettingKey::PrintSize: setText("txtPrintFont", QString::number(settings.printSize)); break;
    // Setting keys other than these five have no control here and are ignored.
    default: break;
    }
}

void frmBuild::cmdExit_Action()
{
    // Exit goes back to the main test window only when one is open; closeWindow then ends this
    // instance, so the next use of the print centre creates it anew.
    if (mainWindow()) showWindow<frmMain>();
    closeWindow();
}

void frmBuild::bindHandlers()
{
    using C = frmBuild;
    // Each name must be a control of the layout, and each event may be bound once; recTextColor
    // takes both a MouseDown and a KeyDown, which are different events.
    bindAction("optNoAnswers", this, &C::optNoAnswers_Action);
    bindAction("optAnswers", this, &C::optAnswers_Action);
    bindAction("optNotes", this, &C::optNotes_Action);
    bindAction("optNotesAnswers", this, &C::optNotesAnswers_Action);
    bindAction("cmdBuild", this, &C::cmdBuild_Action);
    bindAction("PushButton1", this, &C::PushButton1_Action);
    bindAction("cmdPrintPictures", this, &C::cmdPrintPictures_Action);
    bindAction("cmdAnswers", this, &C::cmdAnswers_Action);
    bindAction("cmdAnswerSheet", this, &C::cmdAnswerSheet_Action);
    bindAction("cmdCorrection", this, &C::cmdCorrection_Action);
    bindAction("cmdFlash1", this, &C::cmdFlash1_Action);
    bindAction("cmdFlash2", this, &C::cmdFlash2_Action);
    bindAction("cmdRead", this, &C::cmdRead_Action);
    bindAction("cmCustomTest", this, &C::cmCustomTest_Action);
    bindAction("cmdCustomJeopardy", this, &C::cmdCustomJeopardy_Action);
    bindAction("cmdTermTest", this, &C::cmdTermTest_Action);
    bindAction("cmdRanJep", this, &C::cmdRanJep_Action);
    bindAction("cmdGlossary", this, &C::cmdGlossary_Action);
    bindAction("optDefaultTitle", this, &C::optDefaultTitle_Action);
    bindAction("optCustomTitle", this, &C::optCustomTitle_Action);
    bindMouseDown("recTitleColor", this, &C::recTitleColor_MouseDown);
    bindMouseDown("recTextColor", this, &C::recTextColor_MouseDown);
    bindKeyDown("recTextColor", this, &C::recTextColor_KeyDown);
    bindAction("cmdTitleColor", this, &C::cmdTitleColor_Action);
    bindAction("cmdTextColor", this, &C::cmdTextColor_Action);
    // When the controls were already opened, popFont_Open runs as soon as it is bound.
    bindOpen("popFont", this, &C::popFont_Open);
    bindChange("popFont", this, &C::popFont_Change);
    bindAction("cmdChange", this, &C::cmdChange_Action);
    bindAction("cmdRestore", this, &C::cmdRestore_Action);
    bindAction("cmdExit", this, &C::cmdExit_Action);
}
