#include "platform/database.h"

#include "platform/background.h"
#include "platform/paths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <cstring>

#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>
// The SHA-1 block function alone: HMAC's two padded keys are hashed once and
// their states copied for every round.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

namespace {

// A prepared statement, finalised when its holder goes (or is reset).
struct FinalizeStatement {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Prepares `sql` (`bytes` long, or -1 up to its terminator) into `st`; the
// result code of the prepare.
int prepare(sqlite3* db, const char* sql, int bytes, Statement& st)
{
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, bytes, &raw, nullptr);
    st.reset(raw);
    return rc;
}

// The database's UPPER, made to agree with the program's own upper-casing for
// every letter, not only the basic Latin ones.
void unicodeUpper(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* txt = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int n = sqlite3_value_bytes(argv[0]);
    bool ascii = true, lower = false;
    for (int i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(txt[i]);
        if (c >= 0x80) {
            ascii = false;
            break;
        }
        lower = lower || (c >= 'a' && c <= 'z');
    }
    // Runs for every row a statement compares, so the usual short texts of
    // plain letters are done without a heap allocation.
    if (ascii && !lower) {
        sqlite3_result_text(ctx, txt, n, SQLITE_TRANSIENT);
        return;
    }
    if (ascii) {
        QVarLengthArray<char, 256> b(txt, txt + n);
        for (char& c : b)
            if (c >= 'a' && c <= 'z') c = char(c - 32);
        sqlite3_result_text(ctx, b.constData(), n, SQLITE_TRANSIENT);
        return;
    }
    const QByteArray up = QString::fromUtf8(txt, n).toUpper().toUtf8();
    sqlite3_result_text(ctx, up.constData(), up.size(), SQLITE_TRANSIENT);
}

bool isIdentifier(const QString& s)
{
    static const QRegularExpression re("^[A-Za-z_][A-Za-z0-9_]*$");
    return re.match(s).hasMatch();
}

QString quoteIdent(const QString& s) { return '"' + s + '"'; }

QString tableOf(const QString& sql)
{
    static const QRegularExpression re("\\bfrom\\s+\"?([A-Za-z_][A-Za-z0-9_]*)\"?",
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

// ---------------------------------------------------------------- DatabaseRecord

void DatabaseRecord::Column(const QString& name, const QString& value)
{
    for (auto& c : cols_)
        if (c.first.compare(name, Qt::CaseInsensitive) == 0) {
            c.second = value;
            return;
        }
    cols_.append({name, value});
}

// ---------------------------------------------------------------- RecordSet

namespace {
constexpr quint32 kNull = 0x80000000u;  // marks the end offset of a NULL column
constexpr qsizetype kBlock = 2 << 20;   // the largest block: two megabytes of rows

// A block of memory for stored rows. Where the system offers it, a block is
// one huge page: filling tens of megabytes of fresh small pages costs more
// than reading the rows from the database.
char* allocateBlock(qsizetype size)
{
#ifdef Q_OS_LINUX
    if (size == kBlock) {
        void* p = nullptr;
        if (posix_memalign(&p, size_t(kBlock), size_t(kBlock)) != 0) throw std::bad_alloc();
        madvise(p, size_t(kBlock), MADV_HUGEPAGE);
        return static_cast<char*>(p);
    }
#endif
    void* p = std::malloc(size_t(size));
    if (!p) throw std::bad_alloc();
    return static_cast<char*>(p);
}
}  // namespace

void RecordSet::Block::Free::operator()(char* p) const { std::free(p); }

qint64 RecordSet::store(const char* const* texts, const int* sizes)
{
    const int n = names_.size();
    qsizetype need = qsizetype(n) * qsizetype(sizeof(quint32));
    for (int i = 0; i < n; ++i)
        if (texts[i]) need += sizes[i];
    if (blocks_.empty() || blocks_.back().size - blocks_.back().used < need) {
        // Small sets stay small: blocks grow from a few kilobytes to the full size.
        Block b;
        b.size = qMax(blocks_.empty() ? qsizetype(8192) : qMin(kBlock, 2 * blocks_.back().size), need);
        b.data.reset(allocateBlock(b.size));
        blocks_.push_back(std::move(b));
    }
    Block& block = blocks_.back();
    char* out = block.data.get() + block.used;
    const qint64 place = (qint64(blocks_.size() - 1) << 32) | qint64(block.used);
    quint32 end = 0;
    for (int i = 0; i < n; ++i) {
        if (texts[i]) end += quint32(sizes[i]);
        const quint32 mark = texts[i] ? end : (end | kNull);
        std::memcpy(out, &mark, sizeof mark);
        out += sizeof mark;
    }
    for (int i = 0; i < n; ++i)
        if (texts[i] && sizes[i] > 0) {
            std::memcpy(out, texts[i], size_t(sizes[i]));
            out += sizes[i];
        }
    block.used += need;
    return place;
}

qint64 RecordSet::storeStrings(const QStringList& row)
{
    const int n = names_.size();
    QVector<QByteArray> utf8(n);
    QVarLengthArray<const char*, 32> texts(n);
    QVarLengthArray<int, 32> sizes(n);
    for (int i = 0; i < n; ++i) {
        const QString& v = row.at(i);
        utf8[i] = v.toUtf8();
        texts[i] = v.isNull() ? nullptr : utf8[i].constData();
        sizes[i] = int(utf8[i].size());
    }
    return store(texts.constData(), sizes.constData());
}

QByteArray RecordSet::cellBytes(qint64 place, int column) const
{
    const char* row = blocks_[size_t(place >> 32)].data.get() + (place & 0xffffffff);
    const char* data = row + names_.size() * sizeof(quint32);
    quint32 end, begin = 0;
    std::memcpy(&end, row + column * sizeof(quint32), sizeof end);
    if (end & kNull) return QByteArray();
    if (column > 0) {
        std::memcpy(&begin, row + (column - 1) * sizeof(quint32), sizeof begin);
        begin &= ~kNull;
    }
    // Valid while the set lives: blocks never move.
    return QByteArray::fromRawData(data + begin, qsizetype(end - begin));
}

QString RecordSet::cell(qint64 place, int column) const
{
    const QByteArray bytes = cellBytes(place, column);
    return bytes.isNull() ? QString() : QString::fromUtf8(bytes.constData(), bytes.size());
}

QStringList RecordSet::rowStrings(qint64 place) const
{
    QStringList row;
    row.reserve(names_.size());
    for (int i = 0; i < names_.size(); ++i) row << cell(place, i);
    return row;
}

// Callers name fields as the database spells them, so the exact name is
// tried first, without lower-casing (an allocation) on every read.
int RecordSet::col(const QString& name) const
{
    const auto it = exact_.constFind(name);
    return it != exact_.constEnd() ? *it : index_.value(name.toLower(), -1);
}

namespace {
// The statement that reads rows of `table` by rowid, each with its rowid
// last: the rows of `rows` rowids bound one by one, or with `rows` 0 the rows
// between two bound rowids.
QByteArray stretchSql(const QString& table, const QString& columns, int rows)
{
    const QByteArray select = "SELECT " + columns.toUtf8() + ", rowid FROM " + quoteIdent(table).toUtf8();
    if (rows == 0) return select + " WHERE rowid BETWEEN ? AND ? ORDER BY rowid";
    QByteArray sql = select + " WHERE rowid IN (?";
    for (int i = 1; i < rows; ++i) sql += ",?";
    return sql + ") ORDER BY rowid";
}
}  // namespace

void RecordSet::takeColumns(sqlite3_stmt* st, int columns)
{
    for (int i = 0; i < columns; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(st, i));
        names_ << name;
        const QString key = name.toLower();
        if (!index_.contains(key)) index_.insert(key, i);
        if (!exact_.contains(name)) exact_.insert(name, index_.value(key));
    }
    idCol_ = index_.value("id", -1);
}

qint64 RecordSet::storeRow(sqlite3_stmt* st, int columns)
{
    QVarLengthArray<const char*, 32> texts(columns);
    QVarLengthArray<int, 32> sizes(columns);
    for (int i = 0; i < columns; ++i) {
        texts[i] = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        sizes[i] = sqlite3_column_bytes(st, i);
    }
    return store(texts.constData(), sizes.constData());
}

qint64 RecordSet::place(int pos) const
{
    // Only Database makes a record set, never a const one: reading its rows
    // late changes nothing of what it shows.
    if (rows_.at(pos) == kUnread) const_cast<RecordSet*>(this)->readStretch(pos);
    return rows_.at(pos);
}

void RecordSet::readStretch(int pos)
{
    const int from = pos - pos % kStretch;
    const int to = qMin(int(rows_.size()), from + kStretch);
    QVarLengthArray<int, kStretch> wanted;
    for (int i = from; i < to; ++i)
        if (rows_.at(i) == kUnread) wanted.append(i);
    Database* db = alive_.expired() ? nullptr : db_;
    if (!db || !db->db_) {
        error_ = QStringLiteral("The database is not open.");
        return;
    }
    // A damaged page ends the stretch's statement at the row it holds: the
    // rest are read one by one, so that only the rows of that page stay unread.
    if (!readRows(db, wanted.constData(), int(wanted.size()), pos) && error_ == Database::kDamaged && wanted.size() > 1)
        for (int p : wanted)
            if (rows_.at(p) == kUnread) readRows(db, &p, 1, p);
}

bool RecordSet::readRows(Database* db, const int* wanted, int count, int reached)
{
    // Rows that stand close together in the table (a chapter written at
    // once, the whole bank) are read as one range, the few others among them
    // passed over: a range walks the table's pages in order, where a list
    // looks each row up from the top.
    qint64 low = keys_.at(wanted[0]), high = low;
    for (int i = 0; i < count; ++i) {
        low = qMin(low, keys_.at(wanted[i]));
        high = qMax(high, keys_.at(wanted[i]));
    }
    // The span counted unsigned: rowids at both ends of their range (a
    // client may store any) are further apart than a signed number holds.
    const bool range = quint64(high) - quint64(low) < 2 * quint64(count);
    Statement st;
    const QByteArray sql = stretchSql(table_, columns_, range ? 0 : count);
    const int n = names_.size();
    int rc = prepare(db->db_, sql.constData(), int(sql.size()), st);
    // A table that changed its columns meanwhile is not read into these.
    if (rc == SQLITE_OK && sqlite3_column_count(st.get()) != n + 1) rc = SQLITE_SCHEMA;
    if (range) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(st.get(), 1, low);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int64(st.get(), 2, high);
    }
    for (int i = 0; !range && rc == SQLITE_OK && i < count; ++i)
        rc = sqlite3_bind_int64(st.get(), i + 1, keys_.at(wanted[i]));
    if (rc != SQLITE_OK) {
        error_ = rc == SQLITE_SCHEMA ? QStringLiteral("The table's columns have changed.")
                                     : QString::fromUtf8(sqlite3_errmsg(db->db_));
        if (db->noteDamage(rc)) error_ = Database::kDamaged;
        return false;
    }
    // The rows come in table order; a stretch of large rows ends early (see
    // kStretchBytes) after the last row it read.
    qint64 bytes = 0;
    std::optional<qint64> endedAfter;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        const qint64 rowid = sqlite3_column_int64(st.get(), n);
        qint64 stored = kUnread;
        for (int i = 0; i < count; ++i) {
            const int p = wanted[i];
            if (keys_.at(p) != rowid || rows_.at(p) != kUnread) continue;
            if (stored == kUnread) {
                stored = storeRow(st.get(), n);
                for (int c = 0; c < n; ++c) bytes += sqlite3_column_bytes(st.get(), c);
            }
            rows_[p] = stored;
        }
        if (bytes >= kStretchBytes && rows_.at(reached) != kUnread) {
            endedAfter = rowid;
            break;
        }
    }
    if (!endedAfter && rc != SQLITE_DONE) {
        // Read again at the next access; the rows read so far stay.
        error_ = QString::fromUtf8(sqlite3_errmsg(db->db_));
        if (db->noteDamage(rc)) error_ = Database::kDamaged;
        return false;
    }
    // Rows the table no longer holds (deleted since the set was selected)
    // keep their positions, with every field empty.
    qint64 gone = kUnread;
    for (int i = 0; i < count; ++i)
        if (rows_.at(wanted[i]) == kUnread && (!endedAfter || keys_.at(wanted[i]) <= *endedAfter)) {
            if (gone == kUnread) {
                const QVarLengthArray<const char*, 32> nulls(n, nullptr);
                const QVarLengthArray<int, 32> sizes(n, 0);
                gone = store(nulls.constData(), sizes.constData());
            }
            rows_[wanted[i]] = gone;
        }
    return true;
}

