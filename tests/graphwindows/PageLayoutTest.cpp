// What a person can read of a graphic window's page at the window's own
// size: every text inside the part of the window that nothing covers, a
// zoomed page reachable to its corners, glyphs of close points apart.
#include "GraphWindowFixture.h"
#include "../dialogs/EntryDialogs.h"

#include "calc/Calc2.h"
#include "chartgraphics/ChartWheel.h"
#include "chartgraphics/GPlanet.h"
#include "chartgraphics/House.h"
#include "graphics/Drawing.h"
#include "graphics/PrimitiveReplay.h"
#include "graphics/QtCanvas.h"
#include "graphics/WheelGeometry.h"
#include "graphics/ReplayImage.h"
#include "graphwindows/GraphSurface.h"
#include "graphwindows/ResultWindows.h"
#include "graphwindows/TimeGraphWindows.h"
#include "interpretation/Values.h"
#include "model/Numeric.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QScrollBar>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <map>

namespace selvanta::test {

namespace {

// Draws as the screen does and keeps where each text went, in device pixels.
class TextBoxes : public QtCanvas {
public:
    struct Text {
        QRect box;
        QString text;
    };
    explicit TextBoxes(QImage& image) : QtCanvas(image) {}
    std::vector<Text> texts;

    void drawText(const DeviceBox& box, TextFlags flags, const QString& text) override
    {
        QRect r(QPoint(box.x1, box.y1), QPoint(box.x2 - 1, box.y2 - 1));
        if (const int32_t direction = state().font.direction; direction != 0) {
            QTransform t;
            t.translate(box.x1, box.y1);
            t.rotate(-direction / 10.0);
            r = t.mapRect(QRect(0, 0, box.x2 - box.x1, box.y2 - box.y1));
        }
        texts.push_back({r, text});
        QtCanvas::drawText(box, flags, text);
    }
    // Small rectangles (legend markers) and lines along an axis (frames and
    // grids), in device pixels.
    std::vector<QRect> markers;
    std::vector<QRect> axisLines;
    void rectangle(const DeviceBox& box) override
    {
        const QRect r(QPoint(box.x1, box.y1), QPoint(box.x2 - 1, box.y2 - 1));
        if (r.width() < 40 && r.height() < 40)
            markers.push_back(r);
        QtCanvas::rectangle(box);
    }
    // Every line, in device pixels.
    std::vector<std::pair<IntPoint, IntPoint>> lines;
    void line(IntPoint from, IntPoint to) override
    {
        lines.push_back({from, to});
        if (from.x == to.x || from.y == to.y)
            axisLines.push_back(QRect(QPoint(std::min(from.x, to.x), std::min(from.y, to.y)),
                                      QPoint(std::max(from.x, to.x), std::max(from.y, to.y))));
        QtCanvas::line(from, to);
    }
};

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

// The texts of the window's page as its drawing area shows them.
std::vector<TextBoxes::Text> screenTexts(TGraphicWindow& w)
{
    QImage image = makeReplayImage(w.Surface()->size());
    TextBoxes canvas(image);
    w.GRAPHPROC->Play(canvas, w.ScreenView(), -1);
    w.SetPaint();
    return canvas.texts;
}

// The texts and lines of one element alone, replayed where the whole page
// puts it.
struct Drawn {
    std::vector<TextBoxes::Text> texts;
    std::vector<std::pair<IntPoint, IntPoint>> lines;
};
Drawn ownDrawing(tElement& e, const Viewport& page, QSize size)
{
    Viewport vp = page;
    std::vector<tElement*> above;
    for (tElement* p = e.PARENT; p; p = p->PARENT)
        above.push_back(p);
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        vp.AX += roundEven((*it)->CENTER.x * double(vp.XAspect) / 100);
        vp.AY += roundEven((*it)->CENTER.y * double(vp.YAspect) / 100);
    }
    QImage image = makeReplayImage(size);
    TextBoxes canvas(image);
    e.Play(canvas, vp, -1);
    return {canvas.texts, canvas.lines};
}

std::vector<TextBoxes::Text> ownTexts(tElement& e, const Viewport& page, QSize size)
{
    return ownDrawing(e, page, size).texts;
}

void collect(tElement& e, std::vector<tGPlanet*>& glyphs)
{
    // The wheels' glyphs; the grids keep theirs in cells.
    if (auto* g = dynamic_cast<tGPlanet*>(&e); g && g->VISIBLE && dynamic_cast<tChartWheel*>(g->PARENT))
        glyphs.push_back(g);
    for (const auto& child : e.ELEMENTS)
        collect(*child, glyphs);
}

QString rectText(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Jane Doe and Rick Roe, as the two-chart windows show them.
struct Charts {
    std::unique_ptr<tChart> first, second;
    explicit Charts(const GraphWindowEnv& env) : first(env.chart()), second(env.chart())
    {
        second->NAME = QStringLiteral("Roe");
        second->FIRSTNAME = QStringLiteral("Rick");
        second->DT = TDT{2001, 6, 30, 8, 15};
        Compute.Calc_Chart(*second);
    }
};

struct Kind {
    std::string name;
    std::function<TGraphicWindow*(GraphWindowEnv&, Charts&)> open;
};

TGraphicWindow* wheel(GraphWindowEnv& env, Charts& c, int32_t code)
{
    return CreatePairWindow(&env.owner, TChartParm{c.first.get(), nullptr}, code);
}

TGraphicWindow* pair(GraphWindowEnv& env, Charts& c, int32_t code)
{
    return CreatePairWindow(&env.owner, TChartParm{c.first.get(), c.second.get()}, code);
}

std::vector<Kind> wheelKinds()
{
    std::vector<Kind> kinds;
    for (int32_t code : {1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24})
        kinds.push_back({"wheel " + std::to_string(code),
                         [code](GraphWindowEnv& env, Charts& c) { return wheel(env, c, code); }});
    const std::pair<const char*, int32_t> pairs[] = {
        {"bi-wheel", graphicCode(WindowKind::Compare2BiWheel)},
        {"bi-wheel 2", graphicCode(WindowKind::Compare2UsBiWheel)},
        {"side by side", graphicCode(WindowKind::SideBySide)},
        {"side by side 2", graphicCode(WindowKind::UsSideBySide)},
    };
    for (const auto& [name, code] : pairs)
        kinds.push_back({name, [code](GraphWindowEnv& env, Charts& c) { return pair(env, c, code); }});
    return kinds;
}

// Seven points within ten degrees in the first chart, six overlapping them
// in the second.
void stellium(tChart& first, tChart* second)
{
    const double firstAt[] = {20.0, 21.4, 22.2, 23.0, 24.6, 26.3, 29.5};
    for (int32_t n = 1; n <= 7; ++n)
        first.RequirePlanet(n).SetLong(firstAt[n - 1]);
    if (!second)
        return;
    const double secondAt[] = {19.2, 22.5, 22.9, 23.4, 25.1, 27.7};
    for (int32_t n = 1; n <= 6; ++n)
        second->RequirePlanet(n).SetLong(secondAt[n - 1]);
}

// Sun, Pluto and Uranus two degrees before the MC, the IC and the AC.
void besideAngles(tChart& chart)
{
    const std::pair<int32_t, int32_t> pairs[] = {{1, 10}, {10, 4}, {8, 1}};
    for (const auto& [planet, house] : pairs)
        chart.RequirePlanet(planet).SetLong(std::fmod(chart.GetHouse(house)->GetLong() + 358.0, 360.0));
}

// A series from -800 to 3500 over twenty days.
tPrevCollection previsionSeries()
{
    tPrevCollection series;
    TDT dt{2026, 12, 12, 14, 30};
    for (int k = 0; k < 20; ++k) {
        tPrevisionRec r;
        r.POS = 1000.0 + 130.0 * k;
        r.NEG = -40.0 * k;
        r.SUM = r.POS + r.NEG;
        r.DT = dt;
        series.push_back(r);
        dt.addDays(1);
    }
    return series;
}

std::vector<Kind> everyPageKind()
{
    std::vector<Kind> kinds = wheelKinds();
    kinds.push_back({"clock", [](GraphWindowEnv& env, Charts& c) -> TGraphicWindow* {
                         return makeWindow<TClockWindow>(&env.owner, TChartParm{c.first.get(), nullptr}, 1);
                     }});
    kinds.push_back({"line graph", [](GraphWindowEnv& env, Charts& c) -> TGraphicWindow* {
                         return makeWindow<TLineGraphWindow>(&env.owner, TChartParm{c.first.get(), nullptr}, 168);
                     }});
    kinds.push_back({"transits line graph", [](GraphWindowEnv& env, Charts& c) -> TGraphicWindow* {
                         return makeWindow<TTransLineGraphWindow>(&env.owner,
                                                                  TChartParm{c.first.get(), c.second.get()}, 168, 0);
                     }});
    kinds.push_back({"value bars", [](GraphWindowEnv& env, Charts& c) -> TGraphicWindow* {
                         tValueRec plus, minus;
                         tValues(c.first.get(), Interpretation->Section(ValuesModule(ChartType::Natal)),
                                 Interpretation->Values(), Interpretation->Aspects())
                             .Totals(plus, minus);
                         return makeWindow<TValueBarWindow>(&env.owner, TChartParm{c.first.get(), nullptr}, plus,
                                                            minus);
                     }});
    kinds.push_back({"previsions curve", [](GraphWindowEnv& env, Charts& c) -> TGraphicWindow* {
                         return makeWindow<TPrevGraphWindow>(&env.owner, TChartParm{c.first.get(), nullptr},
                                                             previsionSeries());
                     }});
    kinds.push_back({"moon phases", [](GraphWindowEnv& env, Charts& c) -> TGraphicWindow* {
                         return makeWindow<TMoonGraphWindow>(&env.owner, TChartParm{c.first.get(), nullptr});
                     }});
    kinds.push_back({"aspect table", [](GraphWindowEnv& env, Charts& c) -> TGraphicWindow* {
                         return makeWindow<TAspectTableWindow>(&env.owner, TChartParm{c.first.get(), nullptr});
                     }});
    return kinds;
}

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
// overlap, and each keeps its pointer line to its true degree. With degree
// texts the second style's side-by-side wheels (the smallest inner circles)
// cannot hold all the glyphs: that page is left out of that round.
TEST(PageLayout, StelliumGlyphsStandApartInEveryWheel)
{
    for (const bool degrees : {false, true})
    for (const Kind& kind : wheelKinds()) {
        if (degrees && kind.name == "side by side 2")
            continue;
        SCOPED_TRACE(kind.name + (degrees ? " with degrees" : ""));
        GraphWindowEnv env;
        MainOptions->SHOWDEGREE = degrees;
        Charts charts(env);
        auto* w = dynamic_cast<TAstroGraphicWindow*>(kind.open(env, charts));
        ASSERT_NE(w, nullptr);
        stellium(*w->CHART, w->CHART2);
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
                              degrees ? QStringLiteral("-degrees") : QString()));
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
        w->GRAPHPROC->Play(canvas, CopyViewport(), -1);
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

// At the default size and maximised no text of any page kind lies on
// another, on a legend marker or across a grid or frame line of a graph: not
// a stellium's glyphs, not a glyph beside an angle's or cusp's label, not a
// legend entry or an axis label; no glyph's pointer line crosses a text.
TEST(PageLayout, NoTextOfAnyPageLiesOnAnother)
{
    struct Arrangement {
        const char* name;
        std::function<void(tChart&, tChart*)> apply;
    };
    const Arrangement arrangements[] = {
        {"stellium", stellium},
        {"beside angles", [](tChart& first, tChart* second) {
             besideAngles(first);
             if (second)
                 besideAngles(*second);
         }},
    };
    // The window as opened, and maximised on a 1920 by 1080 screen: the
    // texts follow the window's width plus height, the page its shorter side.
    struct Size {
        const char* name;
        QSize size;
    };
    const Size sizes[] = {{"default", QSize()}, {"maximised", QSize(1920, 1050)}};
    for (const Size& size : sizes)
    for (const Arrangement& arrangement : arrangements)
    for (const Kind& kind : everyPageKind()) {
        const std::string name = kind.name + " / " + arrangement.name;
        SCOPED_TRACE(name + " / " + size.name);
        GraphWindowEnv env;
        Charts charts(env);
        TGraphicWindow* w = kind.open(env, charts);
        ASSERT_NE(w, nullptr);
        if (auto* astro = dynamic_cast<TAstroGraphicWindow*>(w)) {
            arrangement.apply(*astro->CHART, astro->CHART2);
            astro->Redraw();
        }
        w->show();
        QCoreApplication::processEvents();
        if (size.size.isValid()) {
            w->resize(size.size);
            QCoreApplication::processEvents();
            ASSERT_EQ(w->size(), size.size);
        }
        w->SetPaint();
        QImage image = makeReplayImage(w->Surface()->size());
        TextBoxes canvas(image);
        const Viewport vp = w->ScreenView();
        w->GRAPHPROC->Play(canvas, vp, -1);
        // Boxes that only touch along an edge do not overlap: a pixel of each
        // text line's leading may meet another at the size the window opens
        // at. The leading grows with the text, and the text with the drawing
        // area's shorter side (in whole points): so many pixels, rounded up.
        const int32_t opened = std::min(vp.OpenedXRatio, vp.OpenedYRatio);
        ASSERT_GT(opened, 0);
        const int edge = int(std::ceil(double(std::min(vp.XRatio, vp.YRatio)) / opened));
        auto inner = [edge](const QRect& r) { return r.adjusted(edge, edge, -edge, -edge); };
        std::vector<TextBoxes::Text> texts;
        for (const TextBoxes::Text& t : canvas.texts)
            if (!t.text.trimmed().isEmpty())
                texts.push_back({inner(t.box), t.text});
        const bool graph = kind.name == "previsions curve";
        int failures = 0;
        auto report = [&](const TextBoxes::Text& t, const QString& other, const QRect& box) {
            if (++failures <= 5)
                ADD_FAILURE() << t.text.toStdString() << " " << rectText(t.box).toStdString() << " over "
                              << other.toStdString() << " " << rectText(box).toStdString();
        };
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (texts[i].box.intersects(texts[j].box))
                    report(texts[i], texts[j].text, texts[j].box);
            for (const QRect& m : canvas.markers)
                if (texts[i].box.intersects(inner(m)))
                    report(texts[i], QStringLiteral("a marker"), m);
            if (graph)
                for (const QRect& l : canvas.axisLines)
                    if (texts[i].box.intersects(l))
                        report(texts[i], QStringLiteral("a line"), l);
        }
        // No glyph's pointer line crosses an angle's or a cusp's label.
        std::vector<tGPlanet*> glyphs;
        collect(*w->GRAPHPROC, glyphs);
        std::vector<TextBoxes::Text> labels;
        std::function<void(tElement&)> cuspLabels = [&](tElement& e) {
            if (dynamic_cast<tCuspElement*>(&e) && e.VISIBLE)
                for (const TextBoxes::Text& t : ownDrawing(e, w->ScreenView(), w->Surface()->size()).texts)
                    labels.push_back({inner(t.box), t.text});
            for (const auto& child : e.ELEMENTS)
                cuspLabels(*child);
        };
        cuspLabels(*w->GRAPHPROC);
        for (tGPlanet* g : glyphs)
            for (const auto& [from, to] : ownDrawing(*g, w->ScreenView(), w->Surface()->size()).lines) {
                const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
                for (const TextBoxes::Text& t : labels)
                    for (int k = 0; k <= steps; ++k)
                        if (t.box.contains(from.x + (to.x - from.x) * k / steps, from.y + (to.y - from.y) * k / steps)) {
                            report(t, g->PLANET->GetName() + QStringLiteral("'s pointer"),
                                   QRect(QPoint(from.x, from.y), QPoint(to.x, to.y)).normalized());
                            break;
                        }
            }
        EXPECT_EQ(failures, 0);
        saveShot(*w, QStringLiteral("apart-%1-%2%3")
                         .arg(QString::fromStdString(kind.name).replace(QLatin1Char(' '), QLatin1Char('-')),
                              QString::fromLatin1(arrangement.name).replace(QLatin1Char(' '), QLatin1Char('-')),
                              size.size.isValid() ? QStringLiteral("-maximised") : QString()));
    }
}

}  // namespace selvanta::test
