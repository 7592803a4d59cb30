/*
 * Collects the planets, place, start date and period of a transit search. The constructor lists
 * ten planets, selects the fourth, and fills in the place, today's date and a period of 1. Each
 * change of the place text goes to ChangePlaceThroughChooser. done turns an OK with no planet
 * selected into a rejection, and runs FormClose only on acceptance, staying open if it throws.
 */
#include "dialogs/TransitsDlg.h"

#include "dialogs/CityChDlg.h"
#include "dialogs/DateEdit.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/Clock.h"
#include "model/Error.h"
#include "model/Numeric.h"
#include "model/Parms.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "storage/Globals.h"
#include "storage/Language.h"

#include "ui_TransitsDlg.h"

#include <cmath>

namespace selvanta {

namespace {
constexpr int32_t MaxPeriodMonths = 120;
}

TTransitsDlg::TTransitsDlg(QWidget* AOwner, tTransitParms& AParms)
    : QDialog(AOwner), PARMS(AParms), ui(std::make_unique<Ui::TransitsDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    setWindowTitle(LanguageText(TEXT_TRANSITS));
    SetWidgetText(*ui->Label1, LanguageText(TEXT_PERIOD_IN_MONTHS));
    SetupDialogButtons(*this, 501);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    for (int32_t i = 1; i <= 10; ++i)
        ui->PlanetsLB->addItem(LText ? LText->GetPlanetName(i) : QStringLiteral("*%1").arg(i));
    ui->PlanetsLB->item(3)->setSelected(true);
    // NoUpdate makes the fourth row current without touching the selection just set.
    ui->PlanetsLB->setCurrentRow(3, QItemSelectionModel::NoUpdate);
    ui->CityED->setText(PARMS.BIRTHPLACE);
    ui->DateEd->setDate(Clock::current().now().date());
    ui->StepED->setText(QStringLiteral("1"));
    connect(ui->CityED, &QLineEdit::textChanged, this, [this] { runGuarded(this, [this] { CityEDChange(); }); });
    ui->CityED->setFocus();
}

TTransitsDlg::~TTransitsDlg() = default;

void TTransitsDlg::CityEDChange()
{
    ChangePlaceThroughChooser(*this, *ui->CityED, PARMS);
}

void TTransitsDlg::done(int result)
{
    if (result == QDialog::Accepted && ui->PlanetsLB->selectedItems().isEmpty())
        result = QDialog::Rejected;
    if (result == QDialog::Accepted && !runGuarded(this, [this] { FormClose(); }))
        return;
    QDialog::done(result);
}

void TTransitsDlg::FormClose()
{
    // Everything is read and checked before anything is written.
    bool ok = false;
    const double period = ui->StepED->text().trimmed().toDouble(&ok);
    // The 1e9 bound keeps the rounding away from values too large for an int32. Text that does not
    // parse, or is too large, counts as 0 and fails the check. For example, 2.5 gives 2, 3.5 gives
    // 4, and 0.4 gives 0 and is refused.
    const int32_t months = ok && std::abs(period) < 1e9 ? roundEven(period) : 0;
    if (months < 1 || months > MaxPeriodMonths) {
        ui->StepED->setFocus();
        throw RangeError(QStringLiteral("The period must be a number of months from 1 to %1.").arg(MaxPeriodMonths));
    }
    const QDate date = ReadDateField(*ui->DateEd);
    for (int32_t i = 0; i < 10; ++i)
        PARMS.YESNO[i + 1] = ui->PlanetsLB->item(i)->isSelected();
    PARMS.PERIOD = months;
    // Only the date comes from the form; the hour and minute already in PARMS.DT stay.
    PARMS.DT = TDT::fromFields(date.year(), date.month(), date.day(), PARMS.DT.HOUR, PARMS.DT.MIN);
}

}  // namespace selvanta
