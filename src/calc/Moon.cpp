#include "calc/Moon.h"

#include "calc/CalcMath.h"

#include <cmath>

namespace selvanta {

void tMoon::Calc(double TIME, double& DDPOS, double& LILITH, double& NODE)
{
    T = TIME;
    const double T2 = T * T;
    const double d = 5.19846674 + 7771.37715 * T - 0.0000285 * T2;
    const double f = 1.62790523 + 8433.46616 * T - 0.0000594 * T2;
    const double m = 6.24006001 + 628.303111 * T;
    const double mp = 2.3555559 + 8328.69143 * T + 0.0001569 * T2;
    MEAN_ANOMALY = m;

    double l = 3.8103444 + 8399.70911 * T - 0.0000232 * T2
               + 0.1097598 * std::sin(mp)
               + 0.0037648 * std::sin(2 * mp)
               - 0.0032393 * std::sin(m)
               + 0.00071558 * std::sin(mp - m)
               - 0.0005323 * std::sin(m + mp)
               + 0.0114901 * std::sin(2 * d)
               + 0.0010263 * std::sin(2 * (d - mp))
               + 0.0009983 * std::sin(2 * d - m - mp)
               + 0.022233555 * std::sin(2 * d - mp)
               + 0.00093026 * std::sin(2 * d + mp)
               + 0.0008011 * std::sin(2 * d - m)
               + 0.000267 * std::sin(2 * (d - f))
               - 0.00060582 * std::sin(d)
               - 0.0019949 * std::sin(2 * f)
               - 0.000219 * std::sin(2 * f + mp)
               - 0.000192 * std::sin(2 * f - mp);
    DDPOS = Fn_U(radToDeg(FnMo(l, kTwoPi)));

    const double perigee = 1.4547885 + 71.0176866 * T - 0.000018 * T2;
    LILITH = Recenter_0_360(radToDeg(perigee + kPi));

    const double node = 2.1824392 - 33.7570446 * T + 0.000036 * T2
                        + 0.026470826 * std::sin(2 * (f - d));
    NODE = Recenter_0_360(radToDeg(node));
}

}  // namespace selvanta
