/*
 * Hides the Chart, Chart 2 and Graphics menus and disables Save, then hides the five fixed buttons
 * and each name the caller passes, looking each up first as a menu item, then as a child widget,
 * and skipping it silently if neither exists.
 */
#include "graphwindows/MenuTrimming.h"

#include "windows/BaseForm.h"

#include <QAction>
#include <QToolButton>

namespace selvanta {

void TrimGraphicMenus(TBaseForm& window, std::initializer_list<const char*> furtherHidden)
{
    for (const char* name : {"Chart1", "Chart21", "Graphics1"})
        window.setItemShown(name, false);
    if (auto* save = window.findChild<QToolButton*>(QStringLiteral("SaveBtn")))
        save->setEnabled(false);
    auto hide = [&window](const char* name) {
        if (QAction* a = window.item(name))
            a->setVisible(false);
        else if (auto* w = window.findChild<QWidget*>(QLatin1String(name)))
            w->setVisible(false);
    };
    for (const char* name : {"ListBtn", "AspectsBtn", "AnalysisBtn", "GraphicBtn", "LinegraphBtn"})
        hide(name);
    for (const char* name : furtherHidden)
        hide(name);
}

}  // namespace selvanta
