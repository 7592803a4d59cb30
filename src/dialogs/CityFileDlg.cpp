#include "dialogs/CityFileDlg.h"

#include "dialogs/CitySearch.h"
#include "dialogs/CountryDlg.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LanguageText.h"
#include "dialogs/NewCityDlg.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DataField.h"
#include "platform/DialogService.h"
#include "platform/FbDataSet.h"
#include "storage/Data.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include "ui_CityFileDlg.h"

#include <QSignalBlocker>

namespace selvanta {

TCityFileDlg::TCityFileDlg(QWidget* AOwner, const QString& Text, int32_t Country, EditorUse Use)
    : QDialog(AOwner), ui(std::make_unique<Ui::CityFileDlg>()), names_(MainOptions->GetLanguage())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    SetDialogFrame(*this, DialogBorder::Sizeable, true);
    if (!Data->CityTable.active())
        Data->CityTable.open();
    ui->DBGrid1->setDataSource(&Data->CitySource);
    ui->DBNavigator1->setDataSource(&Data->CitySource);
    ui->DBNavigator1->setVisibleButtons(0b11101111);  // first, prior, next, last, delete, edit, post
    FCountry = Country;
    SetLanguage();

    auto guarded = [this](void (TCityFileDlg::*handler)()) {
        return [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(ui->FindEd, &QLineEdit::textChanged, this, guarded(&TCityFileDlg::FindEdChange));
    connect(ui->FilterBtn, &QPushButton::clicked, this, guarded(&TCityFileDlg::FilterBtnClick));
    connect(ui->AllCB, &QCheckBox::clicked, this, guarded(&TCityFileDlg::AllCBClick));
    connect(ui->AddBtn, &QPushButton::clicked, this, guarded(&TCityFileDlg::AddBtnClick));
    connect(ui->ModifyBtn, &QPushButton::clicked, this, guarded(&TCityFileDlg::ModifyBtnClick));
    BindEditorButtons(*this, Use, [this] { OkBtnClick(); }, [this] { CancelBtnClick(); });

    // Whether the caller left the table filtered, before the search below
    // narrows it: a search text alone, or the name condition an earlier
    // search here left, must not ask for a country.
    const bool all = !Data->CityTable.Filtered() || Data->CityTable.Filter() == NameFilter();
    {
        const QSignalBlocker quiet(ui->FindEd);
        ui->FindEd->setText(Text);
    }
    FindEdChange();
    if (all != ui->AllCB->isChecked()) {
        ui->AllCB->setChecked(all);
        AllCBClick();  // as a click on the box would
    }
    MResult = 2;
}

TCityFileDlg::~TCityFileDlg() = default;

int TCityFileDlg::ShowModal(QWidget* AOwner, const QString& Text, int32_t Country)
{
    auto* dlg = new TCityFileDlg(AOwner, Text, Country);
    int32_t result = 2;
    connect(dlg, &QDialog::finished, [dlg, &result] { result = dlg->MResult; });
    execAndFree(dlg);
    return result;
}

void TCityFileDlg::SetLanguage()
{
    setWindowTitle(LanguageText(TEXT_LOCALITIES));
    SetupDialogButtons(*this, 1081);
    ShowColumns();
    static const Caption captions[] = {{"ModifyBtn", 165}, {"AddBtn", 218}, {"AllCB", 240}, {"FindLbl", 208}};
    SetCaptions(*this, captions);
    ui->FilterBtn->setText(LanguageText(TEXT_COUNTRY) + QStringLiteral(" >>"));
    if (LText)
        ui->DBNavigator1->setHints(LText->GetNavHints());
}

// Every field, the codes named beside them and the coordinates in degrees and
// minutes with their hemisphere: places of one name differ by state or country.
void TCityFileDlg::ShowColumns()
{
    const auto value = [](const fb::FbDataSet& ds, int row, const char* field) {
        const fb::DataField* f = ds.findField(QLatin1String(field));
        return f && f->index() >= 0 ? ds.valueAt(row, f->index()) : QVariant();
    };
    const auto number = [value](const fb::FbDataSet& ds, int row, const char* field) {
        return fb::DataField::integerOf(fb::FieldType::Integer, value(ds, row, field));
    };
    const auto position = [value](const char* field, QString (*text)(double)) {
        return [value, field, text](const fb::FbDataSet& ds, int row) {
            const QVariant v = value(ds, row, field);
            return v.isNull() ? QString() : text(fb::DataField::floatOf(v));
        };
    };
    ui->DBGrid1->setColumns({
        {QStringLiteral("CITY"), 180},
        {QString(), 120, true, LanguageText(TEXT_STATE),
         [this, number](const fb::FbDataSet& ds, int row) {
             return names_.State(number(ds, row, "COUNTRY"), number(ds, row, "STATE"));
         }},
        {QString(), 120, true, LanguageText(TEXT_COUNTRY),
         [this, number](const fb::FbDataSet& ds, int row) { return names_.Country(number(ds, row, "COUNTRY")); }},
        {QStringLiteral("LATITUDE"), 80, false, QString(), position("LATITUDE", &LatitudeText)},
        {QStringLiteral("LONGITUDE"), 80, false, QString(), position("LONGITUDE", &LongitudeText)},
        {QStringLiteral("COUNTRY"), 0, false, LanguageText(TEXT_COUNTRY_CODE)},
        {QStringLiteral("STATE"), 0, false, LanguageText(TEXT_STATE_CODE)},
    });
}

// From two characters on, the table holds the localities the pickers'
// search finds for the text (in the chosen country) and stands on the row
// that search lists first, so Return takes the place File New would.
void TCityFileDlg::FindEdChange()
{
    const QString text = ui->FindEd->text();
    if (text.toUcs4().size() < 2)
        return;
    ApplyFilter();
    SearchCities(text, CountryFiltered() ? FCountry : 0);
    const QByteArray key = CurrentCityKey();
    if (!key.isEmpty())
        Data->CityTable.locateKey(key);
    ShowNoMatch(*ui->NoMatchLbl, text);
}

QString TCityFileDlg::NameFilter()
{
    return QLatin1Char('(') + TData::CityNameCondition(QStringLiteral("CITY")) + QLatin1Char(')');
}

bool TCityFileDlg::CountryFiltered() const
{
    return !ui->AllCB->isChecked() && FCountry != 0;
}

// The country chosen, and the name searched for from two characters on;
// each replaces what an earlier filter or search left on the table.
void TCityFileDlg::ApplyFilter()
{
    TIBTable2& t = Data->CityTable;
    const QString text = ui->FindEd->text();
    QStringList parts;
    if (CountryFiltered())
        parts << QStringLiteral("COUNTRY=") + QString::number(FCountry);
    const bool byName = text.toUcs4().size() >= 2;
    if (byName)
        parts << NameFilter();
    if (parts.isEmpty()) {
        t.SetFilterText(QString());
        return;
    }
    const QString filter = parts.join(QLatin1String(" and "));
    if (byName)
        t.SetFilterText(filter, {{QStringLiteral("city"), text}});
    else
        t.SetFilterText(filter);
    t.SetFiltered(true);
}

void TCityFileDlg::SetCountryFilter()
{
    if (ui->FindEd->text().toUcs4().size() >= 2)
        FindEdChange();
    else
        ApplyFilter();
}

void TCityFileDlg::FilterBtnClick()
{
    execAndFree(new TCountryDlg(this, MainOptions->GetLanguage()));
    TIBTable2& countries = Data->CountryTable;
    if (countries.active() && !countries.isEmpty())
        FCountry = countries.fieldByName(QStringLiteral("CODE")).asInteger();
    if (!ui->AllCB->isChecked()) {
        SetCountryFilter();
    } else {
        ui->AllCB->setChecked(false);
        AllCBClick();
    }
}

void TCityFileDlg::AllCBClick()
{
    if (FCountry == 0) {
        if (!ui->AllCB->isChecked())
            FilterBtnClick();
        return;
    }
    SetCountryFilter();
}

void TCityFileDlg::AddBtnClick()
{
    EditRow(true);
}

void TCityFileDlg::ModifyBtnClick()
{
    EditRow(false);
}

// OK of the locality commits the atlas transaction; Cancel rolls it back.
void TCityFileDlg::EditRow(bool Append)
{
    TIBTable2& t = Data->CityTable;
    if (Append)
        t.append();
    else
        t.edit();
    if (execAndFree(new TNewCityDlg(this)) == QDialog::Accepted) {
        t.post();
        const QByteArray key = t.dbKey();
        const QString name = t.fieldByName(QStringLiteral("CITY")).value().toString();
        Data->EndAtlasTransaction(true);
        // A locality past the table's row limit, or outside the names
        // searched for, is found by its name as a search would find it.
        if (t.dbKey() != key && !name.isEmpty()) {
            {
                const QSignalBlocker quiet(ui->FindEd);
                ui->FindEd->setText(name);
            }
            FindEdChange();
            t.locateKey(key);
        }
    } else {
        t.cancel();
        Data->EndAtlasTransaction(false);
    }
}

void TCityFileDlg::OkBtnClick()
{
    MResult = 1;
    accept();
}

void TCityFileDlg::CancelBtnClick()
{
    if (Data->CityTable.active())
        Data->CityTable.cancel();
    MResult = 2;
    reject();
}

}  // namespace selvanta
