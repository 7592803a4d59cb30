/*
 * Table-driven checks of HtmlToText, TagToText, LfToBr and BrToLf, the conversions between stored
 * HTML and plain text with CR LF line ends. Each Case holds a pointer to one of these functions,
 * so all four share one loop. A second test feeds 50,000-character bodies, with tags before and
 * after them, and expects the text back whole.
 */
#include "interpretation/HtmlText.h"

#include <gtest/gtest.h>

using namespace selvanta;

namespace {

// fn may point at any free function that takes and returns a QString, so one table holds all four
// conversions.
struct Case {
    const char* name;
    QString (*fn)(const QString&);
    QString in;
    QString out;
};

}  // namespace

TEST(HtmlText, Conversions)
{
    // A table row shows how cell and row ends combine: each /td gives a tab and /tr gives CR LF,
    // so "<tr><td>x</td><td>y</td></tr>" becomes "x\ty\t\r\n". A closing p gives a line end only
    // when text follows it.
    const Case cases[] = {
        {"p gives a line end", HtmlToText, "a<p>b", "a\r\nb"},
        {"upper-case P", HtmlToText, "a<P>b", "a\r\nb"},
        {"p with attributes", HtmlToText, "a<p class=\"x\">b", "a\r\nb"},
        {"closing p before a tag gives nothing", HtmlToText, "a</p><p>b</p>", "a\r\nb"},
        {"closing p at the end gives nothing", HtmlToText, "a</p> ", "a "},
        // A reading once copied as "...its place.Worth 358: Sextile..." and
        // "The aspectsWorth 463: ...".
        {"closing p before text ends its line", HtmlToText, "<p>a</p>Worth 2: b", "\r\na\r\nWorth 2: b"},
        {"heading before text", HtmlToText, "<h2>The aspects</H2 >Worth 1: x<p>y</p>", "The aspects\r\nWorth 1: x\r\ny"},
        {"heading before a paragraph", HtmlToText, "<h2>T</h2> <p>y", "T \r\ny"},
        {"closing heading-like tag", HtmlToText, "a</hr>b", "ab"},
        {"br with slash gives nothing", HtmlToText, "a<br/>b", "ab"},
        {"br with blank and slash", HtmlToText, "a<br />b", "a\r\nb"},
        {"table row", HtmlToText, "<tr><td>x</td><td>y</td></tr>", "x\ty\t\r\n"},
        // Copy all of an aspect table once gave "PlanetAspectPlanetOrbWorth".
        {"heading row", HtmlToText, "<tr><th>Planet</th><th>Aspect</th></tr>", "Planet\tAspect\t\r\n"},
        {"nbsp any case", HtmlToText, "a&NBSP;b&nbsp;c", "a b c"},
        {"other entity stays", HtmlToText, "a&lt;b", "a&lt;b"},
        {"other tags dropped", HtmlToText, "<b>bold</b> <i>x</i>", "bold x"},
        {"unclosed tag loses last char", HtmlToText, "a<brX", "a\r\n"},
        {"unclosed short tag", HtmlToText, "a<b", "a"},
        {"lone < at end dropped", HtmlToText, "abc<", "abc"},
        {"gt without lt stays", HtmlToText, "a>b", "a>b"},
        {"empty", HtmlToText, "", ""},
        {"TagToText br with attributes", TagToText, "BR clear=all", "\r\n"},
        {"TagToText /tr", TagToText, "/TR", "\r\n"},
        {"TagToText /td", TagToText, "/td", "\t"},
        {"TagToText td", TagToText, "td", ""},
        {"LfToBr CR LF", LfToBr, "a\r\nb", "a<br>b"},
        {"LfToBr lone CR", LfToBr, "a\rb", "a<br>b"},
        {"LfToBr lone LF stays", LfToBr, "a\nb", "a\nb"},
        {"LfToBr LF CR", LfToBr, "a\n\rb", "a\n<br>b"},
        {"BrToLf upper", BrToLf, "<BR>", "\r\n"},
        {"BrToLf mixed case", BrToLf, "a<bR>b<br>", "a\r\nb\r\n"},
        {"BrToLf leaves br with slash", BrToLf, "<br/>", "<br/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The texts are compared as std::string so gtest prints both on a failure, and the input
        // is added to the message.
        EXPECT_EQ(c.fn(c.in).toStdString(), c.out.toStdString()) << "input: " << c.in.toStdString();
    }
}

// The old conversion cut everything after the first tag to 33,000 characters.
TEST(HtmlText, LongTextsStayWhole)
{
    const QString body(50000, QLatin1Char('x'));
    EXPECT_EQ(HtmlToText(body), body);
    EXPECT_EQ(HtmlToText(QStringLiteral("<b>") + body), body);
    // The tag after the 50,000 characters must still be converted: "<br>" becomes CR LF before
    // "y".
    const QString withTagAtEnd = QStringLiteral("<b>") + body + QStringLiteral("<br>y");
    EXPECT_EQ(HtmlToText(withTagAtEnd), body + QStringLiteral("\r\ny"));
}
