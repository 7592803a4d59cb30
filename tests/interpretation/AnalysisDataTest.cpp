// The text builder on generated data files: the data module's lookup and a
// computed chart.
#include "calc/AspectOptions.h"
#include "calc/Calc2.h"
#include "interpretation/Analysis.h"
#include "interpretation/AnalysisKinds.h"
#include "interpretation/ProgramAnalysis.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Formats.h"
#include "storage/DataModuleFixture.h"
#include "storage/Language.h"
#include "storage/LanguageTables.h"
#include "storage/Options.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace selvanta;
using namespace selvanta::test;

namespace {

constexpr int32_t kEnglish = 1;

class AnalysisData : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        previousSource = PlanetSource::install(data.get());
        options = TPCOptions::Create(root.path(), optionFormats, QLocale(QLocale::English));
        tables = std::make_unique<LanguageTables>(*data);
        texts = std::make_unique<tLanguage>(*tables, options->GetLanguage());
        program = std::make_unique<Program>(*data, *options, *texts);
    }
    void TearDown() override
    {
        program.reset();
        texts.reset();
        tables.reset();
        options.reset();
        PlanetSource::install(previousSource);
        DataModuleTest::TearDown();
    }

    // Ann Smith, born in Paris on 3 May 1975 at 14:30 (zone -1).
    void computeChart(tChart& chart)
    {
        chart.NAME = QStringLiteral("Smith");
        chart.FIRSTNAME = QStringLiteral("Ann");
        chart.BIRTHPLACE = QStringLiteral("Paris");
        chart.DT = TDT{1975, 5, 3, 14, 30};
        chart.ADJUST = -1.0;
        chart.LG = -2.20;
        chart.LT = 48.52;
        Compute.Calc_Chart(chart);
    }

    using Program = ProgramAnalysis<TData, TPCOptions, tLanguage>;
    PlanetSource* previousSource = nullptr;
    Formats optionFormats;
    std::unique_ptr<TPCOptions> options;
    std::unique_ptr<LanguageTables> tables;
    std::unique_ptr<tLanguage> texts;
    std::unique_ptr<Program> program;
};

qsizetype countOf(const QString& text, const QString& what)
{
    return text.count(what);
}

}  // namespace

TEST_F(AnalysisData, LookupFindsRowsOfOneLanguageThroughOneBoundStatement)
{
    AnalysisLookupOf<TData> lookup(*data);
    lookup.ShowSection(kEnglish, 2);
    EXPECT_TRUE(data->AnaTable.active());
    EXPECT_EQ(data->AnaTable.Filter(), QStringLiteral("Language=1 and Section=2"));
    EXPECT_FALSE(data->AnaTable.Filtered());

    StatementLog log;
    ASSERT_TRUE(lookup.Locate(kEnglish, 0, TYP_TITLE, 0, 0, 0));
    EXPECT_TRUE(lookup.Text().startsWith(QStringLiteral("<h1>Interpretation of the chart</h1>")));
    ASSERT_TRUE(lookup.Locate(kEnglish, 2, TYP_ASPECT, 0, 0, 0));
    EXPECT_EQ(lookup.Text(), QStringLiteral("<h2>Aspects between the two charts</h2>"));
    EXPECT_FALSE(lookup.Locate(49, 0, TYP_TITLE, 0, 0, 0));  // no other language is tried
    EXPECT_FALSE(lookup.Locate(kEnglish, 0, TYP_SIGN, 1, 13, 0));

    // The values are bound: the engine sees one statement text for every key.
    ASSERT_EQ(log.texts().size(), 4);
    EXPECT_EQ(log.texts().count(AnalysisLookupOf<TData>::Sql()), 4);
}

// A natal page on generated files with the program's options and language
// texts: title with the chart's fields, the headings of every kind in order,
// every placeholder resolved, and the aspects by worth.
TEST_F(AnalysisData, WholeChartOfAComputedChart)
{
    const ScopedFormats formats{Formats{}};
    tChart chart(*data);
    computeChart(chart);
    const AnalysisEnv env = program->Env();
    ASSERT_EQ(env.language, kEnglish);

    StatementLog log;
    const QString page = tAnalysis(chart, program->Section(AM_NATAL), env).ChartAll();
    // One lookup per object, house, cusp and aspect, all through the one statement.
    EXPECT_GT(log.texts().count(AnalysisLookupOf<TData>::Sql()), 40);

    EXPECT_TRUE(page.startsWith(QStringLiteral(
        "<h1>Interpretation of the chart</h1><p>This interpretation describes the chart cast for "
        "Saturday, 3 May 1975 at 14:30. Read it as a set of tendencies, not as a fixed fate: what you make of "
        "them is up to you.")));
    qsizetype at = 0;
    for (const char* heading : {"The planets in the signs", "Sun sign and Ascendant", "The planets in the houses",
                                "The house cusps in the signs", "The aspects"}) {
        SCOPED_TRACE(heading);
        const qsizetype next = page.indexOf(QStringLiteral("<h2>%1</h2>").arg(QLatin1String(heading)), at);
        EXPECT_GT(next, at);
        at = next;
    }
    EXPECT_EQ(countOf(page, QStringLiteral("[$")) + countOf(page, QStringLiteral("[?")), 0);
    EXPECT_TRUE(page.endsWith(QStringLiteral("  ")));

    // The aspect texts close the page, each after its label, largest worth first.
    const QString aspectTexts = tAnalysis(chart, 0, env).AspectsOnly();
    EXPECT_TRUE(page.endsWith(aspectTexts));
    // Labels written out: the worths rounded halves to even, largest first
    // (the node's opposition to Mercury weighs as a tense aspect of the node's rank 0).
    const char* const labels[] = {
        "Worth 115: Sextile ", "Worth -111: Opposition ", "Worth 98: Trine ", "Worth -78: Square ", "Worth -69: Opposition ", "Worth 67: Trine ",
        "Worth -63: Opposition ", "Worth 49: Trine ", "Worth 30: Sextile ", "Worth 28: Conjunction ", "Worth -28: Square ", "Worth 24: Trine ",
        "Worth -24: Opposition ", "Worth -16: Square ", "Worth 15: Sextile ", "Worth 12: Trine ", "Worth 9: Trine ", "Worth -8: Square ",
    };
    qsizetype pos = 0;
    for (const char* label : labels) {
        SCOPED_TRACE(label);
        pos = aspectTexts.indexOf(QLatin1String(label), pos);
        ASSERT_GE(pos, 0);
        pos += qsizetype(std::strlen(label));
    }
}

