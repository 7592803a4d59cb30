#include "calc/Midpoints.h"

#include "model/Chart.h"
#include "model/Planet.h"

#include <cmath>
#include <optional>
#include <vector>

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
    // Read every longitude first: composite may be second itself, and a
    // derived point would otherwise read points already moved.
    std::vector<std::optional<double>> lon(composite.GetCount());
    for (int32_t i = 1; i <= composite.GetCount(); ++i) {
        const int32_t num = composite.GetItems(i).NUM;
        const tPlanet* a = first.GetPlanet(num);
        const tPlanet* b = second.GetPlanet(num);
        if (b)
            lon[i - 1] = a ? MidpointLongitude(a->GetLong(), b->GetLong()) : b->GetLong();
    }
    for (int32_t i = 1; i <= composite.GetCount(); ++i) {
        if (!lon[i - 1])
            continue;
        tPlanet& p = composite.GetItems(i);
        p.SetLong(*lon[i - 1]);
        // Stars and derived points would otherwise work their longitude out
        // again from the recipe instead of showing the midpoint.
        p.CALCTYPE = CALC_STORED;
    }
    // A midpoint has no motion of its own: no object is retrograde.
    for (const auto& item : composite.LIST)
        item->RETRO = false;
    composite.CHARTTYPE = ChartType::Composite;
}

}  // namespace selvanta
