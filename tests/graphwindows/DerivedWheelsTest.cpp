// The wheels of the progression, return and midpoints windows.
#include "GraphWindowFixture.h"

#include "windows/Compare2Window.h"
#include "windows/MidpointsWindow.h"
#include "windows/MoonReturnWindow.h"
#include "windows/ProgressionWindow.h"
#include "windows/SunReturnWindow.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace selvanta::test {
namespace {

using Opener = TDerivedChartWindow* (*)(TBaseForm&, tChart&);

// Opens a derived window of type W, owned by the natal window, on the natal window's chart and the
// target chart. Its signature matches Opener, so a row can hold it.
template <class W>
TDerivedChartWindow* openDerived(TBaseForm& from, tChart& target)
{
    return makeWindow<W>(&from, TChartParm{from.CHART, &target});
}

// The solar return's maker takes one more argument, 30, so it needs an opener of its own with the
// same signature. The row loop also compares against this function's address to pick out the solar
// return row.
TDerivedChartWindow* openSunReturn(TBaseForm& from, tChart& target)
{
    return makeWindow<TSunReturnWindow>(&from, TChartParm{from.CHART, &target}, 30);
}

// Chart 3 > bi-wheels of a derived window: the landscape wheels 11 and 12 on
// (derived, natal), owned by the derived window's owner, so they stay open
// when the derived window closes.
TEST(DerivedWheels, DerivedWindowsOpenLandscapeWheelsBesideThem)
{
    struct Row {
        const char* name;
        Opener open;
        const char* item;
        // True when the press should open tDaisyGraph12's window rather than tDaisyGraph11's.
        bool second;  // tDaisyGraph12's window rather than 11's
    };
    const Row rows[] = {
        {"progression, wheel 11", openDerived<TProgressionWindow>, "DaisyWheel31", false},
        {"progression, wheel 12", openDerived<TProgressionWindow>, "DaisyWheel32", true},
        {"solar return, wheel 11", openSunReturn, "DaisyWheel31", false},
        {"lunar return, wheel 12", openDerived<TMoonReturnWindow>, "DaisyWheel32", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh environment for each row, so the natal window's owned list starts empty.
        GraphWindowEnv env;
        const auto natal = env.chart();
        TNatalWindow* from = env.openNatal(*natal);
        auto target = env.chart();
        target->DT = TDT{2020, 3, 15, 12, 0};
        TDerivedChartWindow* derived = row.open(*from, *target);
        press(*derived, row.item);
        // The natal window owns the derived window and the wheel, so it holds exactly two windows
        // and the wheel, opened last, is the last one.
        ASSERT_EQ(from->ownedWindows().size(), 2);
        QWidget* opened = from->ownedWindows().last();
        auto* wheel = dynamic_cast<TAstroGraphicWindow*>(opened);
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(dynamic_cast<TDaisyGraph11Window*>(wheel) != nullptr, !row.second);
        EXPECT_EQ(dynamic_cast<TDaisyGraph12Window*>(wheel) != nullptr, row.second);
        EXPECT_TRUE(wheel->isVisible());
        // The wheel's first chart carries the derived chart's date and type, and its second chart
        // the natal date.
        EXPECT_EQ(wheel->CHART->DT, derived->CHART->DT);
        EXPECT_EQ(wheel->CHART->CHARTTYPE, derived->CHART->CHARTTYPE);
        EXPECT_EQ(wheel->CHART2->DT, natal->DT);
        EXPECT_TRUE(derived->ownedWindows().isEmpty());
        QPointer<QWidget> alive(opened);
        // Deleting the derived window must leave the wheel open; the QPointer staying non-null
        // shows that it is still alive.
        delete derived;
        EXPECT_FALSE(alive.isNull());
        // Only the solar return row opens a further solar return window, which is sized and saved
        // as a picture when pictures are asked for.
        if (row.open == openSunReturn) {
            auto again = env.chart();
            again->DT = TDT{2020, 3, 15, 12, 0};
            TDerivedChartWindow* shown = openSunReturn(*from, *again);
            shown->resize(900, 700);
            saveShot(*shown, QStringLiteral("solar-return"));
        }
    }
}

// The midpoints window's wheels show its composite itself and belong to it:
// closing the window closes them, and nothing they held is used after.
TEST(DerivedWheels, MidpointWheelsShareTheCompositeAndCloseWithTheWindow)
{
    GraphWindowEnv env;
    const auto first = env.chart();
    TNatalWindow* from = env.openNatal(*first);
    auto second = env.chart();
    second->NAME = QStringLiteral("Roe");
    second->DT = TDT{2001, 6, 30, 8, 15};
    // A synastry window opened from the natal one, on the natal chart and a second chart with its
    // own name and date.
    auto* synastry = makeWindow<TCompare2Window>(from, TChartParm{from->CHART, second.get()});
    press(*synastry, "MidPointsItem");
    ASSERT_EQ(synastry->ownedWindows().size(), 1);
    // qobject_cast gives null when the owned window is not a midpoints window, and the assert then
    // stops the test.
    auto* mid = qobject_cast<TMidpointsWindow*>(synastry->ownedWindows().first());
    ASSERT_NE(mid, nullptr);
    mid->resize(900, 700);
    saveShot(*mid, QStringLiteral("midpoints"));
    press(*mid, "DaisyWheel31");
    press(*mid, "DaisyWheel32");
    EXPECT_TRUE(env.program.messages.shown.isEmpty());
    ASSERT_EQ(mid->ownedWindows().size(), 2);
    // The owned windows follow the order of the presses: TMidGraphWindow from the first,
    // TUSMidGraphWindow from the second.
    auto* standard = dynamic_cast<TMidGraphWindow*>(mid->ownedWindows()[0]);
    auto* us = dynamic_cast<TUSMidGraphWindow*>(mid->ownedWindows()[1]);
    ASSERT_NE(standard, nullptr);
    ASSERT_NE(us, nullptr);
    for (TAstroGraphicWindow* w : {static_cast<TAstroGraphicWindow*>(standard), static_cast<TAstroGraphicWindow*>(us)}) {
        EXPECT_EQ(w->CHART, mid->CHART);  // the composite itself, with its midpoints
        EXPECT_EQ(w->CHART2->DT, mid->CHART2->DT);
        EXPECT_TRUE(w->isVisible());
    }
    saveShot(*standard, QStringLiteral("midpoints-wheel"));
    QPointer<QWidget> a(standard), b(us);
    QPointer<TMidpointsWindow> window(mid);
    EXPECT_TRUE(mid->close());
    // Deleting through the QPointer does nothing if closing already freed the window, since data()
    // is then null. Either way the wheels go with the window, so both pointers become null.
    delete window.data();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

}  // namespace
}  // namespace selvanta::test
