// The Database menu's commands: the chart file and atlas editors, modeless, and
// the interpretation and help editors.
#include "commands/MenuCommands.h"

#include "commands/CommandSupport.h"
#include "dialogs/ChartDBDlg.h"
#include "dialogs/CityFileDlg.h"
#include "dialogs/CountryDlg.h"
#include "dialogs/HelpEdit.h"
#include "dialogs/StarFileDlg.h"
#include "dialogs/StateFileDlg.h"
#include "dialogs/TimeFileDlg.h"
#include "interpretation/AnalyseDlg.h"
#include "model/Chart.h"
#include "platform/DialogService.h"
#include "storage/Data.h"
#include "windows/NatalWindow.h"
#include "windows/WindowServices.h"

#include <QDialog>

#include <array>

namespace selvanta::commands {

namespace {

void DBEditchartfileClick(TBaseForm& f)
{
    openChartEditor(f);
}

void DBCityClick(TBaseForm& f)
{
    // Unfiltered first, so the city editor starts on the whole city table rather than on a
    // filtered subset.
    Data->CityTable.SetFiltered(false);
    ShowModeless(new TCityFileDlg(&f, QString(), 0, EditorUse::DatabaseMenu));
}

void DBCountryClick(TBaseForm& f)
{
    ShowModeless(new TCountryDlg(&f, WindowOptions::current().GetLanguage(), EditorUse::DatabaseMenu));
}

void DBStatesClick(TBaseForm& f)
{
    ShowModeless(new TStateFileDlg(&f, EditorUse::DatabaseMenu));
}

void DBTimeFilesClick(TBaseForm& f)
{
    ShowModeless(new TTimeFileDlg(&f));
}

void DBStarFileClick(TBaseForm& f)
{
    ShowModeless(new TStarFileDlg(&f, EditorUse::DatabaseMenu));
}

void Analysisfiles1Click(TBaseForm& f)
{
    // Unlike the other editors of this menu, the analysis editor is shown modal and blocks until
    // it is closed.
    TAnalyseDlg::ShowModal(&f);
}

void HelpItemClick(TBaseForm& f)
{
    // Owned by this window's owner; the main form is no widget, so then it has none.
    THelpEdit::ShowModal(dynamic_cast<QWidget*>(f.Owner()));
}

}  // namespace

// Opens the chart table only when it is not yet active, then shows the chart editor modeless; a
// chart opened from the editor becomes a natal window owned by the main form rather than by this
// window, and mainForm throws when no main form is current.
void openChartEditor(TBaseForm& f)
{
    TIBTable2& t = Data->ChartTable;
    if (!t.active())
        t.open();
    auto* editor = new TChartDBDlg(&f, EditorUse::DatabaseMenu);
    // The lambda captures nothing and looks up the main form only when the editor opens a chart.
    editor->OpenChart = [](tChart& chart) { CreateNatalWindow(mainForm(), TChartParm{&chart, nullptr}, false); };
    ShowModeless(editor);
}

// The Database menu's rows: each names the menu actions it serves and the handler run with the
// frame.
std::span<const FrameCommand> DatabaseMenu()
{
    static const std::array rows = {
        FrameCommand{{"DBEditchartfile"}, DBEditchartfileClick},
        FrameCommand{{"DBCity"}, DBCityClick},
        FrameCommand{{"DBCountries"}, DBCountryClick},
        FrameCommand{{"DBStates"}, DBStatesClick},
        FrameCommand{{"DBTimefiles"}, DBTimeFilesClick},
        FrameCommand{{"DBPlanets"}, DBStarFileClick},
        FrameCommand{{"Analysisfiles1"}, Analysisfiles1Click},
        FrameCommand{{"HelpItem"}, HelpItemClick},
    };
    // The array is static, so the returned span stays valid after the call.
    return rows;
}

}  // namespace selvanta::commands
