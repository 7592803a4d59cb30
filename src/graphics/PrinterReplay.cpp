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
    // Printed font sizes are a quarter of what the device's ratios give, which
    // keeps text and drawing in the screen's proportions on a printer of four
    // times the screen's 96 pixels per inch; at a finer resolution the text
    // would outgrow its place in the grids.
    printer.setResolution(4 * 96);
}

void printDrawing(QPrinter& printer, tElement& root, const Viewport& vp, int32_t PrintChar, bool BW)
{
    QtCanvas canvas(printer, printFloods(root, BW));
    root.Print(canvas, vp, 0, PrintChar, BW);
}

}  // namespace selvanta
