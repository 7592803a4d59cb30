/*
 * Evaluates a short periodic series, in radians, for the Moon's longitude. It also computes a mean
 * perigee and a node with one periodic term. All three results come back in degrees in [0, 360). T
 * and the mean anomaly m are left in the object's members.
 */
#include "calc/Moon.h"

#include "calc/CalcMath.h"

#include <cmath>

namespace selvanta {

void tMoon::Calc(double TIME, double& DDPOS, double& LILITH, double& NODE)
{
    T = TIME;
    const double T2 = T * T;
    // The four arguments are in radians, with T in Julian centuries.
    const double d = 5.19846674 + 7771.37715 * T - 0.0000285 * T2;
    const double f = 1.62790523 + 8433.46616 * T - 0.0000594 * T2;
    const double m = 6.24006001 + 628.303111 * T;
    const double mp = 2.3555559 + 8328.69143 * T + 0.0001569 * T2;
    MEAN_ANOMALY = m;

    // Every term's sine from the sines and cosines of the four arguments
    // (angle addition), instead of a sine of each combination.
    struct Unit {
        double c, s;
        // The product of two unit vectors adds their angles and the quotient subtracts them, so
        // (MP / M).s is sin(mp - m).
        Unit operator*(Unit o) const { return {c * o.c - s * o.s, s * o.c + c * o.s}; }
        Unit operator/(Unit o) const { return {c * o.c + s * o.s, s * o.c - c * o.s}; }
    };
    const auto unit = [](double x) { return Unit{std::cos(x), std::sin(x)}; };
    const Unit D = unit(d), F = unit(f), M = unit(m), MP = unit(mp);
    const Unit D2 = D * D, F2 = F * F, MP2 = MP * MP;
    // The angle 2d - mp, which several terms reuse.
    const Unit D2MP = D2 / MP;

    double l = 3.8103444 + 8399.70911 * T - 0.0000232 * T2
               + 0.1097598 * MP.s
               + 0.0037648 * MP2.s
               - 0.0032393 * M.s
               + 0.00071558 * (MP / M).s
               - 0.0005323 * (M * MP).s
               + 0.0114901 * D2.s
               + 0.0010263 * (D2 / MP2).s
               + 0.0009983 * (D2MP / M).s
               + 0.022233555 * D2MP.s
               + 0.00093026 * (D2 * MP).s
               + 0.0008011 * (D2 / M).s
               + 0.000267 * (D2 / F2).s
               - 0.00060582 * D.s
               - 0.0019949 * F2.s
               - 0.000219 * (F2 * MP).s
               - 0.000192 * (F2 / MP).s;
    // l is reduced modulo 2 pi before the step to degrees.
    DDPOS = Fn_U(radToDeg(FnMo(l, kTwoPi)));

    const double perigee = 1.4547885 + 71.0176866 * T - 0.000018 * T2;
    // LILITH is the point 180 degrees on from the mean perigee.
    LILITH = Recenter_0_360(radToDeg(perigee + kPi));

    const double node = 2.1824392 - 33.7570446 * T + 0.000036 * T2
                        + 0.026470826 * (F2 / D2).s;
    NODE = Recenter_0_360(radToDeg(node));
}

}  // namespace selvanta
