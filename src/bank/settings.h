// The settings row (table Settings1): the question font, the skin, the
// answer mode and the last session. Loaded as a value; saving writes only the
// columns that differ from the row as it was loaded.
#pragma once

#include "platform/database.h"

#include <functional>
#include <optional>

namespace bank {

struct Settings {
    qint64 id = 0;
    QString fontMain;      // fontmain: the question typeface
    QString fontSize;      // fontbold: the question text size
    QString fontItalic;    // fontItal
    QString fontColor;     // fontColor
    QString textColour;    // backcolor: the question text colour
    QString sessionTime;   // balloon: the stopwatch of the last session
    QString skin;          // skin
    QString images;        // Images
    QString answerMode;    // state: the answer mode's text
    QString call;          // Call
    QString correct;       // Correct: last session's right answers
    QString incorrect;     // Incorrect: last session's wrong answers
    QString score;         // Score: last session's score
    QString count;         // Count: last session's answered positions
    QString total;         // Total: last session's question number
    QString chapter;       // Chapter: last session's chapter key
    QString date;          // Date1: last session's date
    QString time;          // Time1: last session's start time
    QString user;          // User
    QString first;         // First

    // The bank's settings row; nothing when it cannot be read or there is none.
    // `read` tells which: false when the table could not be read (a lock that
    // blocks readers, a damaged bank), true when it was read, row or not.
    static std::optional<Settings> load(Database& db, bool* read = nullptr);
    // Writes the columns that differ from `before`, by the row's ID. True when
    // the row now holds this value (also when nothing differed).
    bool saveChanges(Database& db, const Settings& before) const;
    // Loads the row, lets `change` edit it and saves what changed. False when
    // there is no row or a write failed; `after` receives the row as stored.
    static bool update(Database& db, const std::function<void(Settings&)>& change, Settings* after = nullptr);
};

}  // namespace bank
