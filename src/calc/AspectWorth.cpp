/*
 * Turns aspect records into signed weights and counts the sign types of a chart's planets.
 * GetWorth scores a pair from its planets' ranks and from how near the orb is to the pair's natal
 * limit, then scales and signs the score by aspect number. GetCompare2Worth does the same against
 * compare orbs, with a weight that falls as the object numbers grow. The collection methods
 * overwrite each record's WORTH from these, and AspectsWorth also multiplies in each planet's
 * dignity in its chart sign. All limits come from the AspectOrbs value passed in.
 */
#include "calc/AspectWorth.h"

#include "calc/AspectOptions.h"
#include "calc/Calc2.h"
#include "calc/TransitRec.h"
#include "model/Chart.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace selvanta {

namespace {

struct Dignity {
    std::initializer_list<int32_t> domicile, exaltation, detriment, fall;
};

// Planets 1..10 (index 0 unused).
const Dignity kDignity[11] = {
    {{}, {}, {}, {}},
    {{5}, {1}, {11}, {7}},
    {{4}, {2}, {10}, {8}},
    {{3, 6}, {}, {9, 12}, {}},
    {{2, 7}, {12}, {1, 8}, {6}},
    {{1, 8}, {10}, {2, 7}, {4}},
    {{9, 12}, {4}, {3, 6}, {10}},
    {{10, 11}, {7}, {4, 5}, {1}},
    {{11}, {}, {5}, {}},
    {{12}, {}, {6}, {}},
    {{8}, {}, {2}, {}},
};

bool holds(std::initializer_list<int32_t> signs, int32_t sign)
{
    return std::find(signs.begin(), signs.end(), sign) != signs.end();
}

// Either order of the pair (a, b).
bool pairIs(int32_t p1, int32_t p2, int32_t a, int32_t b)
{
    return (p1 == a && p2 == b) || (p1 == b && p2 == a);
}

// Limit of aspect s for a pair: when both objects are 1..13 it is the wider of their two natal
// orbs. If either object is above 13, object 13's orb is used. GetOrb multiplies object and aspect
// orb and divides by 10, so 10 and 8 give 8.
int32_t natalLimit(const AspectOrbs& o, int32_t p1, int32_t p2, int32_t s)
{
    return p1 <= 13 && p2 <= 13 ? std::max(o.GetOrb(p1, s), o.GetOrb(p2, s)) : o.GetOrb(13, s);
}

int32_t compareLimit(const AspectOrbs& o, int32_t p1, int32_t p2, int32_t s)
{
    return p1 <= 13 && p2 <= 13 ? std::max(o.GetCompareOrb(p1, s), o.GetCompareOrb(p2, s))
                                : o.GetCompareOrb(13, s);
}

}  // namespace

// The lists are tried in this order and only the first match applies, so factors never combine.
void Sign_Value(int32_t PLANET1, int32_t SIGN, double& WORTH)
{
    if (PLANET1 < 1 || PLANET1 > 10)
        return;
    const Dignity& d = kDignity[PLANET1];
    if (holds(d.domicile, SIGN))
        WORTH *= 1.5;
    else if (holds(d.exaltation, SIGN))
        WORTH *= 1.3;
    else if (holds(d.detriment, SIGN))
        WORTH *= 0.7;
    else if (holds(d.fall, SIGN))
        WORTH *= 0.5;
}

double tcalc2::GetWorth(int32_t PLANET1, int32_t PLANET2, int32_t SORT, double ORB, const AspectOrbs& ORBS) const
{
    const int32_t limit = natalLimit(ORBS, PLANET1, PLANET2, SORT);
    // Closeness is 10 at an exact aspect and 0 at the limit. For example, orb 2 against limit 10
    // gives |1 - 0.2| * 10 = 8.
    const double c = limit <= 0 ? 10.0 : std::fabs(1.0 - ORB / limit) * 10.0;
    // The node would rank -1 and turn the worth's sign against its aspect:
    // it counts 0, with the apogee.
    const auto rank = [](int32_t p) { return p >= 1 && p <= 11 ? 11 - p : 0; };
    // Sun 10, Moon 9, down to the apogee at 0. Sun and Moon in conjunction at orb 2 of 10 give 19
    // * 8 = 152, and the conjunction's factor 4 makes it 608.
    const int32_t n = rank(PLANET1) + rank(PLANET2) + (PLANET1 == OBJ_ASCENDANT ? 10 : 0) + (PLANET2 == 18 ? 8 : 0);
    double w = n * c;
    switch (SORT) {
    case 1:
        w *= 4.0;
        // Conjunctions of these pairs keep 0.3 of the weight; the pair 2 and 7 is then halved
        // again, to 0.15 in all.
        if (pairIs(PLANET1, PLANET2, 1, 7) || pairIs(PLANET1, PLANET2, 2, 5) || pairIs(PLANET1, PLANET2, 2, 7)
            || pairIs(PLANET1, PLANET2, 5, 7))
            w *= 0.3;
        if (pairIs(PLANET1, PLANET2, 2, 7))
            w *= 0.5;
        if (pairIs(PLANET1, PLANET2, 1, 5))
            w *= 0.7;
        return w;
    case 2: return w * 2.0;
    case 3: return -w;
    case 4: return w;
    case 5: return w * -2.0;
    case 6: case 8: case 10: return w / 2.0;
    case 7: case 9: return -w / 2.0;
    default: return w;
    }
}

