/*
 * Tests tChart and tPlanet: building from a PlanetSource, one-based item access, lookup by object
 * number, the longitude, house and retro accessors, the aspect type fallback to ChartOptions,
 * copying through Assign and tParms, and planet flags, colours and names, plus the ChartType code
 * table. A chart gets its objects either from a fixture source passed in or, when
 * default-constructed, from the PlanetSource installed globally. Each test that installs a source
 * or PlanetNames puts the previous one back, so later tests see the same global state.
 */
#include "ChartFixture.h"
#include "ModelPrinters.h"

#include "model/ChartOptions.h"
#include "model/Error.h"
#include "model/Parms.h"
#include "model/PlanetNames.h"

#include <gtest/gtest.h>

#include <vector>

using namespace selvanta;
using namespace selvanta::test;

TEST(Chart, NewChartHasDefaultsAndObjectsInNumberOrder)
{
    StandardPlanets source;
    const tChart chart(source);
    EXPECT_EQ(chart.ASPECTCOEF, 100);
    EXPECT_EQ(chart.FASPECTTYPES, 255);
    EXPECT_EQ(chart.INDEX, -1);
    EXPECT_EQ(chart.CPOS, 0);
    EXPECT_EQ(chart.ERRORCODE, 0);
    EXPECT_EQ(chart.HOUSETYPE, 0);
    EXPECT_FALSE(chart.COMPUTED);
    // TDT compares as year, month, day, hour, minute, so a new chart starts at midnight on 1
    // January 2000.
    EXPECT_EQ(chart.DT, (TDT{2000, 1, 1, 0, 0}));
    EXPECT_TRUE(chart.NAME.isEmpty());
    // The standard fixture source yields 49 objects. The loops then check that they are held in
    // strictly increasing NUM order and that each points back to this chart through OWNER.
    ASSERT_EQ(chart.GetCount(), 49);
    for (int32_t i = 2; i <= chart.GetCount(); ++i)
        EXPECT_LT(chart.GetItems(i - 1).NUM, chart.GetItems(i).NUM);
    for (int32_t i = 1; i <= chart.GetCount(); ++i)
        EXPECT_EQ(chart.GetItems(i).OWNER, &chart);
}

TEST(Chart, DefaultConstructionUsesTheInstalledSource)
{
    {
        // Default construction with no source installed gives a chart with no objects.
        const tChart empty;
        EXPECT_EQ(empty.GetCount(), 0);
    }
    StandardPlanets source;
    // install returns the source it replaces. Putting that source back right after construction
    // keeps the global state unchanged, and the chart keeps the 49 objects it already has.
    PlanetSource* previous = PlanetSource::install(&source);
    const tChart chart;
    PlanetSource::install(previous);
    EXPECT_EQ(chart.GetCount(), 49);
}

TEST(Chart, GetItemsCountsFromOneAndRaisesOutside)
{
    NumberedPlanets source{4, 7, 9};
    const tChart chart(source);
    // A num of 0 marks an index that must raise RangeError. Valid indexes run 1..GetCount(), so 0,
    // -1 and 4 all raise on this three-object chart.
    struct Row { const char* name; int32_t index; int32_t num; };  // num 0: raises
    const Row rows[] = {
        {"first", 1, 4}, {"last", 3, 9}, {"zero", 0, 0}, {"negative", -1, 0}, {"past the end", 4, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.num == 0)
            EXPECT_THROW(chart.GetItems(r.index), RangeError);
        else
            EXPECT_EQ(chart.GetItems(r.index).NUM, r.num);
    }
}

