/*
 * Tests tLanguage against MemoryLanguageSource, a LanguageSource holding LANGUAGE rows (LANGUAGE,
 * TYP, NUM, TEXT) in a vector. A lookup returns the current language's non-empty text, else
 * English (language 1) or a shared language-0 row, else '*' and the number. The named getters map
 * their own numbers onto TYP 1 rows and give empty text outside their range. post() changes a row
 * and calls the callback tLanguage registered, so the tests can check that the next lookup sees
 * the edit.
 */
#include "storage/Language.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

using namespace selvanta;

namespace {

// The LANGUAGE table in memory; edits call the change callback as the
// data module's tables do after a post.
class MemoryLanguageSource : public LanguageSource {
public:
    std::vector<LanguageRow> rows;
    // Starts at -99 so a test can see that the tLanguage constructor set the filter.
    int32_t filter = -99;
    std::function<void()> changed;

    std::vector<LanguageRow> ReadAllRows() override { return rows; }
    // Only language-0 rows with TYP 0 and a positive number count as names, so the shared TYP 1
    // row 500 is left out.
    QStringList LanguageNames() override
    {
        QStringList names;
        for (const auto& r : rows)
            if (r.LANGUAGE == 0 && r.TYP == 0 && r.NUM > 0)
                names << r.TEXT;
        return names;
    }
    void SetLanguageFilter(int32_t L) override { filter = L; }
    void OnRowsChanged(std::function<void()> f) override { changed = std::move(f); }
    void Activate() override {}

    // Replaces the row with the same LANGUAGE, TYP and NUM, or appends it, then calls the
    // registered callback. A tLanguage must be attached first; calling an empty std::function
    // throws std::bad_function_call.
    void post(const LanguageRow& row)
    {
        for (auto& r : rows)
            if (r.LANGUAGE == row.LANGUAGE && r.TYP == row.TYP && r.NUM == row.NUM) {
                r = row;
                changed();
                return;
            }
        rows.push_back(row);
        changed();
    }
};

MemoryLanguageSource sampleSource()
{
    MemoryLanguageSource s;
    s.rows = {
        {0, 0, 1, "English"},   {0, 0, 31, "Nederlands"}, {0, 0, 33, "Français"},
        {1, 1, 1, "Aries"},     {31, 1, 1, "Ram"},        {33, 1, 1, "Bélier"},
        {1, 1, 2, "Taurus"},    {31, 1, 2, ""},           // empty Dutch text
        {1, 1, 141, "Conjunction"}, {1, 1, 160, "Semioctile"},
        {1, 1, 470, "Rat"},     {1, 1, 486, "Earth"},
        {31, 1, 300, "Alleen Nederlands"},
        {0, 1, 500, "Shared"},
        {1, 2, 5, "Mars"},      {1, 3, 5, "Ma"},
    };
    // Ten TYP 1 rows reading "hint N", pushed in the order GetNavHints returns them.
    for (int32_t n : {235, 236, 237, 238, 218, 230, 133, 41, 223, 239})
        s.rows.push_back({1, 1, n, QStringLiteral("hint %1").arg(n)});
    return s;
}

}  // namespace

