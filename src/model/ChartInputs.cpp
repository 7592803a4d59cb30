/*
 * Checks that a chart's latitude, longitude and zone are finite and within their limits, and
 * throws SelvantaError naming the chart and the first field that fails.
 */
#include "model/ChartInputs.h"

#include "model/Chart.h"
#include "model/Error.h"

#include <cmath>

namespace selvanta {

void CheckChartInputs(const tChart& Chart)
{
    struct Input {
        const char* field;
        double value;
        double limit;
    };
    const Input inputs[] = {
        {"latitude", Chart.LT, 90.0},
        {"longitude", Chart.LG, 180.0},
        {"time zone", Chart.ADJUST, 24.0},
    };
    for (const Input& in : inputs) {
        // The limits are inclusive: a latitude of 90 passes and 90.01 fails. NaN and infinities
        // fail too. Latitude is checked first, and only the first failing field is reported.
        if (std::isfinite(in.value) && std::fabs(in.value) <= in.limit)
            continue;
        // A chart without a name is called "without a name" in the message; otherwise its name is
        // quoted.
        const QString name = Chart.NAME.isEmpty() ? QStringLiteral("without a name") : QStringLiteral("\"%1\"").arg(Chart.NAME);
        throw SelvantaError(QStringLiteral("The chart %1 cannot be computed: its %2 %3 is not between -%4 and %4.")
                                .arg(name, QString::fromLatin1(in.field), QString::number(in.value))
                                .arg(in.limit));
    }
}

}  // namespace selvanta
