#include "calc/Midpoints.h"

#include "model/Chart.h"
#include "model/Planet.h"

#include <cmath>

namespace selvanta {

double MidpointLongitude(double aDeg, double bDeg)
{
    double m = aDeg + bDeg;
    if (std::fabs(aDeg - bDeg) > 180.0)
        m += 360.0;
    m /= 2.0;
    if (m >= 360.0)
        m -= 360.0;
    return m;
}

void MakeComposite(const tChart& first, const tChart& second, tChart& composite)
{
    for (int32_t i = 1; i <= composite.GetCount(); ++i) {
        tPlanet& p = composite.GetItems(i);
        const tPlanet* a = first.GetPlanet(p.NUM);
        const tPlanet* b = second.GetPlanet(p.NUM);
        if (!b)
            continue;
        p.SetLong(a ? MidpointLongitude(a->GetLong(), b->GetLong()) : b->GetLong());
        // Stars and derived points would otherwise work their longitude out
        // again from the recipe instead of showing the midpoint.
        p.CALCTYPE = CALC_STORED;
    }
    composite.CHARTTYPE = CT_COMPOSITE;
}

}  // namespace selvanta
