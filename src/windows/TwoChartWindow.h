#pragma once

#include "interpretation/AnalysisKinds.h"
#include "windows/AstroWindow.h"

#include <functional>
#include <utility>

namespace selvanta {

class tAnalysis;

// The base of the text windows that relate two charts: the Chart 3 menu,
// further windows on the same pair, a save that always appends, a close
// without question, and the table of the aspects between the two charts.
class TTwoChartWindow : public TAstroWindow {
    Q_OBJECT
public:
    using TAstroWindow::TAstroWindow;

    void DoFormCloseQuery(bool& CanClose) override;
    void SaveChart() override;
    void Compare2() override;
    void Midpoints() override;
    void SecondChart() override;
    void SideBySide() override;
    void SideBySideUS() override;
    // The Chart 3 menu's caption: "Chart 2" unless the kind names it.
    void UpdateMenuItems() override;
    void DisplayTableAspects() override;

protected:
    // The window's second chart; a two-chart window without one cannot be built.
    tChart& Chart2() const;
    // The interpretation of the kind: entry on a builder for CHART and the
    // options' section of module, appended unchanged.
    // "first <-> second": each chart's name and first name, its moment
    // where it has no name (taken as its name from then on).
    void DisplayBothNames();
    // The headings over the first and the second chart's columns of the
    // aspect table: the first chart's name, the second's name when both are
    // natal charts, else its date.
    virtual std::pair<QString, QString> AspectColumnHeadings() const;
    void AppendAnalysis(AnalysisModule module, const std::function<QString(tAnalysis&)>& entry);
};

}  // namespace selvanta
