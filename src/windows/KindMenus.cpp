/*
 * Applies one window kind's menu row to a frame. The base chain is applied first, through
 * recursion, and then the row's hides, shows and disables. Because later steps override earlier
 * ones, a kind can show an item its base hides.
 */
#include "windows/KindMenus.h"

#include "windows/BaseForm.h"

#include <QAction>
#include <QToolButton>

namespace selvanta {

namespace {

void setShown(TBaseForm& window, const char* name, bool shown)
{
    // A menu action with that name wins; failing that, any child widget with the name is used, and
    // a name that matches neither is ignored.
    if (QAction* a = window.item(name))
        a->setVisible(shown);
    else if (auto* w = window.findChild<QWidget*>(QLatin1String(name)))
        w->setVisible(shown);
}

}  // namespace

void ApplyKindMenus(TBaseForm& window, const KindMenus& menus)
{
    // The base chain must end in a null base, or the recursion never stops.
    if (menus.base)
        ApplyKindMenus(window, *menus.base);
    for (const char* name : menus.hidden)
        setShown(window, name, false);
    for (const char* name : menus.shown)
        setShown(window, name, true);
    // Buttons are only ever disabled here; nothing in this function re-enables one.
    for (const char* name : menus.disabledButtons) {
        if (auto* button = window.findChild<QToolButton*>(QLatin1String(name)))
            button->setEnabled(false);
    }
}

}  // namespace selvanta
