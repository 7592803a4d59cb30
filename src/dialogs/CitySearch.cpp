#include "dialogs/CitySearch.h"

#include "platform/DbGrid.h"
#include "storage/Data.h"

#include <QAbstractItemView>

namespace selvanta {

bool SearchCities(const QString& text)
{
    if (text.toUcs4().size() < 2)
        return false;
    fb::FbDataSet& query = Data->CitySelQuery;
    query.close();
    query.setParam(QStringLiteral("City"), text);
    query.open();
    return true;
}

std::optional<CityChoice> CurrentCity()
{
    const fb::FbDataSet& query = Data->CitySelQuery;
    if (!query.active() || query.isEmpty() || query.currentRow() < 0)
        return std::nullopt;
    CityChoice c;
    c.name = query.fieldByName(QStringLiteral("NCITY")).asString();
    c.state = query.fieldByName(QStringLiteral("STATE")).asInteger();
    c.country = query.fieldByName(QStringLiteral("COUNTRY")).asInteger();
    c.lt = query.fieldByName(QStringLiteral("NLAT")).asFloat();
    c.lg = query.fieldByName(QStringLiteral("NLONG")).asFloat();
    return c;
}

void BindCityGrid(fb::DbGrid& grid)
{
    grid.setColumns({{QStringLiteral("NCITY"), 100}, {QStringLiteral("NSTATE"), 100}, {QStringLiteral("NCOUNTRY"), 100}});
    grid.setDataSource(&Data->CitySelSource);
    grid.setReadOnly(true);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
}

}  // namespace selvanta
