#include "calc/PlanetSeries.h"

#include "calc/CalcMath.h"
#include "calc/SeriesTerms.h"
#include "calc/VectorMath.h"

#include "model/Error.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace selvanta {

using namespace series;

namespace {

// a + b t revolutions for each fundamental argument, in Arg order.
constexpr double kArgRevs[][2] = {
    {0.779072, 0.00273790931},  // Ls
    {0.993126, 0.0027377785},   // Gs
    {0.606434, 0.03660110129},  // Lm
    {0.374897, 0.03629164709},  // Gm
    {0.259091, 0.0367481952},   // Fm
    {0.700695, 0.011367714},    // L1
    {0.485541, 0.01136759566},  // G1
    {0.566441, 0.01136762384},  // F1
    {0.505498, 0.00445046867},  // L2
    {0.140023, 0.00445036173},  // G2
    {0.292498, 0.00445040017},  // F2
    {0.987353, 0.00145575328},  // L4
    {0.053856, 0.00145561327},  // G4
    {0.849694, 0.00145569465},  // F4
    {0.089608, 0.00023080893},  // L5
    {0.056531, 0.00023080893},  // G5
    {0.133295, 0.00009294371},  // L6
    {0.882987, 0.00009294371},  // G6
    {0.870169, 0.00003269438},  // L7
    {0.400589, 0.00003269438},  // G7
    {0.664614, 0.00003265562},  // F7
    {0.846912, 0.00001672092},  // L8
    {0.725368, 0.00001672092},  // G8
    {0.480856, 0.00001663715},  // F8
    {0.663854, 0.00001115482},  // L9
    {0.04102, 0.00001104864},   // G9
    {0.357355, 0.00001104864},  // F9
};
static_assert(sizeof(kArgRevs) / sizeof(kArgRevs[0]) == D);

double argument(Arg a, double t)
{
    auto fund = [t](Arg f) { return FnM(kArgRevs[f][0] + kArgRevs[f][1] * t, kTwoPi); };
    switch (a) {
    case D: return fund(Lm) - fund(Ls);
    case MoonNode: return fund(Lm) - fund(Fm);
    case VenusMoon: return FnMo(16.0 * fund(Ls) + fund(Gm) - 18.0 * fund(L2), kTwoPi);
    default: return fund(a);
    }
}

struct Unit {
    double re;
    double im;
};

inline Unit mul(Unit a, Unit b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }

constexpr int kRow = 2 * kMaxMultiple + 1;

// One monomial of a term (c T^power times the sine or cosine), reduced to
// indexes into the power table: small, so a body's terms stay in the cache.
struct CompactTerm {
    double c;
    uint16_t idx[4];
    uint8_t n;
    uint8_t power;
    bool cosine;
};

// The terms of one sum and the runs of alike terms (same number of
// arguments, both sine or both cosine) the sorting leaves.
struct SumTerms {
    struct Run {
        uint32_t end;
        uint8_t n;
        bool cosine;
    };
    std::vector<CompactTerm> terms;
    std::vector<Run> runs;
};

struct CompactBody {
    SumTerms lon, lat, rad;
    Arg mean;
    int maxMultiple[ArgCount] = {};  // the largest multiple of each
};

struct CompactSeries {
    CompactBody bodies[11];

