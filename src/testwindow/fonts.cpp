// The question text's typeface, size and colour, stored in the settings row
// and applied to the question, the four choices and the notes.
#include "frmmain.h"

#include "platform/colours.h"

#include <QApplication>
#include <QTextEdit>

namespace {
const char* const kQuestionAreas[] = {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"};
// The largest question text size shown (larger stored sizes are shown at it).
constexpr int kLargestScreenSize = 200;
}  // namespace

void frmMain::CallFonts()
{
    if (QVR5) rs2 = QVR5->SQLSelect("select * from Settings1");
    if (rs2 && !rs2->eof()) {
        if (auto* swatch = c<RectShape>("recTextColor")) swatch->setFillColor(Colours::fromStored(rs2->field("backcolor")));
        setText("txtFont", rs2->field("fontmain"));
        setText("txtFontSize", rs2->field("fontbold"));
    }
    ApplyFonts();
}

void frmMain::ApplyFonts()
{
    QString family = text("txtFont").trimmed();
    if (family.isEmpty() || Same(family, "System")) family = QApplication::font().family();
    const int size = qMin(Val(text("txtFontSize")), kLargestScreenSize);
    // A chosen size is in the layout's units (pixels); 0 is the standard size.
    auto* swatch = c<RectShape>("recTextColor");
    const QColor colour = swatch ? swatch->fillColor() : QColor(Qt::black);
    for (const char* name : kQuestionAreas) {
        auto* area = c<QTextEdit>(name);
        if (!area) continue;
        QFont f = area->font();
        f.setFamily(family);
        if (size > 0) f.setPixelSize(size);
        else f.setPointSizeF(QApplication::font().pointSizeF());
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
    rs2 = QVR5->SQLSelect("select * from Settings1");
    if (!rs2 || rs2->eof()) return;
    auto* swatch = c<RectShape>("recTextColor");
    rs2->Edit();
    rs2->setField("fontmain", text("txtFont"));
    rs2->setField("fontbold", text("txtFontSize"));
    if (swatch) rs2->setField("backcolor", Colours::toStored(swatch->fillColor()));
    rs2->Update();
    QVR5->Commit();
}
