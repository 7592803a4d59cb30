#include "dialogs/DialogFrame.h"

#include <QScreen>
#include <QWidget>

namespace selvanta {

void SetDialogFrame(QWidget& dialog, DialogBorder border, bool centred)
{
    if (border == DialogBorder::Single) {
        // No close box: the dialog's own buttons (and Escape) end it.
        dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        dialog.setFixedSize(dialog.size());
    }
    if (centred)
        if (const QScreen* s = dialog.screen())
            dialog.move(s->availableGeometry().center() - dialog.rect().center());
}

}  // namespace selvanta
