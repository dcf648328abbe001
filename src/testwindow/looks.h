// What the main test window holds of the appearance: its skin and its
// question font, and the font panel canFont with the six text areas of the
// question display as the question font sees them (MainFontPanel, fonts.cpp).
#pragma once

#include "appearance/labelscheme.h"
#include "appearance/mainskin.h"
#include "appearance/questionfont.h"
#include "testwindow/frmmain.h"

#include <QColor>
#include <QFont>

#include <optional>

class MainFontPanel : public appearance::FontPanelView {
public:
    explicit MainFontPanel(frmMain& window) : w_(window) {}

    Database* bankConnection() const override;
    void showPanel(bool on) override;
    void listTypefaces(const QStringList& names) override;
    void promptInTypefaceList(const QString& prompt) override;
    QString typefaceListText() const override;
    QString typeface() const override;
    void setTypeface(const QString& name) override;
    QString sizeText() const override;
    void setSizeText(const QString& text) override;
    QColor swatch() const override;
    void setSwatch(const QColor& colour) override;
    void applyToQuestion(const QString& family, qreal size, const QColor& colour) override;

private:
    frmMain& w_;
    // What the question's areas were last given, so that the same look is
    // not given again (each font change lays every area out anew).
    struct Look {
        QString family;
        qreal size = 0;
        QColor colour;
        QFont standard;
        int dpi = 0;
        bool operator==(const Look& o) const
        {
            return family == o.family && size == o.size && colour == o.colour && standard == o.standard && dpi == o.dpi;
        }
    };
    std::optional<Look> given_;
};

// The window as its skin sees it (appearance.cpp).
class MainSkinWindow : public appearance::MainSkinView {
public:
    explicit MainSkinWindow(frmMain& window) : w_(window) {}

    Window& skinnedWindow() override { return w_; }
    QString skinName() const override { return w_.skinName(); }
    QString currentSkin() const override;
    Canvas* questionCard() const override { return w_.questionCard(); }
    void applyScheme(Skins::Scheme scheme) override { appearance::callScheme(w_, scheme); }

private:
    frmMain& w_;
};

struct frmMain::Looks {
    explicit Looks(frmMain& w) : skinWindow(w), skin(skinWindow), panel(w), font(panel, w) {}
    MainSkinWindow skinWindow;
    appearance::MainSkin skin;
    MainFontPanel panel;
    appearance::QuestionFont font;
};
