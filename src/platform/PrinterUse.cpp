/*
 * Refuses a PDF-format printer that has no output file name, by raising a SelvantaError.
 */
#include "platform/PrinterUse.h"

#include "model/Error.h"

#include <QPrinter>

namespace selvanta {

void checkPrinterUsable(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        throw SelvantaError(QStringLiteral("The printer cannot be used"));
}

}  // namespace selvanta
