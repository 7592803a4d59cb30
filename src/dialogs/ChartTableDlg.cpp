/*
 * Lists the chart database's tables, copies a clicked name into the edit and drops the typed table
 * after a warning. The caller fills the list with SetTableNames and reads the edit's text from the
 * parameters when the dialog ends.
 */
#include "dialogs/ChartTableDlg.h"

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/MessageService.h"
#include "storage/ChartTableSql.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include "ui_ChartTableDlg.h"

namespace selvanta {

TChartTableDlg::TChartTableDlg(QWidget* AOwner, tCTParms& AParms)
    : QDialog(AOwner), ui(std::make_unique<Ui::ChartTableDlg>()), Parms(AParms)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    SetupDialogButtons(*this, 106);
    SetWidgetText(*ui->OKBtn, LanguageText(TEXT_OK));
    connect(ui->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->ListBox, &QListWidget::itemClicked, this, [this] { ListBoxClick(); });
    connect(ui->DeleteBtn, &QPushButton::clicked, this, [this] { runGuarded(this, [this] { DeleteBtnClick(); }); });
    ui->OKBtn->setFocus();
}

TChartTableDlg::~TChartTableDlg() = default;

void TChartTableDlg::SetTableNames(const QStringList& names)
{
    ui->ListBox->clear();
    ui->ListBox->addItems(names);
}

void TChartTableDlg::ListBoxClick()
{
    if (QListWidgetItem* item = ui->ListBox->currentItem())
        ui->Edit->setText(item->text());
}

void TChartTableDlg::DeleteBtnClick()
{
    // The name goes into the drop statement only in its checked form, and the
    // default table is recognised however the edit spells it.
    const QString typed = ui->Edit->text();
    const QString name = normalizedChartTableName(typed);
    // A blank edit or the default CHARTS table is never dropped.
    if (typed.trimmed().isEmpty() || name == QLatin1String("CHARTS"))
        return;
    if (MessageService::current().ask(this, QStringLiteral("Delete"), QStringLiteral("Warning : all charts will be removed!"),
                                      MsgIcon::Warning, mbYes | mbNo)
        != mbYes)
        return;
    // After the drop the list is filled again, the edit is cleared and the options switch to the
    // first remaining table.
    Data->DropChartTable(name);
    const QStringList names = Data->ChartTableNames();
    SetTableNames(names);
    ui->Edit->clear();
    if (!names.isEmpty())
        MainOptions->SetDBCharts(names.first());
}

void TChartTableDlg::done(int result)
{
    // The text is handed back whatever the result; only OK commits, and only when a chart
    // transaction is open.
    Parms.S = ui->Edit->text();
    if (result == QDialog::Accepted && Data->ChartTrans.inTransaction())
        Data->ChartTrans.commit();
    QDialog::done(result);
}

}  // namespace selvanta
