#pragma once

// moc cannot read the standard library's <compare>, which these bring in.
#ifndef Q_MOC_RUN
#include "calc/PrevisionRec.h"
#include "model/TDT.h"
#endif
#include "windows/TwoChartWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

class tParms;

// A series of day comparisons of a chart, a fixed step apart: for each
// moment the sums of the positive and negative worths and their total. Each
// moment is a link to the day comparison of that moment. Every moment is
// the sky at the chart's own place, coordinates and zone.
class TPrevisionsWindow : public TTwoChartWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Previsions;

    // AParms: the start (DT), the step in hours (STEP) and the number of
    // moments (NUM); read here, not kept.
    TPrevisionsWindow(WindowOwner* owner, const TChartParm& ChartParm, const tParms& AParms);

    tPrevCollection PREV;

    void build() override;
    void Display() override;
    void DisplayTableAspects() override;
    void HotClick(const QUrl& link) override;
    void PrevGraph() override;

    // The link key of a moment ("2026-3-7-0-0") and back; ConvertError for
    // a key that is not five numbers joined by "-".
    static QString LinkKey(const TDT& DT);
    static TDT ReadLinkKey(const QString& key);

private:
    // CHART2 becomes the day chart of moment DT at the chart's own place.
    tChart& DayChart(const TDT& DT);

    TDT start_;
    int32_t step_;
    int32_t num_;
};

}  // namespace selvanta
