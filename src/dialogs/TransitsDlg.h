#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TransitsDlg;
}

namespace selvanta {

class tTransitParms;

// The moving planets, place, start date and period of a transit search.
// OK writes the planets 1..10, the period in months (nearest integer, halves
// to even, 1 to 120) and the start date, keeping the parameters' hour and
// minute; no planet selected counts as Cancel. The place goes through the
// city chooser at the first keystroke. Modal; frees itself.
class TTransitsDlg : public QDialog {
    Q_OBJECT
public:
    TTransitsDlg(QWidget* AOwner, tTransitParms& AParms);
    ~TTransitsDlg() override;

    tTransitParms& PARMS;

    void CityEDChange();

protected:
    void done(int result) override;

private:
    void FormClose();

    std::unique_ptr<Ui::TransitsDlg> ui;
};

}  // namespace selvanta
