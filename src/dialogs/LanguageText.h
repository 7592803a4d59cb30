#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace selvanta {

// Language text n of the program's texts (LText); "*" and the number while
// no texts are loaded, as for a missing text.
QString LanguageText(int32_t n);

// Gives a label or button (found by its kind) the text.
void SetWidgetText(QWidget& widget, const QString& text);

}  // namespace selvanta
