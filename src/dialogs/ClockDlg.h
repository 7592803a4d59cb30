#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class ClockDlg;
}

namespace selvanta {

class tParms;

// A place, date, time and step for the clock (step in hours, forward or
// backward) or the line graph (step in days, forward only). OK writes the
// date, time and step (rounded, halves to even) into the caller's
// parameters; a zero, unreadable or too large step keeps the dialog open.
// Every change of the place text opens the locality atlas on it. Modal;
// frees itself.
class TClockDlg : public QDialog {
    Q_OBJECT
public:
    enum class StepKind { ClockHours, LineGraphDays };

    TClockDlg(QWidget* AOwner, tParms& AParms, StepKind kind = StepKind::ClockHours);
    ~TClockDlg() override;

    tParms& PARMS;

    // The largest step: one year of hours for the clock, ten years of days
    // for the line graph.
    static constexpr int32_t MaxClockHours = 8784;
    static constexpr int32_t MaxLineGraphDays = 3650;

    void CityEDChange();

protected:
    void done(int result) override;

private:
    void FormClose();

    std::unique_ptr<Ui::ClockDlg> ui;
    StepKind kind_;
};

}  // namespace selvanta