QString RecordSet::field(const QString& name) const
{
    const int c = col(name);
    if (c < 0 || !hasRow()) return QString();
    if (editing_) return buffer_.at(c);
    const qint64 at = place(pos_);
    return at == kUnread ? QString() : cell(at, c);
}

QByteArray RecordSet::utf8(const QString& name) const
{
    const int c = col(name);
    if (c < 0 || !hasRow()) return QByteArray();
    if (editing_) return buffer_.at(c).toUtf8();
    const qint64 at = place(pos_);
    if (at == kUnread) return QByteArray();
    const QByteArray bytes = cellBytes(at, c);
    return QByteArray(bytes.constData(), bytes.size());
}

void RecordSet::Edit()
{
    if (!hasRow()) return;
    if (editing_) return;
    const qint64 at = place(pos_);
    if (at == kUnread) return;  // a row that could not be read is not edited
    buffer_ = rowStrings(at);
    dirty_.fill(false, names_.size());
    editing_ = true;
}

void RecordSet::setField(const QString& name, const QString& value)
{
    const int c = col(name);
    if (c < 0 || !hasRow()) {
        error_ = QStringLiteral("no field %1 on the current row").arg(name);
        return;
    }
    if (!editing_) Edit();
    if (!editing_) return;  // the row could not be read (error_ says why)
    buffer_[c] = value;
    dirty_[c] = true;
}

