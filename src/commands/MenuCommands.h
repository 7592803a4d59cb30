#pragma once

#include "windows/BaseForm.h"
#include "windows/CommandTable.h"

#include <cstdint>

namespace selvanta {

// The menu commands that open dialogs and windows, one file per menu, on the
// window whose item was triggered. The frame binds them from their table.
namespace commands {

// File (FileCommands.cpp).
// File New: the chart entry dialog on a chart of now at the default place; on
// OK the options' zodiac and house system (unless no houses), computed, in a
// modified natal window of the main form.
void FileNewItemClick(TBaseForm& f);
// File Open: the open chart dialog on the chart table by name, without a
// filter; on OK the chosen row in a natal window of the main form. The table
// is left without a filter whatever happens.
void FileOpenItemClick(TBaseForm& f);
// The chart tables dialog; switches the program to the chosen table,
// creating it first when the user agrees.
void DBSelectchartfileClick(TBaseForm& f);
// File, Page setup: the page setup dialog, modal, owned by the window; it
// stores its values itself.
void PagesetupClick(TBaseForm& f);
// File, Printer setup: the printer set-up on the printer the text windows
// print on, so a file chosen there takes the next print.
void PrintersetupClick(TBaseForm& f);
// Bound to nothing: recomputes every chart of the chart table.
void Button1Click(TBaseForm& f);
// Bound to nothing: does nothing.
void SaveasClick(TBaseForm& f);
// Bound to nothing: asks for an existing chart file ("*.db", "*.4*"), whose
// name is not used, and then opens the chart file editor as the Database
// menu does, on the current chart table.
void DBOpenchartfileClick(TBaseForm& f);
// Bound to nothing: the field filter, modal, owned by the window's owner;
// then the chart file editor as the Database menu opens it.
void FilterChartFileClick(TBaseForm& f);

// Chart, Chart 2 and Chart 3 (ChartCommands.cpp).
// The Chart menu's display configuration: the sections dialog of a display
// type, owned by the window's owner.
void SetupDisplay(TBaseForm& f, int32_t displayType);
// The operations' defaults: a window of the kind on the same pair, owned by
// the window's owner.
void NewChart(TBaseForm& f);
void NewList(TBaseForm& f);
void NewAspects(TBaseForm& f);
void NewAnalysis(TBaseForm& f);
// Chart 2, Compare to day: the second chart becomes a day chart (a copy of
// the chart with chart type 6, no stored row); the date and time dialog
// dates it; on OK a day comparison owned by the window.
void CompareDayItemClick(TBaseForm& f);
// Chart 2, Moon return: as Compare to day with a lunar-return chart.
void MoonreturnItemClick(TBaseForm& f);
// Chart 2, Sun return: the age reached in the present year, the place and
// age dialog, on OK a solar return owned by the window.
void SunreturnItemClick(TBaseForm& f);
// Chart 2, Progression: a progression chart (never CHART itself) dated by
// the date and time dialog, on OK a progression owned by the window.
void ProgressionItemClick(TBaseForm& f);
// Chart 2, Transits: the transits dialog on the chart's date, time and
// place; on OK a transits window owned by the window.
void TransitsItemClick(TBaseForm& f);
// Chart 2, Previsions: the previsions dialog (start, step, steps); on OK a
// previsions window owned by the window.
void PrevisionsItemClick(TBaseForm& f);
// The operation's default: a stored chart as the second chart, compared.
void Compare2(TBaseForm& f);

// Graphics (ResultGraphCommands.cpp, TimeGraphCommands.cpp); the graphic
// kinds open through the installed kind table.
void ValuePieGraph(TBaseForm& f);
void ValueBarGraph(TBaseForm& f);
void PrevGraph(TBaseForm& f);
void MoonGraph(TBaseForm& f);
// Graphics, Aspect grid: the chart's aspect table, owned by the window.
void Aspectgrid1Click(TBaseForm& f);
void Clock(TBaseForm& f);
void LineGraph(TBaseForm& f);

// Database (DatabaseCommands.cpp): the atlas editors, modeless, owned by
// the window; the interpretation and help editors.
void DBEditchartfileClick(TBaseForm& f);
// The chart file editor, modeless, on the current chart table.
void openChartEditor(TBaseForm& f);
void DBCityClick(TBaseForm& f);
void DBCountryClick(TBaseForm& f);
void DBStatesClick(TBaseForm& f);
void DBTimeFilesClick(TBaseForm& f);
void DBStarFileClick(TBaseForm& f);
void Analysisfiles1Click(TBaseForm& f);
void HelpItemClick(TBaseForm& f);

// Utilities (OptionsCommands.cpp).
void SetPreferences(TBaseForm& f);
void ChartSetupItemClick(TBaseForm& f);
// The language and formats dialog, then the data module's date format and
// field labels in the language chosen.
void Language1Click(TBaseForm& f);
void ResetOptionsClick(TBaseForm& f);

// Help (HelpCommands.cpp).
void SelvantaWindowsClick(TBaseForm& f);
void Help1Click(TBaseForm& f);

}  // namespace commands

// The table of these commands: the items bound to them and the operations'
// defaults.
const CommandTable& MenuCommandTable();

// Installs the table for every frame built after: the program does it once
// at start-up, a test fixture for its life (InstallCommandTable puts the
// previous one back). The previous one.
const CommandTable* InstallMenuCommands();

}  // namespace selvanta
