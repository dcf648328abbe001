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

private:
    Database& db_;
};

}  // namespace bank
