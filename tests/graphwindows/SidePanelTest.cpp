#include "GraphWindowFixture.h"

#include "graphics/Drawing.h"
#include "model/Planet.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace selvanta::test {

namespace {

QToolButton* button(TAstroGraphicWindow& w, const char* name)
{
    return w.GraphicPanel()->findChild<QToolButton*>(QLatin1String(name));
}

bool shown(const tChart& c, int32_t n)
{
    return c.RequirePlanet(n).SHOWPLANET;
}

// A shown square wheel window on a pair of charts.
TAstroGraphicWindow* openPair(GraphWindowEnv& env, tChart& chart, tChart& other)
{
    TAstroGraphicWindow* w = CreateWheelWindow(&env.owner, TChartParm{&chart, &other}, 1);
    w->show();
    return w;
}

// The window's first element, which a rebuild replaces.
ElementRef firstElement(TGraphicWindow& w)
{
    return w.GRAPHPROC->ELEMENTS.front()->ref();
}

}  // namespace

// Left clicks on the point, houses and aspect buttons change the window's
// first chart and rebuild the page; the buttons follow the chart.
TEST(SidePanel, LeftClicksChangeTheFirstChart)
{
    GraphWindowEnv env;
    MainOptions->ASPECTTYPES = 3;
    const auto chart = env.chart();
    const auto other = env.chart();
    TAstroGraphicWindow* w = openPair(env, *chart, *other);
    tChart& c = *w->CHART;
    tChart& c2 = *w->CHART2;
    EXPECT_EQ(w->GraphicPanel()->isVisible(), true);
    EXPECT_EQ(button(*w, "SpeedButton2")->isChecked(), shown(c, 2));

    // The Moon twice: as it was, rebuilt each time.
    const bool moon = shown(c, 2);
    ElementRef before = firstElement(*w);
    QTest::mouseClick(button(*w, "SpeedButton2"), Qt::LeftButton);
    EXPECT_EQ(shown(c, 2), !moon);
    EXPECT_EQ(button(*w, "SpeedButton2")->isChecked(), !moon);
    EXPECT_TRUE(before.expired());
    before = firstElement(*w);
    QTest::mouseClick(button(*w, "SpeedButton2"), Qt::LeftButton);
    EXPECT_EQ(shown(c, 2), moon);
    EXPECT_EQ(button(*w, "SpeedButton2")->isChecked(), moon);
    EXPECT_TRUE(before.expired());
    EXPECT_EQ(shown(c2, 2), shown(*w->CHART2, 2));

    // The houses: every cusp but the Midheaven takes the opposite of cusp 14.
    c.RequirePlanet(14).SHOWPLANET = true;
    c.RequirePlanet(17).SHOWPLANET = false;
    c.RequirePlanet(22).SHOWPLANET = true;
    QTest::mouseClick(button(*w, "HousesSB"), Qt::LeftButton);
    for (int32_t n : {14, 15, 16, 17, 18, 19, 20, 21, 23, 24})
        EXPECT_FALSE(shown(c, n)) << n;
    EXPECT_TRUE(shown(c, 22));
    EXPECT_FALSE(button(*w, "HousesSB")->isChecked());

    // Aspect classes on the options' mask 3: the chart gets its own mask.
    c.FASPECTTYPES = 255;
    c2.FASPECTTYPES = 255;
    QTest::mouseClick(button(*w, "APlusSB"), Qt::LeftButton);
    EXPECT_EQ(c.FASPECTTYPES, 7);
    EXPECT_EQ(c2.FASPECTTYPES, 7);
    EXPECT_TRUE(button(*w, "APlusSB")->isChecked());
    c.FASPECTTYPES = 255;
    QTest::mouseClick(button(*w, "AAPlusSB"), Qt::LeftButton);
    EXPECT_EQ(c.FASPECTTYPES, 2);
    EXPECT_EQ(c2.FASPECTTYPES, 6);
    EXPECT_FALSE(button(*w, "AAPlusSB")->isChecked());

    // Orbs on the first chart only; zoom from the spin box, the menu zoom
    // leaves the spin box alone.
    auto* orb = w->GraphicPanel()->findChild<QSpinBox*>(QStringLiteral("OrbSE"));
    orb->setValue(150);
    EXPECT_EQ(c.ASPECTCOEF, 150);
    EXPECT_EQ(c2.ASPECTCOEF, 100);
    auto* zoom = w->GraphicPanel()->findChild<QSpinBox*>(QStringLiteral("ZoomSE"));
    EXPECT_EQ(zoom->value(), 100);
    zoom->setValue(120);
    EXPECT_DOUBLE_EQ(w->ZOOM, 1.2);
    w->item("ZoomInItem")->trigger();
    EXPECT_NEAR(w->ZOOM, 1.32, 1e-12);
    EXPECT_EQ(zoom->value(), 120);
    EXPECT_TRUE(env.program.messages.shown.isEmpty());
}

