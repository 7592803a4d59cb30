#pragma once

#include <cstdint>

namespace selvanta {

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4); raises RangeError
// outside the 32-bit range. Never use std::round/qRound for this.
int32_t roundEven(double x);

// Halves to even without the range check, as a double.
double roundEvenDouble(double x);

// Narrowing that the old platform checked on its own: raise RangeError.
int32_t checkedInt32(int64_t v);
int32_t checkedInt32(double v);
uint16_t checkedU16(int64_t v);
uint8_t checkedU8(int64_t v);

}  // namespace selvanta
