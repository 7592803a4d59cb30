#pragma once

#include "dialogs/AtlasEditor.h"

#include <QDialog>
#include <QString>

#include <cstdint>

#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class ChartDBDlg;
}

namespace selvanta {

class tChart;
namespace fb {
class FieldBinder;
}

// The modeless editor of the current chart table: a grid of its rows, edits
// of the current row, search, recomputation, time-zone and place look-ups,
// the filter dialogs and deletion of one or of every filtered row. Works on
// the shared chart table the caller opened; commits the chart transaction
// when it closes. From the Database menu Cancel acts as OK.
class TChartDBDlg : public QDialog {
    Q_OBJECT
public:
    explicit TChartDBDlg(QWidget* AOwner, EditorUse Use = EditorUse::Modal);
    ~TChartDBDlg() override;

    // Opens a chart as a natal window (the frame supplies it: dialogs know no windows).
    std::function<void(tChart&)> OpenChart;

    virtual void SetLanguage();

    void OkBtnClick();
    void FindEdChange();
    void OpenBtnClick();
    void ReCalcBtnClick();
    void AdjustBtnClick();
    void CityBtnClick();
    void ByFieldClick();
    void ByplanetClick();
    void Remove1Click();
    void Delete1Click();

protected:
    void done(int result) override;

private:
    void WriteBack(tChart& chart);
    void RememberRow();
    void ReopenTable();
    std::unique_ptr<Ui::ChartDBDlg> ui;
    std::vector<std::unique_ptr<fb::FieldBinder>> binders_;
    bool closing_ = false;
    // The row the editor stands on, so that it comes back to it when another
    // command closed the shared table.
    int32_t lastKey_ = 0;
    QString lastTable_;
    bool reopenPending_ = false;
};

}  // namespace selvanta
