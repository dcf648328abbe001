// Handlers registered by the class that owns a behaviour: a binding runs on
// a real click, key, press, timer tick and menu choice, and through push(),
// raise() and menu() as tests drive windows; a method is no handler unless it
// is bound; a binding to a name that is no control or menu item, and a second
// binding of an event, fail loudly, also when the window binds its own as it
// is made.
#include "platform/menubar.h"
#include "platform/spell.h"
#include "platform/ui.h"
#include "platform/window.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// A window with a button, a field, a label, a list, a spelling area, a timer
// and a bar of two items; one method named as a handler, never bound.
class BoundWindow : public Window {
    Q_OBJECT
public:
    int byName = 0;
    Q_INVOKABLE void cmdNamed_Action() { ++byName; }

protected:
    void Layout() override
    {
        setMenuBarObject(new MenuBar({{"FileMenu", "", "&File", ""},
                                      {"FileGo", "FileMenu", "&Go", ""},
                                      {"FileStop", "FileMenu", "&Stop", ""}},
                                     this));
        setDesignSize(300, 200);
        add("cmdGo", Kind::PushButton, "", 10, 10, 80, 20, "Go");
        add("cmdNamed", Kind::PushButton, "", 100, 10, 80, 20, "Named");
        add("txtIn", Kind::TextField, "", 10, 40, 120, 20);
        add("lblHere", Kind::Label, "", 10, 70, 120, 20, "Here");
        add("List1", Kind::ListBox, "", 150, 40, 120, 60);
        add("txtNotes", Kind::TextArea, "", 10, 110, 200, 60);
        add("Timer1", Kind::Timer, "", 0, 0, 0, 0, "", "mode=0|period=100");
    }
};

// A window that binds its own handlers as it is made, one of them to a name
// it does not have and one event twice.
class CarelessWindow : public Window {
    Q_OBJECT
public:
    int runs = 0;

protected:
    void Layout() override
    {
        setDesignSize(100, 50);
        add("cmdGo", Kind::PushButton, "", 10, 10, 80, 20, "Go");
    }
    void bindHandlers() override
    {
        bindAction("cmdGo", [this] { runs += 1; });
        bindAction("cmdGoo", [this] { runs += 10; });
        bindAction("cmdGo", [this] { runs += 100; });
    }
};

// The owner of a behaviour: it binds its controls' events itself.
class Owner {
public:
    explicit Owner(Window& w)
    {
        w.bindAction("cmdGo", this, &Owner::go);
        w.bindMenu("FileGo", this, &Owner::go);
        w.bindMouseDown("lblHere", this, &Owner::press);
        w.bindKeyDown("txtIn", this, &Owner::key);
        w.bindKeyDown("txtNotes", [this](const QString& k) {
            notesKeys += k;
            return false;
        });
        w.bindChange("List1", [this] { ++changes; });
        w.bindAction("Timer1", [this] { ++ticks; });
        w.bindAction("cmdNamed", [this] { ++runs; });
        w.bindContextMenu("txtNotes", [](QMenu* menu, int, int) {
            menu->addAction("Mine");
            return true;
        });
    }
    void go() { ++runs; }
    bool press(int x, int y)
    {
        pressedAt = QPoint(x, y);
        return true;
    }
    bool key(const QString& k)
    {
        keys += k;
        return k == "x";  // x is consumed
    }

    int runs = 0, changes = 0, ticks = 0;
    QPoint pressedAt{-1, -1};
    QString keys, notesKeys;
};

}  // namespace

