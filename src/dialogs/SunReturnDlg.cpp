/*
 * Reads a solar return's place and age into the caller's parameters. The constructor fills both
 * fields from the parameters, and each change of the place text goes to ChangePlaceThroughChooser.
 * done reads the age and checks its year inside runGuarded. It closes only once that block
 * finishes, or whenever the result is not Accepted.
 */
#include "dialogs/SunReturnDlg.h"

#include "calc/TimeScale.h"
#include "dialogs/CityChDlg.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/Error.h"
#include "model/NumberText.h"
#include "model/Parms.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"

#include "ui_SunReturnDlg.h"

namespace selvanta {

TSunReturnDlg::TSunReturnDlg(QWidget* AOwner, tParms& AParms)
    : QDialog(AOwner), PARMS(AParms), ui(std::make_unique<Ui::SunReturnDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    SetupDialogButtons(*this, 507);
    setWindowTitle(LanguageText(TEXT_SUN_RETURN));
    ui->Label1->setText(LanguageText(TEXT_AGE));
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    ui->CityED->setText(PARMS.BIRTHPLACE);
    ui->AgeEd->setText(QString::number(PARMS.PERIOD));
    connect(ui->CityED, &QLineEdit::textChanged, this, [this] { runGuarded(this, [this] { CityEDChange(); }); });
    ui->HelpBtn->setFocus();
}

TSunReturnDlg::~TSunReturnDlg() = default;

void TSunReturnDlg::CityEDChange()
{
    ChangePlaceThroughChooser(*this, *ui->CityED, PARMS);
}

void TSunReturnDlg::done(int result)
{
    bool close = false;
    runGuarded(this, [&] {
        const int32_t age = StrInt(ui->AgeEd->text());
        // The birth year is the parameters' year; the return must stay
        // within the years the calculator can date.
        const int64_t year = int64_t{PARMS.DT.YEAR} + age;
        // Only OK is checked; Cancel with an out-of-range age still writes that age to PERIOD.
        if (result == QDialog::Accepted && (year < kFirstYear || year > kLastYear)) {
            ui->AgeEd->setFocus();
            throw RangeError(QStringLiteral("The solar return of age %1 falls in the year %2, outside the years "
                                            "%3 to %4")
                                 .arg(age)
                                 .arg(year)
                                 .arg(kFirstYear)
                                 .arg(kLastYear));
        }
        PARMS.PERIOD = age;
        close = true;
    });
    // If the block threw, close stays false: OK then leaves the dialog open on the message, while
    // Cancel closes regardless.
    if (close || result != QDialog::Accepted)
        QDialog::done(result);
}

}  // namespace selvanta
