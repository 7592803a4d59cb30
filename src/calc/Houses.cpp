/*
 * Computes the twelve house cusps. computeHouses builds a HouseFrame from the sidereal time, the
 * latitude and the obliquity of date, and puts the Ascendant in cusp 1. It then calls the cusps
 * function of the system's row in kHouseSystems, which fills out.cusp in the frame. Some systems
 * compute only part of the cusps and mirror the rest with opposite. Porphyry and Topocentric run
 * Placidus first and overwrite its result. Placidus and Koch can switch the frame to Equal houses
 * built from cusp 1.
 */
#include "calc/Houses.h"

#include "calc/CalcMath.h"

#include <cmath>

namespace selvanta {

namespace {

// Ascendant and fixedMidheaven use this fixed pair. The per-chart OB from obliquityOfDate is used
// only in the other formulae.
constexpr double kCosFixedObliquity = 0.917408;
constexpr double kSinFixedObliquity = 0.397949;
constexpr double kSin60 = 0.8660254037844386;
// Converging cases need a few hundred passes at most, even at 66 deg 33 min.
constexpr int kMaxPlacidusPasses = 10000;

double FN_R(double deg) { return degToRad(deg); }
double FN_D(double rad) { return radToDeg(rad); }

// atan(x / sqrt(1 - x^2)) as the formulae have it, taken as the arcsine it
// is (no square root and division in each Placidus pass); x = 1 keeps its
// old stand-in value.
double FNIS(double x)
{
    if (x == 1.0)
        x = 0.0000001;
    return std::asin(x);
}

}  // namespace

// Cusps are indexed 1 to 12; cusp 0 is never set.
struct HouseFrame {
    double TSRD;   // right ascension of the midheaven, radians
    double LAT;    // latitude, radians
    double latDm;  // latitude as given, degrees.minutes
    double OB;     // obliquity, radians
    HouseCusps out;

    double& cusp(int h) { return out.cusp[h]; }

    void Equal()
    {
        // Needs the Ascendant already in cusp 1. With cusp 1 at 350, cusp 2 becomes 20.
        for (int h = 2; h <= 12; ++h)
            cusp(h) = Recenter_0_360(cusp(1) + (h - 1) * 30.0);
    }

    void fallBackToEqual()
    {
        // Overwrites every cusp the system has set so far except cusp 1.
        out.houseType = HS_EQUAL;
        Equal();
    }

    void opposite(int from, int to)
    {
        // The target index wraps past 12, so 1 fills 7 and 11 fills 5.
        for (int h = from; h <= to; ++h)
            cusp(h + 6 > 12 ? h - 6 : h + 6) = Recenter_0_360(cusp(h) + 180.0);
    }

    // Right ascension to longitude on the ecliptic, the meridian's way.
    void Meridian()
    {
        // h = 1 starts 90 degrees of right ascension past the midheaven. This loop also replaces
        // the Ascendant in cusp 1.
        for (int h = 1; h <= 12; ++h) {
            const double y = TSRD + FN_R(30.0 * h + 60.0);
            double c = std::atan(std::sin(y) / (std::cos(y) * std::cos(OB)));
            // atan only gives (-pi/2, pi/2). The first pi lifts negative values into [0, pi), and
            // the second moves the result into the half of the circle given by the sign of sin y.
            if (c < 0.0)
                c += kPi;
            if (std::sin(y) < 0.0)
                c += kPi;
            cusp(h) = Recenter_0_360(FN_D(c));
        }
    }

    void Morinus()
    {
        for (int h = 1; h <= 12; ++h) {
            const double y = TSRD + FN_R(30.0 * h + 60.0);
            // Same as Meridian, except that cos OB multiplies the numerator instead of dividing.
            double c = std::atan(std::sin(y) * std::cos(OB) / std::cos(y));
            if (c < 0.0)
                c += kPi;
            if (std::sin(y) * std::cos(OB) < 0.0)
                c += kPi;
            cusp(h) = Recenter_0_360(FN_D(c));
        }
    }

