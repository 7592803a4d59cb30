// What a person can read of a graphic window's page at the window's own
// size: every text inside the part of the window that nothing covers, a
// zoomed page reachable to its corners, glyphs of close points apart.
#include "PageKinds.h"

#include "graphics/WheelGeometry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <typeinfo>

namespace selvanta::test {

namespace {

// Draws as the copy does and keeps the ends of every line.
class LineEnds : public QtCanvas {
public:
    explicit LineEnds(QImage& image) : QtCanvas(image) {}
    std::vector<IntPoint> ends;

    void line(IntPoint from, IntPoint to) override
    {
        ends.push_back(from);
        ends.push_back(to);
        QtCanvas::line(from, to);
    }
};


}  // namespace

// At the window's own size, the drawing area is the client area that
// neither the tool bar nor the side menu nor the graphic panel covers, and
// every text of every page kind lies inside it.
TEST(PageLayout, EveryTextLiesInTheUncoveredClientArea)
{
    const std::vector<Kind> kinds = everyPageKind();
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        GraphWindowEnv env;
        MainOptions->SIDEMENU = true;
        Charts charts(env);
        TGraphicWindow* w = kind.open(env, charts);
        ASSERT_NE(w, nullptr);
        w->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(w->size(), QSize(956, 720));
        const QRect area(w->Surface()->mapTo(w, QPoint(0, 0)), w->Surface()->size());
        for (const char* cover : {"ToolbarSP", "SideMenu"}) {
            auto* c = w->findChild<QWidget*>(QLatin1String(cover));
            ASSERT_NE(c, nullptr);
            if (c->isVisible()) {
                EXPECT_FALSE(area.intersects(QRect(c->mapTo(w, QPoint(0, 0)), c->size()))) << cover;
            }
        }
        if (auto* astro = dynamic_cast<TAstroGraphicWindow*>(w); astro && astro->GraphicPanel()->isVisible()) {
            EXPECT_FALSE(area.intersects(QRect(astro->GraphicPanel()->mapTo(w, QPoint(0, 0)),
                                               astro->GraphicPanel()->size())));
        }
        const QRect inside(QPoint(0, 0), w->Surface()->size());
        const auto texts = screenTexts(*w);
        EXPECT_FALSE(texts.empty());
        for (const TextBoxes::Text& t : texts)
            EXPECT_TRUE(inside.contains(t.box)) << t.text.toStdString() << " " << rectText(t.box).toStdString()
                                                << " outside " << rectText(inside).toStdString();
    }
}

// Zoomed in, the bars reach every corner of the page: scrolled to the start
// the page's top-left corner is in view, scrolled to the end its
// bottom-right one; the wheel scrolls too.
TEST(PageLayout, AZoomedPageScrollsToEachCorner)
{
    GraphWindowEnv env;
    Charts charts(env);
    TGraphicWindow* w = wheel(env, charts, 1);
    w->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->HorizontalBar()->isVisible());
    for (int i = 0; i < 8; ++i)
        w->item("ZoomInItem")->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->HorizontalBar()->isVisible());
    ASSERT_TRUE(w->VerticalBar()->isVisible());
    const QSize area = w->Surface()->size();
    struct Corner {
        const char* name;
        bool right, bottom;
    };
    for (const Corner& c : {Corner{"top left", false, false}, Corner{"top right", true, false},
                            Corner{"bottom left", false, true}, Corner{"bottom right", true, true}}) {
        SCOPED_TRACE(c.name);
        QScrollBar* h = w->HorizontalBar();
        QScrollBar* v = w->VerticalBar();
        h->setValue(c.right ? h->maximum() : h->minimum());
        v->setValue(c.bottom ? v->maximum() : v->minimum());
        const IntPoint corner = devicePoint({c.right ? 10000 : 0, c.bottom ? 10000 : 0}, w->ScreenView());
        EXPECT_GE(corner.x, 0);
        EXPECT_LE(corner.x, area.width());
        EXPECT_GE(corner.y, 0);
        EXPECT_LE(corner.y, area.height());
    }
    const int before = w->VerticalBar()->value();
    QWheelEvent down(QPointF(10, 10), w->Surface()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w->Surface(), &down);
    EXPECT_LT(w->VerticalBar()->value(), before);
    saveShot(*w, QStringLiteral("zoomed-scrolled"));
}

