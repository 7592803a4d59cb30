#pragma once

// Every kind of graphic page, opened on a pair of charts, and a canvas that
// keeps where each text and line of a page went: what the page-layout tests
// share.
#include "GraphWindowFixture.h"

#include "calc/Calc2.h"
#include "chartgraphics/ChartWheel.h"
#include "chartgraphics/GPlanet.h"
#include "graphics/Drawing.h"
#include "graphics/PrimitiveReplay.h"
#include "graphics/QtCanvas.h"
#include "graphics/ReplayImage.h"
#include "graphwindows/GraphSurface.h"
#include "graphwindows/ResultWindows.h"
#include "graphwindows/TimeGraphWindows.h"
#include "interpretation/Values.h"
#include "model/Numeric.h"

#include <QAction>
#include <QMenu>
#include <QRect>
#include <QTransform>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace selvanta::test {

// Draws as the screen does and keeps where each text and line went, in
// device pixels, with the element that drew it (when replayed through
// playTracked).
class TextBoxes : public QtCanvas {
public:
    struct Text {
        QRect box;
        QString text;
        const tElement* owner = nullptr;
    };
    struct Line {
        IntPoint from, to;
        const tElement* owner = nullptr;
    };
    explicit TextBoxes(QImage& image) : QtCanvas(image) {}
    std::vector<Text> texts;
    // Small rectangles (legend markers) and lines along an axis (frames and
    // grids), in device pixels.
    std::vector<QRect> markers;
    std::vector<QRect> axisLines;
    // Every rectangle, however large.
    std::vector<QRect> boxes;
    // Every line.
    std::vector<Line> lines;
    // Filled pie slices, with how many texts were drawn before each.
    struct Slice {
        QRect box;
        IntPoint radial1, radial2;
        size_t textsBefore;
    };
    std::vector<Slice> slices;
    const tElement* owner = nullptr;

    void drawText(const DeviceBox& box, TextFlags flags, const QString& text) override
    {
        QRect r(QPoint(box.x1, box.y1), QPoint(box.x2 - 1, box.y2 - 1));
        if (const int32_t direction = state().font.direction; direction != 0) {
            QTransform t;
            t.translate(box.x1, box.y1);
            t.rotate(-direction / 10.0);
            r = t.mapRect(QRect(0, 0, box.x2 - box.x1, box.y2 - box.y1));
        }
        texts.push_back({r, text, owner});
        QtCanvas::drawText(box, flags, text);
    }
    void rectangle(const DeviceBox& box) override
    {
        const QRect r(QPoint(box.x1, box.y1), QPoint(box.x2 - 1, box.y2 - 1));
        if (r.width() < 40 && r.height() < 40)
            markers.push_back(r);
        boxes.push_back(r);
        QtCanvas::rectangle(box);
    }
    void pie(const DeviceBox& box, IntPoint radial1, IntPoint radial2) override
    {
        slices.push_back({QRect(QPoint(box.x1, box.y1), QPoint(box.x2 - 1, box.y2 - 1)), radial1, radial2, texts.size()});
        QtCanvas::pie(box, radial1, radial2);
    }
    void line(IntPoint from, IntPoint to) override
    {
        lines.push_back({from, to, owner});
        if (from.x == to.x || from.y == to.y)
            axisLines.push_back(QRect(QPoint(std::min(from.x, to.x), std::min(from.y, to.y)),
                                      QPoint(std::max(from.x, to.x), std::max(from.y, to.y))));
        QtCanvas::line(from, to);
    }
};

