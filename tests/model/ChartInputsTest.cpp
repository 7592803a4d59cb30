/*
 * Checks that CheckChartInputs accepts latitude within -90..90, longitude within -180..180 and
 * time zone within -24..24, bounds included. It refuses everything else, NaN and infinities too,
 * with a SelvantaError whose text quotes the chart name and names the field and its value.
 */
#include "model/Chart.h"
#include "model/ChartInputs.h"
#include "model/Error.h"

#include <gtest/gtest.h>

#include <limits>

using namespace selvanta;

// Place and zone on the globe and finite; anything else is refused with the
// chart and the field named.
TEST(ChartInputs, PlaceAndZoneMustBeFiniteAndOnTheGlobe)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Row {
        double lt, lg, zone;
        const char* refused;  // the field named, nullptr when accepted
    };
    // A refused row's text is the field name, the value as the message prints it (1e300 shows as
    // "1e+300") and a trailing space. The space stops "latitude 95 " from matching a longer value
    // that starts with the same digits.
    const Row rows[] = {
        {47.22, -8.32, -1.0, nullptr},
        {90.0, 180.0, 24.0, nullptr},
        {-90.0, -180.0, -24.0, nullptr},
        {95.0, 0.0, 0.0, "latitude 95 "},
        {-90.01, 0.0, 0.0, "latitude -90.01 "},
        {nan, 0.0, 0.0, "latitude nan "},
        {0.0, 180.5, 0.0, "longitude 180.5 "},
        {0.0, -inf, 0.0, "longitude -inf "},
        {0.0, 1e300, 0.0, "longitude 1e+300 "},
        {0.0, 0.0, 1e10, "time zone 1e+10 "},
        {0.0, 0.0, -24.5, "time zone -24.5 "},
        {0.0, 0.0, inf, "time zone inf "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.refused ? r.refused : "accepted");
        tChart c;
        c.NAME = QStringLiteral("Ada");
        c.LT = r.lt;
        c.LG = r.lg;
        c.ADJUST = r.zone;
        if (!r.refused) {
            EXPECT_NO_THROW(CheckChartInputs(c));
            continue;
        }
        try {
            CheckChartInputs(c);
            // Reached only when no exception was thrown, so a refused row that passes is reported
            // as a failure.
            ADD_FAILURE() << "accepted";
        } catch (const SelvantaError& e) {
            const QString text = QString::fromUtf8(e.what());
            // The chart name must appear inside double quotes.
            EXPECT_TRUE(text.contains(QStringLiteral("\"Ada\""))) << e.what();
            EXPECT_TRUE(text.contains(QString::fromLatin1(r.refused))) << e.what();
        }
    }
}
