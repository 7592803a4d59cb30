#include "../windows/WindowFixture.h"

#include "commands/MenuCommands.h"
#include "windows/FrameTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <map>

namespace selvanta::test {
namespace {

// The frame binds its own table and the installed one: every item, tool
// button and side-menu button of the frame is bound by exactly one of them
// (left out of both it would do nothing, in both it would run twice), every
// name they bind is on the frame, and every operation has its default.
TEST(MenuCommandTable, EveryComponentOfTheFrameIsBoundOnce)
{
    WindowEnv env;
    tChart chart;
    WindowEnv::fillChart(chart);
    TBaseForm* w = makeWindow<TBaseForm>(&env.owner, TChartParm{&chart, nullptr});

    std::map<QString, int> bound;
    auto count = [&bound](std::span<const FrameCommand> rows) {
        for (const FrameCommand& c : rows) {
            for (const char* name : c.items) {
                if (name)
                    ++bound[QLatin1String(name)];
            }
        }
    };
    count(frameCommands());
    count(MenuCommandTable().items);
    for (const auto& [name, times] : bound) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(times, 1);
        EXPECT_TRUE(w->item(name.toLatin1().constData()) || w->findChild<QAbstractButton*>(name));
    }

    QStringList triggerable;
    for (QAction* a : w->findChildren<QAction*>()) {
        if (!a->objectName().isEmpty() && !a->isSeparator() && !a->menu())
            triggerable << a->objectName();
    }
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (!b->objectName().startsWith(QLatin1String("qt_")))  // Qt's own, as the menu bar's overflow
            triggerable << b->objectName();
    }
    for (const QString& name : triggerable) {
        EXPECT_EQ(bound.count(name), 1u) << name.toStdString();
    }

    const CommandTable& table = MenuCommandTable();
    for (const FrameHandler handler : {table.newChart, table.newList, table.newAspects, table.newAnalysis,
                                       table.compare2, table.setPreferences, table.valuePieGraph,
                                       table.valueBarGraph, table.clock, table.lineGraph, table.prevGraph,
                                       table.moonGraph}) {
        EXPECT_NE(handler, nullptr);
    }
}

// Without the table a frame binds only its own items: a menu command does
// nothing, an operation without its default is not available.
TEST(MenuCommandTable, AFrameBuiltWithoutTheTableHasOnlyItsOwnCommands)
{
    WindowEnv env;
    const CommandTable* installed = InstallCommandTable(nullptr);
    tChart chart;
    WindowEnv::fillChart(chart);
    TBaseForm* w = makeWindow<TBaseForm>(&env.owner, TChartParm{&chart, nullptr});

    press(*w, "FileNewItem");
    EXPECT_EQ(env.dialogs.execs, 0);
    EXPECT_TRUE(env.messages.shown.isEmpty());
    press(*w, "NewListItem");
    ASSERT_EQ(env.messages.shown.size(), 1);
    EXPECT_EQ(env.messages.shown[0].text, QStringLiteral("This command is not available yet."));
    EXPECT_EQ(env.owner.ownedWindows().size(), 1);
    InstallCommandTable(installed);
}

}  // namespace
}  // namespace selvanta::test
