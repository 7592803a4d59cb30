#include "calc/TransitSearch.h"

#include "calc/AspectOptions.h"
#include "calc/AspectTable.h"
#include "calc/Moon.h"
#include "calc/PlanetSeries.h"
#include "calc/TransitOrbits.h"
#include "model/Chart.h"
#include "model/Error.h"
#include "model/Numeric.h"

#include <algorithm>
#include <cmath>

namespace selvanta {

namespace {

constexpr double kDay = 1.0 / 36525.0;  // one day in Julian centuries
constexpr double kAyanamsaAtJ2000 = 23.8530556;
constexpr double kAyanamsaPerCentury = 1.391;
constexpr double kExact = 0.01;          // degrees: a refined moment is this close or it is dropped
// Degrees the refinement aims at, so one crossing found from two samples
// lands on one moment (and one day).
constexpr double kTight = 1e-6;
constexpr double kSearchWidening = 0.3;  // degrees each side of two successive samples

// Largest motion of Saturn, Uranus, Neptune and Pluto (degrees per century)
// and the orbs that widen their reach.
constexpr double SPEED[4] = {1170.0, 450.0, 270.0, 270.0};
constexpr double TRANSORB[4] = {8.0, 6.0, 5.0, 5.0};

// d brought toward [-90, 90]: 360 off while above 90, then 360 on while below -90.
double intoQuarter(double d)
{
    while (d > 90.0)
        d -= 360.0;
    while (d < -90.0)
        d += 360.0;
    return d;
}

bool movedBackward(double now, double later)
{
    return std::remainder(later - now, 360.0) < 0.0;
}

}  // namespace

double tTransitsBase::seriesLongitude(int32_t body, double T) const
{
    ++evaluations_;
    if (body == 2) {
        double moon = 0, apogee = 0, node = 0;
        tMoon().Calc(T, moon, apogee, node);
        return moon;
    }
    TPLARRAY lon{}, lat{};
    PrPositionPlanets(lon, lat, T * 36525.0 + 2451545.0, body);
    return lon[body];
}

double tTransitsBase::sampleLongitude(int32_t body, double T) const
{
    if (body >= 5 || body == 2)
        return seriesLongitude(body, T);
    ++evaluations_;
    TCOORD earth;
    double sun = 0.0;
    orbits::tEarth().Calc(T, earth, sun);
    return body == 1 ? sun : orbits::planetLongitude(body, T, earth);
}

void tTransitsBase::PositionPlanets(tPosRec& POS, const TSHOWTRANSIT& YESNO, bool RET) const
{
    const double T = POS.TIME;
    TCOORD earth, earthLater;
    double sun = 0.0;
    orbits::tEarth().Calc(T, earth, sun);
    ++evaluations_;
    POS.PLANETS[1] = sun;
    if (YESNO[2]) {
        tMoon().Calc(T, POS.PLANETS[2], POS.PLANETS[11], POS.PLANETS[12]);
        ++evaluations_;
    }
    if (RET)
        orbits::tEarth().Calc(T + kDay, earthLater, sun);
    for (int32_t b = 3; b <= 10; ++b) {
        if (!YESNO[b])
            continue;
        if (b <= 4) {
            POS.PLANETS[b] = orbits::planetLongitude(b, T, earth);
            ++evaluations_;
        } else {
            POS.PLANETS[b] = seriesLongitude(b, T);
        }
        if (RET) {
            const double later = b <= 4 ? orbits::planetLongitude(b, T + kDay, earthLater)
                                        : seriesLongitude(b, T + kDay);
            if (b <= 4)
                ++evaluations_;
            POS.RETRO[b] = movedBackward(POS.PLANETS[b], later);
        }
    }
}

int tTransits::Compare(double LOWER, double UPPER, double KEY, double ORB)
{
    double lo, hi;
    if (UPPER <= LOWER) {
        lo = LOWER + ORB;
        hi = UPPER - ORB;
    } else {
        lo = LOWER - ORB;
        hi = UPPER + ORB;
    }
    if (hi > lo && (KEY < lo || KEY > hi) && std::fabs(lo - KEY) < 180.0)
        return 0;
    if (lo < KEY && KEY < hi && std::fabs(lo - hi) < 180.0)
        return 1;
    if (std::fabs(lo - hi) > 180.0) {
        if (hi <= lo)
            hi += 360.0;
        else
            lo += 360.0;
    }
    double k = KEY;
    if (k > 360.0)
        k -= 360.0;
    if (k < 0.0)
        k += 360.0;
    if (k < lo - 180.0)
        k += 360.0;
    if (lo < k && k < hi)
        return 1;
    if (hi < k && k < lo)
        return -1;
    return 0;
}

void tTransits::Calc(const tChart& ACHART, tTransitsCollection& ATRANSITS, const tTransitParms& APARMS)
{
    if (APARMS.PERIOD < 0)
        throw RangeError("Range check error: negative transit period");
    CHART = &ACHART;
    TRANSITSCOL = &ATRANSITS;
    YESNO = APARMS.YESNO;
    {
        tChart start;
        start.AssignParms(APARMS);
        TIMEBEGIN = Time_From_2000(start, 0.0) - kDay;
    }
    PERIOD = APARMS.PERIOD * 32.0 * kDay;
    TIMEEND = TIMEBEGIN + PERIOD;
    MakePosArray();
    InRange();
    BuildTable();
    SearchTrans();
    FineTune();
    BeginDate();
    EndDate();
}

void tTransits::MakePosArray()
{
    POSSTEP = 16;
    const int32_t stepOf[11] = {0, 0, 1, 4, 6, 8, 0, 0, 0, 0, 0};
    for (int32_t b = 10; b >= 2; --b)
        if (YESNO[b] && stepOf[b] != 0)
            POSSTEP = stepOf[b];
    POSBEGIN = POSCUR = 0;
    POSEND = checkedInt32(roundEven(PERIOD / (POSSTEP * kDay)) + int64_t{1});
    POSITIONS.assign(static_cast<size_t>(POSEND) + 1, tPosRec{});
}

const tPosRec& tTransits::PosAt(int32_t POS) const
{
    return POSITIONS[static_cast<size_t>(std::min(POS, POSEND))];
}

double tTransits::aspectPoint(int32_t n, int32_t k, double T) const
{
    const double shift = CHART->ZODIAC != 0.0 ? kAyanamsaAtJ2000 + kAyanamsaPerCentury * T : 0.0;
    return CHART->GetPlanetLG(n) + shift + ASMA[static_cast<size_t>(k)];
}

namespace {

bool shownNatal(const tChart& chart, int32_t n)
{
    const tPlanet* p = chart.GetPlanet(n);
    return p && p->GetShowAspect();
}

}  // namespace

void tTransits::InRange()
{
    tPosRec& first = POSITIONS[0];
    first.TIME = TIMEBEGIN;
    PositionPlanets(first, YESNO, false);
    AspectOptions& options = AspectOptions::current();
    for (int32_t b = 7; b <= 10; ++b) {
        if (!YESNO[b])
            continue;
        const double reach = first.PLANETS[b] + SPEED[b - 7] * PERIOD;
        bool hit = false;
        for (int32_t k = 1; k <= ASMA_SEARCHED && !hit; ++k) {
            if (!options.GetShowTransit(aspectOfEntry(k)))
                continue;
            for (int32_t n = 1; n <= 24 && !hit; ++n)
                if (shownNatal(*CHART, n))
                    hit = Compare(first.PLANETS[b], reach, aspectPoint(n, k, TIMEBEGIN), TRANSORB[b - 7]) != 0;
        }
        if (!hit)
            YESNO[b] = false;
    }
}

void tTransits::BuildTable()
{
    for (int32_t i = 1; i <= POSEND; ++i) {
        tPosRec& s = POSITIONS[static_cast<size_t>(i)];
        s.TIME = TIMEBEGIN + i * POSSTEP * kDay;
        PositionPlanets(s, YESNO, false);
    }
}

void tTransits::SearchTrans()
{
    AspectOptions& options = AspectOptions::current();
    std::vector<int32_t> entries;
    for (int32_t k = 1; k <= ASMA_SEARCHED; ++k)
        if (k != 9 && options.GetShowTransit(aspectOfEntry(k)))  // entry 9 (-180) is the point of entry 10
            entries.push_back(k);
    std::vector<int32_t> natal;
    for (int32_t n = 1; n <= 24; ++n)
        if (shownNatal(*CHART, n))
            natal.push_back(n);

    for (int32_t i = 1; i <= POSEND; ++i) {
        const tPosRec& before = PosAt(i - 1);
        const tPosRec& now = PosAt(i);
        TDT day;
        Time_To_Date(day, now.TIME);
        ReConvertDateTime(day);
        for (int32_t b = 1; b <= 10; ++b) {
            if (!YESNO[b])
                continue;
            for (const int32_t k : entries)
                for (const int32_t n : natal) {
                    if (Compare(before.PLANETS[b], now.PLANETS[b], aspectPoint(n, k, now.TIME), kSearchWidening) == 0)
                        continue;
                    tTransitrec rec;
                    rec.PLANET1 = b;
                    rec.PLANET2 = n;
                    rec.SORT = k;
                    rec.DT = day;
                    rec.TIME = now.TIME;
                    WORKTRANSITS.Add(rec);
                }
        }
    }
}

double tTransits::offset(const tTransitrec& rec, double T) const
{
    return std::remainder(aspectPoint(rec.PLANET2, rec.SORT, T) - sampleLongitude(rec.PLANET1, T), 360.0);
}

// The crossing between two samples when the body's distance from the point
// changes sign there (regula falsi, Illinois variant).
std::optional<double> tTransits::bracketRoot(const tTransitrec& rec, double ta, double tb) const
{
    double fa = offset(rec, ta);
    double fb = offset(rec, tb);
    if (fa * fb > 0.0 || std::fabs(fa) > 90.0 || std::fabs(fb) > 90.0)
        return std::nullopt;
    double best = std::fabs(fa) < std::fabs(fb) ? ta : tb;
    double bestOffset = std::min(std::fabs(fa), std::fabs(fb));
    int side = 0;
    for (int pass = 0; pass < 100 && bestOffset >= kTight && fa != fb; ++pass) {
        const double t = (ta * fb - tb * fa) / (fb - fa);
        const double f = offset(rec, t);
        if (std::fabs(f) < bestOffset) {
            best = t;
            bestOffset = std::fabs(f);
        }
        if (f * fb > 0.0) {
            tb = t;
            fb = f;
            if (side == -1)
                fa /= 2.0;
            side = -1;
        } else {
            ta = t;
            fa = f;
            if (side == 1)
                fb /= 2.0;
            side = 1;
        }
    }
    if (bestOffset < kExact)
        return best;
    return std::nullopt;
}

// Newton's steps from the later sample with the body's measured signed
// speed, for a point the samples passed within the widening only. A root
// farther than a step from the interval belongs to another interval's sign
// change. Fails rather than report a moment that is not exact (a body
// stationary near the point).
std::optional<double> tTransits::newtonRoot(const tTransitrec& rec, double ta, double tb) const
{
    const double h = 0.1 * kDay;
    const double maxStep = POSSTEP * kDay;
    double T = tb;
    for (int pass = 0; pass <= 100; ++pass) {
        const double d = offset(rec, T);
        if (std::fabs(d) < kTight)
            return T;
        const double v = std::remainder(d - offset(rec, T + h), 360.0) / h;
        const double next = v == 0.0 ? T : T + std::clamp(d / v, -maxStep, maxStep);
        if (next < ta - maxStep || next > tb + maxStep)
            return std::nullopt;
        if (next == T)
            return std::fabs(d) < kExact ? std::optional<double>(T) : std::nullopt;
        T = next;
    }
    return std::fabs(offset(rec, T)) < kExact ? std::optional<double>(T) : std::nullopt;
}

bool tTransits::retroAt(int32_t b, double T) const
{
    if (b <= 2)
        return false;
    const double later = b <= 4 ? 1.0 : 4.0;  // days
    return movedBackward(sampleLongitude(b, T), sampleLongitude(b, T + later * kDay));
}

void tTransits::FineTune()
{
    AspectOptions& options = AspectOptions::current();
    for (const tTransitrec& work : WORKTRANSITS) {
        const double tb = work.TIME;
        const double ta = tb - POSSTEP * kDay;
        std::optional<double> root = bracketRoot(work, ta, tb);
        if (!root)
            root = newtonRoot(work, ta, tb);
        if (!root || *root <= TIMEBEGIN - kDay || *root >= TIMEEND + kDay)
            continue;
        // The moment must lie within the orb; an exact root always does,
        // unless the (whole-degree) orb is 0.
        const int32_t orb = options.GetTransitOrb(work.PLANET1, aspectOfEntry(work.SORT));
        if (orb <= 0)
            continue;
        tTransitrec rec = work;
        rec.TIME = *root;
        rec.ORB = orb;
        Time_To_Date(rec.DT, rec.TIME);
        ReConvertDateTime(rec.DT);
        rec.RETRO = retroAt(rec.PLANET1, rec.TIME);
        TRANSITSCOL->Add(rec);
    }
}

// The moment near the exact one at which body b stands ORB from its exact
// position, searched backward (direction -1) or forward (+1) with the series.
double tTransits::orbLimit(const tTransitrec& rec, double direction) const
{
    const int32_t b = rec.PLANET1;
    const double f = b <= 2 ? 8.0 : (b <= 4 ? 6.0 : (b <= 6 ? 2.0 : 1.0));
    const double p = seriesLongitude(b, rec.TIME);
    double T = rec.TIME;
    double s = direction * b / (f * 36525.0);
    double d = 0.0;
    for (int step = 0; step <= 100; ++step) {
        T += s;
        d = intoQuarter(seriesLongitude(b, T) - p);
        if (std::fabs(d) > rec.ORB)
            break;
    }
    const auto beyondOrb = [&](double dist) { return dist < 0.0 ? dist + rec.ORB : dist - rec.ORB; };
    d = beyondOrb(d);
    s = -s / 3.0;
    for (int pass = 1; pass <= 101; ++pass) {
        const double previous = d;
        T += s;
        d = beyondOrb(intoQuarter(seriesLongitude(b, T) - p));
        if (std::fabs(d) > std::fabs(previous))
            s = -s / 2.1;
        if (std::fabs(d) < kExact)
            break;
    }
    return T;
}

void tTransits::BeginDate()
{
    for (tTransitrec& rec : *TRANSITSCOL) {
        Time_To_Date(rec.BEGINDT, orbLimit(rec, -1.0));
        ReConvertDateTime(rec.BEGINDT);
    }
}

void tTransits::EndDate()
{
    for (tTransitrec& rec : *TRANSITSCOL) {
        Time_To_Date(rec.ENDDT, orbLimit(rec, 1.0));
        ReConvertDateTime(rec.ENDDT);
    }
}

}  // namespace selvanta
