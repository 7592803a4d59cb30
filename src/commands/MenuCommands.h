#pragma once

#include "windows/BaseForm.h"
#include "windows/CommandTable.h"

#include <span>

namespace selvanta {

// The menu commands that open dialogs and windows, one file per menu, on the
// window whose item was triggered. Each menu's file binds its own items (its
// rows below); the frame binds them from the table those rows make.
namespace commands {

// The items of each menu bound to its commands.
std::span<const FrameCommand> FileMenu();       // FileCommands.cpp
std::span<const FrameCommand> ChartMenus();     // ChartCommands.cpp: Chart, Chart 2, Chart 3
std::span<const FrameCommand> GraphicsMenu();   // ResultGraphCommands.cpp, TimeGraphCommands.cpp
std::span<const FrameCommand> DatabaseMenu();   // DatabaseCommands.cpp
std::span<const FrameCommand> UtilitiesMenu();  // OptionsCommands.cpp
std::span<const FrameCommand> HelpMenu();       // HelpCommands.cpp

// The defaults of the frame's operations, for a window kind that does not
// override them: a window of the kind on the same pair, owned by the
// window's owner.
void NewChart(TBaseForm& f);
void NewList(TBaseForm& f);
void NewAspects(TBaseForm& f);
void NewAnalysis(TBaseForm& f);
// A stored chart as the second chart, compared.
void Compare2(TBaseForm& f);
void SetPreferences(TBaseForm& f);
// The graphic kinds open through the installed kind table.
void ValuePieGraph(TBaseForm& f);
void ValueBarGraph(TBaseForm& f);
void PrevGraph(TBaseForm& f);
void MoonGraph(TBaseForm& f);
void Clock(TBaseForm& f);
void LineGraph(TBaseForm& f);

// Utilities, Language (also the first run's language step): the language and
// formats dialog, then the data module's date format and field labels in the
// language chosen.
void Language1Click(TBaseForm& f);
// The chart file editor, modeless, on the current chart table, as the
// Database menu opens it.
void openChartEditor(TBaseForm& f);

// Bound to nothing: recomputes every chart of the chart table.
void Button1Click(TBaseForm& f);
// Bound to nothing: does nothing.
void SaveasClick(TBaseForm& f);
// Bound to nothing: asks for an existing chart file ("*.db", "*.4*"), whose
// name is not used, and then opens the chart file editor.
void DBOpenchartfileClick(TBaseForm& f);
// Bound to nothing: the field filter, modal, owned by the window's owner;
// then the chart file editor.
void FilterChartFileClick(TBaseForm& f);

}  // namespace commands

// The table of these commands: every menu's items and the operations'
// defaults.
const CommandTable& MenuCommandTable();

// Installs the table for every frame built after: the program does it once
// at start-up, a test fixture for its life (InstallCommandTable puts the
// previous one back). The previous one.
const CommandTable* InstallMenuCommands();

}  // namespace selvanta
