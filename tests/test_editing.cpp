// Question editing in the main test window, driven through its buttons and
// menus: the edit lock, New and Save, Update, Delete and renumbering, the
// copy panel, the notes panel, spelling, the teaching-text window and the
// attachment window; the rows afterwards, also after the window was opened
// again, and what a failing write leaves.
#include "editing/frmimage.h"
#include "editing/frmteach.h"
#include "fixture_mainwindow.h"
#include "platform/media.h"
#include "platform/menubar.h"
#include "platform/paths.h"
#include "platform/speech.h"
#include "platform/spell.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace mainfixture;

namespace {
// The text of the box shown when the questions are unlocked while every question in the bank is
// displayed. Three rows of unlockIsRefused_data expect it for the keys "All", "all" and "ALL", so
// the refusal does not depend on letter case.
const char* const kUnlockAll =
    "You can not unlock the questions when displaying all the questions in the database.  Please select a single "
    "chapter to edit add or delete questions.";
// These are the fields whose read-only state follows the lock. unlockAndLockSwitchTheCard checks
// each of them both ways, and the failure message names the field.
const char* const kEditFields[] = {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtAnswer", "txtNotes", "txtLevel"};

// Tries the name as a QTextEdit first and then as a QLineEdit, and reports whether the widget
// takes typing. The name must be one of these two kinds of widget in the window.
bool writable(frmMain* w, const char* name)
{
    if (auto* a = w->c<QTextEdit>(name)) return !a->isReadOnly();
    return !w->c<QLineEdit>(name)->isReadOnly();
}

// True only when the file opens and every byte is written, so a short write also counts as
// failure. Opening QFile WriteOnly truncates an existing file, so an earlier file at the path is
// replaced whole.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The result of save is not checked. If no JPEG writer is available, the array comes back
    // empty.
    image.save(&buffer, "JPG");
    return bytes;
}

// A JPEG whose header claims `width` x `height` over the pixels of a small one.
QByteArray jpegClaiming(int width, int height)
{
    // Starts from a genuine 16 x 16 JPEG and searches for the first baseline frame header, the
    // bytes FF C0. If the encoder wrote none, an empty array is returned and the caller gets no
    // picture at all.
    QByteArray bytes = jpeg(16, 16);
    const int sof = bytes.indexOf("\xFF\xC0");
    if (sof < 0) return {};
    // Marker, length (2), precision (1), then height and width, big-endian.
    bytes[sof + 5] = char(height >> 8);
    // Worked case: for 65000, which is 0xFDE8, the height bytes become 0xFD and 0xE8. The width is
    // written the same way. The scan data still holds only 16 x 16 pixels, so a reader sees stated
    // dimensions far beyond what the bytes hold.
    bytes[sof + 6] = char(height & 0xFF);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 0xFF);
    return bytes;
}

// A tiny real video: three 16 x 16 Motion-JPEG frames in an AVI file.
QByteArray tinyVideo()
{
    // Appends v as `bytes` little-endian bytes, lowest first. For example, v = 0x1234 with bytes =
    // 2 appends 0x34 and then 0x12. Every size and header field below goes through this helper.
    auto le = [](QByteArray& b, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xFF));
    };
    // Builds one RIFF chunk: a four-character id, the data size as four little-endian bytes, then
    // the data. An odd-sized payload gets one pad byte that the size field does not count. For
    // example, five bytes of data give 4 + 4 + 5 + 1 = 14 bytes.
    auto chunk = [&](const char* id, const QByteArray& data) {
        QByteArray b(id, 4);
        le(b, quint32(data.size()), 4);
        b += data;
        if (data.size() & 1) b.append('\0');
        return b;
    };
    // A LIST chunk is a chunk whose data starts with a four-character list type. The size written
    // therefore counts that type plus the nested chunks.
    auto list = [&](const char* type, const QByteArray& data) { return chunk("LIST", QByteArray(type, 4) + data); };
    // Every frame is the same encoded 16 x 16 picture, so a single frame array serves all three
    // frames and the index entries.
    const int w = 16, h = 16, frames = 3;
    const QByteArray frame = jpeg(w, h);
    // The main header is fourteen little-endian 32-bit words. Among fixed values they carry the
    // frame count, the size of one encoded frame, and the width and height taken from w and h.
    QByteArray avih;
    for (quint32 v : {100000u, 0u, 0u, 0x10u, quint32(frames), 0u, 1u, quint32(frame.size()), quint32(w), quint32(h),
                      0u, 0u, 0u, 0u})
        le(avih, v, 4);
    // The stream header opens with the stream type and the handler code, followed by little-endian
    // words and, at its end, four 16-bit values ending in width and height.
    QByteArray strh("vidsMJPG");
    le(strh, 0, 4);
    le(strh, 0, 2);
    le(strh, 0, 2);
    for (quint32 v : {0u, 1u, 10u, 0u, quint32(frames), quint32(frame.size()), 0xFFFFFFFFu, 0u}) le(strh, v, 4);
    for (quint32 v : {0u, 0u, quint32(w), quint32(h)}) le(strh, v, 2);
    // The stream format is a bitmap header of 4 + 4 + 4 + 2 + 2 + 4 + 5 × 4 = 40 bytes. That
    // matches the 40 written as its first field.
    QByteArray strf;
    le(strf, 40, 4);
    le(strf, w, 4);
    le(strf, h, 4);
    le(strf, 1, 2);
    le(strf, 24, 2);
    strf += "MJPG";
    for (quint32 v : {quint32(w * h * 3), 0u, 0u, 0u, 0u}) le(strf, v, 4);
    QByteArray movi, index;
    // Index offsets are counted from the list type "movi", so the first frame chunk sits 4 bytes
    // in. Each entry then advances by the whole padded chunk size.
    quint32 offset = 4;
    // For each frame, the loop appends a "00dc" chunk to the movie data and an index entry holding
    // the fixed value, the chunk's offset and the frame size.
    for (int i = 0; i < frames; ++i) {
        const QByteArray c = chunk("00dc", frame);
        index += "00dc";
        for (quint32 v : {0x10u, offset, quint32(frame.size())}) le(index, v, 4);
        movi += c;
        offset += quint32(c.size());
    }
    // The header list nests the stream list inside it. The file is the RIFF chunk of type "AVI "
    // holding, in order, the headers, the frames and the index.
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    return chunk("RIFF", QByteArray("AVI ") + hdrl + list("movi", movi) + chunk("idx1", index));
}
}  // namespace

// Each test slot gets a fresh bank and a fresh application folder from init(), and cleanup() tears
// both down. The helpers below therefore always work on the rows of the current test only.
class EditingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank_;
    const testing::Rows* rows_ = nullptr;
    // A temporary folder set as the application folder. The picture and video folders checked by
    // the attachment tests are taken from Paths while it is set.
    std::unique_ptr<QTemporaryDir> appDir_;
    // The main window of the current test. open() sets it, and cleanup() only clears the pointer
    // after closing every window.
    frmMain* w_ = nullptr;

    // Stores the mode in the bank before the window is created, so the window opens in that mode.
    // It then shows the window, because several checks below test visibility.
    void open(const QString& key)
    {
        storeMode(*rows_, "Use Answer Button");
        w_ = testing::openMain(key);
        w_->show();
    }
    // Opens the chapter and unlocks it through the Questions menu. It also confirms the state
    // label reads "Unlocked" before the test goes on to edit.
    void openUnlocked(const QString& key)
    {
        open(key);
        w_->menu("QuestionsUnlockQuestions");
        QCOMPARE(w_->text("lblState"), QString("Unlocked"));
    }
    // Closes every window and opens the chapter afresh, as after a restart.
    void reopen(const QString& key)
    {
        testing::closeAllWindows();
        open(key);
    }
    // Types at the end of a field, as a person would after clicking there.
    void type(const char* field, const QString& text)
    {
        if (auto* area = w_->c<QTextEdit>(field)) area->moveCursor(QTextCursor::End);
        else if (auto* line = w_->c<QLineEdit>(field)) line->end(false);
        QTest::keyClicks(w_->c(field), text);
    }
    // The texts of the message boxes the recorder saw since init, or since the last
    // Ui::recorder().clear(), in the order they were shown.
    QStringList messages() const { return Ui::recorder().messages; }
    QString cell(const QString& column, int id) const { return rows_->cell(column, id); }
    // Ordered by rowid, which keeps insertion order. Renumbering checks therefore compare against
    // the order the rows were created in.
    QStringList numbers(const QString& column, const QString& chapter) const
    {
        return rows_->column("select " + column + " from Questions where Chapter=? order by rowid", {chapter});
    }
    // Makes every write of `what` (INSERT, UPDATE or DELETE) on Questions fail.
    void breakWrites(const QString& what)
    {
        // Adds a trigger named "broken" that aborts the write. Its text, "the disk is full",
        // appears in brackets at the end of the messages the window shows. The trigger name is
        // fixed, so a test can call this only once.
        QVERIFY(rows_->db().SQLExecute("CREATE TRIGGER broken BEFORE " + what +
                                       " ON Questions BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"));
    }
    bool moving() const
    {
        // True only when First, Previous, Last and Exit are enabled and Next is both shown and
        // enabled. A pending edit or a new question turns at least one of these off, which is how
        // tests tell that state from a settled card.
        return w_->enabledOf("cmdFirst") && w_->enabledOf("cmdPrevious") && w_->enabledOf("cmdLast") &&
               w_->enabledOf("cmdExit") && w_->shown("cmdNext") && w_->enabledOf("cmdNext");
    }

