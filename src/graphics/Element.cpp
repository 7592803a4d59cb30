/*
 * Implements the retained drawing tree, in which each element owns child elements and a display
 * list of recorded primitives. Play and Print pack their arguments into a ReplayArgs and call
 * replay. replay adds the element's CENTER, scaled by the viewport aspects, to the logical origin
 * it passes down, then re-enters Play or Print on each child so subclass overrides run. ABSPOS is
 * set only by replay and by Move, so PointInRegion and Move measure from the last replay that
 * reached the element. Redraw frees the children, then calls Setup and RecordGraph; in this class
 * both of those only recurse.
 */
#include "graphics/Element.h"

#include "graphics/PrimitiveReplay.h"
#include "model/Numeric.h"

#include <utility>

namespace selvanta {

// Aspect is a percentage and Ratio is in thousandths: X=500, Ratio=95, Aspect=200 gives
// 2*500*95/1000 = 95.
int32_t LogToDevice(double X, double Ratio, double Aspect)
{
    return roundEven(Aspect / 100 * X * Ratio / 1000);
}

tElement::tElement(tElement* AParent, QString AName) : PARENT(AParent), NAME(std::move(AName)) {}

tElement::~tElement()
{
    // Children that outlive this element through a shared_ptr held elsewhere are left with a null
    // PARENT rather than a dangling one.
    freeChildren();
}

void tElement::freeChildren()
{
    // A child kept alive by an outside reference must not reach its freed parent.
    for (auto& child : ELEMENTS)
        child->PARENT = nullptr;
    ELEMENTS.clear();
}

void tElement::Play(Canvas& canvas, const Viewport& vp, int32_t PrintWidth)
{
    ReplayArgs args;
    args.vp = vp;
    args.PrintWidth = PrintWidth;
    replay(canvas, args);
}

void tElement::Print(Canvas& canvas, const Viewport& vp, int32_t PrintWidth, int32_t PrintChar,
                     bool BW)
{
    ReplayArgs args;
    args.vp = vp;
    args.PrintWidth = PrintWidth;
    args.PrintChar = PrintChar;
    args.BW = BW;
    args.printer = true;
    replay(canvas, args);
}

void tElement::replay(Canvas& canvas, const ReplayArgs& incoming)
{
    // The whole subtree is skipped, and its ABSPOS values keep their old values.
    if (!VISIBLE)
        return;
    ReplayArgs args = incoming;
    Viewport& vp = args.vp;
    // Example: an incoming AX of 1000 with CENTER.x=50 and XAspect=200 becomes 1100; children
    // start from this sum.
    vp.AX = checkedInt32(int64_t(vp.AX) + roundEven(CENTER.x * double(vp.XAspect) / 100));
    vp.AY = checkedInt32(int64_t(vp.AY) + roundEven(CENTER.y * double(vp.YAspect) / 100));
    ABSPOS = {roundEven(vp.AX * double(vp.XRatio) / 1000), roundEven(vp.AY * double(vp.YRatio) / 1000)};
    for (const Primitive& p : DISPLAY)
        replayPrimitive(p, *this, canvas, args);
    for (const auto& child : ELEMENTS) {
        // Children get the accumulated viewport.
        if (args.printer)
            child->Print(canvas, vp, args.PrintWidth, args.PrintChar, args.BW);
        else
            child->Play(canvas, vp, args.PrintWidth);
    }
}

QString tElement::InfoWindow(QString& Title)
{
    Title.clear();
    return {};
}

QString tElement::ExInfoWindow(QString& Title)
{
    Title.clear();
    return {};
}

void tElement::InsertDisplay(Primitive Item)
{
    DISPLAY.push_back(std::move(Item));
}

void tElement::InsertElement(std::shared_ptr<tElement> Item)
{
    ELEMENTS.push_back(std::move(Item));
}

void tElement::Move(int32_t X, int32_t Y, int32_t XRatio, int32_t YRatio)
{
    if (!MOVABLE)
        return;
    // Works in 64 bits, so a pointer far from the element cannot overflow.
    const int64_t dx = int64_t(X) - ABSPOS.x;
    const int64_t dy = int64_t(Y) - ABSPOS.y;
    // The plain conversion: the window's ratios without its aspects, so the
    // element travels aspect/100 of the pointer's path.
    const int32_t shiftX = roundEven(1000.0 * double(dx) / XRatio);
    // Worked example: a drag of dx=19 at XRatio=95 shifts CENTER.x by 200; at XAspect=200, the
    // next replay moves the origin by 200*2*95/1000 = 38 pixels.
    const int32_t shiftY = roundEven(1000.0 * double(dy) / YRatio);
    // Set at once, so the next drag step measures from the pointer and not from a stale replay
    // position.
    ABSPOS = {X, Y};
    CENTER.x = checkedInt32(int64_t(CENTER.x) + shiftX);
    CENTER.y = checkedInt32(int64_t(CENTER.y) + shiftY);
    RecordGraph();
}

void tElement::Setup()
{
    for (const auto& child : ELEMENTS)
        child->Setup();
}

void tElement::SetParents()
{
    for (const auto& child : ELEMENTS) {
        child->PARENT = this;
        child->SetParents();
    }
}

void tElement::RecordGraph()
{
    DISPLAY.clear();
    for (const auto& child : ELEMENTS)
        child->RecordGraph();
}

tElement* tElement::PointInRegion(int32_t X, int32_t Y)
{
    if (!VISIBLE)
        return nullptr;
    // Children are tested first, so the first-listed hit child wins over its parent.
    for (const auto& child : ELEMENTS) {
        if (tElement* hit = child->PointInRegion(X, Y))
            return hit;
    }
    const int64_t x = X, y = Y;
    // The square is open: with SIZE 10, a point exactly 10 pixels from ABSPOS misses.
    if (ABSPOS.x - int64_t(SIZE) < x && x < ABSPOS.x + int64_t(SIZE)
        && ABSPOS.y - int64_t(SIZE) < y && y < ABSPOS.y + int64_t(SIZE))
        return this;
    return nullptr;
}

void tElement::Redraw()
{
    // Children are freed first, so Setup starts from an empty child list.
    freeChildren();
    DISPLAY.clear();
    Setup();
    RecordGraph();
}

}  // namespace selvanta
