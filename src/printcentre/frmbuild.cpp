// The print centre's opening, Exit, and what the printouts read of it.
#include "frmbuild.h"

#include "bank/numbers.h"
#include "bank/settings.h"
#include "bank/windowmode.h"
#include "bank/words.h"
#include "platform/colours.h"
#include "platform/ui.h"
#include "shell/bankopen.h"
#include "shell/showwindow.h"
#include "shell/windows.h"
#include "testwindow/frmmain.h"

frmBuild::frmBuild() = default;
frmBuild::~frmBuild() = default;

void frmBuild::Event_Open()
{
    if (!openBankOrQuit(QVR5)) return;

    frmMain* main = mainWindow();
    const QString key = main ? main->chapterKey() : QString();
    setText("txtTestTitle", bank::isAllChapters(key) ? QStringLiteral("All Chapters") : key);

    if (const std::optional<bank::Settings> settings = bank::Settings::load(*QVR5))
        showSettings(*settings);
    else
        Ui::message(QStringLiteral("The print settings could not be read from the question bank."));

    const RecordSetPtr set = main ? main->questionSet() : nullptr;
    setText("txtCount", QString::number(set ? set->RecordCount() : 0));

    const ContentsWindow* contents = windows::existingContents();
    const bool maximised = contents && contents->windowMode() == bank::windowmode::kMax;
    setWindowState(maximised ? windowState() | Qt::WindowMaximized : windowState() & ~Qt::WindowMaximized);
}

frmMain* frmBuild::mainWindow()
{
    frmMain* main = frmMain::instance();
    return main->isClosing() ? nullptr : main;
}

printcentre::PrintLook frmBuild::printLook() const
{
    printcentre::PrintLook look;
    look.title = text("txtTestTitle");
    look.titleColour = c<RectShape>("recTitleColor")->fillColor();
    look.textColour = c<RectShape>("recTextColor")->fillColor();
    look.typeface = text("txtFont");
    look.printSize = bank::leadingNumber(text("txtPrintFont"));
    return look;
}

void frmBuild::showSettings(const bank::Settings& settings)
{
    c<RectShape>("recTitleColor")->setFillColor(Colours::fromStored(settings.fontColor));
    c<RectShape>("recTextColor")->setFillColor(Colours::fromStored(settings.textColour));
    setText("txtFont", settings.fontMain);
    setText("txtFontSize", settings.fontSize);
    setText("txtPrintFont", settings.fontItalic);
}

void frmBuild::cmdExit_Action()
{
    if (frmMain* main = mainWindow()) {
        main->CallFonts();
        showWindow<frmMain>();
    }
    closeWindow();
}
