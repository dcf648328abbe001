// Every window's captions fit the rectangles they were drawn for: each label,
// button, check box, radio button and group title, in the program's interface
// font, with the texts set while the program runs at their longest.
#include "editing/frmimage.h"
#include "editing/frmteach.h"
#include "fixture_mainwindow.h"
#include "modes/frminput.h"
#include "platform/controls.h"
#include "printcentre/frmbuild.h"
#include "reports/frmread.h"
#include "shell/frmabout.h"
#include "app/frmsplash.h"
#include "terms/frmterms.h"
#include "terms/frmvocab.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDirIterator>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextStream>
#include <QtTest>

namespace {

// What can be seen of `w`: its rectangle cut by each of the widgets
// that hold it, up to the window's client area; in area coordinates.
QRect visibleRect(const Window* win, QWidget* w)
{
    QWidget* area = win->area();
    QRect r(w->mapTo(area, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != area; p = p->parentWidget())
        r &= QRect(p->mapTo(area, QPoint(0, 0)), p->size());
    return r & area->rect();
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

struct Caption {
    QString text;   // as drawn (line feeds between lines)
    QRect room;     // where the control lays its text out, in its own coordinates
    int flags = 0;  // alignment and wrapping, as the control draws it
};

// Where a control draws its caption; false for controls without one.
bool captionOf(QWidget* w, Caption* out)
{
    QStyle* style = w->style();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (!l->pixmap().isNull()) return false;
        out->text = Label::withLineBreaks(l->text());
        QRect room = l->contentsRect();
        const int m = l->margin();
        room.adjust(m, m, -m, -m);
        if (l->indent() > 0) room.adjust(l->indent(), 0, 0, 0);
        out->room = room;
        out->flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        out->text = b->text();
        if (auto* p = qobject_cast<QPushButton*>(b)) {
            if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
            if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
            out->room = style->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            out->flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        } else if (qobject_cast<QCheckBox*>(b)) {
            out->room = style->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
            out->flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        } else if (qobject_cast<QRadioButton*>(b)) {
            out->room = style->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
            out->flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        } else {
            return false;
        }
        return true;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        out->text = g->title();
        out->room = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        out->flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        return true;
    }
    return false;
}

// Hidden controls that act only as named operations or values and that no
// code ever shows: their captions are never seen.
const QStringList kNeverShown = {"frmContents.cmdGet", "frmContents.cmdReview", "frmContents.StaticText2",
                                 "frmMain.cmdReset"};

QString qualified(const Window* win, const QString& control)
{
    return QString::fromLatin1(win->metaObject()->className()) + '.' + control;
}

struct Measured {
    QString name;
    QString text;
    QRect drawn;    // where the text lies, in area coordinates
    QRect ink;      // the same without the spaces at either end of a one-line text
    QRect allowed;  // the room the control gives it, cut to what can be seen of it
    bool visible;   // shown now, with every control that holds it
};

// Each caption of the window as it is laid out. Hidden controls count too:
// most are shown at some point.
QList<Measured> measure(Window* win, QStringList* problems)
{
    QList<Measured> out;
    for (const QString& name : win->controlNames()) {
        if (!win->has(name)) continue;  // a timer
        if (kNeverShown.contains(qualified(win, name))) {
            if (win->shown(name)) *problems << qualified(win, name) + " is shown: measure it";
            continue;
        }
        QWidget* w = win->c(name);
        Caption cap;
        if (!w || !captionOf(w, &cap) || cap.text.trimmed().isEmpty()) continue;
        const QFontMetrics fm(w->font());
        const QPoint at = w->mapTo(win->area(), QPoint(0, 0));
        Measured m;
        m.name = name;
        m.text = cap.text;
        m.drawn = fm.boundingRect(cap.room, cap.flags, cap.text).translated(at);
        m.ink = m.drawn;
        if (!cap.text.contains('\n') && !(cap.flags & Qt::TextWordWrap)) {
            const QString trimmedEnd = QString(cap.text).remove(QRegularExpression("\\s+$"));
            const QString trimmedStart = QString(cap.text).remove(QRegularExpression("^\\s+"));
            m.ink.setRight(m.ink.right() - (fm.horizontalAdvance(cap.text) - fm.horizontalAdvance(trimmedEnd)));
            m.ink.setLeft(m.ink.left() + (fm.horizontalAdvance(cap.text) - fm.horizontalAdvance(trimmedStart)));
        }
        m.allowed = cap.room.translated(at) & visibleRect(win, w);
        m.visible = w->isVisibleTo(win);
        // A word too long for a wrapping label's line runs past its right edge.
        if (cap.flags & Qt::TextWordWrap)
            for (const QString& word : cap.text.simplified().split(' '))
                if (fm.horizontalAdvance(word) > cap.room.width() + 1)
                    *problems << QStringLiteral("%1 \"%2\": the word \"%3\" is wider than the control")
                                     .arg(qualified(win, name), cap.text, word);
        out << m;
    }
    return out;
}

// Every caption of the window that does not fit: its text must lie inside the
// room its control gives it, and inside what can be seen of the control (one
// pixel of slack at each side, the width of a control's frame); and no two
// captions shown together may run into each other.
QStringList cutCaptions(Window* win)
{
    QStringList cut;
    const QList<Measured> all = measure(win, &cut);
    for (const Measured& m : all) {
        if (!m.allowed.adjusted(-1, -1, 1, 1).contains(m.drawn))
            cut << QStringLiteral("%1 \"%2\": the text takes %3, the control shows %4 (font %5 %6px)")
                       .arg(qualified(win, m.name), m.text, describe(m.drawn), describe(m.allowed),
                            QFontInfo(win->c(m.name)->font()).family())
                       .arg(QFontInfo(win->c(m.name)->font()).pixelSize());
    }
    for (int i = 0; i < all.size(); ++i)
        for (int j = i + 1; j < all.size(); ++j) {
            const Measured &a = all.at(i), &b = all.at(j);
            if (!a.visible || !b.visible) continue;
            // What each shows of its text, as far as it can be seen; texts
            // that touch read as one.
            const QRect x = a.ink & a.allowed, y = b.ink & b.allowed;
            if (x.adjusted(-1, 0, 1, 0).intersects(y))
                cut << QStringLiteral("%1 \"%2\" (%3) runs into %4 \"%5\" (%6)")
                           .arg(qualified(win, a.name), a.text, describe(x), qualified(win, b.name), b.text, describe(y));
        }
    return cut;
}

// Sets each text in turn on a control and collects what does not fit about it.
QStringList cutWith(Window* win, const QString& control, const QStringList& texts)
{
    QStringList cut;
    const QString before = win->text(control);
    for (const QString& t : texts) {
        win->setText(control, t);
        for (const QString& line : cutCaptions(win))
            if (line.contains(qualified(win, control) + ' '))
                cut << line;
    }
    win->setText(control, before);
    return cut;
}

// The window as laid out at its design size.
bool atDesignSize(Window* w)
{
    w->show();
    return QTest::qWaitFor([w] { return w->area()->size() == w->designSize(); }, 5000);
}

#define VERIFY_NONE_CUT(list)                                                                  \
    do {                                                                                       \
        const QStringList cut_ = (list);                                                       \
        QVERIFY2(cut_.isEmpty(), qPrintable("\n" + cut_.join('\n')));                          \
    } while (0)

// The clock texts the main window's status bar can show: the long time of the
// user's language without its time zone (as the window makes it), for the
// widest times of the day, in this machine's language and in American English.
QStringList clockTexts()
{
    QStringList out;
    for (const QLocale& locale : {QLocale(), QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove('t');
        for (const QTime& t : {QTime(23, 59, 59), QTime(12, 58, 58), QTime(0, 0, 0), QTime(20, 48, 48)})
            out << locale.toString(t, format.trimmed());
    }
    out << QStringLiteral("23:59:59");
    out.removeDuplicates();
    return out;
}

// The long dates the status bar can show: every month's widest weekday.
QStringList dateTexts()
{
    QStringList out;
    for (const QLocale& locale : {QLocale(), QLocale(QLocale::English, QLocale::UnitedStates)})
        for (int month = 1; month <= 12; ++month)
            for (int day = 20; day <= 28; ++day)
                out << locale.toString(QDate(2028, month, day), QLocale::LongFormat);
    out.removeDuplicates();
    return out;
}

}  // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestBank> bank_;

private slots:
    void init()
    {
        testing::failOnWrongNames();
        testing::useRecorders();
        const bankmaker::Bank b = mainfixture::fixtureBank();
        bank_ = std::make_unique<TestBank>(&b);
    }
    void cleanup()
    {
        testing::closeAllWindows();
        bank_.reset();
    }

    // The tests' application draws in the program's own interface font.
    void interfaceFontIsAHelveticaMetricFont()
    {
        QVERIFY2(QFontDatabase::hasFamily("Liberation Sans"),
                 "Liberation Sans is not installed (scripts/install-deps.sh installs it)");
        const QFont f = QApplication::font();
        QCOMPARE(QFontInfo(f).family(), QString("Liberation Sans"));
        QCOMPARE(f.pixelSize(), 12);
        QLabel label("Last Session Information:");
        QCOMPARE(QFontInfo(label.font()).family(), QString("Liberation Sans"));
    }

    void splash()
    {
        frmSplash* s = frmSplash::instance();
        QVERIFY(atDesignSize(s));
        VERIFY_NONE_CUT(cutCaptions(s));
    }

    void about()
    {
        frmAbout* a = frmAbout::display();
        QVERIFY(atDesignSize(a));
        VERIFY_NONE_CUT(cutCaptions(a));
        // Each title line is one line: none wraps into the line below.
        for (const char* n : {"StaticText1", "StaticText2", "StaticText4", "StaticText5"}) {
            const QFontMetrics fm(a->c(n)->font());
            QVERIFY2(fm.horizontalAdvance(a->text(n)) <= a->c(n)->width(), n);
        }
    }

    void contents()
    {
        frmContents* w = frmContents::instance();
        QVERIFY(atDesignSize(w));
        VERIFY_NONE_CUT(cutCaptions(w));
        // A chapter's high score, and a new one, beside the highest score there is.
        w->setText("txtLastScore", "100");
        w->setShown("lblPercent", true);
        VERIFY_NONE_CUT(cutWith(w, "lblScore", {"High Score -->", "New High Score --> "}));
        w->setText("lblScore", "New High Score --> ");
        VERIFY_NONE_CUT(cutWith(w, "txtLastScore", {"100", "0"}));
        // Every control the chapter tools show.
        for (const QString& n : w->controlNames())
            if (w->has(n) && w->c(n)->parentWidget() == w->c("grpVeltrane")) w->c(n)->show();
        w->c("grpVeltrane")->show();
        VERIFY_NONE_CUT(cutCaptions(w));
    }

    void mainWindow()
    {
        frmMain* w = testing::openMain("Alpha");
        QVERIFY(atDesignSize(w));
        VERIFY_NONE_CUT(cutCaptions(w));
        VERIFY_NONE_CUT(cutWith(w, "lblTime", clockTexts()));
        VERIFY_NONE_CUT(cutWith(w, "lblDate", dateTexts()));
        VERIFY_NONE_CUT(cutWith(w, "txtTimer2", {"00:00", "59:59", "88:88"}));
        VERIFY_NONE_CUT(cutWith(w, "lblScore", {"100%"}));
    }

    void input()
    {
        frmInput* d = frmInput::instance();
        d->setText("lblTitle", "How Many Questions Would Like For This Test?");
        QVERIFY(atDesignSize(d));
        VERIFY_NONE_CUT(cutCaptions(d));
    }

    void reviewPrintCentreAndTerms()
    {
        testing::openMain("Alpha");
        Window* windows[] = {frmRead::instance(), frmBuild::instance(), frmTerms::instance(), frmVocab::instance()};
        for (Window* w : windows) {
            QVERIFY(atDesignSize(w));
            VERIFY_NONE_CUT(cutCaptions(w));
        }
    }

    // The editing state, and the teaching-text and attachment windows.
    void editing()
    {
        frmMain* m = testing::openMain("Alpha");
        VERIFY_NONE_CUT(cutWith(m, "lblState", {"Locked", "Unlocked", "New"}));
        m->push("cmdTeach");
        m->push("cmdImage");
        QVERIFY(frmTeach::exists() && frmImage::exists());
        Window* windows[] = {frmTeach::existing(), frmImage::existing()};
        for (Window* w : windows) {
            QVERIFY(atDesignSize(w));
            VERIFY_NONE_CUT(cutCaptions(w));
        }
        VERIFY_NONE_CUT(cutWith(windows[1], "cmdRead", {"Help", "Stop"}));
    }

    // Every window class of the program is measured above.
    void everyWindowIsMeasured()
    {
        const QString src = QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath("../src");
        QVERIFY2(QFileInfo(src + "/app/frmsplash.h").isFile(), qPrintable(src));
        const QStringList measured = {"frmSplash", "frmAbout", "frmContents", "frmMain",
                                      "frmInput",  "frmRead",  "frmBuild",    "frmTerms", "frmVocab",
                                      "frmTeach",  "frmImage"};
        const QRegularExpression windowClass("class\\s+(\\w+)\\s*:\\s*public\\s+(?:Elastic)?Window\\b");
        QStringList found;
        QDirIterator it(src, {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (file.contains("/platform/")) continue;  // the window classes themselves
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            auto m = windowClass.globalMatch(QString::fromUtf8(f.readAll()));
            while (m.hasNext()) found << m.next().captured(1);
        }
        QVERIFY(found.size() >= measured.size());
        for (const QString& c : found) QVERIFY2(measured.contains(c), qPrintable(c + " is not measured"));
    }
};

QTEST_MAIN(TestCaptions)
#include "test_captions.moc"
