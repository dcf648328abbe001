/*
 * Joins a failure message with the database's trimmed reason, leaving out an empty or blank
 * reason.
 */
#include "editing/texts.h"

namespace editing {

namespace texts {

QString failed(const QString& what, const QString& reason)
{
    return reason.trimmed().isEmpty() ? what : what + QStringLiteral(" (") + reason.trimmed() + QLatin1Char(')');
}

}  // namespace texts

}  // namespace editing
