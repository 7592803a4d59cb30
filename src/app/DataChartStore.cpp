/*
 * Adapts the windows' ChartStore calls to the data module: most methods forward straight to TData
 * or its ChartTable. Append opens the table first when it is closed, and UnloadAndPost cancels a
 * pending edit or insert when unloading or posting throws, then rethrows.
 */
#include "app/DataChartStore.h"

#include "storage/Data.h"

namespace selvanta {

QString DataChartStore::ChartTableName()
{
    return m_data.ChartTable.TableName();
}

bool DataChartStore::LocateChart(int32_t index)
{
    return m_data.LocateChartRow(index);
}

void DataChartStore::EditCurrent()
{
    m_data.ChartTable.edit();
}

void DataChartStore::Append()
{
    // A closed table is opened on demand, so an append works before any chart has been read.
    if (!m_data.ChartTable.active())
        m_data.ChartTable.open();
    m_data.ChartTable.append();
}

void DataChartStore::UnloadAndPost(tChart& chart)
{
    // Unloading fills the table row from the chart; posting it afterwards relies on that order.
    try {
        m_data.UnloadChart(chart);
        m_data.PostChart(chart);
    } catch (...) {
        // A row left pending would be posted, and fail again, by the next save.
        if (m_data.ChartTable.state() == fb::DataSetState::Edit || m_data.ChartTable.state() == fb::DataSetState::Insert)
            m_data.ChartTable.cancel();
        // The original exception reaches the caller unchanged, after the row is no longer pending.
        throw;
    }
}

QString DataChartStore::FindCountry(int32_t code, int32_t language)
{
    return m_data.FindCountry(code, language);
}

QString DataChartStore::FindState(int32_t country, int32_t code)
{
    return m_data.FindState(country, code);
}

std::optional<QString> DataChartStore::HelpPage(int32_t language, int32_t idx)
{
    return m_data.ReadHelpPage(language, idx);
}

}  // namespace selvanta
