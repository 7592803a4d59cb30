/*
 * Checks Placeholders::Replace, which expands the bracketed groups of analysis text from a chart:
 * [$X] fields, [$PSn] and [$HSn] positions, [?code,house text] conditions, and [man|woman] choices
 * settled by the chart's SEX. Each case fills a new chart with fillChart, and the state's name
 * comes from a lookup function given to the Placeholders constructor. Further tests check that
 * user text from the chart is HTML-escaped and not expanded a second time, and that a lookup that
 * gives nothing or throws leaves [$S] empty.
 */
#include "AnalysisFixture.h"

#include "interpretation/Placeholders.h"

#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Formats.h"

#include <gtest/gtest.h>

using namespace selvanta;
using namespace selvanta::test;

namespace {

// Smith, born 3 May 1975 14:30; Sun 15°05' Gemini, Moon 20° Libra, Mercury
// a few seconds short of 30° Gemini, equal
// houses from an Ascendant at 3°28' Aries (Sun in house 3, Moon in 7).
void fillChart(tChart& chart)
{
    chart.NAME = QStringLiteral("Smith");
    chart.FIRSTNAME = QStringLiteral("Ann");
    chart.BIRTHPLACE = QStringLiteral("Paris");
    chart.COUNTRY = 250;
    chart.STATE = 75;
    chart.DT = TDT{1975, 5, 3, 14, 30};
    // 75°05' lies in the third sign, so [$PS1] shows Gemini 15°05'.
    chart.AddPlanet(1).SetLong(60.0 + 15.0 + 5.0 / 60.0);
    chart.AddPlanet(2).SetLong(200.0);
    // 89.995° is 29°59.7'; the minutes are cut rather than rounded up to 60, so it shows Gemini
    // 29°59'.
    chart.AddPlanet(3).SetLong(89.995);
    for (int32_t h = 1; h <= 12; ++h)
        chart.AddPlanet(12 + h).SetLong(3.0 + 28.0 / 60.0 + 30.0 * (h - 1));
}

// man becomes the chart's SEX, which decides both halves of a [a|b] choice and whether a group
// without a bar is kept.
struct Case {
    const char* name;
    bool man;
    QString in;
    QString out;
};

}  // namespace

