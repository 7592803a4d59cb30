// The commands that open the result graphics: life-area values, the
// previsions curve, the moon phases and the aspect table.
#include "commands/MenuCommands.h"

#include "calc/AspectOptions.h"
#include "calc/Calc2.h"
#include "calc/PrevisionStep.h"
#include "dialogs/DateTimeDlg.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/DateFunctions.h"
#include "model/Parms.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowKind.h"

#include <QDialog>

#include <array>

namespace selvanta::commands {

namespace {

// Graphics, Aspect grid: the chart's aspect table, owned by the window.
void Aspectgrid1Click(TBaseForm& f)
{
    // Opens the installed aspect table kind on the window's chart pair, owned by the window.
    ShowWindowKind(InstalledWindowKind(WindowKind::AspectTable), WindowRequest{.owner = &f, .pair = f.CP});
}

}  // namespace

// The life-area totals of the window's chart are split into a plus and a minus record. Both
// records are locals, so their addresses are valid only while ShowWindowKind runs.
void ValuePieGraph(TBaseForm& f)
{
    const WindowKindRow& open = InstalledWindowKind(WindowKind::ValuePie);
    tValueRec plus, minus;
    sections::lifeAreaTotals(*f.CHART, plus, minus);
    ShowWindowKind(open, WindowRequest{.owner = &f, .pair = f.CP, .plus = &plus, .minus = &minus});
}

// Same as the pie graph, but with the bar kind.
void ValueBarGraph(TBaseForm& f)
{
    const WindowKindRow& open = InstalledWindowKind(WindowKind::ValueBars);
    tValueRec plus, minus;
    sections::lifeAreaTotals(*f.CHART, plus, minus);
    ShowWindowKind(open, WindowRequest{.owner = &f, .pair = f.CP, .plus = &plus, .minus = &minus});
}

// Builds 20 daily prevision steps starting now. The second chart is a copy of the window's chart
// with its moment set to now. Each step compares the natal chart with that day and then moves the
// day on by one, so k = 0 is today and k = 19 is nineteen days on. One aspects collection is
// shared by all the steps.
void PrevGraph(TBaseForm& f)
{
    const WindowKindRow& open = InstalledWindowKind(WindowKind::PrevisionsCurve);
    tChart& day = f.CopyChartToChart2();
    day.DT = NowTDT();
    tAspectsCollection aspects;
    tPrevCollection series;
    // The orbs are taken once from the current aspect options, so all 20 steps use the same orbs.
    const AspectOrbs orbs = AspectOrbs::of(AspectOptions::current());
    for (int32_t k = 0; k < 20; ++k) {
        series.push_back(PrevisionStep(Compute, *f.CHART, day, aspects, orbs, ChartOptions::current()));
        day.DT.addDays(1);
    }
    ShowWindowKind(open, WindowRequest{.owner = &f, .pair = f.CP, .series = &series});
}

// The copy into the second chart happens before the date dialog, so it stays even when the dialog
// is cancelled. On OK, the chosen parameters go to the second chart and the moon phases open on
// the pair.
void MoonGraph(TBaseForm& f)
{
    const WindowKindRow& open = InstalledWindowKind(WindowKind::MoonPhases);
    tChart& moment = f.CopyChartToChart2();
    tParms parms;
    f.CHART->AssignToParms(parms);
    if (execAndFree(new TDateTimeDlg(&f, parms)) != QDialog::Accepted)
        return;
    moment.AssignParms(parms);
    ShowWindowKind(open, WindowRequest{.owner = &f, .pair = f.CP});
}

// Only the aspect grid is bound by name here; the other graphics reach the frame through the
// command table's operations.
std::span<const FrameCommand> GraphicsMenu()
{
    static const std::array rows = {
        FrameCommand{{"Aspectgrid1"}, Aspectgrid1Click},
    };
    return rows;
}

}  // namespace selvanta::commands
