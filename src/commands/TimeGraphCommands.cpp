// The commands that open the clock and the line graph of a window's chart.
#include "commands/MenuCommands.h"

#include "dialogs/ClockDlg.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/Parms.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "storage/Globals.h"
#include "storage/Options.h"
#include "windows/WindowKind.h"

#include <QDialog>

namespace selvanta::commands {

namespace {

// The dialog's parameters: the chart's own moment and place (without a
// chart the home place, today at 0:00) and the step.
bool askStep(TBaseForm& window, tParms& parms, int32_t step, TClockDlg::StepKind kind)
{
    parms.STEP = step;
    if (window.CHART) {
        window.CHART->AssignToParms(parms);
    } else {
        parms.BIRTHPLACE = MainOptions->GetBirthPlace();
        const TDT now = NowTDT();
        parms.DT = TDT::fromFields(now.YEAR, now.MONTH, now.DAY);
    }
    return execAndFree(new TClockDlg(&window, parms, kind)) == QDialog::Accepted;
}

}  // namespace

void Clock(TBaseForm& f)
{
    const WindowKindRow& open = InstalledWindowKind(WindowKind::Clock);
    tParms parms;
    if (askStep(f, parms, 1, TClockDlg::StepKind::ClockHours))
        ShowWindowKind(open, WindowRequest{.owner = &f, .pair = f.CP, .step = parms.STEP, .start = &parms});
}

void LineGraph(TBaseForm& f)
{
    const WindowKindRow& open = InstalledWindowKind(WindowKind::LineGraph);
    tParms parms;
    if (askStep(f, parms, 7, TClockDlg::StepKind::LineGraphDays))
        ShowWindowKind(open, WindowRequest{.owner = &f, .pair = f.CP, .step = parms.STEP * 24, .start = &parms});
}

}  // namespace selvanta::commands
