#pragma once

#include "graphics/CanvasTypes.h"
#include "graphics/Primitives.h"
#include "graphics/TextStyle.h"
#include "graphics/Viewport.h"

#include <QString>

#include <memory>
#include <vector>

namespace selvanta {

class Canvas;
class Element;

// A reference that outlives a rebuild safely: it expires when the tree frees
// the element (selection, information boxes, dialogs hold these).
using ElementRef = std::weak_ptr<Element>;

// One node of a retained drawing: child elements and recorded primitives in
// coordinates relative to the node's origin. Create with std::make_shared; the
// parent owns its children, a child knows its parent without owning it.
class Element : public std::enable_shared_from_this<Element> {
public:
    Element(Element* parent, QString name);
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    bool visible = true;
    bool movable = true;
    bool info = false;
    QString name;
    IntPoint center;      // offset from the parent's origin, logical units
    IntPoint absPos;      // device origin at the last replay that reached it
    int32_t size = 10;    // half side of the square hit area, device pixels
    TextStyle textStyle;

    Element* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Element>>& elements() const { return elements_; }
    const std::vector<Primitive>& display() const { return display_; }
    ElementRef ref() { return weak_from_this(); }

    virtual void play(Canvas& canvas, const Viewport& vp, int32_t printWidth);
    virtual void print(Canvas& canvas, const Viewport& vp, int32_t printWidth, int32_t printChar,
                       bool bw);

    // Text of the information box; sets the caption.
    virtual QString infoWindow(QString& title);
    // The longer text behind the box's info button; sets the caption.
    virtual QString exInfoWindow(QString& title);

    void insertDisplay(Primitive item);
    // Appends a child; the child received its parent when it was created.
    void insertElement(std::shared_ptr<Element> item);

    // Drags the element so that its origin comes under the device point.
    virtual void move(int32_t x, int32_t y, int32_t xRatio, int32_t yRatio);
    virtual void setup();
    virtual void setParents();
    virtual void recordGraph();
    // The element under the device point: the first hit child, else this
    // element; nullptr when nothing is hit. Valid until the tree changes.
    virtual Element* pointInRegion(int32_t x, int32_t y);
    // Frees children and primitives, then builds and records anew.
    virtual void redraw();

protected:
    void replay(Canvas& canvas, const ReplayArgs& args);

private:
    void freeChildren();

    Element* parent_;
    std::vector<std::shared_ptr<Element>> elements_;
    std::vector<Primitive> display_;
};

}  // namespace selvanta
