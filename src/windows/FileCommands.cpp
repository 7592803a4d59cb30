// The File menu's commands that open dialogs and windows: new, open, the chart
// table, page and printer set-up, and the chart-file commands bound to no item.
#include "windows/BaseForm.h"

#include "calc/Calc2.h"
#include "dialogs/ChartDBDlg.h"
#include "dialogs/ChartTableDlg.h"
#include "dialogs/FilterFieldDlg.h"
#include "dialogs/HtmlPanel.h"
#include "dialogs/NewChartDlg.h"
#include "dialogs/PageSetupDlg.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "storage/ChartTableSql.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"
#include "windows/CommandSupport.h"
#include "windows/NatalWindow.h"
#include "windows/WindowServices.h"

#include <QDialog>

namespace selvanta {

using commands::mainForm;
using commands::chooseStoredChart;

// Seeds a chart with the current moment and the options' default place, and lets the new-chart
// dialog edit it; a cancelled dialog ends the command with nothing computed or opened.
void TBaseForm::FileNewItemClick()
{
    tChart chart;
    chart.DT = NowTDT();
    chart.SEX = true;
    chart.LT = MainOptions->LAT;
    chart.LG = MainOptions->LONG;
    chart.BIRTHPLACE = MainOptions->GetBirthPlace();
    chart.COUNTRY = MainOptions->COUNTRY;
    chart.STATE = MainOptions->STATE;
    if (execAndFree(new TNewChartDlg(this, chart)) != QDialog::Accepted)
        return;
    chart.ZODIAC = MainOptions->ZODIAC;
    // A chart left at NO_HOUSES keeps it; any other choice is replaced by the options' house
    // system, just as the zodiac always is.
    if (chart.HOUSETYPE != NO_HOUSES)
        chart.HOUSETYPE = MainOptions->HOUSETYPE;
    Compute.Calc_Chart(chart);
    // The window opens with its modified flag set, because the new chart has not been stored yet.
    CreateNatalWindow(mainForm(), TChartParm{&chart, nullptr}, true);
}

void TBaseForm::FileOpenItemClick()
{
    tChart chart;
    // A natal window opens only when a stored chart was chosen, and it opens unmodified.
    if (chooseStoredChart(this, chart))
        CreateNatalWindow(mainForm(), TChartParm{&chart, nullptr}, false);
}

void TBaseForm::DBSelectchartfileClick()
{
    tCTParms parms;
    TIBTable2& t = Data->ChartTable;
    // Pending chart edits are posted before the table is opened for the dialog.
    Data->PostChartEdit();
    if (!t.active())
        t.open();
    auto* dialog = new TChartTableDlg(this, parms);
    dialog->SetTableNames(Data->ChartTableNames());
    const bool ok = execAndFree(dialog) == QDialog::Accepted;
    // The destructor of this local commits any open transaction on ChartTrans on every path out of
    // the method, including each early return below.
    struct Commit {
        ~Commit()
        {
            if (Data->ChartTrans.inTransaction())
                Data->ChartTrans.commit();
        }
    } commit;
    // A cancelled dialog or a blank name leaves the current table in place.
    if (!ok || parms.S.trimmed().isEmpty())
        return;
    // Only the checked form of the name ever reaches a statement.
    const QString name = normalizedChartTableName(parms.S);
    if (name.isEmpty()) {
        showMessage(this, QStringLiteral("Chart table"),
                    QStringLiteral("\"%1\" is not a chart table name: use a letter followed by at most 26 "
                                   "letters, digits or underscores.")
                        .arg(parms.S.trimmed()),
                    MsgIcon::Warning);
        return;
    }
    // An unknown name is created only after a Yes; when creation fails, the reason is shown and
    // the current table stays.
    bool exists = Data->ChartTableNames().contains(name);
    if (!exists
        && MessageService::current().ask(this, QStringLiteral("Create table"), QStringLiteral("Create ?"),
                                         MsgIcon::Question, mbYes | mbNo)
               == mbYes) {
        QString why;
        exists = Data->CreateChartTable(name, &why);
        if (!exists)
            showMessage(this, QStringLiteral("Create table"), why, MsgIcon::Warning);
    }
    if (!exists)
        return;
    // The option is stored and the table is closed before it is renamed, and the caption follows
    // the new name.
    MainOptions->SetDBCharts(name);
    t.close();
    t.SetTableName(name);
    setWindowTitle(FrameCaption(name));
}

void TBaseForm::PagesetupClick()
{
    execAndFree(new TPageSetupDlg(this));
}

void TBaseForm::PrintersetupClick()
{
    DialogService::current().printerSetup(this, tHtmlPanel::currentPrinter());
}

void TBaseForm::Button1Click()
{
    Data->RecalcAll();
}

void TBaseForm::DBOpenchartfileClick()
{
    const QString filter = QStringLiteral("Chart files (*.db);;Chart files (*.4*)");
    // The chart editor opens only when the file dialog reports a choice; the chosen name is not
    // passed on.
    if (DialogService::current().openFileName(this, QString(), filter))
        openChartEditor();
}

void TBaseForm::FilterChartFileClick()
{
    // The owner is cast with dynamic_cast, so a non-widget owner yields a null parent; the editor
    // opens whatever the dialog's result.
    execAndFree(new TFilterFieldDlg(dynamic_cast<QWidget*>(owner_)));
    openChartEditor();
}

}  // namespace selvanta
