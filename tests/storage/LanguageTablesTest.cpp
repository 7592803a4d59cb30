/*
 * Tests LanguageTables, the data module's LANGUAGE tables used as a text source for tLanguage, on
 * the DataModuleTest fixture's data. Creating LanguageTables and a tLanguage leaves LangTable and
 * LangEnTable active. LangTable is filtered to language 0 plus the current language. The tests
 * read seeded English texts through the tLanguage getters and check that language names come only
 * from name rows. They also check that rows appended, edited or deleted through the tables are
 * seen by the next lookup.
 */
#include "storage/LanguageTables.h"

#include "DataModuleFixture.h"
#include "TestFiles.h"

using namespace selvanta;
using selvanta::test::DataModuleTest;

namespace {

class LanguageTablesTest : public DataModuleTest {
protected:
    QString text(const QString& field) { return data->LangTable.fieldByName(field).asString(); }
};

}  // namespace

TEST_F(LanguageTablesTest, SeedTextsInEnglish)
{
    LanguageTables tables(*data);
    tLanguage texts(tables, 1);
    EXPECT_TRUE(data->LangTable.active());
    EXPECT_TRUE(data->LangEnTable.active());

    struct Row { const char* name; QString actual; const char* expected; };
    // A number with no text anywhere comes back as '*' followed by the number.
    const Row rows[] = {
        {"sign", texts.GetString(1), "Aries"},
        {"sign short name", texts.GetString(61), "Ari"},
        {"aspect", texts.GetAspectName(5), "Opposition"},
        {"field caption", texts.GetString(261), "Name"},
        {"object name", texts.GetPlanetName(1), "Sun"},
        {"object short name", texts.GetPlanetShortName(49), "PF"},
        {"Chinese animal", texts.GetChineseAnimal(1), "Rat"},
        {"Chinese element", texts.GetChineseSignType(5), "Earth"},
        {"missing", texts.GetString(9999), "*9999"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.actual, QLatin1String(r.expected));
    }
    EXPECT_EQ(texts.GetNavHints(), QStringList({"First", "Previous", "Next", "Last", "Add",
                                                "Delete", "Edit", "Confirm", "Cancel", "Refresh"}));
}

TEST_F(LanguageTablesTest, LanguageNamesAreOnlyTheNameRows)
{
    // A language-0 row with TYP 1 is shared text, not a name, so it must not appear among the
    // language names.
    exec(data->LangTrans, QStringLiteral("insert into LANGUAGE (LANGUAGE, TYP, NUM, TEXT) "
                                         "values (0, 1, 7, 'Shared text')"));
    LanguageTables tables(*data);
    tLanguage texts(tables, 1);
    EXPECT_EQ(texts.GetLanguageNames(), QStringList({"English", "Nederlands",
                                                     QString::fromUtf8("Français"), "Deutsch"}));
}

TEST_F(LanguageTablesTest, EditsPostedThroughTheTablesAreReadBack)
{
    LanguageTables tables(*data);
    tLanguage texts(tables, 31);
    // The filter keeps the shared language-0 rows and the rows of the chosen language.
    EXPECT_EQ(data->LangTable.Filter(), "language=0 or language=31");
    EXPECT_TRUE(data->LangTable.Filtered());
    EXPECT_EQ(texts.GetString(1), "Aries");

    auto& lang = data->LangTable;
    lang.append();
    lang.fieldByName("LANGUAGE").setValue(31);
    lang.fieldByName("TYP").setValue(1);
    lang.fieldByName("NUM").setValue(1);
    lang.fieldByName("TEXT").setValue(QStringLiteral("Ram"));
    // Once a row for the current language is posted, the next lookup returns it instead of the
    // English text.
    lang.post();
    EXPECT_EQ(texts.GetString(1), "Ram");

    ASSERT_TRUE(lang.locate("LANGUAGE;TYP;NUM", QVariantList{31, 1, 1}));
    lang.edit();
    lang.fieldByName("TEXT").setValue(QStringLiteral("Ram (teken)"));
    lang.post();
    EXPECT_EQ(texts.GetString(1), "Ram (teken)");

    // Deleting that row makes the lookup fall back to English again.
    lang.deleteRecord();
    EXPECT_EQ(texts.GetString(1), "Aries");

    // English texts are kept in LangEnTable; a post there is seen by the next lookup too.
    auto& english = data->LangEnTable;
    ASSERT_TRUE(english.locate("TYP;NUM", QVariantList{1, 2}));
    english.edit();
    english.fieldByName("TEXT").setValue(QStringLiteral("Bull"));
    english.post();
    EXPECT_EQ(texts.GetString(2), "Bull");

    // Switching language rewrites the filter. Number 2 has no row in the new language, so the
    // edited English text is still returned.
    texts.SetLanguage(49);
    EXPECT_EQ(data->LangTable.Filter(), "language=0 or language=49");
    EXPECT_EQ(texts.GetString(2), "Bull");
}
