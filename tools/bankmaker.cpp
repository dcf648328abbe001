// Writing a new question-bank file straight through the SQLCipher C API.
#include "bankmaker.h"

#include "bank/countschema.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <memory>

namespace bankmaker {

QString defaultKey() { return QStringLiteral("quietharbours"); }

namespace {

// Column lists in the order the program names them in its selects.
// Every column is text except the row number ID.
const char* const kQuestionsCols[] = {
    "ID", "Question", "Answer", "QNUM", "A", "B", "C", "D", "Chapter", "Picture",
    "Call", "E", "picbox", "X", "Memo", "FF", "Elephant", "Snoop", "Photo",
    "D_Strip1", "Video", "Teach", "Remember", "XX", nullptr};
// Each column list ends with nullptr; createStatement and the settings check in fill walk the list
// until they reach it.
const char* const kChaptersCols[] = {"ID", "Chapter", "Line", nullptr};
const char* const kMarkCols[] = {"ID", "Key", "XX", nullptr};
const char* const kRecallCols[] = {"ID", "Count", nullptr};
const char* const kCloneCols[] = {
    "Date", "Time", "ID", "Question", "Answer", "QNUM", "A", "B", "C", "D",
    "Chapter", "Picture", "Call", "E", "picbox", "X", "Memo", "Page", "FF",
    "Elephant", "Snoop", "Clone", "Right", "Wrong", "Bookmark", "Total", "Score",
    "D_Strip1", "Video", "Teach", "Remember", "XX", "MarkLast", nullptr};
const char* const kSettingsCols[] = {
    "ID", "fontmain", "fontbold", "fontItal", "fontColor", "backcolor", "balloon",
    "skin", "Images", "state", "Call", "Correct", "Incorrect", "Score", "Count",
    "Total", "Chapter", "Date1", "Time1", "User", "First", nullptr};
const char* const kTermsCols[] = {"ID", "terms", "def", "chapter", nullptr};
const char* const kVocabCols[] = {"ID", "Terms", "Def", "Extra", nullptr};

// Pairs a table name with its nullptr-terminated column list. fill creates the tables in the order
// of kTables.
struct TableDef {
    const char* name;
    const char* const* cols;
};
const TableDef kTables[] = {
    {"Questions", kQuestionsCols}, {"Chapters", kChaptersCols},
    {"Mark", kMarkCols},           {"Recall", kRecallCols},
    {"Clone", kCloneCols},         {"Settings1", kSettingsCols},
    {"Terms", kTermsCols},         {"Vocab", kVocabCols},
};

// Quotes the table name and every column name in double quotes, so each is read as an identifier
// whatever its spelling. Only a column named exactly ID becomes INTEGER PRIMARY KEY and all others
// are TEXT. For kRecallCols this gives CREATE TABLE "Recall" ("ID" INTEGER PRIMARY KEY, "Count"
// TEXT).
QByteArray createStatement(const TableDef& t)
{
    QByteArray sql = "CREATE TABLE \"";
    sql += t.name;
    sql += "\" (";
    for (int i = 0; t.cols[i]; ++i) {
        if (i)
            sql += ", ";
        sql += '"';
        sql += t.cols[i];
        sql += '"';
        sql += (qstrcmp(t.cols[i], "ID") == 0) ? " INTEGER PRIMARY KEY" : " TEXT";
    }
    sql += ")";
    return sql;
}

// Builds "INSERT INTO T (c1, c2, ...) VALUES (?, ?, ...)" from fixed names.
QByteArray insertStatement(const char* table, std::initializer_list<const char*> cols)
{
    // names and marks grow in step, so there is always one placeholder per column. For ("Recall",
    // {"Count"}) the result is INSERT INTO "Recall" ("Count") VALUES (?).
    QByteArray names, marks;
    for (const char* c : cols) {
        // A non-empty names means this is not the first column, so both lists get a separator
        // before the next entry.
        if (!names.isEmpty()) {
            names += ", ";
            marks += ", ";
        }
        names += '"';
        names += c;
        names += '"';
        marks += '?';
    }
    return QByteArray("INSERT INTO \"") + table + "\" (" + names + ") VALUES (" + marks + ")";
}

// Deleters that let unique_ptr close the connection or finalize the statement when it leaves
// scope. Every early return in fill and create therefore releases its handles.
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Wraps a connection it does not own (create keeps it in a Db holder) and remembers the last error
// text. create reads that text once the whole chain of calls has stopped.
class Writer {
public:
    explicit Writer(sqlite3* db) : m_db(db) {}

