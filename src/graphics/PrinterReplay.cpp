#include "graphics/PrinterReplay.h"

#include "graphics/Element.h"
#include "graphics/QtCanvas.h"

#include <QPrinter>

#include <variant>

namespace selvanta {

bool hasFloodFill(const tElement& root)
{
    for (const Primitive& p : root.DISPLAY) {
        if (std::holds_alternative<tFloodFill>(p))
            return true;
    }
    for (const auto& child : root.ELEMENTS) {
        if (hasFloodFill(*child))
            return true;
    }
    return false;
}

void preparePrinter(QPrinter& printer)
{
    printer.setResolution(600);
}

void printDrawing(QPrinter& printer, tElement& root, const Viewport& vp, int32_t printChar, bool bw)
{
    QtCanvas canvas(printer, hasFloodFill(root));
    root.Print(canvas, vp, 0, printChar, bw);
}

}  // namespace selvanta
