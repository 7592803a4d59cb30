#pragma once

// moc cannot read the standard library's <compare>, which these bring in.
#ifndef Q_MOC_RUN
#include "calc/MoonPhases.h"
#include "calc/PrevisionRec.h"
#include "chartgraphics/ResultPages.h"
#include "interpretation/ValueRec.h"
#endif
#include "graphwindows/AstroGraphicWindow.h"
#include "windows/WindowKind.h"

namespace selvanta {

// Graphic windows of results that are not wheels: the life-area values as a
// pie or bars, a previsions curve and the moon-phase strip. The page fills
// the window in both directions and is recorded once; the window owns
// copies of what its page shows, so the opener need not keep anything.
class TResultGraphWindow : public TGraphicWindow {
    Q_OBJECT
public:
    TResultGraphWindow(WindowOwner* owner, const TChartParm& ChartParm, double zoomFactor);

    void build() override;

protected:
    // Records the page and sets the caption (when not empty) and the help.
    void SetResultPage(std::shared_ptr<tDrawing> page, const QString& caption, int32_t helpContext);

private:
    double zoomFactor_;
};

// The value windows: the page of the kind on copies of the two records.
class TValuesWindow : public TResultGraphWindow {
    Q_OBJECT
public:
    TValuesWindow(WindowOwner* owner, const TChartParm& ChartParm, double zoomFactor, const tValueRec& Plus,
                  const tValueRec& Minus);

protected:
    // Text 90 and the chart's name.
    QString ValuesCaption() const;

    tValueRec plus_;
    tValueRec minus_;
};

template <WindowKind K, class Page, int ZoomPercent>
class TValuesWindowOf : public TValuesWindow {
public:
    static constexpr WindowKind Kind = K;

    TValuesWindowOf(WindowOwner* owner, const TChartParm& ChartParm, const tValueRec& Plus, const tValueRec& Minus)
        : TValuesWindow(owner, ChartParm, ZoomPercent / 100.0, Plus, Minus)
    {
    }
    void build() override
    {
        TValuesWindow::build();
        SetResultPage(std::make_shared<Page>(CP, plus_, minus_), ValuesCaption(), 310);
    }
};

class TPrevGraphWindow : public TResultGraphWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::PrevisionsCurve;

    TPrevGraphWindow(WindowOwner* owner, const TChartParm& ChartParm, const tPrevCollection& APrev);
    void build() override;

    const tPrevCollection& Series() const { return prev_; }

private:
    tPrevCollection prev_;
};

// The nine moon phases from the second chart's moment (a copy of the first
// chart when there is none), with that moment marked.
class TMoonGraphWindow : public TResultGraphWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::MoonPhases;

    TMoonGraphWindow(WindowOwner* owner, const TChartParm& ChartParm);
    void build() override;

    TMoonPhase MP;
};

// The aspect grid of the chart, with the side panel's point, aspect-class,
// orb and zoom controls; the page is rebuilt after each change.
using TValuePieWindow = TValuesWindowOf<WindowKind::ValuePie, tValuePie, 80>;
using TValueBarWindow = TValuesWindowOf<WindowKind::ValueBars, tValueBar, 75>;

class TAspectTableWindow : public TAstroGraphicWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::AspectTable;

    using TAstroGraphicWindow::TAstroGraphicWindow;
    void build() override;
};

}  // namespace selvanta
