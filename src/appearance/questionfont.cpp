#include "questionfont.h"

#include "appearance/settingsstore.h"
#include "bank/settings.h"
#include "bank/words.h"
#include "platform/window.h"
#include "platform/ui.h"

#include <QFontDatabase>
#include <algorithm>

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
        s.typeface = picked;
        s.questionSize = bank::SizeText::from(size);
    });
}

bool QuestionFont::confirms(const QString& key) { return key == QLatin1String("\r") || key == QString(QChar(3)); }

void QuestionFont::chooseColour()
{
    QColor colour(Qt::black);
    if (!Ui::chooseColor(QStringLiteral("Choose a color"), colour)) return;
    v_.setSwatch(colour);
    store([&](bank::Settings& s) { s.textColour = colour; });
}

void QuestionFont::ok()
{
    v_.showPanel(false);
    apply();
    const QString typeface = v_.typeface(), size = v_.sizeText();
    const QColor colour = v_.swatch();
    // What the panel shows is stored as it is written, also over a stored
    // text that reads as the same value (an old "&hBBGGRR" colour, an
    // unreadable one shown as black).
    store(
        [&](bank::Settings& s) {
            s.typeface = typeface;
            s.questionSize = bank::SizeText::from(size);
            s.textColour = colour;
        },
        {bank::SettingKey::Typeface, bank::SettingKey::QuestionSize, bank::SettingKey::TextColour});
}

void QuestionFont::defaults()
{
    v_.setSwatch(Qt::black);
    store([&](bank::Settings& s) {
        s.textColour = Qt::black;
        s.typeface = kSystem;
        s.questionSize = bank::SizeText::from(QStringLiteral("0"));
        s.printSize = 10;
    });
    v_.setTypeface(kSystem);
    v_.setSizeText(QStringLiteral("0"));
    ok();
}

void QuestionFont::callFonts()
{
    // Without a settings row the question keeps the look it has; a panel
    // that never held the stored font shows the standard one, as the
    // question does.
    if (!bank::settings().hasRow()) {
        if (!loaded_) {
            v_.setSwatch(Qt::black);
            v_.setTypeface(kSystem);
            v_.setSizeText(QStringLiteral("0"));
            loaded_ = true;
        }
        return;
    }
    loaded_ = true;
    // Only what differs is written: at every question shown this is a few
    // comparisons, and the question's areas are not touched.
    const bank::Settings& settings = bank::settings().value();
    if (v_.swatch() != settings.textColour) v_.setSwatch(settings.textColour);
    if (v_.typeface() != settings.typeface) v_.setTypeface(settings.typeface);
    if (v_.sizeText() != settings.questionSize.text) v_.setSizeText(settings.questionSize.text);
    apply();
}

void QuestionFont::apply()
{
    QString family = v_.typeface().trimmed();
    if (bank::same(family, kSystem)) family.clear();
    v_.applyToQuestion(family, sizeFrom(v_.sizeText()), v_.swatch());
}

qreal QuestionFont::sizeFrom(const QString& text)
{
    const double size = bank::SizeText::from(text).size;
    if (!(size > 0)) return 0;
    return std::min(size, double(kLargestSize));
}

void QuestionFont::store(const std::function<void(bank::Settings&)>& change, const QList<bank::SettingKey>& shown)
{
    storing_ = true;
    storeSettings(v_.bankConnection(), change, QStringLiteral("The question font could not be stored."), shown);
    storing_ = false;
}

}  // namespace appearance
