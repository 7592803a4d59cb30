#pragma once

#include "chartgraphics/WheelPages.h"
#include "graphwindows/AstroGraphicWindow.h"
#include "windows/WindowKind.h"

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
template <WindowKind K, class Page, int32_t Help, class Base>
class TWheelWindow : public Base {
public:
    static constexpr WindowKind Kind = K;

    using Base::Base;

    void build() override
    {
        Base::build();
        this->SetPage(std::make_shared<Page>(this->CP), Help);
    }
};

using TDaisyGraph01Window = TWheelWindow<WindowKind::Wheel01, tDaisyGraph, 301, TAstroGraphicWindow>;
using TDaisyGraph02Window = TWheelWindow<WindowKind::Wheel02, tUSGraph, 302, TAstroGraphicWindow>;
using TDaisyGraph03Window = TWheelWindow<WindowKind::Wheel03, tDaisyGraph03, 301, TAstroGraphicWindow>;
using TDaisyGraph04Window = TWheelWindow<WindowKind::Wheel04, tDaisyGraph04, 301, TAstroGraphicWindow>;
using TDaisyGraph11Window = TWheelWindow<WindowKind::Wheel11, tDaisyGraph11, 301, TLandscapeWindow>;
using TDaisyGraph12Window = TWheelWindow<WindowKind::Wheel12, tDaisyGraph12, 301, TLandscapeWindow>;
using TDaisyGraph13Window = TWheelWindow<WindowKind::Wheel13, tDaisyGraph13, 301, TLandscapeWindow>;
using TDaisyGraph14Window = TWheelWindow<WindowKind::Wheel14, tDaisyGraph14, 301, TLandscapeWindow>;
using TDaisyGraph21Window = TWheelWindow<WindowKind::Wheel21, tDaisyGraph21, 301, TPortraitWindow>;
using TDaisyGraph22Window = TWheelWindow<WindowKind::Wheel22, tDaisyGraph22, 301, TPortraitWindow>;
using TDaisyGraph23Window = TWheelWindow<WindowKind::Wheel23, tDaisyGraph23, 301, TPortraitWindow>;
using TDaisyGraph24Window = TWheelWindow<WindowKind::Wheel24, tDaisyGraph24, 301, TPortraitWindow>;

// The midpoint wheels show the opener's composite chart (CP.CHART) itself:
// not copied, not computed again (a computation from its date would
// overwrite the midpoint positions), not freed. The second chart is the
// window's computed copy of CP.CHART2. The opener owns the composite and
// this window, and destroys this window first.
template <WindowKind K, class Page, int32_t Help>
class TMidWheelWindow : public TAstroGraphicWindow {
public:
    static constexpr WindowKind Kind = K;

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

using TMidGraphWindow = TMidWheelWindow<WindowKind::MidpointWheel, tDaisyGraph, 301>;
using TUSMidGraphWindow = TMidWheelWindow<WindowKind::MidpointUsWheel, tUSGraph, 302>;

}  // namespace selvanta
