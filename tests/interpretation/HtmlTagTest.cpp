/*
 * Checks tHtmlTagFont and ModernFontColors against tables of expected markup. Each font case
 * builds a new tag on the reference font, sets a font and a text, and reads the rendered text
 * back, so only the attributes that differ from the reference appear. The colour test shows that
 * the stored colour number holds its bytes in the reverse order of the displayed hex, and that
 * each GetText call wraps the text once more. The last table checks that old $-style colour
 * attributes inside font tags become quoted # values and that everything else is left alone.
 */
#include "interpretation/HtmlTag.h"

#include <gtest/gtest.h>

using namespace selvanta;

namespace {

// The options' font as the editors pass it: name and size, and black.
const TagFont reference{QStringLiteral("Serif"), 12, 0x000000};

}  // namespace

TEST(HtmlTag, FontTagsCarryOnlyWhatDiffersInAFormTheViewerReads)
{
    struct Case {
        const char* name;
        TagFont font;
        QString text;
        QString expected;
    };
    // The size attribute is read off the expected strings: 10 maps to 2, 11 to 3, 14 to 5, 18 to
    // 6, 20 and any negative size to 7, and 8 or 0 to 1. Size 12 equals the reference, so it gives
    // no size attribute, and empty text gives no tag at all.
    const Case cases[] = {
        {"empty text, other font", {QStringLiteral("Sans"), 20, 0x0000FF}, "", ""},
        {"the reference font", reference, "abc", "abc"},
        {"size 12 against 10", {QStringLiteral("Serif"), 10, 0}, "abc", "<font size=2>abc</font>"},
        {"size 8", {QStringLiteral("Serif"), 8, 0}, "a", "<font size=1>a</font>"},
        {"size 0", {QStringLiteral("Serif"), 0, 0}, "a", "<font size=1>a</font>"},
        {"size 11", {QStringLiteral("Serif"), 11, 0}, "a", "<font size=3>a</font>"},
        {"size 14", {QStringLiteral("Serif"), 14, 0}, "a", "<font size=5>a</font>"},
        {"size 18", {QStringLiteral("Serif"), 18, 0}, "a", "<font size=6>a</font>"},
        {"size 20", {QStringLiteral("Serif"), 20, 0}, "a", "<font size=7>a</font>"},
        {"size below 0", {QStringLiteral("Serif"), -3, 0}, "a", "<font size=7>a</font>"},
        // Stored red is 0x0000FF; the tag shows it in RGB order.
        {"pure red", {QStringLiteral("Serif"), 12, 0x0000FF}, "a", "<font color=\"#FF0000\">a</font>"},
        {"blue", {QStringLiteral("Serif"), 12, 0xFF0000}, "a", "<font color=\"#0000FF\">a</font>"},
        {"a face with blanks is quoted whole", {QStringLiteral("DejaVu Sans Mono"), 12, 0}, "a",
         "<font face=\"DejaVu Sans Mono\">a</font>"},
        {"face, colour and size in that order", {QStringLiteral("Sans"), 20, 0x00FF00}, "x y",
         "<font face=\"Sans\" color=\"#00FF00\" size=7>x y</font>"},
        {"face names are compared exactly", {QStringLiteral("serif"), 12, 0}, "a", "<font face=\"serif\">a</font>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new tag, because a tag that is read twice wraps its text twice, as the
        // second test shows.
        tHtmlTagFont tag(reference);
        tag.SetFont(c.font);
        tag.SetText(c.text);
        EXPECT_EQ(tag.GetText(), c.expected);
    }
}

TEST(HtmlTag, ColoursKeepTheirDollarFormAndASecondCallWrapsAgain)
{
    tHtmlTagFont tag(reference);
    // GetColor gives the $ form whether or not the value was set with the dollar.
    tag.SetColor(QStringLiteral("FF0000"));
    EXPECT_EQ(tag.GetColor(), QStringLiteral("$FF0000"));
    // Read as RGB, "FF0000" is stored as 0x0000FF, red in the low byte; "$0080FF" likewise becomes
    // 0xFF8000.
    EXPECT_EQ(tag.FONT().color, 0x0000FFu);
    tag.SetColor(QStringLiteral("$0080FF"));
    EXPECT_EQ(tag.FONT().color, 0xFF8000u);
    EXPECT_EQ(tag.GetColor(), QStringLiteral("$0080FF"));

    tHtmlTag plain;
    // A plain tHtmlTag gives back "$12" exactly as set, though it is not six digits long.
    plain.SetColor(QStringLiteral("$12"));
    EXPECT_EQ(plain.GetColor(), QStringLiteral("$12"));

    tag.SetFont({QStringLiteral("Serif"), 12, 0x0000FF});
    tag.SetText(QStringLiteral("a"));
    // The first read wraps "a" in a font tag; the second wraps that result again, hence the two
    // nested tags.
    tag.GetText();
    EXPECT_EQ(tag.GetText(), QStringLiteral("<font color=\"#FF0000\"><font color=\"#FF0000\">a</font></font>"));
}

TEST(HtmlTag, OldColourTagsBecomeTheFormTheViewerReads)
{
    struct Case {
        const char* name;
        QString in;
        QString out;
    };
    const Case cases[] = {
        {"old colour", "<font color=$FF0000>a</font>", "<font color=\"#FF0000\">a</font>"},
        {"after other attributes, any case", "<FONT size=2 COLOR=$00ff00>a</FONT>",
         "<FONT size=2 COLOR=\"#00ff00\">a</FONT>"},
        {"two tags", "<font color=$000001>a</font><font color=$000002>b</font>",
         "<font color=\"#000001\">a</font><font color=\"#000002\">b</font>"},
        {"new form stays", "<font color=\"#FF0000\">a</font>", "<font color=\"#FF0000\">a</font>"},
        {"outside a tag stays", "color=$FF0000", "color=$FF0000"},
        {"not six digits stays", "<font color=$FF00>a</font>", "<font color=$FF00>a</font>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only a $ followed by six hex digits inside a font tag is rewritten; the attribute name
        // and the digits keep their case, as the upper-case row shows.
        EXPECT_EQ(ModernFontColors(c.in), c.out);
    }
}
