#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TransLineGraphDlg;
}

namespace selvanta {

class tChart;
class tTransitParms;

// The start, the step (days.hours) and all points or one point of the
// fixed chart for a transit line graph. OK writes the date and time, the
// step in hours and the point (0 for all) into the caller's parameters; a
// zero, negative or unreadable step keeps the dialog open. Modal; frees
// itself.
class TTransLineGraphDlg : public QDialog {
    Q_OBJECT
public:
    TTransLineGraphDlg(QWidget* AOwner, tChart& AChart, tTransitParms& AParms);
    ~TTransLineGraphDlg() override;

    tChart& CHART;
    tTransitParms& PARMS;

    // The step shown as days.hours, five places: 168 -> " 7.00", 36 -> " 1.12".
    static QString StepText(int32_t hours);

    void PlanetLBClick();
    void AllCBClick();

protected:
    void done(int result) override;

private:
    void FormClose();

    std::unique_ptr<Ui::TransLineGraphDlg> ui;
};

}  // namespace selvanta