    CompactSeries()
    {
        for (int b = 1; b <= 10; ++b) {
            const BodySeries& src = bodySeries(b);
            CompactBody& dst = bodies[b];
            dst.mean = src.meanLongitude;
            auto convert = [&](const TermList& list, SumTerms& sumTerms) {
                std::vector<CompactTerm>& out = sumTerms.terms;
                for (size_t i = 0; i < list.count; ++i) {
                    const Term& t = list.terms[i];
                    CompactTerm c{0.0, {}, 0, 0, t.cosine};
                    for (int sl = 0; sl < src.slotCount; ++sl) {
                        const int k = t.k[sl];
                        if (k == 0)
                            continue;
                        const Arg a = src.slots[sl];
                        if (c.n == 4)
                            throw SelvantaError("Series term combines more than four arguments");
                        c.idx[c.n++] = static_cast<uint16_t>(a * kRow + kMaxMultiple + k);
                        dst.maxMultiple[a] = std::max(dst.maxMultiple[a], std::abs(k));
                    }
                    const double coefficients[3] = {t.c0, t.c1, t.c2};
                    for (uint8_t p = 0; p < 3; ++p) {
                        if (coefficients[p] == 0.0)
                            continue;
                        c.c = coefficients[p];
                        c.power = p;
                        out.push_back(c);
                    }
                }
            };
            convert(src.lon, dst.lon);
            convert(src.lat, dst.lat);
            convert(src.rad, dst.rad);
            // Runs of alike terms keep the evaluation free of mispredicted
            // branches; the order of a sum changes nothing that matters.
            for (auto* list : {&dst.lon, &dst.lat, &dst.rad}) {
                std::vector<CompactTerm>& terms = list->terms;
                std::stable_sort(terms.begin(), terms.end(), [](const CompactTerm& x, const CompactTerm& y) {
                    return x.n != y.n ? x.n < y.n : x.cosine < y.cosine;
                });
                for (size_t i = 0; i < terms.size(); ++i) {
                    if (i + 1 < terms.size() && terms[i + 1].n == terms[i].n && terms[i + 1].cosine == terms[i].cosine)
                        continue;
                    list->runs.push_back({static_cast<uint32_t>(i + 1), terms[i].n, terms[i].cosine});
                }
            }
        }
    }
};

const CompactSeries& compactSeries()
{
    static const CompactSeries series;
    return series;
}

// The scalar functions, not the vector ones: a search decides by comparing
// positions, and a last-place difference can move a transit's minute (or,
// near a station, its exact day), so planet positions must not depend on
// which vector functions the processor offers.
void sinCosOfEachExactly(const double* x, double* sines, double* cosines, int n)
{
    for (int i = 0; i < n; ++i) {
        sines[i] = std::sin(x[i]);
        cosines[i] = std::cos(x[i]);
    }
}

// cos and sin of every multiple of the arguments in use, so a term costs a
// few multiplications instead of a sine.
struct PowerTable {
    Unit e[ArgCount * kRow];

