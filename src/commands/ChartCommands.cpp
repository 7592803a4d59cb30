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

#include <array>

namespace selvanta::commands {

namespace {

// The Chart menu's display configuration: the sections dialog of a display
// type, owned by the window's owner.
void SetupDisplay(TBaseForm& f, int32_t displayType)
{
    // The main form is no widget: a dialog it owns has no parent.
    execAndFree(new TDisplayDlg(dynamic_cast<QWidget*>(f.Owner()), displayType));
}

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

// Chart 2, Compare to day: the second chart becomes a day chart (a copy of
// the chart with chart type 6, no stored row); the date and time dialog
// dates it; on OK a day comparison owned by the window.
void CompareDayItemClick(TBaseForm& f)
{
    openDatedSecondChart(f, ChartType::Day, WindowKind::CompareDay);
}

// Chart 2, Lunar return: as Compare to day with a lunar-return chart.
void MoonreturnItemClick(TBaseForm& f)
{
    openDatedSecondChart(f, ChartType::LunarReturn, WindowKind::MoonReturn);
}

// Chart 2, Solar return: the age reached in the present year, the place and
// age dialog, on OK a solar return owned by the window.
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

// Chart 2, Progression: a progression chart (never CHART itself) dated by
// the date and time dialog, on OK a progression owned by the window.
void ProgressionItemClick(TBaseForm& f)
{
    openDatedSecondChart(f, ChartType::Progression, WindowKind::Progression);
}

// Chart 2, Transits: the transits dialog on the chart's date, time and
// place; on OK a transits window owned by the window.
void TransitsItemClick(TBaseForm& f)
{
    tTransitParms parms;
    f.CHART->AssignToParms(parms);
    if (execAndFree(new TTransitsDlg(&f, parms)) == QDialog::Accepted)
        OpenWindowKind(WindowKind::Transits, {.owner = &f, .pair = f.CP, .transits = &parms});
}

// Chart 2, Previsions: the previsions dialog (start, step, steps); on OK a
// previsions window owned by the window.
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

}  // namespace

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

std::span<const FrameCommand> ChartMenus()
{
    using F = TBaseForm;
    static const std::array rows = {
        // Chart: the section-list dialogs.
        FrameCommand{{"Natal1"}, [](F& f) { SetupDisplay(f, 0); }},
        FrameCommand{{"Comparetoday1"}, [](F& f) { SetupDisplay(f, 1); }},
        FrameCommand{{"Synastry1"}, [](F& f) { SetupDisplay(f, 2); }},
        FrameCommand{{"TransitsSetup"}, [](F& f) { SetupDisplay(f, 3); }},
        FrameCommand{{"Return1"}, [](F& f) { SetupDisplay(f, 4); }},
        FrameCommand{{"Progression1"}, [](F& f) { SetupDisplay(f, 5); }},
        FrameCommand{{"Midpoints1"}, [](F& f) { SetupDisplay(f, 6); }},
        // Chart 2: the parameter dialogs and the windows on a second chart.
        FrameCommand{{"TransitsItem", "SMTransits"}, TransitsItemClick},
        FrameCommand{{"CompareDayItem", "SMCompday"}, CompareDayItemClick},
        FrameCommand{{"PrevisionsItem", "SMPrevisions"}, PrevisionsItemClick},
        FrameCommand{{"MoonreturnItem", "SMMoonReturn"}, MoonreturnItemClick},
        FrameCommand{{"SunreturnItem", "SMSunReturn"}, SunreturnItemClick},
        FrameCommand{{"ProgressionItem", "SMProgression"}, ProgressionItemClick},
    };
    return rows;
}

}  // namespace selvanta::commands
