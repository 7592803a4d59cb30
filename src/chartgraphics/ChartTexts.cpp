/*
 * Text helpers for chart info windows. The interpretation texts come from a tAnalysis over the
 * natal section and are empty while no interpretation is loaded. Positions are written as object
 * name, sign name and degrees within the sign. The title depends on whether the object's chart is
 * natal.
 */
#include "chartgraphics/ChartTexts.h"

#include "calc/Calc2.h"
#include "interpretation/Analysis.h"
#include "model/AngleFunctions.h"
#include "interpretation/ProgramAnalysis.h"
#include "model/Chart.h"
#include "model/TextIds.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

namespace selvanta {

QString OnePlanetText(const tChart& chart, int32_t num)
{
    // No interpretation loaded gives an empty text rather than an analysis.
    if (!Interpretation)
        return {};
    return tAnalysis(chart, Interpretation->Section(AM_NATAL), Interpretation->Env()).OnePlanet(num);
}

QString AspectsOnlyText(const tChart& chart)
{
    if (!Interpretation)
        return {};
    return tAnalysis(chart, Interpretation->Section(AM_NATAL), Interpretation->Env()).AspectsOnly();
}

QString PositionInSign(const tPlanet& object)
{
    // Uses the object's own longitude; the other overload takes any longitude, such as one at
    // another moment.
    return PositionInSign(object, object.GetLong());
}

QString PositionInSign(const tPlanet& object, double lonDeg)
{
    int32_t SI = 0;
    double LAS = 0;
    // Convert_Sign splits the longitude into the sign index SI and the degrees LAS within that
    // sign.
    Compute.Convert_Sign(lonDeg, SI, LAS, 2);
    return object.GetName() + QLatin1Char(' ') + MainOptions->GetSign(SI).NAME + QLatin1Char(' ') + DegreeStr(LAS);
}

QString ObjectInfoTitle(const tPlanet& object)
{
    const tChart& chart = *object.OWNER;
    // Only a natal chart's objects are titled with chart and object name; any other chart type
    // gets the second-chart text.
    if (chart.CHARTTYPE == ChartType::Natal)
        return chart.NAME + QLatin1Char(' ') + object.GetName();
    return LText->GetString(TEXT_SECOND_CHART);
}

}  // namespace selvanta
