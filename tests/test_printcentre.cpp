// The print centre window: its controls, its opening (title, stored settings,
// question count, window mode), the print settings stored and read back
// ("Change", the typeface popup, the colour swatches, "Defaults"), the title
// options, Exit, and the one colour codec.
#include "fixture_printcentre.h"
#include "platform/colours.h"
#include "shell/showwindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

using printfixture::openPrintCentre;

// Tests of the print centre window (frmBuild). Each test function, and each data row, runs between
// fresh_.open() in init and fresh_.close() in cleanup, so whatever one test stores in Settings1 is
// set up afresh for the next.
class TestPrintCentre : public QObject {
    Q_OBJECT
    printfixture::FreshBank fresh_;

    // Reads one column of Settings1 straight from the bank. A check then sees what was written to
    // storage, not what the window shows. The column name is pasted into the SQL text as given.
    QString stored(const QString& column) const { return fresh_.bank->value("select " + column + " from Settings1"); }
    // A stored colour is shown as the fill of a swatch shape, so a swatch's fill is what the
    // window made of the stored value.
    QColor fill(frmBuild* w, const char* swatch) const { return w->c<RectShape>(swatch)->fillColor(); }

private slots:
    void init() { fresh_.open(); }
    void cleanup() { fresh_.close(); }

    void controls();
    void opening_data();
    void opening();
    void openingFollowsTheContentsWindowMode();
    void openedWithNoTestOpen();
    void questionPrintoutsWithNoTestOpen_data();
    void questionPrintoutsWithNoTestOpen();
    void settingsRoundTrip();
    void storesWriteOnlyTheirColumns();
    void failedStoreIsAMessage();
    void titleOptions();
    void exitHandsTheFontsToTheTestWindow();
    void exitOfTheLastWindowQuits();
    void colourCodec_data();
    void colourCodec();
};

void TestPrintCentre::controls()
{
    frmBuild* w = openPrintCentre("Rocks");
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QString("Quillfen Printing Center"));
    const QList<QPair<const char*, const char*>> captions = {
        {"optNoAnswers", "Print Test Without Answers"},
        {"optAnswers", "Print Test With Answers"},
        {"optNotes", "Print Test With Notes But No Answers"},
        {"optNotesAnswers", "Print Test With Notes And Answers"},
        {"cmdBuild", "Build Test "},
        {"cmdAnswers", "Print Answers"},
        {"cmdAnswerSheet", "Print Answer Sheets"},
        {"cmdCorrection", "Print Answer Sheet Correction Key"},
        {"PushButton1", "Print Question And Correct Answer"},
        {"cmdPrintPictures", "Print Questions With Images"},
        {"optDefaultTitle", "Use Default Title"},
        {"optCustomTitle", "Custom Title"},
        {"StaticText7", "Text  Color"},
        {"cmdChange", "Change"},
        {"cmdRestore", "Defaults"},
        {"cmCustomTest", "Print Your Custom Test"},
        {"cmdCustomJeopardy", "Print Your Custom Jeopardy Test"},
        {"cmdGlossary", "Print Terminology Glossary"},
        {"chkNumbered", "Number?"},
        {"cmdTermTest", "Random Terminology Test"},
        {"cmdRanJep", "Random Jeopardy Test"},
        {"cmdFlash1", "Print Side 1 Of Flashcards"},
        {"cmdFlash2", "Print Side 2 Of Flashcards"},
        {"cmdRead", "Help"},
        {"cmdExit", "Exit"},
    };
    // Captions are compared exactly, so "Build Test " with its trailing blank and "Text  Color"
    // with two blanks must stay as they are.
    for (const auto& [name, caption] : captions) QCOMPARE(w->text(name), QString(caption));
    for (const char* hidden : {"txtN", "txtP", "txtTerms", "txtDef", "txtCount", "cmdTitleColor", "cmdTextColor"})
        QVERIFY(!w->shown(hidden));
    QCOMPARE(w->c<PopupMenu>("popFont")->itemText(0), QString("Change Font"));
    // The first entry is the fixed "Change Font"; how many entries follow depends on the fonts
    // installed on the machine.
    QVERIFY(w->c<PopupMenu>("popFont")->count() > 1);  // the installed fonts follow
    QVERIFY(w->c<QRadioButton>("optDefaultTitle")->isChecked());

    // "Build Test " waits for a print option and stays enabled after one.
    QVERIFY(!w->enabledOf("cmdBuild"));
    // Choosing any of the four print options enables "Build Test ", which starts disabled.
    w->c<QRadioButton>("optNotes")->click();
    QVERIFY(w->enabledOf("cmdBuild"));
    w->c<QRadioButton>("optAnswers")->click();
    QVERIFY(w->enabledOf("cmdBuild"));
    // The options form one exclusive group: choosing "optAnswers" unchecks "optNotes".
    QVERIFY(!w->c<QRadioButton>("optNotes")->isChecked());
    // No print dialog is counted, because picking an option only enables the button.
    QCOMPARE(PageGraphics::recorder().dialogs, 0);  // choosing prints nothing
}