    void Koch()
    {
        // Inside the polar circle the ascensional difference has no value at
        // most sidereal times, and where it has, cusps 4 and 10 can meet.
        const double D = std::asin(std::tan(LAT) * std::tan(OB) * std::sin(TSRD));
        // When the asin argument is beyond 1, D is NaN and the test catches it.
        if (std::fabs(latDm) > 66.33 || std::isnan(D)) {
            fallBackToEqual();
            return;
        }
        for (int h = 1; h <= 12; ++h) {
            const double X = Fn_U(30.0 * h + 60.0);
            double k, s;
            // X is 90 for cusp 1 and 0 for cusp 10. Above the horizon k runs from -1 up to 1, for
            // example 1/3 for cusp 2 at X = 120. Below it, k = X / 90 - 3 gives 0 for cusp 7 at
            // 270. s flips the sign of the latitude term.
            if (X < 180.0) {
                k = X / 90.0 - 1.0;
                s = 1.0;
            } else {
                k = X / 90.0 - 3.0;
                s = -1.0;
            }
            // The right ascension of the cusp is offset from the midheaven by X plus the share k
            // of D.
            const double A = FN_R(Fn_U(FN_D(TSRD) + X + FN_D(D) * k));
            double c = std::atan(std::sin(A) / (std::cos(A) * std::cos(OB) - std::tan(LAT) * s * std::sin(OB)));
            if (c < 0.0)
                c += kPi;
            if (std::sin(A) < 0.0)
                c += kPi;
            cusp(h) = Recenter_0_360(FN_D(c));
        }
    }

    // Midheaven with the fixed obliquity, and the cusps opposite.
    void fixedMidheaven()
    {
        // The quadrant comes from cos TSRD, because tan cannot tell opposite points apart.
        double mc = FN_D(std::atan(std::tan(TSRD) / kCosFixedObliquity));
        if (std::cos(TSRD) < 0.0)
            mc += 180.0;
        cusp(10) = Recenter_0_360(mc);
        cusp(4) = Recenter_0_360(cusp(10) + 180.0);
        // Cusps 1 to 3, 11 and 12 must already be set, because they are mirrored into 7 to 9, 5
        // and 6.
        opposite(1, 3);
        opposite(11, 12);
    }

    void Montroyal()
    {
        struct Step { int h; double raOffsetDeg; double k; };
        // Each cusp is an Ascendant for a pole latitude atan(tan LAT * k), taken at a right
        // ascension offset from the midheaven.
        const Step steps[] = {{2, 30, kSin60}, {3, 60, 0.5}, {11, -60, 0.5}, {12, -30, kSin60}};
        for (const auto& st : steps) {
            const double TX = TSRD + FN_R(st.raOffsetDeg);
            const double LAD = std::atan(std::tan(LAT) * st.k);
            cusp(st.h) = Recenter_0_360(FN_D(Ascendant(LAD, TX)));
        }
        fixedMidheaven();
    }

    void Campanus()
    {
        struct Step { int h; double k1; double k2; double sign; };
        const Step steps[] = {{2, kSin60, 0.5, 1}, {3, 0.5, kSin60, 1}, {11, 0.5, kSin60, -1}, {12, kSin60, 0.5, -1}};
        for (const auto& st : steps) {
            const double LAD = std::asin(st.k1 * std::sin(LAT));
            // The offset in right ascension is asin(k2 / cos LAD), added below the midheaven for
            // cusps 2 and 3 and subtracted for 11 and 12.
            const double TX = TSRD + st.sign * std::asin(st.k2 / std::cos(LAD));
            cusp(st.h) = Recenter_0_360(FN_D(Ascendant(LAD, TX)));
        }
        fixedMidheaven();
    }

