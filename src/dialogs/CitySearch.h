#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

class QLabel;

namespace selvanta {

namespace fb {
class DbGrid;
}

// One locality of the atlas as the place pickers take it.
struct CityChoice {
    QString name;
    int32_t state = 0;
    int32_t country = 0;
    double lt = 0.0;  // degrees.minutes, north positive
    double lg = 0.0;  // degrees.minutes, west positive
};

// The atlas search of every place picker (Data.CitySelQuery, ranked as
// TData::CitySelSql says): with at least two characters (code points, not
// bytes) the query is run again for the localities whose name begins with
// text, ignoring case and accents, in country only when it is not 0; a
// shorter text leaves it as it is. Returns whether the search ran. Its first
// row is current: the row a picker highlights and OK takes.
bool SearchCities(const QString& text, int32_t country = 0);

// The current row of the search; nothing when the query is closed or empty.
std::optional<CityChoice> CurrentCity();
// The key of that row in the CITY table; empty when there is none.
QByteArray CurrentCityKey();

// After a search for text: note says that no locality starts with it, or
// is hidden when the search found one (or did not run).
void ShowNoMatch(QLabel& note, const QString& text);

// Binds grid to the search, read-only: columns NCITY (200 pixels), NSTATE and NCOUNTRY (100 each).
void BindCityGrid(fb::DbGrid& grid);

}  // namespace selvanta
