// What a person can read of every kind of graphic page, for a stellium, a
// planet on an angle and an ordinary chart (and a bi-wheel pair of them), on
// the window as opened, maximised and in the exported picture: no text lies
// on another, and no line runs through a text.
#include "PageKinds.h"

#include "chartgraphics/House.h"
#include "chartgraphics/PageViewport.h"
#include "chartgraphics/TextElement.h"
#include "chartgraphics/USWheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace selvanta::test {

namespace {

// The charts of one round: born on the given days (the two-chart pages take
// the second as their other chart), or the fixture's charts with longitudes
// set once the window is open.
struct Arrangement {
    const char* name;
    const Birth* first = nullptr;
    const Birth* second = nullptr;
    std::function<void(tChart&, tChart*)> apply;
};

const Arrangement kArrangements[] = {
    {"stellium_chart", &kStelliumBirth, &kOnAngleBirth, nullptr},
    {"planet_on_an_angle", &kOnAngleBirth, &kOrdinaryBirth, nullptr},
    {"ordinary_chart", &kOrdinaryBirth, &kStelliumBirth, nullptr},
    {"seven_within_ten_degrees", nullptr, nullptr, stellium},
    {"beside_angles", nullptr, nullptr,
     [](tChart& first, tChart* second) {
         besideAngles(first);
         if (second)
             besideAngles(*second);
     }},
};

// Whether the segment from a to b runs through the rectangle, pixel by pixel.
bool crosses(IntPoint a, IntPoint b, const QRect& r)
{
    if (r.isEmpty() || !QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized().intersects(r.adjusted(-1, -1, 1, 1)))
        return false;
    const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
    for (int k = 0; k <= steps; ++k)
        if (r.contains(a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps))
            return true;
    return false;
}

// Distance in pixels from the rectangle to the segment.
double distance(const QRect& r, IntPoint a, IntPoint b)
{
    const int steps = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), 1});
    double best = 1e9;
    for (int k = 0; k <= steps; ++k) {
        const double x = a.x + double(b.x - a.x) * k / steps;
        const double y = a.y + double(b.y - a.y) * k / steps;
        const double ox = std::max({r.left() - x, 0.0, x - r.right()});
        const double oy = std::max({r.top() - y, 0.0, y - r.bottom()});
        best = std::min(best, std::hypot(ox, oy));
    }
    return best;
}

QString ownerName(const tElement* e)
{
    if (!e)
        return QStringLiteral("?");
    if (const auto* g = dynamic_cast<const tGPlanet*>(e))
        return g->PLANET->GetName();
    if (const auto* c = dynamic_cast<const tCuspElement*>(e))
        return c->HOUSE->GetName();
    return e->NAME;
}

// One replay of a page and what a person could not read on it.
class PageCheck {
public:
    PageCheck(tDrawing& page, const Viewport& vp, QSize size, bool graph, bool opened)
        : image_(makeReplayImage(size)), canvas_(image_), graph_(graph)
    {
        playTracked(page, vp, canvas_);
        // Boxes that only touch along an edge do not overlap: a pixel of each
        // text line's leading may meet another at the size the window opens
        // at. The leading grows with the text, and the text with the drawing
        // area's shorter side (in whole points): so many pixels, rounded up.
        edge_ = 1;
        if (opened) {
            const int32_t o = std::min(vp.OpenedXRatio, vp.OpenedYRatio);
            edge_ = int(std::ceil(double(std::min(vp.XRatio, vp.YRatio)) / std::max(o, 1)));
        }
        for (const TextBoxes::Text& t : canvas_.texts)
            if (!t.text.trimmed().isEmpty())
                texts_.push_back({inner(t.box), t.text, t.owner});
    }

    // No text on another, on a legend marker or (on a graph) across an axis.
    void textsApart()
    {
        for (size_t i = 0; i < texts_.size(); ++i) {
            for (size_t j = i + 1; j < texts_.size(); ++j)
                if (texts_[i].box.intersects(texts_[j].box))
                    report(texts_[i], texts_[j].text, texts_[j].box);
            for (const QRect& m : canvas_.markers)
                if (texts_[i].box.intersects(inner(m)))
                    report(texts_[i], QStringLiteral("a marker"), m);
            if (graph_)
                for (const QRect& l : canvas_.axisLines)
                    if (texts_[i].box.intersects(l))
                        report(texts_[i], QStringLiteral("a line"), l);
        }
    }

