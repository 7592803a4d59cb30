#include "RunningProgram.h"

#include "dialogs/ChartSetup.h"
#include "dialogs/StarFileDlg.h"
#include "model/Chart.h"
#include "storage/Options.h"
#include "windows/BaseForm.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace selvanta {
namespace {

class StarsMenu : public test::RunningProgram {
protected:
    void SetUp() override { start("[Parameters]\nBirthplace=Paris\nCountry=250\n"); }
    static void find(QWidget* d, const QString& text)
    {
        auto* e = d->findChild<QLineEdit*>(QStringLiteral("FindEd"));
        e->setFocus();
        QTest::keyClicks(e, text);
    }
    static void click(QWidget* d, const char* name)
    {
        QTest::mouseClick(d->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Planets and stars opens the catalogue without blocking; a formula object
// picked there stays after Cancel and is in the file when the program ends.
TEST_F(StarsMenu, StarsEditorFromTheMenuKeepsItsChangesOnCancel)
{
    window->item("DBPlanets")->trigger();
    QPointer<TStarFileDlg> d = window->findChild<TStarFileDlg*>();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    find(d, QStringLiteral("sir"));
    auto* list = d->findChild<QListWidget*>(QStringLiteral("ListBox3"));
    const QPoint at = list->visualItemRect(list->item(3)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    click(d, "CancelBtn");
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(stored(QStringLiteral("STARS where NAME = 'Sirius' and MINUS = 4")), 1);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Chart setup adds a star; the next chart contains it and shows it, with
// its settings item from the new row. Unchecked again, the next chart hides it.
TEST_F(StarsMenu, ChartSetupAddsABodyTheNextChartContains)
{
    dialogs.onExec = [this](QDialog& d) {
        EXPECT_NE(qobject_cast<TChartSetup*>(&d), nullptr);
        EXPECT_EQ(d.parent(), window);
        d.show();
        find(&d, QStringLiteral("Sirius"));
        click(&d, "AddBtn");
        click(&d, "OkBtn");
        return QDialog::Accepted;
    };
    window->item("ChartSetupItem")->trigger();
    EXPECT_EQ(dialogs.execs, 1);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(stored(QStringLiteral("PLANETS where NUM = 114 and NAME = 'Sirius' and VISIBLE = 1")), 1);
    EXPECT_EQ(MainOptions->GetPlanet(114).NAME, QLatin1String("Sirius"));
    tChart chart;
    ASSERT_NE(chart.GetPlanet(114), nullptr);
    EXPECT_TRUE(chart.GetPlanet(114)->SHOWPLANET);

    dialogs.onExec = [](QDialog& d) {
        d.show();
        // The setup opens on the last row: the star just added.
        QTest::mouseClick(d.findChild<QCheckBox*>(QStringLiteral("VisibleCB")), Qt::LeftButton);
        click(&d, "OkBtn");
        return QDialog::Accepted;
    };
    window->item("ChartSetupItem")->trigger();
    tChart next;
    ASSERT_NE(next.GetPlanet(114), nullptr);
    EXPECT_FALSE(next.GetPlanet(114)->SHOWPLANET);
    EXPECT_FALSE(MainOptions->GetPlanet(114).SHOWPLANET);
    EXPECT_TRUE(messages.shown.isEmpty());
}

}  // namespace
}  // namespace selvanta