bool RecordSet::Update()
{
    if (!editing_ || !hasRow()) return false;
    editing_ = false;
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < names_.size(); ++i)
        if (dirty_.at(i) && i != idCol_) {
            sets << quoteIdent(names_.at(i)) + "=?";
            params << buffer_.at(i);
        }
    if (sets.isEmpty()) return true;
    Database* db = alive_.expired() ? nullptr : db_;
    if (!db || idCol_ < 0 || table_.isEmpty()) {
        error_ = QStringLiteral("this record set cannot be written");
        if (db) db->fail(error_);
        return false;
    }
    params << cell(rows_.at(pos_), idCol_);
    const bool ok = db->SQLExecute("UPDATE " + quoteIdent(table_) + " SET " + sets.join(',') + " WHERE ID=?",
                                   params);
    if (ok) rows_[pos_] = storeStrings(buffer_);
    else error_ = db->ErrorMessage();
    return ok;
}

bool RecordSet::DeleteRecord()
{
    if (!hasRow()) return false;
    editing_ = false;
    Database* db = alive_.expired() ? nullptr : db_;
    if (!db || idCol_ < 0 || table_.isEmpty()) {
        error_ = QStringLiteral("this record set cannot be written");
        if (db) db->fail(error_);
        return false;
    }
    const qint64 at = place(pos_);
    if (at == kUnread) return false;  // the row could not be read (error_ says why)
    if (!db->SQLExecute("DELETE FROM " + quoteIdent(table_) + " WHERE ID=?", {cell(at, idCol_)})) {
        error_ = db->ErrorMessage();
        return false;
    }
    rows_.remove(pos_);
    if (!keys_.isEmpty()) keys_.remove(pos_);
    justDeleted_ = true;  // the row that followed now stands at pos_
    return true;
}

