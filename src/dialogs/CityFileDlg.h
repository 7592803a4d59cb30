#pragma once

#include "dialogs/AtlasEditor.h"
#include "dialogs/AtlasNames.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

namespace Ui {
class CityFileDlg;
}

namespace selvanta {

// The locality atlas (Data.CityTable) in a grid: search by the beginning of
// the name, restrict to one country, add and modify localities. A new or
// modified locality is committed by the editor's OK and rolled back (with
// every uncommitted atlas change) by its Cancel. When the dialog closes, the
// table's current row is the caller's locality. Frees itself.
class TCityFileDlg : public QDialog {
    Q_OBJECT
public:
    TCityFileDlg(QWidget* AOwner, const QString& Text, int32_t Country, EditorUse Use = EditorUse::Modal);
    ~TCityFileDlg() override;

    // Shows the dialog modally; 1 after OK, 2 otherwise.
    static int ShowModal(QWidget* AOwner, const QString& Text, int32_t Country);

    void SetLanguage();
    int32_t MResult = 2;

private:
    void FindEdChange();
    void FilterBtnClick();
    void AllCBClick();
    void SetCountryFilter();
    void ApplyFilter();
    bool CountryFiltered() const;
    // The table's filter of a search for a name in every country.
    static QString NameFilter();
    void AddBtnClick();
    void ModifyBtnClick();
    void EditRow(bool Append);
    void OkBtnClick();
    void CancelBtnClick();

    void ShowColumns();

    std::unique_ptr<Ui::CityFileDlg> ui;
    int32_t FCountry = 0;
    AtlasNames names_;
};

}  // namespace selvanta
