/*
 * Implements the window controls over Qt widgets, and the check that drops a paste which brings no
 * text. A list row, a popup row and a text field show Ui::elided text but keep the whole text
 * beside it, in the field's whole_ or under an item's kWholeTextRole, and give the whole text back
 * until the shown text is changed. Label chooses one of four ways to paint on each paint event.
 * GroupBox keeps the style's drawing in a pixmap, keyed by its serialised style option. ListBox
 * pulls rows from a feed as its scroll bar nears the end, PopupMenu merges Qt's two selection
 * signals into one changed(), and Timer can restart itself on each whole Clock second.
 */
#include "platform/controls.h"

#include "platform/clock.h"
#include "platform/ui.h"

#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QTextEdit>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace pasting {

QString textOf(const QMimeData* data)
{
    // Null data and data without text both give an empty string, so callers only need to test
    // isEmpty.
    return data && data->hasText() ? data->text() : QString();
}

QString clipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? textOf(clipboard->mimeData()) : QString();
}

bool bringsNothing(const QObject* target, const QKeyEvent* key)
{
    // Only a paste key sequence into a writable QLineEdit or QTextEdit can be dropped; every other
    // key or target passes through.
    if (!key->matches(QKeySequence::Paste)) return false;
    const auto* field = qobject_cast<const QLineEdit*>(target);
    const auto* area = qobject_cast<const QTextEdit*>(target);
    if (!(field && !field->isReadOnly()) && !(area && !area->isReadOnly())) return false;
    // The key is dropped exactly when the clipboard holds no plain text.
    return clipboardText().isEmpty();
}

}  // namespace pasting

TextField::TextField(const QString& text, QWidget* parent) : QLineEdit(parent) { setValue(text); }

void TextField::setValue(const QString& text)
{
    whole_ = text;
    // What the field will hold, known before setText tells of the change:
    // a handler of the change reads value() already.
    shown_ = Ui::elided(text).left(maxLength());
    setText(shown_);
    // Read back after setText, so that shown_ equals exactly what the field holds; value()
    // compares against it.
    shown_ = QLineEdit::text();
}

QString TextField::value() const
{
    const QString shown = QLineEdit::text();
    // Example: setValue with a 5000-character name shows the elided form, and value() returns all
    // 5000 characters until the person edits the field, after which it returns the edited text.
    return shown == shown_ ? whole_ : shown;
}

void Label::setTextColor(const QColor& c)
{
    // The colour is set on both the WindowText and the Text role, so whichever role the style
    // paints with uses it; colour_ keeps it for textColor().
    colour_ = c;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    setPalette(p);
}

QString Label::withLineBreaks(const QString& text)
{
    QString t = text;
    // "\r\n" is replaced first, because replacing a lone '\r' first would turn each "\r\n" into
    // two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace('\r', '\n');
    return t;
}

QStringList Label::keptLines() const
{
    const QFontMetrics metrics(font());
    const int width = contentsRect().width();
    QStringList lines = withLineBreaks(text()).split('\n');
    // Each line is shortened in its middle to the contents width on its own, so the number of
    // lines never changes.
    for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideMiddle, width);
    return lines;
}

void Label::paintEvent(QPaintEvent* e)
{
    // Kept lines come before fitting and before the line-break path: each line is drawn elided,
    // never wrapped.
    if (linesKept_) {
        QPainter p(this);
        style()->drawItemText(&p, contentsRect(), int(alignment()), palette(), isEnabled(), keptLines().join('\n'),
                              QPalette::WindowText);
        return;
    }
    // Shrinking applies only to unwrapped text without carriage returns; any other text goes on to
    // the later paths.
    if (fits_ && !wordWrap() && !text().contains('\r')) {
        const QRect area = contentsRect();
        const int wide = QFontMetrics(font()).horizontalAdvance(text());
        if (wide > area.width() && area.width() > 0) {
            QFont smaller = font();
            // Example: text 300 px wide in a label 150 px wide gives a scale of 0.5, so a 12-point
            // font is drawn at 6 points; a size never goes below 1.
            const qreal scale = qreal(area.width()) / wide;
            // pixelSize() is -1 for a font sized in points, so in that case the point size is
            // scaled instead.
            if (smaller.pixelSize() > 0) smaller.setPixelSize(qMax(1, int(smaller.pixelSize() * scale)));
            else smaller.setPointSizeF(qMax(1.0, smaller.pointSizeF() * scale));
            QPainter p(this);
            p.setFont(smaller);
            style()->drawItemText(&p, area, int(alignment()), palette(), isEnabled(), text(), foregroundRole());
            return;
        }
    }
    // Text without carriage returns, which fits or is not set to fit, is left to QLabel.
    if (!text().contains('\r')) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    // Text with carriage returns is drawn by the style with the returns turned into line feeds,
    // keeping the label's alignment and its word wrap.
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&p, contentsRect(), flags, palette(), isEnabled(), withLineBreaks(text()),
                          QPalette::WindowText);
}