// The key is passed to openPrintCentre. A chapter key comes back as the title in the case it was
// given, while "All" in any case becomes "All Chapters". The count is txtCount for the fixture
// bank.
void TestPrintCentre::opening_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("count");
    QTest::newRow("chapter") << "Rocks" << "Rocks" << "5";
    QTest::newRow("chapter in another case") << "rocks" << "rocks" << "5";
    QTest::newRow("whole bank") << "All" << "All Chapters" << "114";
    QTest::newRow("whole bank in capitals") << "ALL" << "All Chapters" << "114";
}

void TestPrintCentre::opening()
{
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(QString, count);
    {
        // The braces end db's lifetime before the window is opened and reads the settings.
        auto db = fresh_.bank->open();
        // The columns hold the typeface, the screen size (fontbold, shown in txtFontSize) and the
        // print size (fontItal, shown in txtPrintFont). The colours use two stored forms:
        // "&h0000FF" in BBGGRR order is red for the title swatch, and decimal 65280 is 0x00FF00,
        // green, for the text swatch.
        QVERIFY(db->SQLExecute("update Settings1 set fontmain=?, fontbold=?, fontItal=?, fontColor=?, backcolor=?",
                               {"Liberation Serif", "18", "11", "&h0000FF", "65280"}));
    }
    frmBuild* w = openPrintCentre(key);
    QCOMPARE(w->text("txtTestTitle"), title);
    QCOMPARE(w->text("txtCount"), count);
    QCOMPARE(w->text("txtFontSize"), QString("18"));
    QCOMPARE(w->text("txtPrintFont"), QString("11"));
    QCOMPARE(fill(w, "recTitleColor"), QColor(Qt::red));
    QCOMPARE(fill(w, "recTextColor"), QColor(0, 255, 0));
    // Not maximised, since txtDetect on the contents window is not "Max" here (see the next test).
    QVERIFY(!(w->windowState() & Qt::WindowMaximized));
    QVERIFY(Ui::recorder().messages.isEmpty());
    // txtFont is checked on the window opened again from the main window's Build button, after the
    // first one has been closed and the deletion settled.
    w->closeWindow();
    testing::settle();
    frmMain::existing()->push("cmdBuild");
    QCOMPARE(frmBuild::existing()->text("txtFont"), QString("Liberation Serif"));
}

void TestPrintCentre::openingFollowsTheContentsWindowMode()
{
    // "Max" in the contents window's txtDetect makes the print centre open maximised.
    frmContents::instance()->setText("txtDetect", "Max");
    QVERIFY(openPrintCentre("Rocks")->windowState() & Qt::WindowMaximized);
}

// The visible windows of the program, by class.
static QStringList visibleWindows()
{
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown << w->metaObject()->className();
    // Sorted, so the comparisons below do not depend on the order of the top-level widgets.
    shown.sort();
    return shown;
}

