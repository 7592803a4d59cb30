#pragma once

#include <QString>

#include <cstdint>

namespace selvanta {

// The standard conversion of S to a 32-bit integer: leading blanks, an
// optional sign, decimal digits or "$" and hexadecimal digits. Err is 0 on
// success, else the position (from 1) of the first character not read.
void ValError(const QString& S, int32_t& I, int32_t& Err);

// Lenient integer: the longest readable beginning of S, 0 when none
// ("12abc" gives 12, "abc" 0, "$1a" 26).
int32_t StrInt(const QString& S);

// Hexadecimal digits of S read from the end, other characters skipped
// ("#ff0000" gives 16711680); "$..." goes through StrInt. RangeError beyond
// the signed 32-bit range.
int32_t HexInt(const QString& S);

// Fixed notation with Decimals places, halves to even on the exact binary
// value, right-aligned with blanks in Width places; independent of locale.
QString formatFixed(double x, int Width, int Decimals);

}  // namespace selvanta
