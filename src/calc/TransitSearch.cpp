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
#include <cstring>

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
// Where a body's motion turns between two samples it may pass beyond both
// and back (Mercury up to 0.4 degrees in its 4-day step).
constexpr double kTurnWidening = 1.0;
constexpr double kMinute = kDay / 1440.0;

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

// Fastest motion of each body in the series (degrees per day; measured over
// the years 900 to 3100, where the largest were 1.02, 15.37, 2.20, 1.26,
// 0.79, 0.243, 0.131, 0.064 and 0.038), with a margin. Pluto has none: its
// correction jumps in 1900 and 2000.
constexpr double kMaxSpeed[11] = {0.0, 1.2, 17.0, 2.6, 1.5, 1.0, 0.3, 0.16, 0.08, 0.05, 0.0};
constexpr double kMaxSpeedCenturies = 10.0;  // from J2000.0, each way

// Largest fourth derivative of each body's longitude (degrees per day^4)
// within kMaxSpeedCenturies, for the error bound of a cubic through four
// positions. The Moon's from the lunar theory: the sum of |coefficient| x
// rate^4 over its periodic terms is 0.0693 (the quadratic parts of the
// arguments add nothing that shows). The others ten times the largest
// fourth differences of the series over the years 1000-3000 (steps of 0.125
// to 2 days): 3.9e-6, 0.0096, 3.6e-4, 4.7e-5, 3.3e-6, 1.3e-6, 4.9e-7, 2.8e-7
// and 2.7e-7 for the Sun, Mercury .. Pluto; Pluto's away from the ends of
// its correction (1900 and 2000), where it jumps.
constexpr double kFourthDerivative[11] = {0.0, 4e-5, 0.08, 0.1, 0.004, 5e-4, 4e-5, 2e-5, 5e-6, 3e-6, 3e-6};

// Whether body b's series longitude has the fourth derivative above from
// moment a to moment c (either order).
bool smoothBetween(int32_t b, double a, double c)
{
    const double from = std::min(a, c) - kDay;
    const double to = std::max(a, c) + kDay;
    if (from < -kMaxSpeedCenturies || to > kMaxSpeedCenturies)
        return false;
    return b != 10 || !((from <= -1.0 && to >= -1.0) || (from <= 0.0 && to >= 0.0));
}

// What rounding adds between a cubic through computed positions and a
// computed position, degrees (within 10 centuries the positions are good to
// 1e-8 degrees, the cubic's weights add up to less than 50 where it is used).
constexpr double kCubicSlack = 1e-5;

// A body's distance from a point between four computed moments: the cubic
// through them, with a bound of how far a computed distance can lie from it
// (the interpolation remainder). x counts refinement steps from the first
// moment.
class DistanceCubic {
public:
    DistanceCubic(const double (&x)[4], const double (&dist)[4], double stepDays, double fourthDerivative)
    {
        // Newton's divided differences
        double c[4] = {dist[0], dist[1], dist[2], dist[3]};
        for (int k = 1; k < 4; ++k)
            for (int i = 3; i >= k; --i)
                c[i] = (c[i] - c[i - 1]) / (x[i] - x[i - k]);
        for (int i = 0; i < 4; ++i) {
            x_[i] = x[i];
            c_[i] = c[i];
        }
        const double h2 = stepDays * stepDays;
        remainder_ = fourthDerivative / 24.0 * h2 * h2;
    }

    // Where the bound is small enough to be useful.
    static bool covers(double x) { return x >= -1.0 && x <= 5.0; }

    double at(double x, double& bound) const
    {
        const double u0 = x - x_[0], u1 = x - x_[1], u2 = x - x_[2], u3 = x - x_[3];
        bound = remainder_ * std::fabs(u0 * u1 * u2 * u3) + kCubicSlack;
        return c_[0] + u0 * (c_[1] + u1 * (c_[2] + u2 * c_[3]));
    }

private:
    double x_[4];
    double c_[4];
    double remainder_;
};

}  // namespace

tTransitsBase::Remembered& tTransitsBase::slotOf(int32_t key, double T) const
{
    constexpr int kSlotBits = 10;
    if (remembered_.empty())
        remembered_.assign(size_t{1} << kSlotBits, Remembered{0.0, 0.0, 0});
    uint64_t bits = 0;
    std::memcpy(&bits, &T, sizeof bits);
    const uint64_t mixed = (bits ^ static_cast<uint64_t>(key)) * 0x9E3779B97F4A7C15ull;
    return remembered_[static_cast<size_t>(mixed >> (64 - kSlotBits))];
}

