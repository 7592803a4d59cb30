// The Database menu's commands: the chart file and atlas editors, modeless, and
// the interpretation and help editors.
#include "windows/BaseForm.h"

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
#include "windows/CommandSupport.h"
#include "windows/NatalWindow.h"
#include "windows/WindowServices.h"

#include <QDialog>

namespace selvanta {

using commands::mainForm;

void TBaseForm::DBEditchartfileClick()
{
    openChartEditor();
}

void TBaseForm::openChartEditor()
{
    TIBTable2& t = Data->ChartTable;
    if (!t.active())
        t.open();
    auto* editor = new TChartDBDlg(this, EditorUse::DatabaseMenu);
    editor->OpenChart = [this](tChart& chart) { CreateNatalWindow(mainForm(), TChartParm{&chart, nullptr}, false); };
    ShowModeless(editor);
}

void TBaseForm::DBCityClick()
{
    Data->CityTable.SetFiltered(false);
    ShowModeless(new TCityFileDlg(this, QString(), 0, EditorUse::DatabaseMenu));
}

void TBaseForm::DBCountryClick()
{
    ShowModeless(new TCountryDlg(this, WindowOptions::current().GetLanguage(), EditorUse::DatabaseMenu));
}

void TBaseForm::DBStatesClick()
{
    ShowModeless(new TStateFileDlg(this, EditorUse::DatabaseMenu));
}

void TBaseForm::DBTimeFilesClick()
{
    ShowModeless(new TTimeFileDlg(this));
}

void TBaseForm::DBStarFileClick()
{
    ShowModeless(new TStarFileDlg(this, EditorUse::DatabaseMenu));
}

void TBaseForm::Analysisfiles1Click()
{
    TAnalyseDlg::ShowModal(this);
}

void TBaseForm::HelpItemClick()
{
    // Owned by this window's owner; the main form is no widget, so then it has none.
    THelpEdit::ShowModal(dynamic_cast<QWidget*>(owner_));
}

}  // namespace selvanta
