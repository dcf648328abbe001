#include "questionfont.h"

#include "appearance/settingsstore.h"
#include "bank/settings.h"
#include "bank/words.h"
#include "platform/colours.h"
#include "platform/window.h"
#include "platform/ui.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <cmath>

namespace appearance {

QuestionFont::QuestionFont(FontPanelView& view, Window& w) : v_(view)
{
    using F = QuestionFont;
    w.bindMouseDown("lblFont", this, &F::lblFont_MouseDown);
    w.bindMenu("ChangeType", this, &F::_ChangeType_Action);
    w.bindOpen("cmb2", [this] { cmb2_Open(); });
    w.bindChange("cmb2", this, &F::cmb2_Change);
    w.bindKeyDown("txtFontSize", this, &F::txtFontSize_KeyDown);
    w.bindMouseDown("recTextColor", this, &F::recTextColor_MouseDown);
    w.bindAction("cmdColor", this, &F::cmdColor_Action);
    w.bindAction("cmdOk", this, &F::cmdOk_Action);
    w.bindAction("cmdDefaults", this, &F::cmdDefaults_Action);
}

const QString QuestionFont::kPrompt = QStringLiteral("Select A New Type Face");

namespace {
const QString kSystem = QStringLiteral("System");
}

void QuestionFont::openPanel()
{
    v_.showPanel(true);
    v_.promptInTypefaceList(kPrompt);
}

void QuestionFont::listTypefaces() { v_.listTypefaces(QFontDatabase::families()); }

void QuestionFont::typefacePicked()
{
    const QString picked = v_.typefaceListText();
    if (picked.isEmpty() || picked == kPrompt) return;
    v_.setTypeface(picked);
    const QString size = v_.sizeText();
    store([&](bank::Settings& s) {
        s.fontMain = picked;
        s.fontSize = size;
    });
}

bool QuestionFont::confirms(const QString& key) { return key == QLatin1String("\r") || key == QString(QChar(3)); }

void QuestionFont::chooseColour()
{
    QColor colour(Qt::black);
    if (!Ui::chooseColor(QStringLiteral("Choose a color"), colour)) return;
    v_.setSwatch(colour);
    store([&](bank::Settings& s) { s.textColour = Colours::toStored(colour); });
}

void QuestionFont::ok()
{
    v_.showPanel(false);
    apply();
    const QString typeface = v_.typeface(), size = v_.sizeText(), colour = Colours::toStored(v_.swatch());
    store([&](bank::Settings& s) {
        s.fontMain = typeface;
        s.fontSize = size;
        s.textColour = colour;
    });
}

void QuestionFont::defaults()
{
    v_.setSwatch(Qt::black);
    store([&](bank::Settings& s) {
        s.textColour = Colours::toStored(Qt::black);
        s.fontMain = kSystem;
        s.fontSize = QStringLiteral("0");
        s.fontItalic = QStringLiteral("10");
    });
    v_.setTypeface(kSystem);
    v_.setSizeText(QStringLiteral("0"));
    ok();
}

void QuestionFont::callFonts()
{
    Database* db = v_.bankConnection();
    const std::optional<bank::Settings> settings = db ? bank::Settings::load(*db) : std::nullopt;
    // Without a settings row the question keeps the look it has; a panel
    // that never held the stored font shows the standard one, as the
    // question does.
    if (!settings) {
        if (!loaded_) {
            v_.setSwatch(Qt::black);
            v_.setTypeface(kSystem);
            v_.setSizeText(QStringLiteral("0"));
            loaded_ = true;
        }
        return;
    }
    loaded_ = true;
    v_.setSwatch(Colours::fromStored(settings->textColour));
    v_.setTypeface(settings->fontMain);
    v_.setSizeText(settings->fontSize);
    apply();
}

void QuestionFont::apply()
{
    QString family = v_.typeface().trimmed();
    if (bank::same(family, kSystem)) family.clear();
    v_.applyToQuestion(family, sizeFrom(v_.sizeText()), v_.swatch());
}

int QuestionFont::sizeFrom(const QString& text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch m = leading.match(text);
    if (!m.hasMatch()) return 0;
    const double size = m.captured(1).toDouble();
    if (!(size > 0)) return 0;
    return int(std::lround(std::min(size, double(kLargestSize))));
}

void QuestionFont::store(const std::function<void(bank::Settings&)>& change)
{
    storeSettings(v_.bankConnection(), change, QStringLiteral("The question font could not be stored."));
}

}  // namespace appearance
