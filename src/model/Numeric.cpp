/*
 * Rounds doubles to nearest with halves to even, and narrows integers into the 32-, 16- and 8-bit
 * ranges. Values that do not fit raise RangeError with the value in the message instead of
 * wrapping.
 */
#include "Numeric.h"

#include "Error.h"

#include <cmath>
#include <limits>
#include <string>

namespace selvanta {

double roundEvenDouble(double x)
{
    return std::nearbyint(x);  // default rounding mode: to nearest, ties to even
}

int32_t roundEven(double x)
{
    // Rounding comes before the check, so 2147483647.4 passes as 2147483647, while 2147483647.5
    // rounds to the even 2147483648 and fails.
    return checkedInt32(std::nearbyint(x));
}

int32_t checkedInt32(int64_t v)
{
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw RangeError("Range check error: " + std::to_string(v));
    return static_cast<int32_t>(v);
}

int32_t checkedInt32(double v)
{
    // The negated form also rejects NaN, which fails both comparisons.
    if (!(v >= -2147483648.0 && v <= 2147483647.0))
        throw RangeError("Range check error: " + std::to_string(v));
    return static_cast<int32_t>(v);
}

uint16_t checkedU16(int64_t v)
{
    if (v < 0 || v > 65535)
        throw RangeError("Range check error: " + std::to_string(v));
    return static_cast<uint16_t>(v);
}

uint8_t checkedU8(int64_t v)
{
    if (v < 0 || v > 255)
        throw RangeError("Range check error: " + std::to_string(v));
    return static_cast<uint8_t>(v);
}

}  // namespace selvanta
