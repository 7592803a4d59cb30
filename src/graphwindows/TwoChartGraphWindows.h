#pragma once

#include "chartgraphics/TwoChartPages.h"
#include "graphwindows/AstroGraphicWindow.h"

namespace selvanta {

// The graphic windows of a pair of charts, opened by the two-chart text
// windows, which own them. Every kind needs the second chart and refuses a
// pair without one before touching it.
class TTwoChartGraphicWindow : public TAstroGraphicWindow {
    Q_OBJECT
public:
    using TAstroGraphicWindow::TAstroGraphicWindow;

    void build() override;
    // The graphic kinds' trimming; the frame's side menu hidden too.
    void UpdateMenuItems() override;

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

template <class Kind, TBiWheelWindow::Style S>
class TBiWheelStyle : public Kind {
public:
    TBiWheelStyle(WindowOwner* owner, const TChartParm& ChartParm) : Kind(owner, ChartParm, S) {}
};

using TTransitsBiWheel = TBiWheelKind<75, 308>;
using TCompareDayBiWheel = TBiWheelKind<76, 0>;
using TCompare2BiWheel = TBiWheelKind<78, 0>;
using tTransitsGWindow = TBiWheelStyle<TTransitsBiWheel, TBiWheelWindow::Style::First>;
using tTransitsGUSWindow = TBiWheelStyle<TTransitsBiWheel, TBiWheelWindow::Style::Second>;
using tCompareDayGWindow = TBiWheelStyle<TCompareDayBiWheel, TBiWheelWindow::Style::First>;
using tCompareDayGUSWindow = TBiWheelStyle<TCompareDayBiWheel, TBiWheelWindow::Style::Second>;
using tCompare2GWindow = TBiWheelStyle<TCompare2BiWheel, TBiWheelWindow::Style::First>;
using tCompare2GUSWindow = TBiWheelStyle<TCompare2BiWheel, TBiWheelWindow::Style::Second>;

// Two wheels side by side, the first chart on the left; printed, copied
// and exported as a square page.
template <class Page>
class TSideBySideKind : public TTwoChartGraphicWindow {
public:
    using TTwoChartGraphicWindow::TTwoChartGraphicWindow;

    void build() override
    {
        TTwoChartGraphicWindow::build();
        SetPage(std::make_shared<Page>(CP), 304);
        SetCaption(102);
    }
};

using TSideBySideWindow = TSideBySideKind<tSideBySideGraph>;
using TUSSideBySideWindow = TSideBySideKind<tUSSideBySideGraph>;

}  // namespace selvanta
