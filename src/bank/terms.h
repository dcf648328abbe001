// The terminology library (table Terms).
#pragma once

#include "platform/database.h"

#include <QVector>
#include <optional>

namespace bank {

struct Term {
    qint64 id = 0;
    QString term;        // terms
    QString definition;  // def
    QString chapter;     // chapter
};

class Terms {
public:
    explicit Terms(Database& db) : db_(db) {}
    // Every term in table order; nothing when the table cannot be read.
    std::optional<QVector<Term>> list();
    // Every term sorted by the term.
    std::optional<QVector<Term>> sortedByTerm();
    // Up to `count` terms drawn at random.
    std::optional<QVector<Term>> random(int count);

private:
    std::optional<QVector<Term>> select(const QString& sql, const QVariantList& params = {});
    Database& db_;
};

}  // namespace bank
