/*
 * Runs the locality editor over the current row of the city table. Field binders tie the name,
 * country, latitude and longitude edits to the city data source, and a lookup list ties the row's
 * state code to the state table. The hemisphere buttons and the longitude-as-time edit act on the
 * row's fields, or, for a coordinate of 0, on north_ and west_, which only set what the buttons
 * show. OK pushes the edits into the row and checks the places before the dialog closes.
 */
#include "dialogs/NewCityDlg.h"

#include "dialogs/AtlasEditor.h"
#include "dialogs/CountryDlg.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "dialogs/StateFileDlg.h"
#include "model/DateFunctions.h"
#include "model/NumberText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "platform/FieldBinder.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include "ui_NewCityDlg.h"

#include <cmath>

namespace selvanta {

namespace {

// What a coordinate edit holds, read as the field would take it; 0 when it is not a number.
double numberIn(const QLineEdit* edit)
{
    bool ok = false;
    const double v = edit->text().trimmed().toDouble(&ok);
    // Infinity and NaN also read as 0, so neither one sets a hemisphere.
    return ok && std::isfinite(v) ? v : 0.0;
}

}  // namespace

TNewCityDlg::TNewCityDlg(QWidget* AOwner) : QDialog(AOwner), ui(std::make_unique<Ui::NewCityDlg>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Single, true);
    // The city table is opened before the binders attach to its source.
    if (!Data->CityTable.active())
        Data->CityTable.open();
    // The order matters: NSBtnClick and EWBtnClick reach the latitude and longitude binders by
    // indexes 2 and 3.
    for (auto [edit, field] : {std::pair{ui->CityDBEd, "CITY"}, std::pair{ui->CountryDBEd, "COUNTRY"},
                               std::pair{ui->LatDBEd, "LATITUDE"}, std::pair{ui->LongDBEd, "LONGITUDE"}})
        binders_.push_back(std::make_unique<fb::FieldBinder>(edit, &Data->CitySource, QString::fromLatin1(field)));
    ui->DBLookupListBox1->setListSource(&Data->StateSource, QStringLiteral("CODE"), QStringLiteral("STATE"));
    ui->DBLookupListBox1->setDataSource(&Data->CitySource, QStringLiteral("STATE"));
    if (!Data->StateTable.active())
        Data->StateTable.open();

    auto guarded = [this](void (TNewCityDlg::*handler)()) {
        return [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(ui->LatDBEd, &QLineEdit::textChanged, this, guarded(&TNewCityDlg::LatDBEdChange));
    // A change of the country edit also reruns LatDBEdChange, which rereads the latitude and
    // redraws the buttons.
    connect(ui->CountryDBEd, &QLineEdit::textChanged, this, guarded(&TNewCityDlg::LatDBEdChange));
    connect(ui->LongDBEd, &QLineEdit::textChanged, this, guarded(&TNewCityDlg::LongDBEdChange));
    connect(ui->NSBtn, &QPushButton::clicked, this, guarded(&TNewCityDlg::NSBtnClick));
    connect(ui->EWBtn, &QPushButton::clicked, this, guarded(&TNewCityDlg::EWBtnClick));
    connect(ui->PlusBtn, &QPushButton::clicked, this, guarded(&TNewCityDlg::EWBtnClick));
    connect(ui->LongTEd, &QLineEdit::editingFinished, this, guarded(&TNewCityDlg::LongTEdChange));
    connect(ui->CountryBtn, &QPushButton::clicked, this, guarded(&TNewCityDlg::CountryBtnClick));
    connect(ui->StateBtn, &QPushButton::clicked, this, guarded(&TNewCityDlg::StateBtnClick));
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    SetLanguage();
    // Both handlers run once so that the buttons and the time form match the row the caller
    // prepared.
    LongDBEdChange();
    LatDBEdChange();
}

TNewCityDlg::~TNewCityDlg()
{
    binders_.clear();  // before the edits they bind
}

void TNewCityDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_LOCALITIES));
    SetupDialogButtons(*this, 904);
    static const Caption captions[] = {{"Label1", 242}, {"Label2", 241}, {"LatLbl", 54},
                                       {"Label3", 55},  {"LongTimeBtn", 243}, {"Label4", 249}};
    SetCaptions(*this, captions);
    ShowHemispheres();
}

