#pragma once

#include "chartgraphics/TwoChartPages.h"
#include "graphwindows/AstroGraphicWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// The graphic windows of a pair of charts, opened by the two-chart text
// windows, which own them. Every kind needs the second chart and refuses a
// pair without one before touching it.
class TTwoChartGraphicWindow : public TAstroGraphicWindow {
    Q_OBJECT
public:
    using TAstroGraphicWindow::TAstroGraphicWindow;

    void build() override;

protected:
    // The caption: language text, ": " and the first chart's name.
    void SetCaption(int32_t text);
};

// Both charts on one wheel: the first chart in its colour position 2, the
// second in 1, whatever they had; the first style shows only the Ascendant
// and Midheaven of the house cusps (the houses button brings the others
// back). Its popup is the two-chart popup.
class TBiWheelWindow : public TTwoChartGraphicWindow {
    Q_OBJECT
public:
    enum class Style { First, Second };
    TBiWheelWindow(WindowOwner* owner, const TChartParm& ChartParm, Style style);

    const Style STYLE;

    void build() override;
};

// The kinds: caption text, and the transits' own help context.
template <int32_t CaptionText, int32_t Help>
class TBiWheelKind : public TBiWheelWindow {
public:
    TBiWheelKind(WindowOwner* owner, const TChartParm& ChartParm, Style style)
        : TBiWheelWindow(owner, ChartParm, style)
    {
    }

    void build() override
    {
        TBiWheelWindow::build();
        SetCaption(CaptionText);
        if (Help)
            setHelpContext(Help);
    }
};

template <WindowKind K, class Base, TBiWheelWindow::Style S>
class TBiWheelStyle : public Base {
public:
    static constexpr WindowKind Kind = K;

    TBiWheelStyle(WindowOwner* owner, const TChartParm& ChartParm) : Base(owner, ChartParm, S) {}
};

using TTransitsBiWheel = TBiWheelKind<75, 308>;
using TCompareDayBiWheel = TBiWheelKind<76, 0>;
using TCompare2BiWheel = TBiWheelKind<78, 0>;
using tTransitsGWindow = TBiWheelStyle<WindowKind::TransitsBiWheel, TTransitsBiWheel, TBiWheelWindow::Style::First>;
using tTransitsGUSWindow = TBiWheelStyle<WindowKind::TransitsUsBiWheel, TTransitsBiWheel, TBiWheelWindow::Style::Second>;
using tCompareDayGWindow = TBiWheelStyle<WindowKind::CompareDayBiWheel, TCompareDayBiWheel, TBiWheelWindow::Style::First>;
using tCompareDayGUSWindow = TBiWheelStyle<WindowKind::CompareDayUsBiWheel, TCompareDayBiWheel, TBiWheelWindow::Style::Second>;
using tCompare2GWindow = TBiWheelStyle<WindowKind::Compare2BiWheel, TCompare2BiWheel, TBiWheelWindow::Style::First>;
using tCompare2GUSWindow = TBiWheelStyle<WindowKind::Compare2UsBiWheel, TCompare2BiWheel, TBiWheelWindow::Style::Second>;

// Two wheels side by side, the first chart on the left; printed, copied
// and exported as a square page.
template <WindowKind K, class Page>
class TSideBySideKind : public TTwoChartGraphicWindow {
public:
    static constexpr WindowKind Kind = K;

    using TTwoChartGraphicWindow::TTwoChartGraphicWindow;

    void build() override
    {
        TTwoChartGraphicWindow::build();
        SetPage(std::make_shared<Page>(CP), 304);
        SetCaption(102);
    }
};

using TSideBySideWindow = TSideBySideKind<WindowKind::SideBySide, tSideBySideGraph>;
using TUSSideBySideWindow = TSideBySideKind<WindowKind::UsSideBySide, tUSSideBySideGraph>;

}  // namespace selvanta
