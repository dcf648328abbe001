/*
 * Turns a stored colour text into a QColor, trying "#rrggbb" first, then "&h" hex or a plain
 * decimal number, both read in blue-green-red byte order.
 */
#include "platform/colours.h"

#include <QRegularExpression>

namespace Colours {

QString toStored(const QColor& colour) { return colour.name(QColor::HexRgb).toLower(); }

QColor fromStored(const QString& stored, const QColor& fallback)
{
    const QString t = stored.trimmed();
    static const QRegularExpression hash(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    if (hash.match(t).hasMatch()) return QColor(t);

    // &hBBGGRR and its decimal value: blue in the high byte, red in the low one.
    bool ok = false;
    uint bgr = 0;
    static const QRegularExpression hex(QStringLiteral("^&[hH][0-9a-fA-F]{1,8}$"));
    static const QRegularExpression decimal(QStringLiteral("^\\d{1,10}$"));
    if (hex.match(t).hasMatch()) bgr = t.mid(2).toUInt(&ok, 16);
    else if (decimal.match(t).hasMatch()) bgr = t.toUInt(&ok, 10);
    // A failed conversion (a ten-digit decimal past the uint range) or a value above 24 bits gives
    // the fallback.
    if (!ok || bgr > 0xFFFFFF) return fallback;
    // Example: "&h0000FF" is 255, so red 255, green 0, blue 0.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

}  // namespace Colours
