/*
 * Collects the start, step and point of a transit line graph. The constructor shows the current
 * clock time, the parameters' step (168 hours when it is 0) and one list row per chart item. The
 * list and the All box keep each other consistent as they are clicked. Only an accepted close runs
 * FormClose, which reads and checks every field before writing the parameters; a failure there
 * keeps the dialog open.
 */
#include "dialogs/TransLineGraphDlg.h"

#include "dialogs/DateEdit.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "dialogs/PrevisionsDlg.h"
#include "model/Chart.h"
#include "model/Clock.h"
#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/NumberText.h"
#include "model/Parms.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"

#include "ui_TransLineGraphDlg.h"

namespace selvanta {

TTransLineGraphDlg::TTransLineGraphDlg(QWidget* AOwner, tChart& AChart, tTransitParms& AParms)
    : QDialog(AOwner), CHART(AChart), PARMS(AParms), ui(std::make_unique<Ui::TransLineGraphDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, false);
    setWindowTitle(LanguageText(TEXT_TRANSITS_LINE_GRAPH));
    SetWidgetText(*ui->Label1, LanguageText(TEXT_STEP_IN_DAYS));
    SetWidgetText(*ui->AllCB, LanguageText(TEXT_PLANETS));
    SetupDialogButtons(*this, 905);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    const QDateTime now = Clock::current().now();
    ui->DateEd->setDate(now.date());
    ui->TimeED->setText(TimeToString(now.time()));
    if (PARMS.STEP == 0)
        PARMS.STEP = 168;
    ui->StepED->setText(StepText(PARMS.STEP));
    // Chart items are numbered from 1, so list row r stands for item r + 1.
    for (int32_t k = 1; k <= CHART.GetCount(); ++k)
        ui->PlanetLB->addItem(CHART.GetItems(k).GetName());
    connect(ui->PlanetLB, &QListWidget::itemClicked, this, [this] { runGuarded(this, [this] { PlanetLBClick(); }); });
    connect(ui->AllCB, &QCheckBox::clicked, this, [this] { runGuarded(this, [this] { AllCBClick(); }); });
    ui->AllCB->setFocus();
}

TTransLineGraphDlg::~TTransLineGraphDlg() = default;

QString TTransLineGraphDlg::StepText(int32_t hours)
{
    // Whole days go before the point and leftover hours become hundredths: 50 hours give 2 + 0.02
    // = 2.02.
    return formatFixed(double(hours % 24) / 100 + hours / 24, 5, 2);
}

void TTransLineGraphDlg::PlanetLBClick()
{
    const int row = ui->PlanetLB->currentRow();
    // A click that leaves the current row deselected changes nothing.
    if (row < 0 || !ui->PlanetLB->item(row)->isSelected())
        return;
    PARMS.PLANET = CHART.GetItems(row + 1).NUM;
    ui->AllCB->setChecked(false);
}

void TTransLineGraphDlg::AllCBClick()
{
    if (ui->AllCB->isChecked()) {
        PARMS.PLANET = 0;
        ui->PlanetLB->clearSelection();
        ui->PlanetLB->setCurrentRow(-1);
    } else if (ui->PlanetLB->selectedItems().isEmpty() && ui->PlanetLB->count() > 0) {
        ui->PlanetLB->setCurrentRow(0);
        ui->PlanetLB->item(0)->setSelected(true);
    }
}

void TTransLineGraphDlg::done(int result)
{
    if (result == QDialog::Accepted && !runGuarded(this, [this] { FormClose(); }))
        return;
    QDialog::done(result);
}

void TTransLineGraphDlg::FormClose()
{
    // Everything is read and checked before anything is written.
    const TDT start = ReadDateAndTimeFields(*ui->DateEd, *ui->TimeED);
    // StepHours reads the step text as hours; anything outside 1 to MaxStepHours is refused before
    // any parameter changes.
    const int32_t step = TPrevisionsDlg::StepHours(ui->StepED->text());
    if (step < 1 || step > TPrevisionsDlg::MaxStepHours) {
        ui->StepED->setFocus();
        throw RangeError(QStringLiteral("The step must lie between 0.01 (one hour) and 3650.00 (3650 days)."));
    }
    const int row = ui->PlanetLB->currentRow();
    // One point is written only when All is off and the current row is selected; every other case
    // means all points, stored as 0.
    const bool one = !ui->AllCB->isChecked() && row >= 0 && ui->PlanetLB->item(row)->isSelected();
    PARMS.DT = start;
    PARMS.STEP = step;
    PARMS.PLANET = one ? CHART.GetItems(row + 1).NUM : 0;
}

}  // namespace selvanta
