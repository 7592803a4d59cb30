#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class CityChdlg;
}

namespace selvanta {

class tParms;

// Picks a locality of the atlas by the beginning of its name and writes its
// name, state, country and coordinates into the caller's parameters. Only a
// row of its own search counts: OK without one writes nothing and ends the
// dialog as Cancel does. Modal; frees itself when closed.
class TCityChdlg : public QDialog {
    Q_OBJECT
public:
    TCityChdlg(QWidget* AOwner, tParms& AParms);
    ~TCityChdlg() override;

    tParms& Parms;

    void CityEDChange();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void done(int result) override;

private:
    std::unique_ptr<Ui::CityChdlg> ui;
    bool searched_ = false;  // the list holds this dialog's own search
};

}  // namespace selvanta
