/*
 * Checks the aspect weights that Compute gives for natal, synastry, day-comparison and transit
 * aspects, and the counts that Sign_Types gives for each sign type. Each test first creates an
 * InstalledAspectOptions, which installs fixed orbs and restores the previous options when it is
 * destroyed. Orbs are filled before installedOrbs() is read, so each computation sees the limits
 * the test has just set. Most cases are table rows, and SCOPED_TRACE names the failing row.
 */
#include "calc/Calc2.h"
#include "calc/TransitRec.h"

#include "AspectFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace selvanta;

// Natal and synastry weights with orbs of 10 for every object and aspect.
TEST(AspectWorth, NatalAndSynastryWeight)
{
    // synastry chooses GetCompare2Worth over GetWorth. p1 and p2 are object numbers, sort is the
    // aspect kind, and orb is the distance from exact. The trine rows show the orb rule with a
    // limit of 10: 190 at orb 0, 95 at orb 5, 0 at orb 10, and 95 again at orb 15.
    struct Row {
        const char* name;
        bool synastry;
        int p1, p2, sort;
        double orb;
        double expected;
    };
    const Row rows[] = {
        {"Sun conjunct Moon", false, 1, 2, 1, 0.0, 760.0},
        {"Sun conjunct Saturn", false, 1, 7, 1, 0.0, 168.0},
        {"Moon conjunct Saturn", false, 2, 7, 1, 0.0, 78.0},
        {"Saturn conjunct Moon", false, 7, 2, 1, 0.0, 78.0},
        {"Sun conjunct Mars", false, 1, 5, 1, 0.0, 448.0},
        {"Moon conjunct Mars", false, 2, 5, 1, 0.0, 180.0},
        {"sextile doubles", false, 1, 2, 2, 0.0, 380.0},
        {"square is negative", false, 1, 2, 3, 0.0, -190.0},
        {"trine", false, 1, 2, 4, 0.0, 190.0},
        {"opposition twice negative", false, 1, 2, 5, 0.0, -380.0},
        {"semi-sextile halves", false, 1, 2, 6, 0.0, 95.0},
        {"semi-square negative half", false, 1, 2, 7, 0.0, -95.0},
        {"quintile 144 as it stands", false, 1, 2, 11, 0.0, 190.0},
        {"half the orb", false, 1, 2, 4, 5.0, 95.0},
        {"orb at the limit weighs 0", false, 1, 2, 4, 10.0, 0.0},
        {"orb beyond the limit weighs again", false, 1, 2, 4, 15.0, 95.0},
        // The node counts 0, like the apogee: a worth's sign follows its
        // aspect, never the node (it counted -1, which turned a trine with
        // the apogee negative and a conjunction of two nodes to -80).
        {"the node counts 0", false, 1, 12, 4, 0.0, 100.0},
        {"the node square the Sun is tense", false, 12, 1, 3, 0.0, -100.0},
        {"the node trine the apogee weighs nothing", false, 11, 12, 4, 0.0, 0.0},
        {"the node on the node weighs nothing", false, 12, 12, 1, 0.0, 0.0},
        {"Ascendant first gains 10", false, 13, 1, 4, 0.0, 200.0},
        {"Ascendant second gains nothing", false, 1, 13, 4, 0.0, 100.0},
        {"cusp 6 second gains 8", false, 1, 18, 4, 0.0, 180.0},
        {"midheaven gains nothing", false, 1, 22, 4, 0.0, 100.0},
        {"Sun conjunct Sun", true, 1, 1, 1, 0.0, 160.0},
        {"Mars conjunct Mars", true, 5, 5, 1, 0.0, 32.0},
        {"Mercury conjunct Mercury", true, 3, 3, 1, 0.0, 2.0 * 320.0 / 6.0},
        {"Sun conjunct Moon in synastry", true, 1, 2, 1, 0.0, 5.0 * 320.0 / 3.0},
        {"Sun opposite Moon", true, 2, 1, 5, 0.0, 2.0 * 320.0 / 3.0},
        {"Mercury opposite Mercury", true, 3, 3, 5, 0.0, 2.0 * 320.0 / 6.0},
        {"Mars opposite Saturn", true, 5, 7, 5, 0.0, -3.0 * 320.0 / 12.0},
        {"Venus square Jupiter", true, 4, 6, 3, 0.0, -5.0 * 320.0 / 10.0},
        {"synastry trine", true, 4, 6, 4, 0.0, 3.0 * 320.0 / 10.0},
        {"half the orb: three quarters", true, 1, 1, 1, 5.0, 120.0},
        {"Ascendant and cusp 6 lose 7 each", true, 13, 18, 4, 0.0, 3.0 * 320.0 / 17.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Options are installed anew for each row, so every row starts from the same state. Both
        // natal and compare orbs are filled because a row may use either one.
        InstalledAspectOptions o;
        FixedAspectOptions::fill(o.options.natal, 10, 10);
        FixedAspectOptions::fill(o.options.compare, 10, 10);
        // installedOrbs() is called after fill, so the computation gets the limits of 10 and not
        // the ones in force before.
        const double w = r.synastry ? Compute.GetCompare2Worth(r.p1, r.p2, r.sort, r.orb, installedOrbs())
                                    : Compute.GetWorth(r.p1, r.p2, r.sort, r.orb, installedOrbs());
        EXPECT_NEAR(w, r.expected, 1e-9);
    }
}

// With a natal limit of 0, the Sun trine Moon at orb 3 keeps its full weight of 190, the same as
// at orb 0 with a limit of 10.
TEST(AspectWorth, NatalLimitOfZeroIsFullCloseness)
{
    InstalledAspectOptions o;
    FixedAspectOptions::fill(o.options.natal, 0, 10);
    EXPECT_NEAR(Compute.GetWorth(1, 2, 4, 3.0, installedOrbs()), 190.0, 1e-9);
}

// A comparison orb of 0 used to divide by zero; it counts as full closeness.
TEST(AspectWorth, SynastryOrbOfZeroIsGuarded)
{
    InstalledAspectOptions o;
    FixedAspectOptions::fill(o.options.compare, 0, 10);
    // With a compare limit of 0, both orbs give a finite 160, the value the synastry table gives
    // for Sun conjunct Sun at orb 0.
    for (const double orb : {0.0, 1.5}) {
        const double w = Compute.GetCompare2Worth(1, 1, 1, orb, installedOrbs());
        EXPECT_TRUE(std::isfinite(w));
        EXPECT_NEAR(w, 160.0, 1e-9);
    }
}

TEST(AspectWorth, CollectionsAndDignity)
{
    struct Row {
        const char* name;
        double sun, mars;
        double factor;  // of the plain weight of Sun trine Mars
    };
    const Row rows[] = {
        {"Sun in Leo, Mars in Taurus", 125.0, 55.0, 1.5 * 0.7},
        {"Sun in Libra, Mars in Capricorn", 185.0, 285.0, 0.5 * 1.3},
        {"Sun in Leo, Mars in Aries: both dignified", 125.0, 5.0, 1.5 * 1.5},
        {"Sun in Gemini, Mars in Cancer", 65.0, 95.0, 1.0 * 0.5},
    };
    InstalledAspectOptions o;
    FixedAspectOptions::fill(o.options.natal, 10, 10);
    // The plain weight comes from GetWorth with no chart. Each row expects it multiplied by a
    // factor that depends only on the signs of the Sun and Mars.
    const double plain = Compute.GetWorth(1, 5, 4, 2.0, installedOrbs());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto chart = chartWith({{1, r.sun}, {5, r.mars}});
        // The list holds the same Sun trine Mars at orb 2 that plain was computed from, so only
        // the chart's longitudes can change the result.
        tAspectsCollection list{{1, 5, 4, 2.0, 0.0}};
        Compute.AspectsWorth(*chart, list, installedOrbs());
        EXPECT_NEAR(list[0].WORTH, plain * r.factor, 1e-9);
    }

    // A day-comparison orb of -2 weighs the same as GetWorth at orb 2, so the sign of the orb has
    // no effect here.
    tAspectsCollection day{{1, 2, 3, -2.0, 0.0}};
    Compute.CompareDayWorth(day, installedOrbs());
    EXPECT_NEAR(day[0].WORTH, Compute.GetWorth(1, 2, 3, 2.0, installedOrbs()), 1e-9);

    // Compare orbs are filled only now, because the earlier steps read only the natal ones.
    FixedAspectOptions::fill(o.options.compare, 10, 10);
    tAspectsCollection syn{{1, 1, 1, 0.0, 0.0}};
    Compute.Compare2Worth(syn, installedOrbs());
    EXPECT_NEAR(syn[0].WORTH, 160.0, 1e-9);

    tTransitsCollection transits;
    tTransitrec t;
    t.PLANET1 = 1;
    t.PLANET2 = 2;
    t.SORT = 10;  // +180: the opposition
    transits.Add(t);
    Compute.TransitsWorth(transits, installedOrbs());
    // This transit opposition of Sun and Moon expects -380, the value of the natal opposition row
    // at orb 0.
    EXPECT_NEAR(transits[0].WORTH, -380.0, 1e-9);
}

TEST(AspectWorth, SignTypes)
{
    struct Row {
        const char* name;
        double lon[10];
        TSIGN_ARRAY expected;
    };
    const Row rows[] = {
        {"all in Aries", {0, 1, 2, 3, 4, 5, 6, 7, 8, 29.9}, {0, 10, 0, 10, 0, 0, 10, 0, 0, 0}},
        {"one in each of the first ten signs",
         {15, 45, 75, 105, 135, 165, 195, 225, 255, 285},
         {0, 5, 5, 4, 3, 3, 3, 3, 2, 2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::pair<int, double>> shown;
        // Objects 1 to 10 get the row's longitudes. chartWith also adds objects up to 29, but
        // those take no part.
        for (int n = 1; n <= 10; ++n)
            shown.emplace_back(n, r.lon[n - 1]);
        auto chart = chartWith(shown);
        TSIGN_ARRAY arr;
        // Every slot starts at 7, and no expected array holds a 7, so any slot that Sign_Types
        // leaves unwritten makes the comparison fail.
        arr.fill(7);
        Compute.Sign_Types(*chart, arr);
        EXPECT_EQ(arr, r.expected);
    }
}
