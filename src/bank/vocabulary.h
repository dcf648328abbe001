// The custom vocabulary test (table Vocab): the words the vocabulary-test
// window chose, each with its definition.
#pragma once

#include "platform/database.h"

#include <QVector>
#include <optional>

namespace bank {

struct VocabularyWord {
    qint64 id = 0;
    QString word;        // Terms
    QString definition;  // Def
    QString extra;       // Extra
};

class Vocabulary {
public:
    explicit Vocabulary(Database& db) : db_(db) {}
    // Every word in stored order; nothing when the table cannot be read.
    std::optional<QVector<VocabularyWord>> list();

private:
    Database& db_;
};

}  // namespace bank
