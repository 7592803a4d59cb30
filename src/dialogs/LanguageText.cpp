#include "dialogs/LanguageText.h"

#include "storage/Globals.h"
#include "storage/Language.h"

namespace selvanta {

QString LanguageText(int32_t n)
{
    return LText ? LText->GetString(n) : QLatin1Char('*') + QString::number(n);
}

}  // namespace selvanta
