#include "graphics/PrinterReplay.h"

#include "graphics/Element.h"
#include "graphics/QtCanvas.h"

#include <QPrinter>

#include <variant>

namespace selvanta {

bool hasFloodFill(const Element& root)
{
    for (const Primitive& p : root.display()) {
        if (std::holds_alternative<FloodFill>(p))
            return true;
    }
    for (const auto& child : root.elements()) {
        if (hasFloodFill(*child))
            return true;
    }
    return false;
}

void preparePrinter(QPrinter& printer)
{
    printer.setResolution(600);
}

void printDrawing(QPrinter& printer, Element& root, const Viewport& vp, int32_t printChar, bool bw)
{
    QtCanvas canvas(printer, hasFloodFill(root));
    root.print(canvas, vp, 0, printChar, bw);
}

}  // namespace selvanta
