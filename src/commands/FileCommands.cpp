// The File menu's commands that open dialogs and windows: new, open, the chart
// table, page and printer set-up, and the chart-file commands bound to no item.
#include "commands/MenuCommands.h"

#include "calc/Calc2.h"
#include "commands/CommandSupport.h"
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
#include "windows/NatalWindow.h"
#include "windows/WindowServices.h"

#include <QDialog>

#include <array>

namespace selvanta::commands {

namespace {

// File New: the chart entry dialog on a chart of now at the default place; on
// OK the options' zodiac and house system (unless no houses), computed, in a
// modified natal window of the main form.
void FileNewItemClick(TBaseForm& f)
{
    tChart chart;
    chart.DT = NowTDT();
    chart.SEX = true;
    chart.LT = MainOptions->LAT;
    chart.LG = MainOptions->LONG;
    chart.BIRTHPLACE = MainOptions->GetBirthPlace();
    chart.COUNTRY = MainOptions->COUNTRY;
    chart.STATE = MainOptions->STATE;
    if (execAndFree(new TNewChartDlg(&f, chart)) != QDialog::Accepted)
        return;
    chart.ZODIAC = MainOptions->ZODIAC;
    if (chart.HOUSETYPE != NO_HOUSES)
        chart.HOUSETYPE = MainOptions->HOUSETYPE;
    Compute.Calc_Chart(chart);
    CreateNatalWindow(mainForm(), TChartParm{&chart, nullptr}, true);
}

// File Open: the open chart dialog on the chart table by name, without a
// filter; on OK the chosen row in a natal window of the main form. The table
// is left without a filter whatever happens.
void FileOpenItemClick(TBaseForm& f)
{
    tChart chart;
    if (chooseStoredChart(&f, chart))
        CreateNatalWindow(mainForm(), TChartParm{&chart, nullptr}, false);
}

// The chart tables dialog; switches the program to the chosen table,
// creating it first when the user agrees.
void DBSelectchartfileClick(TBaseForm& f)
{
    tCTParms parms;
    TIBTable2& t = Data->ChartTable;
    Data->PostChartEdit();
    if (!t.active())
        t.open();
    auto* dialog = new TChartTableDlg(&f, parms);
    dialog->SetTableNames(Data->ChartTableNames());
    const bool ok = execAndFree(dialog) == QDialog::Accepted;
    struct Commit {
        ~Commit()
        {
            if (Data->ChartTrans.inTransaction())
                Data->ChartTrans.commit();
        }
    } commit;
    if (!ok || parms.S.trimmed().isEmpty())
        return;
    // Only the checked form of the name ever reaches a statement.
    const QString name = normalizedChartTableName(parms.S);
    if (name.isEmpty()) {
        showMessage(&f, QStringLiteral("Chart table"),
                    QStringLiteral("\"%1\" is not a chart table name: use a letter followed by at most 26 "
                                   "letters, digits or underscores.")
                        .arg(parms.S.trimmed()),
                    MsgIcon::Warning);
        return;
    }
    bool exists = Data->ChartTableNames().contains(name);
    if (!exists
        && MessageService::current().ask(&f, QStringLiteral("Create table"), QStringLiteral("Create ?"),
                                         MsgIcon::Question, mbYes | mbNo)
               == mbYes) {
        QString why;
        exists = Data->CreateChartTable(name, &why);
        if (!exists)
            showMessage(&f, QStringLiteral("Create table"), why, MsgIcon::Warning);
    }
    if (!exists)
        return;
    MainOptions->SetDBCharts(name);
    t.close();
    t.SetTableName(name);
    f.setWindowTitle(TBaseForm::FrameCaption(name));
}

// File, Page setup: the page setup dialog, modal, owned by the window; it
// stores its values itself.
void PagesetupClick(TBaseForm& f)
{
    execAndFree(new TPageSetupDlg(&f));
}

// File, Printer setup: the printer set-up on the printer the text windows
// print on, so a file chosen there takes the next print.
void PrintersetupClick(TBaseForm& f)
{
    DialogService::current().printerSetup(&f, tHtmlPanel::currentPrinter());
}

}  // namespace

void Button1Click(TBaseForm&)
{
    Data->RecalcAll();
}

void SaveasClick(TBaseForm&) {}

void DBOpenchartfileClick(TBaseForm& f)
{
    const QString filter = QStringLiteral("Chart files (*.db);;Chart files (*.4*)");
    if (DialogService::current().openFileName(&f, QString(), filter))
        openChartEditor(f);
}

void FilterChartFileClick(TBaseForm& f)
{
    execAndFree(new TFilterFieldDlg(dynamic_cast<QWidget*>(f.Owner())));
    openChartEditor(f);
}

std::span<const FrameCommand> FileMenu()
{
    static const std::array rows = {
        FrameCommand{{"FileNewItem", "NewBtn", "SMNewChart"}, FileNewItemClick},
        FrameCommand{{"FileOpenItem", "OpenBtn", "SMOpen"}, FileOpenItemClick},
        FrameCommand{{"FileSelectChartfile", "DBSelectchartfile"}, DBSelectchartfileClick},
        FrameCommand{{"Pagesetup"}, PagesetupClick},
        FrameCommand{{"Printersetup1"}, PrintersetupClick},
    };
    return rows;
}

}  // namespace selvanta::commands
