#include "commands/MenuCommands.h"

#include <array>

namespace selvanta {

namespace {

using F = TBaseForm;
using namespace commands;

const std::array kMenuItems = {
    // File.
    FrameCommand{{"FileNewItem", "NewBtn", "SMNewChart"}, FileNewItemClick},
    FrameCommand{{"FileOpenItem", "OpenBtn", "SMOpen"}, FileOpenItemClick},
    FrameCommand{{"FileSelectChartfile", "DBSelectchartfile"}, DBSelectchartfileClick},
    FrameCommand{{"Pagesetup"}, PagesetupClick},
    FrameCommand{{"Printersetup1"}, PrintersetupClick},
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
    // Graphics.
    FrameCommand{{"Aspectgrid1"}, Aspectgrid1Click},
    // Database editors and the interpretation and help editors.
    FrameCommand{{"DBEditchartfile"}, DBEditchartfileClick},
    FrameCommand{{"DBCity"}, DBCityClick},
    FrameCommand{{"DBCountries"}, DBCountryClick},
    FrameCommand{{"DBStates"}, DBStatesClick},
    FrameCommand{{"DBTimefiles"}, DBTimeFilesClick},
    FrameCommand{{"DBPlanets"}, DBStarFileClick},
    FrameCommand{{"Analysisfiles1"}, Analysisfiles1Click},
    FrameCommand{{"HelpItem"}, HelpItemClick},
    // Utilities.
    FrameCommand{{"ChartSetupItem"}, ChartSetupItemClick},
    FrameCommand{{"Language1"}, Language1Click},
    FrameCommand{{"ResetOptions"}, ResetOptionsClick},
    // Help.
    FrameCommand{{"SelvantaWindows"}, SelvantaWindowsClick},
    FrameCommand{{"Help1"}, Help1Click},
};

}  // namespace

const CommandTable& MenuCommandTable()
{
    static const CommandTable table{
        .items = kMenuItems,
        .newChart = NewChart,
        .newList = NewList,
        .newAspects = NewAspects,
        .newAnalysis = NewAnalysis,
        .compare2 = Compare2,
        .setPreferences = SetPreferences,
        .valuePieGraph = ValuePieGraph,
        .valueBarGraph = ValueBarGraph,
        .clock = Clock,
        .lineGraph = LineGraph,
        .prevGraph = PrevGraph,
        .moonGraph = MoonGraph,
    };
    return table;
}

const CommandTable* InstallMenuCommands()
{
    return InstallCommandTable(&MenuCommandTable());
}

}  // namespace selvanta
