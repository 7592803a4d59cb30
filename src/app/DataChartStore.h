/*
 * Declares DataChartStore, the ChartStore the windows use during the program's run. It holds only
 * a reference to the TData it was built on, so that data module must outlive every call made
 * through it.
 */
#pragma once

#include "windows/WindowServices.h"

namespace selvanta {

class TData;

// The windows' chart table and lookups, on the data module.
class DataChartStore final : public ChartStore {
public:
    explicit DataChartStore(TData& data) : m_data(data) {}

    QString ChartTableName() override;
    bool LocateChart(int32_t index) override;
    void EditCurrent() override;
    void Append() override;
    void UnloadAndPost(tChart& chart) override;
    QString FindCountry(int32_t code, int32_t language) override;
    QString FindState(int32_t country, int32_t code) override;
    std::optional<QString> HelpPage(int32_t language, int32_t idx) override;

private:
    TData& m_data;
};

}  // namespace selvanta
