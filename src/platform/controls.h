// The control kinds that windows are built from, over Qt widgets.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <memory>

class QKeyEvent;
class QMimeData;

// A picture handed out by a picture accessor: one shared object per picture,
// so that callers can compare pictures by identity.
using Picture = std::shared_ptr<const QPixmap>;

enum class Kind {
    PushButton,
    Label,
    TextField,
    TextArea,   // spell-checking text area
    GroupBox,
    Canvas,
    ImageWell,
    Line,
    ListBox,
    PopupMenu,
    ComboBox,
    CheckBox,
    RadioButton,
    Rectangle,
    ProgressBar,
    PopupArrow,
    MoviePlayer,
    Timer,
};

// Pasting into the program's texts. Qt's own text area fails on clipboard
// data that carries no format at all (what a clipboard whose owner has gone
// gives), so every paste and drop into a text goes through the plain text read
// here, and one that brings none changes nothing.
namespace pasting {
// The plain text `data` carries; "" for none or no data.
QString textOf(const QMimeData* data);
// The clipboard's plain text; "" for none.
QString clipboardText();
// A paste key (Ctrl+V, Shift+Insert) pressed in a text that can be written
// while the clipboard holds no text: the key is dropped whole, so the text
// stays as it is and no key handler hears of it.
bool bringsNothing(const QObject* target, const QKeyEvent* key);
}  // namespace pasting

// The texts a control shows are shown as Ui::elided shows them: a line too
// long to show (a name another program stored can be a million characters
// long) keeps its first and last characters with "\u2026" between them, so it
// is laid out and painted at once. A list row, a popup row and a field keep
// the whole text they were given and give it back (cell(), text(), value()):
// what the person chooses or leaves unchanged is the whole text, never the
// shortened one.

// The item role under which a list row or popup row keeps the whole text of
// a cell it shows shortened (none for a text shown whole).
constexpr int kWholeTextRole = Qt::UserRole + 64;

// A one-line text field. setValue() shows the text shortened when it is too
// long to show; value() gives back the whole text for as long as the field
// shows what setValue() put there, and what the field shows once the
// person (or a direct setText) changed it. So a field that is written back
// unchanged writes back the whole text.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(const QString& text = QString(), QWidget* parent = nullptr);
    void setValue(const QString& text);
    QString value() const;

private:
    QString whole_;
    QString shown_;  // what setValue() made the field show
};

// A label; text colour settable, mouse presses reach the window's handlers.
// The program's texts break lines with carriage returns ("\r\n" or "\r"): a
// label draws them as line breaks while text() keeps them as they are.
class Label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setTextColor(const QColor& c);
    QColor textColor() const { return colour_; }
    // A line wider than the label is drawn in a font made smaller to fit
    // it, instead of cut at both ends (the position numbers of a large bank).
    void setFitsWidth(bool on)
    {
        fits_ = on;
        update();
    }
    // Each line of the text stays one line, level with the same line of a
    // label beside it (values next to their captions): a line wider than the
    // label is shortened in its middle instead of wrapped.
    void setLinesKept(bool on)
    {
        linesKept_ = on;
        update();
    }
    bool linesKept() const { return linesKept_; }
    // The lines as drawn when they are kept (see setLinesKept).
    QStringList keptLines() const;
    // `text` with its carriage returns turned into line feeds.
    static QString withLineBreaks(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor colour_ = Qt::black;
    bool fits_ = false;
    bool linesKept_ = false;
};

// A canvas or image well: draws its backdrop picture at its top-left corner,
// then whatever its painter hook draws.
class Canvas : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setBackdrop(Picture p);
    Picture backdrop() const { return backdrop_; }
    // Draws the backdrop scaled to the canvas instead of at its natural size.
    void setScaled(bool on) { scaled_ = on; update(); }
    std::function<void(QPainter&)> painter;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Picture backdrop_;
    bool scaled_ = false;
};

