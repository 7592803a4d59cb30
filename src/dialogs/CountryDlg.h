#pragma once

#include "dialogs/AtlasEditor.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ui {
class CountryDlg;
}

namespace selvanta {

namespace fb {
class FieldBinder;
}

// The country names of the atlas (Data.CountryTable), filtered by language:
// find, add, edit and delete rows. OK posts a pending row, Cancel discards
// it; neither commits (the rows stay in the atlas transaction). When it
// closes, the table's current row is the caller's choice. Frees itself.
class TCountryDlg : public QDialog {
    Q_OBJECT
public:
    TCountryDlg(QWidget* AOwner, int32_t ALanguage, EditorUse Use = EditorUse::Modal);
    ~TCountryDlg() override;

    int32_t Language() const { return FLanguage; }
    void SetLanguage();

    // The language codes of LanguageCB's items, in order.
    static constexpr int32_t kLanguageCodes[] = {0, 1, 33, 31, 49};

private:
    void FindEdChange(const QString& text);
    void AddBtnClick();
    void LanguageCBChange(int index);
    void LanguageDBLBClick();
    void LanguageDBLBExit();
    void ShowRowLanguage();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<Ui::CountryDlg> ui;
    std::vector<std::unique_ptr<fb::FieldBinder>> binders_;
    int32_t FLanguage = 0;
};

}  // namespace selvanta
