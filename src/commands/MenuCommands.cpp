/*
 * Joins the rows of every menu into one vector and wraps it, together with the frame operations'
 * defaults, in a single static command table. Both the vector and the table are built on the first
 * call and returned by reference on every later call. Installing hands that table to
 * InstallCommandTable and returns what that call gives back.
 */
#include "commands/MenuCommands.h"

#include <vector>

namespace selvanta {

using namespace commands;

const CommandTable& MenuCommandTable()
{
    // The lambda runs once and keeps the menus in this order: File, Chart, Graphics, Database,
    // Utilities, Help.
    static const std::vector<FrameCommand> items = [] {
        std::vector<FrameCommand> all;
        for (const std::span<const FrameCommand> menu :
             {FileMenu(), ChartMenus(), GraphicsMenu(), DatabaseMenu(), UtilitiesMenu(), HelpMenu()})
            all.insert(all.end(), menu.begin(), menu.end());
        return all;
    }();
    static const CommandTable table{
        .items = items,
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
