#pragma once

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class NewCityDlg;
}

namespace selvanta {

namespace fb {
class FieldBinder;
}

// Edits the current row of the locality table, which the caller has put in
// insert or edit state: name, country, state, latitude and longitude, with
// hemisphere buttons and the longitude also as a time. Modal; the caller
// posts or discards the row. Frees itself.
class TNewCityDlg : public QDialog {
    Q_OBJECT
public:
    explicit TNewCityDlg(QWidget* AOwner);
    ~TNewCityDlg() override;

    void SetLanguage();

protected:
    void done(int result) override;

private:
    void LatDBEdChange();
    void LongDBEdChange();
    void NSBtnClick();
    void EWBtnClick();
    void LongTEdChange();
    void CountryBtnClick();
    void StateBtnClick();
    void ShowHemispheres();
    double EditValue(const char* field) const;

    std::unique_ptr<Ui::NewCityDlg> ui;
    std::vector<std::unique_ptr<fb::FieldBinder>> binders_;
    // The hemisphere the buttons show; for a coordinate of 0 the user picks it.
    bool north_ = true;
    bool west_ = true;
};

}  // namespace selvanta
