#pragma once

#include <QString>
#include <QList>
#include <QStringList>

namespace selvanta {

class TIBTable2;
namespace fb {
struct GridColumn;
}

// What the stars editor and the chart setup share over a STARS dataset: the
// six type filters and the search by the beginning of a name.

// Every STARS column, wide enough for the catalogue's names and numbers.
QList<fb::GridColumn> StarColumns();
// Captions of the type items: all, then types 1 to 4, then "more than 4".
QStringList StarTypeItems();
// Item 0 switches the filter off; 1..4 show that TYP; 5 and any other value
// show TYP above 4. The select runs again when the table is open.
void SetStarTypeFilter(TIBTable2& Stars, int Item);
// The first row whose NAME begins with Text in any case; no match (or no
// text) leaves the row where it is.
void FindStar(TIBTable2& Stars, const QString& Text);

}  // namespace selvanta
