#pragma once

#include <QString>

#include <vector>

namespace selvanta {

class TData;

// The names people type and the place each must find (data/tools/atlas/typed_names.csv).
struct TypedName {
    QString typed;
    QString place;  // the place's own name in the atlas
    int country = 0;
    bool first = false;  // the place must be the first one listed
    QString shown;       // when set, the text of the row it is found by
};

// Rows of the table that hold for the small atlas (ATLAS "both" or "small")
// or for the full one ("both" or "full").
std::vector<TypedName> readTypedNames(const QString& csvPath, bool smallAtlas);

struct SearchOutcome {
    bool placeInAtlas = false;  // a row with the place's own name and country exists
    bool found = false;         // the locality search lists a row at the place's coordinates
    bool listedFirst = false;   // ... as the first row it lists
    QString foundAs;            // the text of the first row listed at the place
    QString firstRow;           // the text of the first row listed
    int rowsListed = 0;
};

// Runs the locality search of the place pickers for the typed text and looks
// for the place among the rows it lists.
SearchOutcome searchTypedName(TData& data, const TypedName& name);

}  // namespace selvanta
