// The question font: the typeface, size and colour of the question, its four
// choices and its notes, kept in the settings row (fontmain, fontbold,
// Defaults also sets the print size), and the main window's font panel in
// which the student changes them. The print centre stores the same typeface,
// size and colour; the display follows its stores as the settings announce
// them, and shows the stored font again at every question shown.
#pragma once

#include "platform/database.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Window;

namespace bank {
struct Settings;
enum class SettingKey;
}

namespace appearance {

// The font panel's controls and the question display, as the main window
// shows them.
class FontPanelView {
public:
    virtual ~FontPanelView() = default;

    // The window's connection to the bank (null while it has none).
    virtual Database* bankConnection() const = 0;
    virtual void showPanel(bool on) = 0;
    // The typeface list, and the text its box shows.
    virtual void listTypefaces(const QStringList& names) = 0;
    virtual void promptInTypefaceList(const QString& prompt) = 0;
    virtual QString typefaceListText() const = 0;
    // The typeface box, the size box and the colour swatch.
    virtual QString typeface() const = 0;
    virtual void setTypeface(const QString& name) = 0;
    virtual QString sizeText() const = 0;
    virtual void setSizeText(const QString& text) = 0;
    virtual QColor swatch() const = 0;
    virtual void setSwatch(const QColor& colour) = 0;
    // Gives the question, the four choices and the notes a typeface ("" for
    // the interface's), a size in the layout's units, fractions kept (0 for
    // the standard size) and a colour.
    virtual void applyToQuestion(const QString& family, qreal size, const QColor& colour) = 0;
};

class QuestionFont {
public:
    // Binds the panel's controls and the Change Type item on `window`.
    QuestionFont(FontPanelView& view, Window& window);

    // The typeface list's prompt when the panel opens.
    static const QString kPrompt;
    // The largest size shown; a larger one is shown at this size.
    static constexpr int kLargestSize = 200;

    // Shows the panel with the prompt in the typeface list; the boxes keep
    // what they hold.
    void openPanel();
    // Fills the typeface list with the installed typefaces.
    void listTypefaces();
    // A typeface picked from the list: into the typeface box, and stored
    // with the size box's text.
    void typefacePicked();
    // Whether a key typed into the size box confirms the panel (Return, Enter).
    static bool confirms(const QString& key);
    // Asks for a colour; a chosen one goes into the swatch and is stored.
    void chooseColour();
    // Closes the panel, shows the question in the panel's typeface, size and
    // colour and stores them.
    void ok();
    // Stores and shows the defaults: the system typeface, the standard size,
    // black, and the print size 10.
    void defaults();
    // The stored typeface, size and colour into the panel and onto the question.
    void callFonts();
    // A change of the stored font that another window made: callFonts. The
    // panel's own stores show with Ok or the next question.
    void follow()
    {
        if (!storing_) callFonts();
    }
    // The panel's typeface, size and colour onto the question; nothing stored.
    void apply();

    // The size shown for a size text: its leading number, fraction kept; 0
    // (the standard size) for none, for 0 or less; at most kLargestSize.
    static qreal sizeFrom(const QString& text);

    // The handlers.
    bool lblFont_MouseDown(int, int)
    {
        openPanel();
        return false;
    }
    void _ChangeType_Action() { openPanel(); }
    void cmb2_Open() { listTypefaces(); }
    void cmb2_Change() { typefacePicked(); }
    bool txtFontSize_KeyDown(const QString& key)
    {
        if (confirms(key)) ok();
        return false;
    }
    bool recTextColor_MouseDown(int, int)
    {
        chooseColour();
        return false;
    }
    void cmdColor_Action() { chooseColour(); }
    void cmdOk_Action() { ok(); }
    void cmdDefaults_Action() { defaults(); }

private:
    // Stores through the settings; the keys in `shown` are written in their
    // written form whenever the row holds another text for them.
    void store(const std::function<void(bank::Settings&)>& change, const QList<bank::SettingKey>& shown = {});
    FontPanelView& v_;
    bool loaded_ = false;   // the panel holds a font (until then, the layout's)
    bool storing_ = false;  // a store of the panel's is being made
};

}  // namespace appearance
