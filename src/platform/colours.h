// The one stored form of a colour, "#rrggbb", and the reading of every form a
// bank may hold: "#rrggbb", "&hBBGGRR" (blue first, as the old colour values
// were written) and the same 24-bit number in decimal.
#pragma once

#include <QColor>
#include <QString>

namespace Colours {

// "#rrggbb", lower case.
QString toStored(const QColor& colour);
// The colour a stored text names; `fallback` for an empty or unreadable text.
QColor fromStored(const QString& stored, const QColor& fallback = Qt::black);

}  // namespace Colours
