// The Chart, Chart 2 and Chart 3 menus' commands: the display set-up and the
// windows on the same chart or on a second one.
#include "windows/BaseForm.h"

#include "calc/Calc2.h"
#include "dialogs/DateTimeDlg.h"
#include "dialogs/DisplayDlg.h"
#include "dialogs/PrevisionsDlg.h"
#include "dialogs/SunReturnDlg.h"
#include "dialogs/TransitsDlg.h"
#include "model/Chart.h"
#include "model/Parms.h"
#include "platform/DialogService.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "windows/CommandSupport.h"
#include "windows/WindowKind.h"

#include <QDialog>

namespace selvanta {

using commands::chooseStoredChart;

// The dialog's result is not used; the display type goes to the dialog unchanged.
void TBaseForm::SetupDisplay(int32_t displayType)
{
    // The main form is no widget: a dialog it owns has no parent.
    execAndFree(new TDisplayDlg(dynamic_cast<QWidget*>(owner_), displayType));
}

void TBaseForm::NewChart()
{
    // Each New command opens its kind on the window's current pair CP, owned by this window's own
    // owner rather than by this window.
    OpenWindowKind(WindowKind::Natal, {.owner = owner_, .pair = CP});
}

void TBaseForm::NewList()
{
    OpenWindowKind(WindowKind::List, {.owner = owner_, .pair = CP});
}

void TBaseForm::NewAspects()
{
    OpenWindowKind(WindowKind::Aspects, {.owner = owner_, .pair = CP});
}

void TBaseForm::NewAnalysis()
{
    OpenWindowKind(WindowKind::Analysis, {.owner = owner_, .pair = CP});
}

// Shared by the day comparison, lunar return and progression commands. The copy and its chart type
// are set before the dialog, so after a cancel CHART2 still holds the copy with the new type. Only
// an accepted dialog fills it.
void TBaseForm::openDatedSecondChart(ChartType type, WindowKind kind)
{
    // CopyChartToChart2 keeps a second chart of its own, never CHART itself.
    tChart& second = CopyChartToChart2();
    second.CHARTTYPE = type;
    tParms parms;
    // The dialog starts from the first chart's own parameters.
    CHART->AssignToParms(parms);
    if (execAndFree(new TDateTimeDlg(this, parms)) != QDialog::Accepted)
        return;
    second.AssignParms(parms);
    // CP is the pair (CHART, CHART2) that CopyChartToChart2 made, and the new window is owned by
    // this window.
    OpenWindowKind(kind, {.owner = this, .pair = CP});
}

void TBaseForm::CompareDayItemClick()
{
    openDatedSecondChart(ChartType::Day, WindowKind::CompareDay);
}

void TBaseForm::MoonreturnItemClick()
{
    openDatedSecondChart(ChartType::LunarReturn, WindowKind::MoonReturn);
}

void TBaseForm::SunreturnItemClick()
{
    tParms parms;
    // The year is read from a fresh tParms before AssignToParms overwrites its date, so PERIOD
    // starts as that year minus the birth year: a default year 44 above the birth year gives 44.
    const int32_t year = parms.DT.YEAR;
    CHART->AssignToParms(parms);
    parms.PERIOD = year - int32_t{CHART->DT.YEAR};
    // The copy is made before the dialog, so it exists even when the dialog is cancelled.
    tChart& target = CopyChartToChart2();
    if (execAndFree(new TSunReturnDlg(this, parms)) != QDialog::Accepted)
        return;
    target.AssignParms(parms);
    // The age passed on is PERIOD as the dialog left it.
    OpenWindowKind(WindowKind::SunReturn, {.owner = this, .pair = CP, .age = parms.PERIOD});
}

void TBaseForm::ProgressionItemClick()
{
    openDatedSecondChart(ChartType::Progression, WindowKind::Progression);
}

void TBaseForm::TransitsItemClick()
{
    // No second chart is copied here; CP goes to the window as it stands.
    tTransitParms parms;
    CHART->AssignToParms(parms);
    if (execAndFree(new TTransitsDlg(this, parms)) == QDialog::Accepted)
        OpenWindowKind(WindowKind::Transits, {.owner = this, .pair = CP, .transits = &parms});
}

void TBaseForm::PrevisionsItemClick()
{
    // The copy is made before the dialog; its reference is not needed here. The dialog starts from
    // the chart's birthplace with the step and count set below.
    CopyChartToChart2();
    tParms parms;  // today at 0:00
    parms.BIRTHPLACE = CHART->BIRTHPLACE;
    parms.STEP = 7;
    parms.NUM = 12;
    if (execAndFree(new TPrevisionsDlg(this, parms)) == QDialog::Accepted)
        OpenWindowKind(WindowKind::Previsions, {.owner = this, .pair = CP, .start = &parms});
}

void TBaseForm::Compare2()
{
    tChart& second = CopyChartToChart2();
    // The second chart is computed once before the choice and again after the chosen row is in it
    // and the chart transaction is committed. A refused choice opens nothing.
    Compute.Calc_Chart(second);
    if (!chooseStoredChart(this, second))
        return;
    Data->ChartTrans.commit();
    Compute.Calc_Chart(second);
    OpenWindowKind(WindowKind::Compare2, {.owner = this, .pair = CP});
}

}  // namespace selvanta