class TestBindings : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::failOnWrongNames(); }

    void aBindingRunsOnTheEventAndThroughPushRaiseAndMenu()
    {
        BoundWindow w;
        w.build();
        Owner o(w);
        w.show();

        QTest::mouseClick(w.c("cmdGo"), Qt::LeftButton);
        QCOMPARE(o.runs, 1);
        QVERIFY(w.push("cmdGo"));
        QCOMPARE(o.runs, 2);
        QVERIFY(!w.menu("FileGo"));  // ran; a registered item handler gives no result
        QCOMPARE(o.runs, 3);
        w.menuItem("FileGo")->trigger();
        QCOMPARE(o.runs, 4);
        QVERIFY(w.handles("_FileGo_Action"));
        QVERIFY(!w.handles("_FileStop_Action"));
        QVERIFY(w.handles("cmdGo_Action"));

        QTest::mouseClick(w.c("lblHere"), Qt::LeftButton, {}, QPoint(5, 6));
        QCOMPARE(o.pressedAt, QPoint(5, 6));
        QVERIFY(w.raise("lblHere", "MouseDown", {7, 8}));
        QCOMPARE(o.pressedAt, QPoint(7, 8));

        auto* field = w.c<QLineEdit>("txtIn");
        QTest::keyClicks(field, "axb");
        QCOMPARE(o.keys, QString("axb"));
        QCOMPARE(field->text(), QString("ab"));  // x was consumed
        QVERIFY(w.raise("txtIn", "KeyDown", {QString("x")}));
        QTest::keyClicks(w.c("txtNotes"), "q");
        QCOMPARE(o.notesKeys, QString("q"));

        w.c<ListBox>("List1")->addRow("one");
        w.c<ListBox>("List1")->setCurrentItem(w.c<ListBox>("List1")->topLevelItem(0));
        QVERIFY(o.changes >= 1);
        w.timer("Timer1")->fire();
        QCOMPARE(o.ticks, 1);

        QMenu menu;
        QVERIFY(w.contextMenu("txtNotes", &menu, 0, 0));
        QCOMPARE(menu.actions().size(), 1);
    }

    // Handlers are not looked up by their names: a method named like one
    // (and invokable) runs nothing until it is bound.
    void onlyABindingRuns()
    {
        BoundWindow w;
        w.build();
        w.show();
        QVERIFY(!w.push("cmdNamed"));
        QTest::mouseClick(w.c("cmdNamed"), Qt::LeftButton);
        QCOMPARE(w.byName, 0);
        QVERIFY(!w.handles("cmdNamed_Action"));
        Owner o(w);
        QVERIFY(w.push("cmdNamed"));
        QCOMPARE(w.byName, 0);
        QCOMPARE(o.runs, 1);
    }

    // A second binding of an event is an error: the first one stays.
    void aSecondBindingFailsAndKeepsTheFirst()
    {
#ifdef QT_DEBUG
        QSKIP("a debug build stops at a second binding");
#endif
        BoundWindow w;
        w.build();
        Owner o(w);
        int second = 0;
        QTest::ignoreMessage(QtWarningMsg, "BoundWindow: cmdGo_Action bound twice");
        w.bindAction("cmdGo", [&] { ++second; });
        QTest::ignoreMessage(QtWarningMsg, "BoundWindow: lblHere_MouseDown bound twice");
        w.bindMouseDown("lblHere", [&](int, int) { return ++second > 0; });
        QTest::ignoreMessage(QtWarningMsg, "BoundWindow: txtNotes_MagicSpellerTA_KeyDown bound twice");
        w.bindKeyDown("txtNotes", [&](const QString&) { return ++second > 0; });
        QTest::ignoreMessage(QtWarningMsg, "BoundWindow: _FileGo_Action bound twice");
        w.bindMenu("FileGo", [&] { ++second; });
        QVERIFY(w.push("cmdGo"));
        QVERIFY(w.raise("lblHere", "MouseDown", {1, 2}));
        QVERIFY(!w.raise("txtNotes", "MagicSpellerTA_KeyDown", {QString("k")}));
        w.menu("FileGo");
        QCOMPARE(second, 0);
        QCOMPARE(o.runs, 2);
        QCOMPARE(o.pressedAt, QPoint(1, 2));
        QCOMPARE(o.notesKeys, QString("k"));
        // Every test fails on such a warning it did not expect.
        QVERIFY(QRegularExpression("bound twice").match("BoundWindow: cmdGo_Action bound twice").hasMatch());
    }

    // A window's own bindings are checked as it is made.
    void aWindowsOwnBindingsAreCheckedAsItIsMade()
    {
#ifdef QT_DEBUG
        QSKIP("a debug build stops at a wrong binding");
#endif
        CarelessWindow w;
        QTest::ignoreMessage(QtWarningMsg, "CarelessWindow: binding to no control named cmdGoo");
        QTest::ignoreMessage(QtWarningMsg, "CarelessWindow: cmdGo_Action bound twice");
        w.build();
        QVERIFY(w.push("cmdGo"));
        QCOMPARE(w.runs, 1);
    }

    void anOpenBoundLateRunsAtOnce()
    {
        BoundWindow w;
        w.build();
        int opened = 0;
        w.bindOpen("List1", [&] { ++opened; });
        QCOMPARE(opened, 1);
    }

    // A box or chooser belongs to the window whose handler asks for it (the
    // innermost one on screen), else to the active window; as it closes,
    // that window is the active one again, wherever the focus went meanwhile.
    // A window that shows while a box waits for its answer (a timer that
    // fired inside the box's loop: the splash's launch) leaves the box on top
    // and active, where it can be answered.
    void aWindowShownUnderABoxLeavesTheBoxOnTop()
    {
        BoundWindow asker, late;
        asker.build();
        late.build();
        asker.show();
        // Compared as addresses only: the box is gone once answered.
        const QWidget* box = nullptr;
        const QWidget* activeAfter = nullptr;
        QTimer::singleShot(0, [&] {
            box = QApplication::activeModalWidget();
            late.show();
            QTimer::singleShot(100, [&] {
                activeAfter = QApplication::activeWindow();
                if (QWidget* up = QApplication::activeModalWidget()) up->close();
            });
        });
        Ui::setRecording(false);
        Ui::message("Asked");
        Ui::setRecording(true);
        QVERIFY(box);
        QVERIFY(late.isVisible());
        QVERIFY2(activeAfter == box, "the window shown last is active, not the box");
    }

    void aBoxBelongsToTheWindowThatAsks()
    {
        testing::useRecorders();
        BoundWindow asker, other, hidden;
        for (BoundWindow* w : {&asker, &other, &hidden}) w->build();
        asker.show();
        other.show();
        asker.bindAction("cmdGo", [] { Ui::message("Asked"); });
        asker.bindAction("cmdNamed", [&hidden] { hidden.push("cmdGo"); });
        hidden.bindAction("cmdGo", [] { Ui::openFile("Choose", QString()); });
        other.bindAction("cmdGo", [&asker] { asker.push("cmdGo"); });
        other.bindAction("cmdNamed", [] { Ui::confirm("Asked?"); });
        auto activate = [](QWidget* w) {
            w->activateWindow();
            testing::settle();
        };
        Ui::recorder().whileShown = [&activate, &other] { activate(&other); };
        auto owners = [] {
            QList<QWidget*> list;
            for (const QPointer<QWidget>& w : Ui::recorder().owners) list << w.data();
            Ui::recorder().owners.clear();
            return list;
        };

        activate(&other);
        QTest::mouseClick(asker.c("cmdGo"), Qt::LeftButton);  // clicked while the other window is active
        testing::settle();
        QCOMPARE(owners(), QList<QWidget*>{&asker});
        QCOMPARE(QApplication::activeWindow(), &asker);
        asker.push("cmdNamed");  // a hidden window's handler asks: its caller on screen has the chooser
        testing::settle();
        QCOMPARE(owners(), QList<QWidget*>{&asker});
        QCOMPARE(QApplication::activeWindow(), &asker);
        other.push("cmdGo");  // the innermost handler's window has the box
        testing::settle();
        QCOMPARE(owners(), QList<QWidget*>{&asker});
        QCOMPARE(QApplication::activeWindow(), &asker);
        activate(&asker);
        other.push("cmdNamed");
        testing::settle();
        QCOMPARE(owners(), QList<QWidget*>{&other});
        QCOMPARE(QApplication::activeWindow(), &other);
        Ui::recorder().whileShown = nullptr;
        Ui::message("No handler runs");
        QCOMPARE(owners(), QList<QWidget*>{&other});
        QCOMPARE(Ui::recorder().messages, (QStringList{"Asked", "Asked", "No handler runs"}));

        // A window closed while its box is up (by the window system, by a
        // timer) takes the box with it: the box counts as cancelled.
        Ui::setRecording(false);
        QPointer<BoundWindow> closing = new BoundWindow;
        closing->build();
        closing->show();
        bool yes = true;
        closing->bindAction("cmdGo", [&yes] { yes = Ui::confirm("Still there?"); });
        bool overIt = false;
        QTimer::singleShot(0, closing, [&closing, &overIt] {
            QWidget* box = QApplication::activeModalWidget();
            overIt = box && box->parentWidget() == closing;
            if (box && !overIt) box->close();
            closing->closeWindow();
        });
        closing->push("cmdGo");
        Ui::setRecording(true);
        QVERIFY(overIt);
        QVERIFY(!yes);
        QVERIFY(!closing);
        QVERIFY(!Ui::boxShown());
    }

    void aBindingToAWrongNameFailsLoudly()
    {
#ifdef QT_DEBUG
        QSKIP("a debug build stops at a wrong binding");
#endif
        BoundWindow w;
        w.build();
        QTest::ignoreMessage(QtWarningMsg, "BoundWindow: binding to no control named cmdGoo");
        w.bindAction("cmdGoo", [] {});
        QTest::ignoreMessage(QtWarningMsg, "BoundWindow: binding to no menu item named FileGoo");
        w.bindMenu("FileGoo", [] {});
        QTest::ignoreMessage(QtWarningMsg, "BoundWindow: binding to no control named FileGo");
        w.bindAction("FileGo", [] {});  // a menu item is no control
        QTest::ignoreMessage(QtWarningMsg, "BoundWindow: binding to no menu item named cmdGo");
        w.bindMenu("cmdGo", [] {});
        // Every test fails on such a warning it did not expect.
        QVERIFY(QRegularExpression("no (control|timer|handler|menu item) named")
                    .match("BoundWindow: binding to no menu item named FileGoo")
                    .hasMatch());
    }
};

QTEST_MAIN(TestBindings)
#include "test_bindings.moc"
