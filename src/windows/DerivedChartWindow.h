#pragma once

#include "windows/TwoChartWindow.h"

namespace selvanta {

struct TDT;

// The base of the windows whose own chart is derived from the natal chart
// (progression, solar and lunar return): the three-line header that names
// the birth and the derived moment, the aspects within the derived chart,
// and the wheels of the pair (derived, natal).
class TDerivedChartWindow : public TTwoChartWindow {
    Q_OBJECT
public:
    using TTwoChartWindow::TTwoChartWindow;

    void DisplayHeader() override;
    void DisplayTableAspects() override;
    void DisplayGraph31() override;
    void DisplayGraph32() override;
    // The period reading, on the page and in a window of its own.
    void DisplayAnalysis() override;
    void NewAnalysis() override;
    // The Chart 3 menu captioned with the kind's text.
    void UpdateMenuItems() override;

protected:
    // The reading of the derived chart as a period, with the line that names it.
    virtual QString Reading() = 0;
    QString PeriodReading(AnalysisModule module, const QString& period);
    // "14 July 2024" in the locale's long date format.
    static QString LongDate(const TDT& dt);
    // The kind's language text (80, 82 or 83).
    virtual int32_t KindText() const = 0;
    // The progression's line ends and bordered table, else the returns'.
    virtual bool ProgressionLayout() const { return false; }
    // CHART becomes the frame's copy of the second chart, CHART2 that of
    // the first; CP stays. The derived chart never carries a stored row.
    void ExchangeCharts();
};

}  // namespace selvanta