void Canvas::setBackdrop(Picture p)
{
    backdrop_ = std::move(p);
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // A missing or null picture draws nothing, but the painter hook still runs.
    if (backdrop_ && !backdrop_->isNull()) {
        if (scaled_) g.drawPixmap(rect(), *backdrop_);
        else g.drawPixmap(0, 0, *backdrop_);
    }
    if (painter) painter(g);
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // Every option field that affects the style's drawing, the style object's address and the
    // device pixel ratio are serialised into one byte string, so a single comparison tells whether
    // the cached picture still matches.
    const qreal ratio = devicePixelRatioF();
    QByteArray look;
    {
        QDataStream d(&look, QIODevice::WriteOnly);
        d << option.rect << int(option.state) << int(option.direction) << option.palette.cacheKey() << option.text
          << int(option.textAlignment) << option.textColor << int(option.features) << int(option.subControls)
          << int(option.activeSubControls) << option.lineWidth << option.midLineWidth << quintptr(style()) << ratio;
    }
    // The font is compared separately because it is not in the option bytes; the first paint
    // always draws, since the picture starts out null.
    if (look != look_ || font() != font_ || picture_.isNull()) {
        // The pixmap is sized in device pixels: a 100×50 box at ratio 2 gets a 200×100 pixmap
        // marked with ratio 2, so it draws over 100×50 logical pixels.
        picture_ = QPixmap((QSizeF(size()) * ratio).toSize());
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        QPainter p(&picture_);
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &p, this);
        look_ = look;
        font_ = font();
    }
    QPainter g(this);
    g.drawPixmap(0, 0, picture_);
}

void RectShape::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), fill_);
    g.setPen(Qt::black);
    // The outline is shrunk by one pixel so that its right and bottom edges fall inside the
    // widget.
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PopupArrow::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    // The one-pixel inset keeps the antialiased edges from being clipped.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath p;
    // Each case puts the triangle's base on one side and its tip at the middle of the opposite
    // side; any value not listed falls to the right-pointing default.
    switch (facing_) {
    case 1:
        p.moveTo(r.topLeft());
        p.lineTo(r.topRight());
        p.lineTo(r.center().x(), r.bottom());
        break;
    case 2:
        p.moveTo(r.topRight());
        p.lineTo(r.bottomRight());
        p.lineTo(r.left(), r.center().y());
        break;
    case 3:
        p.moveTo(r.bottomLeft());
        p.lineTo(r.bottomRight());
        p.lineTo(r.center().x(), r.top());
        break;
    default:
        p.moveTo(r.topLeft());
        p.lineTo(r.bottomLeft());
        p.lineTo(r.right(), r.center().y());
    }
    p.closeSubpath();
    g.fillPath(p, palette().color(QPalette::WindowText));
}

ListBox::ListBox(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    header()->setStretchLastSection(true);
    // A fed list takes its next rows as its end comes within a screen of view.
    auto nearEnd = [this] {
        const QScrollBar* bar = verticalScrollBar();
        // Example: with a maximum of 1000 and a page step of 200, the feed runs once the value
        // reaches 800. On rangeChanged, a batch too short to fill the view leaves a maximum of 0,
        // so 0 >= -pageStep holds and the next batch is pulled at once.
        if (feed_ && bar->value() >= bar->maximum() - bar->pageStep()) feedOnce();
    };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, nearEnd);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, nearEnd);
}

