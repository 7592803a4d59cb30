#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class FilterFieldDlg;
class FilterPlanetDlg;
}  // namespace Ui

namespace selvanta {

// Turns values typed for the chart fields into the chart table's filter. OK
// sets the filter (all rows empty: filtering off); a value its column cannot
// take is refused with a message and the dialog stays open. Cancel changes
// nothing. Modal; frees itself when closed.
class TFilterFieldDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFilterFieldDlg(QWidget* AOwner);
    ~TFilterFieldDlg() override;

protected:
    void done(int result) override;

private:
    bool ApplyFilter();
    std::unique_ptr<Ui::FilterFieldDlg> ui;
};

// Keeps the charts whose chosen chart object stands in the chosen sign. OK
// with an object and a sign sets the filter; otherwise nothing changes.
class TFilterPlanetDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFilterPlanetDlg(QWidget* AOwner);
    ~TFilterPlanetDlg() override;

protected:
    void done(int result) override;

private:
    std::unique_ptr<Ui::FilterPlanetDlg> ui;
};

}  // namespace selvanta
