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
#include "windows/AnalysisWindow.h"
#include "windows/AspWindow.h"
#include "windows/CommandSupport.h"
#include "windows/Compare2Window.h"
#include "windows/CompareDayWindow.h"
#include "windows/ListWindow.h"
#include "windows/MoonReturnWindow.h"
#include "windows/NatalWindow.h"
#include "windows/PrevisionsWindow.h"
#include "windows/ProgressionWindow.h"
#include "windows/SunReturnWindow.h"
#include "windows/TransitsWindow.h"

#include <QDialog>

namespace selvanta {

using commands::chooseStoredChart;

void TBaseForm::SetupDisplay(int32_t displayType)
{
    // The main form is no widget: a dialog it owns has no parent.
    execAndFree(new TDisplayDlg(dynamic_cast<QWidget*>(owner_), displayType));
}

void TBaseForm::NewChart()
{
    makeWindow<TNatalWindow>(owner_, CP);
}

void TBaseForm::NewList()
{
    makeWindow<TListWindow>(owner_, CP);
}

void TBaseForm::NewAspects()
{
    makeWindow<TAspectsWindow>(owner_, CP);
}

void TBaseForm::NewAnalysis()
{
    makeWindow<TAnalysisWindow>(owner_, CP);
}

void TBaseForm::CompareDayItemClick()
{
    tChart& day = CopyChartToChart2();
    day.CHARTTYPE = ChartType::Day;
    tParms parms;
    CHART->AssignToParms(parms);
    if (execAndFree(new TDateTimeDlg(this, parms)) != QDialog::Accepted)
        return;
    day.AssignParms(parms);
    makeWindow<TCompareDayWindow>(this, CP);
}

void TBaseForm::MoonreturnItemClick()
{
    tChart& start = CopyChartToChart2();
    start.CHARTTYPE = ChartType::LunarReturn;
    tParms parms;
    CHART->AssignToParms(parms);
    if (execAndFree(new TDateTimeDlg(this, parms)) != QDialog::Accepted)
        return;
    start.AssignParms(parms);
    makeWindow<TMoonReturnWindow>(this, CP);
}

void TBaseForm::SunreturnItemClick()
{
    tParms parms;
    const int32_t year = parms.DT.YEAR;
    CHART->AssignToParms(parms);
    parms.PERIOD = year - int32_t{CHART->DT.YEAR};
    tChart& target = CopyChartToChart2();
    if (execAndFree(new TSunReturnDlg(this, parms)) != QDialog::Accepted)
        return;
    target.AssignParms(parms);
    makeWindow<TSunReturnWindow>(this, CP, parms.PERIOD);
}

void TBaseForm::ProgressionItemClick()
{
    // CopyChartToChart2 keeps a second chart of its own, never CHART itself.
    tChart& target = CopyChartToChart2();
    target.CHARTTYPE = ChartType::Progression;
    tParms parms;
    CHART->AssignToParms(parms);
    if (execAndFree(new TDateTimeDlg(this, parms)) != QDialog::Accepted)
        return;
    target.AssignParms(parms);
    makeWindow<TProgressionWindow>(this, CP);
}

void TBaseForm::TransitsItemClick()
{
    tTransitParms parms;
    CHART->AssignToParms(parms);
    if (execAndFree(new TTransitsDlg(this, parms)) == QDialog::Accepted)
        makeWindow<TTransitsWindow>(this, CP, parms);
}

void TBaseForm::PrevisionsItemClick()
{
    CopyChartToChart2();
    tParms parms;  // today at 0:00
    parms.BIRTHPLACE = CHART->BIRTHPLACE;
    parms.STEP = 7;
    parms.NUM = 12;
    if (execAndFree(new TPrevisionsDlg(this, parms)) == QDialog::Accepted)
        makeWindow<TPrevisionsWindow>(this, CP, parms);
}

void TBaseForm::Compare2()
{
    tChart& second = CopyChartToChart2();
    Compute.Calc_Chart(second);
    if (!chooseStoredChart(this, second))
        return;
    Data->ChartTrans.commit();
    Compute.Calc_Chart(second);
    makeWindow<TCompare2Window>(this, CP);
}

}  // namespace selvanta
