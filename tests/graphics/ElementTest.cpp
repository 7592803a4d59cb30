#include "TestElements.h"

#include "graphics/RecordingCanvas.h"
#include "model/Error.h"

#include <gtest/gtest.h>

using namespace selvanta;
using namespace selvanta::test;

TEST(LogToDevice, RoundsHalvesToEvenInTheGivenOrder)
{
    struct Row { const char* name; double x, ratio, aspect; int32_t expected; };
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
        EXPECT_EQ(logToDevice(r.x, r.ratio, r.aspect), r.expected);
    }
    EXPECT_THROW(logToDevice(3e9, 1000, 100), RangeError);
}

TEST(Element, CreationDefaults)
{
    Drawing page("page");
    EXPECT_TRUE(page.visible);
    EXPECT_TRUE(page.movable);
    EXPECT_FALSE(page.info);
    EXPECT_FALSE(page.modified);
    EXPECT_EQ(page.size, 10);
    EXPECT_EQ(page.center, (IntPoint{0, 0}));
    EXPECT_EQ(page.textStyle, TextStyle{});
    EXPECT_TRUE(page.textStyle.singleLine);
    EXPECT_TRUE(page.elements().empty());
    EXPECT_TRUE(page.display().empty());
    QString title = "x";
    EXPECT_TRUE(page.infoWindow(title).isEmpty());
    EXPECT_TRUE(title.isEmpty());
    title = "x";
    EXPECT_TRUE(page.exInfoWindow(title).isEmpty());
    EXPECT_TRUE(title.isEmpty());
}

TEST(Element, ReplayPlacesOriginsDownTheTree)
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
        auto page = std::make_shared<Drawing>("page");
        auto child = addChild(*page, "child", {5000, 5000});
        child->record = [](RecordElement& rec) { rec.line(0, 0, 5000, 5000); };
        child->recordGraph();
        RecordingCanvas canvas;
        page->play(canvas, {0, 0, 60, 60, r.aspect, r.aspect}, -1);
        EXPECT_EQ(child->absPos, r.childAbs);
        EXPECT_EQ(page->absPos, (IntPoint{0, 0}));
        ASSERT_EQ(canvas.log().size(), 1);
        EXPECT_TRUE(canvas.log()[0].startsWith(QStringLiteral("line %1,%1 %2,%3")
                                                   .arg(r.childAbs.x)
                                                   .arg(r.lineEnd.x)
                                                   .arg(r.lineEnd.y)))
            << canvas.log()[0].toStdString();
    }
}

TEST(Element, WindowOffsetIsNotScaledByTheAspects)
{
    // The window example: W 1000, H 600, iso, zoom 1 gives (2250, 250),
    // ratios 100 and 60, aspects 54 and 90; logical (5000, 5000) lands at (495, 285).
    auto page = std::make_shared<Drawing>("page");
    page->insertDisplay(Line{{5000, 5000}, {5000, 5000}});
    RecordingCanvas canvas;
    page->play(canvas, {2250, 250, 100, 60, 54, 90}, -1);
    ASSERT_EQ(canvas.log().size(), 1);
    EXPECT_TRUE(canvas.log()[0].startsWith("line 495,285 495,285")) << canvas.log()[0].toStdString();
}

TEST(Element, HiddenElementIsNeitherDrawnNorHitAndKeepsItsPosition)
{
    auto page = std::make_shared<Drawing>("page");
    auto parent = addChild(*page, "parent", {1000, 1000});
    auto inner = addChild(*parent, "inner", {1000, 0});
    inner->record = [](RecordElement& r) { r.circle(0, 0, 100); };
    page->recordGraph();
    RecordingCanvas canvas;
    page->play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    EXPECT_EQ(inner->absPos, (IntPoint{200, 100}));
    EXPECT_EQ(canvas.log().size(), 1);

    parent->visible = false;
    canvas.clear();
    page->play(canvas, {0, 0, 50, 50, 100, 100}, -1);
    EXPECT_TRUE(canvas.log().isEmpty());
    EXPECT_EQ(inner->absPos, (IntPoint{200, 100})) << "kept from the last replay that reached it";
    EXPECT_EQ(page->pointInRegion(200, 100), nullptr) << "child of a hidden parent";
}

