/*
 * Shared helpers of the graph pages. Texts and elements are placed at page points by subtracting
 * the page's CENTER, giving positions relative to the drawing root. The name and date lines are
 * built from the chart's fields. The info texts join the date, time, birthplace and, in the long
 * form, the time zone.
 */
#include "chartgraphics/ChartGraph.h"

#include "chartgraphics/TextElement.h"
#include "chartgraphics/WheelFormat.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "model/NumberText.h"
#include "model/TextIds.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include <algorithm>

namespace selvanta {

tChartGraph::tChartGraph(const TChartParm& ACP) : tDrawing(QString()), CP(ACP) {}

QString tChartGraph::InfoWindow(QString& Title)
{
    return ChartInfoText(*CP.CHART, Title);
}

std::shared_ptr<tTextElement> tChartGraph::AddPageText(int32_t x, int32_t y, const QString& text, TextAlign align,
                                                       TextLayout layout)
{
    // Element coordinates are relative to the page CENTER, so the page point is shifted by it.
    auto element = std::make_shared<tTextElement>(this, x - CENTER.x, y - CENTER.y, text);
    tOptionItem& item = MainOptions->TextItem();
    // Font, size and colour are copied from the options now, so a later option change does not
    // reach this element.
    element->SetFontStyle(item.FONTNAME, MainOptions->GetFont().charSet, 0, item.FONTSIZE);
    element->SetTextColor(item.COLOR[0]);
    element->LazTextStyle(align, layout);
    InsertElement(element);
    return element;
}

void tChartGraph::AddNameLine()
{
    const tChart& chart = *CP.CHART;
    AddPageText(20, 20, chart.NAME + QLatin1Char(' ') + chart.FIRSTNAME, TextAlign::Left, TextLayout::Top);
}

void tChartGraph::AddDateLine(int32_t x, int32_t y)
{
    const tChart& chart = *CP.CHART;
    if (ShowsDateLine(chart.NAME))
        AddPageText(x, y, DToC(chart.DT) + QLatin1Char(' ') + TToC(chart.DT), TextAlign::Right, TextLayout::Bottom);
}

void tChartGraph::InsertAt(const std::shared_ptr<tElement>& element, int32_t x, int32_t y)
{
    element->CENTER = PointMinus({x, y}, CENTER);
    InsertElement(element);
}

bool ShowsDateLine(const QString& name)
{
    // UTF-8 bytes are compared as unsigned, so any byte from 0x80 up counts as greater than '9'.
    // For example, "9a" returns true because "9" is a shorter prefix, while "10" returns false
    // because '1' < '9'.
    const QByteArray bytes = name.toUtf8();
    const unsigned char nine = '9';
    return std::lexicographical_compare(&nine, &nine + 1, bytes.cbegin(), bytes.cend(),
                                        [](unsigned char a, unsigned char b) { return a < b; });
}

QString ZoneText(double adjust)
{
    return formatFixed(adjust, 6, 2);
}

QString ShortChartInfoText(const tChart& chart, QString& Title)
{
    Title = chart.FIRSTNAME + QLatin1Char(' ') + chart.NAME;
    return DToC(chart.DT) + QLatin1Char(' ') + TToC(chart.DT) + kInfoBreak + chart.BIRTHPLACE;
}

QString ChartInfoText(const tChart& chart, QString& Title)
{
    // The long form is the short form plus a line with the time-zone label and the zone value.
    return ShortChartInfoText(chart, Title) + kInfoBreak + LText->GetString(TEXT_TIME_ZONE) + QLatin1Char(' ')
           + ZoneText(chart.ADJUST);
}

}  // namespace selvanta