    // The multiples the given bodies use (bit b for body b).
    PowerTable(uint32_t bodies, double t, const CompactSeries& cs)
    {
        int multiples[ArgCount] = {};
        for (int b = 1; b <= 10; ++b)
            if (bodies & (1u << b))
                for (int a = 0; a < ArgCount; ++a)
                    multiples[a] = std::max(multiples[a], cs.bodies[b].maxMultiple[a]);
        int used[ArgCount];
        constexpr int kLanes = wholeVectors(ArgCount);
        double x[kLanes] = {}, sines[kLanes], cosines[kLanes];
        int n = 0;
        for (int a = 0; a < ArgCount; ++a)
            if (multiples[a] > 0) {
                used[n] = a;
                x[n++] = argument(static_cast<Arg>(a), t);
            }
        sinCosOfEachExactly(x, sines, cosines, n);
        for (int i = 0; i < n; ++i) {
            const int a = used[i];
            Unit* row = e + a * kRow + kMaxMultiple;
            row[0] = {1.0, 0.0};
            row[1] = {cosines[i], sines[i]};
            for (int k = 2; k <= multiples[a]; ++k)
                row[k] = mul(row[k - 1], row[1]);
            for (int k = 1; k <= multiples[a]; ++k)
                row[-k] = {row[k].re, -row[k].im};
        }
    }
};

// The product of a term's N power-table entries, as mul() would give it;
// only the part (cosine: real, sine: imaginary) the term uses.
template <int N, bool Cosine>
double termProduct(const Unit* e, const uint16_t* idx)
{
    Unit z;
    if constexpr (N == 0)
        z = {1.0, 0.0};
    else if constexpr (N == 1)
        z = e[idx[0]];
    else if constexpr (N == 2)
        z = mul(e[idx[0]], e[idx[1]]);
    else if constexpr (N == 3)
        z = mul(mul(e[idx[0]], e[idx[1]]), e[idx[2]]);
    else
        z = mul(mul(e[idx[0]], e[idx[1]]), mul(e[idx[2]], e[idx[3]]));
    return Cosine ? z.re : z.im;
}

template <int N, bool Cosine>
double addRun(double total, const CompactTerm* term, const CompactTerm* end, const Unit* e, const double* powers)
{
    for (; term != end; ++term)
        total += term->c * powers[term->power] * termProduct<N, Cosine>(e, term->idx);
    return total;
}

// One running sum in the terms' order, a loop per run of alike terms.
double sum(const SumTerms& list, const PowerTable& pw, double T, double T2)
{
    const double powers[3] = {1.0, T, T2};
    const CompactTerm* terms = list.terms.data();
    const Unit* e = pw.e;
    double total = 0.0;
    uint32_t begin = 0;
    for (const SumTerms::Run& run : list.runs) {
        const CompactTerm* from = terms + begin;
        const CompactTerm* to = terms + run.end;
        switch (run.n * 2 + (run.cosine ? 1 : 0)) {
        case 0: total = addRun<0, false>(total, from, to, e, powers); break;
        case 1: total = addRun<0, true>(total, from, to, e, powers); break;
        case 2: total = addRun<1, false>(total, from, to, e, powers); break;
        case 3: total = addRun<1, true>(total, from, to, e, powers); break;
        case 4: total = addRun<2, false>(total, from, to, e, powers); break;
        case 5: total = addRun<2, true>(total, from, to, e, powers); break;
        case 6: total = addRun<3, false>(total, from, to, e, powers); break;
        case 7: total = addRun<3, true>(total, from, to, e, powers); break;
        case 8: total = addRun<4, false>(total, from, to, e, powers); break;
        default: total = addRun<4, true>(total, from, to, e, powers); break;
        }
        begin = run.end;
    }
    return total;
}

// The sums a caller needs: the chart takes only the Moon's latitude from the
// series, and a longitude needs no latitude of a body without a radius.
enum SumsWanted : uint8_t { LonSum = 1, LatSum = 2, RadSum = 4, AllSums = 7 };

TPLREC seriesFromTable(int body, const PowerTable& pw, double t, double T, double T2, uint8_t sums = AllSums)
{
    const CompactBody& b = compactSeries().bodies[body];
    TPLREC rec;
    rec.E = argument(b.mean, t);
    if (sums & LonSum)
        rec.LONG = sum(b.lon, pw, T, T2);
    if (sums & LatSum)
        rec.LAT = sum(b.lat, pw, T, T2);
    if (sums & RadSum)
        rec.RP = sum(b.rad, pw, T, T2);
    return rec;
}

// Pluto correction for the century ending at J2000.0.
double plutoCorrectionDeg(double T)
{
    const double T2 = T * T;
    return -(0.68 - T) * 0.17 + 0.083 * std::sin((1.17 - T - T2) * 6.6)
           - 0.018 * std::sin((0.02 - T) * 16.5);
}

struct PositionsRequest {
    bool moonLatitudeOnly = false;  // the Moon's longitude comes from elsewhere
    bool latitudes = true;          // geocentric latitudes wanted
    double* helioLonDeg = nullptr;  // receives heliocentric longitudes of bodies 3..10
};

template <typename Wanted>
void positionsOf(TPLARRAY& LONGITUDE, TPLARRAY& LATITUDE, double JULIANDAY, Wanted wanted,
                 const PositionsRequest& request = {})
{
    const double arcsecToRad = kPi / (180.0 * 3600.0);
    const CompactSeries& cs = compactSeries();
    uint32_t bodies = 0;
    for (int body = 1; body <= 10; ++body)
        if (wanted(body))
            bodies |= 1u << body;
    const double t = JULIANDAY - 2451545.0;
    const double T = t / 36525.0 + 1.0;
    const PowerTable pw(bodies, t, cs);

    // Heliocentric (the Moon: geocentric) longitude, latitude and radius of
    // each body first, so their sines and arc tangents go in one pass each.
    int bodyAt[10];
    constexpr int kLanes = wholeVectors(10);
    double lonH[kLanes] = {}, latH[kLanes] = {}, r[kLanes] = {};
    int count = 0;
    for (int body = 1; body <= 10; ++body) {
        if (!wanted(body))
            continue;
        if (body == 2 && request.moonLatitudeOnly) {
            LATITUDE[2] = radToDeg(seriesFromTable(2, pw, t, T, T * T, LatSum).LAT * arcsecToRad);
            continue;
        }
        const TPLREC rec = seriesFromTable(body, pw, t, T, T * T);
        bodyAt[count] = body;
        lonH[count] = FnMo(rec.E + rec.LONG * arcsecToRad, kTwoPi);
        latH[count] = rec.LAT * arcsecToRad;
        r[count++] = rec.RP * 0.00001;
    }
    double sinLon[kLanes], cosLon[kLanes], sinLat[kLanes], cosLat[kLanes];
    sinCosOfEachExactly(lonH, sinLon, cosLon, count);
    if (request.latitudes)
        sinCosOfEachExactly(latH, sinLat, cosLat, count);
    else
        for (int i = 0; i < count; ++i)
            cosLat[i] = std::cos(latH[i]);

    // Geocentric from heliocentric: the Sun (body 1) comes first.
    double xs = 0.0;
    double ys = 0.0;
    double xg[kLanes] = {}, tanLon[kLanes] = {}, tanLat[kLanes] = {}, lonG[kLanes], latG[kLanes];
    for (int i = 0; i < count; ++i) {
        const int body = bodyAt[i];
        if (body == 1) {
            xs = r[i] * cosLat[i] * cosLon[i];
            ys = r[i] * cosLat[i] * sinLon[i];
        } else if (body >= 3) {
            if (request.helioLonDeg)
                request.helioLonDeg[body] = radToDeg(lonH[i]);
            xg[i] = r[i] * cosLat[i] * cosLon[i] + xs;
            const double yg = r[i] * cosLat[i] * sinLon[i] + ys;
            tanLon[i] = yg / (xg[i] == 0.0 ? -0.000000001 : xg[i]);
            if (request.latitudes) {
                double rho = std::sqrt(xg[i] * xg[i] + yg * yg);
                if (rho == 0.0)
                    rho = -0.000000001;
                tanLat[i] = r[i] * sinLat[i] / rho;
            }
        }
    }
    for (int i = 0; i < count; ++i)
        lonG[i] = std::atan(tanLon[i]);
    if (request.latitudes)
        for (int i = 0; i < count; ++i)
            latG[i] = std::atan(tanLat[i]);
    for (int i = 0; i < count; ++i) {
        const int body = bodyAt[i];
        double lon = lonH[i];
        double lat = latH[i];
        if (body >= 3) {
            lon = lonG[i];
            if (xg[i] < 0.0)
                lon -= kPi;
            if (request.latitudes)
                lat = latG[i];
        }
        lon = FnMo(lon, kTwoPi);
        LONGITUDE[body] = Fn_U(radToDeg(lon));
        LATITUDE[body] = radToDeg(lat);
    }
    if (wanted(10) && T > 0.0 && T <= 1.0)
        LONGITUDE[10] = Fn_U(LONGITUDE[10] + plutoCorrectionDeg(T));
}

}  // namespace

