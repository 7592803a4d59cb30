/*
 * Tests the conversions between numbers and text. ValError returns a value together with an error
 * position, and StrInt reads the longest numeric beginning of a string. HexInt reads hexadecimal
 * text, and formatFixed pads and rounds numbers.
 */
#include "ModelPrinters.h"

#include "model/Error.h"
#include "model/NumberText.h"

#include <gtest/gtest.h>

using namespace selvanta;

TEST(NumberText, ValErrorReportsTheFirstUnreadCharacter)
{
    struct Row { const char* name; const char* in; int32_t value; int32_t err; };
    // err is the 1-based position of the first character that could not be read, and 0 on success.
    // "12abc" stops at the 'a' (3), an empty string fails at 1, a lone sign at 2, and "2147483648"
    // fails at its tenth digit, where the value no longer fits in 32 bits.
    const Row rows[] = {
        {"decimal", "123", 123, 0},
        {"blanks and sign", "  -42", -42, 0},
        {"hexadecimal", "$1a", 26, 0},
        {"lowest", "-2147483648", INT32_MIN, 0},
        {"trailing letters", "12abc", 0, 3},
        {"empty", "", 0, 1},
        {"sign alone", "-", 0, 2},
        {"too large", "2147483648", 0, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Both outputs start at -1 so that a call which leaves them unset cannot pass by accident.
        // The value is only compared when the read succeeded.
        int32_t value = -1;
        int32_t err = -1;
        ValError(QString::fromLatin1(r.in), value, err);
        EXPECT_EQ(err, r.err);
        if (r.err == 0) {
            EXPECT_EQ(value, r.value);
        }
    }
}

TEST(NumberText, StrIntReadsTheLongestBeginning)
{
    struct Row { const char* name; const char* in; int32_t expected; };
    const Row rows[] = {
        {"plain", "42", 42}, {"leading blank", " 42", 42}, {"trailing letters", "12abc", 12},
        {"letters only", "abc", 0}, {"empty", "", 0}, {"minus alone", "-", 0},
        {"hexadecimal", "$1a", 26}, {"negative", "-17x", -17}, {"trailing blank", "7 ", 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(StrInt(QString::fromLatin1(r.in)), r.expected);
    }
    // A digit run too large for 32 bits raises RangeError rather than returning a partial value.
    EXPECT_THROW(StrInt("99999999999"), RangeError);
}

TEST(NumberText, HexInt)
{
    struct Row { const char* name; const char* in; int32_t expected; };
    const Row rows[] = {
        {"colour with hash", "#ff0000", 16711680},
        {"blank inside is skipped", "1 0", 16},
        {"dollar goes through StrInt", "$1a", 26},
        {"upper case and blanks around", "  FF  ", 255},
        {"largest", "7fffffff", INT32_MAX},
        {"leading zeros beyond eight digits", "0000000001", 1},
        {"empty", "", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(HexInt(QString::fromLatin1(r.in)), r.expected);
    }
    // Eight hex digits above 7fffffff raise RangeError instead of wrapping to a negative number,
    // with each prefix form.
    EXPECT_THROW(HexInt("80000000"), RangeError);
    EXPECT_THROW(HexInt("#100000000"), RangeError);
    EXPECT_THROW(HexInt("$80000000"), RangeError);
}

TEST(NumberText, FormatFixedRoundsHalvesToEven)
{
    // As the expected strings show, the second argument is the padded width and the third the
    // number of decimals. 0.125 sits exactly on a tie and rounds to the even 0.12.
    EXPECT_EQ(formatFixed(2.5, 2, 0), " 2");
    EXPECT_EQ(formatFixed(3.5, 1, 0), "4");
    EXPECT_EQ(formatFixed(0.125, 6, 2), "  0.12");
}
