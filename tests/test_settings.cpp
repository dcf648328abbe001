// The settings service: typed values read from and written to the settings
// row in the row's own text forms, a store that writes only what changed,
// changed(key) once per changed key and never for a store that failed, and
// open windows that follow a change another window stored.
#include "bank/settings.h"
#include "fixture_printcentre.h"

#include <QTextEdit>
#include <QtTest>

using namespace bank;

namespace {

// Every key the service announces, in order, while it lives.
struct Heard {
    QList<SettingKey> keys;
    QMetaObject::Connection connection;
    Heard()
    {
        connection = QObject::connect(&settings(), &SettingsService::changed, [this](SettingKey k) { keys << k; });
    }
    ~Heard() { QObject::disconnect(connection); }
};

const char* const kRow = "select fontmain || '|' || fontbold || '|' || fontItal || '|' || fontColor || '|' || "
                         "backcolor || '|' || skin || '|' || state || '|' || balloon || '|' || Correct || '|' || "
                         "Incorrect || '|' || Score || '|' || Count || '|' || Total || '|' || Chapter || '|' || "
                         "Date1 || '|' || Time1 || '|' || Images || '|' || Call from Settings1";

}  // namespace

class TestSettings : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    std::unique_ptr<Database> db_;

    QString row() const { return bank_->value(kRow); }

