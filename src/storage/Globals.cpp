#include "storage/Globals.h"

namespace selvanta {

TPCOptions* MainOptions = nullptr;
tLanguage* LText = nullptr;

}  // namespace selvanta