// Seven points within ten degrees: in every wheel style and format and on
// both two-chart pages no two glyphs of one wheel (with their degree texts)
// overlap, and each keeps its pointer line to its true degree, degree
// texts shown or not.
TEST(PageLayout, StelliumGlyphsStandApartInEveryWheel)
{
    // With degree texts or not; and with every point of both charts shown
    // (asteroids, parts, house rulers: more than one ring holds on the
    // second style, some glyphs two or three characters wide).
    for (const int round : {0, 1, 2})
    for (const Kind& kind : wheelKinds()) {
        const bool degrees = round == 1, every = round == 2;
        SCOPED_TRACE(kind.name + (degrees ? " with degrees" : "") + (every ? " every point shown" : ""));
        GraphWindowEnv env;
        MainOptions->SHOWDEGREE = degrees;
        Charts charts(env);
        auto* w = dynamic_cast<TAstroGraphicWindow*>(kind.open(env, charts));
        ASSERT_NE(w, nullptr);
        stellium(*w->CHART, w->CHART2);
        if (every)
            everyPointShown(*w->CHART, w->CHART2);
        w->Redraw();
        w->show();
        QCoreApplication::processEvents();
        w->SetPaint();
        std::vector<tGPlanet*> glyphs;
        collect(*w->GRAPHPROC, glyphs);
        ASSERT_GE(glyphs.size(), 7u);
        const Viewport vp = w->ScreenView();
        std::map<tElement*, std::vector<std::pair<tGPlanet*, QRect>>> byWheel;
        for (tGPlanet* g : glyphs) {
            // The pointer starts at the true degree.
            const double pointer = std::atan2(double(g->STARTPOINT.y), -double(g->STARTPOINT.x));
            const double diff = std::remainder(pointer - WheelAngle(g->PLANET->GetLong(), g->ASPD), 2 * std::numbers::pi);
            EXPECT_NEAR(diff, 0.0, 0.01) << g->PLANET->GetName().toStdString();
            QRect box;
            for (const TextBoxes::Text& t : ownTexts(*g, vp, w->Surface()->size()))
                box = box.united(t.box);
            byWheel[g->PARENT].push_back({g, box});
        }
        for (const auto& [wheelElement, boxes] : byWheel)
            for (size_t i = 0; i < boxes.size(); ++i)
                for (size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(boxes[i].second.intersects(boxes[j].second))
                        << boxes[i].first->PLANET->GetName().toStdString() << " "
                        << rectText(boxes[i].second).toStdString() << " over "
                        << boxes[j].first->PLANET->GetName().toStdString() << " "
                        << rectText(boxes[j].second).toStdString();
        saveShot(*w, QStringLiteral("stellium-%1%2")
                         .arg(QString::fromStdString(kind.name).replace(QLatin1Char(' '), QLatin1Char('-')),
                              degrees ? QStringLiteral("-degrees") : every ? QStringLiteral("-every") : QString()));
    }
}

// A five-body group in one sign (and a chart whose Neptune and Jupiter stand
// alone beside it): in the second style's wheels, formats and pairs, where
// the glyphs stand inside the circle on a small ring, each glyph stands no
// further from its degree than its group needs to spread about its own
// centre, a drawn glyph's room each, and a label's or line's room more.
TEST(PageLayout, SpreadGlyphsStayByTheirGroup)
{
    for (const Kind& kind : wheelKinds()) {
        // The second style's wheels, glyphs inside the circle.
        if (!kind.name.ends_with(" 2") && !kind.name.ends_with("12") && !kind.name.ends_with("22"))
            continue;
        SCOPED_TRACE(kind.name);
        GraphWindowEnv env;
        Charts charts(env, &kScorpioGroupBirth, &kFiveInOneSignBirth);
        TGraphicWindow* w = kind.open(env, charts);
        ASSERT_NE(w, nullptr);
        w->show();
        QCoreApplication::processEvents();
        w->SetPaint();
        std::vector<tGPlanet*> glyphs;
        collect(*w->GRAPHPROC, glyphs);
        // One wheel's glyphs of one chart.
        std::map<std::pair<tElement*, std::string>, std::vector<tGPlanet*>> byRing;
        for (tGPlanet* g : glyphs)
            if (g->VISIBLE)
                byRing[{g->PARENT, typeid(*g).name()}].push_back(g);
        const Viewport vp = w->ScreenView();
        for (auto& [ring, members] : byRing) {
            (void)ring;
            // The glyphs as drawn, and pixels per logical unit from the two
            // furthest apart.
            std::map<const tGPlanet*, QRect> drawn;
            for (tGPlanet* g : members)
                for (const TextBoxes::Text& t : ownTexts(*g, vp, w->Surface()->size()))
                    drawn[g] = drawn[g].united(t.box);
            double scale = 0, far = 0;
            for (const tGPlanet* a : members)
                for (const tGPlanet* b : members)
                    if (const double d = std::hypot(double(a->CENTER.x) - b->CENTER.x, double(a->CENTER.y) - b->CENTER.y);
                        d > far) {
                        far = d;
                        const QPointF p = QRectF(drawn[a]).center() - QRectF(drawn[b]).center();
                        scale = std::hypot(p.x(), p.y()) / d;
                    }
            // The room two glyphs as drawn need on the ring, as an angle.
            auto room = [&](const tGPlanet* g) {
                const double r = scale * std::hypot(double(g->CENTER.x), double(g->CENTER.y));
                return 1.1 * std::max(drawn[g].width(), drawn[g].height()) / r;
            };
            auto degree = [](const tGPlanet* g) {
                return std::remainder(WheelAngle(g->PLANET->GetLong(), g->ASPD), 2 * std::numbers::pi);
            };
            std::sort(members.begin(), members.end(),
                      [&](const tGPlanet* a, const tGPlanet* b) { return degree(a) < degree(b); });
            // Groups: runs of glyphs whose degrees lie within a room of the
            // next; each may move by its group's width and the room of a
            // label or line among them beside its own.
            const size_t n = members.size();
            auto close = [&](size_t i) {
                const size_t j = (i + 1) % n;
                const double d = degree(members[j]) - degree(members[i]) + (j == 0 ? 2 * std::numbers::pi : 0);
                return n > 1 && d < std::max(room(members[i]), room(members[j]));
            };
            size_t first = 0;
            while (first < n && close((first + n - 1) % n))
                ++first;
            first %= n;
            for (size_t k = 0; k < n;) {
                size_t len = 1;
                while (k + len < n && close((first + k + len - 1) % n))
                    ++len;
                for (size_t m = 0; m < len; ++m) {
                    const tGPlanet* g = members[(first + k + m) % n];
                    const double placed = std::atan2(double(g->CENTER.y), -double(g->CENTER.x));
                    const double moved = std::fabs(std::remainder(placed - degree(g), 2 * std::numbers::pi));
                    const double may = double(len + 2) * room(g);
                    EXPECT_LE(moved, may) << g->PLANET->GetName().toStdString() << " drawn "
                                          << moved * 180 / std::numbers::pi << " deg from its degree, its group of "
                                          << len << " may move it " << may * 180 / std::numbers::pi;
                }
                k += len;
            }
        }
        saveShot(*w, QStringLiteral("group-%1")
                         .arg(QString::fromStdString(kind.name).replace(QLatin1Char(' '), QLatin1Char('-'))));
    }
}

// The copied and exported picture holds every line of each wheel page: the
// arrows of the angles (the IC's and DC's barbs among them) end on it.
TEST(PageLayout, EveryLineOfAWheelPageLiesInItsCopy)
{
    for (const Kind& kind : wheelKinds()) {
        SCOPED_TRACE(kind.name);
        GraphWindowEnv env;
        Charts charts(env);
        TGraphicWindow* w = kind.open(env, charts);
        ASSERT_NE(w, nullptr);
        const QSize size = CopySize(w->FORMAT);
        QImage image = makeReplayImage(size);
        LineEnds canvas(image);
        w->GRAPHPROC->Play(canvas, CopyViewport(w->FORMAT), -1);
        ASSERT_FALSE(canvas.ends.empty());
        int outside = 0;
        for (const IntPoint& p : canvas.ends)
            if (p.x < 0 || p.y < 0 || p.x > size.width() || p.y > size.height()) {
                if (++outside <= 3)
                    ADD_FAILURE() << "line end " << p.x << "," << p.y << " outside " << size.width() << "x"
                                  << size.height();
            }
        EXPECT_EQ(outside, 0);
    }
}

}  // namespace selvanta::test
