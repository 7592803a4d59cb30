#pragma once

#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/PlanetSource.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace selvanta::test {

// Objects 1..49: bodies 1..12, cusps 13..24, asteroids 25..29, extra points
// 30..36 (stored longitudes until a test gives them a recipe), house rulers
// 37..48 and the Part of Fortune 49.
class StandardPlanets : public PlanetSource {
public:
    void FillChartPlanets(tChart& chart) override
    {
        for (int32_t n = 1; n <= 36; ++n)
            chart.AddPlanet(n);
        // Ruler of sign 1..12 (Aries .. Pisces): Mars, Venus, Mercury, Moon,
        // Sun, Mercury, Venus, Pluto, Jupiter, Saturn, Uranus, Neptune.
        static constexpr int32_t kRulers[12] = {5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9};
        for (int32_t s = 1; s <= 12; ++s) {
            tPlanet& p = chart.AddPlanet(36 + s);
            p.CALCTYPE = CALC_HOUSERULER;
            p.PLUS1 = kRulers[s - 1];
        }
        tPlanet& fortune = chart.AddPlanet(OBJ_FORTUNE);
        fortune.CALCTYPE = CALC_PART;
        fortune.PLUS1 = 13;
        fortune.PLUS2 = 2;
        fortune.MINUS1 = 1;
    }
};

// Objects with the given numbers, in the given order, nothing else.
class NumberedPlanets : public PlanetSource {
public:
    explicit NumberedPlanets(std::initializer_list<int32_t> nums) : nums_(nums) {}
    void FillChartPlanets(tChart& chart) override
    {
        for (int32_t n : nums_)
            chart.AddPlanet(n);
    }

private:
    std::vector<int32_t> nums_;
};

// Cusps of houses 1..12 at the given longitudes.
inline void setCusps(tChart& chart, std::initializer_list<double> cusps)
{
    int32_t h = 1;
    for (double c : cusps)
        chart.SetHouseLG(h++, c);
}

// Cusps every 30 degrees starting at first.
inline void setEqualCusps(tChart& chart, double first)
{
    for (int32_t h = 1; h <= 12; ++h)
        chart.SetHouseLG(h, first + 30.0 * (h - 1) >= 360.0 ? first + 30.0 * (h - 1) - 360.0 : first + 30.0 * (h - 1));
}

// Installs chart options for the lifetime of the guard.
class ScopedOptions {
public:
    explicit ScopedOptions(const ChartOptions& o) : previous_(ChartOptions::install(&o)) {}
    ~ScopedOptions() { ChartOptions::install(previous_); }
    ScopedOptions(const ScopedOptions&) = delete;
    ScopedOptions& operator=(const ScopedOptions&) = delete;

private:
    const ChartOptions* previous_;
};

}  // namespace selvanta::test