void TestPrintCentre::openedWithNoTestOpen()
{
    // As from the vocabulary builder over the table of contents: the print
    // centre opens no test of its own, asks nothing and prints the terms.
    showWindow<frmContents>()->setText("txtK", "");
    frmBuild* w = showWindow<frmBuild>();
    testing::settle();
    QVERIFY(!frmMain::exists());
    // Only the contents and print centre windows are on screen. No main test window was made for
    // the print centre.
    QCOMPARE(visibleWindows(), (QStringList{"frmBuild", "frmContents"}));
    QCOMPARE(Ui::recorder().questions, QStringList());
    QCOMPARE(Ui::recorder().messages, QStringList());
    QCOMPARE(w->text("txtTestTitle"), QString());
    QCOMPARE(w->text("txtCount"), QString("0"));
    w->setText("txtFont", "DejaVu Sans");

    // "Use Default Title" has no question on screen to take a chapter from.
    w->c<QRadioButton>("optCustomTitle")->click();
    w->c<QRadioButton>("optDefaultTitle")->click();
    // With no question on screen, the default title stays empty instead of taking a chapter.
    QCOMPARE(w->text("txtTestTitle"), QString());

    w->push("cmdGlossary");
    // Exactly one print dialog is counted, for the glossary.
    QCOMPARE(PageGraphics::recorder().dialogs, 1);
    const QStringList printed = printfixture::printedTexts(printfixture::lastPrinted());
    // The first printed text is the glossary's heading. Entries follow as "term - definition".
    QCOMPARE(printed.value(0), QString("Glossary"));
    QVERIFY(printed.contains("Magma - Molten rock below ground"));
    w->setText("txtRanTest", "2");
    w->push("cmdTermTest");
    // The printed list now holds two jobs, the glossary and the term test with "2" in txtRanTest.
    QCOMPARE(PageGraphics::recorder().printed.size(), 2);

    // Exit leaves the table of contents as it was.
    w->push("cmdExit");
    testing::settle();
    QVERIFY(!frmBuild::exists());
    QVERIFY(!frmMain::exists());
    QCOMPARE(visibleWindows(), QStringList{"frmContents"});
    QCOMPARE(Ui::recorder().questions, QStringList());
    QCOMPARE(Ui::recorder().messages, QStringList());
    // Exit asks for no quit, because the contents window is still visible (compare
    // exitOfTheLastWindowQuits).
    QVERIFY(!Ui::quitRequested());
}

void TestPrintCentre::questionPrintoutsWithNoTestOpen_data()
{
    // An empty option means the button is pushed without choosing a print option first.
    QTest::addColumn<QString>("option");  // chosen before the button ("" none)
    QTest::addColumn<QString>("button");
    // Each of the four print options is paired with "Build Test "; each other question button gets
    // a row of its own with no option.
    for (const char* option : {"optNoAnswers", "optAnswers", "optNotes", "optNotesAnswers"})
        QTest::newRow(option) << option << "cmdBuild";
    for (const char* button : {"PushButton1", "cmdPrintPictures", "cmdAnswers", "cmdAnswerSheet", "cmdCorrection",
                               "cmdFlash1", "cmdFlash2"})
        QTest::newRow(button) << "" << button;
}

void TestPrintCentre::questionPrintoutsWithNoTestOpen()
{
    QFETCH(QString, option);
    QFETCH(QString, button);
    showWindow<frmContents>();
    frmBuild* w = showWindow<frmBuild>();
    if (!option.isEmpty()) w->c<QRadioButton>(qPrintable(option))->click();
    w->push(button);
    testing::settle();
    // Every question printout gives this one message and nothing more: no question, no print
    // dialog, no output, and no main window made.
    QCOMPARE(Ui::recorder().messages,
             QStringList{"There is no test open to print. Open a chapter in the table of contents first."});
    QCOMPARE(Ui::recorder().questions, QStringList());
    QCOMPARE(PageGraphics::recorder().dialogs, 0);
    QVERIFY(PageGraphics::recorder().printed.isEmpty());
    QVERIFY(!frmMain::exists());
    QCOMPARE(visibleWindows(), (QStringList{"frmBuild", "frmContents"}));
}

