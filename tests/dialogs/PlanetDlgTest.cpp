/*
 * Tests the planet settings dialog on PLANETS: which row it opens on for a given number, how its
 * navigator steps, when chosen colours, fonts and typed values reach the committed table and
 * MainOptions, and how the line sample redraws. Each test opens the dialog through the fixture's
 * showDialog and drives it by mouse and keys on named children. It then checks the current row,
 * committed columns and option items. Colours go in as QColor and are read back as 0x00BBGGRR
 * integers.
 */
#include "dialogs/PlanetDlg.h"

#include "dialogs/PrefsFixture.h"
#include "platform/DbNavigator.h"
#include "platform/StoredColor.h"
#include "storage/Data.h"
#include "storage/Globals.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace selvanta {
namespace {

class PlanetDlgTest : public test::PrefsFixture {
protected:
    TPlanetDlg* open(int32_t num) { return showDialog(new TPlanetDlg(nullptr, num)); }
    // NUM of the table's current row, which the dialog moves, so it reports the row the dialog
    // shows.
    static int rowNum() { return Data->PlanetTable.fieldByName(QStringLiteral("NUM")).asInteger(); }
    static void step(TPlanetDlg* d, fb::DbNavigator::Button b)
    {
        // Clicks the navigator's own button so the move passes through the dialog's row handling,
        // posting included.
        QTest::mouseClick(child<fb::DbNavigator>(d, "DBNavigator1")->button(b), Qt::LeftButton);
    }
    static QColor panelColour(TPlanetDlg* d, const char* panel)
    {
        return child<QFrame>(d, panel)->palette().color(QPalette::Window);
    }
};

TEST_F(PlanetDlgTest, StartsOnTheRowAskedAndShowsTheVisibleBoxByNumber)
{
    struct Row {
        const char* name;
        int32_t start;
        int32_t shown;
        bool visibleBox;
        const char* caption;
    };
    // A start number with no row lands on the last row, 49; the caption is compared only where the
    // box is shown.
    const Row rows[] = {
        {"aspect 5: used in transits", -15, -15, true, "Transits"},
        {"first aspect row", -11, -11, true, "Transits"},
        {"last aspect row", -31, -31, true, "Transits"},
        {"a settings row between", -40, -40, false, ""},
        {"row 0", 0, 0, false, ""},
        {"a colour slot", -3, -3, false, ""},
        {"a chart object", 13, 13, true, "Visible"},
        {"no such row: the last one", 1000, 49, true, "Visible"},
        {"a row just above the gap", 29, 29, true, "Visible"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPlanetDlg* d = open(row.start);
        EXPECT_EQ(rowNum(), row.shown);
        auto* visible = child<QCheckBox>(d, "VisibleCB");
        EXPECT_EQ(visible->isVisible(), row.visibleBox);
        if (row.visibleBox) {
            EXPECT_EQ(visible->text(), QLatin1String(row.caption));
        }
        EXPECT_EQ(child<QLabel>(d, "DBText1")->text(), QString::number(row.shown));
        click(d, "CancelBtn");
    }
}

TEST_F(PlanetDlgTest, StaysOnTheCurrentRowBelowMinus200AndStepsInNumOrder)
{
    Data->PlanetTable.open();
    ASSERT_TRUE(Data->PlanetTable.locate(QStringLiteral("NUM"), 5));
    // -255 lies below -200, so the dialog keeps the row located before it opened, NUM 5.
    TPlanetDlg* d = open(-255);
    EXPECT_EQ(rowNum(), 5);
    click(d, "CancelBtn");

    d = open(-15);
    // Next from -15 reaches -14 and two Priors reach -16: the navigator walks rows by ascending
    // NUM.
    step(d, fb::DbNavigator::Next);
    EXPECT_EQ(rowNum(), -14);
    step(d, fb::DbNavigator::Prior);
    step(d, fb::DbNavigator::Prior);
    EXPECT_EQ(rowNum(), -16);
    // The visible box follows the row: -10 is a settings row.
    for (int i = 0; i < 6; ++i)
        step(d, fb::DbNavigator::Next);
    EXPECT_EQ(rowNum(), -10);
    EXPECT_FALSE(child<QCheckBox>(d, "VisibleCB")->isVisible());
    click(d, "OkBtn");
}

// Colours and the font with its colour are posted when chosen, as 0x00BBGGRR,
// so Cancel keeps them; after the close the options read them again.
TEST_F(PlanetDlgTest, ChosenColoursAndFontArePostedAtOnceAndReachTheOptions)
{
    (void)MainOptions->GetAspect(5);  // the options have read their items once
    TPlanetDlg* d = open(-15);
    // The preset answers the colour chooser as if the user had picked that colour.
    env.dialogs.color = QColor(0x12, 0x34, 0x56);
    click(d, "ColorUBtn");
    EXPECT_EQ(panelColour(d, "PanelU"), QColor(0x12, 0x34, 0x56));
    env.dialogs.fontAndColor = FontAndColor{QFont(QStringLiteral("DejaVu Serif"), 20), QColor(0xAA, 0xBB, 0xCC)};
    click(d, "FontBtn");
    EXPECT_EQ(panelColour(d, "PanelN"), QColor(0xAA, 0xBB, 0xCC));
    EXPECT_EQ(child<QLabel>(d, "ChDBT")->font().family(), QStringLiteral("DejaVu Serif"));
    env.dialogs.color.reset();  // a cancelled chooser changes nothing
    click(d, "ColorLBtn");
    // Read before Cancel and compared after it, so the cancelled chooser must have left COLORLOWER
    // unchanged.
    const int lower = Data->PlanetTable.fieldByName(QStringLiteral("COLORLOWER")).asInteger();
    shot(*d, "planet-dlg.png");
    click(d, "CancelBtn");

    // QColor(0x12, 0x34, 0x56) is stored as 0x00563412, with red in the lowest byte.
    EXPECT_EQ(committedPlanet("COLORUPPER", -15), 0x00563412);
    EXPECT_EQ(committedPlanet("COLORNATAL", -15), 0x00CCBBAA);
    EXPECT_EQ(committedPlanet("FONTSIZE", -15), 20);
    EXPECT_EQ(committedPlanet("COLORLOWER", -15), lower);
    EXPECT_EQ(committed(QStringLiteral("select FONTNAME from PLANETS where NUM = -15")).toString(),
              QStringLiteral("DejaVu Serif"));
    // Aspect 5 is row -15, as the first test's rows name it; COLOR[1] carries the upper colour and
    // COLOR[0] the natal one.
    const tOptionItem& aspect = MainOptions->GetAspect(5);
    EXPECT_EQ(aspect.COLOR[1], 0x00563412u);
    EXPECT_EQ(aspect.COLOR[0], 0x00CCBBAAu);
    EXPECT_EQ(aspect.FONTNAME, QStringLiteral("DejaVu Serif"));
}

// A value typed but not yet posted by a row move: OK keeps it, Cancel drops it.
TEST_F(PlanetDlgTest, OkPostsATypedChangeAndCancelDropsIt)
{
    // Taken once before the loop; the Cancel pass runs first, so the OK pass still starts from
    // this value.
    const int before = committedPlanet("LINEWIDTH", 1);
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        (void)MainOptions->GetPlanet(1);
        TPlanetDlg* d = open(1);
        auto* width = child<QLineEdit>(d, "LineWidthDBE");
        width->setFocus();
        width->selectAll();
        keys(width, QStringLiteral("4"));
        click(d, ok ? "OkBtn" : "CancelBtn");
        // Both the committed column and the options item read back after the close must agree.
        const int expected = ok ? 4 : before;
        EXPECT_EQ(committedPlanet("LINEWIDTH", 1), expected);
        EXPECT_EQ(MainOptions->GetPlanet(1).LINEWIDTH, expected);
    }
}

// The sample line takes the row's width: changed, moved away and back.
TEST_F(PlanetDlgTest, LineSampleFollowsTheLineWidth)
{
    TPlanetDlg* d = open(2);
    const auto thickness = [&] {
        // Counts pixels in the sample's middle column that match the natal colour, giving the
        // drawn line's height in pixel rows.
        const QImage sample = child<QLabel>(d, "LineSample")->pixmap().toImage();
        const QColor natal = panelColour(d, "PanelN");
        int rows = 0;
        for (int y = 0; y < sample.height(); ++y)
            rows += sample.pixelColor(sample.width() / 2, y) == natal;
        return rows;
    };
    type(d, "LineWidthDBE", QStringLiteral("1"));
    // Moving away and back posts the typed width and redraws the sample from the stored row.
    step(d, fb::DbNavigator::Next);
    step(d, fb::DbNavigator::Prior);
    const int thin = thickness();
    type(d, "LineWidthDBE", QStringLiteral("6"));
    step(d, fb::DbNavigator::Next);
    step(d, fb::DbNavigator::Prior);
    EXPECT_EQ(rowNum(), 2);
    EXPECT_EQ(child<QLineEdit>(d, "LineWidthDBE")->text(), QStringLiteral("6"));
    EXPECT_GE(thin, 1);
    // Width 6 has to draw at least four pixel rows more than width 1.
    EXPECT_GT(thickness(), thin + 3);
    click(d, "OkBtn");
}

}  // namespace
}  // namespace selvanta