    // Runs one or more SQL statements with no result callback. On failure it prefers the message
    // sqlite3_exec allocated, falls back to sqlite3_errmsg when there is none, and frees the
    // allocated one.
    bool exec(const char* sql)
    {
        char* msg = nullptr;
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
            m_error = QString::fromUtf8(msg ? msg : sqlite3_errmsg(m_db));
            sqlite3_free(msg);
            return false;
        }
        return true;
    }

    // Compiles using the QByteArray's explicit byte length. On failure it returns an empty Stmt,
    // which every caller tests with !s, and leaves the message in m_error.
    Stmt prepare(const QByteArray& sql)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.constData(), sql.size(), &s, nullptr) != SQLITE_OK) {
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            // A failed prepare may leave s null; sqlite3_finalize accepts a null handle.
            sqlite3_finalize(s);
            return Stmt();
        }
        return Stmt(s);
    }

    // Binds the texts to ?1.. in order, runs the statement once and resets it.
    bool run(sqlite3_stmt* s, std::initializer_list<QString> values)
    {
        // SQLite numbers its placeholders from 1, so the first value of the list binds ?1.
        int i = 1;
        for (const QString& v : values) {
            const QByteArray u = v.toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes at once. This is needed because u is
            // destroyed at the end of each loop pass, before the step runs.
            sqlite3_bind_text(s, i++, u.constData(), u.size(), SQLITE_TRANSIENT);
        }
        const int rc = sqlite3_step(s);
        // The reset and clear happen before rc is checked, so the statement is ready for the next
        // row even after a failed step.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        // An INSERT or UPDATE ends with SQLITE_DONE; any other code, SQLITE_ROW included, counts
        // as a failure.
        if (rc != SQLITE_DONE) {
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            return false;
        }
        return true;
    }

    // Binds an integer to ?1 and text to ?2, the shape of the Mark insert (ID, XX). Every call
    // rebinds both, so nothing from the previous row carries over.
    bool runInt(sqlite3_stmt* s, qint64 id, const QString& text)
    {
        sqlite3_bind_int64(s, 1, id);
        const QByteArray u = text.toUtf8();
        sqlite3_bind_text(s, 2, u.constData(), u.size(), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE) {
            m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
            return false;
        }
        return true;
    }

    QString error() const { return m_error; }
    // Lets fill report a failure that did not come from SQLite, such as an unknown settings
    // column, through the same error() that create reads.
    void setError(const QString& e) { m_error = e; }

private:
    // Borrowed from create's Db holder; Writer never closes it.
    sqlite3* m_db;
    QString m_error;
};

