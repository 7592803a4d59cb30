#pragma once

#include "storage/IBTable2.h"
#include "platform/DataSource.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class ChartSetup;
}

namespace selvanta {

class tChart;

namespace fb {
class FieldBinder;
}

// Chooses the bodies charts contain beyond the standard ones: copies a row
// of the STARS catalogue into PLANETS, removes added bodies (NUM above 99),
// switches a body's visible and aspect flags and opens the chart-object
// settings on it. The catalogue is read through a dataset of its own, so a
// stars editor open beside it keeps its filter and its edit. Closing commits
// the settings and makes the options read their items again; frees itself.
class TChartSetup : public QDialog {
    Q_OBJECT
public:
    TChartSetup(QWidget* AOwner, tChart* AChart);
    ~TChartSetup() override;

    tChart* CHART;  // kept, not owned and not used

    void AddBtnClick();
    void RemoveBtnClick();
    void SetupBtnClick();

protected:
    void done(int result) override;  // FormClose

private:
    void SetLanguage();
    void detach();

    std::unique_ptr<Ui::ChartSetup> ui;
    TIBTable2 stars_{QStringLiteral("ChartSetupStars")};
    fb::DataSource starSource_{QStringLiteral("ChartSetupStarSource")};
    std::vector<std::unique_ptr<fb::FieldBinder>> binders_;
};

}  // namespace selvanta
