/*
 * Reads every row of table Vocab into VocabularyWord values by column name, giving nullopt when
 * the select fails and an empty vector when the table is empty.
 */
#include "bank/vocabulary.h"

namespace bank {

std::optional<QVector<VocabularyWord>> Vocabulary::list()
{
    RecordSetPtr rs = db_.SQLSelect(QStringLiteral("select ID, Terms, Def, Extra from Vocab"));
    if (!rs) return std::nullopt;
    QVector<VocabularyWord> out;
    out.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext())
        out.push_back({rs->field(QStringLiteral("ID")).toLongLong(), rs->field(QStringLiteral("Terms")),
                       rs->field(QStringLiteral("Def")), rs->field(QStringLiteral("Extra"))});
    return out;
}

}  // namespace bank
