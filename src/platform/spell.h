// Spell checking: the word list (Hunspell underneath), the text area that
// underlines misspelt words and offers suggestions on right-click, and the
// spelling dialog that walks a set of text areas word by word.
#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextEdit>

#include <functional>
#include <future>
#include <memory>

class Hunspell;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QStringDecoder;
class QStringEncoder;

// The program's one word list. Loaded once at start; until then (or when the
// dictionary is missing) every word counts as correct.
class Speller {
public:
    static Speller& instance();

    // `path` is the dictionary without extension ("…/base dict") or either of
    // its two files ("…/base dict.dic"); both X.aff and X.dic must exist.
    // On failure the speller stays (or becomes) unloaded and false is returned.
    bool init(const QString& path);
    // The same on a thread of its own, for a start that need not wait for it:
    // false at once when the files are missing (as init says), else the load
    // goes on while the caller does; every other call waits for it to end.
    // Without a thread (background.h) the load is put off: the speller is not
    // loaded until runPutOffLoad() or the first check or suggestion runs it.
    bool initInBackground(const QString& path);
    void runPutOffLoad();
    bool isLoaded() const;
    void unload();

    void setSuggestionLimit(int limit);
    int suggestionLimit() const;

    // True for a correct word, a word ignored for this session, anything that
    // is not a word (numbers, punctuation), and everything when unloaded.
    bool check(const QString& word);
    // At most suggestionLimit() replacements, best first. A capitalised word
    // ("Teh") also gets the suggestions of its lower-case form, capitalised
    // ("The"), ranked together with its own.
    QStringList suggest(const QString& word);

    // "Ignore All": the word counts as correct for the rest of the run.
    void addToSession(const QString& word);
    bool isIgnored(const QString& word) const;
    void clearSession();

    // The words of a piece of text as (start, length) spans: runs of letters
    // and apostrophes; runs containing a digit are skipped, leading and
    // trailing apostrophes are not part of the word.
    struct Span {
        int start = 0;
        int length = 0;
    };
    static QList<Span> words(const QString& text);
    // The span of the word that contains or touches `pos`, or length 0.
    static Span wordAt(const QString& text, int pos);

private:
    Speller();
    ~Speller();
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;

    // The dictionary's two files for `path`; false when either is missing.
    static bool filesOf(const QString& path, QString* aff, QString* dic);
    // A loaded dictionary: the word list and its words' encoding.
    struct Dictionary {
        std::unique_ptr<Hunspell> hunspell;
        std::unique_ptr<QStringEncoder> encoder;
        std::unique_ptr<QStringDecoder> decoder;
    };
    // Reads the dictionary at `path` (null when its files are missing); it
    // touches nothing of the speller, so it can run on a thread of its own
    // that the program's end need not wait for.
    static std::shared_ptr<Dictionary> read(const QString& path);
    // Waits for a load begun by initInBackground and takes its dictionary.
    void settle() const;
    bool toDict(const QString& word, std::string& out);
    // The dictionary's own suggestions, in its order, without repeats.
    QStringList dictionarySuggestions(const QString& word);
    QString fromDict(const std::string& s);

    mutable std::shared_ptr<Dictionary> m_dict;  // null while unloaded
    int m_limit = 5;
    QSet<QString> m_session;
    mutable std::future<std::shared_ptr<Dictionary>> m_loading;  // a load in the background, until settled
    // The dictionary's verdicts on the words it was asked about, so that a
    // word shown again (questions repeat their words) is not looked up again.
    QHash<QString, bool> m_verdicts;
};

class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit SpellHighlighter(QTextDocument* document);

    void setLive(bool on);
    bool isLive() const { return m_live; }
    // A one-off marking asked for by hiliteErrors(); kept until the text is
    // replaced or live checking is switched off.
    void setMarked(bool on, bool refresh = true);
    bool isMarked() const { return m_marked; }

    static QTextCharFormat errorFormat();

protected:
    void highlightBlock(const QString& text) override;

private:
    bool m_live = false;
    bool m_marked = false;
};

// A plain-text area with spell checking.
class SpellTextArea : public QTextEdit {
    Q_OBJECT
    Q_PROPERTY(bool automaticallyCheckSpelling READ automaticallyCheckSpelling WRITE setAutomaticallyCheckSpelling)
public:
    explicit SpellTextArea(QWidget* parent = nullptr);
    ~SpellTextArea() override;

    bool automaticallyCheckSpelling() const;
    void setAutomaticallyCheckSpelling(bool on);

    QString text() const;
    // Replaces the text; this is not an edit (no edited() follows).
    void setText(const QString& text);

    // Marks the misspelt words now (also when live checking is off).
    void hiliteErrors();

    SpellHighlighter* highlighter() const { return m_highlighter; }

    // The window that holds the area may add its own entries to the context
    // menu: the hook gets the menu with the spelling entries already in it and
    // the click position; it returns true to have the menu shown. Without a
    // hook the menu carries the spelling entries and the standard edit actions.
    using ContextMenuHook = std::function<bool(QMenu* menu, const QPoint& pos)>;
    void setContextMenuHook(ContextMenuHook hook);

    // Builds the context menu for a click at `pos` (viewport coordinates);
    // the caller owns it. Public so it can be checked without showing it.
    QMenu* buildContextMenu(const QPoint& pos);

    // Every live area, so "Ignore All" can refresh them all.
    static QList<SpellTextArea*> all();
    static void rehighlightAll();

signals:
    // The text changed by anything but setText(): typing, pasting, dropping,
    // an input method, the spelling dialog, undo. Changes of formatting only
    // do not count.
    void edited();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Every paste (keys, menus, paste()) and every drop comes here: only
    // plain text goes in, and data that brings none changes nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void addSpellingEntries(QMenu* menu, const QPoint& pos);

    SpellHighlighter* m_highlighter = nullptr;
    ContextMenuHook m_menuHook;
    QString m_text;  // the text as last seen, to tell edits from formatting
    bool m_setting = false;
};

// The modal spelling dialog: one misspelt word with its suggestions.
class SpellingDialog : public QDialog {
    Q_OBJECT
public:
    enum Choice { Change, Ignore, IgnoreAll, Cancel };

    SpellingDialog(const QString& word, const QStringList& suggestions, QWidget* parent = nullptr);

    Choice choice() const { return m_choice; }
    QString replacement() const;

    // Shows the dialog and turns the outcome into the answerer's form:
    // the replacement, "" to leave the word (after "Ignore All" the word is
    // added to the session list), "\x1b" to stop checking.
    static QString ask(const QString& word, const QStringList& suggestions);

private:
    void finish(Choice c);

    Choice m_choice = Cancel;
    QListWidget* m_list = nullptr;
    QLineEdit* m_replacement = nullptr;
};

// Answers the spelling dialog's question without showing it (tests, scripts).
// Returns the replacement text, "" to ignore the word, or "\x1b" to cancel.
using SpellingAnswerer = std::function<QString(const QString& word, const QStringList& suggestions)>;
void setSpellingAnswerer(SpellingAnswerer answerer);

// Walks the areas in order and asks about every misspelt word, selecting it
// in its area first. Chosen replacements are written into the areas that are
// not read-only (a read-only area is only checked). When the
// walk reaches the end (not cancelled) it says "Spell check complete.".
void checkSpelling(const QList<SpellTextArea*>& fields);
