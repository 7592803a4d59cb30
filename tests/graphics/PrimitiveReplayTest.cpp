/*
 * Tests how recorded primitives are replayed onto a canvas. It covers the state each replay starts
 * from, how colours, pens, brushes and fonts are mapped for the screen, colour paper and
 * black-and-white paper, how text is aligned on its measured box, and how shapes scale on each
 * axis. Each case records through a tRecordElement, replays with Play for the screen or Print for
 * paper, and compares the RecordingCanvas log and font text. Drawing state set by one primitive
 * carries over to later primitives and later elements within a replay, and an element's text style
 * also carries over from one replay to the next. The last test checks what the recorder stores in
 * DISPLAY without replaying it.
 */
#include "TestElements.h"

#include "graphics/PrimitiveReplay.h"
#include "graphics/RecordingCanvas.h"
#include "model/Error.h"

#include <gtest/gtest.h>

using namespace selvanta;
using namespace selvanta::test;

namespace {

enum class Target { Screen, Print, PrintBw };

const char* targetName(Target t)
{
    return t == Target::Screen ? "screen" : t == Target::Print ? "print" : "print black and white";
}

// Replays a one-element page whose element records `record`, at ratios 100 and
// aspects 100, on the given target. Returns the canvas log.
QStringList replay(const std::function<void(tRecordElement&)>& record, Target target,
                   RecordingCanvas& canvas, Viewport vp = {0, 0, 100, 100, 100, 100},
                   int32_t printChar = 0)
{
    // A fresh page on each call, so no element state from an earlier replay reaches the result.
    auto page = std::make_shared<ScriptedDrawing>("page");
    page->record = record;
    page->RecordGraph();
    // Print's third argument is the print line width, 0 here; the last argument selects black and
    // white.
    if (target == Target::Screen)
        page->Play(canvas, vp, -1);
    else
        page->Print(canvas, vp, 0, printChar, target == Target::PrintBw);
    return canvas.log();
}

}  // namespace

TEST(PrimitiveReplay, InitialStateOfEveryReplay)
{
    RecordingCanvas canvas;
    // Ellipse takes a centre and two radii: 100 logical units at ratio 100 are 10 pixels, so the
    // box runs from -10 to 10.
    const QStringList log = replay([](tRecordElement& r) { r.Ellipse(0, 0, 100, 100); }, Target::Screen, canvas);
    ASSERT_EQ(log.size(), 1);
    // Nothing set a pen or brush, so these are the defaults a replay starts from: a black solid
    // pen of width 1 and a white solid brush.
    EXPECT_EQ(log[0], "ellipse -10,-10,10,10 pen=000000/solid/1 brush=FFFFFF/solid");
    EXPECT_EQ(canvas.fontText(), "font=/0/0/000000") << "application font, black text";
}

