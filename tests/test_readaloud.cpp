// Reading aloud in the main test window: Read in every answer mode, Voice
// Assist on the moves and after answers (the verdict of the question that was
// answered, also when the mode moved on), Stop, "T", the "Use Voice Assist"
// label, and leaving the window.
#include "fixture_mainwindow.h"

#include "platform/speech.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using testing::question;

namespace {

// "Speak": one chapter whose questions cover every correct letter, "All the
// above.", an empty choice, a letter that is none of A to D and a teaching text.
bankmaker::Bank speechBank()
{
    bankmaker::Bank b;
    b.chapters = {"Speak"};
    auto q1 = question("First?", "a1", "b1", "c1", "d1", "A", "Speak");
    q1.teach = "Teaching one.";
    auto q2 = question("Second?", "a2", "", "c2", "d2", "b", "Speak");
    auto q3 = question("Third?", "a3", "b3", "c3.", "d3", "C", "Speak");
    auto q4 = question("Fourth?", "a4", "b4", "c4", "all THE above.", "D", "Speak");
    auto q5 = question("Fifth?", "a5", "b5", "c5", "All of the above.", "d", "Speak");
    auto q6 = question("Sixth?", "a6", "b6", "c6", "d6", "E", "Speak");
    b.questions = {q1, q2, q3, q4, q5, q6};
    b.markRows = 10;
    return b;
}

const QStringList kStop = {"<interrupt>", " "};

// The full reading of a question: the speech in progress cut, then the
// question and each letter with its choice.
QStringList fullReading(const QString& q, const QStringList& choices)
{
    QStringList out = kStop;
    out << q;
    const char* letters[] = {"A!", "B!", "C!", "D!"};
    for (int i = 0; i < 4; ++i) out << letters[i] << choices[i] + ".";
    return out;
}

}  // namespace

class ReadAloudTest : public QObject {
    Q_OBJECT
    bankmaker::Bank data_ = speechBank();
    std::unique_ptr<TestBank> bank_;
    frmMain* w_ = nullptr;

    void open(const QString& mode, int position = 1)
    {
        mainfixture::storeMode(bank_->rows(), mode);
        w_ = testing::openMain("Speak");
        w_->show();
        w_->showPosition(position - 1);
        Speech::recorded().clear();
    }
    void voiceAssist(bool on) { w_->c<QCheckBox>("chkSpeak")->setChecked(on); }
    void choose(const char* letter)
    {
        const QString label = QString(letter) == "B" ? "lblB1" : QString("lbl") + letter;
        w_->raise(label, "MouseDown", {1, 1});
    }
    QStringList spoken() const { return Speech::recorded(); }
    // The full reading of the question at a 1-based position.
    QStringList reading(int position) const
    {
        const bankmaker::Question& q = data_.questions.at(position - 1);
        return fullReading(q.question, {q.a, q.b, q.c, q.d});
    }

private slots:
    void init()
    {
        testing::failOnWrongNames();
        bank_ = std::make_unique<TestBank>(&data_);
        testing::useRecorders();
    }
    void cleanup()
    {
        testing::closeAllWindows();
        bank_.reset();
        w_ = nullptr;
    }

