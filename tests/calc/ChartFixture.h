#pragma once

#include "model/Chart.h"

#include <memory>

// A chart built without a database: objects 1 to 29, the house rulers 37 to
// 48 (modern rulers), the Part of Fortune 49 and a fixed star 50 at 100.0.
inline std::unique_ptr<selvanta::tChart> makeFixtureChart(bool withAsteroids = true)
{
    using namespace selvanta;
    auto chart = std::make_unique<tChart>();
    for (int32_t n = 1; n <= 29; ++n)
        if (withAsteroids || n < 25)
            chart->AddPlanet(n);
    // Object ruling sign 1..12: Mars, Venus, Mercury, Moon, Sun, Mercury,
    // Venus, Pluto, Jupiter, Saturn, Uranus, Neptune.
    const int32_t ruler[] = {5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9};
    for (int32_t s = 1; s <= 12; ++s) {
        tPlanet& r = chart->AddPlanet(36 + s);
        r.CALCTYPE = CALC_HOUSERULER;
        r.PLUS1 = ruler[s - 1];
    }
    tPlanet& fortune = chart->AddPlanet(OBJ_FORTUNE);
    fortune.CALCTYPE = CALC_PART;
    tPlanet& star = chart->AddPlanet(50);
    star.CALCTYPE = CALC_FIXEDSTAR;
    star.SetLong(100.0);
    return chart;
}