// Replays the element and its children as tElement::Play does, telling the
// canvas which element draws.
inline void playTracked(tElement& e, Viewport vp, TextBoxes& canvas)
{
    if (!e.VISIBLE)
        return;
    vp.AX = checkedInt32(int64_t(vp.AX) + roundEven(e.CENTER.x * double(vp.XAspect) / 100));
    vp.AY = checkedInt32(int64_t(vp.AY) + roundEven(e.CENTER.y * double(vp.YAspect) / 100));
    ReplayArgs args;
    args.vp = vp;
    canvas.owner = &e;
    for (const Primitive& p : e.DISPLAY)
        replayPrimitive(p, e, canvas, args);
    for (const auto& child : e.ELEMENTS)
        playTracked(*child, vp, canvas);
}

// The texts of the window's page as its drawing area shows them.
inline std::vector<TextBoxes::Text> screenTexts(TGraphicWindow& w)
{
    QImage image = makeReplayImage(w.Surface()->size());
    TextBoxes canvas(image);
    w.GRAPHPROC->Play(canvas, w.ScreenView(), -1);
    w.SetPaint();
    return canvas.texts;
}

// The texts of one element alone, replayed where the whole page puts it.
inline std::vector<TextBoxes::Text> ownTexts(tElement& e, const Viewport& page, QSize size)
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
    return canvas.texts;
}

// The wheels' glyphs; the grids keep theirs in cells.
inline void collect(tElement& e, std::vector<tGPlanet*>& glyphs)
{
    if (auto* g = dynamic_cast<tGPlanet*>(&e); g && g->VISIBLE && dynamic_cast<tChartWheel*>(g->PARENT))
        glyphs.push_back(g);
    for (const auto& child : e.ELEMENTS)
        collect(*child, glyphs);
}

