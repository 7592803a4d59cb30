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
class tElement;

// A reference that outlives a rebuild safely: it expires when the tree frees
// the element (selection, information boxes, dialogs hold these).
using ElementRef = std::weak_ptr<tElement>;

// One node of a retained drawing: child elements and recorded primitives in
// coordinates relative to the node's origin. Create with std::make_shared; the
// parent owns its children, a child knows its parent without owning it.
class tElement : public std::enable_shared_from_this<tElement> {
public:
    tElement(tElement* AParent, QString AName);
    virtual ~tElement();
    tElement(const tElement&) = delete;
    tElement& operator=(const tElement&) = delete;

    bool VISIBLE = true;
    bool MOVABLE = true;
    bool INFO = false;
    tElement* PARENT;     // not owned; cleared when the parent lets go of it
    QString NAME;
    IntPoint CENTER;      // offset from the parent's origin, logical units
    IntPoint ABSPOS;      // device origin at the last replay that reached it
    int32_t SIZE = 10;    // half side of the square hit area, device pixels
    TextStyle TEXTSTYLE;
    // Owned children and recorded primitives; append through InsertElement
    // and InsertDisplay.
    std::vector<std::shared_ptr<tElement>> ELEMENTS;
    std::vector<Primitive> DISPLAY;

    ElementRef ref() { return weak_from_this(); }

    virtual void Play(Canvas& canvas, const Viewport& vp, int32_t PrintWidth);
    virtual void Print(Canvas& canvas, const Viewport& vp, int32_t PrintWidth, int32_t PrintChar,
                       bool BW);

    // Text of the information box; sets the caption.
    virtual QString InfoWindow(QString& Title);
    // The longer text behind the box's info button; sets the caption.
    virtual QString ExInfoWindow(QString& Title);

    void InsertDisplay(Primitive Item);
    // Appends a child; the child received its parent when it was created.
    void InsertElement(std::shared_ptr<tElement> Item);

    // Drags the element so that its origin comes under the device point.
    virtual void Move(int32_t X, int32_t Y, int32_t XRatio, int32_t YRatio);
    virtual void Setup();
    virtual void SetParents();
    virtual void RecordGraph();
    // The element under the device point: the first hit child, else this
    // element; nullptr when nothing is hit. Valid until the tree changes.
    virtual tElement* PointInRegion(int32_t X, int32_t Y);
    // Frees children and primitives, then builds and records anew.
    virtual void Redraw();

protected:
    void replay(Canvas& canvas, const ReplayArgs& args);

private:
    void freeChildren();
};

}  // namespace selvanta