TEST(Language, CurrentLanguageThenEnglishThenNumber)
{
    auto source = sampleSource();
    tLanguage texts(source, 31);
    // The constructor hands its language to the source's filter.
    EXPECT_EQ(source.filter, 31);

    struct Row { const char* name; int32_t typ, num; const char* expected; };
    const Row rows[] = {
        {"own language", 1, 1, "Ram"},
        {"empty text falls back to English", 1, 2, "Taurus"},
        {"only in English", 1, 141, "Conjunction"},
        {"only in the current language", 1, 300, "Alleen Nederlands"},
        {"shared row of language 0", 1, 500, "Shared"},
        {"missing everywhere", 1, 9999, "*9999"},
        {"object name", 2, 5, "Mars"},
        {"object short name", 3, 5, "Ma"},
        {"missing object name shows only the number", 2, 77, "*77"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(texts.Locate(r.typ, r.num), QString::fromUtf8(r.expected));
    }
    // Object names are TYP 2 rows and short names TYP 3 rows, both under the object's own number.
    EXPECT_EQ(texts.GetPlanetName(5), "Mars");
    EXPECT_EQ(texts.GetPlanetShortName(5), "Ma");

    texts.SetLanguage(33);
    EXPECT_EQ(source.filter, 33);
    EXPECT_EQ(texts.GetString(1), QString::fromUtf8("Bélier"));
    // Row 300 exists only in language 31, so after switching to 33 it is missing and shows its
    // number.
    EXPECT_EQ(texts.GetString(300), "*300");
    EXPECT_EQ(texts.GetString(500), "Shared");

    texts.SetLanguage(-1);  // no rows of its own: English and the shared rows
    EXPECT_EQ(texts.GetString(1), "Aries");
    EXPECT_EQ(texts.GetString(500), "Shared");
}

TEST(Language, NamedTextsByTheirOwnNumbers)
{
    auto source = sampleSource();
    tLanguage texts(source, 1);
    struct Row { const char* name; QString actual; const char* expected; };
    // Each getter adds its own offset to reach a TYP 1 number. Aspect 1 is 141 and aspect 20 is
    // 160, sign 1 is 1, animal 1 is 470 and element 5 is 486. Aspects 0 and 21, sign 13, animal 13
    // and element 6 are outside their ranges and give empty text.
    const Row rows[] = {
        {"aspect 1", texts.GetAspectName(1), "Conjunction"},
        {"aspect 20", texts.GetAspectName(20), "Semioctile"},
        {"aspect 21 has no name", texts.GetAspectName(21), ""},
        {"aspect 0", texts.GetAspectName(0), ""},
        {"sign 1", texts.GetSignName(1), "Aries"},
        {"sign 13", texts.GetSignName(13), ""},
        {"first animal", texts.GetChineseAnimal(1), "Rat"},
        {"animal 13", texts.GetChineseAnimal(13), ""},
        {"last element", texts.GetChineseSignType(5), "Earth"},
        {"element 6", texts.GetChineseSignType(6), ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.actual, QLatin1String(r.expected));
    }
    EXPECT_TRUE(texts.GetPlanetNameList().isEmpty());
}

TEST(Language, ListsAreBuiltOnce)
{
    auto source = sampleSource();
    tLanguage texts(source, 1);
    const QStringList hints = {"hint 235", "hint 236", "hint 237", "hint 238", "hint 218",
                               "hint 230", "hint 133", "hint 41",  "hint 223", "hint 239"};
    // A second call gives the same ten items, so the cached list is returned and not appended to
    // again.
    EXPECT_EQ(texts.GetNavHints(), hints);
    EXPECT_EQ(texts.GetNavHints(), hints);  // ten, not twenty
    const QStringList names = {"English", "Nederlands", QString::fromUtf8("Français")};
    EXPECT_EQ(texts.GetLanguageNames(), names);
    EXPECT_EQ(texts.GetLanguageNames(), names);
}

TEST(Language, PostedEditIsReturnedByTheNextLookup)
{
    auto source = sampleSource();
    tLanguage texts(source, 31);
    EXPECT_EQ(texts.GetString(2), "Taurus");
    // Posting through the source fires the callback, so the next lookup returns the new Dutch text
    // instead of the English fallback.
    source.post({31, 1, 2, "Stier"});
    EXPECT_EQ(texts.GetString(2), "Stier");
    source.post({31, 1, 777, "Nieuw"});
    EXPECT_EQ(texts.GetString(777), "Nieuw");
    source.post({31, 1, 1, ""});  // emptied: English again
    EXPECT_EQ(texts.GetString(1), "Aries");
}

TEST(Language, ChangedFlagStartsFalse)
{
    auto source = sampleSource();
    tLanguage texts(source, 1);
    // Neither the constructor nor SetLanguage sets the changed flag.
    EXPECT_FALSE(texts.GetLanguageChanged());
    texts.SetLanguage(31);
    EXPECT_FALSE(texts.GetLanguageChanged());
}
