#pragma once

#include "model/ChartType.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <vector>

namespace Ui {
class OpenChartDlg;
}

namespace selvanta {

// Picks one chart of the current chart table: a search as the name is
// typed, a restriction to one chart type and sorting by a clicked column
// title. Loads nothing itself: on OK the chart table's current row is the
// choice; with no row the result is Cancel. Modal; frees itself when closed.
class TOpenChartDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOpenChartDlg(QWidget* AOwner);
    ~TOpenChartDlg() override;

    QStringList TypeList;  // the texts of TypeLB
    std::vector<ChartType> ListedTypes;  // the type of each TypeLB row after "All"

    virtual void SetLanguage();

    void FindEdChange();
    void TypeLBEnter();
    void TypeLBExit();
    void DBGrid1TitleClick(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void done(int result) override;

private:
    std::unique_ptr<Ui::OpenChartDlg> ui;
};

}  // namespace selvanta
