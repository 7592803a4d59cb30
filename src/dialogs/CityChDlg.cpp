/*
 * Picks an atlas locality for a parameter dialog: the edit starts with the caller's place, each
 * change runs the shared city search, and OK copies the current row's name, state, country and
 * coordinates into the parameters. searched_ records whether the list holds this dialog's own
 * results, so that rows left by another picker are never taken.
 */
#include "dialogs/CityChDlg.h"

#include "dialogs/CitySearch.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "model/Parms.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "storage/Data.h"

#include "ui_CityChDlg.h"

namespace selvanta {

TCityChdlg::TCityChdlg(QWidget* AOwner, tParms& AParms)
    : QDialog(AOwner), Parms(AParms), ui(std::make_unique<Ui::CityChdlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    SetupDialogButtons(*this, 903);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->CityEd, &QLineEdit::textChanged, this, [this] { runGuarded(this, [this] { CityEDChange(); }); });
    BindCityGrid(*ui->CityDBGrid);
    ui->CityEd->installEventFilter(this);
    // Setting a non-empty text fires the search, so searched_ can already be true when it is
    // checked below.
    ui->CityEd->setText(Parms.BIRTHPLACE);
    // Rows another picker's search left behind are not offered.
    if (!searched_)
        Data->CitySelQuery.close();
}

TCityChdlg::~TCityChdlg()
{
    ui->CityEd->removeEventFilter(this);
}

void TCityChdlg::CityEDChange()
{
    // Once one search has reported a result, searched_ stays true, even when later texts match
    // nothing.
    searched_ = SearchCities(ui->CityEd->text()) || searched_;
    ShowNoMatch(*ui->NoMatchLbl, ui->CityEd->text());
}

void TCityChdlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    ui->CityEd->setFocus();
}

bool TCityChdlg::eventFilter(QObject* watched, QEvent* e)
{
    // The caret goes after the text instead of selecting it, so the next
    // character typed adds to what the caller's field already had.
    if (watched == ui->CityEd && e->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(
            ui->CityEd,
            [edit = ui->CityEd] {
                edit->deselect();
                edit->end(false);
            },
            Qt::QueuedConnection);
    return QDialog::eventFilter(watched, e);
}

void TCityChdlg::done(int result)
{
    if (result == QDialog::Accepted) {
        // The current city counts only after this dialog's own search; without one, OK turns into
        // Rejected.
        const std::optional<CityChoice> city = searched_ ? CurrentCity() : std::nullopt;
        if (city) {
            Parms.BIRTHPLACE = city->name;
            Parms.STATE = city->state;
            Parms.COUNTRY = city->country;
            Parms.LT = city->lt;
            Parms.LG = city->lg;
        } else {
            result = QDialog::Rejected;  // nothing was chosen
        }
    }
    QDialog::done(result);
}

void ChangePlaceThroughChooser(QWidget& owner, QLineEdit& edit, tParms& parms)
{
    const QString text = edit.text();
    // An empty or unchanged place opens no chooser.
    if (text.isEmpty() || text == parms.BIRTHPLACE)
        return;
    const QString old = parms.BIRTHPLACE;
    // The chooser opens on the typed text because its constructor puts BIRTHPLACE into its edit.
    parms.BIRTHPLACE = text;
    if (execAndFree(new TCityChdlg(&owner, parms)) == QDialog::Accepted) {
        edit.setText(parms.BIRTHPLACE);
    } else {
        // When the chooser ends without a choice, the place it was handed is replaced by the old
        // one, in the parameters and in the edit.
        parms.BIRTHPLACE = old;
        edit.setText(old);
    }
}

}  // namespace selvanta
