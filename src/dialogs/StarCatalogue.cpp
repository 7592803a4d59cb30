#include "dialogs/StarCatalogue.h"

#include "dialogs/LanguageText.h"
#include "storage/IBTable2.h"

namespace selvanta {

QStringList StarTypeItems()
{
    QStringList items;
    for (int text : {92, 129, 130, 287, 85, 131})
        items << LanguageText(text);
    return items;
}

void SetStarTypeFilter(TIBTable2& Stars, int Item)
{
    if (Item == 0) {
        Stars.SetFiltered(false);
        return;
    }
    Stars.SetFilterText(Item >= 1 && Item <= 4 ? QStringLiteral("TYP=%1").arg(Item) : QStringLiteral("TYP>4"));
    Stars.SetFiltered(true);
}

void FindStar(TIBTable2& Stars, const QString& Text)
{
    if (!Text.isEmpty() && Stars.active())
        Stars.locate(QStringLiteral("NAME"), Text.toUpper(), fb::LocateOptions{true, true});
}

}  // namespace selvanta
