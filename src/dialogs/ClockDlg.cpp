/*
 * Edits a place, a date, a time and a step for either the clock or the line graph. The constructor
 * fills the fields from the caller's tParms. Each change of the place text opens the atlas dialog
 * on that text, and copies the locality the atlas leaves current into the parameters. On OK, done
 * runs FormClose, which reads and checks the date, time and step. A thrown error there keeps the
 * dialog open; otherwise the values are written back.
 */
#include "dialogs/ClockDlg.h"

#include "dialogs/CityFileDlg.h"
#include "dialogs/DateEdit.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/Numeric.h"
#include "model/Parms.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "storage/Data.h"
#include "storage/Globals.h"

#include "ui_ClockDlg.h"

#include <cmath>

namespace selvanta {

TClockDlg::TClockDlg(QWidget* AOwner, tParms& AParms, StepKind kind)
    : QDialog(AOwner), PARMS(AParms), ui(std::make_unique<Ui::ClockDlg>()), kind_(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, false);
    setWindowTitle(LanguageText(TEXT_DATE_TIME_AND_PLACE));
    SetWidgetText(*ui->Label1, LanguageText(kind == StepKind::ClockHours ? TEXT_STEP_IN_HOURS : TEXT_STEP_IN_DAYS));
    SetupDialogButtons(*this, 306);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // CityEDChange locates in this table and then reads its current row, so the table has to be
    // open before the first edit.
    if (!Data->CityTable.active())
        Data->CityTable.open();
    ui->CityED->setText(PARMS.BIRTHPLACE);
    ui->DateED->setDate(QDate(PARMS.DT.YEAR, PARMS.DT.MONTH, PARMS.DT.DAY));
    ui->TimeED->setText(TToC(PARMS.DT));
    // A stored step of 0 shows as 2.
    if (PARMS.STEP == 0)
        PARMS.STEP = 2;
    ui->StepEd->setText(QString::number(PARMS.STEP));
    // runGuarded wraps the handler so an error raised while choosing a place is handled here
    // instead of escaping the signal.
    connect(ui->CityED, &QLineEdit::textChanged, this, [this] { runGuarded(this, [this] { CityEDChange(); }); });
    ui->CityED->setFocus();
}

TClockDlg::~TClockDlg() = default;

void TClockDlg::CityEDChange()
{
    const QString text = ui->CityED->text();
    // This guard stops recursion: each setText below fires textChanged again, and because the new
    // text equals BIRTHPLACE the second call returns at once.
    if (text == PARMS.BIRTHPLACE)
        return;
    TIBTable2& cities = Data->CityTable;
    cities.LocateString(QStringLiteral("CITY"), text);
    // The country of the row the search lands on becomes the atlas dialog's starting country
    // filter; an empty table gives 0, meaning every country.
    const int32_t country = cities.isEmpty() ? 0 : cities.fieldByName(QStringLiteral("COUNTRY")).asInteger();
    // Only a locality chosen with OK is taken: after Cancel the table's row
    // is whatever the search left, so the old place comes back.
    if (TCityFileDlg::ShowModal(this, text, country) != 1 || !cities.active() || cities.isEmpty()) {
        ui->CityED->setText(PARMS.BIRTHPLACE);
        return;
    }
    // These fields are read from the CityTable row the atlas dialog left current.
    PARMS.BIRTHPLACE = cities.fieldByName(QStringLiteral("CITY")).value().toString();
    PARMS.COUNTRY = cities.fieldByName(QStringLiteral("COUNTRY")).asInteger();
    PARMS.STATE = cities.fieldByName(QStringLiteral("STATE")).asInteger();
    PARMS.LT = cities.fieldByName(QStringLiteral("LATITUDE")).value().toDouble();
    PARMS.LG = cities.fieldByName(QStringLiteral("LONGITUDE")).value().toDouble();
    ui->CityED->setText(PARMS.BIRTHPLACE);
}

void TClockDlg::done(int result)
{
    // runGuarded returns false when FormClose throws. The early return then skips QDialog::done,
    // so the dialog stays open with the focus on the field at fault.
    if (result == QDialog::Accepted && !runGuarded(this, [this] { FormClose(); }))
        return;
    QDialog::done(result);
}

void TClockDlg::FormClose()
{
    // Everything is read and checked before anything is written.
    const TDT moment = ReadDateAndTimeFields(*ui->DateED, *ui->TimeED);
    bool ok = false;
    const double value = ui->StepEd->text().trimmed().toDouble(&ok);
    // The 1e9 bound keeps roundEven away from values too large for an int32_t. An unreadable or
    // too large text becomes 0, which the check below refuses. Example: "2.5" rounds to 2, "3.5"
    // to 4.
    const int32_t step = ok && std::abs(value) < 1e9 ? roundEven(value) : 0;
    const bool clock = kind_ == StepKind::ClockHours;
    const int32_t max = clock ? MaxClockHours : MaxLineGraphDays;
    // A step of -5 passes for the clock (a clock going backward) but is refused for the line
    // graph. For the clock, 8785 exceeds MaxClockHours and is refused.
    if (step == 0 || std::abs(step) > max || (!clock && step < 0)) {
        ui->StepEd->setFocus();
        throw RangeError(clock ? QStringLiteral("The step must be a number of hours from 1 to %1, "
                                                "or from -1 to -%1 for a clock going backward.")
                                     .arg(max)
                               : QStringLiteral("The step must be a number of days from 1 to %1.").arg(max));
    }
    PARMS.DT = moment;
    PARMS.STEP = step;
}

}  // namespace selvanta
