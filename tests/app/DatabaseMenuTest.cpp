#include "RunningProgram.h"

#include "dialogs/CityFileDlg.h"
#include "dialogs/CountryDlg.h"
#include "dialogs/StateFileDlg.h"
#include "dialogs/TimeFileDlg.h"
#include "model/Clock.h"
#include "platform/FbDatabase.h"
#include "platform/FbStatement.h"
#include "platform/MessageService.h"
#include "storage/Data.h"
#include "storage/DatabaseSettings.h"
#include "storage/DocumentRoot.h"
#include "storage/Globals.h"
#include "support/TestDocRoot.h"
#include "windows/BaseForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace selvanta {
namespace {

// The real program on fresh files, with a home place set.
class DatabaseMenu : public test::RunningProgram {
protected:
    void SetUp() override { start("[Parameters]\nBirthplace=Paris\nCountry=250\n"); }
    // The editor the menu item opened: modeless, owned by the window.
    template <class D>
    D* open(const char* item)
    {
        window->item(item)->trigger();
        auto* d = window->findChild<D*>();
        EXPECT_NE(d, nullptr) << item;
        if (d) {
            EXPECT_TRUE(d->isVisible());
            EXPECT_FALSE(d->isModal());
        }
        return d;
    }
    static void type(QWidget* d, const char* name, const QString& text)
    {
        auto* e = d->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(e, nullptr) << name;
        e->setFocus();
        QTest::keyClicks(e, text);
    }
    static void click(QWidget* d, const char* name)
    {
        QTest::mouseClick(d->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// From the menu, Cancel of the country and state editors keeps the new row
// as OK does; the rows reach the file when the program ends.
TEST_F(DatabaseMenu, CancelOfCountriesAndStatesKeepsTheirRows)
{
    QPointer<TCountryDlg> countries = open<TCountryDlg>("DBCountries");
    ASSERT_TRUE(countries);
    click(countries, "AddBtn");
    type(countries, "CodeDBEd", QStringLiteral("902"));
    type(countries, "CountryDBEd", QStringLiteral("Menuland"));
    type(countries, "LangDBEd", QStringLiteral("1"));
    click(countries, "CancelBtn");
    EXPECT_TRUE(countries.isNull());

    QPointer<TStateFileDlg> states = open<TStateFileDlg>("DBStates");
    ASSERT_TRUE(states);
    click(states, "AddBtn");
    type(states, "CodeDBEd", QStringLiteral("5"));
    type(states, "LanguageDBEd", QStringLiteral("902"));
    type(states, "CountryDBEd", QStringLiteral("Menustate"));
    click(states, "CancelBtn");
    EXPECT_TRUE(states.isNull());
    EXPECT_TRUE(messages.shown.isEmpty());

    quit();
    EXPECT_EQ(stored(QStringLiteral("COUNTRY where CODE = 902 and COUNTRY = 'Menuland'")), 1);
    EXPECT_EQ(stored(QStringLiteral("STATE where COUNTRY = 902 and STATE = 'Menustate'")), 1);
}

// The time-zone editor's Cancel rolls back, also from the menu, and with it
// a country posted meanwhile in the country editor.
TEST_F(DatabaseMenu, CancelOfTheTimeZoneEditorRollsBackTheAtlas)
{
    QPointer<TCountryDlg> countries = open<TCountryDlg>("DBCountries");
    ASSERT_TRUE(countries);
    click(countries, "AddBtn");
    type(countries, "CodeDBEd", QStringLiteral("903"));
    type(countries, "CountryDBEd", QStringLiteral("Fleeting"));
    click(countries, "OkBtn");

    QPointer<TTimeFileDlg> zones = open<TTimeFileDlg>("DBTimefiles");
    ASSERT_TRUE(zones);
    click(zones, "CancelBtn");
    EXPECT_TRUE(zones.isNull());
    EXPECT_TRUE(messages.shown.isEmpty());
    quit();
    EXPECT_EQ(stored(QStringLiteral("COUNTRY where CODE = 903")), 0);
}

// The locality atlas opens on the whole table, without asking for a country.
TEST_F(DatabaseMenu, LocalitiesOpenUnfiltered)
{
    Data->CityTable.SetFilterText(QStringLiteral("COUNTRY=826"));
    Data->CityTable.SetFiltered(true);
    QPointer<TCityFileDlg> atlas = open<TCityFileDlg>("DBCity");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->findChild<QCheckBox*>(QStringLiteral("AllCB"))->isChecked());
    EXPECT_FALSE(Data->CityTable.Filtered());
    click(atlas, "CancelBtn");
    EXPECT_TRUE(atlas.isNull());
    EXPECT_TRUE(messages.shown.isEmpty());
}

}  // namespace
}  // namespace selvanta
