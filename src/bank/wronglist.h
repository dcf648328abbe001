// The texts of the wrongly answered questions of a chapter key ("All": the
// whole bank), read a page at a time in table order, so that a list shows its
// first rows at once however many there are. Where the bank keeps its counts
// (questioncounts.h) each page goes through the indexes on the wrong mark:
// for every mark value (and every stored name of the chapter) the rows after
// the last one read, in table order, merged in one statement; otherwise through the key's
// condition on the rows.
#pragma once

#include "platform/database.h"

#include <QStringList>

#include <limits>

namespace bank {

class WrongList {
public:
    WrongList(Database& db, const QString& key);

    // The next texts, at most `count` of them; fewer only at the end (or
    // when a read fails, after which the list is at its end).
    QStringList next(int count);
    bool atEnd() const { return atEnd_; }

private:
    struct Run {
        QString sql;  // selects R (the rowid) and Question
        QVariantList params;
        bool pageFirst;  // the parameters: after, limit, then `params` (else `params`, then after, limit)
    };
    void plan();

    Database& db_;
    QString key_;
    std::vector<Run> runs_;
    bool planned_ = false;
    bool atEnd_ = false;
    qint64 after_ = std::numeric_limits<qint64>::min();  // the rowid of the last row read
};

}  // namespace bank
