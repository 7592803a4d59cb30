/*
 * Tests the text helpers: StringReplace with its replace-all and ignore-case flags, and the
 * conversions between line breaks and HTML br tags.
 */
#include "ModelPrinters.h"

#include "model/TextFunctions.h"

#include <gtest/gtest.h>

using namespace selvanta;

TEST(TextFunctions, StringReplace)
{
    struct Row { const char* name; const char* s; const char* from; const char* to; unsigned flags; const char* expected; };
    const Row rows[] = {
        {"first only", "a-b-c", "-", "+", 0, "a+b-c"},
        {"all", "a-b-c", "-", "+", rfReplaceAll, "a+b+c"},
        {"case matters", "aXbx", "x", "_", rfReplaceAll, "aXb_"},
        {"ignoring case", "aXbx", "x", "_", rfReplaceAll | rfIgnoreCase, "a_b_"},
        {"scan goes on after the match", "aaa", "aa", "a", rfReplaceAll, "aa"},
        {"empty text", "", "a", "b", rfReplaceAll, ""},
        {"empty pattern replaces nothing", "abc", "", "x", rfReplaceAll, "abc"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(StringReplace(r.s, r.from, r.to, r.flags), QString::fromLatin1(r.expected));
    }
}

TEST(TextFunctions, LineBreaks)
{
    struct Row { const char* name; const char* in; const char* expected; };
    const Row nl2br[] = {
        {"pair at the end", "a\r\n", "a<br>"},
        {"lone line feed", "a\nb", "a<br>b"},
        {"lone carriage return goes", "a\rb", "ab"},
        {"no breaks", "abc", "abc"},
    };
    for (const Row& r : nl2br) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(NL2BR(r.in), QString::fromLatin1(r.expected));
    }
    const Row br2nl[] = {
        {"upper case tag", "a<BR>b", "a\r\nb"},
        {"mixed case, twice", "<br>x<Br>", "\r\nx\r\n"},
        {"other tags stay", "<b>x</b>", "<b>x</b>"},
    };
    for (const Row& r : br2nl) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(BR2NL(r.in), QString::fromLatin1(r.expected));
    }
}
