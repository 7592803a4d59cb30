/*
 * Sets up the previsions dialog, filled with the clock's current date and time and fixed step and
 * count values, and stores the series into the shared parameters when OK is pressed. An accept
 * passes through done, which runs FormClose under runGuarded; if that fails, the dialog stays
 * open.
 */
#include "dialogs/PrevisionsDlg.h"

#include "dialogs/DateEdit.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "dialogs/PlaceFields.h"
#include "model/Clock.h"
#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/NumberText.h"
#include "model/Numeric.h"
#include "model/Parms.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"

#include "ui_PrevisionsDlg.h"

#include <cmath>

namespace selvanta {

TPrevisionsDlg::TPrevisionsDlg(QWidget* AOwner, tParms& AParms)
    : QDialog(AOwner), PARMS(AParms), ui(std::make_unique<Ui::PrevisionsDlg>())
{
    // The dialog frees itself once it closes, so no caller may touch it after exec returns.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, false);
    setWindowTitle(LanguageText(TEXT_PREVISIONS));
    SetWidgetText(*ui->Label1, LanguageText(TEXT_STEP_DDD_HH));
    SetWidgetText(*ui->Label2, LanguageText(TEXT_NUMBER_OF_STEPS));
    SetupDialogButtons(*this, 503);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    const QDateTime now = Clock::current().now();
    ui->DateEd->setDate(now.date());
    ui->TimeED->setText(TimeToString(now.time()));
    // Fixed starting values, whatever the parameters hold.
    ui->StepED->setText(QStringLiteral("7.00"));
    ui->NumED->setText(QStringLiteral("12"));
    ui->DateEd->setFocus();
}

TPrevisionsDlg::~TPrevisionsDlg() = default;

int32_t TPrevisionsDlg::StepHours(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // A NaN fails this comparison too, so NaN, infinities and huge values give 0, which FormClose
    // rejects, and the product below stays inside int32_t.
    if (!ok || !(std::abs(v) < 1e6))
        return 0;
    double days = 0;
    const double frac = std::modf(v, &days);
    // "1.06" gives days 1 and frac about 0.06, so 24 + 5.999… and roundEven makes that 30; "2.5"
    // gives 48 + 50 = 98.
    return roundEven(days * 24 + frac * 100);
}

void TPrevisionsDlg::done(int result)
{
    // Only an accept is checked; a reject closes without writing anything.
    if (result == QDialog::Accepted && !runGuarded(this, [this] { FormClose(); }))
        return;
    QDialog::done(result);
}

void TPrevisionsDlg::FormClose()
{
    // Everything is read and checked before anything is written.
    const TDT start = ReadDateAndTimeFields(*ui->DateEd, *ui->TimeED);
    const int32_t step = StepHours(ui->StepED->text());
    if (step < 1 || step > MaxStepHours) {
        ui->StepED->setFocus();
        throw RangeError(QStringLiteral("The step must lie between 0.01 (one hour) and 3650.00 (3650 days)."));
    }
    const int32_t num = StrInt(ui->NumED->text());
    if (num < 1 || num > MaxSteps) {
        ui->NumED->setFocus();
        throw RangeError(QStringLiteral("The number of steps must lie between 1 and %1.").arg(MaxSteps));
    }
    // Reached only after both checks pass, so the parameters take all three values or none.
    PARMS.DT = start;
    PARMS.STEP = step;
    PARMS.NUM = num;
}

}  // namespace selvanta
