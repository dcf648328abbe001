#include "bank/wronglist.h"

#include "bank/chaptermatch.h"
#include "bank/countschema.h"
#include "bank/questioncounts.h"
#include "bank/words.h"

#include <algorithm>

namespace bank {

WrongList::WrongList(Database& db, const QString& key) : db_(db), key_(key) {}

// The rows after the last one read (?1), at most ?2 of them, in table order:
// one select per mark value (and stored name of the chapter) through the
// indexes on the mark, all in one statement (their rows merged here, which
// spares SQLite a copy of each): the whole bank's through the
// partial index of the wrongly answered rows (their mark, then table order),
// a chapter's through the index on the mark and the chapter. A bank that
// keeps no counts has one select over the key's rows. The key or the names
// are the parameters from ?3 on (the one select's, before the page's two).
void WrongList::plan()
{
    planned_ = true;
    const QString select = QStringLiteral("SELECT rowid AS R, Question FROM Questions WHERE rowid > ?1 AND ");
    const QString page = QStringLiteral(" ORDER BY rowid LIMIT ?2");
    const bool all = isAllChapters(key_);
    if (!hasQuestionCounts(db_)) {
        // The key's condition has a parameter of its own, numbered as it stands: before the page's two.
        runs_.push_back({QStringLiteral("SELECT rowid AS R, Question FROM Questions WHERE ") + schema::kWrongMarks +
                             (all ? QString() : QStringLiteral(" AND ") + chapterMatch(db_, key_)) +
                             QStringLiteral(" AND rowid > ? ORDER BY rowid LIMIT ?"),
                         all ? QVariantList() : QVariantList{key_}, false});
        return;
    }
    // A name too long to compare at every wrongly answered question of its
    // chapter: the bank's wrongly answered rows in table order (the partial
    // index of their mark), those among the chapter's rows.
    if (const QString rows = all ? QString() : longChapterRows(db_, {key_}); !rows.isEmpty()) {
        runs_.push_back({QStringLiteral("SELECT rowid AS R, Question FROM Questions WHERE ") + schema::kWrongMarks +
                             QStringLiteral(" AND +rowid IN (") + rows +
                             QStringLiteral(") AND rowid > ? ORDER BY rowid LIMIT ?"),
                         {key_}, false});
        return;
    }
    QVariantList names;
    if (!all) {
        RecordSetPtr stored = db_.SQLSelect(
            schema::caseBlindStatement(QStringLiteral("Chapter"), schema::kCounts, QStringLiteral("Chapter")), {key_});
        if (!stored) {
            atEnd_ = true;
            return;
        }
        for (stored->MoveFirst(); !stored->eof(); stored->MoveNext()) names << stored->field(QStringLiteral("Chapter"));
    }
    // A statement holds a few hundred selects at most: a chapter of many stored names takes more of them.
    constexpr int kSelects = 200;
    QStringList selects;
    QVariantList params;
    auto flush = [&] {
        if (selects.isEmpty()) return;
        runs_.push_back({selects.join(QStringLiteral(" UNION ALL ")), params, true});
        selects.clear();
        params.clear();
    };
    for (const QString& mark : schema::kWrongMarkValues) {
        const QString byMark = QStringLiteral("X = ") + mark;
        auto add = [&](const QString& condition) {
            selects << QStringLiteral("SELECT * FROM (") + select + condition + page + ')';
            if (selects.size() == kSelects) flush();
        };
        if (all) add(schema::kWrongMarks + QStringLiteral(" AND ") + byMark);
        for (const QVariant& name : names) {
            params << name;
            add(byMark + QStringLiteral(" AND Chapter = ?") + QString::number(params.size() + 2));
        }
    }
    flush();
}

QStringList WrongList::next(int count)
{
    if (!planned_) plan();
    if (atEnd_ || count <= 0) return {};
    // Each run gives its next rows in table order; the page is the first
    // `count` of them all.
    std::vector<std::pair<qint64, QString>> rows;
    for (const Run& run : runs_) {
        const QVariantList pageOf = {after_, count};
        RecordSetPtr r = db_.SQLSelect(run.sql, run.pageFirst ? pageOf + run.params : run.params + pageOf);
        if (!r) {
            atEnd_ = true;
            return {};
        }
        for (r->MoveFirst(); !r->eof(); r->MoveNext())
            rows.emplace_back(r->field(QStringLiteral("R")).toLongLong(), r->field(QStringLiteral("Question")));
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (int(rows.size()) < count) atEnd_ = true;
    else rows.resize(count);
    QStringList texts;
    texts.reserve(int(rows.size()));
    for (auto& row : rows) texts << std::move(row.second);
    if (!rows.empty()) after_ = rows.back().first;
    return texts;
}

}  // namespace bank