// Writes the whole bank inside the transaction create has opened. It creates every table first,
// then inserts the single settings row, the Recall row, chapters, questions, Mark rows and terms,
// and builds the indexes and schema statements last. It stops at the first failure and leaves the
// message in w; create then rolls back.
bool fill(Writer& w, const Bank& bank)
{
    for (const TableDef& t : kTables)
        if (!w.exec(createStatement(t).constData()))
            return false;

    // The settings row, with the values the program's "Defaults" commands
    // write, then the bank's own values.
    {
        // ID is left out, so SQLite gives the row its own row number through the INTEGER PRIMARY
        // KEY.
        Stmt s = w.prepare(insertStatement(
            "Settings1",
            {"fontmain", "fontbold", "fontItal", "fontColor", "backcolor", "balloon", "skin",
             "Images", "state", "Call", "Correct", "Incorrect", "Score", "Count", "Total",
             "Chapter", "Date1", "Time1", "User", "First"}));
        if (!s)
            return false;
        // These twenty values pair one for one with the twenty columns named above. The empty
        // QStrings fill Images, Call and the six columns from Total to First; reordering either
        // list shifts every value after the change.
        if (!w.run(s.get(), {QStringLiteral("System"), QStringLiteral("0"), QStringLiteral("10"),
                             QStringLiteral("#000000"), QStringLiteral("#000000"),
                             QStringLiteral("00:00"), QStringLiteral("Quillfen 2"), QString(),
                             QStringLiteral("Use Answer Button"), QString(), QStringLiteral("0"),
                             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                             QString(), QString(), QString(), QString(), QString(), QString()}))
            return false;
        // Each bank setting becomes its own UPDATE. Repeated names are applied in list order, so
        // the last value wins.
        for (const auto& setting : bank.settings) {
            const QByteArray column = setting.first.toLatin1();
            bool known = false;
            // Starting at index 1 skips ID, so the row number cannot be set this way. The
            // comparison is exact and case-sensitive, and only names that pass it are spliced into
            // the UPDATE below.
            for (int i = 1; kSettingsCols[i]; ++i)
                known = known || column == kSettingsCols[i];
            if (!known) {
                w.setError(QStringLiteral("unknown settings column %1").arg(setting.first));
                return false;
            }
            // The UPDATE has no WHERE clause, so it sets the column in every row of Settings1; at
            // this point the table holds only the row inserted above.
            Stmt u = w.prepare("UPDATE \"Settings1\" SET \"" + column + "\" = ?");
            if (!u || !w.run(u.get(), {setting.second}))
                return false;
        }
    }

    {
        // Recall gets a single row whose Count column holds the text "Normal".
        Stmt s = w.prepare(insertStatement("Recall", {"Count"}));
        if (!s || !w.run(s.get(), {QStringLiteral("Normal")}))
            return false;
    }

    {
        Stmt s = w.prepare(insertStatement("Chapters", {"Chapter", "Line"}));
        if (!s)
            return false;
        // highScores.value(i) returns an empty string past the end of the list. Chapters without a
        // high score therefore store an empty Line.
        for (int i = 0; i < bank.chapters.size(); ++i)
            if (!w.run(s.get(), {bank.chapters[i], bank.highScores.value(i)}))
                return false;
    }

    {
        Stmt s = w.prepare(insertStatement(
            "Questions",
            {"Question", "Answer", "QNUM", "A", "B", "C", "D", "Chapter", "Picture", "Call", "E",
             "X", "Memo", "FF", "Elephant", "Snoop", "Video", "Teach", "Remember", "XX"}));
        if (!s)
            return false;
        // Counts are keyed by the upper-cased chapter name, while call runs over the whole bank.
        // Questions in chapters "A", "B", "a" get QNUM 1, 1, 2 and Call 1, 2, 3.
        QHash<QString, int> perChapter;
        int call = 0;
        for (const Question& q : bank.questions) {
            const int qnum = ++perChapter[q.chapter.toUpper()];
            ++call;
            // An empty level is stored as "2" and an empty remember as "R"; level is the value
            // written to the FF column.
            const QString level = q.level.isEmpty() ? QStringLiteral("2") : q.level;
            const QString remember = q.remember.isEmpty() ? QStringLiteral("R") : q.remember;
            // The values follow the column list of the prepare above one for one; the last, empty,
            // value fills XX.
            if (!w.run(s.get(), {q.question, q.answer, QString::number(qnum), q.a, q.b, q.c, q.d,
                                 q.chapter, q.picture, QString::number(call), q.e, q.x, q.memo,
                                 level, q.elephant, q.snoop, q.video, q.teach, remember,
                                 QString()}))
                return false;
        }
    }

    {
        // A markRows of 0 or less means 1000, and the count is then raised to the number of
        // questions. With markRows 0, 1500 questions give 1500 Mark rows and 200 questions give
        // 1000.
        const int want = bank.markRows > 0 ? bank.markRows : 1000;
        const int rows = std::max<int>(want, bank.questions.size());
        Stmt s = w.prepare(insertStatement("Mark", {"ID", "XX"}));
        if (!s)
            return false;
        // IDs are bound explicitly as 1..rows, each with an empty XX.
        for (int i = 1; i <= rows; ++i)
            if (!w.runInt(s.get(), i, QString()))
                return false;
    }

    {
        Stmt s = w.prepare(insertStatement("Terms", {"terms", "def", "chapter"}));
        if (!s)
            return false;
        // Every term is stored with an empty chapter.
        for (const auto& t : bank.terms)
            if (!w.run(s.get(), {t.first, t.second, QString()}))
                return false;
    }
    // The index the program finds a chapter's questions through, the kept
    // counts with their triggers and the other indexes (the program adds the
    // same to a bank that lacks them); made after the rows, which is quicker
    // than keeping them up to date row by row.
    if (!w.exec("CREATE INDEX IF NOT EXISTS \"QuestionsChapter\" ON \"Questions\" (\"Chapter\")"))
        return false;
    // The extra schema statements run in order after the chapter index. A failing one aborts the
    // whole fill like any other step.
    for (const QString& sql : bank::schema::statements())
        if (!w.exec(sql.toUtf8().constData()))
            return false;
    return true;
}