// Right presses flip points of the second chart, each cusp by itself, and
// do nothing without a second chart; the buttons keep showing the first.
TEST(SidePanel, RightPressesFlipTheSecondChart)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    const auto other = env.chart();
    TAstroGraphicWindow* w = openPair(env, *chart, *other);
    tChart& c = *w->CHART;
    tChart& c2 = *w->CHART2;
    const bool moon = shown(c, 2);
    const bool moon2 = shown(c2, 2);
    QTest::mousePress(button(*w, "SpeedButton2"), Qt::RightButton);
    EXPECT_EQ(shown(c2, 2), !moon2);
    EXPECT_EQ(shown(c, 2), moon);
    EXPECT_EQ(button(*w, "SpeedButton2")->isChecked(), moon);

    c2.RequirePlanet(15).SHOWPLANET = false;
    c2.RequirePlanet(16).SHOWPLANET = true;
    const bool mc2 = shown(c2, 22);
    QTest::mousePress(button(*w, "HousesSB"), Qt::RightButton);
    EXPECT_TRUE(shown(c2, 15));
    EXPECT_FALSE(shown(c2, 16));
    EXPECT_EQ(shown(c2, 22), mc2);

    const auto single = env.chart();
    TAstroGraphicWindow* alone = CreateWheelWindow(&env.owner, TChartParm{single.get(), nullptr}, 1);
    const bool sun = shown(*alone->CHART, 1);
    QTest::mousePress(button(*alone, "SpeedButton1"), Qt::RightButton);
    EXPECT_EQ(shown(*alone->CHART, 1), sun);
    EXPECT_TRUE(env.program.messages.shown.isEmpty());
}

// The graphic bar switch reaches the window and the graphic windows it owns
// at once; a sibling follows when it is next activated.
TEST(SidePanel, GraphicBarReachesOwnedWindowsNowOthersAtActivation)
{
    GraphWindowEnv env;
    MainOptions->GRAPHICBAR = true;
    const auto chart = env.chart();
    TAstroGraphicWindow* w = CreateWheelWindow(&env.owner, TChartParm{chart.get(), nullptr}, 1);
    TAstroGraphicWindow* owned = CreateWheelWindow(w, w->CP, 12);
    TAstroGraphicWindow* sibling = CreateWheelWindow(&env.owner, TChartParm{chart.get(), nullptr}, 21);
    for (TAstroGraphicWindow* x : {w, owned, sibling})
        x->show();
    w->item("Graphicbar1")->trigger();
    EXPECT_FALSE(MainOptions->GRAPHICBAR);
    EXPECT_FALSE(w->item("Graphicbar1")->isChecked());
    EXPECT_FALSE(w->GraphicPanel()->isVisible());
    EXPECT_FALSE(owned->GraphicPanel()->isVisible());
    EXPECT_TRUE(sibling->GraphicPanel()->isVisible());
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(sibling, &activation);
    EXPECT_FALSE(sibling->GraphicPanel()->isVisible());
    // A graphic window's menus once active.
    EXPECT_TRUE(sibling->item("Graphics1")->isVisible());
    EXPECT_TRUE(sibling->item("ZoomInItem")->isVisible());
    EXPECT_FALSE(sibling->item("Copy1")->isVisible());
    EXPECT_FALSE(sibling->findChild<QToolButton*>(QStringLiteral("SaveBtn"))->isEnabled());
    saveShot(*sibling, QStringLiteral("portrait-without-bar"));
}

}  // namespace selvanta::test
