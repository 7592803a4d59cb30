#pragma once

#include "calc/AspectOptions.h"
#include "model/Chart.h"

#include <memory>
#include <utility>
#include <vector>

// Installs fixed orbs and transit flags for one test and restores the
// previous ones afterwards.
struct InstalledAspectOptions {
    selvanta::FixedAspectOptions options;
    selvanta::AspectOptions* previous;
    InstalledAspectOptions() : previous(selvanta::AspectOptions::install(&options)) {}
    ~InstalledAspectOptions() { selvanta::AspectOptions::install(previous); }
    InstalledAspectOptions(const InstalledAspectOptions&) = delete;
    InstalledAspectOptions& operator=(const InstalledAspectOptions&) = delete;
};

// The installed orbs, taken as the program takes them before a computation.
inline selvanta::AspectOrbs installedOrbs()
{
    return selvanta::AspectOrbs::of(selvanta::AspectOptions::current());
}

// A chart of objects 1..count with houses; only the objects listed take
// part in aspects, at the longitudes given.
inline std::unique_ptr<selvanta::tChart> chartWith(const std::vector<std::pair<int, double>>& shown,
                                                   int count = 29)
{
    auto chart = std::make_unique<selvanta::tChart>();
    for (int n = 1; n <= count; ++n)
        chart->AddPlanet(n);
    for (const auto& [num, lon] : shown) {
        selvanta::tPlanet& p = chart->RequirePlanet(num);
        p.SHOWPLANET = p.FSHOWASPECT = true;
        p.SetLong(lon);
    }
    return chart;
}

// Every object of the chart takes part in aspects.
inline void showAll(selvanta::tChart& chart)
{
    for (auto& p : chart.LIST)
        p->SHOWPLANET = p->FSHOWASPECT = true;
}