double tcalc2::GetCompare2Worth(int32_t PLANET1, int32_t PLANET2, int32_t SORT, double ORB,
                                const AspectOrbs& ORBS) const
{
    const int32_t limit = compareLimit(ORBS, PLANET1, PLANET2, SORT);
    // A limit of 0 would divide by zero: full closeness, as the natal weight does.
    const double c = limit <= 0 ? 1.0 : 1.0 - ORB / (2.0 * limit);
    // The divisor is the sum of the object numbers, less 7 for each object 13 or 18. Closeness
    // falls from 1 at orb 0 to 0.5 at the limit. Sun and Moon exact give 320 / 3 ≈ 106.7, and a
    // conjunction five times that, ≈ 533.
    int32_t d = PLANET1 + PLANET2;
    for (const int32_t p : {PLANET1, PLANET2})
        if (p == 13 || p == 18)
            d -= 7;
    const double w = c * 320.0 / d;
    switch (SORT) {
    case 1:
        if (PLANET1 == PLANET2 && (PLANET1 == 1 || PLANET1 == 5))
            return w;
        if (PLANET1 == PLANET2 && (PLANET1 == 3 || PLANET1 == 4))
            return 2.0 * w;
        return 5.0 * w;
    case 2: return 3.0 * w;
    case 3: return -5.0 * w;
    case 4: return 3.0 * w;
    case 5:
        // Oppositions of these low-numbered pairs score +2w; every other opposition scores -3w.
        if (pairIs(PLANET1, PLANET2, 1, 2) || pairIs(PLANET1, PLANET2, 1, 4) || pairIs(PLANET1, PLANET2, 2, 2)
            || pairIs(PLANET1, PLANET2, 2, 3) || pairIs(PLANET1, PLANET2, 2, 4) || pairIs(PLANET1, PLANET2, 3, 3))
            return 2.0 * w;
        return -3.0 * w;
    case 6: case 8: case 10: return w / 2.0;
    case 7: case 9: return -w / 2.0;
    default: return w;
    }
}

void tcalc2::AspectsWorth(const tChart& CHART, tAspectsCollection& ASPECTS, const AspectOrbs& ORBS) const
{
    for (tAspectrec& r : ASPECTS) {
        // The dignity factor applies once per planet on top of the base weight. A Sun in domicile
        // with a Moon in fall keeps 1.5 * 0.5 = 0.75 of it.
        r.WORTH = GetWorth(r.PLANET1, r.PLANET2, r.SORT, r.ORB, ORBS);
        for (const int32_t p : {r.PLANET1, r.PLANET2}) {
            int32_t sign = 0;
            double inSign = 0.0;
            Convert_Sign(CHART.GetPlanetLG(p), sign, inSign, 2);
            Sign_Value(p, sign, r.WORTH);
        }
    }
}

void tcalc2::CompareDayWorth(tAspectsCollection& ASPECTS, const AspectOrbs& ORBS) const
{
    for (tAspectrec& r : ASPECTS)
        r.WORTH = GetWorth(r.PLANET1, r.PLANET2, r.SORT, std::fabs(r.ORB), ORBS);
}

void tcalc2::Compare2Worth(tAspectsCollection& ASPECTS, const AspectOrbs& ORBS) const
{
    for (tAspectrec& r : ASPECTS)
        r.WORTH = GetCompare2Worth(r.PLANET1, r.PLANET2, r.SORT, r.ORB, ORBS);
}

void tcalc2::TransitsWorth(tTransitsCollection& TRANSITS, const AspectOrbs& ORBS) const
{
    // With orb 0 the closeness is always 10. (SORT + 1) / 2 maps SORT the way aspectOfEntry maps
    // an ASMA entry, so 5 and 6 both score as aspect 3.
    for (tTransitrec& r : TRANSITS)
        r.WORTH = GetWorth(r.PLANET1, r.PLANET2, (r.SORT + 1) / 2, 0.0, ORBS);
}

void tcalc2::Sign_Types(const tChart& CHART, TSIGN_ARRAY& ARR) const
{
    ARR.fill(0);
    // Each planet adds one to a polarity, a modality and an element counter. Sign 5, for example,
    // is odd (index 1), and (5 - 1) % 3 = 1 gives index 4, fixed; (5 - 1) % 4 = 0 gives index 6,
    // fire.
    for (int32_t n = 1; n <= 10; ++n) {
        const int32_t sign = selvanta::Sign_Number(CHART.GetPlanetLG(n));
        ++ARR[sign % 2 == 1 ? 1 : 2];
        ++ARR[static_cast<size_t>(3 + (sign - 1) % 3)];
        ++ARR[static_cast<size_t>(6 + (sign - 1) % 4)];
    }
}

}  // namespace selvanta
