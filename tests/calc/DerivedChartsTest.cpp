#include "calc/Midpoints.h"
#include "calc/Progression.h"
#include "model/Error.h"

#include "ChartFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace selvanta {

std::ostream& operator<<(std::ostream& os, const TDT& dt)
{
    return os << dt.YEAR << "-" << dt.MONTH << "-" << dt.DAY << " " << dt.HOUR << ":" << dt.MIN;
}

namespace {

TEST(Progression, OneDayForEachYearOfAge)
{
    struct Row {
        const char* name;
        TDT birth, chosen, expected;
    };
    const Row rows[] = {
        {"thirty years", {1990, 1, 1, 12, 0}, {2020, 1, 1, 0, 0}, {1990, 1, 31, 12, 0}},
        {"half a year more carries the hours into the next month", {1990, 1, 1, 12, 0}, {2020, 7, 1, 9, 30},
         {1990, 2, 1, 0, 0}},
        {"the birth day itself", {1990, 1, 1, 12, 7}, {1990, 1, 1, 23, 0}, {1990, 1, 1, 12, 7}},
        {"a day later: 24/365 of an hour rounds to 0", {1990, 1, 1, 12, 0}, {1990, 1, 2, 0, 0}, {1990, 1, 1, 12, 0}},
        {"a year carried past the year's end", {1999, 12, 20, 22, 15}, {2011, 12, 20, 0, 0},
         {2000, 1, 1, 22, 15}},
        {"45 years from 20 January 1900 cross its February of 28 days", {1900, 1, 20, 6, 0}, {1945, 1, 20, 0, 0},
         {1900, 3, 6, 6, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ProgressedMoment(row.birth, row.chosen), row.expected);
    }
}

TEST(Progression, ADateBeforeBirthIsRefused)
{
    const TDT birth{1990, 6, 15, 12, 0};
    for (const TDT chosen : {TDT{1990, 6, 14, 23, 59}, TDT{1989, 12, 31, 0, 0}, TDT{1950, 1, 1, 0, 0}}) {
        try {
            ProgressedMoment(birth, chosen);
            ADD_FAILURE() << "accepted " << chosen;
        } catch (const SelvantaError& e) {
            EXPECT_STREQ(e.what(), "The progression date lies before the birth date");
        }
    }
}

TEST(Midpoints, ShorterArcBetweenTwoLongitudes)
{
    struct Row {
        const char* name;
        double a, b, expected;
    };
    const Row rows[] = {
        {"plain", 100, 200, 150},          {"exactly opposite", 0, 180, 90},
        {"across Aries", 350, 100, 45},   {"across Aries onto 0", 10, 350, 0},
        {"the same point", 123.5, 123.5, 123.5}, {"other order across Aries", 100, 350, 45},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(MidpointLongitude(row.a, row.b), row.expected);
    }
}

TEST(Midpoints, CompositePairsObjectsByNumber)
{
    auto first = makeFixtureChart(false);  // no asteroids 25..29: a shorter list
    auto second = makeFixtureChart(true);
    auto composite = makeFixtureChart(true);
    first->GetPlanet(1)->SetLong(100);
    second->GetPlanet(1)->SetLong(200);
    first->GetPlanet(2)->SetLong(350);
    second->GetPlanet(2)->SetLong(100);
    first->GetPlanet(14)->SetLong(10);  // a house cusp like any object
    second->GetPlanet(14)->SetLong(350);
    second->GetPlanet(26)->SetLong(77);  // only the second chart has it
    first->GetPlanet(50)->SetLong(100);   // fixed stars at their catalogue place
    second->GetPlanet(50)->SetLong(120);
    second->TIME = 1.0;                   // a century of precession in the second chart
    composite->Assign(*second);
    composite->TIME = second->TIME;
    MakeComposite(*first, *second, *composite);
    EXPECT_EQ(composite->CHARTTYPE, CT_COMPOSITE);
    EXPECT_DOUBLE_EQ(composite->GetPlanetLG(1), 150);
    EXPECT_DOUBLE_EQ(composite->GetPlanetLG(2), 45);
    EXPECT_DOUBLE_EQ(composite->GetPlanetLG(14), 0);
    EXPECT_DOUBLE_EQ(composite->GetPlanetLG(26), 77);
    EXPECT_DOUBLE_EQ(composite->GetPlanetLG(50), (100 + 120 + 1.391) / 2);  // the midpoint, not moved again
    EXPECT_DOUBLE_EQ(composite->GetPlanetLG(49),  // derived: the midpoint too, not its recipe
                     MidpointLongitude(first->GetPlanetLG(49), second->GetPlanetLG(49)));
}

TEST(Midpoints, TwoIdenticalChartsGiveTheChart)
{
    auto a = makeFixtureChart();
    auto b = makeFixtureChart();
    auto composite = makeFixtureChart();
    for (int32_t i = 1; i <= a->GetCount(); ++i) {
        if (a->GetItems(i).CALCTYPE == CALC_STORED) {
            a->GetItems(i).SetLong(i * 13.7);
            b->GetItems(i).SetLong(i * 13.7);
        }
    }
    MakeComposite(*a, *b, *composite);
    for (int32_t i = 1; i <= a->GetCount(); ++i)
        EXPECT_NEAR(composite->GetItems(i).GetLong(), a->GetItems(i).GetLong(), 1e-9) << a->GetItems(i).NUM;
}

}  // namespace
}  // namespace selvanta