ListBox::~ListBox()
{
    // The feed is dropped and the scroll bar signals are disconnected first, so that scroll bar
    // changes while the tree is torn down cannot call feedOnce.
    feed_ = nullptr;
    disconnect(verticalScrollBar(), nullptr, this, nullptr);
}

void ListBox::deleteAllRows()
{
    // The feed ends before clear, so the range change that clear causes cannot pull a new batch.
    feed_ = nullptr;
    clear();
}

void ListBox::feedRows(RowFeed more)
{
    feed_ = std::move(more);
    feedOnce();
}

void ListBox::feedOnce()
{
    // inFeed_ blocks reentry: adding items changes the scroll range, and that signal would
    // otherwise call feedOnce again in the middle of this call.
    if (inFeed_ || !feed_) return;
    inFeed_ = true;
    const QList<QStringList> rows = feed_();
    // An empty batch ends the feed for good, and feeding() then returns false.
    if (rows.isEmpty()) feed_ = nullptr;
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& cells : rows) {
        // Columns only grow, to fit the widest row so far.
        if (cells.size() > columnCount()) setColumnCount(cells.size());
        items << rowItem(cells);
    }
    addTopLevelItems(items);
    inFeed_ = false;
}

void ListBox::setColumnCountTo(int n) { setColumnCount(qMax(1, n)); }

void ListBox::setHeadings(const QStringList& h)
{
    if (h.size() > columnCount()) setColumnCount(h.size());
    setHeaderLabels(h);
    setHeaderHidden(false);
}

void ListBox::setColumnWidthsText(const QString& widths)
{
    // Empty parts are skipped, so "120,,80" sets columns 0 and 1 to 120 and 80; a part that is not
    // a number sets a width of 0.
    const QStringList parts = widths.split(',', Qt::SkipEmptyParts);
    if (parts.size() > columnCount()) setColumnCount(parts.size());
    for (int i = 0; i < parts.size(); ++i) setColumnWidth(i, parts.at(i).trimmed().toInt());
}

QTreeWidgetItem* ListBox::rowItem(const QStringList& cells)
{
    auto* item = new QTreeWidgetItem;
    for (int column = 0; column < cells.size(); ++column) setItemText(item, column, cells.at(column));
    return item;
}

void ListBox::setItemText(QTreeWidgetItem* item, int column, const QString& text)
{
    const QString shown = Ui::elided(text);
    item->setText(column, shown);
    // The whole text is stored only when elision changed the length; otherwise the role is left
    // empty and cell() falls back to the shown text.
    item->setData(column, kWholeTextRole, shown.size() == text.size() ? QVariant() : QVariant(text));
}

void ListBox::addRow(const QStringList& cells)
{
    if (cells.size() > columnCount()) setColumnCount(cells.size());
    addTopLevelItem(rowItem(cells));
}

QString ListBox::cell(int row, int column) const
{
    const QTreeWidgetItem* it = topLevelItem(row);
    if (!it) return QString();
    const QVariant whole = it->data(column, kWholeTextRole);
    return whole.isValid() ? whole.toString() : it->text(column);
}

void ListBox::setCell(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* it = topLevelItem(row)) setItemText(it, column, text);
}

int ListBox::listIndex() const
{
    const auto sel = selectedItems();
    // The list allows a single selection only, so the first selected item is the one.
    return sel.isEmpty() ? -1 : indexOfTopLevelItem(sel.first());
}

void ListBox::setListIndex(int row)
{
    // An out-of-range row, -1 included, clears both the selection and the current item.
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        setCurrentItem(nullptr);
        return;
    }
    // The row is made both current and selected, so listIndex(), which reads the selection,
    // returns it.
    setCurrentItem(topLevelItem(row));
    topLevelItem(row)->setSelected(true);
}

QString ListBox::text() const
{
    const int i = listIndex();
    return i < 0 ? QString() : cell(i, 0);
}

