/*
 * Spell checking for the program's text fields. A single Speller loads a Hunspell dictionary,
 * either at once or as a background task whose result it takes later in settle(). It converts each
 * word to the dictionary's own encoding, caches verdicts and ranks suggestions. SpellHighlighter
 * underlines the words the speller rejects, either live or as a one-off marking. SpellTextArea
 * holds a highlighter, reports edits to its plain text and puts suggestions at the top of its
 * context menu, while checkSpelling walks the misspelt words of given fields and asks the dialog,
 * or a test's answerer, what to do with each. The speller's session list of ignored words is
 * shared by every area, and the registry of areas lets one "Ignore All" redraw them all.
 */
#include "platform/spell.h"

#include "platform/background.h"

#include "platform/controls.h"
#include "platform/ui.h"

#include <QAction>
#include <chrono>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QVBoxLayout>

#include <hunspell/hunspell.hxx>

#include <algorithm>

namespace {

// The typographic right single quotation mark counts as an apostrophe alongside the typewriter
// one, both inside words and when trimming them.
constexpr char32_t kTypographicApostrophe = 0x2019;

bool isApostrophe(char32_t c) { return c == U'\'' || c == kTypographicApostrophe; }

// Combining marks count as letters, so a decomposed accent stays inside its word instead of
// splitting it in two.
bool isLetter(char32_t c) { return QChar::isLetter(c) || QChar::isMark(c); }

// Hunspell's dictionaries spell the apostrophe the typewriter way.
QString normalised(const QString& word)
{
    QString w = word;
    // Used both for encoding to the dictionary and for the session's ignored words, so "don’t" and
    // "don't" are judged and ignored alike.
    w.replace(QChar(char16_t(kTypographicApostrophe)), QLatin1Char('\''));
    return w;
}

// A first capital letter and the rest in lower case ("Teh", not "TEH" or "McDonald").
bool isCapitalised(const QString& word)
{
    // "Teh": the rest "eh" equals its lower case and differs from "EH", so true. "TEH" fails the
    // first test, and "X'" fails the second because "'" has no case.
    if (word.size() < 2 || !word.at(0).isUpper()) return false;
    const QString rest = word.mid(1);
    return rest == rest.toLower() && rest != rest.toUpper();
}

QString capitalised(const QString& word) { return word.left(1).toUpper() + word.mid(1); }

// The number of letters to insert, delete, change or swap with their
// neighbour to turn one word into the other, letter case aside.
int editDistance(const QString& a, const QString& b)
{
    // Optimal string alignment distance, filled in by dynamic programming. "teh" against "the"
    // gives 1, because the last two letters are swapped.
    const QString s = a.toLower(), t = b.toLower();
    const qsizetype n = s.size(), m = t.size();
    // d[i][j] is the distance between the first i letters of s and the first j of t; the first row
    // and column are distances from the empty word.
    QList<QList<int>> d(n + 1, QList<int>(m + 1, 0));
    for (qsizetype i = 0; i <= n; ++i) d[i][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j) d[0][j] = int(j);
    for (qsizetype i = 1; i <= n; ++i)
        for (qsizetype j = 1; j <= m; ++j) {
            // The cheapest of deleting, inserting, or keeping or changing the current letter.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (s[i - 1] == t[j - 1] ? 0 : 1)});
            // Swapping two neighbouring letters costs one edit. For "teh" and "the" at i = j = 3
            // the swapped pair matches, so d[3][3] = d[1][1] + 1 = 1.
            if (i > 1 && j > 1 && s[i - 1] == t[j - 2] && s[i - 2] == t[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

// The most verdicts of the dictionary kept at a time.
constexpr qsizetype kVerdictsKept = 50000;

// The longest text (in characters) whose blocks keep their shaped glyphs.
constexpr int kGlyphsKeptUpTo = 20000;

bool hasLetter(const QString& word)
{
    // A high surrogate is counted as a letter without being decoded, so a word written only in
    // characters beyond the basic plane is still checked.
    for (const QChar ch : word)
        if (ch.isLetter() || ch.isHighSurrogate()) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Speller

Speller& Speller::instance()
{
    static Speller speller;
    return speller;
}

Speller::Speller() = default;
Speller::~Speller() = default;

// Accepts a path with or without a .dic or .aff ending, in any case: "en_US.dic" and "en_US" both
// give en_US.aff and en_US.dic, and both files must exist as regular files.
bool Speller::filesOf(const QString& path, QString* aff, QString* dic)
{
    if (path.isEmpty()) return false;
    QString base = path;
    if (base.endsWith(".dic", Qt::CaseInsensitive) || base.endsWith(".aff", Qt::CaseInsensitive))
        base.chop(4);
    *aff = base + ".aff";
    *dic = base + ".dic";
    return QFileInfo(*aff).isFile() && QFileInfo(*dic).isFile();
}

void Speller::settle() const
{
    // get() waits for a running load and leaves the future invalid, so later calls return at once;
    // m_dict is changed here even through const callers.
    if (m_loading.valid()) m_dict = m_loading.get();
}

bool Speller::initInBackground(const QString& path)
{
    // Waits for any earlier load and takes its result, which the reset below then drops, so only
    // the newest load can supply the dictionary.
    settle();
    QString aff, dic;
    if (!filesOf(path, &aff, &dic)) {
        // Missing files unload at once and report false, leaving no load pending.
        unload();
        return false;
    }
    // Cached verdicts belong to the dictionary being replaced.
    m_verdicts.clear();
    m_dict.reset();
    // The loading takes only the time the first windows leave, and reads into
    // a dictionary of its own that the speller takes when it settles: the
    // program's end does not wait for a load nobody took, nor does the load
    // touch the speller meanwhile.
    m_loading = background::beginAbandonable([path] { return read(path); }, background::Priority::Idle);
    // True only means the files exist; whether Hunspell could read them shows once the load is
    // settled.
    return true;
}

bool Speller::init(const QString& path)
{
    settle();
    m_verdicts.clear();
    // Reads on the calling thread, replacing whatever an earlier load settled into.
    m_dict = read(path);
    return m_dict != nullptr;
}

// Touches no speller state and uses only its argument, so it can run as the background task.
std::shared_ptr<Speller::Dictionary> Speller::read(const QString& path)
{
    QString aff, dic;
    if (!filesOf(path, &aff, &dic)) return nullptr;

    const QByteArray affPath = QFile::encodeName(aff);
    const QByteArray dicPath = QFile::encodeName(dic);
    auto dict = std::make_shared<Dictionary>();
    dict->hunspell = std::make_unique<Hunspell>(affPath.constData(), dicPath.constData());

    // The dictionary says which encoding its words are in ("SET" in the .aff).
    const QByteArray encodingName = QByteArray::fromStdString(dict->hunspell->get_dict_encoding());
    // "utf-8" becomes "UTF8" and "ISO-8859-1" becomes "ISO88591"; a dictionary naming no encoding
    // is taken as UTF-8.
    QByteArray key = encodingName.toUpper();
    key.replace("-", "").replace("_", "");
    std::optional<QStringConverter::Encoding> encoding;
    if (key.isEmpty() || key == "UTF8")
        encoding = QStringConverter::Utf8;
    else if (key == "ISO88591" || key == "LATIN1")
        encoding = QStringConverter::Latin1;
    else
        encoding = QStringConverter::encodingForName(encodingName.constData());

    // encodingForName gives nothing for a name Qt does not list, which leads to the named
    // converters below.
    if (encoding) {
        dict->encoder = std::make_unique<QStringEncoder>(*encoding);
        dict->decoder = std::make_unique<QStringDecoder>(*encoding);
    } else {
        // Other eight-bit sets, if this Qt knows them; Latin-1 otherwise.
        dict->encoder = std::make_unique<QStringEncoder>(encodingName.constData());
        dict->decoder = std::make_unique<QStringDecoder>(encodingName.constData());
        if (!dict->encoder->isValid() || !dict->decoder->isValid()) {
            dict->encoder = std::make_unique<QStringEncoder>(QStringConverter::Latin1);
            dict->decoder = std::make_unique<QStringDecoder>(QStringConverter::Latin1);
        }
    }
    return dict;
}

namespace {
template <class T>
bool putOff(const std::future<T>& f)
{
    // A deferred future runs its task only when waited on or read; a zero wait_for reports that
    // status without running it.
    return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
}
}  // namespace

void Speller::runPutOffLoad()
{
    // Runs a deferred load now, on the calling thread, through the get() in settle().
    if (putOff(m_loading)) settle();
}

bool Speller::isLoaded() const
{
    // A load put off (no thread could be started for it) has not happened yet.
    if (putOff(m_loading)) return false;
    // For a load started on a thread, this waits until the read has finished.
    settle();
    return m_dict != nullptr;
}

void Speller::unload()
{
    settle();
    m_verdicts.clear();
    m_dict.reset();
}

// Negative limits become 0, and suggest() returns nothing at 0.
void Speller::setSuggestionLimit(int limit) { m_limit = qMax(0, limit); }
int Speller::suggestionLimit() const { return m_limit; }

bool Speller::toDict(const QString& word, std::string& out)
{
    QStringEncoder& encoder = *m_dict->encoder;
    // Cleared first, so an error left over from an earlier word does not make hasError() fail this
    // one.
    encoder.resetState();
    const QByteArray bytes = encoder.encode(normalised(word));
    // A character the dictionary's encoding cannot hold, such as Greek with a Latin-1 dictionary,
    // makes this false.
    if (encoder.hasError()) return false;
    out = bytes.toStdString();
    return true;
}

QString Speller::fromDict(const std::string& s)
{
    QStringDecoder& decoder = *m_dict->decoder;
    decoder.resetState();
    return decoder.decode(QByteArrayView(s.data(), qsizetype(s.size())));
}

bool Speller::check(const QString& word)
{
    settle();
    // Without a dictionary every word passes, so nothing is underlined.
    if (!m_dict) return true;
    // Words with no letter or with any digit always pass; check() is public and may receive text
    // that words() would have skipped.
    if (word.isEmpty() || !hasLetter(word)) return true;
    for (const QChar ch : word)
        if (ch.isDigit()) return true;
    // The session list is consulted before the cache, so "Ignore All" takes effect at once even
    // for words already cached.
    if (isIgnored(word)) return true;
    // Keyed by the word exactly as given, so "Teh" and "teh" are cached separately.
    const auto known = m_verdicts.constFind(word);
    if (known != m_verdicts.cend()) return *known;
    std::string s;
    // A word the dictionary's alphabet cannot even spell is not ours to judge.
    const bool right = !toDict(word, s) || m_dict->hunspell->spell(s);
    // When full, the whole cache is dropped rather than single entries, keeping it at most 50000
    // entries.
    if (m_verdicts.size() >= kVerdictsKept) m_verdicts.clear();
    m_verdicts.insert(word, right);
    return right;
}

QStringList Speller::dictionarySuggestions(const QString& word)
{
    QStringList out;
    std::string s;
    if (!toDict(word, s)) return out;
    // Two dictionary spellings may decode to the same text; empty and repeated ones are dropped,
    // keeping Hunspell's order.
    for (const std::string& suggestion : m_dict->hunspell->suggest(s)) {
        const QString q = fromDict(suggestion);
        if (!q.isEmpty() && !out.contains(q)) out << q;
    }
    return out;
}

QStringList Speller::suggest(const QString& word)
{
    settle();
    QStringList out;
    if (!m_dict || m_limit <= 0 || word.isEmpty()) return out;
    if (!isCapitalised(word)) {
        // A word that is not capitalised gets the dictionary's order, cut to the limit.
        out = dictionarySuggestions(word);
        return out.mid(0, m_limit);
    }
    // A capitalised word is most often a common word that begins a sentence,
    // while the dictionary's suggestions for it lean to names and
    // abbreviations ("Teh": "Te", "Th"...). The suggestions of its lower-case
    // form count too, capitalised; both lists are ranked together: nearest
    // spelling first, then the better place in either list, the lower-case
    // form's list first at an equal place.
    struct Candidate {
        QString text;
        int distance;
        int place;
    };
    QList<Candidate> candidates;
    auto offer = [&](const QString& text, int place) {
        // The word itself is never suggested, and a repeated text keeps its first offer, which has
        // the lowest place.
        if (text == word) return;
        for (const Candidate& c : candidates)
            if (c.text == text) return;
        candidates.append({text, editDistance(text, word), place});
    };
    const QStringList lower = dictionarySuggestions(word.toLower());
    const QStringList own = dictionarySuggestions(word);
    // At each place the lower-case list's entry is offered before the word's own. The stable sort
    // then keeps it first on a tie: "The" (from "teh") and "Te" are both one edit from "Teh" at
    // place 0, so "The" comes first.
    for (qsizetype i = 0; i < qMax(lower.size(), own.size()); ++i) {
        if (i < lower.size()) offer(capitalised(lower.at(i)), int(i));
        if (i < own.size()) offer(own.at(i), int(i));
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.place < b.place;
    });
    for (const Candidate& c : candidates) {
        if (out.size() >= m_limit) break;
        out << c.text;
    }
    return out;
}

void Speller::addToSession(const QString& word)
{
    // Stored normalised, so either apostrophe form is ignored alike; this list is kept apart from
    // the verdict cache and survives unload().
    if (!word.isEmpty()) m_session.insert(normalised(word));
}

bool Speller::isIgnored(const QString& word) const { return m_session.contains(normalised(word)); }

void Speller::clearSession() { m_session.clear(); }

// Spans count UTF-16 units. For "'tis mp3 don't", "'tis" gives {1, 3} once its leading apostrophe
// is trimmed, "mp3" is skipped because it holds a digit, and "don't" stays whole.
QList<Speller::Span> Speller::words(const QString& text)
{
    QList<Span> out;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // An unpaired surrogate is returned as itself, with width 1.
    auto codeAt = [&](qsizetype at, int* width) -> char32_t {
        const QChar c = text.at(at);
        if (c.isHighSurrogate() && at + 1 < n && text.at(at + 1).isLowSurrogate()) {
            *width = 2;
            return QChar::surrogateToUcs4(c, text.at(at + 1));
        }
        *width = 1;
        return c.unicode();
    };
    while (i < n) {
        int w = 1;
        char32_t c = codeAt(i, &w);
        if (!(isLetter(c) || QChar::isDigit(c) || isApostrophe(c))) {
            i += w;
            continue;
        }
        // One run of letters, digits and apostrophes.
        const qsizetype runStart = i;
        bool digit = false;
        while (i < n) {
            c = codeAt(i, &w);
            if (isLetter(c) || isApostrophe(c)) {
            } else if (QChar::isDigit(c)) {
                digit = true;
            } else {
                break;
            }
            i += w;
        }
        if (digit) continue;  // numbers, and things like "3rd" or "mp3"
        qsizetype s = runStart, e = i;
        while (s < e && isApostrophe(text.at(s).unicode())) ++s;
        while (e > s && isApostrophe(text.at(e - 1).unicode())) --e;
        // A run of apostrophes alone yields no span.
        if (e > s) out.append(Span{int(s), int(e - s)});
    }
    return out;
}

Speller::Span Speller::wordAt(const QString& text, int pos)
{
    for (const Span& s : words(text)) {
        // A position just after the last letter still finds the word. The spans come in order, so
        // the search stops at the first one starting beyond pos.
        if (pos >= s.start && pos <= s.start + s.length) return s;
        if (s.start > pos) break;
    }
    // Zero length means there is no word at pos.
    return Span{pos, 0};
}

// ---------------------------------------------------------------------------
// SpellHighlighter

SpellHighlighter::SpellHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void SpellHighlighter::setLive(bool on)
{
    if (m_live == on) return;
    m_live = on;
    // Turning live checking off also drops a one-off marking, so every underline goes.
    if (!on) m_marked = false;
    rehighlight();
}

void SpellHighlighter::setMarked(bool on, bool refresh)
{
    m_marked = on;
    // With refresh false, the flag changes without redrawing, leaving the redraw to a text that is
    // about to be set.
    if (refresh) rehighlight();
}

QTextCharFormat SpellHighlighter::errorFormat()
{
    QTextCharFormat f;
    f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    f.setUnderlineColor(QColor(Qt::red));
    return f;
}

void SpellHighlighter::highlightBlock(const QString& text)
{
    if (!(m_live || m_marked)) return;
    Speller& speller = Speller::instance();
    // A load that is put off counts as not loaded, so painting never forces it to run on this
    // thread.
    if (!speller.isLoaded()) return;
    const QTextCharFormat error = errorFormat();
    for (const Speller::Span& s : Speller::words(text))
        if (!speller.check(text.mid(s.start, s.length))) setFormat(s.start, s.length, error);
}

// ---------------------------------------------------------------------------
// SpellTextArea

namespace {
// Every constructed area, removed again in its destructor; rehighlightAll() and all() read it.
QList<SpellTextArea*>& areas()
{
    static QList<SpellTextArea*> list;
    return list;
}
}  // namespace

SpellTextArea::SpellTextArea(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    m_highlighter = new SpellHighlighter(document());
    areas().append(this);
    // The areas hold short texts, laid out anew at each question: a block
    // keeps the glyphs its layout shaped for its cursor and its painting,
    // instead of shaping its text again for each (a long text keeps none).
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        // Only the blocks from the one at `from` to the one at `from + added` are set; the glyph
        // cache is on while the whole document is at most 20000 characters.
        QTextDocument* doc = document();
        const bool keep = doc->characterCount() <= kGlyphsKeptUpTo;
        const QTextBlock last = doc->findBlock(from + added);
        for (QTextBlock b = doc->findBlock(from); b.isValid(); b = b.next()) {
            if (QTextLayout* layout = b.layout()) layout->setCacheEnabled(keep);
            if (b == last) break;
        }
    });
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        // Set by setText(), so replacing the text from code does not emit edited().
        if (m_setting) return;
        QString now = toPlainText();
        // Comparing with the last plain text means edited() is emitted only when the text itself
        // differs.
        if (now == m_text) return;
        m_text = std::move(now);
        emit edited();
    });
}

SpellTextArea::~SpellTextArea()
{
    // The document goes after this part of the area: no edit is told then.
    disconnect(document(), nullptr, this, nullptr);
    // Once removed, rehighlightAll() can no longer reach this area.
    areas().removeAll(this);
}

bool SpellTextArea::automaticallyCheckSpelling() const { return m_highlighter->isLive(); }

void SpellTextArea::setAutomaticallyCheckSpelling(bool on) { m_highlighter->setLive(on); }

QString SpellTextArea::text() const { return toPlainText(); }

void SpellTextArea::setText(const QString& text)
{
    // New text drops a one-off marking; the highlighter runs as the text goes in.
    const bool marked = m_highlighter->isMarked();
    // Cleared without redrawing; setPlainText below highlights the new text with the marking
    // already off.
    m_highlighter->setMarked(false, false);
    if (text == m_text) {
        // The same text again: the document is kept (laying it out and
        // painting it again would change nothing) and the area is left as a
        // new text leaves it: nothing to undo, unmodified, the cursor at the
        // start and in view.
        if (marked) m_highlighter->rehighlight();
        document()->clearUndoRedoStacks();
        document()->setModified(false);
        const QTextCursor cursor = textCursor();
        // The cursor is only replaced when it is not already at the start without a selection.
        if (cursor.position() != 0 || cursor.hasSelection()) setTextCursor(QTextCursor(document()));
        ensureCursorVisible();
        return;
    }
    m_setting = true;
    setPlainText(text);
    m_setting = false;
    // Read back from the document, so the comparison in the contentsChanged handler matches what
    // the document holds.
    m_text = toPlainText();
}

void SpellTextArea::hiliteErrors() { m_highlighter->setMarked(true); }

void SpellTextArea::setContextMenuHook(ContextMenuHook hook) { m_menuHook = std::move(hook); }

QList<SpellTextArea*> SpellTextArea::all() { return areas(); }

void SpellTextArea::rehighlightAll()
{
    // Only areas with underlining switched on are redrawn.
    for (SpellTextArea* area : areas())
        if (area->m_highlighter->isLive() || area->m_highlighter->isMarked()) area->m_highlighter->rehighlight();
}

void SpellTextArea::addSpellingEntries(QMenu* menu, const QPoint& pos)
{
    Speller& speller = Speller::instance();
    if (!speller.isLoaded()) return;

    const QString text = toPlainText();
    // Uses the position under the mouse, not the text cursor, so the menu offers the word that was
    // clicked.
    const int cursorPos = cursorForPosition(pos).position();
    const Speller::Span span = Speller::wordAt(text, cursorPos);
    if (span.length == 0) return;
    const QString word = text.mid(span.start, span.length);
    if (speller.check(word)) return;

    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    QList<QAction*> entries;

    // At most five suggestions in the menu, and fewer if the speller's limit is lower.
    const QStringList suggestions = speller.suggest(word).mid(0, 5);
    // Guarded, so an action triggered after the area is gone does nothing.
    QPointer<SpellTextArea> self(this);
    for (const QString& suggestion : suggestions) {
        auto* a = new QAction(suggestion, menu);
        QFont f = a->font();
        f.setBold(true);
        a->setFont(f);
        // Suggestions are still listed in a read-only area, but cannot be chosen.
        a->setEnabled(!isReadOnly());
        connect(a, &QAction::triggered, this, [self, span, word, suggestion] {
            if (!self) return;
            // Only if the word is still where it was when the menu was made.
            if (self->toPlainText().mid(span.start, span.length) != word) return;
            QTextCursor c(self->document());
            c.setPosition(span.start);
            c.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
            // Goes through the document, so it counts as an edit: it can be undone and emits
            // edited().
            c.insertText(suggestion);
        });
        entries << a;
    }
    if (suggestions.isEmpty()) {
        auto* none = new QAction(tr("(No Suggestions)"), menu);
        none->setEnabled(false);
        entries << none;
    }
    auto* ignoreAll = new QAction(tr("Ignore All"), menu);
    connect(ignoreAll, &QAction::triggered, this, [word] {
        Speller::instance().addToSession(word);
        // The session list is shared, so every area is redrawn, not just this one.
        SpellTextArea::rehighlightAll();
    });
    entries << ignoreAll;
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    entries << separator;

    // Put before the menu's first entry so spelling entries lead the menu; a null first appends
    // them to an empty menu.
    menu->insertActions(first, entries);
}

QMenu* SpellTextArea::buildContextMenu(const QPoint& pos)
{
    // With a hook the menu starts empty and the hook adds its own entries; otherwise Qt's standard
    // editing menu is used.
    QMenu* menu = m_menuHook ? new QMenu(this) : createStandardContextMenu();
    addSpellingEntries(menu, pos);
    // Drop a trailing separator when nothing follows the spelling entries.
    if (!menu->actions().isEmpty() && menu->actions().last()->isSeparator())
        menu->removeAction(menu->actions().last());
    return menu;
}

bool SpellTextArea::canInsertFromMimeData(const QMimeData* source) const
{
    // Accepts only what pasting::textOf turns into non-empty text, and nothing in a read-only
    // area.
    return !isReadOnly() && !pasting::textOf(source).isEmpty();
}

void SpellTextArea::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly()) return;
    const QString text = pasting::textOf(source);
    if (text.isEmpty()) return;
    QTextCursor cursor = textCursor();
    // Inserted as plain text, replacing any selection.
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void SpellTextArea::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = buildContextMenu(event->pos());
    bool show = true;
    if (m_menuHook) {
        // The hook may change the menu and returns whether it is shown at all.
        show = m_menuHook(menu, event->pos());
    }
    if (show && !menu->actions().isEmpty()) menu->exec(event->globalPos());
    // Deleting the menu also deletes the actions parented to it.
    delete menu;
    event->accept();
}

