#pragma once

namespace selvanta {

class tChart;

// Fills a new chart with its objects (one per PLANETS row numbered 1 or
// more, in NUM order). The data module implements it; tests feed fixtures.
class PlanetSource {
public:
    virtual ~PlanetSource() = default;
    virtual void FillChartPlanets(tChart& Chart) = 0;

    // The source new charts use; nullptr (the start) gives empty charts.
    static PlanetSource* current();
    // Installs source (not owned) and returns the one installed before.
    static PlanetSource* install(PlanetSource* source);
};

}  // namespace selvanta