    void Placidus()
    {
        if (std::fabs(latDm) > 66.33) {
            fallBackToEqual();
            return;
        }
        const double A = std::fabs(std::tan(OB) * std::tan(LAT));
        // This is the sidereal time in hours. South of the equator, 12 hours are added here, and H
        // takes 180 degrees off again at the end.
        double TS = TSRD * 12.0 / kPi;
        if (latDm < 0.0)
            TS += 12.0;
        // Y0 is declared outside the loop over houses, so each house starts iterating from the
        // previous house's result.
        double Y0 = 0.0;
        for (int h = 2; h <= 6; ++h) {
            // h = 2 gives F = 2/3 and P = 4, h = 4 gives F = 0 and P = 0, and h = 6 gives F = 2/3
            // and P = 2. With F = 0 the value settles on the second pass.
            const int D = std::abs(h - 4);
            const double F = D / 3.0;
            const int P = h <= 3 ? h + 2 : D;
            const double C = TS * 15.0 + P * 30.0;
            // The passes work in radians (the sine needs no reduction to
            // 0-360 degrees); the settled angle in degrees comes from the
            // last pass's start as before.
            const double CRad = FN_R(C);
            double start = Y0;
            bool settled = false;
            // Near the polar limit the iteration can stall or leave the
            // arcsine's domain: a bounded number of passes, then Equal houses.
            for (int pass = 0; pass < kMaxPlacidusPasses; ++pass) {
                start = Y0;
                const double Y = FNIS(A * std::sin(Y0 * F + CRad));
                // A NaN leaves settled false, so the chart falls back to Equal houses.
                if (std::isnan(Y))
                    break;
                const double W = std::fabs(Y - Y0);
                Y0 = Y;
                if (W < 0.0001) {
                    settled = true;
                    break;
                }
            }
            if (!settled) {
                fallBackToEqual();
                return;
            }
            const double R = FnMo(FN_D(start) * F + C, 360.0);
            const double L = 180.0 - R;
            // Where L is exactly plus or minus 90, tan has no value, so L itself is used.
            double H = std::fabs(L) == 90.0 ? L : FN_D(std::atan(std::tan(FN_R(R)) / std::cos(OB)));
            if (std::fabs(L) < 90.0)
                H -= 180.0;
            if (h > 3)
                H -= 180.0;
            if (latDm < 0.0)
                H -= 180.0;
            cusp(h) = Fn_U(FnMo(H, 360.0));
        }
        // Only cusps 2 to 6 come from the passes. Cusp 1 keeps the Ascendant, and 7 to 12 are
        // mirrored.
        opposite(1, 6);
    }

    void Porphyry()
    {
        // Only cusp 10 is taken from the Placidus result.
        Placidus();
        double a = cusp(1) - cusp(10);
        if (a < 0.0)
            a += 360.0;
        // The arc from the MC to the Ascendant is split in thirds from the IC. For MC 270 and
        // Ascendant 0: a = 90, cusp 5 = 120 and cusp 6 = 150. Then b = 90, so cusps 2, 3 and 4 are
        // 30, 60 and 90.
        cusp(5) = Recenter_0_360(cusp(10) + 180.0 + a / 3.0);
        cusp(6) = Recenter_0_360(cusp(10) + 180.0 + 2.0 * a / 3.0);
        double b = Fn_U(cusp(10) + 180.0) - cusp(1);
        if (b < 0.0)
            b += 360.0;
        cusp(2) = Recenter_0_360(cusp(1) + b / 3.0);
        cusp(3) = Recenter_0_360(cusp(1) + 2.0 * b / 3.0);
        cusp(4) = Recenter_0_360(cusp(1) + b);
        opposite(1, 6);
    }

    // A longitude from pole P and oblique ascension OA. This uses the obliquity of date, unlike
    // Ascendant.
    double L1670(double P, double OA) const
    {
        const double y = std::atan(std::tan(P) / std::cos(OA));
        double X = std::atan(std::tan(OA) * std::cos(y) / std::cos(y + OB));
        if (X < 0.0)
            X += kPi;
        if (std::sin(OA) < 0.0)
            X += kPi;
        return X;
    }