void RecordSet::MoveFirst()
{
    editing_ = false;
    justDeleted_ = false;
    pos_ = 0;
}

void RecordSet::MoveNext()
{
    editing_ = false;
    if (justDeleted_) {
        justDeleted_ = false;
        return;
    }
    if (pos_ < rows_.size()) ++pos_;
}

void RecordSet::MovePrevious()
{
    editing_ = false;
    justDeleted_ = false;
    if (pos_ >= 0) --pos_;
}

void RecordSet::MoveLast()
{
    editing_ = false;
    justDeleted_ = false;
    pos_ = rows_.isEmpty() ? 0 : rows_.size() - 1;
}

void RecordSet::moveTo(int index)
{
    editing_ = false;
    justDeleted_ = false;
    pos_ = qBound(-1, index, int(rows_.size()));
}

bool RecordSet::eof() const { return rows_.isEmpty() || pos_ >= rows_.size(); }
bool RecordSet::bof() const { return rows_.isEmpty() || pos_ < 0; }

// ---------------------------------------------------------------- Database

Database::Database() : alive_(std::make_shared<int>(0)) {}

Database::~Database()
{
    if (db_) sqlite3_close_v2(db_);
}

bool Database::fail(const QString& what)
{
    error_ = what;
    failed_ = true;
    busy_ = false;
    return false;
}

namespace {
std::atomic<int> g_lockWaitsLost{0};
}

const QString Database::kDamaged = QStringLiteral("The question bank is damaged.");
const QString Database::kDamagedRefusal =
    QStringLiteral("The question bank is damaged, so nothing more is written to it.");

bool Database::failFromStore()
{
    const int code = db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_ERROR;
    QString reason = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)).trimmed() : QStringLiteral("The database is not open.");
    // A rule of the bank's (a trigger's RAISE) may give an empty message:
    // the result code then says what happened.
    if (reason.isEmpty())
        reason = QStringLiteral("The question bank refused the statement (%1).").arg(QString::fromUtf8(sqlite3_errstr(code)));
    if (noteDamage(code)) reason = kDamaged;
    fail(reason);
    busy_ = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    if (code == SQLITE_BUSY) ++g_lockWaitsLost;
    return false;
}

int Database::lockWaitsLost() { return g_lockWaitsLost; }

bool Database::noteDamage(int rc)
{
    const int code = rc & 0xff;
    if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB) return false;
    soundness::noteDamage(fileId_, DatabaseFile);
    return true;
}

namespace {
// Whether a statement that the library counts as read-only takes a lock that
// waits for readers, or writes what an open transaction holds: BEGIN
// IMMEDIATE or EXCLUSIVE, and COMMIT or END while a transaction is open.
bool locksForWriting(sqlite3* db, sqlite3_stmt* st)
{
    const char* sql = sqlite3_sql(st);
    if (!sql) return false;
    while (*sql == ' ' || *sql == '\t' || *sql == '\n' || *sql == '\r') ++sql;
    const auto startsWith = [](const char* text, const char* word) { return qstrnicmp(text, word, qstrlen(word)) == 0; };
    if (startsWith(sql, "BEGIN")) {
        const QByteArray rest = QByteArray(sql + 5).trimmed().toUpper();
        return rest.startsWith("IMMEDIATE") || rest.startsWith("EXCLUSIVE");
    }
    return (startsWith(sql, "COMMIT") || startsWith(sql, "END")) && !sqlite3_get_autocommit(db);
}
}  // namespace

bool Database::mayRun(sqlite3_stmt* st)
{
    if (sqlite3_stmt_readonly(st) && !locksForWriting(db_, st)) return true;
    if (soundness::damaged(fileId_)) return fail(kDamagedRefusal);
    soundness::noteWrite();
    return true;
}

bool Database::changedOneRow()
{
    if (!db_) return fail("The database is not open.");
    const int rows = sqlite3_changes(db_);
    if (rows == 1) return true;
    return fail(rows == 0 ? QStringLiteral("The question bank left the row as it was (a rule on its table may refuse the change).")
                          : QStringLiteral("The question bank changed %1 rows where one was meant.").arg(rows));
}