private slots:
    // Loads the spelling dictionary once for the whole run. Tests that need suggestions skip with
    // QSKIP when the dictionary offers none.
    void initTestCase() { Speller::instance().init(Paths::dictionary()); }
    void init()
    {
        // Every test starts from the same fixture bank: seven questions, three of them in chapter
        // Alpha and two in Beta, as the counts asserted below show.
        const bankmaker::Bank b = fixtureBank();
        bank_ = std::make_unique<TestBank>(&b);
        rows_ = &bank_->rows();
        appDir_ = std::make_unique<QTemporaryDir>();
        Paths::setAppDir(appDir_->path());
        // Message boxes, questions, file choices and speech go to recorders instead of the screen.
        // Tests queue answers in Ui::recorder().answers and read back what was shown.
        testing::useRecorders();
        testing::failOnWrongNames();
        // Clears any answerer an earlier test installed, so the spelling dialog starts without
        // one.
        setSpellingAnswerer(nullptr);
    }
    void cleanup()
    {
        // Windows are closed before the application folder is unset and the bank and folder are
        // released.
        testing::closeAllWindows();
        Paths::setAppDir(QString());
        rows_ = nullptr;
        bank_.reset();
        appDir_.reset();
        w_ = nullptr;
    }

    // ------------------------------------------------------------- the lock

    void unlockAndLockSwitchTheCard()
    {
        open("Alpha");
        for (const char* f : kEditFields) QVERIFY2(!writable(w_, f), f);
        // A mouse press on the state label unlocks just as the menu item does. After it, every
        // edit field takes typing and the menu offers Lock instead of Unlock.
        w_->raise("lblState", "MouseDown", {0, 0});
        QCOMPARE(w_->text("lblState"), QString("Unlocked"));
        for (const char* f : kEditFields) QVERIFY2(writable(w_, f), f);
        QVERIFY(!w_->menuBarObject()->isVisible("QuestionsUnlockQuestions"));
        QVERIFY(w_->menuBarObject()->isVisible("QuestionsLockQuestions"));
        for (const char* b : {"cmdTeach", "cmdSpell", "cmdImage", "txtAnswer"}) QVERIFY2(w_->shown(b), b);
        // Save stays disabled while no new question is being written. Save2 and Copy stay hidden
        // until there is a pending edit or the notes panel is opened.
        QVERIFY(w_->enabledOf("cmdNew") && w_->enabledOf("cmdDelete") && !w_->enabledOf("cmdSave"));
        QVERIFY(!w_->shown("cmdSave2") && !w_->shown("cmdCopy"));

        w_->push("cmdNotes");
        QVERIFY(w_->shown("grpNotes") && w_->shown("grp2") && w_->shown("cmdCopy"));

        w_->menu("QuestionsLockQuestions");
        QCOMPARE(w_->text("lblState"), QString("Locked"));
        for (const char* f : kEditFields) QVERIFY2(!writable(w_, f), f);
        for (const char* b : {"cmdTeach", "cmdSpell", "cmdImage", "cmdCopy"}) QVERIFY2(!w_->shown(b), b);
        QVERIFY(!w_->enabledOf("cmdNew") && !w_->enabledOf("cmdDelete"));
        QVERIFY(w_->menuBarObject()->isVisible("QuestionsUnlockQuestions"));
        w_->push("cmdNotes");
        QVERIFY(!w_->shown("grpNotes") && !w_->shown("grp2"));
        QVERIFY(messages().isEmpty());
    }

    void unlockIsRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("session");
        QTest::addColumn<QString>("message");
        QTest::newRow("All") << "All" << false << kUnlockAll;
        QTest::newRow("all") << "all" << false << kUnlockAll;
        QTest::newRow("ALL") << "ALL" << false << kUnlockAll;
        // The session row uses chapter Alpha, which unlocks normally when loaded as a chapter, so
        // the refusal can only come from the saved session.
        QTest::newRow("saved session") << "Alpha" << true
                                       << "The questions of a saved session can not be edited.  Please load the "
                                          "chapter to edit its questions.";
    }
    void unlockIsRefused()
    {
        QFETCH(QString, key);
        QFETCH(bool, session);
        QFETCH(QString, message);
        if (session)
            rows_->db().SQLExecute("insert into Clone (Question, Chapter, Bookmark, QNUM) values ('Q', 'Alpha', '1', '1')");
        open(key);
        if (session) w_->useQuestionSet(w_->bankConnection()->SQLSelect("SELECT * FROM Clone WHERE Bookmark = ?", {"1"}));
        // Both roads to unlocking are tried. Each is refused with the same box, so the recorder
        // holds the message twice, and the card stays locked and read-only.
        w_->menu("QuestionsUnlockQuestions");
        w_->raise("lblState", "MouseDown", {0, 0});
        QCOMPARE(messages(), (QStringList{message, message}));
        QCOMPARE(w_->text("lblState"), QString("Locked"));
        QVERIFY(!writable(w_, "txtQuestion"));
    }

    // Every change a person makes counts: a key, a paste, the spelling dialog.
    void aChangeStartsAPendingEdit_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("key") << "key";
        QTest::newRow("paste") << "paste";
        QTest::newRow("spelling") << "spelling";
        QTest::newRow("level key") << "level";
    }
    // Each row makes one kind of change to an unlocked card. The test then checks that the
    // pending-edit state appears: Save2 is shown, while New, Delete, navigation and Exit are off.
    // It then checks that Save2 ends that state.
    void aChangeStartsAPendingEdit()
    {
        QFETCH(QString, how);
        openUnlocked("Alpha");
        QVERIFY(moving());
        if (how == "key") {
            type("txtA", "x");
        } else if (how == "paste") {
            auto* rich = new QMimeData;
            rich->setHtml("<b>pasted</b>");
            rich->setText("pasted");
            QApplication::clipboard()->setMimeData(rich);
            w_->c<QTextEdit>("txtNotes")->moveCursor(QTextCursor::End);
            w_->c<QTextEdit>("txtNotes")->paste();
        } else if (how == "spelling") {
            setSpellingAnswerer([](const QString&, const QStringList&) { return QString("Fixed"); });
            w_->c<SpellTextArea>("txtQuestion")->setText("Wich planet?");
            w_->push("cmdSpell");
            // With no dictionary, the spelling dialog offers nothing and the text stays as set.
            // The row then skips instead of failing.
            if (w_->text("txtQuestion") == "Wich planet?") QSKIP("no dictionary beside the tests");
        } else {
            // Only the End key is pressed in the level field, so the text does not change, yet the
            // pending edit must still start.
            QTest::keyClick(w_->c("txtLevel"), Qt::Key_End);
        }
        QVERIFY(w_->shown("cmdSave2") && w_->enabledOf("cmdSave2"));
        QVERIFY(!w_->enabledOf("cmdNew") && !w_->enabledOf("cmdDelete") && !w_->shown("cmdSave"));
        QVERIFY(!w_->enabledOf("cmdFirst") && !w_->enabledOf("cmdExit") && !w_->shown("cmdNext"));

        w_->push("cmdSave2");
        QVERIFY(moving());
        // After the store, Save2 stays shown but disabled until the next change, and navigation is
        // back.
        QVERIFY(w_->shown("cmdSave2") && !w_->enabledOf("cmdSave2"));
        // The first question's notes start as "Basic sums NTQ" and the paste went to the end, so
        // the stored Memo is that text with "pasted" appended.
        if (how == "paste") QCOMPARE(cell("Memo", 1), QString("Basic sums NTQpasted"));
        // Only the spelling row may leave boxes behind, from the spelling dialog itself.
        QVERIFY(messages().isEmpty() || how == "spelling");
    }

    // A paste or a drop that brings no text (a clipboard whose owner has gone
    // hands out data without any format) changes nothing and starts no
    // pending edit, by every road into a field; one with text goes in.
    void aPasteWithoutTextChangesNothing_data()
    {
        // Nine roads times three clipboard contents give 27 rows, named for example "Ctrl+V into
        // txtA, no format" or "drop into txtD, text".
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("clip");  // the clipboard's text; "-" for data without any format, "*" for text
        const struct {
            const char* how;
            const char* field;
        } roads[] = {{"Ctrl+V", "txtA"},        {"Shift+Insert", "txtQuestion"}, {"Ctrl+V", "txtLevel"},
                     {"Edit menu", "txtB"},     {"Edit menu", "txtAnswer"},      {"context menu", "txtC"},
                     {"context menu", "txtNotes"}, {"drop", "txtD"},           {"paste", "txtQuestion"}};
        for (const auto& r : roads)
            for (const char* clip : {"-", "", "*"})
                QTest::addRow("%s into %s, %s", r.how, r.field, *clip == '-' ? "no format" : *clip ? "text" : "empty text")
                    << r.how << r.field << clip;
    }
    void aPasteWithoutTextChangesNothing()
    {
        QFETCH(QString, how);
        QFETCH(QString, field);
        QFETCH(QString, clip);
        // A text that fits the field (the answer and the level take one character).
        if (clip == "*") clip = field == "txtLevel" ? "2" : field == "txtAnswer" ? "B" : "pasted";
        openUnlocked("Alpha");
        // The notes field is only on screen with the notes panel open, and the context menu road
        // is also tried with the panel open.
        if (how == "context menu" || field == "txtNotes") w_->push("cmdNotes");
        // A fresh QMimeData on each call, because the clipboard takes ownership of the one it is
        // given, and the drop needs an object of its own.
        auto data = [&clip] {
            auto* d = new QMimeData;
            if (clip != "-") d->setText(clip);
            return d;
        };
        QApplication::clipboard()->setMimeData(data());
        // An empty field is given text first, so that a swallowed paste shows as text kept instead
        // of as an empty field.
        if (w_->text(field).isEmpty()) w_->setText(field, "Kept");  // not an edit
        QWidget* target = w_->c(field);
        target->setFocus();
        if (auto* area = qobject_cast<QTextEdit*>(target)) area->selectAll();
        else qobject_cast<QLineEdit*>(target)->selectAll();
        const QString before = w_->text(field);

        if (how == "Ctrl+V" || how == "Shift+Insert") {
            testing::typePasteKey(target, how);
        } else if (how == "Edit menu") {
            w_->menuItem("EditPaste")->trigger();
        } else if (how == "context menu") {
            // The menu comes back owned by the caller and is freed at the end of the branch. For
            // the notes field, the window's own context menu handler fills it in first.
            std::unique_ptr<QMenu> menu(w_->c<SpellTextArea>(field)->buildContextMenu(QPoint(2, 2)));
            if (field == "txtNotes") QVERIFY(w_->contextMenu("txtNotes", menu.get(), 2, 2));
            QAction* paste = nullptr;
            for (QAction* a : menu->actions())
                if (a->text().startsWith("&Paste")) paste = a;
            QVERIFY(paste);
            // The area's own Paste is offered only with text; the notes' is the Edit menu's.
            if (field != "txtNotes") QCOMPARE(paste->isEnabled(), !clip.isEmpty() && clip != "-");
            paste->trigger();
        } else if (how == "drop") {
            std::unique_ptr<QMimeData> dropped(data());
            auto* area = w_->c<QTextEdit>(field);
            // The enter event comes first because a text area only accepts a drop after accepting
            // the drag that brought it. Both go to the viewport, which receives drops for a
            // QTextEdit.
            QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area->viewport(), &enter);
            QDropEvent drop(QPointF(2, 2), Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area->viewport(), &drop);
        } else {
            w_->c<QTextEdit>(field)->paste();
        }

        // With text, the field changes and a pending edit starts. With no format or empty text,
        // the field keeps its old text and no pending edit appears.
        if (!clip.isEmpty() && clip != "-") {
            QVERIFY2(w_->text(field).contains(clip), qPrintable(w_->text(field)));
            QVERIFY(w_->shown("cmdSave2") && !moving());
        } else {
            QCOMPARE(w_->text(field), before);
            QVERIFY(!w_->shown("cmdSave2") && moving());
        }
    }

    void whileLockedTheSpellingDialogOnlyChecks()
    {
        open("Alpha");
        w_->c<SpellTextArea>("txtQuestion")->setText("Wich planet?");
        QStringList asked;
        // The answerer records every word it is asked about and always offers "Which". The locked
        // card must still keep the original text and start no pending edit.
        setSpellingAnswerer([&](const QString& word, const QStringList&) {
            asked << word;
            return QString("Which");
        });
        w_->menu("SpellCheck");
        if (asked.isEmpty()) QSKIP("no dictionary beside the tests");
        QCOMPARE(w_->text("txtQuestion"), QString("Wich planet?"));
        QVERIFY(!w_->shown("cmdSave2"));
        QVERIFY(moving());
    }

    void theNotesMenuOffersCopyPasteAndCut()
    {
        open("Alpha");
        QMenu menu;
        // The menu is built by the window's handler for the notes field, and the test checks the
        // three items in the order shown.
        QVERIFY(w_->contextMenu("txtNotes", &menu, 0, 0));
        QStringList items;
        for (QAction* a : menu.actions()) items << a->text();
        QCOMPARE(items, (QStringList{"&Copy", "&Paste", "Cu&t"}));
    }

    // ------------------------------------------------------------- the level

    void theLevelIsOneOrTwo_data()
    {
        // Accepted levels stay exactly as typed, blanks included. A number other than 1 or 2 gets
        // the first message, and anything that is not a number, including an empty field, gets the
        // second. Either refusal puts "1" back in the field.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("left");
        QTest::newRow("2") << "2" << "" << "2";
        QTest::newRow("1 with blanks") << " 1 " << "" << " 1 ";
        QTest::newRow("3") << "3" << "You must enter a level of either 1 or 2." << "1";
        QTest::newRow("12") << "12" << "You must enter a level of either 1 or 2." << "1";
        QTest::newRow("0") << "0" << "You must enter a level of either 1 or 2." << "1";
        QTest::newRow("-1") << "-1" << "You must enter a level of either 1 or 2." << "1";
        QTest::newRow("1.5") << "1.5" << "You must enter a level of either 1 or 2." << "1";
        QTest::newRow("letter") << "2x" << "You must enter either 1 or 2" << "1";
        QTest::newRow("empty") << "" << "You must enter either 1 or 2" << "1";
    }
    void theLevelIsOneOrTwo()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, left);
        openUnlocked("Alpha");
        w_->setText("txtLevel", typed);
        // The KeyUp handler is raised directly with a key argument. The check runs on key release,
        // over whatever text the field holds.
        w_->raise("txtLevel", "KeyUp", {QString("x")});
        QCOMPARE(messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(w_->text("txtLevel"), left);

        // Not while the field is read-only.
        Ui::recorder().clear();
        w_->menu("QuestionsLockQuestions");
        w_->setText("txtLevel", "9");
        w_->raise("txtLevel", "KeyUp", {QString("x")});
        QVERIFY(messages().isEmpty());
    }

    // ------------------------------------------------------------- New and Save

    void saveAddsTheLastQuestionOfTheChapter()
    {
        // Mark rows above ID 7 are removed before the window opens. The Mark count asserted at the
        // end is therefore fixed by this test's own steps.
        rows_->db().SQLExecute("delete from Mark where ID > 7");
        openUnlocked("Alpha");
        w_->push("cmdNext");
        w_->push("cmdNew");
        QCOMPARE(w_->text("lblState"), QString("New"));
        // New from the second question offers the chapter's next number, 4, after its three
        // questions, and the bank's next number, 8, after seven. It also offers level 2 and an
        // empty question.
        QCOMPARE(w_->text("txtQNUM"), QString("4"));
        QCOMPARE(w_->text("txtCall"), QString("8"));
        QCOMPARE(w_->text("txtLevel"), QString("2"));
        QCOMPARE(w_->text("txtQuestion"), QString());
        QVERIFY(!w_->shown("cmdTeach") && !w_->enabledOf("cmdNew") && w_->enabledOf("cmdSave"));
        type("txtQuestion", "  How many legs has a spider? ");
        QVERIFY(!moving());
        for (auto [f, t] : {std::pair{"txtA", "6"}, {"txtB", "8"}, {"txtC", "10"}, {"txtD", "4"}, {"txtAnswer", "b"}})
            type(f, t);
        // Another window added a question meanwhile: the numbers are counted again.
        rows_->db().SQLExecute("insert into Questions (Question, Chapter, QNUM, Call) values ('Q', 'Alpha', '4', '8')");
        w_->push("cmdSave");
        QVERIFY(messages().isEmpty());
        const int id = rows_->value("select max(ID) from Questions").toInt();
        QCOMPARE(cell("Question", id), QString("How many legs has a spider?"));
        QCOMPARE(cell("Answer", id), QString("b"));
        QCOMPARE(cell("QNUM", id) + "/" + cell("Call", id), QString("5/9"));
        // FF holds the level (2), Remember starts as "R", and the chapter is the open one,
        // concatenated here as "2RAlpha".
        QCOMPARE(cell("FF", id) + cell("Remember", id) + cell("Chapter", id), QString("2RAlpha"));
        QCOMPARE(w_->text("lblState"), QString("Unlocked"));
        QCOMPARE(w_->text("txtQuestion"), QString("How many legs has a spider?"));
        // The card now shows the saved question as the fifth of five in the set, with the bank
        // number 9, and the editing buttons are back.
        QCOMPARE(w_->text("txtSet") + "/" + w_->text("txtCount"), QString("5/5"));
        QCOMPARE(w_->text("txtSqlCall"), QString("9"));
        QVERIFY(moving() && w_->enabledOf("cmdNew") && w_->shown("cmdTeach") && !w_->shown("cmdSave"));
        QCOMPARE(rows_->value("select count(*) from Mark"), QString("9"));
        // "Last" reaches the new question, with its Mark row.
        w_->push("cmdFirst");
        w_->push("cmdLast");
        QCOMPARE(w_->text("txtKey"), QString("5"));

        // After reopening, Last still shows the question and its chapter number, so both were
        // written to the bank.
        reopen("Alpha");
        w_->push("cmdLast");
        QCOMPARE(w_->text("txtQuestion"), QString("How many legs has a spider?"));
        QCOMPARE(w_->text("txtQNUM"), QString("5"));
    }

    // After a delete the bank-wide numbers keep a gap: "Total Count" after a
    // Save, and the copy panel's count taken from it, are the bank's count,
    // not the new question's number.
    void totalCountAfterSaveIsTheBanksCount()
    {
        // Deleting the first question leaves six rows and a gap in the bank numbers. New then
        // shows the count, 6, in txtSqlCall.
        openUnlocked("Alpha");
        Ui::recorder().answers = {true};
        w_->push("cmdDelete");
        QCOMPARE(rows_->value("select count(*) from Questions"), QString("6"));
        w_->push("cmdNew");
        QCOMPARE(w_->text("txtSqlCall"), QString("6"));
        type("txtQuestion", "How many legs has a spider?");
        for (auto [f, t] : {std::pair{"txtA", "6"}, {"txtB", "8"}, {"txtC", "10"}, {"txtD", "4"}, {"txtAnswer", "B"}})
            type(f, t);
        w_->push("cmdSave");
        QVERIFY(messages().isEmpty());
        // The bank numbers 2 to 7 remain after the delete, so the saved question takes 8 as its
        // bank number. txtSqlCall shows the count of rows instead, 7. On the copy panel, Beta
        // shows 2 questions of 7.
        QCOMPARE(rows_->value("select max(cast(Call as integer)) from Questions"), QString("8"));
        QCOMPARE(w_->text("txtCall"), QString("8"));
        QCOMPARE(w_->text("txtSqlCall"), QString("7"));
        w_->push("cmdTransfer");
        w_->c<ListBox>("List1")->setListIndex(1);
        QCOMPARE(w_->text("txtSelectChapter"), QString("Beta"));
        QCOMPARE(w_->text("txtQuestionCount") + "/" + w_->text("txtDatabaseCount"), QString("2/7"));
    }

    void saveRefusesABadForm_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("message");
        QTest::newRow("no answer") << "" << "2" << "Please enter a letter answer in the answer box.";
        QTest::newRow("blank answer") << " " << "2" << "Please enter a letter answer in the answer box.";
        QTest::newRow("E") << "E" << "2" << "Please enter a letter answer in the answer box.";
        QTest::newRow("level 3") << "C" << "3" << "You must enter a level of either 1 or 2.";
        QTest::newRow("level x") << "C" << "x" << "You must enter either 1 or 2";
        QTest::newRow("a failing write") << "C" << "1" << "The new question could not be saved. (the disk is full)";
    }
    void saveRefusesABadForm()
    {
        QFETCH(QString, answer);
        QFETCH(QString, level);
        QFETCH(QString, message);
        // Chapter Beta holds two questions. Every row ends with seven questions in the bank and
        // the Mark count as it was before Save.
        openUnlocked("Beta");
        w_->push("cmdNew");
        type("txtQuestion", "Kept?");
        w_->setText("txtAnswer", answer);
        w_->setText("txtLevel", level);
        // Only the failing-write row installs the trigger. Its level 1 and answer C are valid, so
        // the insert is the first step that can fail.
        if (message.contains("disk")) breakWrites("INSERT");
        const QString marks = rows_->value("select count(*) from Mark");
        w_->push("cmdSave");
        // Each refusal shows one box and leaves the form in the New state, with the typed question
        // and Save still enabled.
        QCOMPARE(messages(), QStringList{message});
        QCOMPARE(w_->text("lblState"), QString("New"));
        QCOMPARE(w_->text("txtQuestion"), QString("Kept?"));
        QVERIFY(w_->shown("cmdSave") && w_->enabledOf("cmdSave"));
        QCOMPARE(rows_->value("select count(*) from Questions"), QString("7"));
        QCOMPARE(rows_->value("select count(*) from Mark"), marks);
    }

    // Locking gives up the new question only when the author agrees.
    void lockingANewQuestionAsksFirst()
    {
        openUnlocked("Alpha");
        w_->push("cmdNew");
        type("txtQuestion", "Draft");
        // The queued answers feed the window's yes-or-no questions one by one. "No" keeps the
        // draft and the New state, while "yes" drops it and shows the chapter's first question
        // locked.
        Ui::recorder().answers = {false};
        w_->menu("QuestionsLockQuestions");
        QCOMPARE(w_->text("lblState"), QString("New"));
        QCOMPARE(w_->text("txtQuestion"), QString("Draft"));
        Ui::recorder().answers = {true};
        w_->menu("QuestionsLockQuestions");
        QCOMPARE(w_->text("lblState"), QString("Locked"));
        QCOMPARE(w_->text("txtQuestion"), QString("What is 2 + 2?"));
        QVERIFY(moving());
        // After the draft is given up, editing the first question still works: the appended "!" is
        // stored in row 1.
        w_->menu("QuestionsUnlockQuestions");
        type("txtQuestion", "!");
        w_->push("cmdSave2");
        QCOMPARE(cell("Question", 1), QString("What is 2 + 2?!"));
    }

    // ------------------------------------------------------------- Update

    void updateStoresTheShownRow_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("position");
        // In the chapter, one step reaches ID 2 at position 2 of 3. In the whole bank, four steps
        // reach ID 5 at position 5 of 7.
        QTest::newRow("chapter") << "Alpha" << 1 << 2 << "2/3";
        QTest::newRow("whole bank") << "All" << 4 << 5 << "5/7";
    }
    void updateStoresTheShownRow()
    {
        QFETCH(QString, key);
        QFETCH(int, steps);
        QFETCH(int, id);
        QFETCH(QString, position);
        // Two questions of the chapter share a number: the row is found by its ID.
        rows_->db().SQLExecute("update Questions set QNUM='1'");
        open(key);
        for (int i = 0; i < steps; ++i) w_->push("cmdNext");
        // Blanks around both texts show that the stored question and notes are trimmed, while
        // txtTemp keeps the notes exactly as set.
        w_->setText("txtQuestion", "  Changed text ");
        w_->setText("txtNotes", " new notes ");
        w_->push("cmdSave2");
        QCOMPARE(cell("Question", id), QString("Changed text"));
        QCOMPARE(cell("Memo", id), QString("new notes"));
        QCOMPARE(rows_->value("select count(*) from Questions where Question='Changed text'"), QString("1"));
        QCOMPARE(w_->text("txtQuestion"), QString("Changed text"));
        QCOMPARE(w_->text("txtSet") + "/" + w_->text("txtCount"), position);
        QCOMPARE(w_->text("txtTemp"), QString(" new notes "));
    }

    void aFailingUpdateKeepsThePendingEdit()
    {
        openUnlocked("Alpha");
        type("txtQuestion", "?");
        breakWrites("UPDATE");
        w_->push("cmdSave2");
        QCOMPARE(messages(), QStringList{"The question could not be stored. (the disk is full)"});
        QCOMPARE(w_->text("txtQuestion"), QString("What is 2 + 2??"));
        QVERIFY(w_->enabledOf("cmdSave2") && !moving());
        QCOMPARE(cell("Question", 1), QString("What is 2 + 2?"));
    }

    void updateDatabaseEndsOnTheLastQuestion()
    {
        openUnlocked("Alpha");
        // cmdUpdateDatabase stores the first question's changed option and then shows the third
        // and last question of the chapter.
        type("txtB", "!");
        w_->push("cmdUpdateDatabase");
        QCOMPARE(cell("B", 1), QString("4!"));
        QCOMPARE(w_->text("txtSet"), QString("3"));
        QCOMPARE(w_->text("txtQuestion"), QString("What is the boiling point of water?"));
    }

    void theHiddenUpdateStoresRememberNotTheLevel()
    {
        open("Alpha");
        // The card is locked, and the hidden Update button is pushed directly. Remember becomes
        // "X", while the level stays 1 and the teaching text stays the stored one, so only
        // Remember is written.
        w_->setText("txtRemember", "X");
        w_->setText("txtLevel", "2");
        w_->setText("txtTeach", "other");
        w_->push("cmdUpdate");
        QCOMPARE(cell("Remember", 1) + cell("FF", 1) + cell("Teach", 1), QString("X1Count on your fingers."));
    }

    // While a new question is written, nothing writes into the question
    // shown before it; Add still inserts its copy.
    void whileNewTheShownRowIsLeftAlone()
    {
        openUnlocked("Alpha");
        w_->push("cmdNext");
        w_->push("cmdNew");
        type("txtQuestion", "Draft");
        w_->setText("txtAnswer", "A");
        w_->push("cmdTransfer");
        w_->setText("txtSelectChapter", "Beta");
        // Each button is pushed once while the draft is New. The question shown before it keeps
        // its text, XX and Remember, and only Add writes: it inserts the draft into Beta, so the
        // bank holds eight rows.
        for (const char* b : {"cmdSave2", "cmdUpdateDatabase", "cmdUpdate", "cmdAnswer", "cmdDelete", "cmdCopy", "cmdAdd"})
            w_->push(b);
        QCOMPARE(cell("Question", 2), QString("Which planet is known as the red planet?"));
        QCOMPARE(cell("XX", 2) + cell("Remember", 2), QString("R"));
        QCOMPARE(rows_->column("select Question from Questions where Chapter='Beta' order by ID").last(), QString("Draft"));
        QCOMPARE(rows_->value("select count(*) from Questions"), QString("8"));
        QCOMPARE(w_->text("lblState"), QString("New"));
        QCOMPARE(w_->text("txtQuestion"), QString("Draft"));
    }

    void nothingRunsWithoutAQuestion()
    {
        openUnlocked("Alpha");
        // "WHERE 0" gives a set with no rows. Three "yes" answers are queued so that any
        // confirmation would go through, and still no row changes and no box appears.
        w_->useQuestionSet(w_->bankConnection()->SQLSelect("SELECT * FROM Questions WHERE 0"));
        Ui::recorder().answers = {true, true, true};
        for (const char* b : {"cmdSave2", "cmdUpdateDatabase", "cmdUpdate", "cmdDelete", "cmdCopy", "cmdAnswer"}) w_->push(b);
        QCOMPARE(rows_->value("select count(*) from Questions"), QString("7"));
        QVERIFY(messages().isEmpty());
    }

    // ------------------------------------------------------------- Delete and renumbering

    void deleteRenumbersChapterKeepsCall_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("set");
        QTest::newRow("the second of three") << 2 << "What is the boiling point of water?" << "2/2";
        QTest::newRow("the last") << 3 << "Which planet is known as the red planet?" << "2/2";
        QTest::newRow("the first") << 1 << "Which planet is known as the red planet?" << "1/2";
    }
    void deleteRenumbersChapterKeepsCall()
    {
        QFETCH(int, position);
        QFETCH(QString, shown);
        QFETCH(QString, set);
        // Bank number 9 is given to ID 6, so a renumbering of bank numbers would show up. For
        // example, deleting position 2 must leave the bank numbers 1, 3, 4, 5, 9 and 7.
        rows_->db().SQLExecute("update Questions set Call = '9' where ID = 6");
        openUnlocked("Alpha");
        for (int i = 1; i < position; ++i) w_->push("cmdNext");
        Ui::recorder().answers = {true};
        w_->push("cmdDelete");
        QCOMPARE(Ui::recorder().questions, QStringList{"Do you really want to delete this question? "});
        // The Alpha questions have IDs 1 to 3 in display order, so the position is also the ID of
        // the deleted row.
        QCOMPARE(rows_->value("select count(*) from Questions where ID=?", {position}), QString("0"));
        QCOMPARE(numbers("QNUM", "Alpha"), (QStringList{"1", "2"}));
        // The bank-wide numbers stay unique and in order: the deleted one's is a gap.
        QStringList calls{"1", "2", "3", "4", "5", "9", "7"};
        calls.removeAt(position - 1);
        QCOMPARE(rows_->column("select Call from Questions order by rowid"), calls);
        // After the middle or the first question is deleted, the card shows the next one. After
        // the last, it shows the one before. lblB keeps the deleted question's position.
        QCOMPARE(w_->text("txtQuestion"), shown);
        QCOMPARE(w_->text("txtSet") + "/" + w_->text("txtCount"), set);
        QCOMPARE(w_->text("lblB"), QString::number(position));
        reopen("Alpha");
        QCOMPARE(w_->text("txtCount"), QString("2"));
    }

    void aFailingDeleteChangesNothing()
    {
        openUnlocked("Alpha");
        w_->push("cmdNext");
        // Only the renumbering UPDATE is broken, yet the row count stays at 7 and the card is
        // unchanged. The delete is undone along with the failed renumbering.
        breakWrites("UPDATE");  // the renumbering after the delete fails
        w_->push("cmdDelete");
        QCOMPARE(messages(), QStringList{"The question could not be deleted. (the disk is full)"});
        QCOMPARE(rows_->value("select count(*) from Questions"), QString("7"));
        QCOMPARE(w_->text("txtQuestion"), QString("Which planet is known as the red planet?"));
    }

    void deletingTheOnlyQuestion_data()
    {
        QTest::addColumn<bool>("addSome");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deletingTheOnlyQuestion()
    {
        QFETCH(bool, addSome);
        // Removing ID 7 and setting the Correct setting to a known value let the "no" row show
        // later that those settings were not touched. The contents window is hidden so that its
        // reappearance can be seen.
        rows_->db().SQLExecute("delete from Questions where ID = 7");
        rows_->db().SQLExecute("update Settings1 set Correct = 'before'");
        frmContents::instance()->hide();
        openUnlocked("O'Brien's");
        w_->push("cmdAnswer2");
        // The first "yes" confirms the delete. The second answer is for the offer to add questions
        // to the now empty chapter, whose name contains an apostrophe on purpose.
        Ui::recorder().answers = {true, addSome};
        w_->push("cmdDelete");
        QCOMPARE(Ui::recorder().questions.last(),
                 QString("There are no questions in Chapter O'Brien's, would you like to add some?"));
        // Lets deferred closing and showing run before checking whether the main window still
        // exists.
        testing::settle();
        QCOMPARE(rows_->value("select count(*) from Questions where Chapter=?", {"O'Brien's"}), QString("0"));
        QCOMPARE(frmMain::exists(), addSome);
        if (addSome) {
            QCOMPARE(w_->text("lblState"), QString("New"));
            QCOMPARE(w_->text("txtQNUM") + w_->text("txtChapter"), QString("1O'Brien's"));
        } else {
            QVERIFY(frmContents::instance()->isVisible());
            QCOMPARE(rows_->value("select count(*) from Mark where XX<>''"), QString("0"));
            QCOMPARE(rows_->value("select Correct from Settings1"), QString("before"));
        }
    }

    void renumbering_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("broken");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("qnum");
        QTest::addColumn<QStringList>("call");
        const QStringList scrambledQ{"7", "8", "9", "1", "2", "1", "2"}, scrambledC{"7", "6", "5", "4", "3", "2", "1"};
        QTest::newRow("the chapter") << "Alpha" << "RenumberQuestions" << false << ""
                                     << QStringList{"1", "2", "3", "1", "2", "1", "2"} << scrambledC;
        QTest::newRow("the bank") << "All" << "RenumberDatabase" << false << "" << scrambledQ
                                  << QStringList{"1", "2", "3", "4", "5", "6", "7"};
        QTest::newRow("the bank from a chapter") << "Beta" << "RenumberDatabase" << false << "" << scrambledQ
                                                 << QStringList{"1", "2", "3", "4", "5", "6", "7"};
        QTest::newRow("not for All") << "All" << "RenumberQuestions" << false
                                     << "Please select a single chapter to renumber its questions." << scrambledQ
                                     << scrambledC;
        QTest::newRow("a failing write") << "Alpha" << "RenumberQuestions" << true
                                         << "The questions could not be renumbered. (the disk is full)" << scrambledQ
                                         << scrambledC;
    }
    void renumbering()
    {
        QFETCH(QString, key);
        QFETCH(QString, item);
        QFETCH(bool, broken);
        QFETCH(QString, message);
        QFETCH(QStringList, qnum);
        QFETCH(QStringList, call);
        // Alpha's chapter numbers become ID + 6 (7, 8, 9) and every bank number becomes 8 - ID (7
        // down to 1). Each renumbering therefore shows up against these scrambled values.
        rows_->db().SQLExecute("update Questions set QNUM = ID + 6 where Chapter = 'Alpha'");
        rows_->db().SQLExecute("update Questions set Call = 8 - ID");
        if (broken) breakWrites("UPDATE");
        open(key);
        // The card is moved to the last question first, so that txtSet reading "1" afterwards
        // shows a successful renumbering returned to the first question.
        w_->push("cmdLast");
        w_->menu(item);
        // Renumbering a chapter only rewrites that chapter's numbers to 1, 2, 3. Renumbering the
        // bank only rewrites the bank numbers to 1 through 7, from All or from a chapter. A
        // refusal or failure leaves both as scrambled.
        QCOMPARE(messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(rows_->column("select QNUM from Questions order by rowid"), qnum);
        QCOMPARE(rows_->column("select Call from Questions order by rowid"), call);
        if (message.isEmpty()) QCOMPARE(w_->text("txtSet"), QString("1"));
    }

    // ------------------------------------------------------------- the copy panel

    void addCopiesIntoTheChosenChapter()
    {
        open("Alpha");
        w_->push("cmdTransfer");
        QVERIFY(w_->shown("grpVeltrane"));
        auto* list = w_->c<ListBox>("List1");
        // The list holds four chapters. The second is Beta, with 2 of 7 questions, and picking it
        // fills the target field.
        QCOMPARE(list->rowCount(), 4);
        list->setListIndex(1);
        QCOMPARE(w_->text("txtSelectChapter"), QString("Beta"));
        QCOMPARE(w_->text("txtQuestionCount") + "/" + w_->text("txtDatabaseCount"), QString("2/7"));
        QCOMPARE(w_->text("txtMessage"), QString("Ready"));
        QVERIFY(w_->enabledOf("cmdAdd"));

        // The typed target differs in case and blanks from the stored "Beta". The copies still
        // land in Beta, under the stored spelling.
        w_->setText("txtSelectChapter", " beta ");  // typed: the stored spelling is used
        // The first Add shows "Working". The second Add is not blocked by it and makes a second
        // copy, so Beta gets chapter numbers 3 and 4 and bank numbers 8 and 9.
        w_->push("cmdAdd");
        QCOMPARE(w_->text("txtMessage"), QString("Working"));
        w_->push("cmdAdd");
        QVERIFY(messages().isEmpty());
        const QStringList copies = rows_->column("select ID from Questions where Chapter='Beta' and ID > 7");
        QCOMPARE(copies.size(), 2);
        QCOMPARE(cell("QNUM", copies[0].toInt()) + "/" + cell("Call", copies[0].toInt()), QString("3/8"));
        QCOMPARE(cell("QNUM", copies[1].toInt()) + "/" + cell("Call", copies[1].toInt()), QString("4/9"));
        const int copy = copies[0].toInt();
        // The copy keeps the question, answer, teaching text and Remember of the source. Picture
        // and Snoop come out empty.
        QCOMPARE(cell("Question", copy) + "|" + cell("Answer", copy) + "|" + cell("Teach", copy) + "|" +
                     cell("Remember", copy) + "|" + cell("Picture", copy) + "|" + cell("Snoop", copy),
                 QString("What is 2 + 2?|B|Count on your fingers.|R||"));
        QCOMPARE(w_->text("txtQuestionCount") + "/" + w_->text("txtDatabaseCount"), QString("4/9"));
        QVERIFY(rows_->value("select count(*) from Mark").toInt() >= 9);
        // Firing Timer2 directly puts the status text back to "Ready" without waiting.
        w_->timer("Timer2")->fire();
        QCOMPARE(w_->text("txtMessage"), QString("Ready"));
        w_->push("cmdCancel");
        QVERIFY(!w_->shown("grpVeltrane"));
    }

    void addRefusesABadTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "  " << "Please choose the chapter to copy the question to.";
        QTest::newRow("no chapter") << "Delta" << "There is no chapter named Delta.";
    }
    void addRefusesABadTarget()
    {
        QFETCH(QString, target);
        QFETCH(QString, message);
        open("Alpha");
        w_->push("cmdTransfer");
        w_->setText("txtSelectChapter", target);
        w_->push("cmdAdd");
        // Each bad target shows one box naming the problem and adds no row.
        QCOMPARE(messages(), QStringList{message});
        QCOMPARE(rows_->value("select count(*) from Questions"), QString("7"));
    }

    // The copy panel's Answer stores the shown question with its mark first.
    void theCopyPanelAnswerStoresTheQuestion()
    {
        open("Alpha");
        w_->push("cmdNext");
        // Answer on the copy panel marks the second question, setting XX and Remember to "X". The
        // card shows a count of 1 and the mark.
        w_->push("cmdAnswer");
        QCOMPARE(cell("XX", 2), QString("X"));
        QCOMPARE(cell("Remember", 2), QString("X"));
        QCOMPARE(w_->text("txtCount1"), QString("1"));
        QCOMPARE(w_->text("lblX"), QString("X"));
    }

    // ------------------------------------------------------------- notes and teaching text

    void copyMakesTheSelectedNotesTheTeachingText()
    {
        openUnlocked("Alpha");
        w_->push("cmdNotes");
        QVERIFY(w_->shown("cmdCopy"));
        auto* notes = w_->c<QTextEdit>("txtNotes");
        // With no selection, Copy leaves the stored teaching text alone.
        w_->push("cmdCopy");  // nothing selected: nothing happens
        QCOMPARE(cell("Teach", 1), QString("Count on your fingers."));
        QTextCursor cursor(notes->document());
        // The notes read "Basic sums NTQ". "Basic " is six characters, so positions 6 to 10 select
        // "sums", which becomes both the teaching text and the clipboard text.
        cursor.setPosition(6);
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        notes->setTextCursor(cursor);
        w_->push("cmdCopy");
        QCOMPARE(cell("Teach", 1), QString("sums"));
        QCOMPARE(QApplication::clipboard()->text(), QString("sums"));
        QVERIFY(w_->shown("cmdTeach2"));
    }

    void theTeachingTextRoundTrip()
    {
        openUnlocked("Alpha");
        w_->push("cmdNext");
        // The second question has no teaching text, so the teaching window opens empty. Read sends
        // the text to the speech recorder.
        w_->push("cmdTeach");
        QVERIFY(frmTeach::exists());
        frmTeach* t = frmTeach::existing();
        QCOMPARE(t->text("txtTeach"), QString());
        t->setText("txtTeach", "Mars is red because of rust.");
        t->push("cmdRead");
        QCOMPARE(Speech::recorded().last(), QString("Mars is red because of rust."));
        // Save stores the text and closes the window once events run, and the main card then shows
        // cmdTeach2.
        t->push("cmdSave");
        testing::settle();
        QVERIFY(!frmTeach::exists());
        QCOMPARE(cell("Teach", 2), QString("Mars is red because of rust."));
        QVERIFY(w_->shown("cmdTeach2"));

        // Blanks are stored as no teaching text: "T" goes.
        w_->push("cmdTeach");
        // Blanks only are stored as an empty teaching text, and cmdTeach2 disappears.
        frmTeach::existing()->setText("txtTeach", "   ");
        frmTeach::existing()->push("cmdSave");
        QCOMPARE(cell("Teach", 2), QString());
        QVERIFY(!w_->shown("cmdTeach2"));

        reopen("Alpha");
        QCOMPARE(cell("Teach", 2), QString());
        w_->push("cmdTeach");  // the teaching window follows the main window
        QVERIFY(frmTeach::exists());
        // Exit on the main window closes the teaching window too, once events are settled.
        w_->push("cmdExit");
        testing::settle();
        QVERIFY(!frmTeach::exists());
    }

    // The teaching window's Paste with a clipboard that holds no text
    // changes nothing; with text it inserts the text.
    void theTeachingPasteTakesOnlyText()
    {
        openUnlocked("Alpha");
        w_->push("cmdTeach");
        frmTeach* t = frmTeach::existing();
        t->setText("txtTeach", "Kept");
        t->c<QTextEdit>("txtTeach")->moveCursor(QTextCursor::End);
        // An empty QMimeData offers no format at all, and Paste leaves "Kept" as it was. Plain
        // text is then inserted at the cursor, at the end.
        QApplication::clipboard()->setMimeData(new QMimeData);
        t->push("cmdPaste");
        QCOMPARE(t->text("txtTeach"), QString("Kept"));
        QApplication::clipboard()->setText(" and pasted");
        t->push("cmdPaste");
        QCOMPARE(t->text("txtTeach"), QString("Kept and pasted"));
    }

    void teachingSaveRefusesAnotherQuestion()
    {
        openUnlocked("Alpha");
        w_->push("cmdTeach");
        frmTeach* t = frmTeach::existing();
        t->setText("txtTeach", "Written for the first question");
        // The main card moves to the second question while the teaching window holds text written
        // for the first.
        w_->push("cmdNext");
        // Save then shows one box and keeps the window open with its text. Nothing is stored into
        // the second question.
        t->push("cmdSave");
        QCOMPARE(messages().size(), 1);
        QVERIFY(frmTeach::exists() && !t->isClosing());
        QCOMPARE(t->text("txtTeach"), QString("Written for the first question"));
        QCOMPARE(cell("Teach", 2), QString());
        // Cancel writes nothing, so the first question keeps its original teaching text.
        t->push("cmdCancel");
        QCOMPARE(cell("Teach", 1), QString("Count on your fingers."));
    }

    // ------------------------------------------------------------- attachments

    void aPictureIsCopiedIntoItsFolderAndAttached()
    {
        // The picture is created outside the application folder. Loading copies it into the
        // pictures folder under the same name, stores the name, and shows it in the attachment
        // window and on the main card.
        QTemporaryDir elsewhere;
        const QString chosen = elsewhere.filePath("spider.jpg");
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(chosen, "JPG"));
        openUnlocked("Alpha");
        w_->push("cmdNext");
        w_->push("cmdImage");
        frmImage* im = frmImage::existing();
        // The second question has no picture, so picture Delete is off. Video Delete is on all the
        // same.
        QVERIFY(!im->enabledOf("cmdDelete") && im->enabledOf("cmdDeleteVideo"));
        Ui::recorder().files = {chosen};
        im->push("cmdLoad");
        QVERIFY(messages().isEmpty());
        QVERIFY(QFile::exists(QDir(Paths::pictures()).filePath("spider.jpg")));
        QCOMPARE(cell("Picture", 2), QString("spider.jpg"));
        QCOMPARE(im->text("txtImage"), QString("spider.jpg"));
        QVERIFY(im->enabledOf("cmdDelete"));
        QVERIFY(im->c<Canvas>("Canvas1")->backdrop());
        QVERIFY(w_->shown("cmdPicture") && w_->shown("Canvas4"));

        // The same file again is fine; another file of that name is refused.
        Ui::recorder().files = {chosen};
        im->push("cmdLoad");
        QVERIFY(messages().isEmpty());
        image.fill(Qt::blue);
        QVERIFY(image.save(chosen, "JPG"));
        Ui::recorder().files = {chosen};
        im->push("cmdLoad");
        QCOMPARE(messages().size(), 1);

        // After reopening, the second question still shows the stored picture name and the picture
        // button.
        reopen("Alpha");
        w_->push("cmdNext");
        QCOMPARE(w_->text("txtImage"), QString("spider.jpg"));
        QVERIFY(w_->shown("cmdPicture"));
    }

    void attachmentsAreRefusedOrRemoved()
    {
        QTemporaryDir elsewhere;
        // A text file named as a JPEG is refused with a box naming it, and the first question
        // keeps sum.jpg.
        QFile text(elsewhere.filePath("notes.jpg"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        QFile movie(elsewhere.filePath("clip.avi"));
        QVERIFY(writeFile(movie.fileName(), tinyVideo()));

        openUnlocked("Alpha");
        w_->push("cmdImage");
        frmImage* im = frmImage::existing();
        Ui::recorder().files = {text.fileName()};
        im->push("cmdLoad");
        QCOMPARE(messages(), QStringList{"The file notes.jpg is not a picture."});
        QCOMPARE(cell("Picture", 1), QString("sum.jpg"));

        Ui::recorder().files = {movie.fileName()};
        // The tiny AVI is accepted: it is copied into the video folder and stored. The message
        // list still holds only the earlier box.
        im->push("cmdLoadVideo");
        QCOMPARE(messages(), QStringList{"The file notes.jpg is not a picture."});
        QCOMPARE(cell("Video", 1), QString("clip.avi"));
        QVERIFY(QFile::exists(QDir(Paths::video()).filePath("clip.avi")));
        QVERIFY(im->shown("mov1") && w_->shown("cmdVideo"));

        // Answers are used in order. "No" keeps the picture, "yes" removes it, and the last "yes"
        // removes the video. The three confirmation texts are checked at the end.
        Ui::recorder().answers = {false, true, true};
        im->push("cmdDelete");
        QCOMPARE(cell("Picture", 1), QString("sum.jpg"));
        QVERIFY(im->enabledOf("cmdDelete"));
        im->push("cmdDelete");
        QCOMPARE(cell("Picture", 1), QString());
        QVERIFY(!im->enabledOf("cmdDelete") && !w_->shown("cmdPicture"));
        im->push("cmdDeleteVideo");
        QCOMPARE(cell("Video", 1), QString());
        QVERIFY(!im->shown("mov1") && !w_->shown("cmdVideo"));
        QCOMPARE(Ui::recorder().questions, (QStringList{"Do you really want to delete this picture? ",
                                                        "Do you really want to delete this picture? ",
                                                        "Do you really want to delete this video? "}));
    }

    // Looking into a chosen video waits for the media stack; the main window
    // closed meanwhile (from the window system: no user input waits for that)
    // closes the attachment window with it, and the video is not attached.
    void closingWhileAVideoIsLookedIntoAttachesNothing()
    {
        QTemporaryDir elsewhere;
        const QString movie = elsewhere.filePath("clip.avi");
        QVERIFY(writeFile(movie, tinyVideo()));
        openUnlocked("Alpha");
        w_->push("cmdImage");
        QPointer<frmImage> im = frmImage::existing();
        Ui::recorder().files = {movie};
        bool closedWhileWaiting = false;
        // The zero-delay timer runs from the event loop that the video check waits in. The flag
        // shows the main window was closed before cmdLoadVideo returned.
        QTimer::singleShot(0, w_, [this, &closedWhileWaiting] {
            closedWhileWaiting = true;
            w_->close();
        });
        im->push("cmdLoadVideo");
        QVERIFY(closedWhileWaiting);
        testing::settle();
        // The QPointer clears when the attachment window is deleted, so it and frmImage::exists()
        // both show that the window closed with the main window.
        QVERIFY(!im && !frmImage::exists());
        QCOMPARE(cell("Video", 1), QString());
        QVERIFY(messages().isEmpty());
    }

    // What a chosen file holds decides, wherever it was chosen: a refusal
    // says why, copies nothing and stores nothing.
    void attachmentRefusalsSayWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<QString>("message");
        // inFolder puts the bad file inside the target folder itself, so a refusal must not treat
        // a file already in place as attached.
        const QByteArray text("This is only text.\n");
        QTest::newRow("text as a video") << "notvideo.ogv" << text << false << false
                                         << "The file notvideo.ogv is not a video that can be played.";
        QTest::newRow("text as a video in its folder") << "notvideo.ogv" << text << false << true
                                                       << "The file notvideo.ogv is not a video that can be played.";
        QTest::newRow("zeros as a video") << "clip.mp4" << QByteArray(64, '\0') << false << false
                                          << "The file clip.mp4 is not a video that can be played.";
        QTest::newRow("text as a picture in its folder") << "fake.jpg" << text << true << true
                                                         << "The file fake.jpg is not a picture.";
        // A real 16 x 16 JPEG whose header states 65000 x 65000 pixels. jpeg(16, 16).left(20)
        // keeps only the first 20 bytes of a real one.
        QTest::newRow("a picture too large even scaled") << "huge.jpg" << jpegClaiming(65000, 65000) << true << false
                                                         << "The picture huge.jpg is too large to load.";
        QTest::newRow("a damaged picture") << "cut.jpg" << jpeg(16, 16).left(20) << true << false
                                           << "The picture cut.jpg is damaged and can not be read.";
    }
    void attachmentRefusalsSayWhy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, picture);
        QFETCH(bool, inFolder);
        QFETCH(QString, message);
        const QString folder = picture ? Paths::pictures() : Paths::video();
        QTemporaryDir elsewhere;
        QVERIFY(QDir().mkpath(folder));
        const QString chosen = QDir(inFolder ? folder : elsewhere.path()).filePath(name);
        QVERIFY(writeFile(chosen, bytes));
        // The listing is taken after the chosen file is written, so a file chosen inside the
        // folder counts as already there. The folder must end up exactly as listed.
        const QStringList before = QDir(folder).entryList(QDir::Files);

        openUnlocked("Alpha");
        w_->push("cmdImage");
        frmImage* im = frmImage::existing();
        Ui::recorder().files = {chosen};
        im->push(picture ? "cmdLoad" : "cmdLoadVideo");
        QCOMPARE(messages(), QStringList{message});
        QCOMPARE(QDir(folder).entryList(QDir::Files), before);
        QCOMPARE(cell("Picture", 1), QString("sum.jpg"));
        QCOMPARE(cell("Video", 1), QString());
        // The attachment window still shows the stored picture name and no video name. The main
        // card shows neither a new picture nor a video.
        QCOMPARE(im->text(picture ? "txtImage" : "txtVideo"), picture ? QString("sum.jpg") : QString());
        QVERIFY(!w_->shown(picture ? "Canvas4" : "mov1"));
    }

    // Every box and chooser belongs to the window that asked for it: the
    // attachment window's refusals show over it, and as each one closes the
    // attachment window is the active window again, wherever the window
    // system put the focus meanwhile (with no window manager: on another
    // window, or on none). Refusals in a row leave nothing behind, and the
    // good picture after them is attached.
    void refusalsInARowThenAGoodPicture_data()
    {
        // Each step names which loader to use and which file to choose. The refusal column lists
        // the boxes expected across all steps, in order.
        QTest::addColumn<QStringList>("chosen");    // "picture:<file>" or "video:<file>", the good picture last
        QTest::addColumn<QStringList>("refusals");  // the boxes, in order
        const QString notVideo = "The file notvideo.ogv is not a video that can be played.";
        const QString notPicture = "The file notes.jpg is not a picture.";
        const QString taken = "The pictures folder already holds another file named taken.jpg.  Please rename your "
                              "file and load it again.";
        QTest::newRow("not a video") << QStringList{"video:notvideo.ogv", "picture:spider.jpg"}
                                     << QStringList{notVideo};
        QTest::newRow("no picture") << QStringList{"picture:notes.jpg", "picture:spider.jpg"}
                                    << QStringList{notPicture};
        QTest::newRow("name taken, then no picture")
            << QStringList{"picture:taken.jpg", "picture:notes.jpg", "picture:spider.jpg"}
            << QStringList{taken, notPicture};
        QTest::newRow("every refusal twice")
            << QStringList{"video:notvideo.ogv", "picture:taken.jpg", "picture:notes.jpg", "video:notvideo.ogv",
                           "picture:taken.jpg", "picture:notes.jpg", "picture:spider.jpg"}
            << QStringList{notVideo, taken, notPicture, notVideo, taken, notPicture};
    }
    void refusalsInARowThenAGoodPicture()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, refusals);
        QTemporaryDir elsewhere;
        // Three files are refused: text as a video, text as a picture, and a real picture whose
        // name is already used by a different 30 x 30 file in the pictures folder. spider.jpg is
        // then accepted.
        QVERIFY(writeFile(elsewhere.filePath("notvideo.ogv"), "This is only text.\n"));
        QVERIFY(writeFile(elsewhere.filePath("notes.jpg"), "not a picture"));
        QVERIFY(writeFile(elsewhere.filePath("taken.jpg"), jpeg(12, 12)));
        QVERIFY(writeFile(elsewhere.filePath("spider.jpg"), jpeg(20, 10)));
        QVERIFY(QDir().mkpath(Paths::pictures()));
        QVERIFY(writeFile(QDir(Paths::pictures()).filePath("taken.jpg"), jpeg(30, 30)));

        openUnlocked("Alpha");
        w_->push("cmdImage");
        frmImage* im = frmImage::existing();
        QWidget* const asking = im;
        testing::settle();
        // The attachment window must be the active window before the first step, as every later
        // step checks again.
        QCOMPARE(QApplication::activeWindow(), asking);
        // The window system gives the focus to the main window while each
        // box or chooser is up.
        Ui::recorder().whileShown = [this] {
            w_->activateWindow();
            testing::settle();
        };
        QStringList told;
        for (const QString& step : chosen) {
            const bool picture = step.startsWith("picture:");
            Ui::recorder().files = {elsewhere.filePath(step.section(':', 1))};
            // The owners of the chooser and box are recorded fresh for each step. A refusal gives
            // two (chooser, then box), and an accepted file gives one.
            Ui::recorder().owners.clear();
            im->push(picture ? "cmdLoad" : "cmdLoadVideo");
            testing::settle();
            // A step counts as a refusal when it added a box. Only such steps must leave the
            // stored picture and the shown name at sum.jpg.
            const bool refused = messages().size() > told.size();
            if (refused) told << messages().last();
            QCOMPARE(messages(), told);
            // The chooser and the box (if any) belonged to the attachment window.
            QCOMPARE(Ui::recorder().owners.size(), refused ? 2 : 1);
            for (const QPointer<QWidget>& owner : Ui::recorder().owners) QCOMPARE(owner.data(), asking);
            QCOMPARE(QApplication::activeWindow(), asking);
            if (refused) {
                QCOMPARE(cell("Picture", 1), QString("sum.jpg"));
                QCOMPARE(im->text("txtImage"), QString("sum.jpg"));
            }
        }
        // Cleared here so later steps and tests do not move the activation.
        Ui::recorder().whileShown = nullptr;
        QCOMPARE(told, refusals);
        QCOMPARE(cell("Picture", 1), QString("spider.jpg"));
        QCOMPARE(cell("Video", 1), QString());
        QCOMPARE(im->text("txtImage"), QString("spider.jpg"));
        QCOMPARE(im->text("txtVideo"), QString());
        QVERIFY(im->c<Canvas>("Canvas1")->backdrop());
        // Only spider.jpg was copied in, and the size check shows that the original taken.jpg was
        // not overwritten by the 12 x 12 one. The video folder is absent or empty.
        QCOMPARE(QDir(Paths::pictures()).entryList(QDir::Files), (QStringList{"spider.jpg", "taken.jpg"}));
        QVERIFY(!QDir(Paths::video()).exists() || QDir(Paths::video()).entryList(QDir::Files).isEmpty());
        QCOMPARE(QFile(QDir(Paths::pictures()).filePath("taken.jpg")).size(), jpeg(30, 30).size());
    }

    // A picture too large for the image reader to hold whole is a picture:
    // it is read at the size it is shown. (The reader's limit is lowered
    // here so that a small fixture shows it.)
    void aLargePictureIsReadAtTheSizeShown()
    {
        // The reader's limit is lowered to 8 MB. A 2400 x 1800 picture at four bytes a pixel needs
        // 17,280,000 bytes whole, so it can only be read scaled.
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(8);  // megabytes; the picture needs 17 whole
        QTemporaryDir elsewhere;
        const QString chosen = elsewhere.filePath("wide.jpg");
        QVERIFY(writeFile(chosen, jpeg(2400, 1800)));
        openUnlocked("Alpha");
        w_->push("cmdImage");
        frmImage* im = frmImage::existing();
        Ui::recorder().files = {chosen};
        im->push("cmdLoad");
        // Restored right after loading, before any check, so a failing check cannot leave the
        // limit lowered for later tests.
        QImageReader::setAllocationLimit(limit);
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join(" | ")));
        QCOMPARE(cell("Picture", 1), QString("wide.jpg"));
        QVERIFY(QFile::exists(QDir(Paths::pictures()).filePath("wide.jpg")));
        const Picture shown = im->c<Canvas>("Canvas1")->backdrop();
        QVERIFY(shown);
        // The shown picture is the full size scaled into the canvas with its shape kept. For
        // example, a 600 x 600 canvas gives 600 x 450.
        QCOMPARE(shown->size(), QSize(2400, 1800).scaled(im->c("Canvas1")->size(), Qt::KeepAspectRatio));
        QVERIFY(w_->shown("Canvas4"));
        QVERIFY(w_->c<Canvas>("Canvas4")->backdrop());
        // The main card's picture shows too, and it is no wider than the window's design width.
        QVERIFY(w_->windowRect("Canvas4").width() <= w_->designSize().width());
    }

    // A stored name that would leave its folder is never read; the window
    // follows the main window's question and closes with it.
    void theAttachmentWindowFollowsTheMainWindow()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        // A real picture is written into the application folder before the window opens.
        QVERIFY(image.save(QDir(appDir_->path()).filePath("x.jpg"), "JPG"));
        open("Alpha");
        w_->push("cmdImage");
        frmImage* im = frmImage::existing();
        QCOMPARE(im->text("txtImage"), QString("sum.jpg"));
        w_->push("cmdLast");
        // The last question's stored name begins with "../". The attachment window shows the name
        // but loads no picture, and its video player holds no movie.
        QCOMPARE(im->text("txtImage"), QString("../x.jpg"));
        QVERIFY(!im->c<Canvas>("Canvas1")->backdrop());
        QCOMPARE(im->c<MoviePlayer>("mov1")->movie(), QString());

        // Read speaks the question and its parts to the speech recorder, three entries, and the
        // button reads "Stop". Pushing it again puts back "Help".
        im->push("cmdRead");
        QCOMPARE(Speech::recorded().size(), 3);
        QCOMPARE(im->text("cmdRead"), QString("Stop"));
        im->push("cmdRead");
        QCOMPARE(im->text("cmdRead"), QString("Help"));

        // Exit on the main window also closes the attachment window once events are settled.
        w_->push("cmdExit");
        testing::settle();
        QVERIFY(!frmImage::exists());
    }
};

// Creates the application object and runs every private slot. Each slot with a _data function runs
// once per row.
QTEST_MAIN(EditingTest)
#include "test_editing.moc"