void TestPrintCentre::settingsRoundTrip()
{
    frmBuild* w = openPrintCentre("Rocks");
    // The apostrophe checks that a quote in the typeface name reaches storage intact through the
    // SQL.
    w->setText("txtFont", "O'Hara Sans");
    w->setText("txtFontSize", "16");
    w->setText("txtPrintFont", "12");
    // "Change" writes the typeface and both sizes to their three columns.
    w->push("cmdChange");
    QCOMPARE(stored("fontmain"), QString("O'Hara Sans"));
    QCOMPARE(stored("fontbold"), QString("16"));
    QCOMPARE(stored("fontItal"), QString("12"));

    // The swatches: a click opens the picker at black; a choice is stored,
    // a cancel changes nothing.
    Ui::recorder().colours = {QColor(0x12, 0x34, 0x56)};
    // Each picker takes the next colour queued in the recorder. The choice is stored in the
    // "#rrggbb" form, whatever form the column held before.
    w->raise("recTitleColor", "MouseDown", {1, 1});
    QCOMPARE(stored("fontColor"), QString("#123456"));
    QCOMPARE(fill(w, "recTitleColor"), QColor(0x12, 0x34, 0x56));
    Ui::recorder().colours = {QColor(Qt::blue)};
    // A key press on a swatch opens the picker just as a mouse press does.
    w->raise("recTextColor", "KeyDown", {QString("x")});
    QCOMPARE(stored("backcolor"), QString("#0000ff"));
    // The one queued colour was used by the key press, so this picker counts as cancelled: the
    // stored value and the fill stay blue.
    w->raise("recTextColor", "MouseDown", {1, 1});  // cancelled
    QCOMPARE(stored("backcolor"), QString("#0000ff"));
    QCOMPARE(fill(w, "recTextColor"), QColor(Qt::blue));

    // The popup stores the typeface and the screen size, not the print size.
    w->setText("txtPrintFont", "30");
    w->setText("txtFontSize", "20");
    auto* popup = w->c<PopupMenu>("popFont");
    // Choosing from the popup copies the typeface into txtFont and stores it with the screen size
    // 20. fontItal keeps 12 although txtPrintFont now reads 30.
    popup->setCurrentIndex(popup->findText("DejaVu Serif"));
    QCOMPARE(w->text("txtFont"), QString("DejaVu Serif"));
    QCOMPARE(stored("fontmain"), QString("DejaVu Serif"));
    QCOMPARE(stored("fontbold"), QString("20"));
    QCOMPARE(stored("fontItal"), QString("12"));

    // Reopened: the stored values, not the unstored print size.
    w->closeWindow();
    testing::settle();
    frmMain::existing()->push("cmdBuild");
    w = frmBuild::existing();
    QCOMPARE(w->text("txtFont"), QString("DejaVu Serif"));
    QCOMPARE(w->text("txtFontSize"), QString("20"));
    // The print size shown after reopening is the stored 12, not the unstored 30.
    QCOMPARE(w->text("txtPrintFont"), QString("12"));
    QCOMPARE(fill(w, "recTitleColor"), QColor(0x12, 0x34, 0x56));
    QCOMPARE(fill(w, "recTextColor"), QColor(Qt::blue));

    // "Defaults": typeface and sizes only.
    w->setText("txtTestTitle", "My title");
    // "Defaults" resets to "System", 0 and 10 and stores them. The colours and the title text are
    // left as they were.
    w->push("cmdRestore");
    QCOMPARE(w->text("txtFont"), QString("System"));
    QCOMPARE(w->text("txtFontSize"), QString("0"));
    QCOMPARE(w->text("txtPrintFont"), QString("10"));
    QCOMPARE(stored("fontmain"), QString("System"));
    QCOMPARE(stored("fontbold"), QString("0"));
    QCOMPARE(stored("fontItal"), QString("10"));
    QCOMPARE(stored("fontColor"), QString("#123456"));
    QCOMPARE(w->text("txtTestTitle"), QString("My title"));
    QVERIFY(Ui::recorder().messages.isEmpty());
}

void TestPrintCentre::storesWriteOnlyTheirColumns()
{
    frmBuild* w = openPrintCentre("Rocks");
    // Another window stores a colour and a session after the opening.
    QVERIFY(fresh_.bank->open()->SQLExecute("update Settings1 set fontColor='&h00FF00', Score='77'"));
    w->setText("txtFont", "Liberation Mono");
    // "Change" must write only its own columns: the newer fontColor and Score survive instead of
    // being overwritten from the window.
    w->push("cmdChange");
    QCOMPARE(stored("fontmain"), QString("Liberation Mono"));
    QCOMPARE(stored("fontColor"), QString("&h00FF00"));
    QCOMPARE(stored("Score"), QString("77"));
}

void TestPrintCentre::failedStoreIsAMessage()
{
    frmBuild* w = openPrintCentre("Rocks");
    // With the settings row gone, the store in "Change" fails and is reported as one message.
    QVERIFY(fresh_.bank->open()->SQLExecute("delete from Settings1"));
    w->push("cmdChange");
    QCOMPARE(Ui::recorder().messages.size(), 1);
    QVERIFY(Ui::recorder().messages[0].startsWith("The print settings could not be stored."));
}

void TestPrintCentre::titleOptions()
{
    frmBuild* w = openPrintCentre("All");
    QCOMPARE(w->text("txtTestTitle"), QString("All Chapters"));
    w->c<QRadioButton>("optCustomTitle")->click();
    // Switching to a custom title clears the field. Typing a title keeps the custom option
    // checked.
    QCOMPARE(w->text("txtTestTitle"), QString());
    w->setText("txtTestTitle", "Mid-term");
    QVERIFY(w->c<QRadioButton>("optCustomTitle")->isChecked());
    // "Use Default Title": the chapter of the question on screen.
    frmMain::existing()->push("cmdNext");
    w->c<QRadioButton>("optDefaultTitle")->click();
    QCOMPARE(w->text("txtTestTitle"), frmMain::existing()->shownQuestion().chapter);
    QCOMPARE(w->text("txtTestTitle"), QString("Rocks"));
}

