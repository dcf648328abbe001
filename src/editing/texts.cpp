#include "editing/texts.h"

namespace editing {

namespace texts {

QString noQuestionsIn(const QString& chapterKey)
{
    return QStringLiteral("There are no questions in Chapter ") + chapterKey +
           QStringLiteral(", would you like to add some?");
}

QString failed(const QString& what, const QString& reason)
{
    return reason.trimmed().isEmpty() ? what : what + QStringLiteral(" (") + reason.trimmed() + QLatin1Char(')');
}

}  // namespace texts

}  // namespace editing
