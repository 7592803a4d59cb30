#include "GraphWindowFixture.h"

#include "dialogs/OptionsDlg.h"
#include "dialogs/PlanetDlg.h"
#include "graphwindows/AstroGraphicWindow.h"
#include "graphwindows/GraphSurface.h"
#include "platform/StoredColor.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

namespace selvanta {
namespace {

using test::GraphWindowEnv;

// The wheel window's Preferences: a background colour chosen in the
// chart-object settings opened from the preferences becomes the window's
// background when the preferences close with OK; Cancel keeps the stored
// colour for later windows but leaves this one as it is.
TEST(GraphicPreferences, OkTakesTheNewBackgroundColour)
{
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        GraphWindowEnv env;
        const auto chart = env.chart();
        TNatalWindow* natal = env.openNatal(*chart);
        natal->findChild<QAbstractButton*>(QStringLiteral("GraphicBtn"))->click();
        TAstroGraphicWindow* w = nullptr;
        for (TBaseForm* o : env.owner.ownedWindows())
            if (auto* g = qobject_cast<TAstroGraphicWindow*>(o))
                w = g;
        ASSERT_NE(w, nullptr);
        auto* surface = w->findChild<GraphSurface*>();
        const QColor before = surface->palette().color(QPalette::Window);
        const QColor chosen(0x20, 0x40, 0x60);
        ASSERT_NE(before, chosen);
        env.program.dialogs.color = chosen;
        QDialog* preferences = nullptr;
        env.program.dialogs.onExec = [&](QDialog& d) {
            d.show();
            const auto press = [&d](const char* name) {
                QTest::mouseClick(d.findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
            };
            if (qobject_cast<TOptionsDlg*>(&d)) {
                preferences = &d;
                EXPECT_EQ(d.parent(), w);
                press("Button6");  // background
                press(ok ? "OkBtn" : "CancelBtn");
            } else {
                EXPECT_NE(qobject_cast<TPlanetDlg*>(&d), nullptr);
                press("ColorNBtn");
                press("OkBtn");
            }
            return d.result();
        };
        w->item("Preferences")->trigger();
        ASSERT_NE(preferences, nullptr);
        EXPECT_FALSE(preferences->isVisible());  // hidden, kept by the window
        EXPECT_EQ(surface->palette().color(QPalette::Window), ok ? chosen : before);
        EXPECT_EQ(MainOptions->Background().COLOR[0], colorToStored(chosen));
        EXPECT_TRUE(env.program.messages.shown.isEmpty());
    }
}

}  // namespace
}  // namespace selvanta
