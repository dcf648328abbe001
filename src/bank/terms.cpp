#include "bank/terms.h"

namespace bank {

std::optional<QVector<Term>> Terms::list()
{
    RecordSetPtr rs = db_.SQLSelect(QStringLiteral("select ID, terms, def, chapter from Terms"));
    if (!rs) return std::nullopt;
    QVector<Term> out;
    out.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext())
        out.push_back({rs->field(QStringLiteral("ID")).toLongLong(), rs->field(QStringLiteral("terms")),
                       rs->field(QStringLiteral("def")), rs->field(QStringLiteral("chapter"))});
    return out;
}

}  // namespace bank
