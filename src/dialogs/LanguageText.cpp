/*
 * Fetches program texts by number through LText, or "*" and the number while LText is null, and
 * gives a label or button a text; other widgets are left unchanged.
 */
#include "dialogs/LanguageText.h"

#include "storage/Globals.h"
#include "storage/Language.h"

#include <QAbstractButton>
#include <QLabel>

namespace selvanta {

QString LanguageText(int32_t n)
{
    return LText ? LText->GetString(n) : QLatin1Char('*') + QString::number(n);
}

void SetWidgetText(QWidget& widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(text);
}

}  // namespace selvanta