TEST(Element, HitTestIsStrictOnAllFourSides)
{
    auto page = std::make_shared<Drawing>("page");
    auto a = addChild(*page, "a", {1000, 1000});
    RecordingCanvas canvas;
    page->play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    ASSERT_EQ(a->absPos, (IntPoint{100, 100}));
    struct Row { const char* name; int32_t x, y; bool hit; };
    const Row rows[] = {
        {"centre", 100, 100, true},
        {"size left", 90, 100, false}, {"size right", 110, 100, false},
        {"size above", 100, 90, false}, {"size below", 100, 110, false},
        {"one closer left", 91, 100, true}, {"one closer right", 109, 100, true},
        {"one closer above", 100, 91, true}, {"one closer below", 100, 109, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(page->pointInRegion(r.x, r.y), r.hit ? a.get() : nullptr);
    }
    EXPECT_EQ(page->pointInRegion(5, 5), page.get()) << "the root near its own origin";
}

TEST(Element, FirstInsertedOfOverlappingChildrenWins)
{
    auto page = std::make_shared<Drawing>("page");
    auto first = addChild(*page, "first", {1000, 1000});
    auto second = addChild(*page, "second", {1000, 1000});
    auto grandchild = addChild(*second, "grandchild");
    RecordingCanvas canvas;
    page->play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    EXPECT_EQ(page->pointInRegion(100, 100), first.get());
    first->visible = false;
    EXPECT_EQ(page->pointInRegion(100, 100), grandchild.get()) << "a child before its parent";
}

TEST(Element, MoveShiftsCenterByThePointerTravelAndRecordsAgain)
{
    auto page = std::make_shared<Drawing>("page");
    auto a = addChild(*page, "a", {1000, 2000});
    RecordingCanvas canvas;
    page->play(canvas, {0, 0, 60, 60, 90, 90}, -1);
    ASSERT_EQ(a->absPos, (IntPoint{54, 108}));
    const int before = a->recordings;
    a->move(84, 78, 60, 60);  // 30 right, 30 up: 500 logical units each
    EXPECT_EQ(a->center, (IntPoint{1500, 1500}));
    EXPECT_EQ(a->absPos, (IntPoint{84, 78}));
    EXPECT_EQ(a->recordings, before + 1);

    a->movable = false;
    a->move(0, 0, 60, 60);
    EXPECT_EQ(a->center, (IntPoint{1500, 1500}));
    page->move(0, 0, 60, 60);
    EXPECT_EQ(page->center, (IntPoint{0, 0}));
    EXPECT_EQ(page->absPos, (IntPoint{0, 0}));
}

TEST(Element, RecordGraphReplacesPrimitivesAndRecordsChildren)
{
    auto page = std::make_shared<ScriptedDrawing>("page");
    auto child = addChild(*page, "child");
    page->record = [](RecordElement& r) {
        r.setColor(0x0000FF);
        r.line(0, 0, 10, 10);
        r.line(0, 0, 10, 10);
    };
    child->record = [](RecordElement& r) { r.circle(1, 2, 3); };
    page->recordGraph();
    page->recordGraph();
    const std::vector<Primitive> expected{SetColor{0x0000FF}, Line{{0, 0}, {10, 10}}, Line{{0, 0}, {10, 10}}};
    EXPECT_EQ(page->display(), expected);
    const std::vector<Primitive> childExpected{Circle{{1, 2}, 3}};
    EXPECT_EQ(child->display(), childExpected);
    EXPECT_EQ(child->recordings, 2);
}

TEST(Element, RedrawBuildsANewTreeAndOldReferencesExpire)
{
    auto page = std::make_shared<ScriptedDrawing>("page");
    page->build = [](Element& self) {
        auto glyph = addChild(self, "glyph", {1000, 1000});
        glyph->record = [](RecordElement& r) { r.circle(0, 0, 50); };
    };
    page->setup();
    page->recordGraph();
    RecordingCanvas canvas;
    page->play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    const QStringList firstPicture = canvas.log();

    Element* hit = page->pointInRegion(100, 100);
    ASSERT_NE(hit, nullptr);
    ElementRef selected = hit->ref();
    auto heldByABox = std::static_pointer_cast<ScriptedElement>(page->elements()[0]);

    page->redraw();
    EXPECT_EQ(page->elements().size(), 1u);
    EXPECT_NE(page->elements()[0], heldByABox);
    EXPECT_FALSE(selected.expired()) << "still held by the box";
    EXPECT_EQ(heldByABox->parent(), nullptr) << "a replaced element never reaches its old parent";
    heldByABox.reset();
    EXPECT_TRUE(selected.expired());

    canvas.clear();
    page->play(canvas, {0, 0, 100, 100, 100, 100}, -1);
    EXPECT_EQ(canvas.log(), firstPicture) << "unchanged data give the same picture";
}

TEST(Element, SetParentsRelinksTheWholeSubtree)
{
    auto page = std::make_shared<Drawing>("page");
    auto a = std::make_shared<ScriptedElement>(nullptr, "a");
    auto b = std::make_shared<ScriptedElement>(nullptr, "b");
    page->insertElement(a);
    a->insertElement(b);
    EXPECT_EQ(a->parent(), nullptr) << "insertion does not set the parent";
    page->setParents();
    EXPECT_EQ(a->parent(), page.get());
    EXPECT_EQ(b->parent(), a.get());
}

TEST(Element, ScaledValuesOutside32BitsRaiseRangeError)
{
    struct Row { const char* name; IntPoint center; IntPoint point; Viewport vp; };
    const Row rows[] = {
        {"origin overflows", {2000000000, 0}, {0, 0}, {2000000000, 0, 10, 10, 100, 100}},
        {"device point overflows", {0, 0}, {2000000000, 0}, {0, 0, 100000, 10, 100, 100}},
        {"huge aspect", {0, 0}, {10000, 0}, {0, 0, 1000, 10, 2000000000, 100}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto page = std::make_shared<Drawing>("page");
        auto a = addChild(*page, "a", r.center);
        a->insertDisplay(Line{r.point, r.point});
        RecordingCanvas canvas;
        EXPECT_THROW(page->play(canvas, r.vp, -1), RangeError);
    }
    auto a = std::make_shared<ScriptedElement>(nullptr, "a");
    EXPECT_THROW(a->move(10, 10, 0, 0), RangeError) << "ratio 0 has no finite travel";
}