TPLREC seriesOfBody(int body, double JULIANDAY)
{
    const double t = JULIANDAY - 2451545.0;
    const double T = t / 36525.0 + 1.0;
    if (body < 1 || body > 10)
        throw RangeError("No series for object " + std::to_string(body));
    const CompactSeries& cs = compactSeries();
    const PowerTable pw(1u << body, t, cs);
    return seriesFromTable(body, pw, t, T, T * T);
}

void PrPositionPlanets(TPLARRAY& LONGITUDE, TPLARRAY& LATITUDE, double JULIANDAY, int32_t NUM)
{
    positionsOf(LONGITUDE, LATITUDE, JULIANDAY, [NUM](int body) { return NUM == 0 || body == 1 || body == NUM; });
}

void chartPlanetPositions(TPLARRAY& LONGITUDE, TPLARRAY& LATITUDE, TPLARRAY& HELIOLONGITUDE, double JULIANDAY)
{
    PositionsRequest request;
    request.moonLatitudeOnly = true;
    request.helioLonDeg = HELIOLONGITUDE;
    positionsOf(LONGITUDE, LATITUDE, JULIANDAY, [](int) { return true; }, request);
}

void planetLongitudes(TPLARRAY& LONGITUDE, double JULIANDAY, uint32_t BODIES)
{
    PositionsRequest request;
    request.latitudes = false;
    TPLARRAY latitude{};
    positionsOf(LONGITUDE, latitude, JULIANDAY, [BODIES](int body) { return body == 1 || (BODIES & (1u << body)); },
                request);
}

}  // namespace selvanta