TEST(PrimitiveReplay, ColoursOnScreenPaperAndBlackAndWhite)
{
    struct Row { Target target; const char* pen; const char* brush; const char* text; };
    // Colour paper keeps the recorded colours. Black-and-white paper forces a black pen and black
    // text and a white brush.
    const Row rows[] = {
        {Target::Screen, "pen=0000FF/solid/1", "brush=FF0000/solid", "/00FF00"},
        {Target::Print, "pen=0000FF/solid/1", "brush=FF0000/solid", "/00FF00"},
        {Target::PrintBw, "pen=000000/solid/1", "brush=FFFFFF/solid", "/000000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(targetName(row.target));
        RecordingCanvas canvas;
        replay([](tRecordElement& r) {
            r.SetColor(0x0000FF);
            r.SetBkColor(0xFF0000);
            r.SetTextColor(0x00FF00);
            r.Rectangle(0, 0, 100, 100);
        }, row.target, canvas);
        EXPECT_EQ(canvas.log().value(0), QStringLiteral("rectangle 0,0,10,10 %1 %2").arg(row.pen, row.brush));
        EXPECT_TRUE(canvas.fontText().endsWith(row.text)) << canvas.fontText().toStdString();
    }
}

TEST(PrimitiveReplay, LineStylesAndWidths)
{
    struct Row { const char* name; PenStyle style; int32_t width; Target target; const char* pen; };
    // On screen, both a clear pen and an inside-frame pen are drawn solid, while paper keeps them
    // as recorded. Dashed styles are kept on screen, and the width always passes through.
    const Row rows[] = {
        {"clear pen draws solid on screen", PenStyle::Clear, 2, Target::Screen, "pen=000000/solid/2"},
        {"clear pen stays clear on paper", PenStyle::Clear, 2, Target::Print, "pen=000000/clear/2"},
        {"dash kept on screen", PenStyle::Dash, 1, Target::Screen, "pen=000000/dash/1"},
        {"dash-dot-dot kept on screen", PenStyle::DashDotDot, 1, Target::Screen, "pen=000000/dashdotdot/1"},
        {"inside frame solid on screen", PenStyle::InsideFrame, 3, Target::Screen, "pen=000000/solid/3"},
        {"inside frame kept on paper", PenStyle::InsideFrame, 3, Target::Print, "pen=000000/insideframe/3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCanvas canvas;
        replay([&](tRecordElement& r) {
            r.SetLineStyle(row.style, row.width);
            r.Line(0, 0, 10, 10);
        }, row.target, canvas);
        // The line end of 10 logical units is 1 pixel at ratio 100.
        EXPECT_EQ(canvas.log().value(0), QStringLiteral("line 0,0 1,1 %1").arg(row.pen));
    }
}

TEST(PrimitiveReplay, FontSizeFollowsTheDeviceNotTheZoom)
{
    struct Row { const char* name; Viewport vp; Target target; int32_t printChar; int32_t size; };
    // The size follows the window's ratios, not its aspects: the zoomed row with aspects 40 gets
    // the same 9 as aspects 100.
    const Row rows[] = {
        // round(960 * (60 + 60) * 0.8 / 10000) = round(9.216)
        {"window 600 by 600", {0, 0, 60, 60, 100, 100}, Target::Screen, 0, 9},
        {"zoomed window", {0, 0, 60, 60, 40, 40}, Target::Screen, 0, 9},
        // round(960 * (95 + 72) * 0.8 / 10000) = round(12.8256)
        {"window 956 by 720", {0, 0, 95, 72, 100, 100}, Target::Screen, 0, 13},
        // Wider than that, the text grows with the shorter side as there:
        // round(960 * (105 * 167 / 72) * 0.8 / 10000) = round(18.70), not 23.
        {"window 1920 by 1050", {0, 0, 192, 105, 100, 100}, Target::Screen, 0, 19},
        {"window 600 by 1200", {0, 0, 60, 120, 100, 100}, Target::Screen, 0, 11},
        // A window whose drawing area opened at 802 by 673, maximised to
        // 1766 by 1003: round(960 * (100 * 147 / 67) * 0.8 / 10000) = round(16.85).
        {"drawing area 802 by 673 maximised", {0, 0, 176, 100, 100, 100, 80, 67}, Target::Screen, 0, 17},
        // The same area made 646 by 953, a landscape page bound by the width
        // (0.805 times as opened): round(960 * (147 * 0.805) * 0.8 / 10000) =
        // round(9.09), not 11 as the shorter side would give.
        {"landscape page in a tall area", {0, 0, 64, 95, 90, 61, 80, 67, 0.805}, Target::Screen, 0, 9},
        // round(960 * 957.6 / 10000) = 92, div 4 = 23, plus the print increment
        {"printed page", {0, 0, 496, 701, 100, 100}, Target::Print, 2, 25},
        {"printed page, negative increment", {0, 0, 496, 701, 100, 100}, Target::Print, -30, -7},
    };
    // The paper rows trace as (496 + 701) * 0.8 = 957.6 and 960 * 957.6 / 10000 = 91.93, rounded
    // to 92, div 4 = 23, plus 2 gives 25. With an increment of -30 the result is -7, which reaches
    // the font as it is.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCanvas canvas;
        replay([](tRecordElement& r) { r.SetFontStyle("DejaVu Sans", 0, 900, 960); }, row.target, canvas,
               row.vp, row.printChar);
        EXPECT_EQ(canvas.fontText(), QStringLiteral("font=DejaVu Sans/%1/900/000000").arg(row.size));
        // Setting a font clears the brush, so text is drawn without a filled background.
        EXPECT_EQ(canvas.state().brush.style, BrushStyle::Clear) << "text goes without background";
    }
}

TEST(PrimitiveReplay, AssigningABrushColourMakesAClearBrushSolid)
{
    // A five-ring wheel's bands: a font call clears the brush, the band colour
    // must fill again.
    RecordingCanvas canvas;
    // The first ellipse is drawn with the clear brush left by the font call. SetBkColor then sets
    // the colour and makes the brush solid again, as the second entry shows.
    replay([](tRecordElement& r) {
        r.SetFontStyle("DejaVu Sans", 0, 0, 960);
        r.Ellipse(0, 0, 100, 100);
        r.SetColor(0x000000);
        r.SetBkColor(0x00FFFF);
        r.Ellipse(0, 0, 50, 50);
    }, Target::Screen, canvas);
    ASSERT_EQ(canvas.log().size(), 2);
    EXPECT_TRUE(canvas.log()[0].endsWith("brush=FFFFFF/clear"));
    EXPECT_TRUE(canvas.log()[1].endsWith("brush=00FFFF/solid"));
}

TEST(PrimitiveReplay, BorderFillIsItsColourOnScreenAndWhiteOnPaper)
{
    struct Row { Target target; QStringList log; };
    // On screen the border fill uses the border colour as its brush; on colour paper it uses
    // white. The surface fill draws with the current brush, which shows the recorded background
    // 123456 back and solid even though the font call had cleared it. 50 logical units are 5
    // pixels.
    const Row rows[] = {
        {Target::Screen, {"fill 5,5 0000FF border brush=0000FF/solid", "fill 5,5 0000FF surface brush=123456/solid"}},
        {Target::Print, {"fill 5,5 0000FF border brush=FFFFFF/solid", "fill 5,5 0000FF surface brush=123456/solid"}},
        // No border of that colour is on black-and-white paper: no fill, but
        // the brush is set and comes back as in colour.
        {Target::PrintBw, {"fill 5,5 0000FF surface brush=FFFFFF/solid"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(targetName(row.target));
        RecordingCanvas canvas;
        replay([](tRecordElement& r) {
            r.SetBkColor(0x123456);
            r.SetFontStyle("DejaVu Sans", 0, 0, 800);  // a clear brush
            r.FloodFill(50, 50, 0x0000FF, FillStyle::Border);
            r.FloodFill(50, 50, 0x0000FF, FillStyle::Surface);
        }, row.target, canvas);
        EXPECT_EQ(canvas.log(), row.log) << "the brush colour comes back, solid";
    }
}

TEST(PrimitiveReplay, TextAlignsOnItsMeasuredExtent)
{
    // One character 31 pixels wide and 20 high, anchored at (100, 100).
    struct Row { const char* name; TextAlign align; TextLayout layout; const char* box; };
    // RecordingCanvas(31, 20) measures every text as 31 by 20 pixels, and the anchor 1000 logical
    // is 100 pixels. Centring subtracts 31 div 2 = 15, giving 85 to 116. A bottom layout puts the
    // box above the anchor, 80 to 100, and a centred layout subtracts 20 / 2 = 10.
    const Row rows[] = {
        {"left top", TextAlign::Left, TextLayout::Top, "100,100,131,120"},
        {"centre: 31 div 2 = 15", TextAlign::Center, TextLayout::Top, "85,100,116,120"},
        {"right", TextAlign::Right, TextLayout::Top, "69,100,100,120"},
        {"centre bottom", TextAlign::Center, TextLayout::Bottom, "85,80,116,100"},
        {"left centre", TextAlign::Left, TextLayout::Center, "100,90,131,110"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCanvas canvas(31, 20);
        replay([&](tRecordElement& r) {
            r.LazTextStyle(row.align, row.layout);
            r.OutTextXY(1000, 1000, "M");
        }, Target::Screen, canvas);
        EXPECT_TRUE(canvas.log().value(0).startsWith(QStringLiteral("text %1 ").arg(row.box)))
            << canvas.log().value(0).toStdString();
    }
}

TEST(PrimitiveReplay, TextStyleStaysWithTheElementAcrossReplays)
{
    auto page = std::make_shared<ScriptedDrawing>("page");
    page->record = [](tRecordElement& r) {
        r.OutTextXY(1000, 1000, "a\nbb");
        r.LazTextStyle(TextAlign::Right, TextLayout::Top);
        r.OutTextXY(1000, 1000, "a\nbb");
    };
    page->RecordGraph();
    // The creation style is single-line. LazTextStyle drops TextSingleLine, which changes both the
    // flags and the measured box of the two-line text, from 40 by 20 to 20 by 40.
    const TextFlags creation = TextSingleLine | TextNoClip | TextNoPrefix;
    const TextFlags laz = TextNoClip | TextNoPrefix;
    RecordingCanvas canvas;
    page->Play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    const QStringList expected{
        QStringLiteral("text 100,100,140,120 flags=%1 font=/0/0/000000 \"a\nbb\"").arg(creation),
        QStringLiteral("text 80,100,100,140 flags=%1 font=/0/0/000000 \"a\nbb\"").arg(laz),
    };
    EXPECT_EQ(canvas.log(), expected);
    canvas.clear();
    // The style set by LazTextStyle stays with the element, so on the second replay even the first
    // text is drawn right-aligned over two lines, while the font still starts from its default.
    page->Play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    EXPECT_EQ(canvas.log().value(0), QStringLiteral("text 80,100,100,140 flags=%1 font=/0/0/000000 \"a\nbb\"").arg(laz))
        << "the first text keeps the style of the previous replay";
}

TEST(PrimitiveReplay, StateCarriesAcrossElements)
{
    auto page = std::make_shared<ScriptedDrawing>("page");
    auto first = addChild(*page, "first");
    auto second = addChild(*page, "second");
    first->record = [](tRecordElement& r) {
        r.SetFontStyle("FreeSerif", 0, 0, 1000);
        r.SetTextColor(0x0000FF);
        r.OutTextXY(0, 0, "x");
    };
    second->record = [](tRecordElement& r) { r.OutTextXY(0, 0, "y"); };
    page->RecordGraph();
    RecordingCanvas canvas;
    page->Play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    ASSERT_EQ(canvas.log().size(), 2);
    // The second element sets no font, yet it draws in FreeSerif at round(1000 * (100 + 100) * 0.8
    // / 10000) = 16 in the blue text colour left by the first element.
    EXPECT_TRUE(canvas.log()[1].contains("font=FreeSerif/16/0/0000FF")) << canvas.log()[1].toStdString();
}

TEST(PrimitiveReplay, ShapesScaleWithEachAxis)
{
    RecordingCanvas canvas;
    const QStringList log = replay([](tRecordElement& r) {
        r.Circle(0, 0, 1000);
        r.Arc(0, 0, 720.5, 1440.0, 1000);
        r.Pie(-4500, -6000, 4500, 6000, 100, 200, 300, 400);
    }, Target::Screen, canvas, {0, 0, 100, 100, 90, 60});
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[0].startsWith("ellipse -90,-60,90,60 ")) << "1.5 times as wide as high";
    EXPECT_TRUE(log[1].startsWith("arc -90,-60,90,60 720 1440 ")) << "angles rounded half to even";
    // The pie box traces as 4500 to 405 and 6000 to 360. Its radial points trace as 100 to 9, 200
    // to 12, 300 to 27 and 400 to 24.
    EXPECT_TRUE(log[2].startsWith("pie -405,-360,405,360 9,12 27,24 ")) << log[2].toStdString();
}

TEST(PrimitiveReplay, OutOfRangeValuesRaise)
{
    RecordingCanvas canvas;
    // The second font argument is checked on both targets, and 256 and -1 are both rejected.
    EXPECT_THROW(replay([](tRecordElement& r) { r.SetFontStyle("x", 256, 0, 10); }, Target::Screen, canvas),
                 RangeError);
    EXPECT_THROW(replay([](tRecordElement& r) { r.SetFontStyle("x", -1, 0, 10); }, Target::Print, canvas),
                 RangeError);
    // A radius of 2147483647 at ratio 2000 gives a device value far beyond 32 bits.
    EXPECT_THROW(replay([](tRecordElement& r) { r.Circle(0, 0, 2147483647); }, Target::Screen, canvas,
                        {0, 0, 2000, 2000, 100, 100}),
                 RangeError);
    tDrawing page("page");
    // A recorder can append to an element directly. This width is the int32 maximum, so adding
    // anything to it overflows.
    tRecordElement(page).SetLineStyle(PenStyle::Solid, 2147483647);
    // With a print width of 0, the recorded width is used unchanged and fits.
    EXPECT_NO_THROW(page.Print(canvas, {0, 0, 10, 10, 100, 100}, 0, 0, false));
    EXPECT_THROW(page.Print(canvas, {0, 0, 10, 10, 100, 100}, 1, 0, false), RangeError)
        << "a positive print width is added to the recorded width";
}

TEST(Recorder, AppendsPrimitivesAsRecordedValues)
{
    tDrawing page("page");
    {
        tRecordElement r(page);
        r.SetLineStyle(PenStyle::Dot, 2);
        r.SetFontStyle("DejaVu Sans", 1, 450, 800);
        r.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
        r.FloodFill(1, 2, 0x00FF00, FillStyle::Border);
        r.Rectangle(1, 2, 3, 4);
    }
    TextStyle laz;
    laz.align = TextAlign::Center;
    laz.layout = TextLayout::Bottom;
    // LazTextStyle stores a full TextStyle: alignment and layout as given, not single-line, and
    // opaque set.
    laz.singleLine = false;
    laz.opaque = true;
    const std::vector<Primitive> expected{
        tSetLineStyle{PenStyle::Dot, 2},
        tSetFontStyle{"DejaVu Sans", 1, 450, 800},
        tLazTextStyle{laz},
        tFloodFill{{1, 2}, 0x00FF00, FillStyle::Border},
        tRectangle{{1, 2}, {3, 4}},
    };
    EXPECT_EQ(page.DISPLAY, expected) << "the recorder frees nothing it appended";
}