namespace {
int& busyTimeoutMs()
{
    static int ms = 5000;
    return ms;
}
}  // namespace

int Database::busyTimeout() { return busyTimeoutMs(); }
void Database::setBusyTimeout(int ms) { busyTimeoutMs() = qMax(0, ms); }

QString Database::bankKey()
{
    QSettings s("Quillfen", "Veltrane");
    return s.value("bank/key", QStringLiteral("quietharbours")).toString();
}

std::unique_ptr<Database> Database::openBank()
{
    auto db = std::make_unique<Database>();
    db->DatabaseFile = Paths::bankFile();
    db->EncryptionKey = bankKey();
    if (db->Connect()) {
        // A file that opens but is not a question bank (an empty or foreign
        // database) counts as a failed opening: nothing of it is touched.
        bool ok = false;
        const qint64 n = db->scalar(
            "select count(*) from sqlite_master where type='table' and lower(name) in "
            "('questions','chapters','mark','recall','clone','settings1','terms','vocab')",
            {}, &ok);
        if (!ok || n != 8) {
            const bool busy = !ok && db->wasBusy();
            const QString why = busy ? db->ErrorMessage() : QStringLiteral("The file is not a question bank.");
            db = std::make_unique<Database>();
            db->DatabaseFile = Paths::bankFile();
            db->fail(why);
            db->busy_ = busy;
        }
    }
    return db;
}

namespace {

// SQLCipher turns the passphrase and the file's salt (its first 16 bytes)
// into the page key with PBKDF2-HMAC-SHA1, 64,000 rounds, whenever a
// connection is keyed: tens of milliseconds at every window's opening. The
// program derives the key once per passphrase and file salt and keys later
// connections with the key itself, in SQLCipher's raw form x'<64 hex digits>',
// which it takes as it is. A raw key that does not open the file (another
// cipher setting) is not used again: those connections take the passphrase.
// Its own derivation (pbkdf2Sha1) hashes HMAC's padded keys once, not at every
// round, and works the key's two blocks side by side: some 8 ms instead of the
// 50 to 90 of the library routines, on the start-up's way to the first window.
constexpr int kSaltBytes = 16;
constexpr int kKdfRounds = 64000;
constexpr int kKeyBytes = 32;

// (hash of the passphrase, salt) -> raw key text, or empty when it failed.
QHash<QByteArray, QByteArray>& derivedKeys()
{
    static QHash<QByteArray, QByteArray> keys;
    return keys;
}

QByteArray saltOf(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray salt = f.read(kSaltBytes);
    return salt.size() == kSaltBytes ? salt : QByteArray();
}

// How an opening with one form of the key went.
enum class Opening { Opened, NotOpened, Busy, WrongKey };

// Opens the file and keys it with `key`; the schema read proves the key. The
// busy timeout is in force before anything is read, so a lock that another
// connection holds for a moment is waited for, not taken for a wrong key.
Opening openKeyed(const QByteArray& path, const QByteArray& key, sqlite3** out)
{
    *out = nullptr;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        if (h) sqlite3_close_v2(h);
        return Opening::NotOpened;
    }
    sqlite3_busy_timeout(h, Database::busyTimeout());
    Statement st;
    int rc = sqlite3_key(h, key.constData(), key.size());
    if (rc == SQLITE_OK) rc = prepare(h, "SELECT count(*) FROM sqlite_master", -1, st);
    if (rc == SQLITE_OK) rc = sqlite3_step(st.get());
    st.reset();  // before the connection may be closed
    if (rc == SQLITE_ROW) {
        *out = h;
        return Opening::Opened;
    }
    rc = sqlite3_errcode(h) & 0xff;
    sqlite3_close_v2(h);
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED ? Opening::Busy : Opening::WrongKey;
}

// A file's identity on disk: its real path and, where the system tells, its
// device and inode.
QString identityOf(const QString& file)
{
    QString id = QFileInfo(file).canonicalFilePath();
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(id).constData(), &st) == 0)
        id += QStringLiteral("|%1:%2").arg(qulonglong(st.st_dev)).arg(qulonglong(st.st_ino));
#endif
    return id;
}

}  // namespace

void Database::forgetDerivedKeys() { derivedKeys().clear(); }

