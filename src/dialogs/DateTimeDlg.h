#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DateTimeDlg;
}

namespace selvanta {

class tParms;

// Asks for a date, a time and a place for a computation other than the
// chart's own. Starts at the present moment and the parameters' place;
// changing the place opens the city chooser on what was typed. OK writes
// the date and time into the parameters once both read; an unreadable one
// keeps the dialog open with the focus on it. Modal; frees itself.
class TDateTimeDlg : public QDialog {
    Q_OBJECT
public:
    TDateTimeDlg(QWidget* AOwner, tParms& AParms);
    ~TDateTimeDlg() override;

    tParms& Parms;

    void CityEDChange();

protected:
    void done(int result) override;

private:
    bool FormClose();

    std::unique_ptr<Ui::DateTimeDlg> ui;
};

}  // namespace selvanta
