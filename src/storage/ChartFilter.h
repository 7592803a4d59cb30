#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <stdexcept>

namespace selvanta {

// A where clause for the chart table with its typed values bound (":V1",
// ":U1", ...): no value can change the statement's shape.
struct ChartFilter {
    QString text;
    QVariantMap values;
};

// One row of the field filter as the user left it.
struct ChartFilterRow {
    QString op;     // one of chartFilterOperators()
    QString value;  // empty: the row adds nothing
    QString upper;  // optional upper bound ("<=")
};

constexpr int kChartFilterRows = 19;
// The row (1-based) that has no column behind it.
constexpr int kUnusedFilterRow = 11;

// The operators a row offers, in the order of its box.
const QStringList& chartFilterOperators();

// A value the row's column cannot take: which row and which edit, and why.
class ChartFilterValueError : public std::runtime_error {
public:
    ChartFilterValueError(int row, bool upper, const QString& message);
    int row;     // 1-based
    bool upper;  // the upper-value edit
};

// The conjunction of the filled rows; empty text when every value is empty.
// Numbers, dates and times are read strictly: ChartFilterValueError names the
// first value that does not read.
ChartFilter chartFieldFilter(const std::array<ChartFilterRow, kChartFilterRows>& rows);

// Charts whose chart object `object` (1 to 24: Sun .. node, then the cusps)
// lies in zodiac sign `sign` (1 to 12).
ChartFilter chartPlanetFilter(int object, int sign);

}  // namespace selvanta
