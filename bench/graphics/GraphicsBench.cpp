// Replay of a recorded page onto images, and border flood fills.
#include "graphics/BackingImage.h"
#include "graphics/Drawing.h"
#include "graphics/QtCanvas.h"
#include "graphics/RecordElement.h"
#include "graphics/ReplayImage.h"
#include "../support/BenchMain.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

using namespace selvanta;

namespace {

// Turns degrees into a point at distance r, rounded to whole units: x is -r·cos and y is r·sin, so
// for r = 4000, 0 degrees gives (-4000, 0) and 90 gives (0, 4000). Angles past 360 wrap through
// cos and sin.
QPoint onCircle(double r, double deg)
{
    const double a = deg * std::numbers::pi / 180;
    return {int(std::lround(-r * std::cos(a))), int(std::lround(r * std::sin(a)))};
}

// A wheel-like page of about 2,000 primitives: rings, 360 degree ticks, sign
// spokes and labels, glyphs with degree texts, aspect lines.
std::shared_ptr<tDrawing> wheelPage()
{
    auto page = std::make_shared<tDrawing>("page");
    page->CENTER = {5000, 5000};
    tRecordElement r(*page);
    r.SetLineStyle(PenStyle::Solid, 1);
    r.SetBkColor(0xFFFFFF);
    for (int radius : {4500, 4000, 3600, 2000})
        r.Circle(0, 0, radius);
    for (int d = 0; d < 360; ++d) {
        // Every fifth degree gets a longer black tick down to radius 3800, the rest a grey one to
        // 3900: degree 10 runs from 4000 to 3800, degree 11 to 3900.
        const QPoint a = onCircle(4000, d), b = onCircle(d % 5 == 0 ? 3800 : 3900, d);
        r.SetColor(d % 5 == 0 ? 0x000000 : 0x808080);
        r.Line(a.x(), a.y(), b.x(), b.y());
    }
    for (int s = 0; s < 12; ++s) {
        // Spokes every 30 degrees from radius 4500 to 3600, each label at 4250 and 15 degrees on,
        // halfway to the next spoke.
        const QPoint a = onCircle(4500, s * 30), b = onCircle(3600, s * 30), c = onCircle(4250, s * 30 + 15);
        r.SetColor(0x0000FF);
        r.Line(a.x(), a.y(), b.x(), b.y());
        r.SetTextColor(0x008000);
        r.SetFontStyle("DejaVu Sans", 0, 0, 1600);
        r.LazTextStyle(TextAlign::Center, TextLayout::Center);
        r.OutTextXY(c.x(), c.y(), QString(QChar(0x2648 + s)));
    }
    const char16_t glyphs[] = u"\u2609\u263D\u263F\u2640\u2642\u2643\u2644\u2645\u2646\u2647";
    for (int g = 0; g < 120; ++g) {
        const QPoint p = onCircle(3200, g * 3), q = onCircle(2700, g * 3);
        r.SetTextColor(0x800000);
        // Set again each pass because the degree text below leaves the font at 600.
        r.SetFontStyle("DejaVu Sans", 0, 0, 1200);
        r.LazTextStyle(TextAlign::Center, TextLayout::Center);
        r.OutTextXY(p.x(), p.y(), QString(QChar(glyphs[g % 10])));
        r.SetFontStyle("DejaVu Sans", 0, 0, 600);
        r.OutTextXY(q.x(), q.y(), QString::number(g % 30) + QChar(0xB0));
    }
    for (int k = 0; k < 260; ++k) {
        // 260 chords of the radius-2000 ring between k·7 and k·13 + 90 degrees; the colour adds k
        // to 0x00FF00, and each k divisible by 3 (0, 3, 6…) is dashed.
        const QPoint a = onCircle(2000, k * 7), b = onCircle(2000, k * 13 + 90);
        r.SetColor(0x00FF00 + k);
        r.SetLineStyle(k % 3 ? PenStyle::Solid : PenStyle::Dash, 1);
        r.Line(a.x(), a.y(), b.x(), b.y());
    }
    return page;
}

// Eight pie slices, each outlined in its colour and border-filled.
std::shared_ptr<tDrawing> piePage()
{
    auto page = std::make_shared<tDrawing>("pie");
    page->CENTER = {5000, 5000};
    tRecordElement r(*page);
    r.SetFontStyle("DejaVu Sans", 0, 0, 800);  // clear brush: the fills colour the slices
    for (int k = 0; k < 8; ++k) {
        // Eight slices of 31.5 degrees from -36 on, 252 degrees in all, each seeded at its middle
        // angle on radius 3300. The colour gives 0x004040 for k = 0 and 0x004200 for k = 7. Pie
        // and FloodFill get the y values negated, unlike onCircle's.
        const StoredColor color = 0x000040u * StoredColor(k + 1) + 0x004000u;
        const QPoint p0 = onCircle(4500, -36 + k * 31.5), p1 = onCircle(4500, -36 + (k + 1) * 31.5);
        const QPoint seed = onCircle(3300, -36 + (k + 0.5) * 31.5);
        r.SetColor(color);
        r.Pie(-4500, -4500, 4500, 4500, p1.x(), -p1.y(), p0.x(), -p0.y());
        r.FloodFill(seed.x(), -seed.y(), color, FillStyle::Border);
    }
    return page;
}

// Counts the recorded primitives of an element and, recursively, of all its child elements.
size_t primitiveCount(const tElement& e)
{
    size_t n = e.DISPLAY.size();
    for (const auto& c : e.ELEMENTS)
        n += primitiveCount(*c);
    return n;
}

// The copy and export replay: the whole page, unzoomed, on a white image.
void replayOnImage2000(benchmark::State& state, tDrawing& page)
{
    QImage image = makeReplayImage(QSize(2000, 2000));
    for (auto _ : state) {
        image.fill(Qt::white);
        QtCanvas canvas(image);
        page.Play(canvas, {0, 0, 200, 200, 100, 100}, -1);
    }
    // Counted after the loop, so the tree walk is not timed.
    state.counters["primitives"] = double(primitiveCount(page));
}

void BM_ReplayPageOnImage2000(benchmark::State& state)
{
    replayOnImage2000(state, *wheelPage());
}
BENCHMARK(BM_ReplayPageOnImage2000)->Unit(benchmark::kMillisecond);

void BM_ReplayPageOnBacking1920x1080(benchmark::State& state)
{
    auto page = wheelPage();
    BackingImage backing;
    // Square page on a landscape window: aspects keep circles round.
    const Viewport vp{2437, 250, 192, 108, 51, 90};
    // One BackingImage is reused across iterations; each call replays the whole page through vp
    // into a 1920 by 1080 size.
    for (auto _ : state)
        backing.replay(*page, vp, QSize(1920, 1080), 1.0);
    state.counters["primitives"] = double(primitiveCount(*page));
}
BENCHMARK(BM_ReplayPageOnBacking1920x1080)->Unit(benchmark::kMillisecond);

void BM_EightBorderFills2000(benchmark::State& state)
{
    replayOnImage2000(state, *piePage());
}
BENCHMARK(BM_EightBorderFills2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // No program pointer here: these pages are drawn from fixed primitives and use no chart.
    return selvanta::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