    void readInEveryOtherModeReadsTheQuestionAndFourChoices_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("expected");
        const QStringList modes = {"Use Answer Button", "Bypass Answer Button", "Turbo-Answer",
                                   "Don't Tell Me How I'm Doing"};
        for (const QString& mode : modes)
            QTest::newRow(qPrintable(mode)) << mode << 1 << reading(1);
        QTest::newRow("empty choice, full stop kept") << "Turbo-Answer" << 2 << reading(2);
        QTest::newRow("choice ending in a full stop") << "Use Answer Button" << 3 << reading(3);
    }
    void readInEveryOtherModeReadsTheQuestionAndFourChoices()
    {
        QFETCH(QString, mode);
        QFETCH(int, position);
        QFETCH(QStringList, expected);
        open(mode, position);
        w_->push("cmdRead");
        QCOMPARE(spoken(), expected);
        // A second push starts the reading over.
        w_->push("cmdRead");
        QCOMPARE(spoken(), expected + expected);
    }

    void readInShowOnlyCorrectQueuesTheQuestionAndItsCorrectChoice_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("A") << 1 << QStringList{"First?", "a1."};
        QTest::newRow("b in lower case, empty choice") << 2 << QStringList{"Second?", "."};
        QTest::newRow("C") << 3 << QStringList{"Third?", "c3.."};
        QTest::newRow("D, all the above") << 4 << QStringList{"Fourth?", "a4.", "b4.", "c4.", "all THE above.."};
        QTest::newRow("d, all OF the above") << 5 << QStringList{"Fifth?", "All of the above.."};
        QTest::newRow("no letter A to D") << 6 << QStringList{"Sixth?"};
    }
    void readInShowOnlyCorrectQueuesTheQuestionAndItsCorrectChoice()
    {
        QFETCH(int, position);
        QFETCH(QStringList, expected);
        open("Show Only Correct Answer", position);
        w_->push("cmdRead");
        QCOMPARE(spoken(), expected);
        // Nothing is cut: a second push queues the reading again.
        w_->push("cmdRead");
        QCOMPARE(spoken(), expected + expected);
    }

    void voiceAssistReadsEveryMove()
    {
        open("Bypass Answer Button");
        w_->push("cmdNext");
        QCOMPARE(spoken(), QStringList());
        voiceAssist(true);
        w_->push("cmdNext");
        QCOMPARE(spoken(), reading(3));
        Speech::recorded().clear();
        w_->push("cmdFirst");
        QCOMPARE(spoken(), reading(1));
        // Next at the last question tells so, moves nowhere and reads it again.
        w_->push("cmdLast");
        Speech::recorded().clear();
        w_->push("cmdNext");
        QCOMPARE(Ui::recorder().messages.value(0), QString("This is the last question."));
        QCOMPARE(spoken(), reading(6));
    }

    void theVerdictIsThatOfTheAnsweredQuestion_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("verdict");
        QTest::addColumn<bool>("readNext");  // the next question is read before the verdict
        QTest::newRow("right, answer button") << "Use Answer Button" << 1 << "A" << QStringList{"Correct!"} << false;
        QTest::newRow("wrong, correct A") << "Use Answer Button" << 1 << "B"
                                          << QStringList{"Incorrect!", "The Correct Answer was A! ", "a1"} << false;
        QTest::newRow("wrong, correct b") << "Bypass Answer Button" << 2 << "A"
                                          << QStringList{"Incorrect!", "The Correct Answer was B! ", ""} << false;
        QTest::newRow("wrong, correct C") << "Bypass Answer Button" << 3 << "A"
                                          << QStringList{"Incorrect!", "The Correct Answer was C! ", "c3."} << false;
        QTest::newRow("wrong, correct D") << "Bypass Answer Button" << 4 << "A"
                                          << QStringList{"Incorrect!", "The Correct Answer was D! ", "all THE above."}
                                          << false;
        QTest::newRow("wrong, no letter A to D") << "Bypass Answer Button" << 6 << "A" << QStringList{"Incorrect!"}
                                                 << false;
        QTest::newRow("turbo moves on first") << "Turbo-Answer" << 1 << "C"
                                              << QStringList{"Incorrect!", "The Correct Answer was A! ", "a1"}
                                              << true;
        QTest::newRow("don't tell moves on first") << "Don't Tell Me How I'm Doing" << 3 << "C"
                                                   << QStringList{"Correct!"} << true;
    }
    void theVerdictIsThatOfTheAnsweredQuestion()
    {
        QFETCH(QString, mode);
        QFETCH(int, position);
        QFETCH(QString, letter);
        QFETCH(QStringList, verdict);
        QFETCH(bool, readNext);
        open(mode, position);
        voiceAssist(true);
        choose(qPrintable(letter));
        if (mode == "Use Answer Button") {
            QCOMPARE(spoken(), QStringList());
            w_->push("cmdAnswer2");
        }
        // The answer step cuts the speech in progress, reads the next question
        // where the mode moves on, and ends with the verdict.
        QStringList expected = kStop;
        if (readNext) expected << reading(position + 1);
        expected << verdict;
        QCOMPARE(spoken(), expected);
    }

    void voiceAssistOffSpeaksNoVerdict()
    {
        open("Bypass Answer Button");
        choose("B");
        QCOMPARE(spoken(), kStop);
    }

    void stopTeachAndTheLabel()
    {
        open("Bypass Answer Button");
        QVERIFY(w_->shown("cmdTeach2"));
        w_->push("cmdStop");
        QCOMPARE(spoken(), kStop);
        Speech::recorded().clear();
        w_->push("cmdTeach2");
        QCOMPARE(spoken(), kStop + QStringList{"Teaching one."});

        // "T" is shown only for a question with a teaching text.
        w_->push("cmdNext");
        QVERIFY(!w_->shown("cmdTeach2"));
        w_->push("cmdPrevious");
        QVERIFY(w_->shown("cmdTeach2"));

        // A press on "Use Voice Assist" switches the box; the label takes nothing further.
        auto* box = w_->c<QCheckBox>("chkSpeak");
        QVERIFY(!box->isChecked());
        QVERIFY(w_->handles("lblSpeak_MouseDown"));
        QVERIFY(!w_->raise("lblSpeak", "MouseDown", {1, 1}));  // the press is not taken
        QVERIFY(box->isChecked());
        w_->raise("lblSpeak", "MouseDown", {1, 1});
        QVERIFY(!box->isChecked());
    }

    void leavingStopsSpeech()
    {
        open("Bypass Answer Button");
        voiceAssist(true);
        w_->push("cmdRead");
        Speech::recorded().clear();
        w_->push("cmdExit");
        QCOMPARE(spoken().mid(0, 2), kStop);
    }

    // With QUILLFEN_SPEECH_LOG naming a file, every text the program speaks,
    // and every stop, is appended to it in order with its interrupt flag
    // (while the recorder is on as well); without the variable nothing is.
    void theSpeechLogKeepsEveryUtteranceInOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("spoken.log");
        open("Use Answer Button");
        qputenv("QUILLFEN_SPEECH_LOG", QFile::encodeName(path));
        w_->push("cmdRead");
        w_->push("cmdTeach2");
        Speech::speak("Two\r\nlines,\ta back\\slash and \u00e9t\u00e9");
        Speech::stop();
        qunsetenv("QUILLFEN_SPEECH_LOG");
        w_->push("cmdRead");
        QCOMPARE(spoken().size(), 2 * reading(1).size() + 5);

        QFile log(path);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
        const QStringList expected = {"interrupt\t ", "say\tFirst?", "say\tA!", "say\ta1.", "say\tB!", "say\tb1.",
                                      "say\tC!",      "say\tc1.",    "say\tD!", "say\td1.", "interrupt\t ",
                                      "say\tTeaching one.", "say\tTwo\\r\\nlines,\\ta back\\\\slash and \u00e9t\u00e9",
                                      "stop",          ""};
        QCOMPARE(lines, expected);
    }
};

QTEST_MAIN(ReadAloudTest)
#include "test_readaloud.moc"
