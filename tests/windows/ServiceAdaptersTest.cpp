/*
 * Checks that the WindowOptionsOf adapter passes window settings through to a fake options object
 * and reads values back from it. The test expects setters to write the fake's public fields in
 * place, the font setter to change only name and size, and glyph lookups to return the FONTCHAR of
 * the item that GetPlanet or GetSign hands back.
 */
#include "windows/ServiceAdapters.h"

#include <gtest/gtest.h>

#include <map>

namespace selvanta {
namespace {

// Shaped like the program's options: public fields, an enum-typed display
// list and a font that carries more than the windows use.
enum FakeDisplayType { fdNatal = 0, fdReturn = 4 };
struct FakeFont {
    QString name;
    int32_t size = 0;
    int32_t charSet = 0;
};
struct FakeItem {
    QString FONTCHAR;
};
struct FakeOptions {
    bool TOOLBAR = false, SIDEMENU = false, GRAPHICBAR = false, HEADER = false, HOUSECENTERED = false;
    int32_t DEFAULTGRAPHIC = 0, HOUSEORB = 0, LASTCHART = 0;
    QString FOOTER;
    QMargins MARGINS;
    // The char set of 161 lets the test see that a font set through the adapter leaves this field
    // as it was.
    FakeFont font{QStringLiteral("Serif"), 12, 161};
    int resets = 0;
    std::map<int, QStringList> display{{fdReturn, {QStringLiteral("header"), QStringLiteral("planets")}}};
    FakeItem item;

    QString GetDBCharts() { return QStringLiteral("CHARTS"); }
    int32_t GetLanguage() { return 31; }
    int32_t GetDateFormat() { return 2; }
    QString GetBirthPlace() const { return QStringLiteral("Utrecht"); }
    QString GetDocumentRoot() { return QStringLiteral("/root/"); }
    FakeFont GetFont() { return font; }
    void SetFont(const FakeFont& f) { font = f; }
    void ResetOptions() { ++resets; }
    QStringList GetDisplayContent(FakeDisplayType d) { return display[d]; }
    // Both lookups reuse one item and write its FONTCHAR from the argument, so planet 7 gives "7"
    // and sign 3 gives "s3"; each call overwrites what the last returned.
    FakeItem& GetPlanet(int32_t n) { item.FONTCHAR = QString::number(n); return item; }
    FakeItem& GetSign(int32_t s) { item.FONTCHAR = QStringLiteral("s") + QString::number(s); return item; }
};

TEST(ServiceAdapters, OptionsReachTheWindows)
{
    FakeOptions o;
    WindowOptionsOf<FakeOptions> a(o);
    a.SetToolbar(true);
    a.SetSideMenu(true);
    a.SetDefaultGraphic(22);
    a.SetLastChart(17);
    // Only name and size are given, and the later check of charSet 161 shows the test expects them
    // applied over the current font.
    a.SetFont({QStringLiteral("DejaVu Sans"), 14});
    a.ResetOptions();
    EXPECT_TRUE(o.TOOLBAR);
    EXPECT_TRUE(o.SIDEMENU);
    EXPECT_EQ(o.DEFAULTGRAPHIC, 22);
    EXPECT_EQ(o.LASTCHART, 17);
    EXPECT_EQ(o.font.name, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(o.font.size, 14);
    EXPECT_EQ(o.font.charSet, 161);  // kept
    EXPECT_EQ(o.resets, 1);
    // The plain int 4 is expected to reach the enum-typed GetDisplayContent as fdReturn, the one
    // display entry the fake fills.
    EXPECT_EQ(a.GetDisplayContent(4), (QStringList{QStringLiteral("header"), QStringLiteral("planets")}));
    EXPECT_EQ(a.PlanetGlyph(7), QStringLiteral("7"));
    EXPECT_EQ(a.SignGlyph(3), QStringLiteral("s3"));
    EXPECT_EQ(a.GetBirthPlace(), QStringLiteral("Utrecht"));
}

}  // namespace
}  // namespace selvanta
