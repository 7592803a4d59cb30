/*
 * Runs the place pickers' atlas search and reads its result, all through the one shared
 * Data->CitySelQuery. SearchCities reopens the query with new parameters; CurrentCity and
 * CurrentCityKey read its current row; ShowNoMatch reports an empty result; BindCityGrid points a
 * grid at the query's data source. Call SearchCities before the readers: until the query has been
 * opened, they return nothing and ShowNoMatch hides its note.
 */
#include "dialogs/CitySearch.h"

#include "dialogs/LanguageText.h"
#include "model/TextIds.h"
#include "platform/DbGrid.h"
#include "storage/Data.h"

#include <QAbstractItemView>
#include <QLabel>

namespace selvanta {

bool SearchCities(const QString& text, int32_t country)
{
    // The length is counted in code points, so a single character outside the Basic Multilingual
    // Plane (two UTF-16 units) still counts as one and does not search.
    if (text.toUcs4().size() < 2)
        return false;
    fb::FbDataSet& query = Data->CitySelQuery;
    // The query must be closed before its parameters change; reopening it runs the search again
    // and makes its first row current.
    query.close();
    query.setParam(QStringLiteral("City"), text);
    // A null Country parameter lifts the country restriction, so 0 searches every country.
    query.setParam(QStringLiteral("Country"), country != 0 ? QVariant(country) : QVariant());
    query.open();
    return true;
}

QByteArray CurrentCityKey()
{
    const fb::FbDataSet& query = Data->CitySelQuery;
    // The same three checks as CurrentCity: a closed query, no rows, or no current row all give an
    // empty key.
    if (!query.active() || query.isEmpty() || query.currentRow() < 0)
        return {};
    return query.fieldByName(QStringLiteral("ROWKEY")).value().toByteArray();
}

void ShowNoMatch(QLabel& note, const QString& text)
{
    const fb::FbDataSet& query = Data->CitySelQuery;
    // This mirrors the two-character threshold of SearchCities: a shorter text never ran, so an
    // empty result left from an earlier search is not reported against it.
    const bool none = text.toUcs4().size() >= 2 && query.active() && query.isEmpty();
    if (none)
        note.setText(LanguageText(TEXT_NO_LOCALITY_STARTS).arg(text));
    note.setVisible(none);
}

std::optional<CityChoice> CurrentCity()
{
    const fb::FbDataSet& query = Data->CitySelQuery;
    if (!query.active() || query.isEmpty() || query.currentRow() < 0)
        return std::nullopt;
    // Latitude and longitude are copied unchanged from NLAT and NLONG, in the degrees.minutes form
    // CityChoice documents.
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
    // The place twice as wide as the others: a row found by another name
    // shows the place's own name after it ("Fort-Lamy (N'Djamena)"); a name
    // longer still shows whole on hover.
    grid.setColumns({{QStringLiteral("NCITY"), 200}, {QStringLiteral("NSTATE"), 100}, {QStringLiteral("NCOUNTRY"), 100}});
    // The grid reads the same query that SearchCities reopens, so each search refreshes it and its
    // selection is the row CurrentCity reads.
    grid.setDataSource(&Data->CitySelSource);
    grid.setReadOnly(true);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
}

}  // namespace selvanta
