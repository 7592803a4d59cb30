#pragma once

#include <QString>

#include <cstdint>
#include <optional>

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

// The atlas search shared by the place pickers (Data.CitySelQuery): with at
// least two characters (code points, not bytes) the query is run again for
// the localities whose name begins with text, ignoring case and accents; a
// shorter text leaves it as it is. Returns whether the search ran.
bool SearchCities(const QString& text);

// The current row of the search; nothing when the query is closed or empty.
std::optional<CityChoice> CurrentCity();

// Binds grid to the search: columns NCITY, NSTATE, NCOUNTRY, 100 pixels each, read-only.
void BindCityGrid(fb::DbGrid& grid);

}  // namespace selvanta