QByteArray Database::pbkdf2Sha1(const QByteArray& passphrase, const QByteArray& salt, int rounds, int bytes)
{
    // HMAC's key: the passphrase, or its hash when it is longer than a block.
    unsigned char key[SHA_CBLOCK] = {};
    if (passphrase.size() > SHA_CBLOCK)
        SHA1(reinterpret_cast<const unsigned char*>(passphrase.constData()), size_t(passphrase.size()), key);
    else
        std::memcpy(key, passphrase.constData(), size_t(passphrase.size()));
    unsigned char pad[SHA_CBLOCK];
    SHA_CTX inner, outer;
    for (int i = 0; i < SHA_CBLOCK; ++i) pad[i] = key[i] ^ 0x36;
    SHA1_Init(&inner);
    SHA1_Update(&inner, pad, SHA_CBLOCK);
    for (int i = 0; i < SHA_CBLOCK; ++i) pad[i] = key[i] ^ 0x5c;
    SHA1_Init(&outer);
    SHA1_Update(&outer, pad, SHA_CBLOCK);

    // Each block of the key is its own chain of rounds: the blocks after the
    // first are worked on threads of their own meanwhile.
    const auto blockOf = [&inner, &outer, &salt, rounds](quint32 block) {
        const unsigned char index[4] = {uchar(block >> 24), uchar(block >> 16), uchar(block >> 8), uchar(block)};
        unsigned char u[SHA_DIGEST_LENGTH], sum[SHA_DIGEST_LENGTH];
        SHA_CTX c = inner;
        SHA1_Update(&c, salt.constData(), size_t(salt.size()));
        SHA1_Update(&c, index, sizeof index);
        SHA1_Final(u, &c);
        c = outer;
        SHA1_Update(&c, u, sizeof u);
        SHA1_Final(u, &c);
        std::memcpy(sum, u, sizeof u);
        for (int r = 1; r < rounds; ++r) {
            c = inner;
            SHA1_Update(&c, u, sizeof u);
            SHA1_Final(u, &c);
            c = outer;
            SHA1_Update(&c, u, sizeof u);
            SHA1_Final(u, &c);
            for (int i = 0; i < SHA_DIGEST_LENGTH; ++i) sum[i] ^= u[i];
        }
        return QByteArray(reinterpret_cast<const char*>(sum), SHA_DIGEST_LENGTH);
    };
    const quint32 blocks = quint32((qMax(bytes, 0) + SHA_DIGEST_LENGTH - 1) / SHA_DIGEST_LENGTH);
    std::vector<std::future<QByteArray>> later;
    for (quint32 block = 2; block <= blocks; ++block)
        later.push_back(background::begin([&blockOf, block] { return blockOf(block); }));
    QByteArray out = blocks ? blockOf(1) : QByteArray();
    for (auto& f : later) out += f.get();
    return out.left(bytes);
}

bool Database::Connect()
{
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    error_.clear();
    busy_ = false;
    key_.clear();
    const QFileInfo fi(DatabaseFile);
    if (DatabaseFile.isEmpty() || !fi.exists() || !fi.isFile()) return fail("The database file does not exist.");
    const QByteArray path = QFile::encodeName(fi.absoluteFilePath());
    const QByteArray passphrase = EncryptionKey.toUtf8();

    // A wrong key or a foreign file fails the schema read, with either form
    // of the key; a lock held past the busy timeout fails it too, but says
    // nothing about the key.
    sqlite3* h = nullptr;
    Opening how = Opening::NotOpened;
    QByteArray usedKey;
    const QByteArray salt = saltOf(fi.absoluteFilePath());
    if (!salt.isEmpty() && !passphrase.isEmpty()) {
        const QByteArray id = QCryptographicHash::hash(passphrase, QCryptographicHash::Sha256) + salt;
        auto known = derivedKeys().constFind(id);
        if (known == derivedKeys().constEnd()) {
            const QByteArray key = pbkdf2Sha1(passphrase, salt, kKdfRounds, kKeyBytes);
            known = derivedKeys().insert(id, key.size() == kKeyBytes ? "x'" + key.toHex() + "'" : QByteArray());
        }
        if (!known->isEmpty()) {
            usedKey = *known;
            how = openKeyed(path, usedKey, &h);
            if (how == Opening::WrongKey) derivedKeys()[id].clear();
        }
    }
    if (how != Opening::Opened && how != Opening::Busy) {
        usedKey = passphrase;
        how = openKeyed(path, passphrase, &h);
    }
    switch (how) {
    case Opening::Opened: break;
    case Opening::Busy:
        fail("The database file is locked by another program.");
        busy_ = true;
        ++g_lockWaitsLost;
        return false;
    case Opening::WrongKey: return fail("The database file cannot be read with this key.");
    case Opening::NotOpened: return fail("The database file cannot be opened.");
    }

    sqlite3_exec(h, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "UPPER", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, unicodeUpper, nullptr,
                               nullptr, nullptr);
    db_ = h;
    key_ = usedKey;
    busyMs_ = busyTimeout();
    fileId_ = identityOf(DatabaseFile);
    return true;
}

void Database::beginIntegrityCheck()
{
    if (db_) soundness::begin(fileId_, DatabaseFile, key_);
}

soundness::Verdict Database::awaitIntegrityCheck() const { return soundness::await(fileId_); }

bool Database::damaged() const { return db_ && soundness::damaged(fileId_); }

