#pragma once

#include <cstdint>

class QWidget;

namespace selvanta {

// Language texts of a dialog's OK, Cancel and Help buttons; 0 leaves that
// button's text alone.
struct ButtonTexts {
    int32_t ok = 222;
    int32_t cancel = 223;
    int32_t help = 45;
};

// Gives the dialog's buttons OkBtn, CancelBtn and HelpBtn (found by object
// name; missing ones are skipped) their language texts, and makes HelpBtn and
// F1 open the help viewer modally, owned by the dialog, on the help context
// shown (ShownHelpContext). Call it again from SetLanguage: Help and F1 are
// connected once.
void SetupDialogButtons(QWidget& dialog, int32_t helpContext, const ButtonTexts& texts = {});

// The help context a dialog's Help button opens (0 when none was set).
int32_t DialogHelpContext(const QWidget& dialog);
void SetDialogHelpContext(QWidget& dialog, int32_t helpContext);
// The help context of the tab page shown when it has one, else the dialog's.
int32_t ShownHelpContext(const QWidget& dialog);

}  // namespace selvanta
