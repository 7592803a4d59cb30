// What a person can read of every kind of graphic page, for a stellium, a
// planet on an angle and an ordinary chart (and a bi-wheel pair of them), on
// the window as opened, at sizes in between, maximised and in the exported
// picture: no text lies on another, and no line runs through a text.
#include "PageKinds.h"

#include "chartgraphics/House.h"
#include "chartgraphics/PageViewport.h"
#include "chartgraphics/TextElement.h"
#include "chartgraphics/USWheel.h"
#include "chartgraphics/LineGrid.h"
#include "chartgraphics/VPie.h"
#include "storage/Language.h"

#include "graphics/PieAngles.h"

#include <gtest/gtest.h>

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <tuple>

namespace selvanta::test {

namespace {

// The charts of one round: born on the given days (the two-chart pages take
// the second as their other chart), or the fixture's charts with longitudes
// set once the window is open. With every point shown (a crowd of thirty
// glyphs on a wheel) the round holds the texts alone: the pointers of so
// large a crowd do not yet keep apart.
struct Arrangement {
    const char* name;
    const Birth* first = nullptr;
    const Birth* second = nullptr;
    std::function<void(tChart&, tChart*)> apply;
    bool everyPoint = false;
};

const Arrangement kArrangements[] = {
    {"stellium_chart", &kStelliumBirth, &kOnAngleBirth, nullptr},
    {"planet_on_an_angle", &kOnAngleBirth, &kOrdinaryBirth, nullptr},
    {"ordinary_chart", &kOrdinaryBirth, &kStelliumBirth, nullptr},
    {"seven_within_ten_degrees", nullptr, nullptr, stellium},
    {"five_in_one_sign", &kFiveInOneSignBirth, &kOnTheMcBirth, nullptr},
    {"venus_on_the_mc", &kOnTheMcBirth, &kFarNorthBirth, nullptr},
    {"far_north", &kFarNorthBirth, &kFiveInOneSignBirth, nullptr},
    {"scorpio_group", &kScorpioGroupBirth, &kStelliumBirth, nullptr},
    {"beside_angles", nullptr, nullptr,
     [](tChart& first, tChart* second) {
         besideAngles(first);
         if (second)
             besideAngles(*second);
     }},
    {"every_point_shown", nullptr, nullptr,
     [](tChart& first, tChart* second) {
         stellium(first, second);
         everyPointShown(first, second);
     },
     true},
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


// Distance in pixels from the point to the segment.
double pointToSegment(double x, double y, IntPoint a, IntPoint b)
{
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 == 0 ? 0 : std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

// Whether the segments a and b cross or touch.
bool segmentsMeet(IntPoint a1, IntPoint a2, IntPoint b1, IntPoint b2)
{
    auto side = [](IntPoint p, IntPoint q, IntPoint r) {
        const int64_t v = int64_t(q.x - p.x) * (r.y - p.y) - int64_t(q.y - p.y) * (r.x - p.x);
        return (v > 0) - (v < 0);
    };
    const int d1 = side(b1, b2, a1), d2 = side(b1, b2, a2), d3 = side(a1, a2, b1), d4 = side(a1, a2, b2);
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return pointToSegment(a1.x, a1.y, b1, b2) < 1 || pointToSegment(a2.x, a2.y, b1, b2) < 1
           || pointToSegment(b1.x, b1.y, a1, a2) < 1 || pointToSegment(b2.x, b2.y, a1, a2) < 1;
}

QString ownerName(const tElement* e);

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
        // at. The leading grows with the text, and the text with the page
        // (in whole points): so many pixels, rounded up.
        edge_ = 1;
        if (opened)
            edge_ = int(std::ceil(vp.PageGrowth));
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
        for (const auto& [cusp, box] : cuspLabels(true)) {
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

    // A glyph's pointer runs over no other pointer, arrow or cusp line, and
    // along none of them: nowhere nearer than a line's width and a gap
    // (away from the other's ends). Two pointers whose bodies' places (a
    // curve's start on the line graphs) lie closer than that gap start as
    // close as the places. On the line graphs the pointers are the glyphs'
    // lines left of the grid.
    void pointersClear(const Viewport& vp)
    {
        constexpr double kApart = 4;  // a pixel's line and three pixels' gap
        const std::vector<TextBoxes::Line> pointers = pointerLines();
        auto place = [&](const tElement* e) {
            const auto* g = dynamic_cast<const tGPlanet*>(e);
            Viewport at = vp;
            for (const tElement* p = g->PARENT; p; p = p->PARENT) {
                at.AX += roundEven(p->CENTER.x * double(vp.XAspect) / 100);
                at.AY += roundEven(p->CENTER.y * double(vp.YAspect) / 100);
            }
            return devicePoint(g->STARTPOINT, at);
        };
        auto placesApart = [&](const tElement* a, const tElement* b) {
            const IntPoint pa = place(a), pb = place(b);
            return std::hypot(pa.x - pb.x, pa.y - pb.y);
        };
        // A line's end is one where its drawn line ends, not a joint with
        // the next piece of its owner's: a lane drawn in short chords has
        // its joints all along it.
        auto joined = [&](IntPoint e, const TextBoxes::Line& self) {
            const std::vector<TextBoxes::Line>& lines = dynamic_cast<const tGPlanet*>(self.owner) ? pointers : canvas_.lines;
            return std::any_of(lines.begin(), lines.end(), [&](const TextBoxes::Line& l) {
                return &l != &self && l.owner == self.owner
                       && (std::hypot(e.x - l.from.x, e.y - l.from.y) <= 1 || std::hypot(e.x - l.to.x, e.y - l.to.y) <= 1);
            });
        };
        std::map<const TextBoxes::Line*, std::pair<bool, bool>> freeEnds;
        constexpr double kEnds = 8;
        auto nearEnd = [&](double x, double y, const TextBoxes::Line& l) {
            auto it = freeEnds.find(&l);
            if (it == freeEnds.end())
                it = freeEnds.emplace(&l, std::pair{!joined(l.from, l), !joined(l.to, l)}).first;
            return (it->second.first && std::hypot(x - l.from.x, y - l.from.y) < kEnds)
                   || (it->second.second && std::hypot(x - l.to.x, y - l.to.y) < kEnds);
        };
        for (const TextBoxes::Line& p : pointers) {
            const int steps = std::max({std::abs(p.to.x - p.from.x), std::abs(p.to.y - p.from.y), 1});
            const IntPoint start = place(p.owner);
            // Within two ends' reach of its place a pointer may come as
            // close to another as STARTAPART.
            auto clash = [&](const TextBoxes::Line& o, double apart, double startApart) {
                for (int k = 0; k <= steps; ++k) {
                    const double x = p.from.x + double(p.to.x - p.from.x) * k / steps;
                    const double y = p.from.y + double(p.to.y - p.from.y) * k / steps;
                    const double gap = std::hypot(x - start.x, y - start.y) < 2 * kEnds ? startApart : apart;
                    if (!nearEnd(x, y, o) && pointToSegment(x, y, o.from, o.to) < gap)
                        return true;
                }
                return false;
            };
            for (const TextBoxes::Line& o : pointers) {
                // Lines whose ends are rounded to whole pixels start up to a
                // pixel closer than the places they start from.
                const double places = placesApart(p.owner, o.owner);
                if (places <= kApart)
                    continue;
                if (o.owner != p.owner && clash(o, kApart, std::min(kApart, places - 1)))
                    reportLines(p, o, QStringLiteral("pointer"));
            }
            for (const TextBoxes::Line& o : canvas_.lines)
                if (dynamic_cast<const tCuspElement*>(o.owner) && clash(o, 2, 2))
                    reportLines(p, o, QStringLiteral("line"));
        }
    }

    // Every glyph of a wheel spread away from its body's place keeps a
    // pointer: one left out whole where lines or texts stood in its way
    // leaves the glyph with no place.
    void pointersKept()
    {
        std::vector<const tGPlanet*> glyphs;
        for (const TextBoxes::Text& t : canvas_.texts)
            if (const auto* g = dynamic_cast<const tGPlanet*>(t.owner);
                g && spreadOnAWheel(*g) && std::find(glyphs.begin(), glyphs.end(), g) == glyphs.end())
                glyphs.push_back(g);
        for (const tGPlanet* g : glyphs)
            if (!g->PointerLines().empty()
                && std::none_of(canvas_.lines.begin(), canvas_.lines.end(),
                                [&](const TextBoxes::Line& l) { return l.owner == g; }))
                report({QRect(), ownerName(g), g}, QStringLiteral("no pointer drawn"), QRect());
    }

    // Every glyph that stands apart from its body's place, spread or not,
    // keeps a pointer that can be followed to it: some piece of what is
    // drawn of it comes within one glyph box of the glyph (the box as
    // drawn, its degree's included, grown on every side by its longer
    // side). A pointer cut short, or left out whole beside a line or a
    // label, leaves the glyph without its place. On the line graphs a
    // pointer is what a glyph draws left of the grid (a straight one ends on
    // the grid's edge).
    void pointersReachGlyphs(const Viewport& vp) { followPointers(vp, true); }

    // ... and back to its place: some piece of it comes within a glyph's
    // height of the body's degree (on any circle along it) or the curve's
    // start. A pointer cut away beside its degree, where a sign's glyph or a
    // cusp stood, is a dash a reader cannot take back to a place.
    void pointersReachPlaces(const Viewport& vp) { followPointers(vp, false); }

private:
    void followPointers(const Viewport& vp, bool toGlyphs)
    {
        const int gridLeft = leftOfGrid();
        std::vector<TextBoxes::Line> pointers;
        for (const TextBoxes::Line& l : canvas_.lines)
            if (const auto* g = dynamic_cast<const tGPlanet*>(l.owner);
                g && (dynamic_cast<const tLineGrid*>(g->PARENT) ? std::min(l.from.x, l.to.x) < gridLeft
                                                                 : dynamic_cast<const tChartWheel*>(g->PARENT) != nullptr))
                pointers.push_back(l);
        struct Glyph {
            const tGPlanet* g;
            QRect box;
            int height;  // of its tallest text
        };
        std::vector<Glyph> glyphs;
        for (const TextBoxes::Text& t : canvas_.texts) {
            const auto* g = dynamic_cast<const tGPlanet*>(t.owner);
            if (!g || t.text.trimmed().isEmpty())
                continue;
            const auto it = std::find_if(glyphs.begin(), glyphs.end(), [&](const Glyph& e) { return e.g == g; });
            if (it == glyphs.end()) {
                glyphs.push_back({g, t.box, t.box.height()});
            } else {
                it->box = it->box.united(t.box);
                it->height = std::max(it->height, t.box.height());
            }
        }
        for (const auto& [g, box, height] : glyphs) {
            const std::vector<RoomLine> path = g->PointerLines();
            if (path.empty() || !(dynamic_cast<const tChartWheel*>(g->PARENT) || dynamic_cast<const tLineGrid*>(g->PARENT)))
                continue;
            const int grow = std::max(box.width(), box.height());
            const QRect reach = box.adjusted(-grow, -grow, grow, grow);
            // The body's place: the end of the pointer's way away from the glyph.
            const IntPoint a = devicePlace(*g, path.front().from, vp), b = devicePlace(*g, path.back().to, vp);
            const QPoint middle = box.center();
            const IntPoint place = std::hypot(a.x - middle.x(), a.y - middle.y()) >= std::hypot(b.x - middle.x(), b.y - middle.y()) ? a : b;
            if (reach.contains(place.x, place.y))
                continue;
            // On a wheel the place is the body's degree: a pointer may leave
            // from any circle along it.
            const bool onWheel = dynamic_cast<const tChartWheel*>(g->PARENT) != nullptr;
            const IntPoint centre = devicePlace(*g, {0, 0}, vp);
            const double along = std::hypot(place.x - centre.x, place.y - centre.y);
            const double ux = (place.x - centre.x) / along, uy = (place.y - centre.y) / along;
            auto offPlace = [&](const TextBoxes::Line& l) {
                if (!onWheel)
                    return pointToSegment(place.x, place.y, l.from, l.to);
                double best = 1e9;
                const int steps = std::max({std::abs(l.to.x - l.from.x), std::abs(l.to.y - l.from.y), 1});
                for (int k = 0; k <= steps; ++k) {
                    const double x = l.from.x + double(l.to.x - l.from.x) * k / steps - centre.x;
                    const double y = l.from.y + double(l.to.y - l.from.y) * k / steps - centre.y;
                    const double t = x * ux + y * uy;
                    if (t > 0.6 * along && t < 1.4 * along)
                        best = std::min(best, std::fabs(x * uy - y * ux));
                }
                return best;
            };
            double nearest = 1e9, fromPlace = 1e9;
            for (const TextBoxes::Line& l : pointers)
                if (l.owner == g) {
                    nearest = std::min(nearest, distance(box, l.from, l.to));
                    fromPlace = std::min(fromPlace, offPlace(l));
                }
            if (nearest > 1e8) {
                if (toGlyphs && !spreadOnAWheel(*g))  // else pointersKept tells
                    report({box, ownerName(g), g}, QStringLiteral("no pointer drawn"), QRect());
            } else if (toGlyphs) {
                if (std::none_of(pointers.begin(), pointers.end(), [&](const TextBoxes::Line& l) {
                        return l.owner == g && crosses(l.from, l.to, reach);
                    }))
                    report({box, ownerName(g), g}, QStringLiteral("its pointer ending %1 px from it").arg(nearest), reach);
            } else if (fromPlace > height)
                report({box, ownerName(g), g},
                       QStringLiteral("its pointer starting %1 px from its place").arg(int(std::lround(fromPlace))),
                       QRect(QPoint(place.x - height, place.y - height), QPoint(place.x + height, place.y + height)));
        }
    }

public:
    // Nothing stands between a cusp's or an angle's label and its own line:
    // no other line crosses the shortest way from the one to the other.
    void nothingBetweenLabelAndLine()
    {
        for (const auto& [cusp, box] : cuspLabels(false)) {
            double best = 1e9;
            IntPoint from{}, to{};
            for (const TextBoxes::Line& l : canvas_.lines) {
                if (l.owner != cusp)
                    continue;
                const int steps = std::max({std::abs(l.to.x - l.from.x), std::abs(l.to.y - l.from.y), 1});
                for (int k = 0; k <= steps; ++k) {
                    const int x = l.from.x + (l.to.x - l.from.x) * k / steps;
                    const int y = l.from.y + (l.to.y - l.from.y) * k / steps;
                    const int bx = std::clamp(x, box.left(), box.right()), by = std::clamp(y, box.top(), box.bottom());
                    if (const double d = std::hypot(x - bx, y - by); d < best) {
                        best = d;
                        from = {bx, by};
                        to = {x, y};
                    }
                }
            }
            if (best > 1e8 || best < 2)
                continue;
            for (const TextBoxes::Line& l : canvas_.lines)
                if (l.owner != cusp && segmentsMeet(from, to, l.from, l.to)) {
                    report({box, ownerName(cusp), cusp}, ownerName(l.owner) + QStringLiteral("'s line between it and its own"),
                           QRect(QPoint(l.from.x, l.from.y), QPoint(l.to.x, l.to.y)).normalized());
                    break;
                }
        }
    }

    // No text is painted over by a slice drawn after it.
    void textsNotPaintedOver()
    {
        for (const TextBoxes::Slice& s : canvas_.slices) {
            const PieAngles a = pieAngles({s.box.left(), s.box.top(), s.box.right() + 1, s.box.bottom() + 1},
                                          s.radial1, s.radial2);
            QPainterPath path;
            path.moveTo(QRectF(s.box).center());
            path.arcTo(QRectF(s.box), a.start16 / 16.0, a.span16 / 16.0);
            path.closeSubpath();
            for (size_t i = 0; i < s.textsBefore; ++i) {
                const TextBoxes::Text& t = canvas_.texts[i];
                if (!t.text.trimmed().isEmpty() && path.intersects(QRectF(inner(t.box))))
                    report({t.box, t.text, t.owner}, QStringLiteral("a slice painted after it"), s.box);
            }
        }
    }

    // Each of the names is drawn, alone or ahead of a value.
    void drawn(const QStringList& wanted)
    {
        for (const QString& w : wanted)
            if (std::none_of(texts_.begin(), texts_.end(), [&](const TextBoxes::Text& t) {
                    return t.text == w || t.text.startsWith(w + QLatin1Char(' '));
                }))
                report({QRect(), w, nullptr}, QStringLiteral("never drawn"), QRect());
    }

    // A large rectangle (a bar) keeps a gap of three pixels from every text.
    void boxesClearOfTexts()
    {
        for (const QRect& b : canvas_.boxes)
            if (!(b.width() < 40 && b.height() < 40))
                for (const TextBoxes::Text& t : texts_)
                    if (t.box.adjusted(-3, -3, 3, 3).intersects(b))
                        report(t, QStringLiteral("a bar"), b);
    }

    // Every text of the page within the printed page's margin.
    void allTextsWithinTheMargin(QSize size)
    {
        const QRect inside(size.width() / 20, size.height() / 20, size.width() - 2 * (size.width() / 20),
                           size.height() - 2 * (size.height() / 20));
        for (const TextBoxes::Text& t : texts_)
            if (!inside.contains(t.box))
                report(t, QStringLiteral("the margin"), inside);
    }

    int failures() const { return failures_; }

private:
    // Each cusp's or angle's label, its texts (blank ones too or not) in one
    // box, in the order drawn: keyed by the elements' addresses, the reports
    // past the eighth came out in another order from run to run.
    std::vector<std::pair<const tElement*, QRect>> cuspLabels(bool blanks) const
    {
        std::vector<std::pair<const tElement*, QRect>> labels;
        for (const TextBoxes::Text& t : canvas_.texts) {
            if (!dynamic_cast<const tCuspElement*>(t.owner) || (!blanks && t.text.trimmed().isEmpty()))
                continue;
            const auto it = std::find_if(labels.begin(), labels.end(), [&](const auto& l) { return l.first == t.owner; });
            if (it == labels.end())
                labels.emplace_back(t.owner, t.box);
            else
                it->second = it->second.united(t.box);
        }
        return labels;
    }

    // The left edge of a line graph's grid (else far off to the right).
    int leftOfGrid() const
    {
        int gridLeft = std::numeric_limits<int>::max();
        for (const TextBoxes::Line& l : canvas_.lines)
            if (dynamic_cast<const tLineGrid*>(l.owner))
                gridLeft = std::min({gridLeft, l.from.x, l.to.x});
        return gridLeft;
    }

    // Whether the glyph stands on a wheel, spread from its degree.
    static bool spreadOnAWheel(const tGPlanet& g)
    {
        auto angle = [](IntPoint p) { return std::atan2(double(p.y), -double(p.x)); };
        return dynamic_cast<const tChartWheel*>(g.PARENT)
               && std::fabs(std::remainder(angle(g.CENTER) - angle(g.STARTPOINT), 2 * std::numbers::pi)) >= 1e-3;
    }

    // A point of the glyph's owner, in device pixels.
    static IntPoint devicePlace(const tGPlanet& g, IntPoint p, const Viewport& vp)
    {
        Viewport at = vp;
        for (const tElement* e = g.PARENT; e; e = e->PARENT) {
            at.AX += roundEven(e->CENTER.x * double(vp.XAspect) / 100);
            at.AY += roundEven(e->CENTER.y * double(vp.YAspect) / 100);
        }
        return devicePoint(p, at);
    }

    std::vector<TextBoxes::Line> pointerLines() const
    {
        const int gridLeft = leftOfGrid();
        std::vector<TextBoxes::Line> pointers;
        for (const TextBoxes::Line& l : canvas_.lines) {
            const auto* g = dynamic_cast<const tGPlanet*>(l.owner);
            if (!g)
                continue;
            if (dynamic_cast<const tLineGrid*>(g->PARENT) ? std::max(l.from.x, l.to.x) <= gridLeft
                                                            : dynamic_cast<const tChartWheel*>(g->PARENT) != nullptr)
                pointers.push_back(l);
        }
        return pointers;
    }

    void reportLines(const TextBoxes::Line& p, const TextBoxes::Line& o, const QString& what)
    {
        const QRect r = QRect(QPoint(p.from.x, p.from.y), QPoint(p.to.x, p.to.y)).normalized();
        report({r, ownerName(p.owner) + QStringLiteral("'s pointer"), p.owner},
               ownerName(o.owner) + QStringLiteral("'s ") + what,
               QRect(QPoint(o.from.x, o.from.y), QPoint(o.to.x, o.to.y)).normalized());
    }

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

namespace {

// The page kinds whose pointers still run beside another pointer or line
// somewhere in the rounds (nothing stands between a label and its own line
// on any kind, and every glyph spread from its place keeps a pointer): the
// inward styles' lanes of a group run 2-3 px apart round the circle.
const char* const kPointersNotYetClear[] = {
    "wheel 2",  "wheel 11", "wheel 12", "wheel 13",   "wheel 14",     "wheel 22",
    "wheel 23", "wheel 24", "bi-wheel 2", "side by side", "side by side 2",
};

// The page kinds, clear otherwise, where some glyph cannot yet be reached
// by its pointer: a cusp's label stands between it and its way in, and the
// pointers beside it leave no room to pass round the label; or, inside the
// circle, a pointer's last leg is cut short by the glyphs and ticks beside it.
const char* const kGlyphsNotYetReached[] = {
    "wheel 1", "wheel 13", "wheel 14", "wheel 23", "bi-wheel", "clock",
};

bool pointersNotYetClear(const std::string& kind)
{
    return std::find(std::begin(kPointersNotYetClear), std::end(kPointersNotYetClear), kind)
           != std::end(kPointersNotYetClear);
}

bool glyphsNotYetReached(const std::string& kind)
{
    return pointersNotYetClear(kind)
           || std::find(std::begin(kGlyphsNotYetReached), std::end(kGlyphsNotYetReached), kind)
                  != std::end(kGlyphsNotYetReached);
}

// The page kinds where some pointer does not yet reach back to its place:
// cut away beside its degree where a sign's glyph, a cusp's mark or another
// glyph stood in the band (a stub left by the glyph).
const char* const kPlacesNotYetReached[] = {
    "wheel 1",  "wheel 11", "wheel 13", "wheel 14",   "wheel 21",     "wheel 23",
    "wheel 24", "bi-wheel", "bi-wheel 2", "side by side", "clock",
};

bool placesNotYetReached(const std::string& kind)
{
    return std::find(std::begin(kPlacesNotYetReached), std::end(kPlacesNotYetReached), kind)
           != std::end(kPlacesNotYetReached);
}

// The page kinds where, with every point shown, some line still runs
// through a text: at the side-by-side pages' small size a pointer spread far
// crosses a sign's glyph, a house line touches a ruler's. Their texts are
// held apart all the same.
const char* const kLinesNotYetOffACrowd[] = {"side by side", "side by side 2"};

enum class Checks { Texts, Pointers, PointersNotYetClear };

// Builds each page of the round once and replays it three times; with
// pointers, no line may stand between a label and its own line, and the
// glyphs' pointers are held against every other line (on the kinds that
// meet it, or on the others alone).
void checkEveryPage(const Round& round, Checks checks)
{
    const bool between = checks != Checks::Texts;
    const Arrangement& arrangement = kArrangements[std::get<0>(round)];
    if (between && arrangement.everyPoint)
        GTEST_SKIP() << "every point shown: the texts alone";
    const bool wheels = std::get<1>(round);
    const size_t wheelCount = wheelKinds().size();
    const std::vector<Kind> kinds = everyPageKind();
    for (size_t k = wheels ? 0 : wheelCount; k < (wheels ? wheelCount : kinds.size()); ++k) {
        const Kind& kind = kinds[k];
        const bool notYetClear = pointersNotYetClear(kind.name), notYetReached = glyphsNotYetReached(kind.name);
        const bool placesNotYet = placesNotYetReached(kind.name);
        if (checks == Checks::PointersNotYetClear && !notYetReached && !placesNotYet)
            continue;
        const bool pointers = between && (checks == Checks::PointersNotYetClear || !notYetClear);
        const bool reached = between && notYetReached == (checks == Checks::PointersNotYetClear);
        const bool placesReached = between && placesNotYet == (checks == Checks::PointersNotYetClear);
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
        // Once active the window hides what its kind does not show (the
        // previsions curve's side menu); its layout follows on the next pass,
        // and only then is the drawing area the one a person sees.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const bool graph = kind.name == "previsions curve";
        const bool usBiWheel = kind.name == "bi-wheel 2";
        const bool pie = kind.name == "value pie";
        const bool bars = kind.name == "value bars";
        const bool unframed = pie || bars || kind.name == "moon phases";
        QStringList slices;
        if (pie)
            for (const auto& e : w->GRAPHPROC->ELEMENTS)
                if (const auto* fan = dynamic_cast<const tVPie*>(e.get()))
                    for (int32_t a = 1; a <= 8; ++a)
                        if (fan->TOTAL.GetVals(a) != 0)
                            slices << LText->GetString(338 + a);
        const bool linesOff = !arrangement.everyPoint
                              || std::find(std::begin(kLinesNotYetOffACrowd), std::end(kLinesNotYetOffACrowd),
                                           kind.name) == std::end(kLinesNotYetOffACrowd);
        auto checkAll = [&](PageCheck& check, const Viewport& vp) {
            check.textsApart();
            if (linesOff)
                check.linesOffTexts();
            check.cuspLabelsByTheirMarks();
            if (pointers)
                check.pointersClear(vp);
            if (between)
                check.pointersKept();
            if (reached)
                check.pointersReachGlyphs(vp);
            if (placesReached)
                check.pointersReachPlaces(vp);
            if (between)
                check.nothingBetweenLabelAndLine();
            check.textsNotPaintedOver();
            check.drawn(slices);
            if (bars)
                check.boxesClearOfTexts();
            if (usBiWheel)
                check.innerLabelsInside(vp);
            EXPECT_EQ(check.failures(), 0);
        };
        const QString shot = QStringLiteral("lines-%1-%2")
                                 .arg(QString::fromStdString(kind.name).replace(QLatin1Char(' '), QLatin1Char('-')),
                                      QString::fromLatin1(arrangement.name));
        // The window as opened, maximised on a 1920 by 1080 screen, and in
        // between: 1400 by 1000 (texts one point larger after rounding ran
        // the previsions curve's dates into its grid there) and, for the
        // texts, a tall narrow 800 by 1000 (a landscape page there follows the
        // width, and texts that grew with the height overran it); in a window
        // that narrow a line graph's 24 pointers do not yet keep apart.
        std::vector<QSize> sizes{QSize(), QSize(1400, 1000), QSize(1920, 1050)};
        if (!pointers)
            sizes.push_back(QSize(800, 1000));
        for (const QSize size : sizes) {
            const QString name = !size.isValid() ? QString()
                                 : size == QSize(1920, 1050)
                                     ? QStringLiteral("maximised")
                                     : QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            SCOPED_TRACE(name.isEmpty() ? std::string("default") : name.toStdString());
            if (size.isValid()) {
                w->resize(size);
                QCoreApplication::processEvents();
                ASSERT_EQ(w->size(), size);
            }
            w->SetPaint();
            const Viewport vp = w->ScreenView();
            ASSERT_GT(vp.PageGrowth, 0);
            PageCheck check(*w->GRAPHPROC, vp, w->Surface()->size(), graph, true);
            checkAll(check, vp);
            saveShot(*w, shot + (name.isEmpty() ? QString() : QLatin1Char('-') + name));
        }
        {
            SCOPED_TRACE("exported");
            const Viewport vp = ExportViewport(w->FORMAT, 2000);
            PageCheck check(*w->GRAPHPROC, vp, ExportSize(w->FORMAT, 2000), graph, false);
            check.pageTextsWithinTheMargin(ExportSize(w->FORMAT, 2000));
            if (unframed)
                check.allTextsWithinTheMargin(ExportSize(w->FORMAT, 2000));
            if (const QString dir = qEnvironmentVariable("SELVANTA_SHOTS"); !dir.isEmpty()) {
                const QString file = dir + QLatin1Char('/') + shot + QStringLiteral("-exported.jpg");
                w->SaveJpg(2000, file);
                QImage(file).scaled(800, 800, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                    .save(dir + QLatin1Char('/') + shot + QStringLiteral("-exported-small.png"));
            }
            checkAll(check, vp);
        }
    }
}

}  // namespace

// At the default size, in between, maximised and in the exported picture no
// text of any page kind lies on another, on a legend marker or across a grid
// or frame line of a graph, and no line runs through a text (a glyph, a label, a
// degree, a grid's heading): not in a stellium, not in a five-body group in
// one sign, not where a planet stands on an angle, not at 64 degrees north;
// an angle's label stands beside its arrow, a cusp's label by its mark, and
// the second-style bi-wheel's inner labels inside its outer circle. Every
// slice of the value pie is named and no slice covers a name; the bars keep
// clear of the legend; the pie's, bars' and moon strip's texts keep the
// printed page's margin in the exported picture.
TEST_P(EveryPage, NoTextOrLineOfAnyPageLiesOnAText)
{
    checkEveryPage(GetParam(), Checks::Texts);
}

// Nothing stands between a label and its line, on every page kind (not the
// aspect lines among the labels inside the aspects' circle, not a sign
// boundary along a line that leads to its label); and every pointer can be
// followed from its body's place to its glyph, nowhere on or along another
// pointer, an arrow or a cusp line (on the page kinds that meet it), no
// glyph spread from its place is left without one (on every kind), and every
// glyph that stands apart from its place, spread or not, has its pointer come
// up to it and back to its place (on the kinds that meet it).
TEST_P(EveryPage, NoPointerRunsOnAnotherLineOrBetweenALabelAndItsLine)
{
    checkEveryPage(GetParam(), Checks::Pointers);
}

// The same on the kinds that do not meet it yet: pointers of a group still
// run side by side (the second style's wheels and pairs, landscape wheel 11,
// side by side), some are cut short of their glyphs (on every wheel but the
// portrait standard one) or of their places (where they cross the band).
TEST_P(EveryPage, DISABLED_NoPointerRunsOnAnotherLineOrBetweenALabelAndItsLineYet)
{
    checkEveryPage(GetParam(), Checks::PointersNotYetClear);
}

INSTANTIATE_TEST_SUITE_P(Charts, EveryPage,
                         ::testing::Combine(::testing::Range(size_t(0), std::size(kArrangements)), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Round>& info) {
                             return std::string(kArrangements[std::get<0>(info.param)].name)
                                    + (std::get<1>(info.param) ? "_wheels" : "_other_pages");
                         });

}  // namespace selvanta::test
