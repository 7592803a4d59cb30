/*
 * Supplies the star catalogue's grid columns, type captions, type filter and name search as free
 * functions. Each either returns a plain list or acts on the STARS table passed in, through that
 * table's own filter and locate, so callers keep no state of their own.
 */
#include "dialogs/StarCatalogue.h"

#include "dialogs/LanguageText.h"
#include "platform/DataSetModel.h"
#include "storage/IBTable2.h"

namespace selvanta {

QList<fb::GridColumn> StarColumns()
{
    QList<fb::GridColumn> columns{{QStringLiteral("NAME"), 170}};
    for (const char* c : {"NUM", "TYP", "PLUS1", "PLUS2", "MINUS", "DIVIDER", "VAL", "OFFSET"})
        columns.append({QLatin1String(c), 58});
    for (const char* c : {"LONGITUDE", "LATITUDE", "MAGNITUDE"})
        columns.append({QLatin1String(c), 90});
    return columns;
}

QStringList StarTypeItems()
{
    QStringList items;
    // The captions are read from the language texts on each call, so they follow the language in
    // use at that moment.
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
