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
QStringList replay(const std::function<void(RecordElement&)>& record, Target target,
                   RecordingCanvas& canvas, Viewport vp = {0, 0, 100, 100, 100, 100},
                   int32_t printChar = 0)
{
    auto page = std::make_shared<ScriptedDrawing>("page");
    page->record = record;
    page->recordGraph();
    if (target == Target::Screen)
        page->play(canvas, vp, -1);
    else
        page->print(canvas, vp, 0, printChar, target == Target::PrintBw);
    return canvas.log();
}

}  // namespace

TEST(PrimitiveReplay, InitialStateOfEveryReplay)
{
    RecordingCanvas canvas;
    const QStringList log = replay([](RecordElement& r) { r.ellipse(0, 0, 100, 100); }, Target::Screen, canvas);
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0], "ellipse -10,-10,10,10 pen=000000/solid/1 brush=FFFFFF/solid");
    EXPECT_EQ(canvas.fontText(), "font=/0/0/000000") << "application font, black text";
}

TEST(PrimitiveReplay, ColoursOnScreenPaperAndBlackAndWhite)
{
    struct Row { Target target; const char* pen; const char* brush; const char* text; };
    const Row rows[] = {
        {Target::Screen, "pen=0000FF/solid/1", "brush=FF0000/solid", "/00FF00"},
        {Target::Print, "pen=0000FF/solid/1", "brush=FF0000/solid", "/00FF00"},
        {Target::PrintBw, "pen=000000/solid/1", "brush=FFFFFF/solid", "/000000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(targetName(row.target));
        RecordingCanvas canvas;
        replay([](RecordElement& r) {
            r.setColor(0x0000FF);
            r.setBkColor(0xFF0000);
            r.setTextColor(0x00FF00);
            r.rectangle(0, 0, 100, 100);
        }, row.target, canvas);
        EXPECT_EQ(canvas.log().value(0), QStringLiteral("rectangle 0,0,10,10 %1 %2").arg(row.pen, row.brush));
        EXPECT_TRUE(canvas.fontText().endsWith(row.text)) << canvas.fontText().toStdString();
    }
}

TEST(PrimitiveReplay, LineStylesAndWidths)
{
    struct Row { const char* name; PenStyle style; int32_t width; Target target; const char* pen; };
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
        replay([&](RecordElement& r) {
            r.setLineStyle(row.style, row.width);
            r.line(0, 0, 10, 10);
        }, row.target, canvas);
        EXPECT_EQ(canvas.log().value(0), QStringLiteral("line 0,0 1,1 %1").arg(row.pen));
    }
}

