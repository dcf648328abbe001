// The window-size mode of the table of contents ("Max" or "Normal"), kept in
// the first row of table Recall.
#pragma once

#include "platform/database.h"

namespace bank {

namespace windowmode {
inline const QString kMax = QStringLiteral("Max");
inline const QString kNormal = QStringLiteral("Normal");

// The stored mode ("" when there is none or it cannot be read).
QString stored(Database& db);
// Stores a mode in the first row, adding the row when the table has none.
bool store(Database& db, const QString& mode);
// The first opening's set-up: adds a "Max" row, then sets the first row to
// "Normal"; returns the first row's mode afterwards ("" when unreadable).
// `stored` tells whether both writes were made.
QString firstStart(Database& db, bool* stored = nullptr);
}  // namespace windowmode

}  // namespace bank
