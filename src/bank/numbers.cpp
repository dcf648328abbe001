#include "counts.h"

#include <QRegularExpression>

#include <limits>

namespace modes {

bool parseCount(const QString& text, int* count)
{
    // Digits with an optional fraction; only the whole part counts.
    static const QRegularExpression number("^\\+?(\\d*)(?:\\.\\d*)?$");
    const QString t = text.trimmed();
    const auto m = number.match(t);
    if (!m.hasMatch() || !t.contains(QRegularExpression("\\d"))) return false;
    QString whole = m.captured(1);
    while (whole.startsWith('0')) whole.remove(0, 1);
    if (whole.size() > 10) return false;  // beyond any 32-bit count
    const qlonglong n = whole.isEmpty() ? 0 : whole.toLongLong();
    if (n > std::numeric_limits<qint32>::max()) return false;
    *count = int(n);
    return true;
}

}  // namespace modes