    // No line (cusp, angle and arrowhead, pointer, aspect, leader, curve)
    // through a text, its own element's included.
    void linesOffTexts()
    {
        for (const TextBoxes::Line& l : canvas_.lines)
            for (const TextBoxes::Text& t : texts_)
                if (crosses(l.from, l.to, t.box))
                    report(t, ownerName(l.owner) + QStringLiteral("'s line"),
                           QRect(QPoint(l.from.x, l.from.y), QPoint(l.to.x, l.to.y)).normalized());
    }

    // A cusp's label stands next to its own mark: no further from it than
    // two and a half times its width or height (the labels that stepped out
    // of a crowd along their line stood 2.7 to 3.5 times that far off).
    void cuspLabelsByTheirMarks()
    {
        std::map<const tElement*, QRect> labels;
        for (const TextBoxes::Text& t : canvas_.texts)
            if (dynamic_cast<const tCuspElement*>(t.owner))
                labels[t.owner] = labels[t.owner].united(t.box);
        for (const auto& [cusp, box] : labels) {
            double nearest = 1e9;
            for (const TextBoxes::Line& l : canvas_.lines)
                if (l.owner == cusp)
                    nearest = std::min(nearest, distance(box, l.from, l.to));
            if (nearest > 2.5 * std::max(box.width(), box.height()))
                report({box, ownerName(cusp), cusp},
                       QStringLiteral("%1 px from its own mark").arg(nearest), QRect());
        }
    }

    // The inner chart's cusp labels of the second-style bi-wheel stay inside
    // its outer circle, clear of the outer chart.
    void innerLabelsInside(const Viewport& vp)
    {
        std::map<const tElement*, Viewport> at;
        for (const TextBoxes::Text& t : canvas_.texts) {
            const auto* cusp = dynamic_cast<const tUSTwoHouse*>(t.owner);
            if (!cusp)
                continue;
            const auto* wheel = dynamic_cast<const tUSTwoWheel*>(cusp->PARENT);
            ASSERT_NE(wheel, nullptr);
            Viewport w = vp;
            for (const tElement* p = wheel; p; p = p->PARENT) {
                w.AX += roundEven(p->CENTER.x * double(vp.XAspect) / 100);
                w.AY += roundEven(p->CENTER.y * double(vp.YAspect) / 100);
            }
            const IntPoint c = devicePoint({0, 0}, w);
            const double r = LogToDevice(wheel->RADIUS2, vp.XRatio, vp.XAspect);
            for (const QPoint& p : {t.box.topLeft(), t.box.topRight(), t.box.bottomLeft(), t.box.bottomRight()})
                if (std::hypot(p.x() - c.x, p.y() - c.y) > r) {
                    report({t.box, t.text, t.owner}, QStringLiteral("outside the outer circle"), QRect());
                    break;
                }
        }
    }

    // The page's name and date lines of the exported picture keep the printed
    // page's margin, a twentieth of each side (they stood 3 to 7 px from the
    // edges).
    void pageTextsWithinTheMargin(QSize size)
    {
        const QRect inside(size.width() / 20, size.height() / 20, size.width() - 2 * (size.width() / 20),
                           size.height() - 2 * (size.height() / 20));
        for (const TextBoxes::Text& t : texts_)
            if (dynamic_cast<const tTextElement*>(t.owner) && !inside.contains(t.box))
                report(t, QStringLiteral("the margin"), inside);
    }

    int failures() const { return failures_; }

private:
    QRect inner(const QRect& r) const { return r.adjusted(edge_, edge_, -edge_, -edge_); }

    void report(const TextBoxes::Text& t, const QString& other, const QRect& box)
    {
        if (++failures_ <= 8)
            ADD_FAILURE() << t.text.toStdString() << " (" << ownerName(t.owner).toStdString() << ") "
                          << rectText(t.box).toStdString() << " under " << other.toStdString() << " "
                          << rectText(box).toStdString();
    }

