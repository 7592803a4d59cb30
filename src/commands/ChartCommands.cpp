// The Chart, Chart 2 and Chart 3 menus' commands: the display set-up and the
// windows on the same chart or on a second one.
#include "commands/MenuCommands.h"

#include "calc/Calc2.h"
#include "commands/CommandSupport.h"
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
#include "windows/WindowKind.h"

#include <QDialog>

namespace selvanta::commands {

void SetupDisplay(TBaseForm& f, int32_t displayType)
{
    // The main form is no widget: a dialog it owns has no parent.
    execAndFree(new TDisplayDlg(dynamic_cast<QWidget*>(f.Owner()), displayType));
}

void NewChart(TBaseForm& f)
{
    OpenWindowKind(WindowKind::Natal, {.owner = f.Owner(), .pair = f.CP});
}

void NewList(TBaseForm& f)
{
    OpenWindowKind(WindowKind::List, {.owner = f.Owner(), .pair = f.CP});
}

void NewAspects(TBaseForm& f)
{
    OpenWindowKind(WindowKind::Aspects, {.owner = f.Owner(), .pair = f.CP});
}

void NewAnalysis(TBaseForm& f)
{
    OpenWindowKind(WindowKind::Analysis, {.owner = f.Owner(), .pair = f.CP});
}

namespace {

// The second chart as CHART dated in the date dialog, opened as KIND.
void openDatedSecondChart(TBaseForm& f, ChartType type, WindowKind kind)
{
    // CopyChartToChart2 keeps a second chart of its own, never CHART itself.
    tChart& second = f.CopyChartToChart2();
    second.CHARTTYPE = type;
    tParms parms;
    f.CHART->AssignToParms(parms);
    if (execAndFree(new TDateTimeDlg(&f, parms)) != QDialog::Accepted)
        return;
    second.AssignParms(parms);
    OpenWindowKind(kind, {.owner = &f, .pair = f.CP});
}

}  // namespace

void CompareDayItemClick(TBaseForm& f)
{
    openDatedSecondChart(f, ChartType::Day, WindowKind::CompareDay);
}

void MoonreturnItemClick(TBaseForm& f)
{
    openDatedSecondChart(f, ChartType::LunarReturn, WindowKind::MoonReturn);
}

void SunreturnItemClick(TBaseForm& f)
{
    tParms parms;
    const int32_t year = parms.DT.YEAR;
    f.CHART->AssignToParms(parms);
    parms.PERIOD = year - int32_t{f.CHART->DT.YEAR};
    tChart& target = f.CopyChartToChart2();
    if (execAndFree(new TSunReturnDlg(&f, parms)) != QDialog::Accepted)
        return;
    target.AssignParms(parms);
    OpenWindowKind(WindowKind::SunReturn, {.owner = &f, .pair = f.CP, .age = parms.PERIOD});
}

void ProgressionItemClick(TBaseForm& f)
{
    openDatedSecondChart(f, ChartType::Progression, WindowKind::Progression);
}

void TransitsItemClick(TBaseForm& f)
{
    tTransitParms parms;
    f.CHART->AssignToParms(parms);
    if (execAndFree(new TTransitsDlg(&f, parms)) == QDialog::Accepted)
        OpenWindowKind(WindowKind::Transits, {.owner = &f, .pair = f.CP, .transits = &parms});
}

void PrevisionsItemClick(TBaseForm& f)
{
    f.CopyChartToChart2();
    tParms parms;  // today at 0:00
    parms.BIRTHPLACE = f.CHART->BIRTHPLACE;
    parms.STEP = 7;
    parms.NUM = 12;
    if (execAndFree(new TPrevisionsDlg(&f, parms)) == QDialog::Accepted)
        OpenWindowKind(WindowKind::Previsions, {.owner = &f, .pair = f.CP, .start = &parms});
}

void Compare2(TBaseForm& f)
{
    tChart& second = f.CopyChartToChart2();
    Compute.Calc_Chart(second);
    if (!chooseStoredChart(&f, second))
        return;
    Data->ChartTrans.commit();
    Compute.Calc_Chart(second);
    OpenWindowKind(WindowKind::Compare2, {.owner = &f, .pair = f.CP});
}

}  // namespace selvanta::commands
