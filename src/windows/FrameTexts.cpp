/*
 * Builds two tables that describe the main frame, each once on first use, and returns them by
 * reference for the life of the program. The first pairs component names (tool buttons, side-menu
 * buttons, menus and items) with language text numbers. The second binds up to three item or
 * button names to one handler that calls a TBaseForm method. Each table is its literal rows
 * followed by one row per entry in kWheels. In the commands table, each wheel row calls
 * DaisywheelClick with the graphic code of that wheel's kind.
 */
#include "windows/FrameTexts.h"

#include "platform/CommandGuard.h"
#include "windows/BaseForm.h"
#include "windows/WindowKind.h"

namespace selvanta {

namespace {

// The single wheels' Graphics items and side-menu buttons, from their table.
std::vector<FrameText> withWheels(std::vector<FrameText> texts)
{
    // Each wheel adds a row for its Graphics item, and a row with the same text for its side
    // button when it has one.
    for (const WheelRow& wheel : kWheels) {
        texts.push_back({wheel.item, wheel.text});
        // A null sideButton marks a wheel that has no side-menu button, so no text row is added
        // for it.
        if (wheel.sideButton)
            texts.push_back({wheel.sideButton, wheel.text});
    }
    return texts;
}

std::vector<FrameCommand> withWheels(std::vector<FrameCommand> commands)
{
    for (const WheelRow& wheel : kWheels) {
        const int32_t code = graphicCode(wheel.kind);
        // The items array is filled as {item, sideButton}, so its third slot is null and the
        // second is null when the wheel has no side button. The code is captured by value, so each
        // handler keeps its own wheel's code after the loop ends.
        commands.push_back({{wheel.item, wheel.sideButton}, [code](TBaseForm& f) { f.DaisywheelClick(code); }});
    }
    return commands;
}

}  // namespace

const std::vector<FrameText>& frameTexts()
{
    // Function-local static: built on the first call, and thread-safe to initialise under C++11.
    // Rows with a second number make two-part hints; for example NewBtn gets 162|260 and CopyBtn
    // gets 47|50. Several names share one number, as SMOpen and FileOpenItem both do with 163.
    static const std::vector<FrameText> texts = withWheels({
        // Tool bar hints.
        {"OpenBtn", 163}, {"SaveBtn", 164}, {"NewBtn", 162, 260}, {"PrintBtn", 171}, {"CopyBtn", 47, 50},
        {"ListBtn", 219}, {"AspectsBtn", 74}, {"AnalysisBtn", 73}, {"GraphicBtn", 178}, {"LinegraphBtn", 99},
        {"HelpBtn", 45},
        // Side menu. Texts 470 to 481 name the Chinese animals, so the buttons
        // that would show them take the text of the menu item with the same
        // command instead.
        {"SMLabel1", 469}, {"SMNewChart", 162}, {"SMOpen", 163}, {"SMLabel2", 90}, {"SMAspects", 74},
        {"SMAnalysis", 73}, {"SMCompday", 76}, {"SMCompare2", 78}, {"SMTransits", 75}, {"SMPrevisions", 77},
        {"SMSunReturn", 83}, {"SMMoonReturn", 82}, {"SMProgression", 80}, {"SMLabel3", 122},
        // Menus.
        {"File1", 120}, {"Edit1", 133}, {"Display1", 121}, {"Chart1", 216}, {"Chart21", 217}, {"Graphics1", 122},
        {"Database1", 123}, {"Options1", 124},
        {"FileNewItem", 162}, {"FileOpenItem", 163}, {"FileSaveItem", 164}, {"FileModifyItem", 165},
        {"FileClose", 166}, {"FileSelectChartfile", 167}, {"FileExportFile", 169}, {"Pagesetup", 170},
        {"Print1", 171}, {"Printersetup1", 172}, {"Quit1", 173},
        {"PrintWindowItem", 125}, {"PrintChartAspects", 174}, {"PrintAnalysisItem", 73}, {"PrintGraphic", 175},
        {"PrintAllItem", 92},
        {"Copy1", 47}, {"CopyallItem", 205}, {"SelectallItem", 210},
        {"Toolbar1", 176}, {"SideMenu1", 350}, {"Graphicbar1", 327}, {"ZoomInItem", 58}, {"ZoomOutItem", 59},
        {"Configuredisplay1", 424}, {"Natal1", 90}, {"TransitsSetup", 75}, {"Comparetoday1", 76},
        {"Synastry1", 78}, {"Return1", 425}, {"Progression1", 80}, {"Midpoints1", 85}, {"NewAspectsItem", 74},
        {"NewListItem", 219}, {"NewAnalysisItem", 73}, {"NewChartItem", 216},
        {"TransitsItem", 75}, {"CompareDayItem", 76}, {"PrevisionsItem", 77}, {"Compare2Item", 78},
        {"CompareFileItem", 79}, {"MoonreturnItem", 82}, {"SunreturnItem", 83}, {"ProgressionItem", 80},
        {"SecondChart3", 94}, {"Compare2charts", 428},
        {"DaisywheelM0", 391}, {"DaisywheelM1", 392}, {"DaisywheelM2", 393}, {"DaisyWheel31", 178},
        {"DaisyWheel32", 179}, {"Aspectgrid1", 358}, {"Valuespie", 347}, {"Valuesbars", 348},
        {"SidebysideItem", 180}, {"Sidebyside2Item", 181}, {"Clock1", 98}, {"Linegraph1", 99},
        {"Transitslinegraph", 101}, {"Mooncycle1", 100},
        {"DBSelectchartfile", 167}, {"DBEditchartfile", 182}, {"DBCity", 184}, {"DBCountries", 185},
        {"DBStates", 186}, {"DBTimefiles", 187}, {"DBPlanets", 188}, {"Analysisfiles1", 168},
        {"Options2", 189}, {"ChartSetupItem", 190}, {"Language1", 191}, {"FontItem", 192}, {"ResetOptions", 198},
        {"Help1", 45},
    });
    // Callers get a reference to the static table, so the table is never copied per call.
    return texts;
}

const std::vector<FrameCommand>& frameCommands()
{
    using F = TBaseForm;
    // Rows that name fewer than three items leave the remaining slots null. CompareFileItem is
    // bound to an empty handler, so triggering it does nothing. AnalysisBtn has a row of its own
    // that calls the same handler as NewAnalysisItem.
    static const std::vector<FrameCommand> commands = withWheels({
        // File.
        {{"FileSaveItem", "SaveBtn"}, [](F& f) { f.FileSaveItemClick(); }},
        {{"FileModifyItem"}, [](F& f) { f.ModifyChart(); }},
        {{"FileClose"}, [](F& f) { f.FileCloseItemClick(); }},
        {{"FileExportFile"}, [](F& f) { f.ExportFile(); }},
        {{"PrintWindowItem", "PrintBtn"}, [](F& f) { f.PrintWindow(); }},
        {{"PrintChartAspects"}, [](F& f) { f.PrintChart(); }},
        {{"PrintAnalysisItem"}, [](F& f) { f.PrintAnalysis(); }},
        {{"PrintGraphic"}, [](F& f) { f.PrintGraph(); }},
        {{"PrintAllItem"}, [](F& f) { f.PrintAll(); }},
        {{"Quit1"}, [](F& f) { f.ExitBtnClick(); }},
        // Edit and Display.
        {{"Copy1"}, [](F& f) { f.CopyToCB(); }},
        {{"CopyallItem", "CopyBtn"}, [](F& f) { f.CopyAll(); }},
        {{"SelectallItem"}, [](F& f) { f.SelectAll(); }},
        {{"Toolbar1"}, [](F& f) { f.Toolbar1Click(); }},
        {{"SideMenu1"}, [](F& f) { f.SideMenu1Click(); }},
        {{"Graphicbar1"}, [](F& f) { f.SetGraphicBar(); }},
        {{"ZoomInItem"}, [](F& f) { f.ZoomIn(); }},
        {{"ZoomOutItem"}, [](F& f) { f.ZoomOut(); }},
        // Chart: windows on the same pair.
        {{"NewAspectsItem", "AspectsBtn", "SMAspects"}, [](F& f) { f.NewAspects(); }},
        {{"NewListItem", "List3", "ListBtn"}, [](F& f) { f.NewList(); }},
        {{"NewAnalysisItem", "Analysis3", "SMAnalysis"}, [](F& f) { f.NewAnalysis(); }},
        {{"AnalysisBtn"}, [](F& f) { f.NewAnalysis(); }},
        {{"NewChartItem"}, [](F& f) { f.NewChart(); }},
        // Chart 2 and Chart 3: the two-chart windows.
        {{"Compare2Item", "SMCompare2", "Compare2charts"}, [](F& f) { f.Compare2(); }},
        {{"CompareFileItem"}, [](F&) {}},
        {{"SecondChart3"}, [](F& f) { f.SecondChart(); }},
        {{"MidPointsItem"}, [](F& f) { f.Midpoints(); }},
        // Graphics.
        {{"GraphicBtn"}, [](F& f) { f.GraphicBtnClick(); }},
        {{"DaisyWheel31"}, [](F& f) { f.DisplayGraph31(); }},
        {{"DaisyWheel32"}, [](F& f) { f.DisplayGraph32(); }},
        {{"Valuespie"}, [](F& f) { f.ValuePieGraph(); }},
        {{"Valuesbars"}, [](F& f) { f.ValueBarGraph(); }},
        {{"PrevisionsGraphItem"}, [](F& f) { f.PrevGraph(); }},
        {{"SidebysideItem"}, [](F& f) { f.SideBySide(); }},
        {{"Sidebyside2Item"}, [](F& f) { f.SideBySideUS(); }},
        {{"Clock1"}, [](F& f) { f.Clock(); }},
        {{"Linegraph1", "LinegraphBtn"}, [](F& f) { f.LineGraph(); }},
        {{"Transitslinegraph"}, [](F& f) { f.TransitsGraph(); }},
        {{"Mooncycle1"}, [](F& f) { f.MoonGraph(); }},
        // Utilities.
        {{"Options2"}, [](F& f) { f.SetPreferences(); }},
        {{"FontItem"}, [](F& f) { f.FontChange(); }},
        // Help.
        {{"HelpWinItem", "HelpBtn"}, [](F& f) { f.HelpBtnClick(); }},
    });
    // The wheel commands sit after every literal row, in kWheels order.
    return commands;
}

}  // namespace selvanta
