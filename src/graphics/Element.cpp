#include "graphics/Element.h"

#include "graphics/PrimitiveReplay.h"
#include "model/Numeric.h"

#include <utility>

namespace selvanta {

int32_t logToDevice(double x, double ratio, double aspect)
{
    return roundEven(aspect / 100 * x * ratio / 1000);
}

Element::Element(Element* parent, QString name) : name(std::move(name)), parent_(parent) {}

Element::~Element()
{
    freeChildren();
}

void Element::freeChildren()
{
    // A child kept alive by an outside reference must not reach its freed parent.
    for (auto& child : elements_)
        child->parent_ = nullptr;
    elements_.clear();
}

void Element::play(Canvas& canvas, const Viewport& vp, int32_t printWidth)
{
    ReplayArgs args;
    args.vp = vp;
    args.printWidth = printWidth;
    replay(canvas, args);
}

void Element::print(Canvas& canvas, const Viewport& vp, int32_t printWidth, int32_t printChar,
                    bool bw)
{
    ReplayArgs args;
    args.vp = vp;
    args.printWidth = printWidth;
    args.printChar = printChar;
    args.bw = bw;
    args.printer = true;
    replay(canvas, args);
}

void Element::replay(Canvas& canvas, const ReplayArgs& incoming)
{
    if (!visible)
        return;
    ReplayArgs args = incoming;
    Viewport& vp = args.vp;
    vp.ax = checkedInt32(int64_t(vp.ax) + roundEven(center.x * double(vp.xAspect) / 100));
    vp.ay = checkedInt32(int64_t(vp.ay) + roundEven(center.y * double(vp.yAspect) / 100));
    absPos = {roundEven(vp.ax * double(vp.xRatio) / 1000), roundEven(vp.ay * double(vp.yRatio) / 1000)};
    for (const Primitive& p : display_)
        replayPrimitive(p, *this, canvas, args);
    for (const auto& child : elements_) {
        if (args.printer)
            child->print(canvas, vp, args.printWidth, args.printChar, args.bw);
        else
            child->play(canvas, vp, args.printWidth);
    }
}

QString Element::infoWindow(QString& title)
{
    title.clear();
    return {};
}

QString Element::exInfoWindow(QString& title)
{
    title.clear();
    return {};
}

void Element::insertDisplay(Primitive item)
{
    display_.push_back(std::move(item));
}

void Element::insertElement(std::shared_ptr<Element> item)
{
    elements_.push_back(std::move(item));
}

void Element::move(int32_t x, int32_t y, int32_t xRatio, int32_t yRatio)
{
    if (!movable)
        return;
    const int64_t dx = int64_t(x) - absPos.x;
    const int64_t dy = int64_t(y) - absPos.y;
    // The plain conversion: the window's ratios without its aspects, so the
    // element travels aspect/100 of the pointer's path.
    const int32_t shiftX = roundEven(1000.0 * double(dx) / xRatio);
    const int32_t shiftY = roundEven(1000.0 * double(dy) / yRatio);
    absPos = {x, y};
    center.x = checkedInt32(int64_t(center.x) + shiftX);
    center.y = checkedInt32(int64_t(center.y) + shiftY);
    recordGraph();
}

void Element::setup()
{
    for (const auto& child : elements_)
        child->setup();
}

void Element::setParents()
{
    for (const auto& child : elements_) {
        child->parent_ = this;
        child->setParents();
    }
}

void Element::recordGraph()
{
    display_.clear();
    for (const auto& child : elements_)
        child->recordGraph();
}

Element* Element::pointInRegion(int32_t x, int32_t y)
{
    if (!visible)
        return nullptr;
    for (const auto& child : elements_) {
        if (Element* hit = child->pointInRegion(x, y))
            return hit;
    }
    const int64_t px = x, py = y;
    if (absPos.x - int64_t(size) < px && px < absPos.x + int64_t(size)
        && absPos.y - int64_t(size) < py && py < absPos.y + int64_t(size))
        return this;
    return nullptr;
}

void Element::redraw()
{
    freeChildren();
    display_.clear();
    setup();
    recordGraph();
}

}  // namespace selvanta