bool tTransitsBase::Remembered::holds(int32_t wanted, double at) const
{
    return key == wanted && std::memcmp(&T, &at, sizeof at) == 0;
}

template <typename Compute>
double tTransitsBase::remembered(int32_t key, double T, Compute compute) const
{
    Remembered& slot = slotOf(key, T);
    if (slot.holds(key, T))
        return slot.lonDeg;
    ++evaluations_;
    slot = {T, compute(), key};
    return slot.lonDeg;
}

void tTransitsBase::seriesLongitudes(double T, uint32_t bodies, double* lonDeg) const
{
    uint32_t missing = 0;
    for (int32_t b = 5; b <= 10; ++b) {
        if (!(bodies & (1u << b)))
            continue;
        const Remembered& slot = slotOf(16 + b, T);
        if (slot.holds(16 + b, T))
            lonDeg[b] = slot.lonDeg;
        else
            missing |= 1u << b;
    }
    if (missing == 0)
        return;
    // One pass of the series for all of them: the Sun and the arguments are
    // shared, and each body's sums are those it has alone.
    TPLARRAY lon{};
    planetLongitudes(lon, T * 36525.0 + 2451545.0, missing);
    for (int32_t b = 5; b <= 10; ++b)
        if (missing & (1u << b)) {
            ++evaluations_;
            lonDeg[b] = lon[b];
            slotOf(16 + b, T) = {T, lon[b], 16 + b};
        }
}

double tTransitsBase::seriesLongitude(int32_t body, double T) const
{
    return remembered(16 + body, T, [&] {
        if (body == 2) {
            double moon = 0, apogee = 0, node = 0;
            tMoon().Calc(T, moon, apogee, node);
            return moon;
        }
        TPLARRAY lon{};
        planetLongitudes(lon, T * 36525.0 + 2451545.0, 1u << body);
        return lon[body];
    });
}

double tTransitsBase::sampleLongitude(int32_t body, double T) const
{
    if (body >= 5 || body == 2)
        return seriesLongitude(body, T);
    return remembered(body, T, [&] {
        TCOORD earth;
        double sun = 0.0;
        orbits::tEarth().Calc(T, earth, sun);
        return body == 1 ? sun : orbits::planetLongitude(body, T, earth);
    });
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
    uint32_t series = 0;
    for (int32_t b = 5; b <= 10; ++b)
        if (YESNO[b])
            series |= 1u << b;
    double later[13] = {};
    seriesLongitudes(T, series, POS.PLANETS.data());
    if (RET) {
        orbits::tEarth().Calc(T + kDay, earthLater, sun);
        seriesLongitudes(T + kDay, series, later);
    }
    for (int32_t b = 3; b <= 10; ++b) {
        if (!YESNO[b])
            continue;
        if (b <= 4) {
            POS.PLANETS[b] = orbits::planetLongitude(b, T, earth);
            ++evaluations_;
            if (RET) {
                later[b] = orbits::planetLongitude(b, T + kDay, earthLater);
                ++evaluations_;
            }
        }
        if (RET)
            POS.RETRO[b] = movedBackward(POS.PLANETS[b], later[b]);
    }
}

int tTransits::Compare(double LOWER, double UPPER, double KEY, double ORB)
{
    // On the circle: the step is the shortest way from LOWER to UPPER (a
    // step never covers half a turn), so a step across 0 Aries keeps its
    // direction, and the widened arc may wrap.
    const double motion = std::remainder(UPPER - LOWER, 360.0);
    const int direction = motion > 0.0 ? 1 : -1;
    const double from = (direction > 0 ? LOWER : UPPER) - ORB;
    const double span = std::fabs(motion) + 2.0 * ORB;
    double along = std::fmod(KEY - from, 360.0);
    if (along < 0.0)
        along += 360.0;
    return along > 0.0 && along < span ? direction : 0;
}

