#include "calc/PlanetSeries.h"

#include "calc/CalcMath.h"
#include "calc/SeriesTerms.h"

#include <cmath>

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

// cos and sin of k times each slot's argument, k = -kMaxMultiple..kMaxMultiple,
// so each term costs a few multiplications instead of a sine.
struct Multiples {
    Unit e[kSlots][2 * kMaxMultiple + 1];

    Multiples(const BodySeries& body, double t)
    {
        for (int s = 0; s < body.slotCount; ++s) {
            const double a = argument(body.slots[s], t);
            Unit* row = e[s] + kMaxMultiple;
            row[0] = {1.0, 0.0};
            row[1] = {std::cos(a), std::sin(a)};
            for (int k = 2; k <= kMaxMultiple; ++k)
                row[k] = mul(row[k - 1], row[1]);
            for (int k = 1; k <= kMaxMultiple; ++k)
                row[-k] = {row[k].re, -row[k].im};
        }
    }
};

double sum(const TermList& list, const Multiples& m, int slotCount, double T, double T2)
{
    double total = 0.0;
    for (size_t i = 0; i < list.count; ++i) {
        const Term& term = list.terms[i];
        Unit z{1.0, 0.0};
        for (int s = 0; s < slotCount; ++s)
            if (term.k[s] != 0)
                z = mul(z, m.e[s][kMaxMultiple + term.k[s]]);
        const double coefficient = term.c0 + term.c1 * T + term.c2 * T2;
        total += coefficient * (term.cosine ? z.re : z.im);
    }
    return total;
}

// Pluto correction for the century ending at J2000.0.
double plutoCorrectionDeg(double T)
{
    const double T2 = T * T;
    return -(0.68 - T) * 0.17 + 0.083 * std::sin((1.17 - T - T2) * 6.6)
           - 0.018 * std::sin((0.02 - T) * 16.5);
}

}  // namespace

TPLREC seriesOfBody(int body, double JULIANDAY)
{
    const double t = JULIANDAY - 2451545.0;
    const double T = t / 36525.0 + 1.0;
    const double T2 = T * T;
    const BodySeries& series = bodySeries(body);
    const Multiples m(series, t);
    TPLREC rec;
    rec.E = argument(series.meanLongitude, t);
    rec.LONG = sum(series.lon, m, series.slotCount, T, T2);
    rec.LAT = sum(series.lat, m, series.slotCount, T, T2);
    rec.RP = sum(series.rad, m, series.slotCount, T, T2);
    return rec;
}

void PrPositionPlanets(TPLARRAY& LONGITUDE, TPLARRAY& LATITUDE, double JULIANDAY, int32_t NUM)
{
    const double arcsecToRad = kPi / (180.0 * 3600.0);
    double xs = 0.0;
    double ys = 0.0;
    for (int body = 1; body <= 10; ++body) {
        if (NUM != 0 && body != 1 && body != NUM)
            continue;
        const TPLREC rec = seriesOfBody(body, JULIANDAY);
        double lon = FnMo(rec.E + rec.LONG * arcsecToRad, kTwoPi);
        double lat = rec.LAT * arcsecToRad;
        const double r = rec.RP * 0.00001;
        if (body == 1) {
            xs = r * std::cos(lat) * std::cos(lon);
            ys = r * std::cos(lat) * std::sin(lon);
        } else if (body >= 3) {
            const double xg = r * std::cos(lat) * std::cos(lon) + xs;
            const double yg = r * std::cos(lat) * std::sin(lon) + ys;
            const double zh = r * std::sin(lat);
            const double x = xg == 0.0 ? -0.000000001 : xg;
            lon = std::atan(yg / x);
            if (xg < 0.0)
                lon -= kPi;
            double rho = std::sqrt(xg * xg + yg * yg);
            if (rho == 0.0)
                rho = -0.000000001;
            lat = std::atan(zh / rho);
        }
        lon = FnMo(lon, kTwoPi);
        LONGITUDE[body] = Fn_U(radToDeg(lon));
        LATITUDE[body] = radToDeg(lat);
    }
    const double T = (JULIANDAY - 2451545.0) / 36525.0 + 1.0;
    if ((NUM == 0 || NUM == 10) && T > 0.0 && T <= 1.0)
        LONGITUDE[10] = Fn_U(LONGITUDE[10] + plutoCorrectionDeg(T));
}

}  // namespace selvanta