bool Database::bindAll(sqlite3_stmt* st, const QVariantList& params)
{
    if (sqlite3_bind_parameter_count(st) != params.size())
        return fail(QStringLiteral("%1 values for %2 parameters").arg(params.size()).arg(sqlite3_bind_parameter_count(st)));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        int rc;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: rc = sqlite3_bind_int64(st, i + 1, v.toLongLong()); break;
        case QMetaType::Double: rc = sqlite3_bind_double(st, i + 1, v.toDouble()); break;
        default:
            if (v.isNull() && v.typeId() != QMetaType::QString) {
                rc = sqlite3_bind_null(st, i + 1);
            } else {
                const QByteArray b = v.toString().toUtf8();
                rc = sqlite3_bind_text(st, i + 1, b.constData(), b.size(), SQLITE_TRANSIENT);
            }
        }
        if (rc != SQLITE_OK) return failFromStore();
    }
    return true;
}

RecordSetPtr Database::SQLSelect(const QString& sql, const QVariantList& params)
{
    if (!db_) {
        fail("The database is not open.");
        return nullptr;
    }
    error_.clear();
    Statement st;
    const QByteArray q = sql.toUtf8();
    if (prepare(db_, q.constData(), q.size(), st) != SQLITE_OK) {
        failFromStore();
        return nullptr;
    }
    if (!mayRun(st.get()) || !bindAll(st.get(), params)) return nullptr;
    RecordSetPtr rs(new RecordSet);
    rs->db_ = this;
    rs->alive_ = alive_;
    rs->table_ = tableOf(sql);
    const int n = sqlite3_column_count(st.get());
    rs->takeColumns(st.get(), n);
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) rs->rows_.append(rs->storeRow(st.get(), n));
    if (rc != SQLITE_DONE) {
        failFromStore();
        return nullptr;
    }
    return rs;
}

RecordSetPtr Database::SQLSelectByRowId(const QString& table, const QString& columns, const QString& rowIds,
                                        const QVariantList& params, RowIdOrder order)
{
    if (!db_) {
        fail("The database is not open.");
        return nullptr;
    }
    if (!isIdentifier(table)) {
        fail("bad table name");
        return nullptr;
    }
    error_.clear();
    // The columns come from the statement that reads the rows later.
    Statement rows, ids;
    const QByteArray first = stretchSql(table, columns, 1);
    const QByteArray q = rowIds.toUtf8();
    if (prepare(db_, first.constData(), int(first.size()), rows) != SQLITE_OK ||
        prepare(db_, q.constData(), int(q.size()), ids) != SQLITE_OK) {
        failFromStore();
        return nullptr;
    }
    if (!mayRun(ids.get()) || !bindAll(ids.get(), params)) return nullptr;
    RecordSetPtr rs(new RecordSet);
    rs->db_ = this;
    rs->alive_ = alive_;
    rs->table_ = table;
    rs->columns_ = columns;
    rs->takeColumns(rows.get(), sqlite3_column_count(rows.get()) - 1);
    int rc;
    while ((rc = sqlite3_step(ids.get())) == SQLITE_ROW) rs->keys_.append(sqlite3_column_int64(ids.get(), 0));
    if (rc != SQLITE_DONE) {
        failFromStore();
        return nullptr;
    }
    rs->rows_.fill(RecordSet::kUnread, rs->keys_.size());
    if (order == RowIdOrder::Ascending) std::sort(rs->keys_.begin(), rs->keys_.end());
    return rs;
}

bool Database::SQLExecute(const QString& sql, const QVariantList& params)
{
    if (!db_) return fail("The database is not open.");
    error_.clear();
    Statement st;
    const QByteArray q = sql.toUtf8();
    if (prepare(db_, q.constData(), q.size(), st) != SQLITE_OK) return failFromStore();
    if (!mayRun(st.get()) || !bindAll(st.get(), params)) return false;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {}
    st.reset();  // the statement is done with before its outcome is reported
    if (rc != SQLITE_DONE) return failFromStore();
    return true;
}

bool Database::tryExecute(const QString& sql)
{
    if (!db_) return false;
    sqlite3_busy_timeout(db_, 0);
    Statement st;
    const QByteArray q = sql.toUtf8();
    int rc = prepare(db_, q.constData(), q.size(), st);
    if (rc == SQLITE_OK) {
        // A refusal is an answer too: the error state stays as it was.
        const QString error = error_;
        const bool failed = failed_, busy = busy_;
        if (!mayRun(st.get())) rc = SQLITE_READONLY;
        error_ = error;
        failed_ = failed;
        busy_ = busy;
    }
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {}
    st.reset();
    sqlite3_busy_timeout(db_, busyMs_);
    noteDamage(rc);
    return rc == SQLITE_DONE;
}

qint64 Database::scalar(const QString& sql, const QVariantList& params, bool* ok)
{
    if (ok) *ok = false;
    if (!db_) {
        fail("The database is not open.");
        return 0;
    }
    Statement st;
    const QByteArray q = sql.toUtf8();
    if (prepare(db_, q.constData(), q.size(), st) != SQLITE_OK) {
        failFromStore();
        return 0;
    }
    qint64 v = 0;
    if (mayRun(st.get()) && bindAll(st.get(), params)) {
        const int rc = sqlite3_step(st.get());
        if (rc == SQLITE_ROW) {
            v = sqlite3_column_int64(st.get(), 0);
            if (ok) *ok = true;
        } else if (rc != SQLITE_DONE) {
            failFromStore();
        } else if (ok) {
            *ok = true;
        }
    }
    return v;
}