TEST(PrimitiveReplay, FontSizeFollowsTheDeviceNotTheZoom)
{
    struct Row { const char* name; Viewport vp; Target target; int32_t printChar; int32_t size; };
    const Row rows[] = {
        // round(960 * (60 + 60) * 0.8 / 10000) = round(9.216)
        {"window 600 by 600", {0, 0, 60, 60, 100, 100}, Target::Screen, 0, 9},
        {"zoomed window", {0, 0, 60, 60, 40, 40}, Target::Screen, 0, 9},
        // round(960 * 957.6 / 10000) = 92, div 4 = 23, plus the print increment
        {"printed page", {0, 0, 496, 701, 100, 100}, Target::Print, 2, 25},
        {"printed page, negative increment", {0, 0, 496, 701, 100, 100}, Target::Print, -30, -7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCanvas canvas;
        replay([](RecordElement& r) { r.setFontStyle("DejaVu Sans", 0, 900, 960); }, row.target, canvas,
               row.vp, row.printChar);
        EXPECT_EQ(canvas.fontText(), QStringLiteral("font=DejaVu Sans/%1/900/000000").arg(row.size));
        EXPECT_EQ(canvas.state().brush.style, BrushStyle::Clear) << "text goes without background";
    }
}

TEST(PrimitiveReplay, AssigningABrushColourMakesAClearBrushSolid)
{
    // A five-ring wheel's bands: a font call clears the brush, the band colour
    // must fill again.
    RecordingCanvas canvas;
    replay([](RecordElement& r) {
        r.setFontStyle("DejaVu Sans", 0, 0, 960);
        r.ellipse(0, 0, 100, 100);
        r.setColor(0x000000);
        r.setBkColor(0x00FFFF);
        r.ellipse(0, 0, 50, 50);
    }, Target::Screen, canvas);
    ASSERT_EQ(canvas.log().size(), 2);
    EXPECT_TRUE(canvas.log()[0].endsWith("brush=FFFFFF/clear"));
    EXPECT_TRUE(canvas.log()[1].endsWith("brush=00FFFF/solid"));
}

TEST(PrimitiveReplay, BorderFillIsItsColourOnScreenAndWhiteOnPaper)
{
    struct Row { Target target; const char* during; };
    const Row rows[] = {
        {Target::Screen, "fill 5,5 0000FF border brush=0000FF/solid"},
        {Target::Print, "fill 5,5 0000FF border brush=FFFFFF/solid"},
        {Target::PrintBw, "fill 5,5 0000FF border brush=FFFFFF/solid"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(targetName(row.target));
        RecordingCanvas canvas;
        replay([](RecordElement& r) {
            r.setBkColor(0x123456);
            r.floodFill(50, 50, 0x0000FF, FillStyle::Border);
            r.floodFill(50, 50, 0x0000FF, FillStyle::Surface);
        }, row.target, canvas);
        ASSERT_EQ(canvas.log().size(), 2);
        EXPECT_EQ(canvas.log()[0], row.during);
        const char* after = row.target == Target::PrintBw ? "FFFFFF" : "123456";
        EXPECT_EQ(canvas.log()[1], QStringLiteral("fill 5,5 0000FF surface brush=%1/solid").arg(after))
            << "the brush colour comes back";
    }
}

TEST(PrimitiveReplay, TextAlignsOnItsMeasuredExtent)
{
    // One character 31 pixels wide and 20 high, anchored at (100, 100).
    struct Row { const char* name; TextAlign align; TextLayout layout; const char* box; };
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
        replay([&](RecordElement& r) {
            r.lazTextStyle(row.align, row.layout);
            r.outTextXY(1000, 1000, "M");
        }, Target::Screen, canvas);
        EXPECT_TRUE(canvas.log().value(0).startsWith(QStringLiteral("text %1 ").arg(row.box)))
            << canvas.log().value(0).toStdString();
    }
}

TEST(PrimitiveReplay, TextStyleStaysWithTheElementAcrossReplays)
{
    auto page = std::make_shared<ScriptedDrawing>("page");
    page->record = [](RecordElement& r) {
        r.outTextXY(1000, 1000, "a\nbb");
        r.lazTextStyle(TextAlign::Right, TextLayout::Top);
        r.outTextXY(1000, 1000, "a\nbb");
    };
    page->recordGraph();
    const TextFlags creation = TextSingleLine | TextNoClip | TextNoPrefix;
    const TextFlags laz = TextNoClip | TextNoPrefix;
    RecordingCanvas canvas;
    page->play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    const QStringList expected{
        QStringLiteral("text 100,100,140,120 flags=%1 font=/0/0/000000 \"a\nbb\"").arg(creation),
        QStringLiteral("text 80,100,100,140 flags=%1 font=/0/0/000000 \"a\nbb\"").arg(laz),
    };
    EXPECT_EQ(canvas.log(), expected);
    canvas.clear();
    page->play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    EXPECT_EQ(canvas.log().value(0), QStringLiteral("text 80,100,100,140 flags=%1 font=/0/0/000000 \"a\nbb\"").arg(laz))
        << "the first text keeps the style of the previous replay";
}

TEST(PrimitiveReplay, StateCarriesAcrossElements)
{
    auto page = std::make_shared<ScriptedDrawing>("page");
    auto first = addChild(*page, "first");
    auto second = addChild(*page, "second");
    first->record = [](RecordElement& r) {
        r.setFontStyle("FreeSerif", 0, 0, 1000);
        r.setTextColor(0x0000FF);
        r.outTextXY(0, 0, "x");
    };
    second->record = [](RecordElement& r) { r.outTextXY(0, 0, "y"); };
    page->recordGraph();
    RecordingCanvas canvas;
    page->play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    ASSERT_EQ(canvas.log().size(), 2);
    EXPECT_TRUE(canvas.log()[1].contains("font=FreeSerif/16/0/0000FF")) << canvas.log()[1].toStdString();
}

TEST(PrimitiveReplay, ShapesScaleWithEachAxis)
{
    RecordingCanvas canvas;
    const QStringList log = replay([](RecordElement& r) {
        r.circle(0, 0, 1000);
        r.arc(0, 0, 720.5, 1440.0, 1000);
        r.pie(-4500, -6000, 4500, 6000, 100, 200, 300, 400);
    }, Target::Screen, canvas, {0, 0, 100, 100, 90, 60});
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[0].startsWith("ellipse -90,-60,90,60 ")) << "1.5 times as wide as high";
    EXPECT_TRUE(log[1].startsWith("arc -90,-60,90,60 720 1440 ")) << "angles rounded half to even";
    EXPECT_TRUE(log[2].startsWith("pie -405,-360,405,360 9,12 27,24 ")) << log[2].toStdString();
}

TEST(PrimitiveReplay, OutOfRangeValuesRaise)
{
    RecordingCanvas canvas;
    EXPECT_THROW(replay([](RecordElement& r) { r.setFontStyle("x", 256, 0, 10); }, Target::Screen, canvas),
                 RangeError);
    EXPECT_THROW(replay([](RecordElement& r) { r.setFontStyle("x", -1, 0, 10); }, Target::Print, canvas),
                 RangeError);
    EXPECT_THROW(replay([](RecordElement& r) { r.circle(0, 0, 2147483647); }, Target::Screen, canvas,
                        {0, 0, 2000, 2000, 100, 100}),
                 RangeError);
    Drawing page("page");
    RecordElement(page).setLineStyle(PenStyle::Solid, 2147483647);
    EXPECT_NO_THROW(page.print(canvas, {0, 0, 10, 10, 100, 100}, 0, 0, false));
    EXPECT_THROW(page.print(canvas, {0, 0, 10, 10, 100, 100}, 1, 0, false), RangeError)
        << "a positive print width is added to the recorded width";
}

TEST(Recorder, AppendsPrimitivesAsRecordedValues)
{
    Drawing page("page");
    {
        RecordElement r(page);
        r.setLineStyle(PenStyle::Dot, 2);
        r.setFontStyle("DejaVu Sans", 1, 450, 800);
        r.lazTextStyle(TextAlign::Center, TextLayout::Bottom);
        r.floodFill(1, 2, 0x00FF00, FillStyle::Border);
        r.rectangle(1, 2, 3, 4);
    }
    TextStyle laz;
    laz.align = TextAlign::Center;
    laz.layout = TextLayout::Bottom;
    laz.singleLine = false;
    laz.opaque = true;
    const std::vector<Primitive> expected{
        SetLineStyle{PenStyle::Dot, 2},
        SetFontStyle{"DejaVu Sans", 1, 450, 800},
        LazTextStyle{laz},
        FloodFill{{1, 2}, 0x00FF00, FillStyle::Border},
        Rectangle{{1, 2}, {3, 4}},
    };
    EXPECT_EQ(page.display(), expected) << "the recorder frees nothing it appended";
}
