#include "app/DataChartStore.h"

#include "platform/FbStatement.h"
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
    if (!m_data.ChartTable.active())
        m_data.ChartTable.open();
    m_data.ChartTable.append();
}

void DataChartStore::UnloadAndPost(tChart& chart)
{
    m_data.UnloadChart(chart);
    m_data.PostChart(chart);
}

QString DataChartStore::FindCountry(int32_t code, int32_t language)
{
    return m_data.FindCountry(code, language);
}

std::optional<QString> DataChartStore::HelpText(int32_t language, int32_t idx)
{
    fb::FbStatement s(m_data.HelpTrans);
    s.setSql(QStringLiteral("select TEXT from HELP where LANGUAGE = ? and IDX = ? rows 1"));
    s.setParam(0, language);
    s.setParam(1, idx);
    s.execute();
    if (!s.fetch())
        return std::nullopt;
    return s.value(0).toString();
}

}  // namespace selvanta