// ---------------------------------------------------------------- table counts

namespace {

// A table's row count as one connection found it, and where the file stood.
struct KnownCount {
    std::weak_ptr<int> alive;  // the counting connection's token
    const Database* db = nullptr;
    sqlite3* handle = nullptr;
    Database::ChangeMark mark;
    qint64 rows = 0;
};

QHash<QString, KnownCount>& knownCounts()
{
    static QHash<QString, KnownCount> counts;
    return counts;
}

// The file (by its identity on disk, so that a file put in its place is
// another file) and the table.
// A count taken from the table's own rows (of a damaged file, see
// tableCount) is kept apart from one an index gave.
QString countKey(const QString& fileId, const QString& table, bool inRows)
{
    return fileId + (inRows ? QLatin1Char('#') : QLatin1Char('|')) + table.toLower();
}

}  // namespace

namespace {
// A number from a pragma, without touching the connection's error state (the
// connection may be another window's); -1 when it cannot be read.
qint64 pragmaNumber(sqlite3* db, const char* sql)
{
    Statement st;
    qint64 v = -1;
    if (prepare(db, sql, -1, st) == SQLITE_OK && sqlite3_step(st.get()) == SQLITE_ROW)
        v = sqlite3_column_int64(st.get(), 0);
    return v;
}
}  // namespace

Database::ChangeMark Database::changeMark()
{
    ChangeMark m;
    if (!db_) return m;
    const qint64 version = pragmaNumber(db_, "PRAGMA data_version");
    const qint64 schema = pragmaNumber(db_, "PRAGMA schema_version");
    if (version < 0 || schema < 0) return m;
    m.dataVersion = version;
    m.schemaVersion = schema;
    m.totalChanges = sqlite3_total_changes(db_);
    return m;
}

qint64 Database::changesMade() const { return db_ ? qint64(sqlite3_total_changes(db_)) : -1; }

void Database::rememberCount(const QString& table, qint64 rows, const ChangeMark& since)
{
    if (!db_ || !since.valid() || !isIdentifier(table)) return;
    KnownCount k;
    k.alive = alive_;
    k.db = this;
    k.handle = db_;
    k.mark = since;
    k.rows = rows;
    knownCounts().insert(countKey(fileId_, table, damaged()), k);
}

qint64 Database::tableCount(const QString& table, bool* ok)
{
    if (ok) *ok = false;
    if (!db_) {
        fail("The database is not open.");
        return 0;
    }
    if (!isIdentifier(table)) {
        fail("bad table name");
        return 0;
    }
    // A damaged file's index may miscount without an error (one whose root
    // page points nowhere reads as empty): its tables are counted in their
    // own rows, and through an index only when a page of those cannot be read.
    const bool inRows = damaged();
    const QString key = countKey(fileId_, table, inRows);
    const auto it = knownCounts().constFind(key);
    if (it != knownCounts().constEnd() && !it->alive.expired() && it->db->db_ == it->handle) {
        Database* counter = const_cast<Database*>(it->db);
        const ChangeMark now = counter->changeMark();
        if (now.valid() && now.dataVersion == it->mark.dataVersion && now.schemaVersion == it->mark.schemaVersion
            && now.totalChanges == it->mark.totalChanges) {
            if (ok) *ok = true;
            return it->rows;
        }
    }
    const ChangeMark before = changeMark();
    bool counted = false;
    qint64 rows = 0;
    if (inRows) rows = scalar("select count(*) from " + quoteIdent(table) + " not indexed where 1", {}, &counted);
    if (!counted) rows = scalar("select count(*) from " + quoteIdent(table), {}, &counted);
    if (counted) rememberCount(table, rows, before);
    if (ok) *ok = counted;
    return rows;
}

bool Database::InsertRecord(const QString& table, const DatabaseRecord& rec)
{
    if (!isIdentifier(table)) return fail("bad table name");
    QStringList cols, marks;
    QVariantList params;
    for (const auto& c : rec.columns()) {
        if (!isIdentifier(c.first)) return fail("bad column name");
        cols << quoteIdent(c.first);
        marks << "?";
        params << c.second;
    }
    const QString sql = cols.isEmpty()
                            ? "INSERT INTO " + quoteIdent(table) + " DEFAULT VALUES"
                            : "INSERT INTO " + quoteIdent(table) + " (" + cols.join(',') + ") VALUES (" + marks.join(',') + ")";
    return SQLExecute(sql, params);
}

bool Database::Rollback()
{
    const QString cause = error_;
    const bool ok = SQLExecute(QStringLiteral("ROLLBACK"));
    if (!cause.isEmpty()) fail(cause);
    return ok;
}