void TestPrintCentre::exitHandsTheFontsToTheTestWindow()
{
    frmBuild* w = openPrintCentre("Rocks");
    frmMain* main = frmMain::existing();
    main->hide();
    w->setText("txtFont", "DejaVu Serif");
    // "100000" is a screen size far larger than the display can show.
    w->setText("txtFontSize", "100000");  // far too large for the screen
    w->push("cmdChange");
    w->push("cmdExit");
    testing::settle();
    QVERIFY(!frmBuild::exists());
    // Exit shows the hidden main test window again and gives it the typeface.
    QVERIFY(main->isVisible());
    QCOMPARE(main->text("txtFont"), QString("DejaVu Serif"));
    const QFont shown = main->c<QTextEdit>("txtQuestion")->font();
    QCOMPARE(shown.family(), QString("DejaVu Serif"));
    // The huge size is not used as given: the question text ends up between 1 and 1000 pixels.
    QVERIFY(QFontInfo(shown).pixelSize() > 0 && QFontInfo(shown).pixelSize() <= 1000);
}

void TestPrintCentre::exitOfTheLastWindowQuits()
{
    // The table of contents closed by its close box while the print centre
    // stays on screen: the print centre's Exit then takes the last window
    // away, and the program ends instead of running on unseen.
    showWindow<frmContents>()->setText("txtK", "");
    frmBuild* w = showWindow<frmBuild>();
    testing::settle();
    // Closed as by its close box, leaving the print centre as the only visible window.
    frmContents::existing()->close();
    testing::settle();
    QCOMPARE(visibleWindows(), QStringList{"frmBuild"});
    QVERIFY(!Ui::quitRequested());
    w->push("cmdExit");
    // Exit of the last visible window asks the program to quit with status 0, instead of leaving
    // it running unseen.
    QVERIFY(Ui::quitRequested());
    QCOMPARE(Ui::quitStatus(), 0);
}

void TestPrintCentre::colourCodec_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("colour");
    // Both cases of "#rrggbb" parse the same way.
    QTest::newRow("#rrggbb") << "#ff8000" << QColor(255, 128, 0);
    QTest::newRow("#RRGGBB") << "#FF8000" << QColor(255, 128, 0);
    // The "&h" form is read in BBGGRR order, in either case of the "h": the low byte is red and
    // the high byte is blue.
    QTest::newRow("&hBBGGRR red") << "&h0000FF" << QColor(255, 0, 0);
    QTest::newRow("&hBBGGRR blue") << "&HFF0000" << QColor(0, 0, 255);
    // Eight hex digits still parse. The two digits above BBGGRR are 00 here, and the rest reads as
    // FF red and 80 green.
    QTest::newRow("&h with a high byte") << "&h000080FF" << QColor(255, 128, 0);
    // Decimal values use the same byte order: 255 is red, and 16711680 (0xFF0000) is blue.
    QTest::newRow("decimal red") << "255" << QColor(255, 0, 0);
    QTest::newRow("decimal blue") << "16711680" << QColor(0, 0, 255);
    QTest::newRow("blanks around") << "  #00ff00 " << QColor(0, 255, 0);
    QTest::newRow("empty") << "" << QColor(Qt::black);
    // 16777216 is 0x1000000, one past 24 bits, so it falls back to black like the other unreadable
    // rows.
    QTest::newRow("beyond 24 bits") << "16777216" << QColor(Qt::black);
    QTest::newRow("words") << "red" << QColor(Qt::black);
    QTest::newRow("short hash") << "#f00" << QColor(Qt::black);
}

void TestPrintCentre::colourCodec()
{
    QFETCH(QString, stored);
    QFETCH(QColor, colour);
    // The stored text is parsed, with unreadable or empty input giving black.
    QCOMPARE(Colours::fromStored(stored), colour);
    // A colour written and read back comes out the same.
    QCOMPARE(Colours::fromStored(Colours::toStored(colour)), colour);
    // Written colours always take QColor::name's lower-case "#rrggbb" form, whatever form was
    // read.
    QCOMPARE(Colours::toStored(colour), colour.name());
}

QTEST_MAIN(TestPrintCentre)
#include "test_printcentre.moc"
