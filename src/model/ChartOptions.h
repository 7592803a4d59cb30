#pragma once

#include <cstdint>

namespace selvanta {

// The settings the chart records' house and aspect readers take as an
// argument: the options implement it.
class ChartOptions {
public:
    virtual ~ChartOptions() = default;
    virtual int32_t AspectTypes() const = 0;  // mask for charts whose own mask is 255
    virtual int32_t HouseOrb() const = 0;     // whole degrees cusps move back
    virtual bool HouseCentered() const = 0;   // cusps move back by half the house before

    // The installed options; defaults (3, 0, false) until some are installed.
    // Read by the windows, graphics and texts, which pass them down; the
    // records and calculations never read them.
    static const ChartOptions& current();
    // Installs options (not owned; nullptr restores the defaults) and returns
    // the ones installed before.
    static const ChartOptions* install(const ChartOptions* options);
};

// Plain values, for defaults and tests.
class FixedChartOptions : public ChartOptions {
public:
    int32_t aspectTypes = 3;
    int32_t houseOrb = 0;
    bool houseCentered = false;

    int32_t AspectTypes() const override { return aspectTypes; }
    int32_t HouseOrb() const override { return houseOrb; }
    bool HouseCentered() const override { return houseCentered; }
};

}  // namespace selvanta
