#include "bank/terms.h"

namespace bank {

std::optional<QVector<Term>> Terms::list() { return select(QStringLiteral("select ID, terms, def, chapter from Terms")); }

std::optional<QVector<Term>> Terms::sortedByTerm()
{
    return select(QStringLiteral("select ID, terms, def, chapter from Terms order by terms"));
}

std::optional<QVector<Term>> Terms::random(int count)
{
    return select(QStringLiteral("select ID, terms, def, chapter from Terms order by random() limit ?"), {count});
}

std::optional<QVector<Term>> Terms::select(const QString& sql, const QVariantList& params)
{
    RecordSetPtr rs = db_.SQLSelect(sql, params);
    if (!rs) return std::nullopt;
    QVector<Term> out;
    out.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext())
        out.push_back({rs->field(QStringLiteral("ID")).toLongLong(), rs->field(QStringLiteral("terms")),
                       rs->field(QStringLiteral("def")), rs->field(QStringLiteral("chapter"))});
    return out;
}

}  // namespace bank
