#include "../dialogs/EntryDialogs.h"
#include "RunningProgram.h"

#include "windows/BaseForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace selvanta {
namespace {

QString caption(const QAction* a)
{
    return QString(a->text()).remove(QLatin1Char('&'));
}

// The items a menu shows, a separator as "-", a submenu with its own items.
QString shownItems(const QMenu& menu)
{
    QStringList items;
    for (const QAction* a : menu.actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator())
            items << QStringLiteral("-");
        else if (const QMenu* sub = a->menu())
            items << caption(a) + QStringLiteral(" (") + shownItems(*sub) + QLatin1Char(')');
        else
            items << caption(a);
    }
    return items.join(QStringLiteral(", "));
}

// The menu bar as a person reads it: each menu's title with its items, one
// line a menu; then the tool buttons that do nothing, and whether the side
// menu is there.
std::string shownMenus(const TBaseForm& w)
{
    QStringList lines;
    const auto* bar = w.findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    if (!bar)
        return "no menu bar";
    for (const QAction* a : bar->actions()) {
        if (a->isVisible() && a->menu())
            lines << caption(a) + QStringLiteral(": ") + shownItems(*a->menu());
    }
    QStringList disabled;
    for (const QToolButton* b : w.findChildren<QToolButton*>()) {
        if (!b->isHidden() && !b->isEnabled())
            disabled << b->objectName();
    }
    disabled.sort();
    lines << QStringLiteral("disabled: ") + disabled.join(QStringLiteral(", "));
    const auto* side = w.findChild<QWidget*>(QStringLiteral("SideMenu"));
    lines << QStringLiteral("side menu: ") + QLatin1String(side && !side->isHidden() ? "shown" : "hidden");
    return lines.join(QLatin1Char('\n')).toStdString();
}

// The window a click on w's button opens (its dialog answered with OK), or
// w itself when button is none.
TBaseForm* openedBy(TBaseForm& w, const char* button)
{
    if (!button)
        return &w;
    const QWidgetList before = QApplication::topLevelWidgets();
    auto* b = w.findChild<QAbstractButton*>(QLatin1String(button));
    if (!b)
        return nullptr;
    QTest::mouseClick(b, Qt::LeftButton);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* opened = qobject_cast<TBaseForm*>(widget); opened && !before.contains(widget))
            return opened;
    }
    return nullptr;
}

class WindowMenus : public test::RunningProgram {
protected:
    void SetUp() override
    {
        start("[Parameters]\nBirthplace=Paris\nCountry=250\nLatitude=48.52\nLongitude=-2.20\n");
        dialogs.onExec = [](QDialog& d) {
            test::showActive(d);
            test::click(d, "OkBtn");
            return d.result();
        };
    }
};

// The Database menu of the natal and wheel windows; every window's ? menu.
const std::string kDatabaseMenu =
    "Database: Select chart file, Edit chart file, -, Localities, Countries, States, Time files, Planets and stars, "
    "Analysis files, Help file\n";
const std::string kHelpMenu = "?: app_tests, Help\n";

// The first window at start, and a window opened from its side menu, show
// their kinds' menus, tool buttons and side menu as they appear, whether or
// not the window system makes them the active window (an X server without a
// window manager never does); activating them then changes none of it.
TEST_F(WindowMenus, AWindowShowsItsKindsMenusFromTheMomentItOpens)
{
    const std::string chart2 =
        "Chart 2: Transits, Compare to day, Previsions, Synastry, Lunar return, Solar return, Progression\n";
    const std::string wheels = "Daisy wheel, Daisy wheel 2, Graphic 3, Graphic 4";
    struct Row {
        const char* name;
        const char* button;
        std::string menus;
    };
    const Row rows[] = {
        {"the natal window at start", nullptr,
         "File: New, Open, Save, Modify, Close, -, Select chart file, Export to file, -, Page setup, "
         "Print (Window, -, Chart and aspects, Analysis, Graphic, All), Printer setup, -, Quit\n"
         "Edit: Copy, Copy all\n"
         "Display: Tool bar, Side menu, Zoom in, Zoom out\n"
         "Chart: Configure display (Birth chart, Transits, Compare to day, Synastry, Return, Progression, Mid-points), -, "
         "Aspects, List, Analysis, Chart\n" +
             chart2 + "Graphics: Daisy wheel (" + wheels + "), Daisy wheel landscape (" + wheels +
             "), Daisy wheel portrait (" + wheels +
             "), Aspect grid, Values - pie, Values - bars, Previsions, Clock, Line graph, Moon cycle\n" + kDatabaseMenu +
             "Utilities: Options, Chart setup, Language and national, Font, -, Reset options\n" + kHelpMenu +
             "disabled: \nside menu: shown"},
        {"the third wheel", "SMGraphic13",
         "File: New, Open, Close, -, Select chart file, Export to file, -, Page setup, Print (Window), Printer setup, "
         "-, Quit\n"
         "Edit: Copy all\n"
         "Display: Tool bar, Graphic bar, Zoom in, Zoom out\n"
         "Chart: Aspects, List, Analysis, Chart\n" +
             chart2 + "Graphics: Daisy wheel (" + wheels + "), Daisy wheel landscape (" + wheels +
             "), Daisy wheel portrait (" + wheels +
             "), Aspect grid, Values - pie, Values - bars, Previsions, Clock, Line graph, Moon cycle\n" + kDatabaseMenu +
             "Utilities: Options, Chart setup, Language and national, -, Reset options\n" + kHelpMenu +
             "disabled: SaveBtn\nside menu: shown"},
        {"compared to the day", "SMCompday",
         "File: New, Open, Close, -, Select chart file, Export to file, -, Page setup, "
         "Print (Window, -, Chart and aspects, Analysis, Graphic, All), Printer setup, -, Quit\n"
         "Edit: Copy, Copy all\n"
         "Compare to day: Second chart, Mid-points\n"
         "Graphics: Daisy wheel, Daisy wheel 2, Side by side, Side by side 2\n"
         "Utilities: Options, Chart setup, Language and national, Font, -, Reset options\n" +
             kHelpMenu + "disabled: AspectsBtn, GraphicBtn, ListBtn, SaveBtn\nside menu: hidden"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TBaseForm* w = openedBy(*window, row.button);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        ASSERT_FALSE(w->isActiveWindow()) << "the menus must be read before any activation";
        EXPECT_EQ(shownMenus(*w), row.menus);
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(w, &activation);
        EXPECT_EQ(shownMenus(*w), row.menus);
    }
}

}  // namespace
}  // namespace selvanta
