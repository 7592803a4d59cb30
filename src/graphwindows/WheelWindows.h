#pragma once

#include "chartgraphics/WheelPages.h"
#include "graphwindows/AstroGraphicWindow.h"

namespace selvanta {

// The page formats: a 4:3 landscape or 3:4 portrait sheet on screen, on
// paper, in the copy and in the export.
class TLandscapeWindow : public TAstroGraphicWindow {
    Q_OBJECT
public:
    TLandscapeWindow(WindowOwner* owner, const TChartParm& ChartParm);
};

class TPortraitWindow : public TAstroGraphicWindow {
    Q_OBJECT
public:
    TPortraitWindow(WindowOwner* owner, const TChartParm& ChartParm);
};

// A wheel window: one chart as one wheel page; the kind chooses the page,
// the help context and (through Base) the page format.
template <class Page, int32_t Help, class Base>
class TWheelWindow : public Base {
public:
    using Base::Base;

    void build() override
    {
        Base::build();
        this->SetPage(std::make_shared<Page>(this->CP), Help);
    }
};

using TDaisyGraph01Window = TWheelWindow<tDaisyGraph, 301, TAstroGraphicWindow>;
using TDaisyGraph02Window = TWheelWindow<tUSGraph, 302, TAstroGraphicWindow>;
using TDaisyGraph03Window = TWheelWindow<tDaisyGraph03, 301, TAstroGraphicWindow>;
using TDaisyGraph04Window = TWheelWindow<tDaisyGraph04, 301, TAstroGraphicWindow>;
using TDaisyGraph11Window = TWheelWindow<tDaisyGraph11, 301, TLandscapeWindow>;
using TDaisyGraph12Window = TWheelWindow<tDaisyGraph12, 301, TLandscapeWindow>;
using TDaisyGraph13Window = TWheelWindow<tDaisyGraph13, 301, TLandscapeWindow>;
using TDaisyGraph14Window = TWheelWindow<tDaisyGraph14, 301, TLandscapeWindow>;
using TDaisyGraph21Window = TWheelWindow<tDaisyGraph21, 301, TPortraitWindow>;
using TDaisyGraph22Window = TWheelWindow<tDaisyGraph22, 301, TPortraitWindow>;
using TDaisyGraph23Window = TWheelWindow<tDaisyGraph23, 301, TPortraitWindow>;
using TDaisyGraph24Window = TWheelWindow<tDaisyGraph24, 301, TPortraitWindow>;

// The midpoint wheels show the opener's composite chart (CP.CHART) itself:
// not copied, not computed again (a computation from its date would
// overwrite the midpoint positions), not freed. The second chart is the
// window's computed copy of CP.CHART2. The opener owns the composite and
// this window, and destroys this window first.
template <class Page, int32_t Help>
class TMidWheelWindow : public TAstroGraphicWindow {
public:
    TMidWheelWindow(WindowOwner* owner, const TChartParm& ChartParm)
        : TAstroGraphicWindow(owner, TChartParm{ChartParm.CHART2, ChartParm.CHART2}), composite_(ChartParm.CHART)
    {
    }

    void build() override
    {
        TAstroGraphicWindow::build();
        ShareFirstChart(composite_);
        SetPage(std::make_shared<Page>(CP), Help);
    }

private:
    tChart* composite_;
};

using TMidGraphWindow = TMidWheelWindow<tDaisyGraph, 301>;
using TUSMidGraphWindow = TMidWheelWindow<tUSGraph, 302>;

}  // namespace selvanta