    QImage image_;
    TextBoxes canvas_;
    bool graph_;
    int edge_ = 1;
    std::vector<TextBoxes::Text> texts_;
    int failures_ = 0;
};

using Round = std::tuple<size_t, bool>;  // arrangement, wheels (else the other pages)

class EveryPage : public ::testing::TestWithParam<Round> {};

}  // namespace

// At the default size, maximised and in the exported picture no text of any
// page kind lies on another, on a legend marker or across a grid or frame
// line of a graph, and no line runs through a text (a glyph, a label, a
// degree, a grid's heading): not in a stellium, not where a planet stands on
// an angle; an angle's label stands beside its arrow, a cusp's label by its
// mark, and the second-style bi-wheel's inner labels inside its outer
// circle. Each page is built once and replayed three times.
TEST_P(EveryPage, NoTextOrLineOfAnyPageLiesOnAText)
{
    const Arrangement& arrangement = kArrangements[std::get<0>(GetParam())];
    const bool wheels = std::get<1>(GetParam());
    const size_t wheelCount = wheelKinds().size();
    const std::vector<Kind> kinds = everyPageKind();
    for (size_t k = wheels ? 0 : wheelCount; k < (wheels ? wheelCount : kinds.size()); ++k) {
        const Kind& kind = kinds[k];
        SCOPED_TRACE(kind.name + " / " + arrangement.name);
        GraphWindowEnv env;
        Charts charts(env, arrangement.first, arrangement.second);
        TGraphicWindow* w = kind.open(env, charts);
        ASSERT_NE(w, nullptr);
        if (auto* astro = dynamic_cast<TAstroGraphicWindow*>(w); astro && arrangement.apply) {
            arrangement.apply(*astro->CHART, astro->CHART2);
            astro->Redraw();
        }
        w->show();
        QCoreApplication::processEvents();
        const bool graph = kind.name == "previsions curve";
        const bool usBiWheel = kind.name == "bi-wheel 2";
        auto checkAll = [usBiWheel](PageCheck& check, const Viewport& vp) {
            check.textsApart();
            check.linesOffTexts();
            check.cuspLabelsByTheirMarks();
            if (usBiWheel)
                check.innerLabelsInside(vp);
            EXPECT_EQ(check.failures(), 0);
        };
        // The window as opened, and maximised on a 1920 by 1080 screen: the
        // texts follow the window's width plus height, the page its shorter
        // side.
        const QString shot = QStringLiteral("lines-%1-%2")
                                 .arg(QString::fromStdString(kind.name).replace(QLatin1Char(' '), QLatin1Char('-')),
                                      QString::fromLatin1(arrangement.name));
        for (const QSize size : {QSize(), QSize(1920, 1050)}) {
            SCOPED_TRACE(size.isValid() ? "maximised" : "default");
            if (size.isValid()) {
                w->resize(size);
                QCoreApplication::processEvents();
                ASSERT_EQ(w->size(), size);
            }
            w->SetPaint();
            const Viewport vp = w->ScreenView();
            ASSERT_GT(std::min(vp.OpenedXRatio, vp.OpenedYRatio), 0);
            PageCheck check(*w->GRAPHPROC, vp, w->Surface()->size(), graph, true);
            checkAll(check, vp);
            saveShot(*w, shot + (size.isValid() ? QStringLiteral("-maximised") : QString()));
        }
        {
            SCOPED_TRACE("exported");
            const Viewport vp = ExportViewport(w->FORMAT, 2000);
            PageCheck check(*w->GRAPHPROC, vp, ExportSize(w->FORMAT, 2000), graph, false);
            check.pageTextsWithinTheMargin(ExportSize(w->FORMAT, 2000));
            checkAll(check, vp);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, EveryPage,
                         ::testing::Combine(::testing::Range(size_t(0), std::size(kArrangements)), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Round>& info) {
                             return std::string(kArrangements[std::get<0>(info.param)].name)
                                    + (std::get<1>(info.param) ? "_wheels" : "_other_pages");
                         });

}  // namespace selvanta::test
