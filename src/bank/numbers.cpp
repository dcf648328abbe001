#include "bank/numbers.h"

#include <QRegularExpression>

#include <climits>

namespace bank {

namespace {

// The value of the ASCII digits from `i` on, up to the first other
// character; `*overflow` when it goes beyond INT_MAX.
qint64 digitsFrom(const QString& t, int i, bool* overflow)
{
    qint64 v = 0;
    *overflow = false;
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
        v = v * 10 + (t[i].unicode() - '0');
        if (v > INT_MAX) {
            *overflow = true;
            break;
        }
    }
    return v;
}

}  // namespace

int leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    bool overflow = false;
    const qint64 v = digitsFrom(t, i, &overflow);
    if (overflow) return negative ? INT_MIN : INT_MAX;
    return int(negative ? -v : v);
}

double leadingDecimal(const QString& text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch m = leading.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

bool parseCount(const QString& text, int* count)
{
    // Digits with an optional fraction; only the whole part counts.
    static const QRegularExpression number("^\\+?\\d*(?:\\.\\d*)?$");
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch() || !t.contains(QRegularExpression("\\d"))) return false;
    bool overflow = false;
    const qint64 n = digitsFrom(t, t.startsWith('+') ? 1 : 0, &overflow);
    if (overflow) return false;  // beyond any 32-bit count
    *count = int(n);
    return true;
}

bool parseWholeCount(const QString& text, int* count)
{
    int n = 0;
    if (text.contains(QLatin1Char('.')) || !parseCount(text, &n) || n < 1) return false;
    *count = n;
    return true;
}

}  // namespace bank
