#pragma once

#include "platform/FbStatement.h"

#include <QStringList>
#include <QVariant>

#include <functional>

namespace selvanta {

class tChart;

// The chart row's columns LoadChart and UnloadChart use, in this order:
// IDX and the inputs up to SIDERAL_T, then the computed P1-P24 and R1-R12.
enum ChartColumn {
    C_IDX, C_NAME, C_FIRSTNAME, C_COMMENT, C_REFERENCE, C_BIRTHPLACE, C_ZODIAC, C_CHARTTYPE, C_HOUSETYPE, C_SEX,
    C_JULIANCAL, C_JULIANDAY, C_COUNTRY, C_STATE, C_DT, C_TM, C_ADJUST, C_LONGITUDE, C_LATITUDE, C_SIDERAL_T,
    C_P1, C_R1 = C_P1 + 24, C_COUNT = C_R1 + 12
};

const QStringList& chartColumnNames();

// A chart row's values and their types, as a dataset's fields hold them.
class ChartRowValues {
public:
    virtual ~ChartRowValues() = default;
    virtual QVariant value(int column) const = 0;
    virtual fb::FieldType type(int column) const = 0;
};

// LoadChart: the chart's inputs from the columns IDX to SIDERAL_T.
void loadChartRow(tChart& Chart, const ChartRowValues& Row);
// UnloadChart: every column it writes with its value, in its order (IDX is
// not written). Throws ConvertError for a date the row cannot hold.
void unloadChartRow(const tChart& Chart, const std::function<void(int column, const QVariant& value)>& write);

}  // namespace selvanta
