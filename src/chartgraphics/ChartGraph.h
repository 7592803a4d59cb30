#pragma once

#include "graphics/Drawing.h"
#include "graphics/TextStyle.h"
#include "model/ChartParm.h"

#include <memory>

namespace selvanta {

class tChart;
class tTextElement;

// The base of every graph page: the root of a drawing tree on the logical
// page (10000 by 10000), with the window's pair of charts. A page builds its
// elements in Setup (called again by Redraw, which starts from an empty page)
// and is then recorded with RecordGraph.
class tChartGraph : public tDrawing {
public:
    explicit tChartGraph(const TChartParm& ACP);

    TChartParm CP;  // the window's charts; not owned

    // The chart info text, for a click on no element.
    QString InfoWindow(QString& Title) override;

protected:
    // A page text at page point (x, y) in the text item's font, size and
    // colour (read now), aligned as given, inserted into the page.
    std::shared_ptr<tTextElement> AddPageText(int32_t x, int32_t y, const QString& text, TextAlign align,
                                              TextLayout layout);
    // The name line at the top left.
    void AddNameLine();
    // The date line with its right bottom corner at page point (x, y), when
    // the chart's name calls for it.
    void AddDateLine(int32_t x, int32_t y);
    // Inserts a chart element at page point (x, y).
    void InsertAt(const std::shared_ptr<tElement>& element, int32_t x, int32_t y);
};

// Whether a page shows the date line: the chart's name compares greater than
// "9", byte by byte (so an empty name, "9", digits 0 to 8 and most signs do
// not, "9th", letters and non-ASCII letters do).
bool ShowsDateLine(const QString& name);
// The time zone in hours.minutes, two decimals, six places ("  5.30").
QString ZoneText(double adjust);
// The chart info text and its short form (without the zone line); the title
// is the first name, a blank and the name.
QString ChartInfoText(const tChart& chart, QString& Title);
QString ShortChartInfoText(const tChart& chart, QString& Title);

}  // namespace selvanta
