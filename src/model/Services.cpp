#include "model/ChartOptions.h"
#include "model/PlanetNames.h"
#include "model/PlanetSource.h"

// The process-wide services the records reach, installed at start-up
// (options, language texts, data module) or by tests.
namespace selvanta {

namespace {
PlanetSource* installedSource = nullptr;
PlanetNames* installedNames = nullptr;
const ChartOptions* installedOptions = nullptr;
}  // namespace

PlanetSource* PlanetSource::current()
{
    return installedSource;
}

PlanetSource* PlanetSource::install(PlanetSource* source)
{
    PlanetSource* previous = installedSource;
    installedSource = source;
    return previous;
}

PlanetNames* PlanetNames::current()
{
    return installedNames;
}

PlanetNames* PlanetNames::install(PlanetNames* names)
{
    PlanetNames* previous = installedNames;
    installedNames = names;
    return previous;
}

const ChartOptions& ChartOptions::current()
{
    static const FixedChartOptions defaults;
    return installedOptions ? *installedOptions : defaults;
}

const ChartOptions* ChartOptions::install(const ChartOptions* options)
{
    const ChartOptions* previous = installedOptions;
    installedOptions = options;
    return previous;
}

}  // namespace selvanta
