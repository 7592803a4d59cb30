#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class ChartTableDlg;
}

namespace selvanta {

// What the chart tables dialog hands back: the name in its edit.
struct tCTParms {
    QString S;
};

// Lists the chart database's tables, takes a chosen or typed name and drops
// a chosen table. The caller fills the list and acts on the name; OK commits
// the chart transaction. Modal; frees itself when closed.
class TChartTableDlg : public QDialog {
    Q_OBJECT
public:
    TChartTableDlg(QWidget* AOwner, tCTParms& AParms);
    ~TChartTableDlg() override;

    void SetTableNames(const QStringList& names);

    void ListBoxClick();
    void DeleteBtnClick();

protected:
    void done(int result) override;

private:
    std::unique_ptr<Ui::ChartTableDlg> ui;
    tCTParms& Parms;
};

}  // namespace selvanta
