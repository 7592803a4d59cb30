/*
 * Asks for a date, a time and a place for a computation. The date and time start at
 * Clock::current().now(); the place starts at the parameters' birthplace. Place changes go through
 * ChangePlaceThroughChooser. On OK, done runs FormClose, which writes Parms.DT only when both
 * fields read.
 */
#include "dialogs/DateTimeDlg.h"

#include "dialogs/CityChDlg.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "dialogs/PlaceFields.h"
#include "model/Clock.h"
#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/Parms.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"

#include "ui_DateTimeDlg.h"


namespace selvanta {

TDateTimeDlg::TDateTimeDlg(QWidget* AOwner, tParms& AParms)
    : QDialog(AOwner), Parms(AParms), ui(std::make_unique<Ui::DateTimeDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    setWindowTitle(LanguageText(TEXT_DATE_TIME_AND_PLACE));
    SetupDialogButtons(*this, 903);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    ui->CityED->setText(Parms.BIRTHPLACE);
    const QDateTime now = Clock::current().now();
    ui->DateEd->setDate(now.date());
    // The time text comes from TimeToString, and StrToTime reads it back when OK is pressed.
    ui->TimeED->setText(TimeToString(now.time()));
    connect(ui->CityED, &QLineEdit::textChanged, this, [this] { runGuarded(this, [this] { CityEDChange(); }); });
}

TDateTimeDlg::~TDateTimeDlg() = default;

void TDateTimeDlg::CityEDChange()
{
    ChangePlaceThroughChooser(*this, *ui->CityED, Parms);
}

void TDateTimeDlg::done(int result)
{
    if (result == QDialog::Accepted) {
        bool accepted = false;
        // accepted is set only when FormClose returns. When it throws, accepted stays false, the
        // early return skips QDialog::done, and the dialog stays open.
        runGuarded(this, [this, &accepted] { accepted = FormClose(); });
        if (!accepted)
            return;
    }
    QDialog::done(result);
}

bool TDateTimeDlg::FormClose()
{
    Parms.DT = ReadDateAndTimeFields(*ui->DateEd, *ui->TimeED);
    return true;
}

}  // namespace selvanta