// A group box that paints from a picture of itself, drawn by the style and
// kept while its look stays the same: a control changing inside it repaints
// only its own patch of the box, and the style draws the whole frame again
// only when the box changes (size, title, state, palette, font, style).
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
    QByteArray look_;  // what the picture was drawn from, with its font
    QFont font_;
};

// A filled rectangle, used as a colour swatch.
class RectShape : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setFillColor(const QColor& c) { fill_ = c; update(); }
    QColor fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_ = Qt::white;
};

// A small triangle; facing 0 right, 1 down, 2 left, 3 up.
class PopupArrow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setFacing(int f) { facing_ = f; update(); }
    int facing() const { return facing_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int facing_ = 0;
};

// A list with one or more columns and optional headings.
class ListBox : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;
    void setColumnCountTo(int n);
    void setHeadings(const QStringList& h);
    void setColumnWidthsText(const QString& widths);  // "120,80,40"
    void addRow(const QStringList& cells);
    void addRow(const QString& text) { addRow(QStringList{text}); }
    void deleteAllRows();
    // Rows that come as they are needed, for a list too long to fill at
    // once: each call of `more` gives the next rows (none: there are no
    // more). One batch is added now, another whenever the last rows come
    // within a screen of the view. deleteAllRows ends the feed.
    using RowFeed = std::function<QList<QStringList>()>;
    void feedRows(RowFeed more);
    bool feeding() const { return bool(feed_); }
    int rowCount() const { return topLevelItemCount(); }
    // A cell's whole text, also when the list shows it shortened.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    int listIndex() const;  // -1 when nothing is selected
    void setListIndex(int row);
    QString text() const;  // the selected row's first cell, whole
    void removeRow(int row);
    bool acceptsText = false;  // accepts dropped text

private:
    static QTreeWidgetItem* rowItem(const QStringList& cells);
    static void setItemText(QTreeWidgetItem* item, int column, const QString& text);
    void feedOnce();
    RowFeed feed_;
    bool inFeed_ = false;
};

// A popup menu (not editable) or a combo box (editable). changed() tells of
// every change of the row shown, and of a popup menu's row chosen by the
// person even when it is the row already shown.
class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);
    void addRow(const QString& t) { addRows({t}); }
    // Many rows at once: the list takes them in one insertion.
    void addRows(const QStringList& rows);
    void deleteAllRows() { clear(); }
    int listIndex() const { return currentIndex(); }
    void setListIndex(int i) { setCurrentIndex(i); }
    // The whole text of a row; of the row shown (a combo box's typed text,
    // unless it is the row's shown text).
    QString rowText(int row) const;
    QString text() const;
    // Shows the row whose whole text is `t` apart from letter case (a
    // combo box: types `t`).
    void setTextValue(const QString& t);
    void showPopup() override;

signals:
    void changed();

private:
    // A choice changes the index before it is reported as a choice: the
    // change was told already then.
    bool changeTold_ = false;
};

// A timer control: mode 0 off, 1 fires once, 2 repeats. A repeating timer
// ticks at most every kShortestRepeat ms whatever its period: no screen shows
// a faster change, and a millisecond period (the stopwatch's) would otherwise
// wake the program a thousand times a second. period() stays as set.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    enum Mode { Off = 0, Single = 1, Multiple = 2 };
    static constexpr int kShortestRepeat = 10;
    void setMode(int m);
    int mode() const { return mode_; }
    void setPeriod(int ms);
    int period() const { return period_; }
    // Runs one tick now, as the clock would (tests).
    void fire();
    // A repeating timer whose handler shows the Clock's whole seconds (a
    // stopwatch) ticks once just after each whole second of the Clock instead
    // of every period: what it shows changes then and only then.
    void setWholeSeconds(bool on);
    // Tests: while held, no timer ticks by itself; ticks come from fire() only.
    static void holdClock(bool on);

signals:
    void action();

private:
    void tick();
    int interval() const;  // what the clock is set to
    QTimer t_;
    int mode_ = Off;
    int period_ = 1000;
    bool wholeSeconds_ = false;
};
