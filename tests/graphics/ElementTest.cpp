/*
 * Tests for the tree of drawing elements: logical-to-device scaling, how Play walks the tree and
 * sets each element's ABSPOS, hit testing with PointInRegion, moving, recording and rebuilding,
 * and the wheel geometry helpers. Most tests build a tDrawing page, attach children with addChild,
 * record primitives through a record callback, and replay them onto a RecordingCanvas whose text
 * log is compared. A Viewport lists the x and y offsets, the x and y ratios, then the x and y
 * aspects. The rows are consistent with device = round-half-even((logical * aspect / 100 + offset)
 * * ratio / 1000). Hit tests read the ABSPOS left by the last Play, so each one follows a replay.
 */
#include "TestElements.h"

#include "graphics/RecordingCanvas.h"
#include "graphics/WheelGeometry.h"
#include "model/Error.h"

#include <gtest/gtest.h>

using namespace selvanta;
using namespace selvanta::test;

TEST(LogToDevice, RoundsHalvesToEvenInTheGivenOrder)
{
    struct Row { const char* name; double x, ratio, aspect; int32_t expected; };
    // Traced: 5000 * 100 / 100 * 60 / 1000 = 300. With aspect 90 the value is 4500 * 60 / 1000 =
    // 270. The value 5 at ratio 100 gives exactly 0.5, which rounds to the even 0, while 1.5 goes
    // to 2 and -2.5 to -2.
    const Row rows[] = {
        {"5000 on 600 pixels", 5000, 60, 100, 300},
        {"5000 with aspect 90", 5000, 60, 90, 270},
        {"10000 fills 600 pixels", 10000, 60, 100, 600},
        {"half rounds down to even", 5, 100, 100, 0},
        {"one and a half rounds up to even", 15, 100, 100, 2},
        {"negative half to even", -25, 100, 100, -2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(LogToDevice(r.x, r.ratio, r.aspect), r.expected);
    }
    // 3e9 * 100 / 100 * 1000 / 1000 stays 3e9, beyond the int32 maximum of 2147483647, so the
    // conversion raises instead of wrapping.
    EXPECT_THROW(LogToDevice(3e9, 1000, 100), RangeError);
}

TEST(tElement, CreationDefaults)
{
    tDrawing page("page");
    EXPECT_TRUE(page.VISIBLE);
    EXPECT_TRUE(page.MOVABLE);
    EXPECT_FALSE(page.INFO);
    EXPECT_FALSE(page.MODIFIED);
    EXPECT_EQ(page.SIZE, 10);
    EXPECT_EQ(page.CENTER, (IntPoint{0, 0}));
    EXPECT_EQ(page.TEXTSTYLE, TextStyle{});
    // A fresh element's text style is single-line, and the replay tests rely on this for the first
    // text they draw.
    EXPECT_TRUE(page.TEXTSTYLE.singleLine);
    EXPECT_TRUE(page.ELEMENTS.empty());
    EXPECT_TRUE(page.DISPLAY.empty());
    // The title starts non-empty so the check below can tell that InfoWindow clears it.
    QString title = "x";
    EXPECT_TRUE(page.InfoWindow(title).isEmpty());
    EXPECT_TRUE(title.isEmpty());
    title = "x";
    EXPECT_TRUE(page.ExInfoWindow(title).isEmpty());
    EXPECT_TRUE(title.isEmpty());
}

TEST(tElement, ReplayPlacesOriginsDownTheTree)
{
    // Worked example: 600 by 600 pixels, ratios 60, aspects 100 or 90.
    struct Row { const char* name; int32_t aspect; IntPoint childAbs; IntPoint lineEnd; };
    const Row rows[] = {
        {"aspect 100", 100, {300, 300}, {600, 600}},
        // CENTER 5000 contributes round(5000*90/100) = 4500, i.e. 270 pixels.
        {"aspect 90", 90, {270, 270}, {540, 540}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto page = std::make_shared<tDrawing>("page");
        // The child sits at logical (5000, 5000) under a page at the origin, so its ABSPOS is the
        // page position plus its scaled CENTER.
        auto child = addChild(*page, "child", {5000, 5000});
        child->record = [](tRecordElement& rec) { rec.Line(0, 0, 5000, 5000); };
        // Only the child is recorded and the page's DISPLAY stays empty, so the log holds exactly
        // one entry.
        child->RecordGraph();
        RecordingCanvas canvas;
        page->Play(canvas, {0, 0, 60, 60, r.aspect, r.aspect}, -1);
        EXPECT_EQ(child->ABSPOS, r.childAbs);
        EXPECT_EQ(page->ABSPOS, (IntPoint{0, 0}));
        ASSERT_EQ(canvas.log().size(), 1);
        // The line starts at the child's own origin, hence childAbs.x for both coordinates. Its
        // end is 5000 + 5000 = 10000 logical, which is 600 pixels, or 540 with aspect 90.
        EXPECT_TRUE(canvas.log()[0].startsWith(QStringLiteral("line %1,%1 %2,%3")
                                                   .arg(r.childAbs.x)
                                                   .arg(r.lineEnd.x)
                                                   .arg(r.lineEnd.y)))
            << canvas.log()[0].toStdString();
    }
}

TEST(tElement, WindowOffsetIsNotScaledByTheAspects)
{
    // The window example: W 1000, H 600, iso, zoom 1 gives (2250, 250),
    // ratios 100 and 60, aspects 54 and 90; logical (5000, 5000) lands at (495, 285).
    auto page = std::make_shared<tDrawing>("page");
    page->InsertDisplay(tLine{{5000, 5000}, {5000, 5000}});
    RecordingCanvas canvas;
    // Traced on x: 5000 * 54 / 100 = 2700, plus the offset 2250 is 4950, times 100 / 1000 gives
    // 495. On y: 5000 * 90 / 100 = 4500, plus 250 is 4750, times 60 / 1000 gives 285.
    page->Play(canvas, {2250, 250, 100, 60, 54, 90}, -1);
    ASSERT_EQ(canvas.log().size(), 1);
    EXPECT_TRUE(canvas.log()[0].startsWith("line 495,285 495,285")) << canvas.log()[0].toStdString();
}

TEST(tElement, HiddenElementIsNeitherDrawnNorHitAndKeepsItsPosition)
{
    auto page = std::make_shared<tDrawing>("page");
    auto parent = addChild(*page, "parent", {1000, 1000});
    auto inner = addChild(*parent, "inner", {1000, 0});
    inner->record = [](tRecordElement& r) { r.Circle(0, 0, 100); };
    page->RecordGraph();
    RecordingCanvas canvas;
    page->Play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    // The parent at 1000 logical is 100 pixels at ratio 100, and the inner element's extra 1000 on
    // x brings it to (200, 100).
    EXPECT_EQ(inner->ABSPOS, (IntPoint{200, 100}));
    EXPECT_EQ(canvas.log().size(), 1);

    parent->VISIBLE = false;
    canvas.clear();
    // The ratio changes to 50, so a recomputed position would differ; (200, 100) surviving shows
    // that Play did not visit the hidden subtree.
    page->Play(canvas, {0, 0, 50, 50, 100, 100}, -1);
    EXPECT_TRUE(canvas.log().isEmpty());
    EXPECT_EQ(inner->ABSPOS, (IntPoint{200, 100})) << "kept from the last replay that reached it";
    // The point is exactly the inner element's stored ABSPOS, yet there is no hit, because hit
    // testing also skips the children of an invisible element.
    EXPECT_EQ(page->PointInRegion(200, 100), nullptr) << "child of a hidden parent";
}

TEST(tElement, HitTestIsStrictOnAllFourSides)
{
    auto page = std::make_shared<tDrawing>("page");
    auto a = addChild(*page, "a", {1000, 1000});
    RecordingCanvas canvas;
    page->Play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    ASSERT_EQ(a->ABSPOS, (IntPoint{100, 100}));
    struct Row { const char* name; int32_t x, y; bool hit; };
    // With the default SIZE of 10, a hit needs both distances strictly under 10 pixels. 90 and 110
    // lie exactly 10 away and miss; 91 and 109 lie 9 away and hit.
    const Row rows[] = {
        {"centre", 100, 100, true},
        {"size left", 90, 100, false}, {"size right", 110, 100, false},
        {"size above", 100, 90, false}, {"size below", 100, 110, false},
        {"one closer left", 91, 100, true}, {"one closer right", 109, 100, true},
        {"one closer above", 100, 91, true}, {"one closer below", 100, 109, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(page->PointInRegion(r.x, r.y), r.hit ? a.get() : nullptr);
    }
    // (5, 5) is within 10 of the page's own ABSPOS (0, 0) and no child is near, so the root itself
    // is returned.
    EXPECT_EQ(page->PointInRegion(5, 5), page.get()) << "the root near its own origin";
}

TEST(tElement, FirstInsertedOfOverlappingChildrenWins)
{
    auto page = std::make_shared<tDrawing>("page");
    auto first = addChild(*page, "first", {1000, 1000});
    auto second = addChild(*page, "second", {1000, 1000});
    auto grandchild = addChild(*second, "grandchild");
    RecordingCanvas canvas;
    page->Play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    // Both children sit at (100, 100), and the search returns the first one inserted.
    EXPECT_EQ(page->PointInRegion(100, 100), first.get());
    // No replay is needed after hiding: the query checks VISIBLE against the positions already
    // stored.
    first->VISIBLE = false;
    EXPECT_EQ(page->PointInRegion(100, 100), grandchild.get()) << "a child before its parent";
}

TEST(tElement, MoveShiftsCenterByThePointerTravelAndRecordsAgain)
{
    auto page = std::make_shared<tDrawing>("page");
    auto a = addChild(*page, "a", {1000, 2000});
    RecordingCanvas canvas;
    page->Play(canvas, {0, 0, 60, 60, 90, 90}, -1);
    // 1000 * 90 / 100 * 60 / 1000 = 54 and 2000 * 90 / 100 * 60 / 1000 = 108.
    ASSERT_EQ(a->ABSPOS, (IntPoint{54, 108}));
    const int before = a->recordings;
    // The travel is converted back with the ratio only: 30 pixels * 1000 / 60 = 500 logical units,
    // with no correction for the aspect of 90. The y travel is -30, so 2000 drops to 1500.
    a->Move(84, 78, 60, 60);  // 30 right, 30 up: 500 logical units each
    EXPECT_EQ(a->CENTER, (IntPoint{1500, 1500}));
    EXPECT_EQ(a->ABSPOS, (IntPoint{84, 78}));
    // A move records the element's primitives again, exactly once.
    EXPECT_EQ(a->recordings, before + 1);

    a->MOVABLE = false;
    a->Move(0, 0, 60, 60);
    EXPECT_EQ(a->CENTER, (IntPoint{1500, 1500}));
    // The page keeps its centre here even though elements are created MOVABLE.
    page->Move(0, 0, 60, 60);
    EXPECT_EQ(page->CENTER, (IntPoint{0, 0}));
    EXPECT_EQ(page->ABSPOS, (IntPoint{0, 0}));
}

TEST(tElement, RecordGraphReplacesPrimitivesAndRecordsChildren)
{
    auto page = std::make_shared<ScriptedDrawing>("page");
    auto child = addChild(*page, "child");
    page->record = [](tRecordElement& r) {
        r.SetColor(0x0000FF);
        r.Line(0, 0, 10, 10);
        r.Line(0, 0, 10, 10);
    };
    child->record = [](tRecordElement& r) { r.Circle(1, 2, 3); };
    page->RecordGraph();
    // Recording twice must leave the three primitives of one pass, not six, because RecordGraph
    // replaces DISPLAY; the duplicate line within a single pass is kept.
    page->RecordGraph();
    const std::vector<Primitive> expected{tSetColor{0x0000FF}, tLine{{0, 0}, {10, 10}}, tLine{{0, 0}, {10, 10}}};
    EXPECT_EQ(page->DISPLAY, expected);
    const std::vector<Primitive> childExpected{tCircle{{1, 2}, 3}};
    EXPECT_EQ(child->DISPLAY, childExpected);
    // Each RecordGraph on the page records the child as well, so two page passes count two child
    // recordings.
    EXPECT_EQ(child->recordings, 2);
}

TEST(tElement, RedrawBuildsANewTreeAndOldReferencesExpire)
{
    auto page = std::make_shared<ScriptedDrawing>("page");
    page->build = [](tElement& self) {
        auto glyph = addChild(self, "glyph", {1000, 1000});
        glyph->record = [](tRecordElement& r) { r.Circle(0, 0, 50); };
    };
    // Setup runs the build callback that creates the glyph, so it has to come before RecordGraph
    // and Play can draw anything.
    page->Setup();
    page->RecordGraph();
    RecordingCanvas canvas;
    page->Play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    const QStringList firstPicture = canvas.log();

    tElement* hit = page->PointInRegion(100, 100);
    ASSERT_NE(hit, nullptr);
    // The reference can expire; it tracks the element's lifetime without keeping the element
    // alive.
    ElementRef selected = hit->ref();
    // A second owner outside the tree, of the kind a dialog box would hold.
    auto heldByABox = std::static_pointer_cast<ScriptedElement>(page->ELEMENTS[0]);

    // Redraw replaces ELEMENTS with freshly built children and clears the old children's PARENT.
    // Their lifetime is left to any outside owner.
    page->Redraw();
    EXPECT_EQ(page->ELEMENTS.size(), 1u);
    EXPECT_NE(page->ELEMENTS[0], heldByABox);
    EXPECT_FALSE(selected.expired()) << "still held by the box";
    EXPECT_EQ(heldByABox->PARENT, nullptr) << "a replaced element never reaches its old parent";
    heldByABox.reset();
    // Once the last outside owner lets go, the old element is destroyed and the reference expires.
    EXPECT_TRUE(selected.expired());

    canvas.clear();
    page->Play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    // The rebuilt tree comes from the same build callback, so the replay log must equal the first
    // one.
    EXPECT_EQ(canvas.log(), firstPicture) << "unchanged data give the same picture";
}

TEST(tElement, SetParentsRelinksTheWholeSubtree)
{
    auto page = std::make_shared<tDrawing>("page");
    auto a = std::make_shared<ScriptedElement>(nullptr, "a");
    auto b = std::make_shared<ScriptedElement>(nullptr, "b");
    page->InsertElement(a);
    a->InsertElement(b);
    // InsertElement only appends the child. SetParents must be called afterwards to link the
    // PARENT pointers at every level.
    EXPECT_EQ(a->PARENT, nullptr) << "insertion does not set the parent";
    page->SetParents();
    EXPECT_EQ(a->PARENT, page.get());
    EXPECT_EQ(b->PARENT, a.get());
}

TEST(tElement, ScaledValuesOutside32BitsRaiseRangeError)
{
    struct Row { const char* name; IntPoint center; IntPoint point; Viewport vp; };
    const Row rows[] = {
        {"origin overflows", {2000000000, 0}, {0, 0}, {2000000000, 0, 10, 10, 100, 100}},
        {"device point overflows", {0, 0}, {2000000000, 0}, {0, 0, 100000, 10, 100, 100}},
        {"huge aspect", {0, 0}, {10000, 0}, {0, 0, 1000, 10, 2000000000, 100}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto page = std::make_shared<tDrawing>("page");
        auto a = addChild(*page, "a", r.center);
        a->InsertDisplay(tLine{r.point, r.point});
        RecordingCanvas canvas;
        EXPECT_THROW(page->Play(canvas, r.vp, -1), RangeError);
    }
    auto a = std::make_shared<ScriptedElement>(nullptr, "a");
    // Pointer travel is divided by the ratio, so a ratio of 0 is rejected with RangeError instead
    // of producing a centre.
    EXPECT_THROW(a->Move(10, 10, 0, 0), RangeError) << "ratio 0 has no finite travel";
}

TEST(WheelGeometry, LongitudesGrowCounterClockwiseFromTheLeft)
{
    const double pi = 3.14159265358979323846;
    struct Row { const char* name; double lonDeg; double aspd; IntPoint expected; };
    // Device y grows downward, so the longitudes run counter-clockwise on screen: 0 at the left,
    // 90 below, 180 at the right and 270 above, all at radius 4000.
    const Row rows[] = {
        {"0 Aries at the left", 0, 0, {-4000, 0}},
        {"90 degrees below", 90, 0, {0, 4000}},
        {"180 degrees to the right", 180, 0, {4000, 0}},
        {"270 degrees above", 270, 0, {0, -4000}},
        // Object 12 at 100 degrees put at the top: ASPD = (100 + 90) degrees.
        {"object 12 at the top", 100, 190 * pi / 180, {0, -4000}},
        {"30 degrees, rounded halves to even", 30, 0, {-3464, 2000}},
    };
    // The ASPD shift acts with the opposite sign to the longitude: 100 - 190 = -90, the same
    // direction as 270, straight up. At 30 degrees, 4000 * cos 30 = 3464.1 rounds to 3464, and
    // 4000 * sin 30 is exactly 2000.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(WheelPoint(4000, WheelAngle(r.lonDeg, r.aspd)), r.expected);
    }
    // Angle 0 points left, so the exact point is (-2.5, 0), and -2.5 rounds half to even to -2.
    EXPECT_EQ(WheelPoint(2.5, 0), (IntPoint{-2, 0})) << "round(2.5) is 2";
    EXPECT_THROW(WheelPoint(3e9, 0), RangeError);
}
