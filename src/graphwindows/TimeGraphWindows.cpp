/*
 * Three time graph windows: a clock whose chart steps on with each timer tick, a line graph over
 * stepped columns, and a transit line graph of a moving second chart. Each build runs the base
 * window's build first, then prepares its chart, creates its graph page, and calls Setup before
 * RecordGraph. Steps arrive in hours and are kept in minutes, multiplied in 64 bits before the
 * checked narrowing. startAt serves both the clock and the line graph.
 */
#include "graphwindows/TimeGraphWindows.h"

#include "calc/Calc2.h"
#include "chartgraphics/TimePages.h"
#include "model/Chart.h"
#include "model/Error.h"
#include "model/Numeric.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/MessageService.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "windows/WindowKind.h"
#include "windows/WindowServices.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <cstdlib>

namespace selvanta {

namespace {

QString T(int32_t n)
{
    return WindowTexts::current().GetString(n);
}

// Takes the window's own chart to the dialog's moment and place and
// computes it there. A chart taken away from its person's moment or place
// is no stored row: saving it cannot overwrite the person.
void startAt(tChart& chart, const tParms* start)
{
    // Without a start the chart keeps its own parameters and is only adjusted and computed again.
    if (start) {
        tParms own;
        chart.AssignToParms(own);
        // Any difference in DT, BIRTHPLACE, LT or LG detaches the chart from its stored row; an
        // identical start keeps INDEX.
        if (!(own.DT == start->DT) || own.BIRTHPLACE != start->BIRTHPLACE || own.LT != start->LT
            || own.LG != start->LG)
            chart.INDEX = -1;
        chart.AssignParms(*start);
    }
    Data->FindAdjust(chart);
    Compute.Calc_Chart(chart);
}

}  // namespace

TClockWindow::TClockWindow(WindowOwner* owner, const TChartParm& ChartParm, int32_t ACLSTEP, const tParms* start)
    : TAstroGraphicWindow(owner, ChartParm), CLSTEP(checkedInt32(int64_t(ACLSTEP) * 60)), hasStart_(start != nullptr)
{
    // build reads start_ and hasStart_, never the caller's pointer.
    if (start)
        start_.Assign(*start);
}

void TClockWindow::build()
{
    TAstroGraphicWindow::build();
    CHART->NAME = T(TEXT_CLOCK);
    CHART->FIRSTNAME.clear();
    // The clock's moments are no stored person: Save from its chart makes a new row.
    CHART->INDEX = -1;
    // INDEX is cleared before startAt, so the clock's chart stays off its row even when the start
    // equals its own moment.
    startAt(*CHART, hasStart_ ? &start_ : nullptr);
    setWindowTitle(T(TEXT_CLOCK) + QStringLiteral(": ") + CHART->NAME);
    GRAPHPROC = std::make_shared<tClockGraph>(CP, CLSTEP);
    RUNNING = true;
    setHelpContext(306);
    GRAPHPROC->Setup();
    GRAPHPROC->RecordGraph();
    ISO = true;

    // The timer starts after RecordGraph, so the first tick, IntervalMs later, redraws a recorded
    // graph; each tick runs OnTimer under runGuarded.
    TIMER = new QTimer(this);
    TIMER->setInterval(IntervalMs);
    connect(TIMER, &QTimer::timeout, this, [this] { runGuarded(this, [this] { OnTimer(); }); });
    TIMER->start();

    QMenu* menu = ClockMenu();
    setPopupMenu(menu);
    // bind finds a menu action by object name and routes its trigger to a member handler under
    // runGuarded; it returns the action so the pause item can be made checkable.
    auto bind = [this, menu](const char* name, void (TClockWindow::*handler)()) {
        QAction* a = menu->findChild<QAction*>(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); });
        return a;
    };
    bind("PauseItem", &TClockWindow::OnOff)->setCheckable(true);
    bind("SlowerItem", &TClockWindow::Slower);
    bind("FasterItem", &TClockWindow::Faster);
    bind("ReverseItem", &TClockWindow::Reverse);
    bind("ShowchartItem", &TClockWindow::ShowChartItemClick);
}

void TClockWindow::setPaused(bool paused)
{
    RUNNING = !paused;
    // Keeps the pause item's check mark in step with RUNNING, whether the pause came from the menu
    // or from OnTimer.
    if (QAction* a = ClockMenu()->findChild<QAction*>(QStringLiteral("PauseItem")))
        a->setChecked(paused);
}

