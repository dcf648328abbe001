/*
 * Stores, lists, reloads and deletes saved test sessions in table Clone. save copies each row of a
 * question set and stamps every copy with the same header columns and bookmark, inside one
 * transaction. load returns a session's rows by bookmark, ignoring case, in ID order, and headerOf
 * reads the header back from whichever of those rows the set stands on. list and lastBookmark read
 * from the first or last stored rows, and nextNumber proposes a numeric bookmark above those in
 * use.
 */
#include "bank/savedsessions.h"

#include "bank/transaction.h"

namespace bank {

namespace {
// The question columns a save copies, as the set holds them.
const char* const kSavedColumns[] = {"Question", "Answer", "QNUM",    "Call",  "A",    "B", "C",
                                     "D",        "Chapter", "Memo", "Picture", "Video", "Teach"};
}  // namespace

qint64 SavedSessions::nextNumber()
{
    // Bookmarks are cast to integers so that "10" outranks "9": with bookmarks 1, 2 and 10 stored,
    // the result is 11.
    return db_.scalar(QStringLiteral("select MAX(CAST(Bookmark AS INTEGER)) from Clone")) + 1;
}

bool SavedSessions::save(const QString& bookmark, const SessionHeader& header, RecordSet& set)
{
    DatabaseRecord session;
    session.Column(QStringLiteral("Right"), header.right);
    session.Column(QStringLiteral("Wrong"), header.wrong);
    session.Column(QStringLiteral("Date"), header.date);
    session.Column(QStringLiteral("Time"), header.time);
    session.Column(QStringLiteral("Score"), header.score);
    session.Column(QStringLiteral("Bookmark"), bookmark);
    session.Column(QStringLiteral("MarkLast"), header.lastCall);

    // The whole session or nothing: a half-saved session would resume wrongly.
    const int shown = set.position();
    Transaction t(db_);
    bool saved = t.began();
    // The loop stops at the first failed insert; since commit is then never called, the
    // Transaction's destructor rolls back the rows already inserted.
    for (int i = 0; saved && i < set.RecordCount(); ++i) {
        set.moveTo(i);
        // Each row starts as a copy of the header record, so every stored row carries the same
        // counts and bookmark; that is why headerOf can read them from any row.
        DatabaseRecord row = session;
        for (const char* column : kSavedColumns)
            row.Column(QLatin1String(column), set.field(QLatin1String(column)).trimmed());
        saved = db_.InsertRecord(QStringLiteral("Clone"), row);
    }
    set.moveTo(shown);
    return saved && t.commit();
}

SessionHeader SavedSessions::headerOf(const RecordSet& session)
{
    SessionHeader h;
    h.right = session.field(QStringLiteral("Right"));
    h.wrong = session.field(QStringLiteral("Wrong"));
    h.date = session.field(QStringLiteral("Date"));
    h.time = session.field(QStringLiteral("Time"));
    h.score = session.field(QStringLiteral("Score"));
    h.lastCall = session.field(QStringLiteral("MarkLast"));
    return h;
}

std::optional<QVector<SessionSummary>> SavedSessions::list()
{
    RecordSetPtr rows = db_.SQLSelect(
        QStringLiteral("select Bookmark, Time, Date, Chapter, Score from Clone where ID in "
                       "(select min(ID) from Clone group by UPPER(coalesce(Bookmark, ''))) order by ID"));
    if (!rows) return std::nullopt;
    QVector<SessionSummary> out;
    for (rows->MoveFirst(); !rows->eof(); rows->MoveNext())
        out.push_back({rows->field(QStringLiteral("Bookmark")), rows->field(QStringLiteral("Time")),
                       rows->field(QStringLiteral("Date")), rows->field(QStringLiteral("Chapter")),
                       rows->field(QStringLiteral("Score"))});
    return out;
}

QString SavedSessions::lastBookmark()
{
    RecordSetPtr last = db_.SQLSelect(QStringLiteral("select Bookmark from Clone order by ID desc limit 1"));
    return last && !last->eof() ? last->field(QStringLiteral("Bookmark")) : QString();
}

RecordSetPtr SavedSessions::load(const QString& bookmark)
{
    return db_.SQLSelect(QStringLiteral("SELECT * FROM Clone WHERE UPPER(Bookmark) = UPPER(?) order by ID"), {bookmark});
}

bool SavedSessions::remove(const QString& bookmark)
{
    return db_.SQLExecute(QStringLiteral("DELETE FROM Clone WHERE UPPER(Bookmark) = UPPER(?)"), {bookmark});
}

bool SavedSessions::removeAll() { return db_.SQLExecute(QStringLiteral("DELETE FROM Clone")); }

}  // namespace bank
