// The commands that open the result graphics: life-area values, the
// previsions curve, the moon phases and the aspect table.
#include "windows/BaseForm.h"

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

namespace selvanta {

// Sums the life areas into plus and minus, which live only for this call; the request carries
// their addresses. This is the same work as ValueBarGraph, for a different window kind.
void TBaseForm::ValuePieGraph()
{
    const WindowKindRow& open = InstalledWindowKind(WindowKind::ValuePie);
    tValueRec plus, minus;
    sections::lifeAreaTotals(*CHART, plus, minus);
    ShowWindowKind(open, WindowRequest{.owner = this, .pair = CP, .plus = &plus, .minus = &minus});
}

void TBaseForm::ValueBarGraph()
{
    const WindowKindRow& open = InstalledWindowKind(WindowKind::ValueBars);
    tValueRec plus, minus;
    sections::lifeAreaTotals(*CHART, plus, minus);
    ShowWindowKind(open, WindowRequest{.owner = this, .pair = CP, .plus = &plus, .minus = &minus});
}

// Opens the curve for a series the caller already holds and computes nothing; the request carries
// the series' address.
void TBaseForm::OpenPrevisionsCurve(const std::vector<tPrevisionRec>& series)
{
    ShowWindowKind(InstalledWindowKind(WindowKind::PrevisionsCurve),
                   WindowRequest{.owner = this, .pair = CP, .series = &series});
}

// Builds a fixed twenty-day curve that starts now. CHART2 becomes a copy of the chart, its moment
// moves one day per step, and each step compares that day with CHART.
void TBaseForm::PrevGraph()
{
    const WindowKindRow& open = InstalledWindowKind(WindowKind::PrevisionsCurve);
    tChart& day = CopyChartToChart2();
    day.DT = NowTDT();
    // One aspect list and one set of orbs serve all twenty steps, so every step uses the same
    // settings.
    tAspectsCollection aspects;
    tPrevCollection series;
    const AspectOrbs orbs = AspectOrbs::of(AspectOptions::current());
    for (int32_t k = 0; k < 20; ++k) {
        series.push_back(PrevisionStep(Compute, *CHART, day, aspects, orbs, ChartOptions::current()));
        day.DT.addDays(1);
    }
    ShowWindowKind(open, WindowRequest{.owner = this, .pair = CP, .series = &series});
}

void TBaseForm::MoonGraph()
{
    const WindowKindRow& open = InstalledWindowKind(WindowKind::MoonPhases);
    tChart& moment = CopyChartToChart2();
    tParms parms;
    CHART->AssignToParms(parms);
    // A cancelled dialog leaves CHART2 as the plain copy and opens nothing.
    if (execAndFree(new TDateTimeDlg(this, parms)) != QDialog::Accepted)
        return;
    // The dialog's parameters go onto the copy only; CHART keeps its own moment.
    moment.AssignParms(parms);
    ShowWindowKind(open, WindowRequest{.owner = this, .pair = CP});
}

void TBaseForm::Aspectgrid1Click()
{
    ShowWindowKind(InstalledWindowKind(WindowKind::AspectTable), WindowRequest{.owner = this, .pair = CP});
}

}  // namespace selvanta
