/*
 * Gives the menu commands the main form, throwing when none is current, and a chart picker that
 * posts any pending chart edit, reopens the chart table ordered by name without a filter and
 * clears the filter again afterwards.
 */
#include "commands/CommandSupport.h"

#include "dialogs/OpenChartDlg.h"
#include "model/Chart.h"
#include "model/Error.h"
#include "platform/DialogService.h"
#include "storage/Data.h"
#include "windows/WindowOwner.h"

#include <QDialog>

namespace selvanta::commands {

namespace {

void clearChartFilter()
{
    Data->ChartTable.SetFilterText(QString());
    Data->ChartTable.SetFiltered(false);
}

}  // namespace

WindowOwner& mainForm()
{
    MainFormAccess* form = MainFormAccess::current();
    if (!form)
        throw SelvantaError("The main form is not available.");
    return *form;
}

bool chooseStoredChart(QWidget* owner, tChart& chart)
{
    TIBTable2& t = Data->ChartTable;
    Data->PostChartEdit();
    clearChartFilter();
    t.SetIndexFieldNames(QStringLiteral("NAME"));
    t.close();
    t.open();
    bool chosen = false;
    try {
        if (execAndFree(new TOpenChartDlg(owner)) == QDialog::Accepted) {
            Data->LoadChart(chart);
            chosen = true;
        }
    } catch (...) {
        clearChartFilter();
        throw;
    }
    clearChartFilter();
    return chosen;
}

}  // namespace selvanta::commands
