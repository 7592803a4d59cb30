#pragma once

#include "graphwindows/AstroGraphicWindow.h"
#include "model/Parms.h"
#include "windows/WindowKind.h"

#include <vector>

class QTimer;

namespace selvanta {

// A wheel of a copy of the chart whose moment moves on by CLSTEP minutes
// every four seconds (backward when negative), with the time zone looked up
// again for each moment. A step that would leave the dates the program can
// hold pauses the clock and says so once.
class TClockWindow : public TAstroGraphicWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::Clock;

    // ACLSTEP: the step in hours; start: the first moment and place (none:
    // the chart's own).
    TClockWindow(WindowOwner* owner, const TChartParm& ChartParm, int32_t ACLSTEP, const tParms* start = nullptr);

    static constexpr int32_t IntervalMs = 4000;
    // Faster refuses steps beyond a year.
    static constexpr int32_t MaxStepMinutes = 365 * 1440;

    int32_t CLSTEP;
    bool RUNNING = true;
    QTimer* TIMER = nullptr;

    void build() override;
    virtual void ShowChartItemClick();

    void OnTimer();
    void OnOff();
    void Slower();
    void Faster();
    void Reverse();

private:
    void setPaused(bool paused);

    tParms start_;
    bool hasStart_;
};

// The motion of the chart's bodies over 21 columns STEP hours apart.
class TLineGraphWindow : public TAstroGraphicWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::LineGraph;

    // start: the first column's moment and place (none: the chart's own).
    TLineGraphWindow(WindowOwner* owner, const TChartParm& ChartParm, int32_t STEP, const tParms* start = nullptr);

    void build() override;

private:
    int32_t step_;
    tParms start_;
    bool hasStart_;
};

// The moving chart (CHART2) of a transits window against its natal chart:
// every natal point as a line (PL 0) or the aspect lines of point PL, over
// 21 columns STEP hours apart. The moving chart shows the caller's points.
class TTransLineGraphWindow : public TAstroGraphicWindow {
    Q_OBJECT
public:
    static constexpr WindowKind Kind = WindowKind::TransitLineGraph;

    TTransLineGraphWindow(WindowOwner* owner, const TChartParm& ChartParm, int32_t STEP, int32_t PL);

    void build() override;

private:
    int32_t step_;
    int32_t pl_;
    std::vector<bool> callerShown_;  // the caller's moving chart, by list position
};

}  // namespace selvanta
