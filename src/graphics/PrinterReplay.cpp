#include "graphics/PrinterReplay.h"

#include "graphics/Element.h"
#include "graphics/QtCanvas.h"

#include <QPrinter>

#include <variant>

namespace selvanta {

bool printFloods(const tElement& root, bool BW)
{
    for (const Primitive& p : root.DISPLAY) {
        if (const auto* fill = std::get_if<tFloodFill>(&p)) {
            if (fill->FILLSTYLE == FillStyle::Surface || !BW)
                return true;
        }
    }
    for (const auto& child : root.ELEMENTS) {
        if (printFloods(*child, BW))
            return true;
    }
    return false;
}

void preparePrinter(QPrinter& printer)
{
    printer.setResolution(600);
}

void printDrawing(QPrinter& printer, tElement& root, const Viewport& vp, int32_t PrintChar, bool BW)
{
    QtCanvas canvas(printer, printFloods(root, BW));
    root.Print(canvas, vp, 0, PrintChar, BW);
}

}  // namespace selvanta
