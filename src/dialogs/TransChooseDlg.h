#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TransChooseDlg;
}

namespace selvanta {

class tChart;
class tTransitParms;
class tTransitsCollection;

// Picks one transit of a transits window's list. OK writes the chosen line's
// index into PARMS.NUM; OK without a chosen line writes -1 and ends as
// Cancel; Cancel leaves NUM alone. A double click on a line is OK.
// Modal; frees itself.
class TTransChooseDlg : public QDialog {
    Q_OBJECT
public:
    TTransChooseDlg(QWidget* AOwner, const tChart& Chart, const tTransitsCollection& Trans, tTransitParms& AParms);
    ~TTransChooseDlg() override;

    tTransitParms& PARMS;

protected:
    void done(int result) override;

private:
    std::unique_ptr<Ui::TransChooseDlg> ui;
};

}  // namespace selvanta
