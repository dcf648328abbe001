// The spell checker, the spelling text area and dialog walk, speech and sound.
#include "platform/media.h"
#include "platform/speech.h"
#include "platform/background.h"
#include "platform/spell.h"
#include "platform/ui.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
const QString kDict = QStringLiteral("/usr/share/hunspell/en_US");

// True when some format range of the area's blocks underlines characters
// overlapping [start, start + length) of the plain text.
bool underlined(SpellTextArea& area, int start, int length)
{
    for (QTextBlock b = area.document()->begin(); b.isValid(); b = b.next()) {
        for (const QTextLayout::FormatRange& r : b.layout()->formats()) {
            const int s = b.position() + r.start, e = s + r.length;
            if (r.format.underlineStyle() == QTextCharFormat::WaveUnderline && s < start + length && e > start)
                return true;
        }
    }
    return false;
}

bool anyFormats(SpellTextArea& area)
{
    for (QTextBlock b = area.document()->begin(); b.isValid(); b = b.next())
        if (!b.layout()->formats().isEmpty()) return true;
    return false;
}
}  // namespace

class TestPlatformServices : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFileInfo::exists(kDict + ".dic")) QSKIP("no en_US hunspell dictionary on this machine");
        QVERIFY(Speller::instance().init(kDict));
        Speller::instance().setSuggestionLimit(5);
        Ui::setRecording(true);
    }
    void init()
    {
        testing::failOnWrongNames();
        Speller::instance().clearSession();
        Ui::recorder().clear();
        setSpellingAnswerer(nullptr);
    }

    void missingDictionaryLeavesEverythingCorrect()
    {
        Speller& sp = Speller::instance();
        QVERIFY(!sp.init("/nonexistent/folder/no dict"));
        QVERIFY(!sp.isLoaded());
        QVERIFY(sp.check("hosue"));
        QVERIFY(sp.suggest("hosue").isEmpty());
        QVERIFY(sp.init(kDict + ".dic"));  // the .dic file itself works too
        QVERIFY(sp.isLoaded());
    }

    // Loaded in the background: missing files are known at once, and the
    // first check, suggestion or question waits for the load.
    void backgroundLoadIsWaitedFor()
    {
        Speller& sp = Speller::instance();
        QVERIFY(!sp.initInBackground("/nonexistent/folder/no dict"));
        QVERIFY(!sp.isLoaded());
        QVERIFY(sp.check("hosue"));
        QVERIFY(sp.initInBackground(kDict));
        QVERIFY(!sp.check("hosue"));
        QVERIFY(sp.suggest("hosue").contains("house"));
        QVERIFY(sp.initInBackground(kDict));
        QVERIFY(sp.isLoaded());
        QVERIFY(sp.initInBackground(kDict));
        sp.unload();
        QVERIFY(!sp.isLoaded());

        // Without a thread the load is put off until it is needed.
        background::refuseThreads(true);
        QVERIFY(sp.initInBackground(kDict));
        background::refuseThreads(false);
        QVERIFY(!sp.isLoaded());
        QVERIFY(!sp.check("hosue"));
        QVERIFY(sp.isLoaded());
        QVERIFY(sp.init(kDict));
    }

    void checkAndSuggest()
    {
        Speller& sp = Speller::instance();
        QVERIFY(sp.check("house"));
        QVERIFY(sp.check("House"));
        QVERIFY(sp.check("don't"));
        QVERIFY(sp.check(QString::fromUtf8("don\u2019t")));
        QVERIFY(!sp.check("hosue"));
        QVERIFY(sp.check("1234"));
        const QStringList s = sp.suggest("hosue");
        QVERIFY(!s.isEmpty());
        QVERIFY(s.size() <= 5);
        QVERIFY2(s.contains("house"), qPrintable(s.join(", ")));
        sp.setSuggestionLimit(2);
        QVERIFY(sp.suggest("hosue").size() <= 2);
        sp.setSuggestionLimit(5);

        sp.addToSession("hosue");
        QVERIFY(sp.check("hosue"));
        sp.clearSession();
        QVERIFY(!sp.check("hosue"));
    }

    void wordSpans()
    {
        const QString t = QStringLiteral("'Tis 42 mp3 can't, well-known.");
        QStringList words;
        for (const Speller::Span& s : Speller::words(t)) words << t.mid(s.start, s.length);
        QCOMPARE(words, QStringList({"Tis", "can't", "well", "known"}));
    }

    void areaUnderlinesOnlyWhenLive()
    {
        SpellTextArea area;
        QVERIFY(!area.automaticallyCheckSpelling());
        QVERIFY(!area.acceptRichText());
        area.setText("the hosue is red");
        QCOMPARE(area.text(), QString("the hosue is red"));
        QVERIFY(!anyFormats(area));

        area.setProperty("automaticallyCheckSpelling", true);
        QVERIFY(area.automaticallyCheckSpelling());
        QVERIFY(underlined(area, 4, 5));
        QVERIFY(!underlined(area, 0, 3));
        QVERIFY(!underlined(area, 10, 6));

        area.setText("all good here\nand a secnd line");
        QVERIFY(!underlined(area, 0, 13));
        QVERIFY(underlined(area, 20, 5));

        area.setAutomaticallyCheckSpelling(false);
        QVERIFY(!anyFormats(area));

        // A one-off marking, dropped with the next text.
        area.hiliteErrors();
        QVERIFY(underlined(area, 20, 5));
        area.setText("the hosue");
        QVERIFY(!anyFormats(area));

        // Ignore All clears the marks in every live area.
        area.setAutomaticallyCheckSpelling(true);
        QVERIFY(underlined(area, 4, 5));
        Speller::instance().addToSession("hosue");
        SpellTextArea::rehighlightAll();
        QVERIFY(!anyFormats(area));
    }

    // The same text given again keeps the document, and leaves the area as
    // any new text does: no marking, nothing to undo, the cursor at the start.
    void sameTextAgainLeavesTheAreaAsANewTextDoes()
    {
        SpellTextArea area;
        area.setText("the hosue is red");
        const QTextDocument* document = area.document();
        area.hiliteErrors();
        QVERIFY(underlined(area, 4, 5));
        QTextCursor typing = area.textCursor();
        typing.movePosition(QTextCursor::End);
        typing.insertText(" and blue");
        typing.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
        area.setTextCursor(typing);
        QVERIFY(area.document()->isUndoAvailable());
        area.setText("the hosue is red and blue");
        QCOMPARE(area.document(), document);
        QVERIFY(!anyFormats(area));
        QVERIFY(!area.document()->isUndoAvailable());
        QVERIFY(!area.document()->isModified());
        QCOMPARE(area.textCursor().position(), 0);
        QVERIFY(!area.textCursor().hasSelection());
        QCOMPARE(area.text(), QString("the hosue is red and blue"));

        // Still a live area's words are marked as before.
        area.setAutomaticallyCheckSpelling(true);
        area.setText("the hosue is red and blue");
        QVERIFY(underlined(area, 4, 5));
    }

    void contextMenuOffersSuggestions()
    {
        SpellTextArea area;
        area.resize(400, 200);
        area.setText("the hosue is red");
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QTextCursor c(area.document());
        c.setPosition(6);
        const QPoint pos = area.cursorRect(c).center();
        std::unique_ptr<QMenu> menu(area.buildContextMenu(pos));
        QStringList texts;
        for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QString("-") : a->text());
        const int ignore = texts.indexOf("Ignore All");
        QVERIFY2(ignore > 0 && ignore <= 5, qPrintable(texts.join("|")));
        QVERIFY(texts.mid(0, ignore).contains("house"));
        QCOMPARE(texts.value(ignore + 1), QString("-"));
        QVERIFY(texts.size() > ignore + 2);  // the standard edit actions follow

        menu->actions().at(texts.indexOf("house"))->trigger();
        QCOMPARE(area.text(), QString("the house is red"));

        // A correct word gets no spelling entries.
        c.setPosition(1);
        std::unique_ptr<QMenu> plain(area.buildContextMenu(area.cursorRect(c).center()));
        for (QAction* a : plain->actions()) QVERIFY(a->text() != "Ignore All");
    }

    void checkSpellingReplacesWords()
    {
        SpellTextArea q, a;
        q.setReadOnly(true);
        q.setText("Wich hosue is red?");
        a.setText("The big hosue");
        QStringList asked;
        setSpellingAnswerer([&](const QString& word, const QStringList& suggestions) -> QString {
            asked << word;
            if (word == "Wich") return QString();  // ignore
            return suggestions.contains("house") ? QString("house") : QString();
        });
        checkSpelling({&q, nullptr, &a});
        QCOMPARE(asked, QStringList({"Wich", "hosue", "hosue"}));
        // A read-only area is checked, not changed.
        QCOMPARE(q.text(), QString("Wich hosue is red?"));
        QCOMPARE(a.text(), QString("The big house"));
        QCOMPARE(Ui::recorder().messages, QStringList({"Spell check complete."}));
    }

    // The spelling dialog itself on a real text area: the obvious correction
    // is among the five suggestions, and Change (the first suggestion unless
    // another is chosen) writes it. A capitalised word also gets its
    // lower-case form's suggestions, capitalised; a name stays first.
    void spellingDialogOffersTheObviousCorrection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("changed");
        QTest::newRow("capitalised") << "Teh cat sat." << "The" << "The cat sat.";
        QTest::newRow("lower case") << "and teh cat" << "the" << "and the cat";
        QTest::newRow("all capitals") << "TEH CAT" << "THE" << "THE CAT";
        QTest::newRow("capitalised, swapped letters") << "Thier cat" << "Their" << "Their cat";
        QTest::newRow("a name") << "In Febuary" << "February" << "In February";
    }
    void spellingDialogOffersTheObviousCorrection()
    {
        QFETCH(QString, text);
        QFETCH(QString, offered);
        QFETCH(QString, changed);
        SpellTextArea area;
        area.setText(text);
        QStringList shown;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<SpellingDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            answer.stop();
            auto* list = dialog->findChild<QListWidget*>();
            for (int i = 0; list && i < list->count(); ++i) shown << list->item(i)->text();
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->text() == "Change") b->click();
        });
        answer.start();
        checkSpelling({&area});
        QVERIFY2(shown.size() <= 5 && shown.contains(offered), qPrintable(shown.join(", ")));
        QCOMPARE(shown.value(0), offered);
        QCOMPARE(area.text(), changed);
        QCOMPARE(Ui::recorder().messages, QStringList({"Spell check complete."}));
    }

    void checkSpellingCancelAndIgnoreAll()
    {
        SpellTextArea q, a;
        q.setText("hosue and hosue");
        a.setText("smal");
        QStringList asked;
        setSpellingAnswerer([&](const QString& word, const QStringList&) -> QString {
            asked << word;
            if (word == "hosue") {
                Speller::instance().addToSession(word);  // what "Ignore All" does
                return QString();
            }
            return QStringLiteral("\x1b");
        });
        checkSpelling({&q, &a});
        QCOMPARE(asked, QStringList({"hosue", "smal"}));
        QCOMPARE(q.text(), QString("hosue and hosue"));
        QCOMPARE(a.text(), QString("smal"));
        QVERIFY(Ui::recorder().messages.isEmpty());

        SpellTextArea ok;
        ok.setText("Nothing wrong here.");
        asked.clear();
        checkSpelling({&ok});
        QVERIFY(asked.isEmpty());
        QCOMPARE(Ui::recorder().messages, QStringList({"Spell check complete."}));
    }

    void speechRecording()
    {
        Speech::setRecording(true);
        Speech::recorded().clear();
        Speech::speak("one");
        Speech::speak("two");
        Speech::speak("three", true);
        Speech::stop();
        QVERIFY(!Speech::isSpeaking());
        QCOMPARE(Speech::recorded(), QStringList({"one", "two", "<interrupt>", "three", "<stop>"}));
        Speech::setRecording(false);
        Speech::stop();  // with no voice made yet: nothing happens
    }

    void mutedSound()
    {
        Media::setMuted(true);
        Media::played().clear();
        SoundPlayer player;
        player.play("splash1.aif");
        QVERIFY(!player.isPlaying());
        MoviePlayer movie;
        movie.setMovie("");
        movie.play();  // nothing to play
        movie.setMovie("splash1.aif");
        QCOMPARE(movie.movie(), QString("splash1.aif"));
        movie.play();
        movie.stop();
        QCOMPARE(Media::played(), QStringList({"splash1.aif", "splash1.aif"}));
        QCOMPARE(SoundPlayer::played(), Media::played());
        Media::setMuted(false);
        QVERIFY(!player.play("/nonexistent/file.aif"));
        MoviePlayer empty;
        empty.setMovie("/nonexistent/file.mov");
        empty.play();
        QVERIFY(!empty.isPlaying());
    }

    // The first sound's player waits for the multimedia stack's set-up, begun
    // on a thread of its own, with the event loop running, and plays once the
    // set-up has ended. (The set-up comes once in a process: this comes
    // before every other sound played here.)
    void soundWaitsForTheStacksSetUp()
    {
        struct Latch {
            std::mutex lock;
            std::condition_variable opened;
            bool open = false;
            void release()
            {
                {
                    const std::lock_guard<std::mutex> hold(lock);
                    open = true;
                }
                opened.notify_all();
            }
        };
        const auto latch = std::make_shared<Latch>();
        background::holdIdleWork([latch] {
            std::unique_lock<std::mutex> hold(latch->lock);
            latch->opened.wait(hold, [&] { return latch->open; });
        });
        const auto cleanup = qScopeGuard([latch] {
            latch->release();
            background::holdIdleWork({});
            Media::setMuted(true);
        });
        Media::setMuted(false);
        MoviePlayer sound;
        sound.setMovie("splash1.aif");
        sound.play();
        QTRY_VERIFY(sound.waitsForStack());
        QTest::qWait(100);  // the event loop runs on; the player still waits
        QVERIFY(sound.waitsForStack());
        QVERIFY(!sound.holdsPlayer());
        QVERIFY(sound.isPlaying());
        latch->release();
        // Made and playing, or played to its end already. The media stack's
        // set-up takes seconds on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(!sound.waitsForStack(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(sound.holdsPlayer() || !sound.isPlaying(), 30000);
        sound.stop();
    }

    // A sound's player (and the multimedia stack) is made only when it plays,
    // and let go when it is stopped.
    void soundHoldsPlayerOnlyWhilePlaying()
    {
        Media::setMuted(false);
        MoviePlayer sound;
        sound.setMovie("splash1.aif");
        QVERIFY(!sound.holdsPlayer());
        sound.play();
        QVERIFY(sound.isPlaying());
        QVERIFY(!sound.holdsPlayer());  // made when the event loop runs
        sound.stop();
        QCoreApplication::processEvents();
        QVERIFY(!sound.holdsPlayer());  // stopped before it started: never made
        sound.play();
        QTRY_VERIFY(sound.holdsPlayer() || !sound.isPlaying());
        sound.stop();
        QVERIFY(!sound.holdsPlayer());
        QVERIFY(!sound.isPlaying());
        Media::setMuted(true);
    }
};

QTEST_MAIN(TestPlatformServices)
#include "test_platform_services.moc"
