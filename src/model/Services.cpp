/*
 * Each service's current and install pair forwards to its own ServiceSlot, so install returns the
 * previous pointer for the caller to restore. ChartOptions and Clock fall back to function-local
 * defaults when nothing is installed, so their current() always yields an object. PlanetSource and
 * PlanetNames return nullptr instead.
 */
#include "model/ChartOptions.h"
#include "model/Clock.h"
#include "model/PlanetNames.h"
#include "model/PlanetSource.h"
#include "model/ServiceSlot.h"

// The services the records reach, installed at start-up (options, language
// texts, data module) or by tests.
namespace selvanta {

PlanetSource* PlanetSource::current()
{
    return ServiceSlot<PlanetSource>::get();
}

PlanetSource* PlanetSource::install(PlanetSource* source)
{
    return ServiceSlot<PlanetSource>::exchange(source);
}

PlanetNames* PlanetNames::current()
{
    return ServiceSlot<PlanetNames>::get();
}

PlanetNames* PlanetNames::install(PlanetNames* names)
{
    return ServiceSlot<PlanetNames>::exchange(names);
}

const ChartOptions& ChartOptions::current()
{
    // The default is built on the first call; installing nullptr brings it back.
    static const FixedChartOptions defaults;
    const ChartOptions* installed = ServiceSlot<const ChartOptions>::get();
    return installed ? *installed : defaults;
}

const ChartOptions* ChartOptions::install(const ChartOptions* options)
{
    return ServiceSlot<const ChartOptions>::exchange(options);
}

QDateTime SystemClock::now() const
{
    // Local date and time, as currentDateTime gives it.
    return QDateTime::currentDateTime();
}

const Clock& Clock::current()
{
    static const SystemClock systemClock;
    const Clock* installed = ServiceSlot<const Clock>::get();
    return installed ? *installed : systemClock;
}

const Clock* Clock::install(const Clock* clock)
{
    return ServiceSlot<const Clock>::exchange(clock);
}

}  // namespace selvanta