// ---------------------------------------------------------------------------
// SpellingDialog

SpellingDialog::SpellingDialog(const QString& word, const QStringList& suggestions, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Spelling"));
    setModal(true);

    auto* wordLabel = new QLabel(word, this);
    QFont bold = wordLabel->font();
    bold.setBold(true);
    wordLabel->setFont(bold);
    wordLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Starts from the first suggestion, or from the word itself when there are none.
    m_replacement = new QLineEdit(suggestions.isEmpty() ? word : suggestions.first(), this);
    m_list = new QListWidget(this);
    m_list->addItems(suggestions);
    if (!suggestions.isEmpty()) m_list->setCurrentRow(0);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Not in dictionary:"), this), 0, 0);
    grid->addWidget(wordLabel, 0, 1);
    grid->addWidget(new QLabel(tr("Change to:"), this), 1, 0);
    grid->addWidget(m_replacement, 1, 1);
    grid->addWidget(new QLabel(tr("Suggestions:"), this), 2, 0, Qt::AlignTop);
    grid->addWidget(m_list, 2, 1);

    auto* change = new QPushButton(tr("Change"), this);
    auto* ignore = new QPushButton(tr("Ignore"), this);
    auto* ignoreAll = new QPushButton(tr("Ignore All"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    change->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(change);
    buttons->addWidget(ignore);
    buttons->addWidget(ignoreAll);
    buttons->addStretch(1);
    buttons->addWidget(cancel);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::currentTextChanged, m_replacement, [this](const QString& t) {
        // An empty current text, when no row is current, leaves the edited replacement alone.
        if (!t.isEmpty()) m_replacement->setText(t);
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_replacement->setText(item->text());
        // A double-click chooses that suggestion and changes at once.
        finish(Change);
    });
    connect(change, &QPushButton::clicked, this, [this] { finish(Change); });
    connect(ignore, &QPushButton::clicked, this, [this] { finish(Ignore); });
    connect(ignoreAll, &QPushButton::clicked, this, [this] { finish(IgnoreAll); });
    connect(cancel, &QPushButton::clicked, this, [this] { finish(Cancel); });

    m_replacement->setFocus();
    m_replacement->selectAll();
}

QString SpellingDialog::replacement() const { return m_replacement->text(); }

void SpellingDialog::finish(Choice c)
{
    m_choice = c;
    // Cancel rejects and every other choice accepts; ask() tells the others apart by choice().
    if (c == Cancel)
        reject();
    else
        accept();
}

QString SpellingDialog::ask(const QString& word, const QStringList& suggestions)
{
    const Ui::Showing up;
    // Guarded: if the dialog is already gone when it returns, the answer is read as Cancel with an
    // empty replacement.
    const QPointer<SpellingDialog> made = new SpellingDialog(word, suggestions, up.owner());
    made->setWindowModality(Qt::ApplicationModal);
    const bool accepted = Ui::accepted(made);
    const Choice choice = made ? made->choice() : Cancel;
    const QString replacement = made ? made->replacement() : QString();
    delete made;
    // The escape character means stop the walk, an empty string means leave the word as it is, and
    // any other text replaces it.
    if (!accepted) return QStringLiteral("\x1b");
    switch (choice) {
    case Change:
        return replacement;
    case Ignore:
        return QString();
    case IgnoreAll:
        Speller::instance().addToSession(word);
        return QString();
    case Cancel:
        break;
    }
    return QStringLiteral("\x1b");
}

// ---------------------------------------------------------------------------
// The spelling walk

namespace {
SpellingAnswerer& answerer()
{
    // When set, it answers in place of the dialog, with the same three kinds of answer.
    static SpellingAnswerer a;
    return a;
}
}  // namespace

void setSpellingAnswerer(SpellingAnswerer a) { answerer() = std::move(a); }

void checkSpelling(const QList<SpellTextArea*>& fields)
{
    Speller& speller = Speller::instance();
    const QString cancel = QStringLiteral("\x1b");

    for (SpellTextArea* field : fields) {
        if (!field) continue;
        int from = 0;
        for (;;) {
            // The text is read again for each word, because a replacement shifts the positions of
            // every word after it.
            const QString text = field->toPlainText();
            Speller::Span found{0, 0};
            for (const Speller::Span& s : Speller::words(text)) {
                // Words before `from` have already been answered.
                if (s.start < from) continue;
                if (!speller.check(text.mid(s.start, s.length))) {
                    found = s;
                    break;
                }
            }
            if (found.length == 0) break;

            const QString word = text.mid(found.start, found.length);
            QTextCursor cursor(field->document());
            cursor.setPosition(found.start);
            cursor.setPosition(found.start + found.length, QTextCursor::KeepAnchor);
            field->setTextCursor(cursor);
            field->ensureCursorVisible();

            const QStringList suggestions = speller.suggest(word);
            const QString answer =
                answerer() ? answerer()(word, suggestions) : SpellingDialog::ask(word, suggestions);
            if (answer == cancel) {
                // Redrawn on cancel too, so words ignored before cancelling lose their underline.
                SpellTextArea::rehighlightAll();
                return;
            }
            // An empty answer, the same word, or a read-only field leaves the text alone and moves
            // past the word.
            if (!answer.isEmpty() && answer != word && !field->isReadOnly()) {
                cursor.insertText(answer);
                field->setTextCursor(cursor);
                // Moves past the inserted text, so a replacement the dictionary does not know is
                // not asked about again. "recieve x" answered "receive" continues from 7.
                from = found.start + int(answer.size());
            } else {
                from = found.start + found.length;
            }
        }
    }
    SpellTextArea::rehighlightAll();
    Ui::message(QStringLiteral("Spell check complete."));
}
