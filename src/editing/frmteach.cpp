/*
 * Window for editing a question's teaching text. `openFor` records the editor and the key of the
 * question shown at that moment, and fills the text area with that question's teaching text. Save
 * stores the text through the editor only while the main window still shows that same question.
 * Otherwise it shows a message and the window stays open with the text. Read speaks the text,
 * Paste pastes into the area, and Cancel closes without storing.
 */
#include "editing/frmteach.h"

#include "appearance/pictures.h"
#include "editing/questioneditor.h"
#include "editing/texts.h"
#include "platform/speech.h"
#include "platform/spell.h"
#include "platform/ui.h"
#include "shell/showwindow.h"

frmTeach::frmTeach() = default;

void frmTeach::Layout()
{
    setBackdrop(Pictures::Bluff_med());
    setFixedFrame(QStringLiteral("Enter Teach Text"), 700, 470);

    add("GroupBox2", Kind::GroupBox, "", 141, 41, 418, 264);
    // Tab moves the focus rather than inserting a tab. Lines wrap at the area's width under a
    // permanent vertical scroll bar, in black on white.
    if (auto* area = qobject_cast<SpellTextArea*>(add("txtTeach", Kind::TextArea, "GroupBox2", 181, 69, 338, 204, "", "multiline"))) {
        area->setTabChangesFocus(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setLineWrapMode(QTextEdit::WidgetWidth);
        QPalette p = area->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        area->setPalette(p);
    }
    add("GroupBox1", Kind::GroupBox, "", 141, 361, 435, 58);
    add("cmdRead", Kind::PushButton, "GroupBox1", 161, 380, 76, 20, QStringLiteral("Read"));
    // Paste carries the "default" option and Cancel the "cancel" option.
    add("cmdPaste", Kind::PushButton, "GroupBox1", 278, 380, 64, 20, QStringLiteral("Paste"), "default");
    add("cmdSave", Kind::PushButton, "GroupBox1", 385, 380, 69, 20, QStringLiteral("Save"));
    add("cmdCancel", Kind::PushButton, "GroupBox1", 488, 380, 71, 20, QStringLiteral("Cancel"), "cancel");
    centreOnScreen(this);
}

void frmTeach::bindHandlers()
{
    using C = frmTeach;
    bindAction("cmdRead", this, &C::cmdRead_Action);
    bindAction("cmdPaste", this, &C::cmdPaste_Action);
    bindAction("cmdSave", this, &C::cmdSave_Action);
    bindAction("cmdCancel", this, &C::cmdCancel_Action);
}

void frmTeach::Event_Open()
{
    // The text area has the focus as soon as the window opens.
    if (QWidget* area = c("txtTeach")) area->setFocus();
}

frmTeach* frmTeach::openFor(editing::QuestionEditor& editor)
{
    frmTeach* w = showWindow<frmTeach>();
    w->editor_ = &editor;
    // Opening again re-reads the key and the text, replacing whatever was in the area.
    w->questionKey_ = editor.shownQuestionKey();
    w->setText("txtTeach", editor.teachingText());
    return w;
}

void frmTeach::cmdRead_Action() { Speech::speak(text("txtTeach"), false); }

void frmTeach::cmdPaste_Action()
{
    if (auto* area = c<SpellTextArea>("txtTeach")) area->paste();
}

void frmTeach::cmdSave_Action()
{
    // Without an editor there is nothing to store into, so Save just closes.
    if (!editor_) {
        closeWindow();
        return;
    }
    // The main window has moved to another question since opening. Storing now would put this text
    // on the wrong question, so the window stays open.
    if (editor_->shownQuestionKey() != questionKey_) {
        Ui::message(editing::texts::kTeachMovedOn);
        return;
    }
    // The window closes only when the text was stored; on failure the text stays for another try.
    if (editor_->storeTeachingText(text("txtTeach"))) closeWindow();
}

void frmTeach::cmdCancel_Action() { closeWindow(); }
