/*
 * Builds a fixed-size, application-modal dialog centred on the primary screen, with a prompt
 * label, a number box and Ok and Cancel. askForCount shows it with its question. Ok parses the
 * typed text with bank::parseCount and, only when a receiver is connected to countChosen, emits
 * the number and closes. Return in the box presses Ok, and Cancel just closes.
 */
#include "frminput.h"

#include "bank/numbers.h"
#include "modes/texts.h"
#include "platform/ui.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMetaMethod>
#include <QScreen>

frmInput::frmInput() = default;
frmInput::~frmInput() = default;

void frmInput::Layout()
{
    setWindowTitle(QStringLiteral("Quillfen Software"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setDesignSize(421, 190);
    // The dialog is fixed at its design size, so the placed controls keep their coordinates.
    setFixedSize(size());
    // Without a primary screen the dialog stays where the window system puts it.
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());

    add("lblTitle", Kind::Label, "", 20, 22, 381, 25, "lblTitle", "centred");
    add("txtInput", Kind::TextField, "", 179, 84, 62, 20, "", "centred");
    add("cmdOK", Kind::PushButton, "", 123, 141, 73, 20, "Ok", "default");
    add("cmdCancel", Kind::PushButton, "", 225, 141, 73, 20, "Cancel", "cancel");
    add("txtTrace", Kind::TextField, "", 391, 115, 30, 26, "", "hidden|readonly");
}

void frmInput::bindHandlers()
{
    using C = frmInput;
    bindAction("cmdOK", this, &C::cmdOK_Action);
    bindAction("cmdCancel", this, &C::cmdCancel_Action);
    bindKeyDown("txtInput", this, &C::txtInput_KeyDown);
}

void frmInput::askForCount()
{
    show();
    QWidget::raise();
    setText("lblTitle", "How Many Questions Would Like For This Test?");
}

void frmInput::Event_Open() { c("txtInput")->setFocus(); }

void frmInput::cmdOK_Action()
{
    c("txtInput")->setFocus();
    const QString typed = text("txtInput");
    // An empty box makes Ok do nothing, without a message.
    if (typed.isEmpty()) return;
    int n = 0;
    // Text that parseCount rejects gets the not-numeric message, and the dialog stays open for
    // another try.
    if (!bank::parseCount(typed, &n)) {
        Ui::message(QString::fromUtf8(bank::kNotNumeric));
        return;
    }
    // A dialog nobody asked has no one to hand the number to.
    if (!isSignalConnected(QMetaMethod::fromSignal(&frmInput::countChosen))) return;
    emit countChosen(n);
    // The dialog closes only after the number has been sent.
    closeWindow();
}

void frmInput::cmdCancel_Action() { closeWindow(); }

// Return in the box is the dialog's Ok (Escape reaches Cancel by itself).
bool frmInput::txtInput_KeyDown(const QString& key)
{
    // Other keys return false and are not handled here.
    if (key != QLatin1String(modes::kConfirmKey)) return false;
    push("cmdOK");
    return true;
}
