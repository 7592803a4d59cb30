#include "calc/Calc.h"

#include "calc/Asteroids.h"
#include "calc/CalcMath.h"
#include "calc/Houses.h"
#include "calc/Moon.h"
#include "calc/PlanetSeries.h"
#include "calc/TimeScale.h"
#include "model/Chart.h"
#include "model/TDT.h"

namespace selvanta {

namespace {

constexpr double kAyanamsaAtJ2000 = 23.8530556;
constexpr double kAyanamsaPerCentury = 1.391;
constexpr double kOneDayInCenturies = 1.0 / 36525.0;

// Moving backward over the day: the shortest signed difference, so a planet
// crossing 0 degrees Aries keeps its true direction.
bool movesBackward(double nowDeg, double laterDeg)
{
    double d = laterDeg - nowDeg;
    if (d > 180.0)
        d -= 360.0;
    else if (d < -180.0)
        d += 360.0;
    return d < 0.0;
}

void setLong(tChart& chart, int32_t num, double lon)
{
    if (tPlanet* p = chart.GetPlanet(num))
        p->SetLong(lon);
}

void lunarTheory(tChart& chart, double T)
{
    double moon = 0, apogee = 0, node = 0;
    tMoon().Calc(T, moon, apogee, node);
    setLong(chart, 2, moon);
    setLong(chart, 11, apogee);
    setLong(chart, 12, node);
}

}  // namespace

double tCalc::universalTimeHm(const tChart& CHART)
{
    const double htu = Int(CHART.ADJUST) + Frac(CHART.ADJUST) * 10.0 / 6.0 + CHART.DT.HOUR + CHART.DT.MIN / 60.0;
    return Int(htu) + Frac(htu) * 6.0 / 10.0;
}

double tCalc::Time_From_2000(tChart& CHART, double HTU) const
{
    const double n = daysFromJ2000(CHART.DT.YEAR, CHART.DT.MONTH, CHART.DT.DAY, HTU, CHART.JULIAN);
    CHART.JULIANDAY = n + 2451545.0;
    return n / 36525.0;
}

void tCalc::Time_To_Date(TDT& DT, double T) const
{
    const CivilMoment m = timeToCivil(T);
    DT = TDT::fromFields(m.year, m.month, m.day, m.hour, m.minute);
}

void tCalc::Position_Planets(tChart& CHART, double T, int32_t NUM) const
{
    const double jd = T * 36525.0 + 2451545.0;
    if (NUM == 2 || NUM == 11 || NUM == 12) {
        lunarTheory(CHART, T);
        return;
    }
    if (NUM != 0 && (NUM < 1 || NUM > 10))
        return;

    TPLARRAY lon{}, lat{};
    PrPositionPlanets(lon, lat, jd, NUM);
    if (NUM != 0) {
        setLong(CHART, NUM, lon[NUM]);
        return;
    }
    for (int32_t i = 1; i <= 10; ++i) {
        if (tPlanet* p = CHART.GetPlanet(i)) {
            p->SetLong(lon[i]);
            p->LAT = lat[i];
        }
    }
    lunarTheory(CHART, T);

    TPLARRAY later{}, laterLat{};
    planetPositionsWithoutMoon(later, laterLat, jd + 1.0);
    for (int32_t i = 3; i <= 10; ++i)
        if (tPlanet* p = CHART.GetPlanet(i))
            p->RETRO = movesBackward(lon[i], later[i]);
}

void tCalc::Calc_Houses(tChart& CHART) const
{
    const double T = Time_From_2000(CHART, universalTimeHm(CHART));
    const HouseCusps h = computeHouses(CHART.HOUSETYPE, CHART.ST, CHART.LT, T);
    for (int32_t i = 1; i <= 12; ++i)
        if (tPlanet* cusp = CHART.GetHouse(i))
            cusp->SetLong(h.cusp[i]);
    if (h.houseType == HS_EQUAL && CHART.HOUSETYPE != HS_EQUAL)
        CHART.HOUSETYPE = HS_EQUAL;
}

void tCalc::Calc_Astroids(tChart& CHART) const
{
    const double time = CHART.TIME;
    const TCOORD earth = earthVector(time);
    const TCOORD earthLater = earthVector(time + kOneDayInCenturies);
    for (int32_t num = 25; num <= 29; ++num) {
        tPlanet* p = CHART.GetPlanet(num);
        if (!p)
            continue;
        const double now = asteroidLongitude(num, time + 1.0, earth);
        const double later = asteroidLongitude(num, time + kOneDayInCenturies + 1.0, earthLater);
        p->SetLong(now);
        p->RETRO = movesBackward(now, later);
    }
}

void tCalc::Calc_Chart(tChart& CHART) const
{
    if (CHART.DT.YEAR < 100)
        CHART.DT.YEAR = 2000;
    if (CHART.DT.MONTH < 1)
        CHART.DT.MONTH = 1;
    if (CHART.DT.DAY < 1)
        CHART.DT.DAY = 1;

    const double htu = universalTimeHm(CHART);
    const double hrd = (Int(htu) + Frac(htu) * 10.0 / 6.0) * kPi / 12.0;
    const double T = Time_From_2000(CHART, htu);
    CHART.ST = Sideral_Time(T, Degree_Rad(CHART.LG), hrd);
    CHART.TIME = T;

    Position_Planets(CHART, T, 0);
    Calc_Houses(CHART);

    const bool sidereal = CHART.ZODIAC != 0.0;
    if (sidereal)
        CHART.ZODIAC = kAyanamsaAtJ2000 + kAyanamsaPerCentury * T;
    for (const auto& item : CHART.LIST) {
        if (item->CALCTYPE == CALC_FIXEDSTAR) {
            // A star keeps its catalogue longitude; its shift is applied on
            // reading, so computing the chart again never moves it twice.
            item->SIDEREAL = sidereal ? CHART.ZODIAC : 0.0;
        } else if (sidereal) {
            item->SetLong(Recenter_0_360(item->GetLong() - CHART.ZODIAC));
        }
    }

    Calc_Astroids(CHART);
    CHART.COMPUTED = true;
}

int32_t tCalc::Sign_Number(double lonDeg) const
{
    return selvanta::Sign_Number(Fn_U(lonDeg));
}

double tCalc::Degrees_In_Sign(double lonDeg) const
{
    return Fn_U(lonDeg) - (Sign_Number(lonDeg) - 1) * 30.0;
}

void tCalc::Convert_Sign(double lonDeg, int32_t& SIGN, double& ANGLEINSIGN, int32_t DIGITS) const
{
    SIGN = Sign_Number(lonDeg);
    ANGLEINSIGN = Convert_To_60(Degrees_In_Sign(lonDeg), DIGITS);
}

double tCalc::Convert_Time(double angleRad, int32_t DIGITS) const
{
    return selvanta::Convert_Time(angleRad, DIGITS);
}

double tCalc::Recenter_0_360(double angleDeg) const
{
    return selvanta::Recenter_0_360(angleDeg);
}

}  // namespace selvanta
