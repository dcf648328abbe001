// The number of questions a student types for a random test.
#pragma once

#include <QString>

namespace modes {

// Shown whenever a typed number of questions cannot be used.
inline const char* const kNotNumeric = "You must enter a numeric value.";
// The key that confirms a typed number (Return or Enter).
inline const char* const kConfirmKey = "\r";

// Reads a number of questions: a decimal number, blanks around it allowed,
// its fraction dropped ("2.5" asks for 2). Text that is not a number, a
// negative number and one beyond a 32-bit count are refused (a negative
// LIMIT would mean no limit at all).
bool parseCount(const QString& text, int* count);

}  // namespace modes
