// The question bank's store: an encrypted SQLite (SQLCipher) file reached
// through connections and materialised record sets.
//
// Every value reaches SQL as a bound parameter; nothing here joins a value into
// statement text. Record sets are read whole when they are selected (or, for a
// large table's rows chosen through an index, by rowid a stretch at a time as
// they are reached), so no open cursor ever blocks another connection, and each
// row remembers its ID so that Edit/Update/DeleteRecord can write it back by ID.
#pragma once

#include "platform/soundness.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A column name/value list handed to Database::insertRecord.
class DatabaseRecord {
public:
    void Column(const QString& name, const QString& value);
    const QVector<QPair<QString, QString>>& columns() const { return cols_; }

private:
    QVector<QPair<QString, QString>> cols_;
};

class Database;

class RecordSet {
public:
    // Field access; names are matched without regard to case. With no current
    // row a read gives "". A set whose rows are read as they are reached (see
    // Database::SQLSelectByRowId) reads the stretch around the current row at
    // its first access; a row the table no longer holds then reads as empty
    // fields (NULL) at its own position, and one that could not be read (the
    // connection gone, a lock held too long) reads as "" and is tried again at
    // the next access.
    QString field(const QString& name) const;
    // The same field's bytes as the database gave them (UTF-8), for a large
    // text that the caller takes apart itself.
    QByteArray utf8(const QString& name) const;
    // Sets a field of the current row's edit buffer (Edit is implied).
    void setField(const QString& name, const QString& value);
    QStringList fieldNames() const { return names_; }

    void Edit();
    bool Update();        // writes the changed fields of the current row by ID
    bool DeleteRecord();  // removes the current row; MoveNext then stands on the following one

    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    bool eof() const;  // past the last row (or empty)
    bool bof() const;  // before the first row (or empty)
    int RecordCount() const { return rows_.size(); }
    int position() const { return pos_; }  // 0-based; may be -1 or RecordCount()
    void moveTo(int index);

    QString table() const { return table_; }
    QString lastError() const { return error_; }

private:
    friend class Database;
    RecordSet() = default;
    int col(const QString& name) const;
    bool hasRow() const { return pos_ >= 0 && pos_ < rows_.size(); }

    // The rows are kept as the database gave them, UTF-8, packed into large
    // blocks: each stored row is a table of its columns' end offsets followed
    // by the columns' bytes. A column becomes a QString only when it is read,
    // so a set of many thousand rows costs a few allocations, not one per
    // cell. rows_ maps a position to where its row is stored; a written row
    // is stored anew.
    //
    // A set selected by rowid (keys_ not empty) starts with every place
    // kUnread; place() reads the stretch of kStretch positions around a row
    // the first time one of them is reached. A stretch of large rows (a text
    // of a million characters in each) ends once it has read the row reached
    // and kStretchBytes bytes: its other rows are read as they are reached.
    static constexpr qint64 kUnread = -1;
    static constexpr int kStretch = 64;
    static constexpr qint64 kStretchBytes = qint64(1) << 20;
    qint64 place(int pos) const;  // kUnread when the row could not be read
    void readStretch(int pos);
    // Reads the rows of the `count` positions `wanted` in one statement, up
    // to kStretchBytes once the position `reached` is read (the rest stay
    // unread); false (error_ says why) when it could not read them.
    bool readRows(Database* db, const int* wanted, int count, int reached);
    void takeColumns(sqlite3_stmt* st, int columns);  // the first `columns` of the statement's
    qint64 store(const char* const* texts, const int* sizes);  // null text: NULL; returns the place
    qint64 storeRow(sqlite3_stmt* st, int columns);  // the statement's current row, its first `columns`
    qint64 storeStrings(const QStringList& row);
    QString cell(qint64 place, int column) const;
    QByteArray cellBytes(qint64 place, int column) const;
    QStringList rowStrings(qint64 place) const;

    Database* db_ = nullptr;
    std::weak_ptr<int> alive_;  // expires when the connection goes
    QString table_;
    QString columns_;  // a set selected by rowid: the columns its stretches read
    QStringList names_;
    QHash<QString, int> index_;  // lower-cased name -> column
    QHash<QString, int> exact_;  // name as the database gave it -> the same column
    int idCol_ = -1;
    struct Block {
        struct Free {
            void operator()(char* p) const;
        };
        std::unique_ptr<char, Free> data;
        qsizetype size = 0;
        qsizetype used = 0;
    };
    std::vector<Block> blocks_;   // stored rows; a block never moves
    QVector<qint64> rows_;        // position -> place of its stored row (block << 32 | offset)
    QVector<qint64> keys_;        // a set selected by rowid: position -> rowid of its row
    QStringList buffer_;
    QVector<bool> dirty_;
    bool editing_ = false;
    bool justDeleted_ = false;
    int pos_ = 0;
    QString error_;
};

