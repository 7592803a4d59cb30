#include "model/Planet.h"

#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Error.h"
#include "model/PlanetNames.h"

#include <cmath>

namespace selvanta {

namespace {

// Precession of a fixed star's ecliptic longitude, degrees per Julian century.
constexpr double kPrecessionPerCentury = 1.391;

// Marks a recipe as being evaluated; entering it again means a cycle, which
// would otherwise recurse until the stack runs out.
class EvaluationGuard {
public:
    EvaluationGuard(bool& flag, int32_t num) : flag_(flag)
    {
        if (flag_)
            throw SelvantaError(QStringLiteral("The recipe of chart object %1 refers back to itself").arg(num));
        flag_ = true;
    }
    ~EvaluationGuard() { flag_ = false; }
    EvaluationGuard(const EvaluationGuard&) = delete;
    EvaluationGuard& operator=(const EvaluationGuard&) = delete;

private:
    bool& flag_;
};

}  // namespace

int32_t Sign_Number(double X)
{
    return 1 + static_cast<int32_t>(std::trunc(X / 30.0));
}

double normalizeLongitude(double x)
{
    // fmod is exact; within a turn of [0, 360) the same value comes without
    // its division (x - 360 is exact for x in [360, 720)).
    double r;
    if (x > -360.0 && x < 360.0)
        r = x;
    else if (x >= 360.0 && x < 720.0)
        r = x - 360.0;
    else
        r = std::fmod(x, 360.0);
    if (r < 0.0)
        r += 360.0;
    if (r >= 360.0)  // a tiny negative value rounds up to 360 when shifted
        r -= 360.0;
    return r + 0.0;  // no negative zero
}

tPlanet::tPlanet(tChart* AOwner) : OWNER(AOwner) {}

double tPlanet::GetLong() const
{
    if (CALCTYPE == CALC_STORED)
        return normalizeLongitude(FLONG);
    EvaluationGuard guard(evaluating_, NUM);
    return normalizeLongitude(rawLong());
}

// L(n): a number of 0 or less is an absent term.
double tPlanet::term(int32_t num) const
{
    return num <= 0 ? 0.0 : OWNER->RequirePlanet(num).GetLong();
}

double tPlanet::rawLong() const
{
    switch (CALCTYPE) {
    case CALC_FIXEDSTAR:
        return FLONG + kPrecessionPerCentury * OWNER->TIME - SIDEREAL;
    case CALC_HOUSERULER: {
        const tPlanet* cusp = OWNER->GetHouse(NUM - 36);
        if (!cusp)
            throw RangeError(QStringLiteral("Chart object %1 has no house %2").arg(NUM).arg(NUM - 36));
        const int32_t sign = Sign_Number(cusp->GetLong());
        return term(OWNER->RequirePlanet(36 + sign).PLUS1);
    }
    case CALC_PART: {
        if (OWNER->HOUSETYPE >= NO_HOUSES)
            return 0.0;
        double x;
        if (NUM == OBJ_FORTUNE) {
            // The one setting a chart's longitudes depend on: the cusps the
            // Sun's house is read against move with the house orb. Read here
            // until the chart carries its house settings itself.
            const int32_t h = OWNER->RequirePlanet(OBJ_SUN).GetInHouse(ChartOptions::current());
            if (h >= 1 && h <= 6)  // Sun below the horizon: by night
                x = term(OBJ_ASCENDANT) + term(OBJ_SUN) - term(OBJ_MOON);
            else
                x = term(OBJ_ASCENDANT) + term(OBJ_MOON) - term(OBJ_SUN);
        } else {
            x = term(PLUS1) + term(PLUS2) - term(MINUS1);
        }
        FLONG = x;
        return x;
    }
    default: {
        if (OWNER->HOUSETYPE >= NO_HOUSES)
            return 0.0;
        const double l1 = term(PLUS1);
        const double l2 = term(PLUS2);
        double x = l1 + l2 - term(MINUS1);
        if (DIVIDER == 2) {
            x /= 2.0;  // midpoint of the shorter arc
            if (l1 - l2 > 180.0)
                x -= 180.0;
            if (l2 - l1 > 180.0)
                x -= 180.0;
        } else if (DIVIDER > 2) {
            x /= DIVIDER;
        }
        x += VALUE;
        FLONG = x;
        return x;
    }
    }
}

QString tPlanet::GetName() const
{
    PlanetNames* names = PlanetNames::current();
    return names ? names->GetPlanetName(NUM) : QString();
}

QString tPlanet::GetShortName() const
{
    PlanetNames* names = PlanetNames::current();
    return names ? names->GetPlanetShortName(NUM) : QString();
}

uint32_t tPlanet::GetColor() const
{
    const int32_t cpos = OWNER->CPOS;
    if (cpos < 0 || cpos >= static_cast<int32_t>(FCOLOR.size()))
        throw RangeError(QStringLiteral("Range check error: colour set %1").arg(cpos));
    return FCOLOR[static_cast<size_t>(cpos)];
}

int32_t tPlanet::GetInHouse(const ChartOptions& options) const
{
    if (OWNER->HOUSETYPE == NO_HOUSES)
        return -1;
    const double L = GetLong();
    double H1 = OWNER->GetHouseWithOrb(options, 1);
    double H2 = OWNER->GetHouseWithOrb(options, 2);
    int32_t i = 1;
    int32_t result = -1;
    do {
        if (L > H1 && L < H2)
            result = i;
        if (H1 > H2) {  // the house spans 0 degrees
            if (L > H1)
                result = i;
            if (L < H2)
                result = i;
        }
        if (result == -1) {
            ++i;
            H1 = H2;
            H2 = OWNER->GetHouseWithOrb(options, i < 12 ? i + 1 : 1);
        }
    } while (result == -1 && i <= 12);
    return result;
}

}  // namespace selvanta
