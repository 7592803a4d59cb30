#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;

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

// The place edit of a parameter dialog changed: unless the text is empty or
// the parameters' place, the chooser opens on it; OK shows the chosen name,
// anything else restores the old name in the parameters and the edit.
void ChangePlaceThroughChooser(QWidget& owner, QLineEdit& edit, tParms& parms);

}  // namespace selvanta