void tTransits::Calc(const tChart& ACHART, tTransitsCollection& ATRANSITS, const tTransitParms& APARMS,
                     const AspectOrbs& AORBS)
{
    if (APARMS.PERIOD < 0)
        throw RangeError("Range check error: negative transit period");
    CHART = &ACHART;
    ORBS = &AORBS;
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
    MarkTurns();
    SearchTrans();
    FineTune();
    OrbDates();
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
    const AspectOrbs& options = *ORBS;
    for (int32_t b = 7; b <= 10; ++b) {
        if (!YESNO[b])
            continue;
        const double reach = first.PLANETS[b] + SPEED[b - 7] * PERIOD;
        // Compare takes the shorter way round: a body that may travel half
        // a turn or more over a long period is simply kept.
        bool hit = SPEED[b - 7] * PERIOD + 2.0 * TRANSORB[b - 7] >= 180.0;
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

// A turn between samples i - 1 and i shows as a change of direction among
// the steps i - 1, i and i + 1 (two turns are weeks apart, more than three
// steps); the positions one step outside the table are computed.
void tTransits::MarkTurns()
{
    turns_.assign(static_cast<size_t>(POSEND) + 1, {});
    for (int32_t b = 3; b <= 10; ++b) {
        if (!YESNO[b])
            continue;
        const auto lonAt = [&](int32_t j) {
            return j < 0 || j > POSEND ? sampleLongitude(b, TIMEBEGIN + j * POSSTEP * kDay)
                                       : POSITIONS[static_cast<size_t>(j)].PLANETS[b];
        };
        // forward[j]: the step from sample j - 1 to sample j, j = 0..POSEND + 1
        std::vector<bool> forward(static_cast<size_t>(POSEND) + 2);
        double previous = lonAt(-1);
        for (int32_t j = 0; j <= POSEND + 1; ++j) {
            const double now = lonAt(j);
            forward[static_cast<size_t>(j)] = !movedBackward(previous, now);
            previous = now;
        }
        for (int32_t i = 1; i <= POSEND; ++i) {
            const auto step = static_cast<size_t>(i);
            turns_[step][static_cast<size_t>(b)] =
                forward[step - 1] != forward[step] || forward[step] != forward[step + 1];
        }
    }
}

void tTransits::SearchTrans()
{
    const AspectOrbs& options = *ORBS;
    std::vector<int32_t> entries;
    for (int32_t k = 1; k <= ASMA_SEARCHED; ++k)
        // Entry 2 (360) is the point of entry 1, entry 9 (-180) that of entry 10.
        if (k != 2 && k != 9 && options.GetShowTransit(aspectOfEntry(k)))
            entries.push_back(k);
    std::vector<int32_t> natal;
    for (int32_t n = 1; n <= 24; ++n)
        if (shownNatal(*CHART, n))
            natal.push_back(n);

    // The aspect points (before any sidereal shift) in the order the records
    // are made, and sorted around the circle, so a step tests only the
    // points its arc can reach.
    struct Point {
        double lonDeg;  // [0, 360]
        int32_t pair;   // index into pairs
    };
    std::vector<std::pair<int32_t, int32_t>> pairs;  // entry, natal object
    std::vector<Point> around;
    for (const int32_t k : entries)
        for (const int32_t n : natal) {
            around.push_back({normalizeLongitude(CHART->GetPlanetLG(n) + ASMA[static_cast<size_t>(k)]),
                              static_cast<int32_t>(pairs.size())});
            pairs.emplace_back(k, n);
        }
    std::sort(around.begin(), around.end(), [](const Point& a, const Point& b) { return a.lonDeg < b.lonDeg; });
    const auto firstAtOrAbove = [&](double lonDeg) {
        return std::lower_bound(around.begin(), around.end(), lonDeg,
                                [](const Point& p, double v) { return p.lonDeg < v; });
    };
    // Rounding between a point and its sorted copy stays far below this.
    constexpr double kSlack = 1e-6;
    const bool sidereal = CHART->ZODIAC != 0.0;

    std::vector<int32_t> hits;
    for (int32_t i = 1; i <= POSEND; ++i) {
        const tPosRec& before = PosAt(i - 1);
        const tPosRec& now = PosAt(i);
        std::optional<TDT> day;  // of the later sample, once a step has hits
        const double shift = sidereal ? kAyanamsaAtJ2000 + kAyanamsaPerCentury * now.TIME : 0.0;
        for (int32_t b = 1; b <= 10; ++b) {
            if (!YESNO[b])
                continue;
            const double widening =
                turns_[static_cast<size_t>(i)][static_cast<size_t>(b)] ? kTurnWidening : kSearchWidening;
            // The arc Compare accepts, a little wider.
            const double motion = std::remainder(now.PLANETS[b] - before.PLANETS[b], 360.0);
            const double from = normalizeLongitude((motion > 0.0 ? before.PLANETS[b] : now.PLANETS[b]) - widening
                                                   - shift - kSlack);
            const double to = from + std::fabs(motion) + 2.0 * widening + 2.0 * kSlack;
            hits.clear();
            const auto test = [&](auto first, auto last) {
                for (auto it = first; it != last; ++it) {
                    const auto [k, n] = pairs[static_cast<size_t>(it->pair)];
                    if (Compare(before.PLANETS[b], now.PLANETS[b], aspectPoint(n, k, now.TIME), widening) != 0)
                        hits.push_back(it->pair);
                }
            };
            test(firstAtOrAbove(from), to >= 360.0 ? around.end() : firstAtOrAbove(to));
            if (to >= 360.0)
                test(around.begin(), firstAtOrAbove(std::min(to - 360.0, from)));
            std::sort(hits.begin(), hits.end());
            if (!hits.empty() && !day) {
                day.emplace();
                Time_To_Date(*day, now.TIME);
                ReConvertDateTime(*day);
            }
            for (const int32_t pair : hits) {
                tTransitrec rec;
                rec.PLANET1 = b;
                rec.PLANET2 = pairs[static_cast<size_t>(pair)].second;
                rec.SORT = pairs[static_cast<size_t>(pair)].first;
                rec.DT = *day;
                rec.TIME = now.TIME;
                WORKTRANSITS.push_back(rec);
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
std::optional<double> tTransits::bracketRoot(const tTransitrec& rec, double ta, double fa, double tb, double fb) const
{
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

// A moment between ta and tb at which the body stands on the other side of
// the point than at both (side: the sign of the distance there), found by a
// golden-section search for the body's farthest reach.
std::optional<double> tTransits::pastThePoint(const tTransitrec& rec, double ta, double tb, double side) const
{
    constexpr double kGold = 0.6180339887498949;
    double c = tb - kGold * (tb - ta);
    double d = ta + kGold * (tb - ta);
    double fc = side * offset(rec, c);
    double fd = side * offset(rec, d);
    while (tb - ta > kMinute) {
        if (fc <= 0.0)
            return c;
        if (fd <= 0.0)
            return d;
        if (fc < fd) {
            tb = d;
            d = c;
            fd = fc;
            c = tb - kGold * (tb - ta);
            fc = side * offset(rec, c);
        } else {
            ta = c;
            c = d;
            fc = fd;
            d = ta + kGold * (tb - ta);
            fd = side * offset(rec, d);
        }
    }
    return std::nullopt;
}

// Whether newtonRoot fails for a record of body 5..10 at sample `step`,
// shown with a cubic through the samples two before to one after it: at each
// of its (at most three) steps the distance and speed lie far enough from
// zero that the step goes a whole sample step on, and the last leaves the
// interval. False where anything is in doubt.
bool tTransits::newtonFails(const tTransitrec& rec, double ta, double tb, size_t step) const
{
    const int32_t b = rec.PLANET1;
    if (b < 5 || step < 2 || step + 1 > static_cast<size_t>(POSEND))
        return false;
    const double h = 0.1 * kDay;
    const double maxStep = POSSTEP * kDay;
    const tPosRec* samples[4];
    for (int j = 0; j < 4; ++j)
        samples[j] = &POSITIONS[step - 2 + static_cast<size_t>(j)];
    if (samples[2]->TIME != tb || !smoothBetween(b, samples[0]->TIME, samples[3]->TIME + h))
        return false;
    double x[4], lon[4];
    const double origin = samples[2]->PLANETS[static_cast<size_t>(b)];
    for (int j = 0; j < 4; ++j) {
        x[j] = (samples[j]->TIME - tb) / maxStep;
        lon[j] = origin + std::remainder(samples[j]->PLANETS[static_cast<size_t>(b)] - origin, 360.0);
    }
    const DistanceCubic cubic(x, lon, POSSTEP, kFourthDerivative[b]);
    // offset() from the cubic, and how far the computed one may lie from it
    const auto offsetNear = [&](double T, double& bound) {
        return std::remainder(aspectPoint(rec.PLANET2, rec.SORT, T) - cubic.at((T - tb) / maxStep, bound), 360.0);
    };
    double T = tb;
    for (int pass = 0; pass < 3; ++pass) {
        double bound = 0.0, laterBound = 0.0;
        const double d = offsetNear(T, bound);
        const double v = (d - offsetNear(T + h, laterBound)) / h;
        const double vBound = (bound + laterBound) / h;
        if (std::fabs(d) - bound <= std::max(kTight, maxStep * (std::fabs(v) + vBound)) || std::fabs(v) <= vBound)
            return false;
        const double next = T + ((d > 0.0) == (v > 0.0) ? maxStep : -maxStep);
        if (next < ta - maxStep || next > tb + maxStep)
            return true;
        T = next;
    }
    return false;
}

std::vector<double> tTransits::roots(const tTransitrec& rec) const
{
    const double tb = rec.TIME;
    const double ta = tb - POSSTEP * kDay;
    const auto step = static_cast<size_t>(std::nearbyint((tb - TIMEBEGIN) / (POSSTEP * kDay)));
    // The samples hold the body at these moments already (the same model).
    const auto offsetAt = [&](double T, size_t sample) {
        if (sample < POSITIONS.size() && POSITIONS[sample].TIME == T)
            return std::remainder(aspectPoint(rec.PLANET2, rec.SORT, T)
                                      - POSITIONS[sample].PLANETS[static_cast<size_t>(rec.PLANET1)],
                                  360.0);
        return offset(rec, T);
    };
    const double fa = step >= 1 ? offsetAt(ta, step - 1) : offset(rec, ta);
    const double fb = offsetAt(tb, step);
    const bool turns = step < turns_.size() && turns_[step][static_cast<size_t>(rec.PLANET1)];
    if (turns && fa * fb > 0.0 && std::fabs(fa) <= 90.0 && std::fabs(fb) <= 90.0) {
        // Beyond the point and back between the samples: two crossings.
        if (const auto tm = pastThePoint(rec, ta, tb, fa > 0.0 ? 1.0 : -1.0)) {
            const double fm = offset(rec, *tm);
            std::vector<double> found;
            for (const auto& root : {bracketRoot(rec, ta, fa, *tm, fm), bracketRoot(rec, *tm, fm, tb, fb)})
                if (root)
                    found.push_back(*root);
            return found;
        }
    }
    std::optional<double> root = bracketRoot(rec, ta, fa, tb, fb);
    if (!root && !newtonFails(rec, ta, tb, step))
        root = newtonRoot(rec, ta, tb);
    if (root)
        return {*root};
    return {};
}

void tTransits::FineTune()
{
    const AspectOrbs& options = *ORBS;
    firstAdded_ = static_cast<size_t>(TRANSITSCOL->Count());
    exactLon_.clear();
    for (const tTransitrec& work : WORKTRANSITS) {
        // The moment must lie within the orb; an exact root always does,
        // unless the (whole-degree) orb is 0.
        const int32_t orb = options.GetTransitOrb(work.PLANET1, aspectOfEntry(work.SORT));
        if (orb <= 0)
            continue;
        for (const double root : roots(work)) {
            if (root <= TIMEBEGIN - kDay || root >= TIMEEND + kDay)
                continue;
            tTransitrec rec = work;
            rec.TIME = root;
            rec.ORB = orb;
            Time_To_Date(rec.DT, rec.TIME);
            ReConvertDateTime(rec.DT);
            // The list keeps the first transit of a day and pair of bodies.
            if (TRANSITSCOL->Holds(rec))
                continue;
            rec.RETRO = retroAt(rec.PLANET1, rec.TIME);
            TRANSITSCOL->Add(rec);
            // Still remembered from the refinement where it used the series.
            exactLon_.push_back(seriesLongitude(rec.PLANET1, rec.TIME));
        }
    }
}

// The moment near the exact one at which body b stands ORB from its exact
// position P, searched backward (direction -1) or forward (+1) with the series.
double tTransits::orbLimit(const tTransitrec& rec, double direction, double p) const
{
    const int32_t b = rec.PLANET1;
    const double f = b <= 2 ? 8.0 : (b <= 4 ? 6.0 : (b <= 6 ? 2.0 : 1.0));
    double T = rec.TIME;
    double s = direction * b / (f * 36525.0);
    double d = 0.0;
    // P is the series longitude at the exact moment: no need to compute it again.
    const auto distance = [&](double at) { return at == rec.TIME ? 0.0 : intoQuarter(seriesLongitude(b, at) - p); };
    // The steps the body cannot have left the orb by are not computed: at
    // most reach degrees a step from the last distance computed.
    const double reach = std::fabs(rec.TIME) <= kMaxSpeedCenturies ? kMaxSpeed[b] * std::fabs(s) * 36525.0 : 0.0;
    double known = 0.0;  // distance at the last computed step
    int32_t since = 0;   // steps since
    double before = T;   // the moment one step before T
    for (int step = 0; step <= 100; ++step) {
        before = T;
        T += s;
        ++since;
        if (reach > 0.0 && step < 100 && known + since * reach <= rec.ORB)
            continue;
        d = distance(T);
        known = std::fabs(d);
        since = 0;
        if (std::fabs(d) > rec.ORB)
            break;
    }
    const auto beyondOrb = [&](double dist) { return dist < 0.0 ? dist + rec.ORB : dist - rec.ORB; };
    const double outside = T;
    const double outward = s;
    d = beyondOrb(d);
    s = -s / 3.0;

    // The steps below turn and stop on comparisons of |d| only. A cubic
    // through four computed moments decides them where its bound leaves no
    // doubt; otherwise (and across Pluto's jumps) the distances are
    // computed, so the moments are the same.
    const double unit = s;  // a refinement step before any turn
    std::optional<DistanceCubic> cubic;
    if (rec.ORB <= 60.0 && smoothBetween(b, outside - unit, outside + 6.0 * unit)) {
        // Where one outward step left the orb (as a rule), the exact moment,
        // the first outward moment of the other limit and a moment between
        // the exact one and the begin limit's first serve both limits;
        // otherwise zero, one and two steps back and the outward one before.
        const double first = outside + unit;
        const double other = rec.TIME + -outward;
        const double between = rec.TIME - std::fabs(outward) / 2.0;
        const bool oneStep = before == rec.TIME;
        const double at[4] = {outside, oneStep ? between : first, oneStep ? rec.TIME : first + unit,
                              oneStep ? other : before};
        double x[4], dist[4];
        for (int i = 0; i < 4; ++i) {
            x[i] = (at[i] - outside) / unit;
            dist[i] = distance(at[i]);
        }
        cubic.emplace(x, dist, std::fabs(unit) * 36525.0, kFourthDerivative[b]);
    }
    const auto computed = [&](double at) { return beyondOrb(distance(at)); };
    double bound = 0.0;  // how far the computed d may lie from d
    for (int pass = 1; pass <= 101; ++pass) {
        double previous = d;
        const double previousBound = bound;
        const double previousT = T;
        T += s;
        const double x = cubic ? (T - outside) / unit : 0.0;
        if (cubic && DistanceCubic::covers(x)) {
            d = beyondOrb(cubic->at(x, bound));
        } else {
            d = computed(T);
            bound = 0.0;
        }
        if (bound > 0.0 || previousBound > 0.0) {
            const bool sure = std::fabs(std::fabs(d) - std::fabs(previous)) > bound + previousBound
                              && std::fabs(std::fabs(d) - kExact) > bound;
            if (!sure) {
                if (bound > 0.0) {
                    d = computed(T);
                    bound = 0.0;
                }
                if (previousBound > 0.0)
                    previous = computed(previousT);
            }
        }
        if (std::fabs(d) > std::fabs(previous))
            s = -s / 2.1;
        if (std::fabs(d) < kExact)
            break;
    }
    return T;
}

void tTransits::OrbDates()
{
    // Both limits of a record one after the other: the second finds the
    // first one's positions still remembered.
    size_t i = 0;
    for (tTransitrec& rec : *TRANSITSCOL) {
        const double p = i >= firstAdded_ ? exactLon_.at(i - firstAdded_) : seriesLongitude(rec.PLANET1, rec.TIME);
        ++i;
        Time_To_Date(rec.BEGINDT, orbLimit(rec, -1.0, p));
        ReConvertDateTime(rec.BEGINDT);
        Time_To_Date(rec.ENDDT, orbLimit(rec, 1.0, p));
        ReConvertDateTime(rec.ENDDT);
    }
}

}  // namespace selvanta
