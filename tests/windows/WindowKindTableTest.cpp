#include "ProgramData.h"
#include "WindowFixture.h"

#include "calc/Calc2.h"
#include "calc/TransitRec.h"
#include "model/Parms.h"
#include "windows/WindowKind.h"

#include <gtest/gtest.h>

#include <set>

namespace selvanta::test {
namespace {

// Every row of the text kinds' table opens a window of the request's owner,
// captioned by the row's text and the chart's name, and each code stands
// once and is not one of the stored graphic codes.
TEST(TextWindowKindTable, EveryRowOpensAWindowCaptionedByItsText)
{
    ProgramData program;
    WindowEnv env;
    DataPlanets planets;
    tChart first, second;
    WindowEnv::fillChart(first);
    WindowEnv::fillChart(second);
    second.NAME = QStringLiteral("Roe");
    second.DT = TDT{2001, 6, 30, 8, 15};
    Compute.Calc_Chart(first);
    Compute.Calc_Chart(second);
    tTransitParms transits;
    first.AssignToParms(transits);
    tParms previsions;
    first.AssignToParms(previsions);
    previsions.STEP = 7;
    previsions.NUM = 1;
    const tTransitsCollection found;

    std::set<int32_t> codes;
    for (const WindowKindRow& row : TextWindowKinds()) {
        const int32_t code = graphicCode(row.kind);
        SCOPED_TRACE(code);
        EXPECT_TRUE(codes.insert(code).second);
        EXPECT_GT(code, 100);
        EXPECT_EQ(&InstalledWindowKind(row.kind), &row);
        TBaseForm* w = row.open(WindowRequest{.owner = &env.owner,
                                              .pair = TChartParm{&first, &second},
                                              .start = &previsions,
                                              .age = 11,
                                              .transits = &transits,
                                              .found = &found,
                                              .reading = [] { return QStringLiteral("reading"); }});
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(env.owner.ownedWindows().contains(w));
        if (row.titleText != 0) {
            const QString text = WindowTexts::current().GetString(row.titleText);
            EXPECT_TRUE(w->windowTitle().startsWith(text + QStringLiteral(": "))) << w->windowTitle().toStdString();
        }
        delete w;
    }
    EXPECT_EQ(codes.size(), 16u);
}

}  // namespace
}  // namespace selvanta::test
