#pragma once

#include "windows/BaseForm.h"
#include "windows/KindMenus.h"
#include "windows/WindowKind.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace selvanta::test {

// Every named item of a window: menu items by their action (shown, enabled,
// ticked, caption), widgets by whether they are hidden or disabled.
inline std::map<QString, QString> NamedItemStates(const TBaseForm& w)
{
    std::map<QString, QString> states;
    for (QObject* o : w.findChildren<QObject*>()) {
        QString name = o->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QString state;
        QAction* a = qobject_cast<QAction*>(o);
        if (auto* menu = qobject_cast<QMenu*>(o))
            a = menu->menuAction();
        if (a) {
            state = QLatin1String(a->isVisible() ? "shown" : "hidden") + QLatin1String(a->isEnabled() ? "" : " disabled")
                    + QLatin1String(a->isChecked() ? " ticked" : "") + QLatin1String(" \"") + a->text() + QLatin1Char('"');
        } else if (auto* widget = qobject_cast<QWidget*>(o)) {
            state = QLatin1String(widget->isHidden() ? "hidden" : "shown")
                    + QLatin1String(widget->isEnabled() ? "" : " disabled");
        } else {
            continue;
        }
        while (states.contains(name))
            name += QLatin1Char('#');
        states[name] = state;
    }
    return states;
}

// The items whose states differ from before, one "name: state" per changed
// item, in name order and joined by "; ".
inline QString ItemChanges(const std::map<QString, QString>& before, const std::map<QString, QString>& after)
{
    QStringList changes;
    for (const auto& [name, state] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != state)
            changes << name + QStringLiteral(": ") + state;
    }
    return changes.join(QStringLiteral("; "));
}

// The named items' states of the first frame shown while this lives, as
// they were just before the frame saw its show.
class StatesBeforeFirstShow : public QObject {
public:
    StatesBeforeFirstShow() { QCoreApplication::instance()->installEventFilter(this); }
    ~StatesBeforeFirstShow() override { QCoreApplication::instance()->removeEventFilter(this); }
    std::optional<std::map<QString, QString>> states;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!states && e->type() == QEvent::Show) {
            if (auto* w = qobject_cast<TBaseForm*>(o))
                states = NamedItemStates(*w);
        }
        return false;
    }
};

// Kinds whose windows change the same items, and those changes.
struct KindMenus {
    std::vector<WindowKind> kinds;
    std::string changes;
};

// Each listed kind has its row in table, and its window, opened by open,
// shows exactly the expected changes from before it was first shown (the
// text kinds show themselves as they open), without any activation: a
// window the window system does not activate has its menus too. Its
// activation then changes nothing more.
template <class Open>
void ExpectKindMenus(std::span<const WindowKindRow> table, std::span<const KindMenus> expected, Open open)
{
    for (const KindMenus& menus : expected) {
        for (const WindowKind kind : menus.kinds) {
            SCOPED_TRACE(graphicCode(kind));
            const WindowKindRow* row = FindWindowKind(table, kind);
            ASSERT_NE(row, nullptr);
            StatesBeforeFirstShow firstShow;
            TBaseForm* w = open(*row);
            const std::map<QString, QString> before = firstShow.states ? *firstShow.states : NamedItemStates(*w);
            w->show();
            const std::map<QString, QString> shown = NamedItemStates(*w);
            EXPECT_EQ(ItemChanges(before, shown).toStdString(), menus.changes);
            QEvent activation(QEvent::WindowActivate);
            QCoreApplication::sendEvent(w, &activation);
            EXPECT_EQ(ItemChanges(shown, NamedItemStates(*w)).toStdString(), "") << "changed by the activation";
            delete w;
        }
    }
}

// The names in a kind's menus (its base's too) that its window has no menu
// item, widget or, for a button to disable, tool button of: applying the
// menus would pass over them.
inline QStringList UnknownMenuNames(TBaseForm& w, const ::selvanta::KindMenus& menus)
{
    QStringList unknown = menus.base ? UnknownMenuNames(w, *menus.base) : QStringList();
    for (const auto& names : {menus.hidden, menus.shown}) {
        for (const char* name : names) {
            if (!w.item(name) && !w.findChild<QWidget*>(QLatin1String(name)))
                unknown << QLatin1String(name);
        }
    }
    for (const char* name : menus.disabledButtons) {
        if (!w.findChild<QToolButton*>(QLatin1String(name)))
            unknown << QLatin1String(name);
    }
    return unknown;
}

// Every row of table names only items its window, opened by open, has.
template <class Open>
void ExpectKnownMenuNames(std::span<const WindowKindRow> table, Open open)
{
    for (const WindowKindRow& row : table) {
        SCOPED_TRACE(graphicCode(row.kind));
        if (!row.menus)
            continue;
        TBaseForm* w = open(row);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(UnknownMenuNames(*w, *row.menus).join(QStringLiteral(", ")).toStdString(), "");
        delete w;
    }
}

}  // namespace selvanta::test