TEST(Placeholders, Replace)
{
    const ScopedFormats formats{Formats{}};
    const OneDegreeOrb orb;
    const EnglishNames names;
    // The lookup names only country 250 with code 75; every other pair gives an empty string.
    const auto states = [](int32_t country, int32_t code) {
        return country == 250 && code == 75 ? QStringLiteral("Île-de-France") : QString();
    };
    // Every closed input here gives a result ending in at least two blanks, the empty text
    // included, while the unclosed group ends in one. In "[?PS1,3 in the third]" the Sun lies at
    // 75°, after the third cusp at 63°28' and before the fourth at 93°28', so the text is kept.
    const Case cases[] = {
        {"name", true, "[$N]", "Smith  "},
        {"field letter in lower case", true, "[$n]", "Smith  "},
        {"field followed by words", true, "[$N and more]", "  "},
        {"first name, place, state by its name", true, "[$F] of [$B] ([$S])", "Ann of Paris (Île-de-France)  "},
        {"time in the short time format", true, "[$T]", "14:30  "},
        {"date in the long date format", true, "[$D]", "Saturday, 3 May 1975  "},
        {"no field C", true, "[$C]", "  "},
        {"object sign and degree", true, "[$PS1]", "Gemini 15°05'  "},
        {"code in lower case", true, "[$ps1]", "Gemini 15°05'  "},
        {"words after the number dropped", true, "[$PS2 rest]", "Libra 20°00'  "},
        {"minutes that round to 60 stay in their degree", true, "[$PS3]", "Gemini 29°59'  "},
        {"cusp without minutes", true, "[$HS1]", "Aries 3°  "},
        {"object the chart lacks", true, "[$PS99]", "  "},
        {"number 0", true, "[$PS0]", "  "},
        {"no number", true, "[$PSx]", "  "},
        {"unknown code", true, "[$XY1]", "  "},
        {"cusp outside 1..12", true, "[$HS13]", "  "},
        {"condition holds", true, "a[?PS1,3 in the third]b", "ain the thirdb  "},
        {"condition fails", true, "a[?PS1,1 in the first]b", "ab  "},
        {"condition code in lower case", true, "[?ps1,3 x]", "  "},
        {"cusp condition", true, "[?HS7,7 seventh]", "seventh  "},
        {"condition without text", true, "[?PS1,3]", "  "},
        {"condition with unreadable house", true, "[?PS1,x text]", "  "},
        {"choice for a man", true, "[he|she]", "he  "},
        {"choice for a woman", false, "[he|she]", "she  "},
        {"words for a man only", true, "[his words]", "his words  "},
        {"words dropped for a woman", false, "[his words]", "  "},
        {"nested field in a choice, man", true, "[Dear [$F]|Madam]", "Dear Ann  "},
        {"nested field in a choice, woman", false, "[Dear [$F]|Madam]", "Madam    "},
        {"unclosed group takes the rest", true, "x [he", "x he "},
        {"empty group", true, "a[]b", "ab  "},
        {"no groups", false, "plain text", "plain text  "},
        {"empty text", false, "", "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tChart chart;
        fillChart(chart);
        // A new chart per case, with SEX set after fillChart.
        chart.SEX = c.man;
        EXPECT_EQ(Placeholders(chart, names, states).Replace(c.in).toStdString(), c.out.toStdString())
            << "input: " << c.in.toStdString();
    }
}

// Names and places are the user's text: they go into the page escaped and
// are never read as placeholders again.
TEST(Placeholders, ChartFieldsAreEscapedAndNotResolvedAgain)
{
    const EnglishNames names;
    tChart chart;
    fillChart(chart);
    chart.SEX = true;
    chart.NAME = QStringLiteral("<b>Smith & Co</b>");
    chart.FIRSTNAME = QStringLiteral("[$N]");
    chart.BIRTHPLACE = QStringLiteral("A<script>");
    const Placeholders p(chart, names);
    EXPECT_EQ(p.Replace(QStringLiteral("[$N]")), QStringLiteral("&lt;b&gt;Smith &amp; Co&lt;/b&gt;  "));
    EXPECT_EQ(p.Replace(QStringLiteral("[$F]")), QStringLiteral("[$N]  "));
    EXPECT_EQ(p.Replace(QStringLiteral("[$B]")), QStringLiteral("A&lt;script&gt;  "));
    // The choice expands [$F] once to the literal "[$N]", and that result is not scanned again.
    EXPECT_EQ(p.Replace(QStringLiteral("[[$F]|x]")), QStringLiteral("[$N]  "));
}

// A state's code means nothing to a reader: [$S] is the name or nothing.
TEST(Placeholders, StateIsANameOrNothing)
{
    const EnglishNames names;
    tChart chart;
    fillChart(chart);
    const QString text = QStringLiteral("([$S])");
    // With no lookup passed, [$S] stays empty though the chart has STATE 75.
    EXPECT_EQ(Placeholders(chart, names).Replace(text), QStringLiteral("()  "));
    EXPECT_EQ(Placeholders(chart, names, [](int32_t, int32_t) { return QString(); }).Replace(text),
              QStringLiteral("()  "));
    EXPECT_EQ(Placeholders(chart, names, [](int32_t, int32_t) { return QStringLiteral("A & B"); }).Replace(text),
              QStringLiteral("(A &amp; B)  "));
    const auto unreadable = [](int32_t, int32_t) -> QString { throw DatabaseError("connection lost"); };
    // The DatabaseError thrown by the lookup does not leave Replace; it gives an empty name.
    EXPECT_EQ(Placeholders(chart, names, unreadable).Replace(text), QStringLiteral("()  "));
}
