/*
 * Tests how TPCOptions and TOptions map numbers onto option rows, combine and post orbs, and
 * refill their cached lists. MemoryRows keeps PLANETS rows in a map. Non-positive numbers form the
 * option list, read from 0 downward, and positive numbers form the planet list, read upward.
 * Setters change the cached item and post the row through PostValue. The fixture builds options
 * over rows -62 to 49 in a temporary directory, and a tLanguage over NoLanguageRows supplies sign
 * names and the language-changed flag.
 */
#include "storage/OptionItem.h"

#include "calc/AspectOptions.h"
#include "model/Error.h"
#include "model/Formats.h"
#include "storage/Language.h"
#include "storage/Options.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>

using namespace selvanta;

namespace {

// PLANETS in memory: one row per number, each named "row N".
class MemoryRows : public OptionRows {
public:
    // Keyed by NUM; std::map keeps the keys sorted, which both fill methods depend on.
    std::map<int32_t, tOptionItem> rows;

    // The three orbs start at 99 so a test can tell a posted or reset orb from an untouched one.
    // With first greater than last, as in MemoryRows(1, 0), no rows are made.
    MemoryRows(int32_t first, int32_t last)
    {
        for (int32_t n = first; n <= last; ++n) {
            tOptionItem item;
            item.NUM = n;
            item.NAME = QStringLiteral("row %1").arg(n);
            item.ORB = item.COMPAREORB = item.TRANSITORB = 99;
            rows[n] = item;
        }
    }
    void FillOptionList(std::vector<tOptionItem>& list) override
    {
        list.clear();
        // upper_bound(0) is the first positive row, so stepping back yields 0, -1, -2 down to the
        // lowest: list index i holds row -i.
        for (auto it = rows.upper_bound(0); it != rows.begin();)
            list.push_back((--it)->second);
    }
    void FillPlanetList(std::vector<tOptionItem>& list) override
    {
        list.clear();
        // Positive rows in ascending NUM order; a removed number leaves no entry.
        for (auto it = rows.upper_bound(0); it != rows.end(); ++it)
            list.push_back(it->second);
    }
    // Numbers with no row are ignored, VISIBLE is stored in SHOWPLANET, and any other column fails
    // the test.
    void PostValue(int32_t NUM, const QString& column, int32_t value) override
    {
        auto it = rows.find(NUM);
        if (it == rows.end())
            return;
        tOptionItem& r = it->second;
        if (column == u"ORB") r.ORB = value;
        else if (column == u"COMPAREORB") r.COMPAREORB = value;
        else if (column == u"TRANSITORB") r.TRANSITORB = value;
        else if (column == u"VISIBLE") r.SHOWPLANET = value != 0;
        else ADD_FAILURE() << column.toStdString();
    }
    void Open() override {}
};

class NoLanguageRows : public LanguageSource {
public:
    std::vector<LanguageRow> rows;
    std::vector<LanguageRow> ReadAllRows() override { return rows; }
    QStringList LanguageNames() override { return {}; }
    void SetLanguageFilter(int32_t) override {}
    void OnRowsChanged(std::function<void()>) override {}
    void Activate() override {}
};

class OptionItemTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Formats formats;
    // 63 option rows, 0 down to -62, and 49 object rows, 1 to 49.
    MemoryRows rows{-62, 49};
    std::unique_ptr<TPCOptions> options =
        TPCOptions::Create(dir.path() + u'/', formats, QLocale(QLocale::English), &rows);
};

}  // namespace

