// The question text's typeface, size and colour, stored in the settings row
// and applied to the question, the four choices and the notes.
#include "frmmain.h"

#include "bank/settings.h"
#include "platform/colours.h"

#include <QApplication>
#include <QTextEdit>

namespace {
const char* const kQuestionAreas[] = {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"};
// The largest question text size shown (larger stored sizes are shown at it).
constexpr int kLargestScreenSize = 200;
}  // namespace

void frmMain::showStoredFont(const bank::Settings& settings)
{
    if (auto* swatch = c<RectShape>("recTextColor")) swatch->setFillColor(Colours::fromStored(settings.textColour));
    setText("txtFont", settings.fontMain);
    setText("txtFontSize", settings.fontSize);
}

void frmMain::ApplyFonts()
{
    QString family = text("txtFont").trimmed();
    if (family.isEmpty() || bank::same(family, "System")) family = QApplication::font().family();
    const int size = qMin(Val(text("txtFontSize")), kLargestScreenSize);
    // A chosen size is in the layout's units (pixels); 0 is the standard size.
    auto* swatch = c<RectShape>("recTextColor");
    const QColor colour = swatch ? swatch->fillColor() : QColor(Qt::black);
    for (const char* name : kQuestionAreas) {
        auto* area = c<QTextEdit>(name);
        if (!area) continue;
        QFont f = area->font();
        f.setFamily(family);
        const QFont standard = QApplication::font();
        if (size > 0) f.setPixelSize(size);
        else if (standard.pixelSize() > 0) f.setPixelSize(standard.pixelSize());
        else f.setPointSizeF(standard.pointSizeF());
        applyFont(name, f);
        QPalette p = area->palette();
        p.setColor(QPalette::Text, colour);
        area->setPalette(p);
    }
}

void frmMain::cmdOk_Action()
{
    setShown("canFont", false);
    ApplyFonts();
    if (!QVR5) return;
    auto* swatch = c<RectShape>("recTextColor");
    bank::Settings::update(*QVR5, [&](bank::Settings& s) {
        s.fontMain = text("txtFont");
        s.fontSize = text("txtFontSize");
        if (swatch) s.textColour = Colours::toStored(swatch->fillColor());
    });
}