inline QString rectText(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A birth as the chart dialog takes it: local time, the time zone as hours
// west of Greenwich (hours.minutes), latitude north and longitude west in
// degrees.minutes.
struct Birth {
    TDT dt;
    double adjust;
    double lt;
    double lg;
    const char* place;
};

// Seven bodies in Aquarius, the MC at 7 degrees Aquarius.
inline constexpr Birth kStelliumBirth{{1962, 2, 5, 12, 0}, -5.30, 28.36, -77.12, "New Delhi"};
// The Sun at 23 Pisces 52, the AC at 24 Pisces 30.
inline constexpr Birth kOnAngleBirth{{1985, 3, 14, 6, 10}, 6.0, 41.52, 87.39, "Chicago"};
inline constexpr Birth kOrdinaryBirth{{1985, 3, 14, 9, 20}, 6.0, 41.52, 87.39, "Chicago"};
// Sun, Mercury, Venus, Jupiter and Saturn in Taurus, the Moon and Mars at
// 0 Gemini.
inline constexpr Birth kFiveInOneSignBirth{{2000, 5, 5, 10, 0}, -3.0, 55.45, -37.37, "Moscow"};
// Venus 0 deg 01' before the MC.
inline constexpr Birth kOnTheMcBirth{{1977, 10, 2, 10, 46}, 0.0, 38.43, 9.08, "Lisbon"};
// Sun, Moon, Mercury, Venus and Mars in Scorpio, Neptune at 1 Capricorn 46,
// Jupiter at 9 Aquarius 22.
inline constexpr Birth kScorpioGroupBirth{{1985, 11, 10, 7, 30}, -11.0, -37.49, -144.58, "Melbourne"};
// At 64 deg N: Uranus and Neptune within a minute of each other.
inline constexpr Birth kFarNorthBirth{{1993, 8, 17, 14, 20}, 0.0, 64.08, 21.56, "Reykjavik"};

inline void setBirth(tChart& c, const Birth& b)
{
    c.DT = b.dt;
    c.ADJUST = b.adjust;
    c.LT = b.lt;
    c.LG = b.lg;
    c.BIRTHPLACE = QString::fromLatin1(b.place);
    Compute.Calc_Chart(c);
}

// Jane Doe and Rick Roe, as the two-chart windows show them; born as given,
// else on the fixture's days.
struct Charts {
    std::unique_ptr<tChart> first, second;
    explicit Charts(const GraphWindowEnv& env, const Birth* firstBirth = nullptr, const Birth* secondBirth = nullptr)
        : first(env.chart()), second(env.chart())
    {
        second->NAME = QStringLiteral("Roe");
        second->FIRSTNAME = QStringLiteral("Rick");
        second->DT = TDT{2001, 6, 30, 8, 15};
        Compute.Calc_Chart(*second);
        if (firstBirth)
            setBirth(*first, *firstBirth);
        if (secondBirth)
            setBirth(*second, *secondBirth);
    }
};

struct Kind {
    std::string name;
    std::function<TGraphicWindow*(GraphWindowEnv&, Charts&)> open;
};

inline TGraphicWindow* wheel(GraphWindowEnv& env, Charts& c, int32_t code)
{
    return CreatePairWindow(&env.owner, TChartParm{c.first.get(), nullptr}, code);
}

inline TGraphicWindow* pair(GraphWindowEnv& env, Charts& c, int32_t code)
{
    return CreatePairWindow(&env.owner, TChartParm{c.first.get(), c.second.get()}, code);
}

inline std::vector<Kind> wheelKinds()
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
inline void stellium(tChart& first, tChart* second)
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

// Every point of both charts shown: the asteroids, the parts and the house
// rulers too.
inline void everyPointShown(tChart& first, tChart* second)
{
    for (tChart* c : {&first, second})
        if (c)
            for (int32_t i = 1; i <= c->GetCount(); ++i)
                c->GetItems(i).SHOWPLANET = true;
}

// Sun, Pluto and Uranus two degrees before the MC, the IC and the AC.
inline void besideAngles(tChart& chart)
{
    const std::pair<int32_t, int32_t> pairs[] = {{1, 10}, {10, 4}, {8, 1}};
    for (const auto& [planet, house] : pairs)
        chart.RequirePlanet(planet).SetLong(std::fmod(chart.GetHouse(house)->GetLong() + 358.0, 360.0));
}

// A series from -800 to 3500 over twenty days.
inline tPrevCollection previsionSeries()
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

// A window of the first chart's natal life-area values.
template <class Window>
TGraphicWindow* valuesWindow(GraphWindowEnv& env, Charts& c)
{
    tValueRec plus, minus;
    tValues(c.first.get(), Interpretation->Section(ValuesModule(ChartType::Natal)), Interpretation->Values(),
            Interpretation->Aspects())
        .Totals(plus, minus);
    return makeWindow<Window>(&env.owner, TChartParm{c.first.get(), nullptr}, plus, minus);
}

inline std::vector<Kind> everyPageKind()
{
    std::vector<Kind> kinds = wheelKinds();
    kinds.push_back({"clock", [](GraphWindowEnv& env, Charts& c) -> TGraphicWindow* {
                         auto* w = makeWindow<TClockWindow>(&env.owner, TChartParm{c.first.get(), nullptr}, 1);
                         // Paused from its menu: a running clock steps on every
                         // four seconds, and a slow look at its page would see
                         // the next minute's chart (and lose a round's set
                         // longitudes) at one size and not at another.
                         w->ClockMenu()->findChild<QAction*>(QStringLiteral("PauseItem"))->trigger();
                         return w;
                     }});
    kinds.push_back({"line graph", [](GraphWindowEnv& env, Charts& c) -> TGraphicWindow* {
                         return makeWindow<TLineGraphWindow>(&env.owner, TChartParm{c.first.get(), nullptr}, 168);
                     }});
    kinds.push_back({"transits line graph", [](GraphWindowEnv& env, Charts& c) -> TGraphicWindow* {
                         return makeWindow<TTransLineGraphWindow>(&env.owner,
                                                                  TChartParm{c.first.get(), c.second.get()}, 168, 0);
                     }});
    kinds.push_back({"value bars", valuesWindow<TValueBarWindow>});
    kinds.push_back({"value pie", valuesWindow<TValuePieWindow>});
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

}  // namespace selvanta::test
