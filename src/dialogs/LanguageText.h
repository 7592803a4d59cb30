#pragma once

#include <QString>

#include <cstdint>

namespace selvanta {

// Language text n of the program's texts (LText); "*" and the number while
// no texts are loaded, as for a missing text.
QString LanguageText(int32_t n);

}  // namespace selvanta
