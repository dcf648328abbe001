// The print settings: the title options, the two colour swatches, the
// typeface popup, "Change" and "Defaults". Each store writes only the columns
// it sets, on the settings row read afresh.
#include "frmbuild.h"

#include "bank/numbers.h"
#include "bank/settings.h"
#include "bank/words.h"
#include "platform/ui.h"
#include "testwindow/frmmain.h"

#include <QFontDatabase>

void frmBuild::storeSettings(const std::function<void(bank::Settings&)>& change)
{
    // storing_ is true only for the length of the store call and is reset whatever the outcome.
    storing_ = true;
    // A store counts as done only when a bank is open and the service reports Done. A null QVR5
    // gives the message without any bank error text.
    const bool stored = QVR5 && bank::settings().store(*QVR5, change) == bank::SettingsService::Outcome::Done;
    storing_ = false;
    if (stored) return;
    Ui::message(QStringLiteral("The print settings could not be stored.") + bank::kLineBreak +
                (QVR5 ? QVR5->ErrorMessage() : QString()));
}

void frmBuild::optDefaultTitle_Action()
{
    frmMain* main = mainWindow();
    // With no main window, the title box is cleared rather than left holding its old text.
    setText("txtTestTitle", main ? main->shownQuestion().chapter : QString());
}

void frmBuild::optCustomTitle_Action()
{
    setText("txtTestTitle", QString());
    c("txtTestTitle")->setFocus();
}

bool frmBuild::recTitleColor_MouseDown(int, int)
{
    push("cmdTitleColor");
    return false;
}

bool frmBuild::recTextColor_MouseDown(int, int)
{
    push("cmdTextColor");
    return false;
}

bool frmBuild::recTextColor_KeyDown(const QString&)
{
    push("cmdTextColor");
    return false;
}

void frmBuild::chooseColour(const QString& swatch, QColor bank::Settings::*setting)
{
    // The chooser always opens on black, not on the swatch's current colour. Cancelling leaves
    // both the swatch and the stored settings unchanged.
    QColor colour = Qt::black;
    if (!Ui::chooseColor(QStringLiteral("Choose a color"), colour)) return;
    c<RectShape>(swatch)->setFillColor(colour);
    // The pointer to member lets one routine store either titleColour or textColour, whichever the
    // caller passed.
    storeSettings([&](bank::Settings& s) { s.*setting = colour; });
}

void frmBuild::cmdTitleColor_Action() { chooseColour("recTitleColor", &bank::Settings::titleColour); }

void frmBuild::cmdTextColor_Action() { chooseColour("recTextColor", &bank::Settings::textColour); }

void frmBuild::popFont_Open()
{
    auto* popup = c<PopupMenu>("popFont");
    for (const QString& family : QFontDatabase::families()) popup->addRow(family);
}

void frmBuild::popFont_Change()
{
    setText("txtFont", c<PopupMenu>("popFont")->text());
    storeSettings([this](bank::Settings& s) {
        s.typeface = text("txtFont");
        // A change of typeface from the popup also stores the screen size box. The print size is
        // stored only by Change and Defaults.
        s.questionSize = bank::SizeText::from(text("txtFontSize"));
    });
}

void frmBuild::cmdChange_Action()
{
    storeSettings([this](bank::Settings& s) {
        s.typeface = text("txtFont");
        s.questionSize = bank::SizeText::from(text("txtFontSize"));
        s.printSize = bank::leadingNumber(text("txtPrintFont"));
    });
}

void frmBuild::cmdRestore_Action()
{
    const QString typeface = QStringLiteral("System"), screenSize = QStringLiteral("0");
    const int printSize = 10;
    // The boxes are rewritten after the store even when it fails, so they can show defaults that
    // were never saved.
    storeSettings([&](bank::Settings& s) {
        s.typeface = typeface;
        s.questionSize = bank::SizeText::from(screenSize);
        s.printSize = printSize;
    });
    setText("txtFont", typeface);
    setText("txtFontSize", screenSize);
    setText("txtPrintFont", QString::number(printSize));
}