TEST(Chart, GetPlanetFindsByNumberWithPositionFirst)
{
    // Positions are counted from 1; the expected item is named by position,
    // 0 for none.
    struct Row { const char* name; std::vector<int32_t> nums; int32_t n; int32_t position; };
    // Worked cases. For {2,2,3} asking 2, position 2 holds NUM 2, so it is returned at once even
    // though position 1 holds 2 too. For {3,3,1} asking 3, position 3 holds 1, so the scan runs
    // and the last match, position 2, wins. For {1,7,7} asking 7, the number exceeds the count, so
    // the scan gives position 3.
    const Row rows[] = {
        {"zero is none", {1, 2, 3}, 0, 0},
        {"negative is none", {1, 2, 3}, -3, 0},
        {"fast path", {1, 2, 3}, 2, 2},
        {"missing", {1, 2, 3}, 5, 0},
        {"gap: scan", {1, 2, 5, 9}, 9, 4},
        {"duplicate at its own position", {2, 2, 3}, 2, 2},
        {"duplicate elsewhere: the last", {3, 3, 1}, 3, 2},
        {"duplicate beyond count: the last", {1, 7, 7}, 7, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Default-constructed with no source installed, so the chart holds only what AddPlanet
        // puts in, in the order given.
        tChart chart;
        for (int32_t n : r.nums)
            chart.AddPlanet(n);
        const tPlanet* expected = r.position ? &chart.GetItems(r.position) : nullptr;
        EXPECT_EQ(chart.GetPlanet(r.n), expected);
    }
}

TEST(Chart, LongitudeAccessorsAnswerMinusOneForMissingObjects)
{
    // Objects 13 and 14 are the cusp objects of houses 1 and 2, as GetHouse(1) == GetPlanet(13)
    // below shows. House 3 has no cusp object here.
    NumberedPlanets source{1, 2, 13, 14};
    tChart chart(source);
    chart.SetPlanetLG(1, 123.5);
    // A missing object's longitude is silently ignored here. SetHouseLG, by contrast, raises
    // RangeError for a house outside 1..12 or a missing cusp object.
    chart.SetPlanetLG(30, 10.0);  // no such object: nothing happens
    chart.SetHouseLG(2, 45.0);
    struct Row { const char* name; double actual; double expected; };
    // Both getters answer -1 for absent objects and for house numbers outside 1..12. Readings are
    // brought into 0..360, as the derived point tests show, so -1 never collides with a real
    // longitude.
    const Row rows[] = {
        {"planet", chart.GetPlanetLG(1), 123.5},
        {"missing planet", chart.GetPlanetLG(30), -1.0},
        {"house", chart.GetHouseLG(2), 45.0},
        {"house 0", chart.GetHouseLG(0), -1.0},
        {"house 13", chart.GetHouseLG(13), -1.0},
        {"house without its cusp object", chart.GetHouseLG(3), -1.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_DOUBLE_EQ(r.actual, r.expected);
    }
    EXPECT_EQ(chart.GetHouse(1), chart.GetPlanet(13));
    EXPECT_EQ(chart.GetHouse(13), nullptr);
    EXPECT_THROW(chart.SetHouseLG(13, 1.0), RangeError);
    EXPECT_THROW(chart.SetHouseLG(3, 1.0), RangeError);  // cusp object missing
}

TEST(Chart, RetroFlagsNeedAnExistingObject)
{
    NumberedPlanets source{1, 2};
    tChart chart(source);
    // Retro flags start false. Only existing objects may be read or set; any other number raises
    // RangeError.
    chart.SetRetro(2, true);
    EXPECT_TRUE(chart.GetRetro(2));
    EXPECT_FALSE(chart.GetRetro(1));
    EXPECT_THROW(chart.GetRetro(3), RangeError);
    EXPECT_THROW(chart.SetRetro(0, true), RangeError);
}

TEST(Chart, AspectTypesFallBackToTheOptions)
{
    tChart chart;
    // FASPECTTYPES starts at 255, and while it holds that value GetAspectTypes answers with the
    // options passed in, 3 by default. Once the chart's own field is set to 7, that value wins.
    EXPECT_EQ(chart.GetAspectTypes(ChartOptions::current()), 3);  // the options' default
    FixedChartOptions options;
    options.aspectTypes = 15;
    {
        // ScopedOptions makes these options current only inside this block and restores the former
        // ones when it ends.
        ScopedOptions pin(options);
        EXPECT_EQ(chart.GetAspectTypes(ChartOptions::current()), 15);
        chart.FASPECTTYPES = 7;
        EXPECT_EQ(chart.GetAspectTypes(ChartOptions::current()), 7);
    }
}

TEST(Chart, AssignCopiesIdentityMomentAndPlaceOnly)
{
    NumberedPlanets source{1};
    tChart from(source);
    from.INDEX = 17;
    from.NAME = "Doe";
    from.FIRSTNAME = "Jane";
    from.COMMENT = "c";
    from.REF = "r";
    from.BIRTHPLACE = "Basel";
    from.JULIAN = true;
    from.ZODIAC = 24.1;
    from.CHARTTYPE = ChartType::Progression;
    from.HOUSETYPE = 3;
    from.SEX = true;
    from.COUNTRY = 41;
    from.STATE = 2;
    from.DT = TDT{1987, 6, 5, 4, 3};
    from.ADJUST = -1.0;
    from.LG = -7.35;
    from.LT = 47.33;
    from.FASPECTTYPES = 15;
    from.ASPECTCOEF = 50;
    from.CPOS = 2;
    from.ERRORCODE = 9;
    from.USERID = 8;
    from.TIME = 0.1;
    from.JULIANDAY = 2446951.5;
    from.ST = 12.0;
    from.COMPUTED = true;
    // The longitude is set on the source chart so the copy can show that it is not carried over.
    from.SetPlanetLG(1, 99.0);

    // Built from the same source, so both charts hold the same objects and the longitude check
    // compares like with like.
    tChart to(source);
    to.Assign(from);
    EXPECT_EQ(to.INDEX, 17);
    EXPECT_EQ(to.NAME, "Doe");
    EXPECT_EQ(to.FIRSTNAME, "Jane");
    EXPECT_EQ(to.COMMENT, "c");
    EXPECT_EQ(to.REF, "r");
    EXPECT_EQ(to.BIRTHPLACE, "Basel");
    EXPECT_TRUE(to.JULIAN);
    EXPECT_EQ(to.ZODIAC, 24.1);
    EXPECT_EQ(to.CHARTTYPE, ChartType::Progression);
    EXPECT_EQ(to.HOUSETYPE, 3);
    EXPECT_TRUE(to.SEX);
    EXPECT_EQ(to.COUNTRY, 41);
    EXPECT_EQ(to.STATE, 2);
    EXPECT_EQ(to.DT, (TDT{1987, 6, 5, 4, 3}));
    EXPECT_EQ(to.ADJUST, -1.0);
    EXPECT_EQ(to.LG, -7.35);
    EXPECT_EQ(to.LT, 47.33);
    // Settings and results stay those of a new chart: a copy is computed again.
    EXPECT_EQ(to.FASPECTTYPES, 255);
    EXPECT_EQ(to.ASPECTCOEF, 100);
    EXPECT_EQ(to.CPOS, 0);
    EXPECT_EQ(to.ERRORCODE, 0);
    EXPECT_EQ(to.USERID, 0);
    EXPECT_EQ(to.TIME, 0.0);
    EXPECT_EQ(to.JULIANDAY, 0.0);
    EXPECT_EQ(to.ST, 0.0);
    EXPECT_FALSE(to.COMPUTED);
    EXPECT_EQ(to.GetPlanetLG(1), 0.0);
}

TEST(Chart, ParmsCarryDatePlaceAndCodes)
{
    tChart chart;
    chart.DT = TDT{1999, 8, 11, 12, 30};
    chart.BIRTHPLACE = "Munich";
    chart.COUNTRY = 49;
    chart.STATE = 9;
    chart.LT = 48.08;
    chart.LG = -11.34;
    tParms parms;
    // AssignToParms writes the date, birthplace, country and state codes, latitude and longitude
    // into the tParms.
    chart.AssignToParms(parms);
    EXPECT_EQ(parms.DT, chart.DT);
    EXPECT_EQ(parms.BIRTHPLACE, "Munich");
    EXPECT_EQ(parms.COUNTRY, 49);
    EXPECT_EQ(parms.STATE, 9);
    EXPECT_EQ(parms.LT, 48.08);
    EXPECT_EQ(parms.LG, -11.34);

    parms.BIRTHPLACE = "Lyon";
    parms.LT = 45.45;
    tChart other;
    other.NAME = "kept";
    // AssignParms reads those fields back and leaves the other fields, such as NAME, as they were.
    other.AssignParms(parms);
    EXPECT_EQ(other.BIRTHPLACE, "Lyon");
    EXPECT_EQ(other.LT, 45.45);
    EXPECT_EQ(other.DT, chart.DT);
    EXPECT_EQ(other.NAME, "kept");
}

TEST(Planet, NewObjectDefaults)
{
    tChart chart;
    // A planet built directly holds the owner pointer and starts hidden, with CALCTYPE -1 and
    // every number zero.
    const tPlanet p(&chart);
    EXPECT_EQ(p.OWNER, &chart);
    EXPECT_FALSE(p.SHOWPLANET);
    EXPECT_FALSE(p.FSHOWASPECT);
    EXPECT_EQ(p.CALCTYPE, -1);
    EXPECT_EQ(p.NUM, 0);
    EXPECT_EQ(p.FLINEWIDTH, 0);
    EXPECT_EQ(p.FONTSIZE, 0);
    EXPECT_EQ(p.VALUE, 0.0);
    EXPECT_FALSE(p.RETRO);
}

TEST(Planet, ShowAspectNeedsTheWheelFlag)
{
    struct Row { const char* name; bool wheel; bool aspect; bool expected; };
    const Row rows[] = {
        {"both", true, true, true},
        {"aspect flag but hidden on the wheel", false, true, false},
        {"shown without aspect flag", true, false, false},
    };
    tChart chart;
    // One object serves every row. Both flags are overwritten each time, so the rows do not depend
    // on their order.
    tPlanet& p = chart.AddPlanet(1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        p.SHOWPLANET = r.wheel;
        p.FSHOWASPECT = r.aspect;
        EXPECT_EQ(p.GetShowAspect(), r.expected);
    }
}

TEST(Planet, ColourFollowsTheChartsColourSet)
{
    tChart chart;
    tPlanet& p = chart.AddPlanet(1);
    // Three distinct colours, one per colour set. GetColor picks one by the owning chart's CPOS,
    // so any CPOS outside 0..2 raises RangeError.
    p.FCOLOR = {0x0000FF, 0x00FF00, 0xFF0000};
    for (int32_t cpos = 0; cpos <= 2; ++cpos) {
        chart.CPOS = cpos;
        EXPECT_EQ(p.GetColor(), p.FCOLOR[static_cast<size_t>(cpos)]);
    }
    chart.CPOS = 3;
    EXPECT_THROW(p.GetColor(), RangeError);
    chart.CPOS = -1;
    EXPECT_THROW(p.GetColor(), RangeError);
}

TEST(Planet, NamesComeFromTheInstalledLanguageTexts)
{
    // A local PlanetNames that knows only object 2, which is enough to show that names come
    // through the installed instance.
    struct Names : PlanetNames {
        QString GetPlanetName(int32_t I) override { return I == 2 ? "Moon" : "?"; }
        QString GetPlanetShortName(int32_t I) override { return I == 2 ? "Mo" : "?"; }
    } names;
    tChart chart;
    const tPlanet& moon = chart.AddPlanet(2);
    // With no names installed, GetName gives an empty string.
    EXPECT_EQ(moon.GetName(), "");
    PlanetNames* previous = PlanetNames::install(&names);
    EXPECT_EQ(moon.GetName(), "Moon");
    EXPECT_EQ(moon.GetShortName(), "Mo");
    // Restores the former names so later tests are unaffected.
    PlanetNames::install(previous);
}

// The chart table keeps the type as its code: files written before keep
// their meaning, and a code that names no type comes back unchanged.
TEST(ChartType, StoredCodesAndNames)
{
    struct Row {
        const char* name;
        ChartType type;
        int32_t code;
        int32_t nameText;
    };
    // Codes run 0..7 in the order listed. nameText is the number chartTypeNameText answers, which
    // is 0 for the last three types.
    const Row rows[] = {
        {"natal", ChartType::Natal, 0, 90},
        {"solar return", ChartType::SolarReturn, 1, 83},
        {"lunar return", ChartType::LunarReturn, 2, 82},
        {"progression", ChartType::Progression, 3, 80},
        {"composite", ChartType::Composite, 4, 85},
        {"transit moment", ChartType::TransitMoment, 5, 0},
        {"chosen day", ChartType::Day, 6, 0},
        {"previsions", ChartType::Previsions, 7, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(chartTypeCode(r.type), r.code);
        EXPECT_TRUE(chartTypeFromCode(r.code) == r.type);
        EXPECT_EQ(chartTypeNameText(r.type), r.nameText);
    }
    // Code 42 names no type, yet it round-trips to 42 and has no name text.
    EXPECT_EQ(chartTypeCode(chartTypeFromCode(42)), 42);
    EXPECT_EQ(chartTypeNameText(chartTypeFromCode(42)), 0);
}
