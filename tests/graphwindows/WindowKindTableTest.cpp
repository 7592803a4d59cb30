#include "GraphWindowFixture.h"

#include "calc/PrevisionRec.h"
#include "interpretation/ValueRec.h"
#include "model/Parms.h"
#include "windows/WindowKind.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace selvanta::test {
namespace {

// Every row of the graphic kinds' table opens a window of its own whose
// caption starts with the row's text, each code stands once, and the
// installed table is the one the commands reach.
TEST(WindowKindTable, EveryRowOpensAWindowCaptionedByItsText)
{
    GraphWindowEnv env;
    const auto first = env.chart();
    const auto second = env.chart();
    second->NAME = QStringLiteral("Roe");
    second->DT = TDT{2001, 6, 30, 8, 15};
    const tValueRec plus{}, minus{};
    const std::vector<tPrevisionRec> series(20);
    tParms start;
    first->AssignToParms(start);

    std::set<int32_t> codes;
    for (const WindowKindRow& row : GraphWindowKinds()) {
        const int32_t code = graphicCode(row.kind);
        SCOPED_TRACE(code);
        EXPECT_TRUE(codes.insert(code).second);
        EXPECT_EQ(&InstalledWindowKind(row.kind), &row);
        const WindowRequest request{.owner = &env.owner,
                                    .pair = TChartParm{first.get(), second.get()},
                                    .plus = &plus,
                                    .minus = &minus,
                                    .series = &series,
                                    .step = 24,
                                    .start = &start,
                                    .point = 0};
        TBaseForm* w = row.open(request);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(env.owner.ownedWindows().contains(w));
        // The text alone, or the text and the chart's name.
        const QString text = WindowTexts::current().GetString(row.titleText);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(w->windowTitle() == text || w->windowTitle().startsWith(text + QStringLiteral(": ")))
            << w->windowTitle().toStdString();
        delete w;
    }
    EXPECT_EQ(codes.size(), 30u);
}

}  // namespace
}  // namespace selvanta::test
