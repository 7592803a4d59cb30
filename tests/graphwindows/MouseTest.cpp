#include "GraphWindowFixture.h"

#include "chartgraphics/ChartWheel.h"
#include "chartgraphics/GAsp.h"
#include "chartgraphics/GPlanet.h"
#include "dialogs/ExInfoDlg.h"
#include "dialogs/InfoDlg.h"
#include "graphics/Drawing.h"
#include "graphwindows/GraphSurface.h"
#include "graphwindows/WheelAsp.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace selvanta::test {

namespace {

// The first element below root (itself included) that passes the test.
std::shared_ptr<tElement> findElement(const std::shared_ptr<tElement>& root,
                                      const std::function<bool(tElement&)>& test)
{
    if (test(*root))
        return root;
    for (const auto& child : root->ELEMENTS)
        if (auto found = findElement(child, test))
            return found;
    return nullptr;
}

template <class T>
std::shared_ptr<tElement> first(TGraphicWindow& w)
{
    return findElement(w.GRAPHPROC, [](tElement& e) { return dynamic_cast<T*>(&e) != nullptr; });
}

// A shown wheel window of the code, painted once so hit areas are the screen's.
TAstroGraphicWindow* openPainted(GraphWindowEnv& env, tChart& chart, int32_t code)
{
    TAstroGraphicWindow* w = CreateWheelWindow(&env.owner, TChartParm{&chart, nullptr}, code);
    w->resize(900, 700);
    w->show();
    w->SetPaint();
    return w;
}

QPoint at(const std::shared_ptr<tElement>& e)
{
    return {e->ABSPOS.x, e->ABSPOS.y};
}

}  // namespace

// The mouse protocol as a person uses it: a click shows information, a
// press moved by one pixel drags, any release ends a drag; what opens
// depends on what lies under the pointer.
TEST(GraphicWindowMouse, ClicksDragsAndWhatOpens)
{
    enum class Target { Planet, AspectCell, Wheel, Empty };
    enum class Opens { BoxWithInfoPlus, BoxWithoutInfoPlus, WheelAspects, Moved };
    struct Row {
        const char* name;
        Target target;
        bool rightDragFirst;  // a right-button drag before the left click
        bool move;            // the left press moves one pixel before release
        Opens opens;
    };
    const Row rows[] = {
        {"click on a glyph", Target::Planet, false, false, Opens::BoxWithInfoPlus},
        {"drag a glyph by one pixel", Target::Planet, false, true, Opens::Moved},
        {"click after a right-button drag", Target::Planet, true, false, Opens::BoxWithInfoPlus},
        {"click on an aspect cell", Target::AspectCell, false, false, Opens::BoxWithoutInfoPlus},
        {"click on the wheel", Target::Wheel, false, false, Opens::WheelAspects},
        {"click on empty space", Target::Empty, false, false, Opens::BoxWithoutInfoPlus},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GraphWindowEnv env;
        const auto chart = env.chart();
        TAstroGraphicWindow* w = openPainted(env, *chart, 11);
        GraphSurface* s = w->Surface();
        std::shared_ptr<tElement> target;
        QPoint p(3, s->height() - 3);
        if (row.target == Target::Planet)
            target = first<tGPlanet>(*w);
        else if (row.target == Target::AspectCell)
            target = first<tGAspect>(*w);
        else if (row.target == Target::Wheel)
            target = first<tChartWheel>(*w);
        if (target)
            p = at(target);
        else
            ASSERT_EQ(w->GRAPHPROC->PointInRegion(p.x(), p.y()), nullptr);
        ASSERT_EQ(w->GRAPHPROC->PointInRegion(p.x(), p.y()), target.get());
        const IntPoint center = target ? target->CENTER : IntPoint{};

        if (row.rightDragFirst) {
            QTest::mousePress(s, Qt::RightButton, {}, p);
            QTest::mouseMove(s, p + QPoint(1, 0));
            QTest::mouseRelease(s, Qt::RightButton, {}, p + QPoint(1, 0));
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            EXPECT_FALSE(w->DRAGGING);
        }
        QTest::mousePress(s, Qt::LeftButton, {}, p);
        if (row.move)
            QTest::mouseMove(s, p + QPoint(1, 1));
        QTest::mouseRelease(s, Qt::LeftButton, {}, row.move ? p + QPoint(1, 1) : p);
        EXPECT_FALSE(w->DRAGGING);
        EXPECT_FALSE(w->WAITING);

        const QList<TInfoDlg*> boxes = w->findChildren<TInfoDlg*>();
        const QList<TWheelAspects*> lists = w->findChildren<TWheelAspects*>();
        switch (row.opens) {
        case Opens::Moved:
            EXPECT_TRUE(boxes.isEmpty());
            EXPECT_NE(target->CENTER, center);
            break;
        case Opens::WheelAspects:
            EXPECT_TRUE(boxes.isEmpty());
            ASSERT_EQ(lists.size(), 1);
            EXPECT_TRUE(lists[0]->isVisible());
            break;
        default:
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(lists.isEmpty());
            EXPECT_EQ(boxes[0]->findChild<QPushButton*>(QStringLiteral("InfoBtn"))->isVisibleTo(boxes[0]),
                      row.opens == Opens::BoxWithInfoPlus);
            saveShot(*boxes[0], QStringLiteral("box-") + QString::fromLatin1(row.name).replace(QLatin1Char(' '), QLatin1Char('-')));
            if (target) {
                EXPECT_EQ(target->CENTER, center);
            }
        }
        EXPECT_TRUE(env.program.messages.shown.isEmpty());
    }
}