// takeTopLevelItem hands the detached item to the caller, and it returns null for a bad row, which
// delete ignores.
void ListBox::removeRow(int row) { delete takeTopLevelItem(row); }

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent)
{
    // currentIndexChanged fires on every change, programmatic ones included, and records that it
    // reported. activated then reports a popup choice only when no index change was reported, so
    // picking a new row reports once and picking the shown row again still reports.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        changeTold_ = true;
        emit changed();
    });
    connect(this, &QComboBox::activated, this, [this] {
        if (!changeTold_ && !isEditable()) emit changed();
        changeTold_ = false;
    });
}

void PopupMenu::showPopup()
{
    // Cleared on opening, so that a flag left by a programmatic index change cannot swallow the
    // report when the person picks the shown row again.
    changeTold_ = false;
    QComboBox::showPopup();
}

void PopupMenu::addRows(const QStringList& rows)
{
    QStringList shown;
    shown.reserve(rows.size());
    for (const QString& row : rows) shown << Ui::elided(row);
    // Rows are elided before one addItems call; only shortened rows get their whole text, at
    // indexes counted from the row count before the insertion.
    const int first = count();
    addItems(shown);
    for (int i = 0; i < rows.size(); ++i)
        if (shown.at(i).size() != rows.at(i).size()) setItemData(first + i, rows.at(i), kWholeTextRole);
}

QString PopupMenu::rowText(int row) const
{
    const QVariant whole = itemData(row, kWholeTextRole);
    return whole.isValid() ? whole.toString() : itemText(row);
}

QString PopupMenu::text() const
{
    const int row = currentIndex();
    // With no row shown, the current (typed) text is given.
    if (row < 0) return currentText();
    // In an editable box, text typed over the row's shown text wins.
    if (isEditable() && currentText() != itemText(row)) return currentText();
    return rowText(row);
}

void PopupMenu::setTextValue(const QString& t)
{
    if (isEditable()) {
        setEditText(t);
        return;
    }
    // A non-editable menu shows the first row that matches apart from letter case; with no match,
    // the row shown stays.
    for (int row = 0; row < count(); ++row)
        if (rowText(row).compare(t, Qt::CaseInsensitive) == 0) return setCurrentIndex(row);
}

Timer::Timer(QObject* parent) : QObject(parent)
{
    connect(&t_, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setMode(int m)
{
    mode_ = m;
    // The timer stops before any change, so switching modes never leaves the old interval running.
    t_.stop();
    if (m == Off) return;
    // Whole seconds: each tick sets the clock for the next second.
    t_.setSingleShot(m == Single || (m == Multiple && wholeSeconds_));
    t_.start(interval());
}

void Timer::setWholeSeconds(bool on)
{
    wholeSeconds_ = on;
    // A change made while the timer runs goes back through setMode, so the single-shot setting and
    // the interval match the new setting.
    if (t_.isActive()) setMode(mode_);
}

void Timer::setPeriod(int ms)
{
    period_ = ms;
    // A running timer takes the new period at once and starts its count again.
    if (t_.isActive()) t_.start(interval());
}

int Timer::interval() const
{
    // A one-shot timer uses its period as set; only repeating timers get the floor and the
    // whole-second timing.
    if (mode_ != Multiple) return period_;
    // A millisecond past the second, so that the Clock has turned.
    if (wholeSeconds_) return Clock::msToNextSecond() + 1;
    // Example: a period of 1 ms ticks every 10 ms.
    return qMax(period_, kShortestRepeat);
}

namespace {
// One flag shared by every Timer, so holding the clock stops all of them at once.
bool clockHeld = false;
}

void Timer::holdClock(bool on) { clockHeld = on; }

void Timer::tick()
{
    // Restarted before the check for a held clock, so a held whole-seconds timer keeps its
    // schedule and resumes on time once released.
    if (mode_ == Multiple && wholeSeconds_) t_.start(interval());
    if (clockHeld) return;
    // A one-shot timer is marked Off before action, so a handler that reads mode() sees it ended
    // and may start it again.
    if (mode_ == Single) mode_ = Off;
    emit action();
}

void Timer::fire()
{
    // fire() stops a pending one-shot so it does not tick again later; fire() ignores the held
    // clock, so tests still get their ticks.
    if (mode_ == Single) {
        t_.stop();
        mode_ = Off;
    }
    emit action();
}
