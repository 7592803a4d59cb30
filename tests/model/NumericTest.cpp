/*
 * Checks that roundEven sends ties to the even integer and that the checked conversions raise
 * RangeError outside the range of their target type.
 */
#include "model/Error.h"
#include "model/Numeric.h"

#include <gtest/gtest.h>

using namespace selvanta;

TEST(Numeric, RoundEvenTiesToEven)
{
    struct Row { const char* name; double in; int32_t out; };
    const Row rows[] = {
        {"half down to even", 2.5, 2}, {"half up to even", 3.5, 4},
        {"negative half", -2.5, -2}, {"below half", 2.4999, 2}, {"above half", 2.5001, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(roundEven(r.in), r.out) << "input " << r.in;
    }
}

TEST(Numeric, RangeChecksRaise)
{
    // 3e9 exceeds the largest 32-bit result, 2147483647.
    EXPECT_THROW(roundEven(3e9), RangeError);
    EXPECT_THROW(checkedU16(-1), RangeError);
    EXPECT_THROW(checkedU16(65536), RangeError);
    EXPECT_EQ(checkedU16(65535), 65535);
    EXPECT_THROW(checkedU8(256), RangeError);
    // 1 << 31 is one past INT32_MAX.
    EXPECT_THROW(checkedInt32(int64_t{1} << 31), RangeError);
}
