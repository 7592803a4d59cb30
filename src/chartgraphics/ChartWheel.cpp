/*
 * Builds the fixed base wheel, taking its start angle from the chart, which must not be null.
 */
#include "chartgraphics/ChartWheel.h"

#include "chartgraphics/ChartTexts.h"
#include "chartgraphics/WheelFormat.h"

namespace selvanta {

tChartWheel::tChartWheel(tElement* AOwner, const TChartParm& CP, int32_t hitSize, QString AName)
    : tChartElement(AOwner, std::move(AName)), CHART(CP.CHART), ASPD(StartAngle(*CP.CHART))
{
    MOVABLE = false;
    SIZE = hitSize;
}

QString tChartWheel::InfoWindow(QString&)
{
    return {};
}

QString tChartWheel::ExInfoWindow(QString&)
{
    // Title stays unchanged; only the aspects are interpreted.
    return AspectsOnlyText(*CHART);
}

}  // namespace selvanta
