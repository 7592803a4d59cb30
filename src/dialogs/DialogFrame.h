#pragma once

class QWidget;

namespace selvanta {

// How a dialog's window looks, as its design sets it.
enum class DialogBorder {
    Sizeable,      // the platform's default dialog border
    Single,        // fixed at its current size; title bar without border icons
};

// Applies border to dialog and, with centred, places it in the middle of its
// screen. Call after the layout is set up (setupUi), before showing.
void SetDialogFrame(QWidget& dialog, DialogBorder border, bool centred);

}  // namespace selvanta