void TClockWindow::OnTimer()
{
    if (!RUNNING)
        return;
    // The step is tried on a copy, so a date that would leave the range leaves CHART->DT
    // unchanged.
    TDT next = CHART->DT;
    try {
        next.addMinutes(CLSTEP);
    } catch (const RangeError&) {
        // Pausing keeps the chart as it is and stops the message coming back.
        setPaused(true);
        showMessage(this, T(TEXT_CLOCK),
                    QStringLiteral("The clock has stopped: the next step would leave the years 0 to 65535."),
                    MsgIcon::Warning);
        return;
    }
    CHART->DT = next;
    Data->FindAdjust(*CHART);
    Compute.Calc_Chart(*CHART);
    Redraw();
}

void TClockWindow::OnOff()
{
    // Passing RUNNING flips the state: a running clock pauses, a paused one runs.
    setPaused(RUNNING);
}

void TClockWindow::Slower()
{
    // Halving stops at a magnitude of 2 or less; from 3 the half, 1.5, rounds to a non-zero value,
    // so the step never reaches 0 and keeps its sign.
    if (std::abs(CLSTEP) > 2)
        CLSTEP = roundEven(CLSTEP * 0.5);
}

void TClockWindow::Faster()
{
    // A one-hour step of 60 minutes doubles up to 491520; the next doubling, 983040, exceeds
    // MaxStepMinutes (525600) and is refused.
    if (std::abs(int64_t(CLSTEP) * 2) > MaxStepMinutes) {
        showMessage(this, T(TEXT_CLOCK), QStringLiteral("The clock cannot step more than a year at a time."),
                    MsgIcon::Information);
        return;
    }
    CLSTEP *= 2;
}

void TClockWindow::Reverse()
{
    CLSTEP = -CLSTEP;
}

void TClockWindow::ShowChartItemClick()
{
    OpenWindowKind(WindowKind::Natal, {.owner = Owner(), .pair = CP}).show();
}

TLineGraphWindow::TLineGraphWindow(WindowOwner* owner, const TChartParm& ChartParm, int32_t STEP,
                                   const tParms* start)
    : TAstroGraphicWindow(owner, ChartParm), step_(STEP), hasStart_(start != nullptr)
{
    if (start)
        start_.Assign(*start);
}

void TLineGraphWindow::build()
{
    TAstroGraphicWindow::build();
    // Without a start the chart is left as the base build gave it, not computed again.
    if (hasStart_)
        startAt(*CHART, &start_);
    GRAPHPROC = std::make_shared<tLineGraph>(CP, checkedInt32(int64_t(step_) * 60));
    setWindowTitle(T(TEXT_LINE_GRAPH) + QStringLiteral(": ") + CHART->NAME);
    setHelpContext(307);
    GRAPHPROC->Setup();
    GRAPHPROC->RecordGraph();
}

TTransLineGraphWindow::TTransLineGraphWindow(WindowOwner* owner, const TChartParm& ChartParm, int32_t STEP,
                                             int32_t PL)
    : TAstroGraphicWindow(owner, ChartParm), step_(STEP), pl_(PL)
{
    // The caller's SHOWPLANET flags are read here, in item order from 1.
    if (ChartParm.CHART2)
        for (int32_t k = 1; k <= ChartParm.CHART2->GetCount(); ++k)
            callerShown_.push_back(ChartParm.CHART2->GetItems(k).SHOWPLANET);
}

void TTransLineGraphWindow::build()
{
    TAstroGraphicWindow::build();
    // Refused before any name or flag is written to CHART2.
    if (!CHART2)
        throw SelvantaError("A transit line graph needs the moving chart.");
    CHART2->NAME = T(TEXT_TRANSITS);
    // Restores the flags onto the window's moving chart only as far as both lists reach; further
    // items keep what the base build gave them.
    for (int32_t k = 1; k <= CHART2->GetCount() && k <= int32_t(callerShown_.size()); ++k)
        CHART2->GetItems(k).SHOWPLANET = callerShown_[size_t(k - 1)];
    GRAPHPROC = std::make_shared<tTransLineGraph>(CP, checkedInt32(int64_t(step_) * 60), pl_);
    setWindowTitle(T(TEXT_TRANSITS_LINE_GRAPH) + QStringLiteral(": ") + CHART->NAME);
    setHelpContext(3081);
    GRAPHPROC->Setup();
    GRAPHPROC->RecordGraph();
}

}  // namespace selvanta