// The extended window opens 50 pixels up and left of the given corner, never
// above or left of the screen, and nothing opens for an element without text.
TEST(GraphicWindowMouse, ExtInfoWindowPlacesOrSkips)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    TAstroGraphicWindow* w = openPainted(env, *chart, 1);
    const auto planet = first<tGPlanet>(*w);
    QWidget* box = w->ExtInfoWindow(w, planet.get(), 30, 120);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(qobject_cast<TExInfoDlg*>(box));
    saveShot(*box, QStringLiteral("extended-info"));
    EXPECT_EQ(box->pos(), QPoint(0, 70));
    EXPECT_EQ(box->parentWidget(), w);
    EXPECT_EQ(w->ExtInfoWindow(w, w->GRAPHPROC.get(), 300, 300), nullptr);  // the page has no longer text
}

// A rebuild frees the elements a press selected or a dialog keeps: the
// release, the box's and the list's "Info +" then reach nothing freed.
TEST(GraphicWindowMouse, RebuildsFreeNothingInUse)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    TAstroGraphicWindow* w = openPainted(env, *chart, 1);
    GraphSurface* s = w->Surface();

    // Press on a glyph, rebuild, release: the selection is gone, so the
    // release shows the page's box.
    const QPoint glyph = at(first<tGPlanet>(*w));
    QTest::mousePress(s, Qt::LeftButton, {}, glyph);
    w->Redraw();
    EXPECT_TRUE(w->SELECTED.expired());
    QTest::mouseRelease(s, Qt::LeftButton, {}, glyph);
    ASSERT_EQ(w->findChildren<TInfoDlg*>().size(), 1);
    EXPECT_FALSE(w->findChild<TInfoDlg*>()->findChild<QPushButton*>(QStringLiteral("InfoBtn"))->isVisibleTo(
        w->findChild<TInfoDlg*>()));

    // A glyph's box, then a rebuild: its "Info +" opens nothing.
    w->SetPaint();
    const QPoint glyph2 = at(first<tGPlanet>(*w));
    QTest::mouseClick(s, Qt::LeftButton, {}, glyph2);
    QList<TInfoDlg*> boxes = w->findChildren<TInfoDlg*>();
    ASSERT_EQ(boxes.size(), 2);
    w->Redraw();
    QTest::mouseClick(boxes.back()->findChild<QPushButton*>(QStringLiteral("InfoBtn")), Qt::LeftButton);
    EXPECT_TRUE(w->findChildren<TExInfoDlg*>().isEmpty());

    // The aspects list of a wheel, then a rebuild: "Info +" opens nothing;
    // before the rebuild it opens the wheel's text at (200, 200).
    w->SetPaint();
    QTest::mouseClick(s, Qt::LeftButton, {}, at(first<tChartWheel>(*w)));
    TWheelAspects* list = w->findChild<TWheelAspects*>();
    ASSERT_NE(list, nullptr);
    QPushButton* info = list->findChild<QPushButton*>(QStringLiteral("InfoBtn"));
    QTest::mouseClick(info, Qt::LeftButton);
    QList<TExInfoDlg*> texts = w->findChildren<TExInfoDlg*>();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0]->pos(), QPoint(200, 200));
    w->Redraw();
    QTest::mouseClick(info, Qt::LeftButton);
    EXPECT_EQ(w->findChildren<TExInfoDlg*>().size(), 1);
    EXPECT_TRUE(env.program.messages.shown.isEmpty());
}

// The list's lines: names padded to 10, the aspect to 12, the orb in
// degrees and minutes, the worth rounded (halves to even) in 5 places.
TEST(WheelAspectsDialog, LinesCopyAndOk)
{
    GraphWindowEnv env;
    const auto chart = env.chart();
    TAstroGraphicWindow* w = openPainted(env, *chart, 1);
    struct Row {
        const char* name;
        tAspectrec rec;
        QString line;
        double orb;  // written back
    };
    const QString sun = chart->GetPlanet(1)->GetName();
    const QString moon = chart->GetPlanet(2)->GetName();
    const QString trine = MainOptions->GetAspect(4).NAME;
    auto line = [&](const QString& p1, const QString& p2, const char* rest) {
        return p1.leftJustified(10) + QLatin1Char(' ') + trine.leftJustified(12) + QLatin1Char(' ')
            + p2.leftJustified(10) + QLatin1Char(' ') + QString::fromUtf8(rest);
    };
    const Row rows[] = {
        {"quarter degree", {1, 2, 4, 0.25, -12.6}, line(sun, moon, "0°15'  -13"), 0.15},
        {"nearly three degrees", {1, 2, 4, 2.999, 2.5}, line(sun, moon, "2°59'    2"), 2.5994},
        {"a half rounds to even", {2, 1, 4, 1.5, 3.5}, line(moon, sun, "1°30'    4"), 1.3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tAspectrec rec = row.rec;
        EXPECT_EQ(TWheelAspects::AspectLine(*w->CHART, rec), row.line);
        EXPECT_NEAR(rec.ORB, row.orb, 1e-9);
    }

    QTest::mouseClick(w->Surface(), Qt::LeftButton, {}, at(first<tChartWheel>(*w)));
    TWheelAspects* list = w->findChild<TWheelAspects*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), LText->GetString(74));
    ASSERT_GT(list->Lines().size(), 1);
    saveShot(*list, QStringLiteral("wheel-aspects"));
    auto* box = list->findChild<QListWidget*>(QStringLiteral("ListBox"));
    box->item(0)->setSelected(true);
    list->findChild<QAction*>(QStringLiteral("Copy1"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), list->Lines().join(QLatin1Char('\n')));
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->parentWidget(), w);  // hidden, destroyed with its window
}

}  // namespace selvanta::test
