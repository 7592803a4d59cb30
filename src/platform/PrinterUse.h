#pragma once

class QPrinter;

namespace selvanta {

// Raises "The printer cannot be used" for a printer with nowhere to print to
// (no printer installed and no file chosen). Qt's PDF printer begun that way
// stays active for good and refuses every later setting, so the printer
// set-up could never mend it: a print checks this before it begins.
void checkPrinterUsable(const QPrinter& printer);

}  // namespace selvanta
