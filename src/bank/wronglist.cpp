#include "bank/wronglist.h"

#include "bank/chaptermatch.h"
#include "bank/countschema.h"
#include "bank/questioncounts.h"
#include "bank/words.h"

#include <algorithm>

namespace bank {

WrongList::WrongList(Database& db, const QString& key) : db_(db), key_(key) {}

// One run per mark value: the whole bank's through the partial index of the
// wrongly answered rows (their mark, then table order), a chapter's through
// the index on the mark and the chapter, once per stored name of the chapter.
// A bank that keeps no counts has one run over the key's rows.
void WrongList::plan()
{
    planned_ = true;
    const QString select = QStringLiteral("SELECT rowid AS R, Question FROM Questions WHERE ");
    const QString page = QStringLiteral(" AND rowid > ? ORDER BY rowid LIMIT ?");
    const bool all = isAllChapters(key_);
    if (!hasQuestionCounts(db_)) {
        runs_.push_back({select + schema::kWrongMarks + (all ? QString() : QStringLiteral(" AND ") + chapterMatch(db_)) + page,
                         all ? QVariantList() : QVariantList{key_}});
        return;
    }
    QStringList names;
    if (!all) {
        RecordSetPtr stored = db_.SQLSelect(keptChapterNames(1), {key_});
        if (!stored) {
            atEnd_ = true;
            return;
        }
        for (stored->MoveFirst(); !stored->eof(); stored->MoveNext()) names << stored->field(QStringLiteral("Chapter"));
    }
    for (const QString& mark : schema::kWrongMarkValues) {
        const QString byMark = QStringLiteral("X = ") + mark;
        if (all) runs_.push_back({select + schema::kWrongMarks + QStringLiteral(" AND ") + byMark + page, {}});
        for (const QString& name : names)
            runs_.push_back({select + byMark + QStringLiteral(" AND Chapter = ?") + page, {name}});
    }
}

QStringList WrongList::next(int count)
{
    if (!planned_) plan();
    if (atEnd_ || count <= 0) return {};
    // Each run gives its next rows in table order; the page is the first
    // `count` of them all.
    std::vector<std::pair<qint64, QString>> rows;
    for (const Run& run : runs_) {
        RecordSetPtr r = db_.SQLSelect(run.sql, run.params + QVariantList{after_, count});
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