    void Topocentric()
    {
        Placidus();
        const double LA = LAT;
        double rad[7];
        // This is cusp 4, the IC, taken from the cusp 10 that Placidus mirrored.
        rad[4] = FN_R(cusp(10)) + kPi;
        // The poles of cusps 3, 5, 9 and 11 and of cusps 2, 6, 8 and 12 use 1/3 and 2/3 of tan
        // LAT.
        const double P1 = std::atan(std::tan(LA) / 3.0);
        const double P2 = std::atan(2.0 * std::tan(LA) / 3.0);
        const double step = FN_R(30.0);
        // Adding pi puts cusps 5 and 6 below the horizon. Cusp 1 is worked out again from the full
        // latitude and replaces the Ascendant. Fn_U wraps angles past 2 pi.
        rad[5] = L1670(P1, TSRD + step) + kPi;
        rad[6] = L1670(P2, TSRD + 2 * step) + kPi;
        rad[1] = L1670(LA, TSRD + 3 * step);
        rad[2] = L1670(P2, TSRD + 4 * step);
        rad[3] = L1670(P1, TSRD + 5 * step);
        for (int h = 1; h <= 6; ++h)
            cusp(h) = Fn_U(FN_D(rad[h]));
        opposite(1, 6);
    }
};

double Ascendant(double LAD, double TX)
{
    const double d = std::sin(TX) * kCosFixedObliquity + std::tan(LAD) * kSinFixedObliquity;
    // atan(-cos TX / d), plus pi when d > 0, written quadrant-safe so that
    // d = 0 (the equator at sidereal time 0 or 12 h) gives the east point.
    return std::atan2(std::cos(TX), -d);
}

double obliquityOfDate(double T)
{
    // The longitude of the Moon's node, which feeds the nutation term.
    const double NL = Fn_U(125.0445 - 1934.13618 * T + 0.00208 * T * T);
    // The obliquity is given in arcseconds. At T = 0 the mean part is 84381 / 3600, about 23.44
    // degrees, before the nutation term.
    return degToRad((84381.0 - 47.0 * T + 9.0 * std::cos(degToRad(NL))) / 3600.0);
}

// Rows are in code order. Every nameText is 16 + code, the same as the default of
// houseSystemNameText.
const std::array<HouseSystem, 9> kHouseSystems{{
    {HS_PLACIDUS, 16, [](HouseFrame& h) { h.Placidus(); }},
    {HS_CAMPANUS, 17, [](HouseFrame& h) { h.Campanus(); }},
    {HS_REGIOMONTANUS, 18, [](HouseFrame& h) { h.Montroyal(); }},
    {HS_EQUAL, 19, [](HouseFrame& h) { h.Equal(); }},
    {HS_KOCH, 20, [](HouseFrame& h) { h.Koch(); }},
    {HS_MERIDIAN, 21, [](HouseFrame& h) { h.Meridian(); }},
    {HS_MORINUS, 22, [](HouseFrame& h) { h.Morinus(); }},
    {HS_PORPHYRY, 23, [](HouseFrame& h) { h.Porphyry(); }},
    {HS_TOPOCENTRIC, 24, [](HouseFrame& h) { h.Topocentric(); }},
}};

const HouseSystem* houseSystem(int32_t code)
{
    // Negative codes and codes from 9 up give nullptr.
    return code >= 0 && code < static_cast<int32_t>(kHouseSystems.size()) ? &kHouseSystems[static_cast<size_t>(code)]
                                                                           : nullptr;
}

int32_t houseSystemNameText(int32_t code)
{
    const HouseSystem* system = houseSystem(code);
    return system ? system->nameText : 16 + code;
}

HouseCusps computeHouses(int32_t houseType, double stRad, double latDm, double T)
{
    // The latitude is converted to radians once. latDm is kept for the polar and hemisphere tests.
    HouseFrame h{stRad, Degree_Rad(latDm), latDm, obliquityOfDate(T), {}};
    h.out.houseType = houseType;
    // Equal, Porphyry and the fallback build on this cusp 1. Meridian, Morinus and Topocentric
    // replace it.
    h.cusp(1) = Recenter_0_360(FN_D(Ascendant(h.LAT, h.TSRD)));
    const HouseSystem* system = houseSystem(houseType);
    (system ? *system : kHouseSystems[HS_PLACIDUS]).cusps(h);
    return h.out;
}

}  // namespace selvanta