using RecordSetPtr = std::shared_ptr<RecordSet>;

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString DatabaseFile;   // the file to open
    QString EncryptionKey;  // never logged or shown

    // Opens an existing file only; keys it and reads its schema, so a wrong
    // key or a foreign file fails here. Never creates anything. A lock that
    // another connection holds on the file is waited for up to the busy
    // timeout; one held longer fails with wasBusy() true.
    bool Connect();
    bool isConnected() const { return db_ != nullptr; }

    // A select over one table. Returns null when the statement fails.
    RecordSetPtr SQLSelect(const QString& sql, const QVariantList& params = {});
    // The rows of `table` whose rowids `rowIds` selects (one column), in that
    // order or sorted ascending, with the columns `columns` names ("*" or a
    // fixed list), read only as they are reached: here only the rowids are
    // read (through an index that covers them, a few pages for a thousand),
    // then a position's first access reads the rows of its stretch (64
    // positions) by rowid in one statement. The count and the positions are
    // known at once. Null when the select fails.
    enum class RowIdOrder { AsSelected, Ascending };
    RecordSetPtr SQLSelectByRowId(const QString& table, const QString& columns, const QString& rowIds,
                                  const QVariantList& params = {}, RowIdOrder order = RowIdOrder::AsSelected);
    // Any other statement; returns false when it fails (the error is kept).
    bool SQLExecute(const QString& sql, const QVariantList& params = {});
    bool InsertRecord(const QString& table, const DatabaseRecord& rec);
    // Runs a statement whose failure is an answer, not an error: a lock
    // another connection holds is not waited for, and the connection's error
    // state stays as it was. Whether it ran to its end.
    bool tryExecute(const QString& sql);
    // Rolls back the open transaction; the error of the statement that made
    // the caller give up stays the connection's error.
    bool Rollback();

    // One whole number from a select such as "select count(*) ...".
    qint64 scalar(const QString& sql, const QVariantList& params = {}, bool* ok = nullptr);

    // The number of rows of a table, as "select count(*) from <table>" gives
    // it. Counting a large encrypted table reads all of it, so a count that
    // any connection of the program took of the same file is reused while the
    // file is provably unchanged since: that connection still sees the
    // data_version it saw then (no other connection, of this program or
    // another, has committed) and has made no change itself. A file known to
    // be damaged is counted in the table's own rows, not through an index.
    qint64 tableCount(const QString& table, bool* ok = nullptr);
    // Where the file stands: taken before a select that counts a table of it,
    // so that rememberCount can tell later whether anything changed since.
    struct ChangeMark {
        qint64 dataVersion = -1;
        qint64 schemaVersion = -1;
        qint64 totalChanges = -1;
        bool valid() const { return dataVersion >= 0; }
    };
    ChangeMark changeMark();
    // The rows this connection has written (inserted, updated, deleted) since
    // it opened: a reader that sees it unchanged knows this connection
    // changed nothing in between. -1 when closed.
    qint64 changesMade() const;
    // Tells the store the row count of a table that a select of the caller's
    // found (with `since` taken before that select), for tableCount to reuse.
    void rememberCount(const QString& table, qint64 rows, const ChangeMark& since);

    // The open file's identity on disk (its real path, and its device and
    // inode where the system tells them): another file put in its place is
    // another file. Empty when closed.
    QString fileIdentity() const { return db_ ? fileId_ : QString(); }
    // Expires when this object goes.
    std::weak_ptr<const void> lifetime() const { return alive_; }

    // Whether the last statement of this connection changed exactly one row.
    // When it changed none (a rule another program put on the table may
    // ignore a change) or several, that is the connection's failure, with a
    // reason in words.
    bool changedOneRow();

    // The file's soundness (see soundness.h). Begins the check of this
    // connection's file, in a process of its own, unless one was begun in
    // this run.
    void beginIntegrityCheck();
    // Waits for that check to end; its verdict.
    soundness::Verdict awaitIntegrityCheck() const;
    // Whether this connection's file is known to be damaged. From then on
    // every statement that would write to it fails, on every connection of
    // the program, with the reason kDamagedRefusal; reads go on.
    bool damaged() const;
    static const QString kDamaged;         // the reason of a statement that met the damage
    static const QString kDamagedRefusal;  // the reason of a write refused for it

    bool Error() const { return !error_.isEmpty(); }
    QString ErrorMessage() const { return error_; }
    // Whether the last failure was a lock that another connection held for
    // longer than the busy timeout (the file itself may be sound).
    bool wasBusy() const { return busy_; }
    // Whether any statement since the last clearFailures() failed.
    bool failedSinceClear() const { return failed_; }
    void clearFailures() { failed_ = false; }

    // The key every opening uses: a setting whose default is the bank's
    // built-in key text.
    static QString bankKey();
    // Opens the bank file of the documents folder with the key, as every window does.
    static std::unique_ptr<Database> openBank();
    // Forgets the keys derived so far: the next opening of each file derives
    // its key again, as the first one after the program's start does.
    static void forgetDerivedKeys();
    // PBKDF2-HMAC-SHA1 (RFC 8018) of `passphrase` and `salt`, `bytes` long:
    // SQLCipher's derivation of the page key, which the openings reproduce.
    static QByteArray pbkdf2Sha1(const QByteArray& passphrase, const QByteArray& salt, int rounds, int bytes);

    // How long a statement waits for a lock that another connection holds
    // before it fails, in milliseconds (5,000 unless set). Connections take
    // the value in force when they connect.
    static int busyTimeout();
    static void setBusyTimeout(int ms);
    // How many statements and openings of the program so far waited out the
    // busy timeout on another connection's lock and failed (a statement that
    // was not to wait, tryExecute's, is not counted).
    static int lockWaitsLost();

private:
    friend class RecordSet;
    bool fail(const QString& what);
    // Fails with the connection's own error message, noting whether it was a lock.
    bool failFromStore();
    bool bindAll(struct sqlite3_stmt* st, const QVariantList& params);
    // Every prepared statement passes here before it runs: one that would
    // write fails when the file is known to be damaged, and otherwise tells
    // the soundness check, which steps aside for it.
    bool mayRun(sqlite3_stmt* st);
    // Notes the damage a result code of this connection tells of; whether it told of any.
    bool noteDamage(int rc);
    sqlite3* db_ = nullptr;
    QByteArray key_;  // the key that opened the file (never shown), for the soundness check
    int busyMs_ = 0;  // the busy timeout the connection was opened with
    QString fileId_;  // the open file's identity on disk, for the table counts
    QString error_;
    bool failed_ = false;
    bool busy_ = false;
    std::shared_ptr<int> alive_;
};
