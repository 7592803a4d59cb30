/*
 * Tests tChinese. Its static Sign maps a date to a year animal and element. It is checked against
 * listed new-year dates and by walking every day from 1920 through 2101. SignName joins an animal
 * name and an element name taken from a language-text source.
 */
#include "interpretation/Chinese.h"

#include <gtest/gtest.h>

using namespace selvanta;

namespace {

struct Row {
    const char* name;
    TDT date;
    int32_t animal;   // 1 rat .. 12 pig
    int32_t element;  // 1 metal, 2 water, 3 wood, 4 fire, 5 earth
};

// Getters shaped like the program's language texts (not const).
struct Texts {
    QString GetSignName(int32_t) { return {}; }
    QString GetAspectName(int32_t) { return {}; }
    // Only index 1 has a name, so SignName(13, 0) can only show what two empty names give: a
    // single blank.
    QString GetChineseAnimal(int32_t i) { return i == 1 ? QStringLiteral("Rat") : QString(); }
    QString GetChineseSignType(int32_t i) { return i == 1 ? QStringLiteral("Metal") : QString(); }
    QString GetPlanetName(int32_t) { return {}; }
    QString GetString(int32_t) { return {}; }
};

}  // namespace

// Year signs from the sexagenary cycle (2024 is jia-chen, wood dragon, etc.).
TEST(Chinese, SignOfDate)
{
    // Dates before the first new year and after 2100 expect the same animal 9 and element 1 as the
    // table's edges.
    const Row rows[] = {
        {"first new year", {1920, 2, 20, 0, 0}, 9, 1},
        {"day before the table", {1920, 2, 19, 0, 0}, 9, 1},
        {"long before the table", {1850, 7, 1, 0, 0}, 9, 1},
        {"eve of 1924", {1924, 2, 4, 0, 0}, 12, 2},
        {"new year 1924", {1924, 2, 5, 0, 0}, 1, 3},
        {"eve of 2006", {2006, 1, 28, 0, 0}, 10, 3},
        {"new year 2006 on 29 January", {2006, 1, 29, 0, 0}, 11, 4},
        {"February 2006 is the dog's", {2006, 2, 28, 0, 0}, 11, 4},
        {"new year 2007", {2007, 2, 18, 0, 0}, 12, 4},
        {"eve of 2008", {2008, 2, 6, 0, 0}, 12, 4},
        {"new year 2008", {2008, 2, 7, 0, 0}, 1, 5},
        {"eve of 2024, late evening", {2024, 2, 9, 23, 59}, 4, 2},
        {"new year 2024", {2024, 2, 10, 0, 0}, 5, 3},
        {"new year 2025", {2025, 1, 29, 0, 0}, 6, 3},
        {"after the leap eleventh month of 2033", {2034, 2, 18, 0, 0}, 2, 2},
        {"new year 2034", {2034, 2, 19, 0, 0}, 3, 3},
        {"new year 2061", {2061, 1, 21, 0, 0}, 6, 1},
        {"new year 2100", {2100, 2, 9, 0, 0}, 9, 1},
        {"after the table", {2150, 1, 1, 0, 0}, 9, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Starts at -1, a value no row expects, so an output that Sign never writes fails the
        // check.
        int32_t animal = -1, element = -1;
        tChinese::Sign(r.date, animal, element);
        EXPECT_EQ(animal, r.animal) << r.date.YEAR << "-" << r.date.MONTH << "-" << r.date.DAY;
        EXPECT_EQ(element, r.element) << r.date.YEAR << "-" << r.date.MONTH << "-" << r.date.DAY;
    }
}

// The day before each new year belongs to the year before: consecutive
// years never share a sign, from the first row to the last.
TEST(Chinese, EveryYearChangesAtItsNewYear)
{
    int32_t prevAnimal = 0, element = 0;
    // Seeded from the loop's first day, so that day counts no change.
    tChinese::Sign({1920, 1, 1, 0, 0}, prevAnimal, element);
    int changes = 0;
    for (TDT d{1920, 1, 1, 0, 0}; d.YEAR <= 2101; d.addDays(1)) {
        int32_t animal = 0;
        tChinese::Sign(d, animal, element);
        if (animal != prevAnimal) {
            ++changes;
            // Each change steps the animal by one and wraps after 12: prevAnimal 12 gives 12 % 12
            // + 1 = 1.
            EXPECT_EQ(animal, prevAnimal % 12 + 1) << d.YEAR << "-" << d.MONTH << "-" << d.DAY;
            EXPECT_TRUE(d.MONTH == 1 || d.MONTH == 2) << d.YEAR << "-" << d.MONTH << "-" << d.DAY;
        }
        prevAnimal = animal;
    }
    // 180 changes, from the new years of 1921 to 2100. The 1920 new year keeps animal 9 from the
    // days before it, and 2101 keeps 2100's animal.
    EXPECT_EQ(changes, 2100 - 1920);
}

TEST(Chinese, SignName)
{
    Texts texts;
    const LanguageNamesOf<Texts> names(texts);
    const tChinese chinese(names);
    // The animal name, one blank, then the element name.
    EXPECT_EQ(chinese.SignName(1, 1), QStringLiteral("Rat Metal"));
    EXPECT_EQ(chinese.SignName(13, 0), QStringLiteral(" "));
}
