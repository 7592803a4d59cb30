#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class NewChartDlg;
}

namespace selvanta {

class tChart;

// The chart entry dialog: names, sex, date, time (or time unknown), place
// from the atlas or typed, and the time zone typed or "auto" (looked up on
// OK). Edits the caller's chart in place, and only on an accepted OK: a
// refused OK (unreadable field, unsure zone lookup) keeps the dialog open
// with the focus on the field and the chart untouched. Modal; frees itself
// when closed, so callers read the chart, never the dialog.
class TNewChartDlg : public QDialog {
    Q_OBJECT
public:
    TNewChartDlg(QWidget* AOwner, tChart& AChart);
    ~TNewChartDlg() override;

    tChart& Chart;
    bool Cancel = true;  // until an OK is accepted
    bool North = true;   // typed latitude
    bool West = true;    // typed longitude

    virtual void SetLanguage();

    // Handlers, named after their components.
    void LookupCBChange();
    void DontLookupCBChange();
    void CityEdChange();
    void NSBtnClick();
    void EWBtnClick();
    void LongEdExit();
    void LongTEdExit();
    void NoTimeBtnClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    void SetupWindow();
    // Reads every field, checks it and only then writes the chart; false
    // (chart untouched) when the close is refused.
    bool FormClose();
    void showHemispheres();

    std::unique_ptr<Ui::NewChartDlg> ui;
    bool setUp_ = false;
    bool placePicked_ = false;  // the user searched or clicked a row in this dialog
};

}  // namespace selvanta
