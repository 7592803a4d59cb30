#include "calc/MoonPhases.h"

#include "calc/Calc2.h"
#include "calc/ReturnSearch.h"
#include "model/Chart.h"

#include <cmath>

namespace selvanta {

namespace {
constexpr double kDay = 1.0 / 36525.0;
}  // namespace

void tcalc2::MoonPhase(const tChart& CHART, TMOONPHASE& MP) const
{
    tChart work;
    ensureBodies(work);
    work.Assign(CHART);
    Calc_Chart(work);
    double T = work.TIME - 28.0 * kDay;
    double V = 450000.0;  // the Moon relative to the Sun, degrees per century
    double p = 0.0;
    // Both bodies are taken at every moment the difference is read: a Sun
    // left from another moment stops the search up to 15 hours off.
    const auto moveTo = [&](double t) {
        Position_Planets(work, t, OBJ_MOON);
        Position_Planets(work, t, OBJ_SUN);
    };
    moveTo(T);
    for (int k = 0; k <= 8; ++k) {
        for (int pass = 1; pass <= 21; ++pass) {
            const double d = wrapHalfTurn(work.GetPlanetLG(OBJ_SUN) - work.GetPlanetLG(OBJ_MOON) + 90.0 * k);
            if (pass >= 3 && d * p < 0.0)
                V *= 1.1;
            p = d;
            T += d / V;
            moveTo(T);
            if (std::fabs(d) < 0.1)
                break;
        }
        MP.DT[k] = localDateOf(T, work.ADJUST);
        MP.POS[k] = work.GetPlanetLG(OBJ_MOON);
        MP.TIME[k] = T;
        T += 7.0 * kDay;
        moveTo(T);
    }
}

}  // namespace selvanta
