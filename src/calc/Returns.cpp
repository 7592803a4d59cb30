/*
 * Searches for solar and lunar returns and holds helpers shared with the moon-phase search. Each
 * search moves the working chart's body to a trial time T, reads the wrapped gap to the natal
 * longitude, and steps T by that gap over the body's mean motion. It then converts T to a date and
 * recomputes the whole chart.
 */
#include "calc/CalcMath.h"
#include "calc/Calc2.h"
#include "calc/ReturnSearch.h"
#include "model/AngleFunctions.h"
#include "model/Chart.h"
#include "model/Error.h"
#include "model/Numeric.h"

#include <cmath>

namespace selvanta {

namespace {
constexpr double kAyanamsaAtJ2000 = 23.8530556;
constexpr double kAyanamsaPerCentury = 1.391;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kMoonDegPerCentury = 450000.0;
// The Sun's search settles within a few passes; far beyond that something
// is wrong and the search must not hang.
constexpr int kSunReturnPassLimit = 10000;
}  // namespace

double wrapHalfTurn(double deg)
{
    while (deg < -180.0)
        deg += 360.0;
    while (deg >= 180.0)
        deg -= 360.0;
    return deg;
}

double siderealLongitude(tChart& CHART, double T, int32_t NUM)
{
    Compute.Position_Planets(CHART, T, NUM);
    double lon = CHART.GetPlanetLG(NUM);
    if (CHART.ZODIAC != 0.0) {
        // Any nonzero ZODIAC marks the chart sidereal and is overwritten with a linear ayanamsa,
        // e.g. T = 0.25 gives 23.8531 + 0.3478 = 24.2008 degrees.
        CHART.ZODIAC = kAyanamsaAtJ2000 + kAyanamsaPerCentury * T;
        lon = Recenter_0_360(lon - CHART.ZODIAC);
    }
    return lon;
}

void ensureBodies(tChart& CHART)
{
    if (CHART.GetCount() == 0)
        for (int32_t n = 1; n <= 12; ++n)
            CHART.AddPlanet(n);
}

TDT localDateOf(double T, double zoneHm)
{
    TDT dt;
    Compute.Time_To_Date(dt, T);
    // zoneHm is hours.minutes, so 5.30 means 330 minutes, subtracted so that a west-positive zone
    // yields local time.
    const int64_t zoneMinutes = roundEven(degMinToDecimal(zoneHm) * 60.0);
    dt.addMinutes(-zoneMinutes);
    return dt;
}

void tcalc2::SunReturn(const tChart& CHART, tChart& CHART2, int32_t AGE) const
{
    CHART2.DT = TDT::fromFields(int64_t{CHART.DT.YEAR} + AGE, CHART.DT.MONTH, CHART.DT.DAY, CHART.DT.HOUR,
                                CHART.DT.MIN);
    double T = Time_From_2000(CHART2, universalTimeHm(CHART2));
    const double natal = CHART.GetPlanetLG(OBJ_SUN);
    // The Sun moves about a degree a day; a step that makes the difference
    // grow turns the direction round for the rest of the search.
    double w = 1.0;
    for (int pass = 1;; ++pass) {
        if (pass > kSunReturnPassLimit)
            throw SelvantaError("The solar return search did not settle");
        // The gap a is in degrees; dividing it by kDaysPerCentury turns it into centuries at about
        // a degree a day.
        const double a = wrapHalfTurn(natal - siderealLongitude(CHART2, T, OBJ_SUN));
        // 0.0001 degrees is about 9 seconds of the Sun's motion.
        if (std::fabs(a) < 0.0001)
            break;
        const double T2 = T + a / kDaysPerCentury * w;
        const double b = wrapHalfTurn(natal - siderealLongitude(CHART2, T2, OBJ_SUN));
        if (std::fabs(b) > std::fabs(a))
            w = -w;
        T = T2 + b / kDaysPerCentury * w;
    }
    // The found T is universal time, so the date is kept with no zone offset.
    CHART2.ADJUST = 0.0;
    Time_To_Date(CHART2.DT, T);
    ReConvertDateTime(CHART2.DT);
    Calc_Chart(CHART2);
}

void tcalc2::MoonReturn(const tChart& CHART, tChart& CHART2) const
{
    Calc_Chart(CHART2);
    double T = CHART2.TIME;
    const double natal = CHART.GetPlanetLG(OBJ_MOON);
    double moon = CHART2.GetPlanetLG(OBJ_MOON);
    for (int pass = 1; pass <= 31; ++pass) {
        const double d = wrapHalfTurn(natal - moon);
        // 450000 degrees per century is about 12.3 degrees a day; a 6 degree gap steps T by about
        // half a day.
        T += d / kMoonDegPerCentury;
        moon = siderealLongitude(CHART2, T, OBJ_MOON);
        // The test reads d from before the step, so one more position step always follows the last
        // gap measured.
        if (std::fabs(d) < 0.1)
            break;
    }
    CHART2.DT = localDateOf(T, CHART2.ADJUST);
    Calc_Chart(CHART2);
}

}  // namespace selvanta