// OK writes what the edits still hold into the row before the caller posts
// it; a coordinate no place has keeps the dialog open on it.
void TNewCityDlg::done(int result)
{
    if (result == QDialog::Accepted
        && !runGuarded(this, [this] {
               for (const auto& b : binders_)
                   b->updateRecord();
               // The binders write first so that CheckPlaces sees what the edits show. When
               // runGuarded returns false, done returns before QDialog::done and the dialog stays
               // open.
               Data->CheckPlaces(Data->CityTable);
           }))
        return;
    QDialog::done(result);
}

void TNewCityDlg::ShowHemispheres()
{
    ui->NSBtn->setText(LanguageText(north_ ? TEXT_NORTH : TEXT_SOUTH));
    ui->EWBtn->setText(LanguageText(west_ ? TEXT_WEST : TEXT_EAST));
    ui->PlusBtn->setText(west_ ? QStringLiteral("+") : QStringLiteral("-"));
}

void TNewCityDlg::LatDBEdChange()
{
    // At 0 the hemisphere stays as the user chose it.
    if (const double lt = numberIn(ui->LatDBEd); lt != 0)
        north_ = lt > 0;
    ShowHemispheres();
}

void TNewCityDlg::LongDBEdChange()
{
    const double lg = numberIn(ui->LongDBEd);
    // The time form shows the magnitude only, with its spaces turned into zeros; the sign stays
    // with west_.
    ui->LongTEd->setText(LongToTime(formatFixed(std::fabs(lg), 6, 2)).replace(QLatin1Char(' '), QLatin1Char('0')));
    // A longitude of 0 leaves west_ as the user set it, the same rule as for latitude.
    if (lg != 0)
        west_ = lg > 0;
    ShowHemispheres();
}

// Reads the row's field, not the edit, so callers push the edit into the row first.
double TNewCityDlg::EditValue(const char* field) const
{
    return Data->CityTable.fieldByName(QLatin1String(field)).value().toDouble();
}

void TNewCityDlg::NSBtnClick()
{
    // The edit goes into the row first, so the flip acts on what the user typed.
    binders_[2]->updateRecord();
    const double lt = EditValue("LATITUDE");
    if (lt == 0) {
        north_ = !north_;  // the hemisphere of a latitude yet to be typed
        ShowHemispheres();
        return;
    }
    // A nonzero latitude is negated in the row itself, and north_ is not changed here.
    Data->CityTable.fieldByName(QStringLiteral("LATITUDE")).setValue(-lt);
}

void TNewCityDlg::EWBtnClick()
{
    binders_[3]->updateRecord();
    const double lg = EditValue("LONGITUDE");
    if (lg == 0) {
        west_ = !west_;  // PlusBtn then carries the sign of a longitude typed as a time
        ShowHemispheres();
        return;
    }
    Data->CityTable.fieldByName(QStringLiteral("LONGITUDE")).setValue(-lg);
}

void TNewCityDlg::LongTEdChange()
{
    // The time is read as degrees and given the sign of west_: positive for west and negative for
    // east, as the buttons show.
    const double lg = TimeToLong(ui->LongTEd->text()).trimmed().toDouble();
    const bool east = !west_;
    Data->CityTable.fieldByName(QStringLiteral("LONGITUDE")).setValue(east ? -lg : lg);
    west_ = !east;  // a longitude of 0 keeps the chosen hemisphere
    ShowHemispheres();
}

void TNewCityDlg::CountryBtnClick()
{
    execAndFree(new TCountryDlg(this, MainOptions->GetLanguage()));
    // After the country dialog closes, the current row of the country table, if it has one, gives
    // the code for this row.
    if (Data->CountryTable.active() && !Data->CountryTable.isEmpty())
        Data->CityTable.fieldByName(QStringLiteral("COUNTRY"))
            .setValue(Data->CountryTable.fieldByName(QStringLiteral("CODE")).value());
}

void TNewCityDlg::StateBtnClick()
{
    execAndFree(new TStateFileDlg(this));
    // Same as for the country: the state table's current row, if any, gives the row's state code.
    if (Data->StateTable.active() && !Data->StateTable.isEmpty())
        Data->CityTable.fieldByName(QStringLiteral("STATE"))
            .setValue(Data->StateTable.fieldByName(QStringLiteral("CODE")).value());
}

}  // namespace selvanta
