// Whether every skin leaves its labels readable: for each skin the table of
// contents and the main test window (with each of its side panels) are shown
// at their design size, and the text of every visible label and check-box
// caption is measured against what lies under it.
//
// The measure: the window is grabbed once with the texts drawn in a
// transparent colour, so the grab shows what lies under each text. Under the
// text's bounding rectangle every pixel gives the WCAG 2 contrast ratio
// between the text's colour and that pixel (relative luminances, (L1 + 0.05)
// / (L2 + 0.05)). A photograph is never even, so a label is judged by the
// contrast that 90% of the pixels under its text reach at least (the 10th
// percentile), and that must be 3:1, WCAG's minimum for large text and for
// the parts of a user interface. Text fields, lists and buttons paint their
// own ground and are not measured.
//
// QF_CONTRAST_SHOTS=<folder> saves each grab there (with and without the
// texts) for a look at the pictures.
#include "contents/frmcontents.h"
#include "testsupport.h"
#include "testwindow/frmmain.h"

#include "appearance/skins.h"
#include "platform/controls.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double kMinimumContrast = 3.0;
constexpr double kShareAtLeast = 0.9;  // of the pixels under a text

// WCAG 2 relative luminance of an sRGB colour.
double luminance(QRgb c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// A control whose text is drawn straight over whatever lies behind it.
bool drawsOverTheBackdrop(QWidget* w)
{
    return qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
}

QString textOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) return Label::withLineBreaks(l->text());
    return static_cast<QAbstractButton*>(w)->text();
}

// Where the control draws its text, in its own coordinates.
QRect textRect(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        return l->fontMetrics().boundingRect(l->contentsRect(), flags, textOf(l)) & l->contentsRect();
    }
    auto* b = static_cast<QAbstractButton*>(w);
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const bool check = qobject_cast<QCheckBox*>(b);
    const QRect contents =
        b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
    return b->fontMetrics().boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, b->text()) &
           contents;
}

// `r` of `w` in `area`'s coordinates, less what the containers cut off.
QRect inArea(QWidget* w, QRect r, QWidget* area)
{
    for (QWidget* p = w; p && p != area; p = p->parentWidget()) {
        r = r.translated(p->pos()) & p->parentWidget()->rect();
    }
    return r;
}

// What a text reads like on the window.
struct Reading {
    QString label;
    double contrast = 0;  // the 10th percentile of the ratios under its text
};

class Measure {
public:
    explicit Measure(Window* w) : w_(w) {}

    // Reads every visible text of the window; `where` names the grab.
    QList<Reading> read(const QString& where)
    {
        QList<QWidget*> texts;
        for (const QString& name : w_->controlNames()) {
            if (!w_->has(name)) continue;  // a timer
            QWidget* c = w_->c(name);
            if (drawsOverTheBackdrop(c) && c->isVisibleTo(w_) && !textOf(c).trimmed().isEmpty()) texts << c;
        }
        QList<QPalette> kept;
        for (QWidget* c : texts) {
            kept << c->palette();
            QPalette p = c->palette();
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                p.setColor(role, Qt::transparent);
            c->setPalette(p);
        }
        const QImage ground = w_->area()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int i = 0; i < texts.size(); ++i) texts[i]->setPalette(kept[i]);
        save(where, ground);

        QList<Reading> r;
        for (QWidget* c : texts) {
            const QRect rect = inArea(c, textRect(c), w_->area()) & ground.rect();
            if (rect.isEmpty()) continue;
            const QColor ink = c->palette().color(c->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                                  c->foregroundRole());
            const double inkL = luminance(ink.rgb());
            std::vector<double> ratios;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    ratios.push_back(contrast(inkL, luminance(ground.pixel(x, y))));
            const auto at = ratios.begin() + std::ptrdiff_t((1 - kShareAtLeast) * double(ratios.size()));
            std::nth_element(ratios.begin(), at, ratios.end());
            r << Reading{c->objectName(), *at};
        }
        return r;
    }

private:
    void save(const QString& where, const QImage& ground) const
    {
        const QString folder = qEnvironmentVariable("QF_CONTRAST_SHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        const QString base = QDir(folder).filePath(QString(where).replace(' ', '_'));
        ground.save(base + "-ground.png");
        w_->area()->grab().save(base + ".png");
    }

    Window* w_;
};

// Shows a window at its design size.
void showAtDesignSize(Window* w)
{
    w->showNormal();
    w->resize(w->designSize());
    testing::settle();
    w->resize(w->designSize() + (w->size() - w->area()->size()));  // less the menu bar
    testing::settle();
    QCOMPARE(w->area()->size(), w->designSize());
}

}  // namespace

class SkinContrastTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    // Every reading of the row, with the window and view it was taken in.
    QList<QPair<QString, Reading>> readings_;

    frmContents* contents()
    {
        frmContents* w = testing::openContents();
        showAtDesignSize(w);
        return w;
    }
    void choose(frmContents* w, const QString& skin)
    {
        auto* popup = w->c<PopupMenu>("cmbSkin");
        const int i = popup->findText(skin);
        QVERIFY2(i >= 0, qPrintable(skin));
        popup->setListIndex(i);
        testing::settle();
    }
    void take(Window* w, const QString& skin, const QString& where)
    {
        for (const Reading& r : Measure(w).read(skin + " " + where)) readings_ << qMakePair(where, r);
    }
    // Reports the row's worst text and fails on every text below the minimum.
    void judge(const QString& skin)
    {
        QVERIFY(!readings_.isEmpty());
        const auto worst = std::min_element(readings_.begin(), readings_.end(), [](const auto& a, const auto& b) {
            return a.second.contrast < b.second.contrast;
        });
        qInfo("%s: worst %s (%s) %.2f:1", qPrintable(skin), qPrintable(worst->second.label), qPrintable(worst->first),
              worst->second.contrast);
        QStringList low;
        for (const auto& [where, r] : readings_)
            if (r.contrast < kMinimumContrast)
                low << QString("%1 (%2) %3:1").arg(r.label, where).arg(r.contrast, 0, 'f', 2);
        QVERIFY2(low.isEmpty(), qPrintable(skin + ": " + low.join(", ")));
    }
    void skinRows()
    {
        QTest::addColumn<QString>("skin");
        for (const QString& s : Skins::names()) QTest::newRow(qPrintable(s)) << s;
    }

    // The main test window in the skin of the moment, with the question card
    // and with each side panel that lies over the backdrop.
    void mainWindowViews(const QString& skin)
    {
        struct View {
            const char* name;
            std::function<void(frmMain*)> open;
            const char* panel;
        };
        const View views[] = {
            {"card", [](frmMain*) {}, "Canvas1"},
            {"notes", [](frmMain* w) { w->push("cmdNotes"); }, "grp2"},
            {"copy", [](frmMain* w) { w->push("cmdTransfer"); }, "grpVeltrane"},
            {"random test", [](frmMain* w) { w->menu("RandomMultiple"); }, "canChapters"},
            {"saved sessions", [](frmMain* w) { w->push("cmdRecall"); }, "CanRecall"},
            {"type", [](frmMain* w) { w->menu("ChangeType"); }, "canFont"},
        };
        for (const View& v : views) {
            frmMain* w = testing::openMain("Alpha");
            showAtDesignSize(w);
            v.open(w);
            testing::settle();
            QVERIFY2(w->shown(v.panel), v.name);
            take(w, skin, QString("main, ") + v.name);
            w->closeWindow();
            testing::settle();
        }
    }

private slots:
    void initTestCase()
    {
        const bankmaker::Bank b = testing::smallBank();
        bank_ = std::make_unique<TestBank>(&b);
    }
    void init()
    {
        testing::failOnWrongNames();
        readings_.clear();
    }
    void cleanup() { testing::closeAllWindows(); }
    void cleanupTestCase() { bank_.reset(); }

    // The table of contents with the skin just chosen, and opened again with
    // it stored (the two take their label colours from different tables).
    void contentsWindow_data() { skinRows(); }
    void contentsWindow()
    {
        QFETCH(QString, skin);
        frmContents* w = contents();
        choose(w, skin);
        QCOMPARE(w->skinName(), skin);
        take(w, skin, "contents, chosen");
        w->closeWindow();
        testing::settle();
        w = contents();
        QCOMPARE(w->skinName(), skin);
        take(w, skin, "contents, opening");
        judge(skin);
    }

    // A stored skin that names no skin: no picture, and every text readable
    // on the plain window, in the table of contents and the main test window.
    void storedNameOfNoSkin_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("first word") << "Beach";
        QTest::newRow("trailing blank") << "Beach 1 ";
        QTest::newRow("unknown") << "Blue Lining";
    }
    void storedNameOfNoSkin()
    {
        QFETCH(QString, stored);
        bank_->rows().db().SQLExecute("update Settings1 set skin=?", {stored});
        frmContents* w = contents();
        QCOMPARE(w->skinName(), stored);
        QVERIFY(!w->backdrop());
        take(w, "no skin", "contents, opening");
        mainWindowViews("no skin");
        judge(QString("stored \"%1\"").arg(stored));
    }

    // The main test window opened in the skin, with the question card and
    // with each side panel that lies over the backdrop.
    void mainWindow_data() { skinRows(); }
    void mainWindow()
    {
        QFETCH(QString, skin);
        choose(contents(), skin);
        mainWindowViews(skin);
        judge(skin);
    }
};

QTEST_MAIN(SkinContrastTest)
#include "test_skin_contrast.moc"
