// The contents window's skin: the skin popup, the painting of the window and
// of its two lists, and the colour schemes of its labels. The work is
// appearance::ContentsSkin's; the window names its controls.
#include "frmcontents.h"

#include "appearance/contentsskin.h"
#include "appearance/labelscheme.h"

#include <QApplication>
#include <QPainter>

appearance::ContentsSkin& frmContents::skin()
{
    if (!skin_) skin_ = std::make_unique<appearance::ContentsSkin>(*this);
    return *skin_;
}

void frmContents::cmbSkin_Change() { skin().choose(text("cmbSkin")); }

void frmContents::setSkinName(const QString& name) { setHeld(skinName_, "txtSkin", name); }

void frmContents::applyScheme(Skins::Scheme scheme) { appearance::callScheme(*this, scheme); }

QList<ListBox*> frmContents::skinnedLists() const { return {c<ListBox>("List1"), c<ListBox>("List2")}; }

void frmContents::List1_MouseEnter()
{
    if (auto* list = c<ListBox>("List1")) list->setCursor(Qt::PointingHandCursor);
}

void frmContents::Event_Paint(QPainter& g) { skin().paint(g); }

bool frmContents::paintCoversArea() const { return skin_ && skin_->paintsOver(); }

// The picture follows the window's size.
void frmContents::Event_Resized() { area()->update(); }

// ---------------------------------------------------------------- colour schemes

namespace {

// The seventeen labels of the schemes; the four of the chapter tools are
// black in the mixed scheme, the others white.
appearance::LabelScheme schemeLabels(const frmContents& w)
{
    QList<appearance::LabelScheme::Entry> labels;
    for (const char* name : {"lblChapter", "staCount", "staScores", "staScores2", "lbl1", "lbl2", "lbl3", "lbl5",
                             "Reset", "txtChk", "txtLastScore", "lblPercent", "lblScore"})
        labels.append({w.c<Label>(name), true});
    for (const char* name : {"lbl4", "lblSelect", "lblSource", "lblDes"}) labels.append({w.c<Label>(name), false});
    return appearance::LabelScheme(labels);
}

}  // namespace

void frmContents::CallWhite() { schemeLabels(*this).apply(Skins::Scheme::White); }
void frmContents::CallBlack() { schemeLabels(*this).apply(Skins::Scheme::Black); }
void frmContents::CallGray() { schemeLabels(*this).apply(Skins::Scheme::Gray); }
void frmContents::CallMixColors() { schemeLabels(*this).apply(Skins::Scheme::Mix); }

void frmContents::CallPlain()
{
    const QColor platform = QApplication::palette().color(QPalette::WindowText);
    for (Label* l : findChildren<Label*>())
        if (l->textColor() == QColor(Qt::white)) l->setTextColor(platform);
}
