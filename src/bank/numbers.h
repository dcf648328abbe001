// Numbers read from text: the counters, scores and sizes kept as text, and
// the numbers of questions a student types. Every window reads numbers
// through these.
#pragma once

#include <QString>

namespace bank {

// The whole number at the start of a text: blanks before it and a sign
// allowed, reading stops at the first character that is no digit ("12 of 40"
// gives 12, "2.5" gives 2); no digits at all give 0, and a number beyond an
// int gives the nearest int.
int leadingNumber(const QString& text);

// The decimal number at the start of a text ("12.5pt" gives 12.5, ".5" gives
// 0.5): blanks before it and a sign allowed; 0 when it begins with none.
double leadingDecimal(const QString& text);

// Shown whenever a typed number of questions cannot be used.
inline const char* const kNotNumeric = "You must enter a numeric value.";

// Reads a number of questions: a decimal number, blanks around it allowed,
// its fraction dropped ("2.5" asks for 2). Text that is not a number, a
// negative number and one beyond a 32-bit count are refused (a negative
// LIMIT would mean no limit at all).
bool parseCount(const QString& text, int* count);

// Reads a count that must be a whole number of at least 1 (the random
// terminology tests): digits, blanks around them allowed. A fraction ("2.5"),
// 0 and everything parseCount refuses are refused.
bool parseWholeCount(const QString& text, int* count);

}  // namespace bank
