/*
 * Tests the preferences dialog through its controls on top of PrefsFixture, which supplies the
 * environment, MainOptions, restarted() and committedPlanet. Each case opens the dialog, acts with
 * mouse and keys as a user would, closes it with OK or Cancel, then checks the options in memory
 * and again after restarted() reads what was stored. The tests pin down which settings Cancel
 * still keeps, how out-of-range and unreadable input is handled, the home-place chooser opened by
 * typing, and how orbs and transit flags pass through the planet table when the chart-object
 * settings dialog opens from inside the preferences. Helpers here wrap the fixture's child lookup
 * and typing.
 */
#include "dialogs/OptionsDlg.h"

#include "dialogs/CityChDlg.h"
#include "dialogs/PlanetDlg.h"
#include "dialogs/PrefsFixture.h"
#include "storage/Data.h"
#include "storage/Globals.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

namespace selvanta {
namespace {

class OptionsDlgTest : public test::PrefsFixture {
protected:
    TOptionsDlg* open() { return showDialog(new TOptionsDlg(nullptr)); }
    // Selects the old value, types the new one and leaves with Tab so that the spin box commits
    // what was typed.
    static void spin(QWidget* d, const char* name, int value)
    {
        auto* box = child<QSpinBox>(d, name);
        box->setFocus();
        box->selectAll();
        keys(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Tab);
    }
    static void pick(QWidget* d, const char* button)
    {
        auto* b = child<QAbstractButton>(d, button);
        // Clicks at mid-height, 6 pixels in from the left edge.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Brings a page of the dialog to the front by its tab, as a person does.
    static void showPage(QWidget* d, const char* page)
    {
        auto* tabs = child<QTabWidget>(d, "PageControl1");
        QTabBar* bar = tabs->tabBar();
        // Clicks the tab header rather than setting the page directly, then checks that the wanted
        // page came to the front.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(child<QWidget>(d, page))).center());
        EXPECT_EQ(tabs->currentWidget()->objectName(), QLatin1String(page));
    }
    static bool checked(QWidget* d, const char* button) { return child<QAbstractButton>(d, button)->isChecked(); }
    QString iniText() const
    {
        // Returns an empty string when the file cannot be opened, so a missing file compares equal
        // only to another missing one.
        QFile f(env.root.path() + QStringLiteral("astro.cfg"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

// What OK stores and what Cancel keeps, set through the controls.
TEST_F(OptionsDlgTest, OkStoresTheChoicesAndCancelKeepsOnlyTheLiveOnes)
{
    struct Row {
        const char* name;
        // stored is applied to MainOptions before the dialog opens, because the dialog loads its
        // controls from the options when it opens.
        std::function<void(TPCOptions&)> stored;   // before opening
        std::function<void(QWidget*)> act;
        const char* button;
        std::function<void(TPCOptions&)> expect;  // in memory and after a restart
    };
    // Aspect types: 3 selects item 0 and is kept; 7 selects item 1 and is stored as 15; picking
    // item 0 stores 3. The print line factor is stored as 0 for -3 and as 6 for 9.
    const Row rows[] = {
        {"OK stores radio groups and boxes", [](TPCOptions& o) { o.ZODIAC = 0; o.SHOWSYMBOL = true; },
         [](QWidget* d) {
             pick(d, "ZodiacRG1");
             pick(d, "SymbolRG0");
             pick(d, "DegreesRG1");
             pick(d, "StartGraphicRG2");
             pick(d, "HouseSystemRG3");
             pick(d, "bwprintRB");
         },
         "OkBtn",
         [](TPCOptions& o) {
             // Radio names end in the item index, and that index is stored: ZodiacRG1 gives 1 and
             // StartGraphicRG2 gives 2.
             EXPECT_EQ(o.ZODIAC, 1);
             EXPECT_FALSE(o.SHOWSYMBOL);
             EXPECT_TRUE(o.SHOWDEGREE);
             EXPECT_EQ(o.STARTGRAPHIC, 2);
             EXPECT_EQ(o.HOUSETYPE, 3);
             EXPECT_TRUE(o.BW);
         }},
        {"Cancel keeps zoom and print factors, not the groups", [](TPCOptions& o) { o.ZODIAC = 0; o.ZOOM = 1.0; },
         [](QWidget* d) {
             pick(d, "ZodiacRG1");
             // The spin box is in percent, so 75 is stored as a zoom factor of 0.75, and it is
             // kept on Cancel.
             spin(d, "ZoomSE", 75);
             spin(d, "PrintChSE", -10);
         },
         "CancelBtn",
         [](TPCOptions& o) {
             EXPECT_EQ(o.ZODIAC, 0);
             EXPECT_DOUBLE_EQ(o.ZOOM, 0.75);
             EXPECT_EQ(o.PRINTCH, -10);
         }},
        {"print line factor -3 stores 0", {}, [](QWidget* d) { spin(d, "PrintSE", -3); }, "CancelBtn",
         [](TPCOptions& o) { EXPECT_EQ(o.PRINTLINEFACTOR, 0); }},
        {"print line factor 9 stores 6", {}, [](QWidget* d) { spin(d, "PrintSE", 9); }, "OkBtn",
         [](TPCOptions& o) { EXPECT_EQ(o.PRINTLINEFACTOR, 6); }},
        {"aspect types 3 shows all-but-minor and OK keeps 3", [](TPCOptions& o) { o.ASPECTTYPES = 3; },
         [](QWidget* d) { EXPECT_TRUE(checked(d, "AspectsRG0")); }, "OkBtn",
         [](TPCOptions& o) { EXPECT_EQ(o.ASPECTTYPES, 3); }},
        {"aspect types 7 has bit 4: OK stores 15", [](TPCOptions& o) { o.ASPECTTYPES = 7; },
         [](QWidget* d) { EXPECT_TRUE(checked(d, "AspectsRG1")); }, "OkBtn",
         [](TPCOptions& o) { EXPECT_EQ(o.ASPECTTYPES, 15); }},
        {"aspect types item 0 stores 3", [](TPCOptions& o) { o.ASPECTTYPES = 15; },
         [](QWidget* d) { pick(d, "AspectsRG0"); }, "OkBtn", [](TPCOptions& o) { EXPECT_EQ(o.ASPECTTYPES, 3); }},
        {"centred houses open with orb 0 and OK stores it",
         [](TPCOptions& o) { o.HOUSEORB = 5; o.HOUSECENTERED = true; },
         [](QWidget* d) {
             EXPECT_TRUE(checked(d, "CenteredCB"));
             // With centred houses the orb field opens at 0, whatever orb was stored.
             EXPECT_EQ(child<QLineEdit>(d, "HouseOrbEd")->text(), QStringLiteral("0"));
         },
         "OkBtn",
         [](TPCOptions& o) {
             EXPECT_EQ(o.HOUSEORB, 0);
             EXPECT_TRUE(o.HOUSECENTERED);
         }},
        {"a house orb typed unticks centred houses", [](TPCOptions& o) { o.HOUSEORB = 0; o.HOUSECENTERED = true; },
         [](QWidget* d) {
             type(d, "HouseOrbEd", QStringLiteral("4"));
             // Typing an orb unticks centred houses at once, before OK.
             EXPECT_FALSE(checked(d, "CenteredCB"));
         },
         "OkBtn",
         [](TPCOptions& o) {
             EXPECT_EQ(o.HOUSEORB, 4);
             EXPECT_FALSE(o.HOUSECENTERED);
         }},
        {"Cancel does not store a house orb", [](TPCOptions& o) { o.HOUSEORB = 2; o.HOUSECENTERED = false; },
         [](QWidget* d) { type(d, "HouseOrbEd", QStringLiteral("7")); }, "CancelBtn",
         [](TPCOptions& o) { EXPECT_EQ(o.HOUSEORB, 2); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.stored)
            row.stored(*MainOptions);
        TOptionsDlg* d = open();
        row.act(d);
        click(d, row.button);
        // Both buttons close the dialog in every row.
        EXPECT_FALSE(d->isVisible());
        row.expect(*MainOptions);
        // The same checks run against a freshly read copy, proving that the values reached storage
        // and not only memory.
        row.expect(*restarted());
    }
}

// Transit flags are stored on OK only; orbs are written whatever the button,
// and both are committed to PLANETS when the dialog closes.
TEST_F(OptionsDlgTest, TransitFlagsOnOkAndOrbsAlwaysReachPlanets)
{
    const bool flag7 = MainOptions->GetShowTransit(7);
    TOptionsDlg* d = open();
    // Screenshots of the pages are saved for reference; they do not affect the checks.
    shot(*d, "options-dlg.png");
    showPage(d, "TabSheet5");
    pick(d, "CheckBox7");
    shot(*d, "options-transits.png");
    showPage(d, "Orbs");
    type(d, "OEd1", QStringLiteral("12"));
    type(d, "OtE2", QStringLiteral("3x"));  // the lenient conversion reads 3
    // Unreadable text is stored as orb 0.
    type(d, "OcE5", QStringLiteral("abc"));
    shot(*d, "options-orbs.png");
    // Cancel drops the transit flag but still writes the orbs typed above.
    click(d, "CancelBtn");
    EXPECT_EQ(MainOptions->GetShowTransit(7), flag7);
    EXPECT_EQ(MainOptions->GetOrb(0, 1), 12);
    EXPECT_EQ(MainOptions->GetTransitOrb(0, 2), 3);
    EXPECT_EQ(MainOptions->GetCompareOrb(0, 5), 0);
    // As these checks pair them, aspect n lives in the planet row with NUM -(10+n): 1 to -11, 2 to
    // -12, 5 to -15, 7 to -17.
    EXPECT_EQ(committedPlanet("ORB", -11), 12);
    EXPECT_EQ(committedPlanet("TRANSITORB", -12), 3);
    EXPECT_EQ(committedPlanet("COMPAREORB", -15), 0);
    EXPECT_EQ(committedPlanet("VISIBLE", -17), flag7 ? 1 : 0);

    // A second session toggles the same box again; this time OK stores the flipped flag.
    d = open();
    pick(d, "CheckBox7");
    click(d, "OkBtn");
    EXPECT_EQ(MainOptions->GetShowTransit(7), !flag7);
    EXPECT_EQ(committedPlanet("VISIBLE", -17), flag7 ? 0 : 1);
}

// A house orb that is no whole number: each change says so, OK keeps the
// dialog open and stores neither the orb nor the file; a valid one closes it.
TEST_F(OptionsDlgTest, AnInvalidHouseOrbKeepsTheDialogOpen)
{
    MainOptions->HOUSEORB = 2;
    // Writes the file first so that the saved text is a baseline against which the refused OK can
    // be compared.
    MainOptions->WriteIniFile();
    const QString ini = iniText();
    TOptionsDlg* d = open();
    // An unrelated change as well, to show that the refused OK writes nothing to the file at all.
    spin(d, "ZoomSE", 120);
    type(d, "HouseOrbEd", QStringLiteral("x"));
    // Typing the bad orb reports once straight away.
    EXPECT_EQ(env.messages.shown.size(), 1);
    click(d, "OkBtn");
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(env.messages.shown.size(), 2);
    // OK reports again, with the conversion message.
    EXPECT_EQ(env.messages.shown[1].text, QStringLiteral("'x' is not a valid integer value"));
    EXPECT_EQ(MainOptions->HOUSEORB, 2);
    EXPECT_EQ(iniText(), ini);
    type(d, "HouseOrbEd", QStringLiteral("3"));
    click(d, "OkBtn");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(restarted()->HOUSEORB, 3);
}

// The home place is chosen in the place chooser, started from what was typed.
TEST_F(OptionsDlgTest, TypingAHomePlaceOpensTheChooser)
{
    MainOptions->BIRTHPLACE = QStringLiteral("Paris");
    QString chooserStart;
    int choosers = 0;
    bool accept = false;
    env.dialogs.onExec = [&](QDialog& c) {
        ++choosers;
        EXPECT_NE(qobject_cast<TCityChdlg*>(&c), nullptr);
        c.show();
        chooserStart = child<QLineEdit>(&c, "CityEd")->text();
        if (accept) {
            type(&c, "CityEd", QStringLiteral("Lyon"));
            click(&c, "OkBtn");
        } else {
            click(&c, "CancelBtn");
        }
        return c.result();
    };
    TOptionsDlg* d = open();
    auto* city = child<QLineEdit>(d, "CityED");
    EXPECT_EQ(city->text(), QStringLiteral("Paris"));
    city->setFocus();
    // Moves the cursor to the end so that the key appends to "Paris".
    city->end(false);
    QTest::keyClick(city, Qt::Key_X);
    EXPECT_EQ(choosers, 1);
    EXPECT_EQ(chooserStart, QStringLiteral("Parisx"));
    EXPECT_EQ(city->text(), QStringLiteral("Parisx"));  // Cancel: the typed text stays
    EXPECT_EQ(MainOptions->BIRTHPLACE, QStringLiteral("Paris"));

    accept = true;
    // Each keystroke opens the chooser again, this time starting from "Parisxy", and the hook
    // accepts Lyon.
    QTest::keyClick(city, Qt::Key_Y);
    EXPECT_EQ(choosers, 2);
    click(d, "CancelBtn");  // the home place is kept on Cancel too
    const auto check = [](TPCOptions& o) {
        EXPECT_EQ(o.BIRTHPLACE, QStringLiteral("Lyon"));
        EXPECT_EQ(o.COUNTRY, 250);
        // Compared with a tolerance because the latitude comes from the atlas row.
        EXPECT_NEAR(o.LAT, 45.45, 0.02);
    };
    check(*MainOptions);
    check(*restarted());
}

// Orbs and transit flags changed in the chart-object settings opened from
// the preferences are not overwritten by the values the preferences showed
// when they opened; what was changed in the preferences themselves is written.
TEST_F(OptionsDlgTest, OrbsAndFlagsSetInTheChartObjectSettingsSurviveThePreferences)
{
    const int natal5 = MainOptions->GetOrb(0, 5);
    const bool transit5 = MainOptions->GetShowTransit(5);
    env.dialogs.onExec = [&](QDialog& p) {
        EXPECT_NE(qobject_cast<TPlanetDlg*>(&p), nullptr);
        p.show();
        // Button2 opens the settings on the row with NUM -15, that of aspect 5.
        EXPECT_EQ(Data->PlanetTable.fieldByName(QStringLiteral("NUM")).asInteger(), -15);
        type(&p, "OrbDBE", QString::number(natal5 + 3));
        // Flips aspect 5 in transit searches each time the settings open, so the expected flag
        // flips once per loop.
        pick(&p, "VisibleCB");  // aspect 5 in transit searches
        click(&p, "OkBtn");
        return p.result();
    };
    bool expectedTransit = transit5;
    for (const char* button : {"CancelBtn", "OkBtn"}) {
        SCOPED_TRACE(button);
        // The Cancel pass and the OK pass each open the planet dialog once, so the expected flag
        // toggles on every pass.
        expectedTransit = !expectedTransit;
        TOptionsDlg* d = open();
        click(d, "Button2");  // aspects, from aspect 5
        // An orb typed in the preferences is written on both buttons; aspect 5's orb and flag from
        // the planet dialog must not be overwritten by what the preferences showed when they
        // opened.
        type(d, "OEd1", QStringLiteral("9"));
        click(d, button);
        EXPECT_EQ(MainOptions->GetOrb(0, 5), natal5 + 3);
        EXPECT_EQ(committedPlanet("ORB", -15), natal5 + 3);
        EXPECT_EQ(MainOptions->GetShowTransit(5), expectedTransit);
        EXPECT_EQ(committedPlanet("VISIBLE", -15), expectedTransit ? 1 : 0);
        EXPECT_EQ(MainOptions->GetOrb(0, 1), 9);
    }
}

// Settings are committed when the dialog closes, apart from the atlas
// transaction: an atlas rollback afterwards leaves the orb in the file.
TEST_F(OptionsDlgTest, SettingsAreCommittedOnCloseApartFromTheAtlas)
{
    TOptionsDlg* d = open();
    type(d, "OEd3", QStringLiteral("11"));
    // Cancel still commits the orb to the planet table when the dialog closes.
    click(d, "CancelBtn");
    Data->CityTable.open();
    // Touching the atlas table before ending its transaction with false checks that this rollback
    // leaves the committed orb alone.
    Data->CityTable.append();
    Data->CityTable.cancel();
    Data->EndAtlasTransaction(false);
    EXPECT_EQ(committedPlanet("ORB", -13), 11);
}

// Each display-item button opens the chart-object settings on its first row.
TEST_F(OptionsDlgTest, DisplayItemButtonsOpenTheirRows)
{
    int32_t shown = 0;
    // Records the NUM of the planet row current when the settings dialog opens, then rejects it at
    // once.
    env.dialogs.onExec = [&](QDialog& p) {
        shown = Data->PlanetTable.fieldByName(QStringLiteral("NUM")).asInteger();
        p.reject();
        return p.result();
    };
    TOptionsDlg* d = open();
    showPage(d, "TabSheet8");
    shot(*d, "options-houses.png");
    showPage(d, "PlanetsTS");
    shot(*d, "options-objects.png");
    for (size_t i = 0; i < TOptionsDlg::kButtonRows.size(); ++i) {
        // The button names count from 1 while kButtonRows counts from 0.
        const QByteArray name = "Button" + QByteArray::number(static_cast<int>(i + 1));
        SCOPED_TRACE(name.constData());
        shown = 0;
        click(d, name.constData());
        EXPECT_EQ(shown, TOptionsDlg::kButtonRows[i]);
    }
    click(d, "OkBtn");
}

// The names-or-symbols group is headed by a text of its own, not by the
// sections dialog's title.
TEST_F(OptionsDlgTest, TheSymbolGroupHasAHeadingOfItsOwn)
{
    TOptionsDlg* d = open();
    // The group title is checked against fixed text, so a change to the caption table shows up
    // here.
    EXPECT_EQ(child<QGroupBox>(d, "SymbolRG")->title(), QStringLiteral("Show objects as"));
    shot(*d, "options-symbols.png");
    click(d, "CancelBtn");
}

}  // namespace
}  // namespace selvanta
