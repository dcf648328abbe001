// The question font on the card, and the font panel as the question font sees
// it (MainFontPanel); the work, and the panel's handlers, are
// appearance::QuestionFont's.
#include "frmmain.h"

#include "testwindow/looks.h"

#include <QApplication>
#include <QTextEdit>

namespace {
const char* const kQuestionAreas[] = {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"};
}  // namespace

// ---------------------------------------------------------------- handlers

void frmMain::applyQuestionFonts() { looks().font.callFonts(); }

// ---------------------------------------------------------------- the panel

Database* MainFontPanel::bankConnection() const { return w_.bankConnection(); }

void MainFontPanel::showPanel(bool on) { w_.setShown("canFont", on); }

void MainFontPanel::listTypefaces(const QStringList& names)
{
    auto* list = w_.c<PopupMenu>("cmb2");
    if (!list) return;
    // Filling the list picks nothing.
    const QSignalBlocker quiet(list);
    list->addItems(names);
    list->setCurrentIndex(-1);
}

void MainFontPanel::promptInTypefaceList(const QString& prompt)
{
    auto* list = w_.c<PopupMenu>("cmb2");
    if (!list) return;
    // Any typeface of the list, the last one picked included, is a new pick.
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(-1);
    list->setEditText(prompt);
}

QString MainFontPanel::typefaceListText() const { return w_.text("cmb2"); }

QString MainFontPanel::typeface() const { return w_.text("txtFont"); }

void MainFontPanel::setTypeface(const QString& name) { w_.setText("txtFont", name); }

QString MainFontPanel::sizeText() const { return w_.text("txtFontSize"); }

void MainFontPanel::setSizeText(const QString& text) { w_.setText("txtFontSize", text); }

QColor MainFontPanel::swatch() const
{
    const auto* swatch = w_.c<RectShape>("recTextColor");
    return swatch ? swatch->fillColor() : QColor(Qt::black);
}

void MainFontPanel::setSwatch(const QColor& colour)
{
    if (auto* swatch = w_.c<RectShape>("recTextColor")) swatch->setFillColor(colour);
}

void MainFontPanel::applyToQuestion(const QString& family, qreal size, const QColor& colour)
{
    // Sizes are in the layout's units, one to a pixel at the design size, as
    // the interface font's; 0 is the interface font's size. A size is given
    // as a point size, which keeps its fraction (a pixel size is whole).
    const QFont standard = QApplication::font();
    const auto* first = w_.c<QTextEdit>(kQuestionAreas[0]);
    const Look look{family, size, colour, standard, first ? first->logicalDpiY() : 0};
    if (given_ == look) return;
    given_ = look;
    for (const char* name : kQuestionAreas) {
        auto* area = w_.c<QTextEdit>(name);
        if (!area) continue;
        QFont f = area->font();
        f.setFamily(family.isEmpty() ? standard.family() : family);
        if (size > 0) f.setPointSizeF(size * 72.0 / area->logicalDpiY());
        else if (standard.pixelSize() > 0) f.setPixelSize(standard.pixelSize());
        else f.setPointSizeF(standard.pointSizeF());
        w_.applyFont(name, f);
        QPalette p = area->palette();
        p.setColor(QPalette::Text, colour);
        area->setPalette(p);
    }
}
