#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SunReturnDlg;
}

namespace selvanta {

class tParms;

// Asks for the place and the age of a solar return. The first character
// typed into the place opens the city chooser on the text; the age is read
// as StrInt reads it and written whatever button closes the dialog. An age
// whose return year the calculator cannot reach keeps the dialog open with
// a message. Modal; frees itself.
class TSunReturnDlg : public QDialog {
    Q_OBJECT
public:
    TSunReturnDlg(QWidget* AOwner, tParms& AParms);
    ~TSunReturnDlg() override;

    tParms& PARMS;

    void CityEDChange();

protected:
    void done(int result) override;

private:
    std::unique_ptr<Ui::SunReturnDlg> ui;
};

}  // namespace selvanta
