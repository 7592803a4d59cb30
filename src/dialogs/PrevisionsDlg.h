#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class PrevisionsDlg;
}

namespace selvanta {

class tParms;

// Start date and time, step (days.hours) and number of steps of a
// previsions series. Always opens on "7.00" and "12". OK writes them once
// all read and lie within bounds (1 hour to 3650 days, 1 to 1000 steps);
// otherwise a message, the dialog stays open and nothing is written.
// Modal; frees itself.
class TPrevisionsDlg : public QDialog {
    Q_OBJECT
public:
    TPrevisionsDlg(QWidget* AOwner, tParms& AParms);
    ~TPrevisionsDlg() override;

    tParms& PARMS;

    static constexpr int32_t MaxStepHours = 3650 * 24;
    static constexpr int32_t MaxSteps = 1000;

    // The step text in hours: the whole part days, the two decimals hours
    // ("1.06" gives 30, "2.5" gives 98); 0 when the text is no number.
    static int32_t StepHours(const QString& text);

protected:
    void done(int result) override;

private:
    void FormClose();

    std::unique_ptr<Ui::PrevisionsDlg> ui;
};

}  // namespace selvanta
