#include "calc/Calc.h"

#include "calc/Asteroids.h"
#include "calc/CalcMath.h"
#include "calc/Houses.h"
#include "calc/Moon.h"
#include "calc/PlanetSeries.h"
#include "calc/TimeScale.h"
#include "model/Chart.h"
#include "model/TDT.h"

#include <cmath>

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

// Far enough from its stations a body's direction over the next day follows
// from where it stands against the Sun, and the day-later position is not
// needed. A body outside the Earth's orbit always moves forward within 90
// degrees of the Sun and backward around opposition; Mercury and Venus move
// forward away from their inferior conjunction. The limits below keep at
// least 8 degrees from every station the series show between the years 1000
// and 3000 (sampled every 0.9 days); outside those years, and where Pluto's
// correction starts or ends within the day, the day-later position decides.
enum class Direction { Unknown, Forward, Backward };

struct DirectionLimits {
    double forwardBelow;  // elongation from the Sun, degrees
    double backwardAbove;
};

constexpr double kKnownDirectionCenturies = 10.0;  // from J2000.0

constexpr DirectionLimits kOuterLimits[] = {
    {118.0, 157.0},  // Mars
    {103.0, 128.0},  // Jupiter
    {98.0, 120.0},   // Saturn
    {92.0, 115.0},   // Uranus
    {90.0, 112.0},   // Neptune
    {85.0, 114.0},   // Pluto
};
constexpr DirectionLimits kAsteroidLimits[] = {
    {89.0, 126.0},   // Chiron
    {111.0, 139.0},  // Ceres
    {102.0, 145.0},  // Pallas
    {106.0, 150.0},  // Juno
    {111.0, 144.0},  // Vesta
};
// Mercury and Venus: heliocentric angle from the Earth above which they move forward.
constexpr double kInnerForwardAbove[] = {61.0, 24.0};

// |remainder(d, 360)|: within a turn the same value comes from one exact
// subtraction (ties at 180 stay 180, as remainder's even quotient gives).
double angleFromZero(double d)
{
    const double a = std::fabs(d);
    if (a < 360.0)
        return a > 180.0 ? 360.0 - a : a;
    return std::fabs(std::remainder(d, 360.0));
}

Direction directionFromElongation(const DirectionLimits& limits, double lonDeg, double sunDeg)
{
    const double elongation = angleFromZero(lonDeg - sunDeg);
    if (elongation < limits.forwardBelow)
        return Direction::Forward;
    if (elongation > limits.backwardAbove)
        return Direction::Backward;
    return Direction::Unknown;
}

// Planet b (3..10) at jd from its geocentric and heliocentric longitudes.
Direction planetDirection(int32_t b, double T, double jd, double lonDeg, double helioDeg, double sunDeg)
{
    if (std::fabs(T) > kKnownDirectionCenturies)
        return Direction::Unknown;
    if (b <= 4) {
        const double fromEarth = angleFromZero(helioDeg - sunDeg - 180.0);
        return fromEarth > kInnerForwardAbove[b - 3] ? Direction::Forward : Direction::Unknown;
    }
    if (b == 10) {
        constexpr double kPlutoCorrectionEnds[] = {2415020.0, 2451545.0};
        for (const double edge : kPlutoCorrectionEnds)
            if (std::fabs(jd - edge) < 2.0)
                return Direction::Unknown;
    }
    return directionFromElongation(kOuterLimits[b - 5], lonDeg, sunDeg);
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

// The Sun's right ascension at T (radians), from its longitude on the
// ecliptic of date (Meeus, Astronomical Algorithms, eq. 13.3, latitude 0).
double sunRightAscension(double T)
{
    TPLARRAY lon{};
    planetLongitudes(lon, T * 36525.0 + 2451545.0, 0);
    const double lambda = degToRad(lon[1]);
    return std::atan2(std::sin(lambda) * std::cos(obliquityOfDate(T)), std::cos(lambda));
}

// A progressed chart's sidereal time: that of the birth moment at the chart's
// longitude, advanced by the progressed Sun's arc in right ascension since
// birth, so the angles move about a degree a year of life, as the Sun does.
double solarArcSiderealTime(double birthT, double progressedT, double lgRad)
{
    const double birthDays = birthT * 36525.0;  // from 2000-01-01 12:00 UT
    const double utRad = (birthDays + 0.5 - std::floor(birthDays + 0.5)) * kTwoPi;
    const double arc = sunRightAscension(progressedT) - sunRightAscension(birthT);
    double st = std::fmod(Sideral_Time(birthT, lgRad, utRad) + arc, kTwoPi);
    if (st < 0.0)
        st += kTwoPi;
    return st;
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
    if (NUM != 0) {
        PrPositionPlanets(lon, lat, jd, NUM);
        setLong(CHART, NUM, lon[NUM]);
        return;
    }
    TPLARRAY helio{};
    chartPlanetPositions(lon, lat, helio, jd);
    for (int32_t i = 1; i <= 10; ++i) {
        if (tPlanet* p = CHART.GetPlanet(i)) {
            p->SetLong(lon[i]);
            p->LAT = lat[i];
        }
    }
    lunarTheory(CHART, T);

    uint32_t unknown = 0;
    for (int32_t i = 3; i <= 10; ++i) {
        tPlanet* p = CHART.GetPlanet(i);
        if (!p)
            continue;
        const Direction d = planetDirection(i, T, jd, lon[i], helio[i], lon[1]);
        if (d == Direction::Unknown)
            unknown |= 1u << i;
        else
            p->RETRO = d == Direction::Backward;
    }
    if (unknown == 0)
        return;
    TPLARRAY later{};
    planetLongitudes(later, jd + 1.0, unknown);
    for (int32_t i = 3; i <= 10; ++i)
        if (unknown & (1u << i))
            CHART.GetPlanet(i)->RETRO = movesBackward(lon[i], later[i]);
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
    int nums[5];
    tPlanet* objects[5];
    int count = 0;
    for (int32_t num = 25; num <= 29; ++num)
        if (tPlanet* p = CHART.GetPlanet(num)) {
            nums[count] = num;
            objects[count++] = p;
        }
    double now[5];
    TCOORD earth;
    asteroidLongitudes(time, nums, count, now, earth);
    const double sunDeg = radToDeg(std::atan2(earth.Y, earth.X));
    const bool knownYears = std::fabs(time) <= kKnownDirectionCenturies;
    int undecided[5];
    int later = 0;
    for (int i = 0; i < count; ++i) {
        tPlanet* p = objects[i];
        p->SetLong(now[i]);
        const Direction d =
            knownYears ? directionFromElongation(kAsteroidLimits[nums[i] - 25], now[i], sunDeg) : Direction::Unknown;
        if (d == Direction::Unknown)
            undecided[later++] = i;
        else
            p->RETRO = d == Direction::Backward;
    }
    if (later == 0)
        return;
    int laterNums[5];
    for (int k = 0; k < later; ++k)
        laterNums[k] = nums[undecided[k]];
    double dayLater[5];
    TCOORD earthLater;
    asteroidLongitudes(time + kOneDayInCenturies, laterNums, later, dayLater, earthLater);
    for (int k = 0; k < later; ++k)
        objects[undecided[k]]->RETRO = movesBackward(now[undecided[k]], dayLater[k]);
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
    if (CHART.PROGRESSION && CHART.PROGRESSION->progressedDT == CHART.DT)
        CHART.ST = solarArcSiderealTime(CHART.PROGRESSION->birthTime, T, Degree_Rad(CHART.LG));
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
