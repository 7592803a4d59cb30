/*
 * Tests the conversion between a StoredColor and a QColor. The stored value keeps red in the
 * lowest byte, green in the next byte and blue in the third. A value with anything in its top byte
 * is not a colour, so it converts to no QColor.
 */
#include "platform/StoredColor.h"

#include <gtest/gtest.h>

using namespace selvanta;

TEST(StoredColor, RedLivesInTheLowestByte)
{
    struct Row { const char* name; StoredColor stored; QColor color; };
    const Row rows[] = {
        {"red", 0x0000FF, QColor(255, 0, 0)},
        {"green", 0x00FF00, QColor(0, 255, 0)},
        {"blue", 0xFF0000, QColor(0, 0, 255)},
        {"mixed", 0x123456, QColor(0x56, 0x34, 0x12)},
        {"white", 0xFFFFFF, QColor(255, 255, 255)},
        {"black", 0x000000, QColor(0, 0, 0)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(storedToColor(r.stored), r.color);
        // Each row must also convert back, so both directions agree. For example, 0x123456 gives
        // red 0x56, green 0x34 and blue 0x12.
        EXPECT_EQ(colorToStored(r.color), r.stored);
    }
}

TEST(StoredColor, HighByteMeansNotAColour)
{
    // The old library's none, default and a system colour (window background).
    for (StoredColor code : {0x1FFFFFFFu, 0x20000000u, 0x8000000Fu, 0x01000000u}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(isStoredRgb(code));
        EXPECT_EQ(storedToColor(code), std::nullopt);
    }
    EXPECT_EQ(colorToStored(QColor(255, 0, 0, 10)), 0x0000FFu) << "alpha is dropped";
}