private slots:
    void init()
    {
        testing::failOnWrongNames();
        testing::useRecorders();
        const bankmaker::Bank data = printfixture::bank();
        bank_ = std::make_unique<TestBank>(&data);
        db_ = bank_->open();
    }
    void cleanup()
    {
        testing::closeAllWindows();
        db_.reset();
        bank_.reset();
    }

    void typedRoundTrip()
    {
        QVERIFY(db_->SQLExecute("update Settings1 set fontbold='12.5 points', fontItal='11pt', fontColor='&h0000FF', "
                                "backcolor='65280', state=?, Images='kept', Call='7', Total='017'",
                                {"DON'T TELL ME HOW I'M DOING"}));
        QCOMPARE(settings().load(*db_), SettingsService::Outcome::Done);
        const Settings& v = settings().value();
        QCOMPARE(v.typeface, QString("System"));
        QCOMPARE(v.questionSize.text, QString("12.5 points"));
        QCOMPARE(v.questionSize.size, 12.5);
        QCOMPARE(v.printSize, 11);
        QCOMPARE(v.titleColour, QColor(Qt::red));
        QCOMPARE(v.textColour, QColor(Qt::green));
        QCOMPARE(v.skin, QString("Quillfen 2"));
        QCOMPARE(v.answerMode, AnswerMode::DontTell);
        QCOMPARE(v.last.total, QString("017"));

        // A store writes only what it changed, in the row's text forms; the
        // forms of what it left alone stay as they were.
        const QString before = row();
        QCOMPARE(settings().store(*db_, [](Settings& s) { s.skin = s.skin; }), SettingsService::Outcome::Done);
        QCOMPARE(row(), before);
        QCOMPARE(settings().store(*db_,
                                  [](Settings& s) {
                                      s.typeface = "DejaVu Serif";
                                      s.questionSize = SizeText::from("20 pixels");
                                      s.printSize = 14;
                                      s.textColour = QColor(0x12, 0x34, 0x56);
                                      s.answerMode = AnswerMode::Turbo;
                                      s.last.correct = "3";
                                      s.last.duration = "01:02";
                                  }),
                 SettingsService::Outcome::Done);
        QCOMPARE(row(), QString("DejaVu Serif|20 pixels|14|&h0000FF|#123456|Quillfen 2|Turbo-Answer|01:02|3|0|0|0|017|"
                                "|||kept|7"));
        // Read back, the value is the one stored.
        QCOMPARE(settings().load(*db_), SettingsService::Outcome::Done);
        QCOMPARE(settings().value().printSize, 14);
        QCOMPARE(settings().value().textColour, QColor(0x12, 0x34, 0x56));
        QCOMPARE(settings().value().questionSize.size, 20.0);
    }

    // A store may name keys whose columns are written in their written form
    // though the row's text reads as the same value; only a changed value is
    // announced, and the columns of other keys keep their forms.
    void shownKeysAreWrittenAsWritten()
    {
        QCOMPARE(settings().load(*db_), SettingsService::Outcome::Done);
        exec(*db_, "update Settings1 set fontmain='Serif', backcolor='&h0000FF', fontColor='255', fontItal='11 points'");
        QCOMPARE(settings().load(*db_), SettingsService::Outcome::Done);
        const QString before = row();
        Heard heard;
        QCOMPARE(settings().store(*db_, {SettingKey::TextColour, SettingKey::Typeface}, [](Settings&) {}),
                 SettingsService::Outcome::Done);
        QCOMPARE(bank_->value("select fontmain || '|' || fontItal || '|' || fontColor || '|' || backcolor from Settings1"),
                 QString("Serif|11 points|255|#ff0000"));
        QCOMPARE(QString(row()).replace("#ff0000", "&h0000FF"), before);
        QVERIFY(heard.keys.isEmpty());

        // A changed value among them is announced once.
        QCOMPARE(settings().store(*db_, {SettingKey::TextColour},
                                  [](Settings& s) { s.textColour = Qt::green; }),
                 SettingsService::Outcome::Done);
        QCOMPARE(heard.keys, QList<SettingKey>{SettingKey::TextColour});
        QCOMPARE(settings().value().textColour, QColor(Qt::green));
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("size");
        QTest::newRow("whole") << "14" << 14.0;
        QTest::newRow("fraction") << "12.5" << 12.5;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("blanks and words") << "  16 pixels" << 16.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("words") << "big" << 0.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-8" << 0.0;
    }
    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(double, size);
        const SizeText s = SizeText::from(text);
        QCOMPARE(s.text, text);
        QCOMPARE(s.size, size);
    }

    void changedOncePerChangedKey()
    {
        QCOMPARE(settings().load(*db_), SettingsService::Outcome::Done);
        Heard heard;
        settings().store(*db_, [](Settings& s) {
            s.typeface = "Liberation Mono";
            s.skin = "Fire";
            s.last.correct = "5";  // three columns of one key
            s.last.incorrect = "6";
            s.last.score = "45";
        });
        QCOMPARE(heard.keys, (QList<SettingKey>{SettingKey::Typeface, SettingKey::Skin, SettingKey::LastSession}));

        // The same values again: nothing written, nothing announced.
        heard.keys.clear();
        settings().store(*db_, [](Settings& s) { s.skin = "Fire"; });
        QVERIFY(heard.keys.isEmpty());

        // A row another program changed is announced when it is read.
        exec(*bank_->open(), "update Settings1 set backcolor='#ff0000', fontItal='12'");
        QCOMPARE(settings().load(*db_), SettingsService::Outcome::Done);
        QCOMPARE(heard.keys, (QList<SettingKey>{SettingKey::PrintSize, SettingKey::TextColour}));
    }

    void failedStoreChangesNothing()
    {
        QCOMPARE(settings().load(*db_), SettingsService::Outcome::Done);
        const QString before = row();
        Heard heard;

        exec(*db_, "create trigger nostore before update on Settings1 begin select raise(abort, 'no'); end");
        QCOMPARE(settings().store(*db_, [](Settings& s) { s.skin = "Fire"; }), SettingsService::Outcome::Failed);
        QCOMPARE(settings().value().skin, QString("Quillfen 2"));
        exec(*db_, "drop trigger nostore");

        // A row that cannot be read for another program's lock is a failure, not a missing row.
        auto other = bank_->open();
        db_->setBusyTimeout(50);
        QVERIFY(other->SQLExecute("BEGIN EXCLUSIVE"));
        QCOMPARE(settings().store(*db_, [](Settings& s) { s.skin = "Fire"; }), SettingsService::Outcome::Failed);
        QVERIFY(other->SQLExecute("ROLLBACK"));

        // No row: nothing stored.
        exec(*db_, "create table Kept as select * from Settings1");
        exec(*db_, "delete from Settings1");
        QCOMPARE(settings().store(*db_, [](Settings& s) { s.skin = "Fire"; }), SettingsService::Outcome::NoRow);
        exec(*db_, "insert into Settings1 select * from Kept");

        QVERIFY(heard.keys.isEmpty());
        QCOMPARE(row(), before);
    }

    // The main test window shows a question font the print centre stores at
    // once, and the print centre the one the font panel stores: no window
    // hands its look to another.
    void windowsFollowEachOther()
    {
        frmBuild* centre = printfixture::openPrintCentre("Rocks");
        frmMain* main = frmMain::existing();
        centre->setText("txtFont", "DejaVu Serif");
        centre->setText("txtFontSize", "21");
        centre->push("cmdChange");
        QCOMPARE(main->text("txtFont"), QString("DejaVu Serif"));
        QCOMPARE(main->text("txtFontSize"), QString("21"));
        QCOMPARE(main->c<QTextEdit>("txtQuestion")->font().family(), QString("DejaVu Serif"));

        main->menu("ChangeType");
        main->setText("txtFontSize", "17");
        main->push("cmdOk");
        QCOMPARE(centre->text("txtFontSize"), QString("17"));
        QCOMPARE(centre->text("txtFont"), QString("DejaVu Serif"));
        QVERIFY(Ui::recorder().messages.isEmpty());
    }

private:
    static void exec(Database& db, const QString& sql) { QVERIFY2(db.SQLExecute(sql), qPrintable(sql)); }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