// A synastry of two computed charts in the synastry module's section: the
// heading of the aspects, then every text after its label with both names.
TEST_F(AnalysisData, SynastryOfComputedCharts)
{
    tChart chart(*data), brown(*data);
    computeChart(chart);
    brown.NAME = QStringLiteral("Brown");
    brown.DT = TDT{1980, 11, 20, 6, 15};
    brown.LT = 51.30;
    Compute.Calc_Chart(brown);
    tAspectsCollection list;
    Compute.Compare2(chart, brown, list, AspectOrbs::of(AspectOptions::current()), ChartOptions::current());
    Compute.Compare2Worth(list, AspectOrbs::of(AspectOptions::current()));

    const QString page = tAnalysis(chart, program->Section(AM_SYNASTRY), program->Env()).Compare2(list, brown);
    EXPECT_TRUE(page.startsWith(QStringLiteral("<h2>Aspects between the two charts</h2>")));
    // Each label names both bodies and whose each is, a common noun in small letters.
    const char* const labels[] = {
        "Worth -233: Opposition of Smith's Mercury and Brown's Sun ", "Worth -142: Square of Smith's Moon and Brown's Ascendant ",
        "Worth -124: Opposition of Smith's Sun and Brown's Mercury ", "Worth -106: Opposition of Smith's Sun and Brown's Ascendant ",
        "Worth -93: Square of Smith's Sun and Brown's lunar node ", "Worth -93: Opposition of Smith's Uranus and Brown's Moon ",
        "Worth 92: Conjunction of Smith's Pluto and Brown's Saturn ", "Worth 86: Conjunction of Smith's lunar node and Brown's Sun ",
        "Worth 83: Trine of Smith's Venus and Brown's Venus ", "Worth 74: Conjunction of Smith's Pluto and Brown's Jupiter ",
        "Worth 72: Trine of Smith's Saturn and Brown's Ascendant ", "Worth 72: Conjunction of Smith's Uranus and Brown's Venus ",
        "Worth 66: Trine of Smith's Venus and Brown's Pluto ", "Worth 63: Trine of Smith's Mars and Brown's Ascendant ",
        "Worth -62: Opposition of Smith's Mercury and Brown's Uranus ", "Worth -62: Opposition of Smith's Venus and Brown's Neptune ",
        "Worth -51: Opposition of Smith's Moon and Brown's lunar node ", "Worth 50: Sextile of Smith's Uranus and Brown's Mars ",
        "Worth -47: Square of Smith's lunar node and Brown's Midheaven ", "Worth -34: Square of Smith's Mercury and Brown's Midheaven ",
        "Worth 32: Trine of Smith's Jupiter and Brown's lunar node ", "Worth 30: Trine of Smith's Neptune and Brown's lunar node ",
        "Worth 30: Trine of Smith's Midheaven and Brown's Saturn ", "Worth 22: Sextile of Smith's Uranus and Brown's Midheaven ",
        "Worth 21: Trine of Smith's Midheaven and Brown's Jupiter ",
    };
    ASSERT_EQ(list.size(), 25u);
    for (const char* label : labels)
        EXPECT_TRUE(page.contains(QLatin1String(label))) << label;

}

// [$S] of a text names the chart's state from the atlas.
TEST_F(AnalysisData, StatePlaceholderNamesTheStateOfTheAtlas)
{
    tChart chart(*data);
    computeChart(chart);
    chart.BIRTHPLACE = QStringLiteral("Łódź");
    chart.COUNTRY = 616;
    chart.STATE = 74;
    const tAnalysis text(chart, program->Section(AM_NATAL), program->Env());
    EXPECT_EQ(text.Replace(QStringLiteral("[$B], [$S]")), QStringLiteral("Łódź, Łódź Voivodeship  "));
    chart.STATE = 99999;
    EXPECT_EQ(text.Replace(QStringLiteral("[$B], [$S]")), QStringLiteral("Łódź,   "));
}
