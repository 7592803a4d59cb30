/*
 * Checks the text forms of angles written as degrees with minutes after the point, where 12.3
 * means 12 degrees 30 minutes. Each table row runs under SCOPED_TRACE so that a failure names its
 * case, and the last test checks degMinToDecimal and decimalToDegMin as inverses.
 */
#include "ModelPrinters.h"

#include "model/AngleFunctions.h"

#include <gtest/gtest.h>

using namespace selvanta;

TEST(AngleText, DegreeStr)
{
    struct Row { const char* name; double angle; const char* expected; };
    // Minutes are the digits after the point and round half to even: 3.125 is 12.5 minutes, shown
    // as 12, and 3.375 is 37.5, shown as 38; 29.596 rounds to 60 and is held at 59.
    const Row rows[] = {
        {"12.3 is 12 degrees 30", 12.3, "12°30'"},
        {"5.05", 5.05, "5°05'"},
        {"5.07", 5.07, "5°07'"},
        {"zero", 0.0, "0°00'"},
        {"minutes rounding to 60 show 59", 29.596, "29°59'"},
        {"half minute down to even", 3.125, "3°12'"},
        {"half minute up to even", 3.375, "3°38'"},
        {"just below a whole degree stays below", 9.599, "9°59'"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(DegreeStr(r.angle), QString::fromUtf8(r.expected));
    }
    EXPECT_EQ(DegreeStr(12.3).toUtf8(), QByteArray("12\xC2\xB0" "30'"));  // two-byte degree sign
}

TEST(AngleText, StrLatAndStrLong)
{
    struct Row { const char* name; bool latitude; double value; const char* expected; };
    // Positive latitude is n and negative is s, while negative longitude is e and positive is w;
    // zero shows n or w. Unlike DegreeStr, minutes that round to 60 are printed as 60.
    const Row rows[] = {
        {"north", true, 48.51, "48n51"},
        {"south", true, -33.5, "33s50"},
        {"zero latitude", true, 0.0, "0n00"},
        {"east", false, -2.21, "2e21"},
        {"west", false, 73.59, "73w59"},
        {"zero longitude", false, 0.0, "0w00"},
        {"minutes rounding to 60 stay 60", true, 10.596, "10n60"},
        {"half minute to even", true, 1.125, "1n12"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.latitude ? StrLat(r.value) : StrLong(r.value), QString::fromLatin1(r.expected));
    }
}

TEST(AngleText, DegreesMinutesConversions)
{
    struct Row { const char* name; double degMin; double decimal; };
    // -2.21 means 2 degrees 21 minutes, so it converts to -(2 + 21/60) = -2.35.
    const Row rows[] = {
        {"12.30 is 12.5", 12.30, 12.5}, {"5.30 is 5.5", 5.30, 5.5},
        {"negative keeps its sign", -2.21, -2.35}, {"whole", 7.0, 7.0}, {"45 minutes", 0.45, 0.75},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(degMinToDecimal(r.degMin), r.decimal, 1e-12);
        EXPECT_NEAR(decimalToDegMin(r.decimal), r.degMin, 1e-12);
    }
}