// Deletes the bank file and the rollback journal beside it. Failures are ignored, because either
// file may never have been made.
void removeLeftovers(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

} // namespace

// Checks the arguments, creates the file owner-only, opens it, sets the key and fills it in one
// transaction. Once the file exists, any later failure deletes it and its journal, so a failed
// call leaves nothing at path. error is written only on failure, and only when it is not null.
bool create(const QString& path, const Bank& bank, const QString& key, QString* error)
{
    // Stores the reason when the caller asked for one and returns false, so each check can end
    // with return fail(...).
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };

    if (path.isEmpty())
        return fail(QStringLiteral("No file name given."));
    if (key.isEmpty())
        return fail(QStringLiteral("The encryption key must not be empty."));
    const QFileInfo info(path);
    // QFileInfo::exists() is false for a broken symbolic link, so isSymLink also refuses a link at
    // path, even one whose target is missing.
    if (info.exists() || info.isSymLink())
        return fail(QStringLiteral("%1 already exists.").arg(QDir::toNativeSeparators(path)));
    // mkpath also returns true when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("Cannot create the folder %1.")
                        .arg(QDir::toNativeSeparators(info.absolutePath())));

    // Make the (empty) file ourselves so that it is owner-only from its first
    // moment; SQLite gives its journal the same permissions.
    {
        QFile f(path);
        // NewOnly fails if anything has appeared at path since the check above. The owner-only
        // bits are given at creation and set once more with setPermissions while the file is open.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return fail(QStringLiteral("Cannot create %1: %2")
                            .arg(QDir::toNativeSeparators(path), f.errorString()));
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Passes the native byte form of the absolute path, so SQLite opens exactly the file just
    // created.
    const QByteArray nativePath = QFile::encodeName(info.absoluteFilePath());
    sqlite3* raw = nullptr;
    // The handle is wrapped in Db straight away because sqlite3_open_v2 can hand back a handle
    // even when it fails, and that handle must still be closed.
    int rc = sqlite3_open_v2(nativePath.constData(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) {
        // A null raw means SQLite could not allocate a handle at all, so there is no error text to
        // ask for.
        const QString msg = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QStringLiteral("out of memory");
        // The connection is closed before its files are removed.
        db.reset();
        removeLeftovers(path);
        return fail(QStringLiteral("Cannot open %1: %2").arg(QDir::toNativeSeparators(path), msg));
    }

    const QByteArray keyBytes = key.toUtf8();
    // The key is set right after opening, before any statement reads or writes the file. It is
    // passed as UTF-8 bytes with an explicit length.
    if (sqlite3_key(db.get(), keyBytes.constData(), keyBytes.size()) != SQLITE_OK) {
        db.reset();
        removeLeftovers(path);
        return fail(QStringLiteral("Cannot set the encryption key."));
    }

    Writer w(db.get());
    // Each step runs only if every step before it succeeded. DELETE journal mode keeps the journal
    // as a separate file that is removed at commit, and BEGIN IMMEDIATE takes the write lock
    // before fill starts.
    bool ok = w.exec("PRAGMA journal_mode=DELETE") && w.exec("BEGIN IMMEDIATE") && fill(w, bank)
              && w.exec("COMMIT");
    // The error is read before ROLLBACK and close. Those two do not go through w, so they cannot
    // overwrite it.
    QString why = w.error();
    if (!ok)
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    // release() hands the handle to this explicit close so that its result can be checked. A
    // failed close turns a good run into a failure, but it does not replace an earlier error's
    // text.
    if (sqlite3_close(db.release()) != SQLITE_OK && ok) {
        ok = false;
        why = QStringLiteral("closing the file failed");
    }
    if (!ok) {
        removeLeftovers(path);
        return fail(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), why));
    }
    return true;
}

} // namespace bankmaker