TEST_F(OptionItemTest, AccessorsMapNumbersToRows)
{
    // Row 30 is removed and the planet list is cleared so the lookups below read the rows again
    // without it.
    rows.rows.erase(30);  // no such chart object
    options->ClearPlanetList();
    struct Row { const char* name; tOptionItem& item; const char* expected; };
    // Aspect a is row -(a+10), so aspect -10 is row 0 and -11 is outside. Prevision curve n is row
    // -(n+3), bar n is row -(n+6) and pie slice n is row -(n+31). Numbers outside the list give
    // the default item.
    const Row cases[] = {
        {"aspect 0 is the fourth bar", options->GetAspect(0), "row -10"},
        {"aspect 1", options->GetAspect(1), "row -11"},
        {"aspect 21", options->GetAspect(21), "row -31"},
        {"aspect -10", options->GetAspect(-10), "row 0"},
        {"aspect -11", options->GetAspect(-11), "default"},
        {"aspect past the list", options->GetAspect(53), "default"},
        {"base item", options->BaseItem(), "row -1"},
        {"text item", options->TextItem(), "row -2"},
        {"background", options->Background(), "row -3"},
        {"prevision curve 1", options->GetPrev(1), "row -4"},
        {"prevision curve 3", options->GetPrev(3), "row -6"},
        {"bar 1", options->GetBar(1), "row -7"},
        {"bar 4", options->GetBar(4), "row -10"},
        {"pie slice 1", options->GetPie(1), "row -32"},
        {"pie slice 8", options->GetPie(8), "row -39"},
        {"degree texts", options->DegreeText(), "row -40"},
        {"wheel background", options->WheelBG(), "row -41"},
        {"object 1", options->GetPlanet(1), "row 1"},
        {"object 49", options->GetPlanet(49), "row 49"},
        {"object without a row", options->GetPlanet(30), "default"},
        {"object 0 is no chart object", options->GetPlanet(0), "default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.item.NAME, QLatin1String(c.expected));
    }
}

TEST_F(OptionItemTest, SignsAreRenamedAndRaiseOutsideTheList)
{
    NoLanguageRows source;
    source.rows = {{1, 1, 3, "Gemini"}, {1, 1, 63, "Gem"}, {31, 1, 3, "Tweelingen"}};
    tLanguage texts(source, 1);
    options->SetLanguageTexts(&texts);

    // Sign n is row -(n+50): sign 3 is -53 and sign 12 is -62. NAME and SHORTNAME come from
    // language texts n and n+60 (3 and 63), following the current language.
    EXPECT_EQ(options->GetSign(3).NUM, -53);
    EXPECT_EQ(options->GetSign(3).NAME, "Gemini");
    EXPECT_EQ(options->GetSign(3).SHORTNAME, "Gem");
    texts.SetLanguage(31);
    EXPECT_EQ(options->GetSign(3).NAME, "Tweelingen");
    EXPECT_EQ(options->GetSign(12).NUM, -62);
    // Signs outside 1 to 12 and prevision numbers that would reach the fixed rows raise RangeError
    // instead of giving the default.
    EXPECT_THROW(options->GetSign(13), RangeError);
    EXPECT_THROW(options->GetSign(-51), RangeError);
    EXPECT_THROW(options->GetPrev(-4), RangeError);

    // MemoryRows(1, 0) makes no rows at all; here sign 13 does not raise as it did above.
    MemoryRows none(1, 0);
    auto empty = TOptions::Create(formats, &none);
    empty->SetLanguageTexts(&texts);
    EXPECT_EQ(empty->GetSign(13).NAME, "*13");  // empty list: the fallback, renamed
    EXPECT_EQ(empty->DefaultItem().NAME, "default");
}

TEST_F(OptionItemTest, ShortTableFallsBackPastItsEnd)
{
    // Rows -3 to 5 reach Background at row -3 but not the prevision or degree-text rows, which
    // fall back to the default; signs still raise.
    MemoryRows shortRows(-3, 5);
    auto o = TOptions::Create(formats, &shortRows);
    EXPECT_EQ(o->Background().NAME, "row -3");
    EXPECT_EQ(o->GetPrev(1).NAME, "default");
    EXPECT_EQ(o->DegreeText().NAME, "default");
    EXPECT_THROW(o->GetSign(1), RangeError);
}

TEST_F(OptionItemTest, ChangingTheFallbackChangesNoOtherLookup)
{
    // GetPlanet(99) returns a writable reference to the fallback item. The next lookups must again
    // see the default values, so one caller's edits reach no other.
    options->GetPlanet(99).NAME = QStringLiteral("changed");
    options->GetPlanet(99).ORB = 42;
    EXPECT_EQ(options->GetPlanet(98).NAME, "default");
    EXPECT_EQ(options->GetPlanet(99).ORB, 0);
    EXPECT_EQ(options->DefaultItem(), tOptionItem::defaultItem());
    options->SetOrb(98, 0, 7);  // no row: nothing to keep
    EXPECT_EQ(options->GetOrb(98, 0), 0);
    // Field values of the default item, given wherever a row is missing.
    const tOptionItem d = tOptionItem::defaultItem();
    EXPECT_TRUE(d.SHOWPLANET);
    EXPECT_FALSE(d.SHOWASPECT);
    EXPECT_EQ(d.LINEWIDTH, 1);
    EXPECT_EQ(d.SHORTNAME, "def");
    EXPECT_EQ(d.FONTCHAR, "def");
    EXPECT_EQ(d.FONTSIZE, 12);
}

TEST_F(OptionItemTest, OrbsCombineObjectAndAspect)
{
    // The object's orb is multiplied by the aspect's, scaled and truncated toward zero: 7 with 3
    // gives 2, and -7 with 3 gives -2. With object or aspect number 0, the other's orb is used
    // alone. An object without a row gives 0.
    options->SetOrb(4, 0, 7);
    options->SetOrb(0, 3, 3);
    options->SetCompareOrb(4, 0, -7);
    options->SetCompareOrb(0, 3, 3);
    options->SetTransitOrb(4, 0, 10);
    options->SetTransitOrb(0, 3, 1);
    struct Row { const char* name; int32_t actual, expected; };
    const Row cases[] = {
        {"object times aspect, truncated", options->GetOrb(4, 3), 2},
        {"aspect alone", options->GetOrb(0, 3), 3},
        {"object alone", options->GetOrb(4, 0), 7},
        {"negative truncates toward zero", options->GetCompareOrb(4, 3), -2},
        {"transit", options->GetTransitOrb(4, 3), 1},
        {"transit aspect alone", options->GetTransitOrb(0, 3), 1},
        {"object without a row", options->GetOrb(50, 3), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

// The computations get the orbs as one value taken from the options before
// they start; it answers as the options do.
TEST_F(OptionItemTest, OrbsValueAnswersAsTheOptions)
{
    options->SetOrb(4, 0, 7);
    options->SetOrb(0, 3, 3);
    options->SetCompareOrb(4, 0, -7);
    options->SetTransitOrb(13, 0, 4);
    options->SetShowTransit(3, true);
    options->SetShowTransit(5, false);
    // AspectOrbs::of takes the orbs once. The loops compare every object and aspect pair except 0
    // with 0 against the live options.
    const AspectOrbs orbs = AspectOrbs::of(*options);
    for (int32_t p = 0; p <= AspectOrbs::kObjects; ++p)
        for (int32_t a = p == 0 ? 1 : 0; a <= AspectOrbs::kAspects; ++a) {
            SCOPED_TRACE(testing::Message() << "object " << p << ", aspect " << a);
            EXPECT_EQ(orbs.GetOrb(p, a), options->GetOrb(p, a));
            EXPECT_EQ(orbs.GetCompareOrb(p, a), options->GetCompareOrb(p, a));
            EXPECT_EQ(orbs.GetTransitOrb(p, a), options->GetTransitOrb(p, a));
        }
    for (int32_t a = 1; a <= AspectOrbs::kAspects; ++a) {
        SCOPED_TRACE(testing::Message() << "aspect " << a);
        EXPECT_EQ(orbs.GetShowTransit(a), options->GetShowTransit(a));
    }
}

TEST_F(OptionItemTest, SettersPostTheirRowAtOnce)
{
    // Object 5's orb is posted to row 5 at once; aspect row -13 keeps its 99.
    options->SetOrb(5, 3, 8);
    EXPECT_EQ(options->GetPlanet(5).ORB, 8);
    EXPECT_EQ(rows.rows[5].ORB, 8);
    EXPECT_EQ(rows.rows[-13].ORB, 99);

    // Object 0 means the aspect itself: aspect 3 is row -13.
    options->SetOrb(0, 3, 8);
    EXPECT_EQ(options->GetAspect(3).ORB, 8);
    EXPECT_EQ(rows.rows[-13].ORB, 8);

    options->SetCompareOrb(0, 21, 6);
    EXPECT_EQ(rows.rows[-31].COMPAREORB, 6);
    options->SetTransitOrb(12, 0, 4);
    EXPECT_EQ(rows.rows[12].TRANSITORB, 4);

    // Aspect 2's transit flag is kept in row -12's SHOWPLANET, posted as VISIBLE.
    options->SetShowTransit(2, true);
    EXPECT_TRUE(options->GetShowTransit(2));
    EXPECT_TRUE(rows.rows[-12].SHOWPLANET);
    options->SetShowTransit(2, false);
    EXPECT_FALSE(rows.rows[-12].SHOWPLANET);
}

TEST_F(OptionItemTest, ResetGivesThePartsValues)
{
    options->SetShowTransit(2, true);
    options->SetShowTransit(3, false);
    // ResetOptions writes both the cached items and the rows. Because the rows start at 99, any 99
    // left afterwards is a field the reset does not touch.
    options->ResetOptions();

    struct Orbs { int32_t natal, compare, transit; };
    auto check = [&](int32_t num, Orbs expected) {
        SCOPED_TRACE(num);
        // Positive numbers are objects; the others are turned back into aspect numbers, for
        // example -11 into aspect 1.
        const tOptionItem& item = num > 0 ? options->GetPlanet(num) : options->GetAspect(-num - 10);
        EXPECT_EQ(item.ORB, expected.natal);
        EXPECT_EQ(item.COMPAREORB, expected.compare);
        EXPECT_EQ(item.TRANSITORB, expected.transit);
        EXPECT_EQ(rows.rows[num].ORB, expected.natal);
        EXPECT_EQ(rows.rows[num].COMPAREORB, expected.compare);
        EXPECT_EQ(rows.rows[num].TRANSITORB, expected.transit);
    };
    for (int32_t p = 1; p <= 13; ++p)
        check(p, {10, 10, 10});
    check(22, {10, 10, 99});  // the Midheaven keeps its transit orb
    // Objects beyond 13, other than 22, keep all three orbs as they were.
    for (int32_t p : {14, 21, 23, 25, 49})
        check(p, {99, 99, 99});
    // Aspects 1 to 5 each get their own natal, compare and transit orbs; aspects 6 to 21 all get
    // 2, 1 and 1.
    const Orbs major[] = {{10, 5, 3}, {4, 2, 1}, {6, 3, 1}, {8, 4, 2}, {9, 4, 2}};
    for (int32_t a = 1; a <= 5; ++a)
        check(-(a + 10), major[a - 1]);
    for (int32_t a = 6; a <= 21; ++a)
        check(-(a + 10), {2, 1, 1});

    // Reset turns on transits for aspects 1 and 5, and aspect 5's is posted to row -15.
    EXPECT_TRUE(options->GetShowTransit(1));
    EXPECT_TRUE(options->GetShowTransit(5));
    EXPECT_TRUE(options->GetShowTransit(2));   // left as it was
    EXPECT_FALSE(options->GetShowTransit(3));  // left as it was
    EXPECT_TRUE(rows.rows[-15].SHOWPLANET);
}

TEST_F(OptionItemTest, ListsAreReadAgainOnlyAfterClearing)
{
    // These first lookups fill both lists. Row edits made after them stay unseen until the
    // matching list is cleared, and each Clear refills only its own list.
    EXPECT_EQ(options->GetPlanet(3).NAME, "row 3");
    EXPECT_EQ(options->GetAspect(1).NAME, "row -11");
    rows.rows[3].NAME = QStringLiteral("edited 3");
    rows.rows[-11].NAME = QStringLiteral("edited -11");
    EXPECT_EQ(options->GetPlanet(3).NAME, "row 3");
    EXPECT_EQ(options->GetAspect(1).NAME, "row -11");

    options->ClearPlanetList();
    EXPECT_EQ(options->GetPlanet(3).NAME, "edited 3");
    EXPECT_EQ(options->GetAspect(1).NAME, "row -11");
    options->ClearOptionList();
    EXPECT_EQ(options->GetAspect(1).NAME, "edited -11");

    // A change of language reported by the texts refills both lists once.
    NoLanguageRows source;
    tLanguage texts(source, 1);
    options->SetLanguageTexts(&texts);
    rows.rows[3].NAME = QStringLiteral("again 3");
    texts.SetLanguageChanged(true);
    EXPECT_EQ(options->GetPlanet(3).NAME, "again 3");
    // After the refill the options have set the flag back to false, so the next lookup does not
    // refill again.
    EXPECT_FALSE(texts.GetLanguageChanged());
}

TEST_F(OptionItemTest, PlanetNamesOncePerObject)
{
    // One name per object row, 49 in all, starting at object 1; a second call gives the same list.
    const QStringList first = options->PlanetNames();
    EXPECT_EQ(first.size(), 49);
    EXPECT_EQ(first.front(), "row 1");
    EXPECT_EQ(options->PlanetNames(), first);
}

TEST_F(OptionItemTest, SettingTheLanguageLeavesTheTextsInEnglish)
{
    NoLanguageRows source;
    tLanguage texts(source, 31);
    options->SetLanguageTexts(&texts);
    // The options report 49 afterwards, while the texts, created with 31, report language 1.
    options->SetLanguage(49);
    EXPECT_EQ(options->GetLanguage(), 49);
    EXPECT_EQ(texts.Language(), 1);
}
