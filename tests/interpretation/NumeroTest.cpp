/*
 * Checks the numerology routines in selvanta::numero and how tNumero fills a tNumeroRec. A
 * FixedClock, put in place through a ScopedClock, replaces today's date, so the cycle, ages and
 * years depend only on the date each test sets. checkRows runs named integer rows so that a
 * failure names its row. The tests cover the single routines, a record worked out by hand, the
 * cycle for each year of today, records that start with stale values, and where today's date comes
 * from.
 */
#include "interpretation/Numero.h"

#include "model/Clock.h"

#include <gtest/gtest.h>

using namespace selvanta;
using namespace selvanta::numero;

namespace {

struct IntRow {
    const char* name;
    int32_t actual;
    int32_t expected;
};

// The actual values are all computed while the initializer list is built, so every routine in a
// list has run before the first comparison.
void checkRows(std::initializer_list<IntRow> rows)
{
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.actual, r.expected);
    }
}

QDateTime at(int year, int month, int day)
{
    // The time is 23:59, yet the record's NOWDT keeps only the date, with hours and minutes 0, as
    // the last test shows.
    return QDateTime(QDate(year, month, day), QTime(23, 59));
}

}  // namespace

TEST(Numero, Routines)
{
    // Reduce adds the digits until one digit, 11 or 22 is left: 49 gives 13 and then 4, while 29
    // stops at 11. ReduceAll goes on past 11 and 22, so 29 gives 11 and then 2. Letters count 1 to
    // 26 by their base letter, so in "Ève Ñú" È is 5 and Ñ is 14.
    checkRows({
        {"Reduce 29 stops at 11", Reduce(29), 11},
        {"Reduce 38 stops at 11", Reduce(38), 11},
        {"Reduce 49 goes through 13", Reduce(49), 4},
        {"Reduce 22 stays", Reduce(22), 22},
        {"Reduce -1 stays", Reduce(-1), -1},
        {"ReduceAll 29", ReduceAll(29), 2},
        {"ReduceAll 22", ReduceAll(22), 4},
        {"CharValue a", CharValue(U'a'), 1},
        {"CharValue Z", CharValue(U'Z'), 26},
        {"CharValue e acute", CharValue(U'é'), 5},
        {"CharValue sharp s", CharValue(U'ß'), 19},
        {"CharValue S caron", CharValue(U'Š'), 19},
        {"CharValue oe", CharValue(U'œ'), 15},
        {"CharValue capital OE is no letter", CharValue(U'Œ'), 0},
        {"CharValue Y diaeresis", CharValue(U'Ÿ'), 25},
        {"CharValue thorn", CharValue(U'þ'), 16},
        {"CharValue multiplication sign", CharValue(U'×'), 0},
        {"CharValue C1 control where cp1252 has S caron", CharValue(char32_t{0x8A}), 0},
        {"CharValue digit", CharValue(U'7'), 0},
        {"CharValue blank", CharValue(U' '), 0},
        {"Y is a vowel", Vowels(QStringLiteral("Y")), 25},
        {"Y is no consonant", Consonants(QStringLiteral("Yy")), 0},
        {"Name with accents", Name(QStringLiteral("Ève Ñú")), 5 + 22 + 5 + 14 + 21},
        {"Name ignores characters beyond Latin-1", Name(QStringLiteral("A\U0001D400B")), 3},
        {"Initials over two blanks", Initials(QStringLiteral("  John  Smith ")), 10 + 19},
        {"Initials of one word", Initials(QStringLiteral("\tMary")), 13},
        {"Initials of nothing", Initials(QStringLiteral("   ")), 0},
        {"FirstVowel at the end", FirstVowel(QStringLiteral("Brrrk.y")), 25},
        {"FirstConsonant of vowels only", FirstConsonant(QStringLiteral("Aïe")), 0},
        {"FirstConsonant after vowels", FirstConsonant(QStringLiteral("Éric")), 18},
        {"Pinnacle 5 is 0", GetPinnacleValue(5, 5, 3, 1975), 0},
        {"Challenge 5 is -1", GetChallengeValue(5, 5, 3, 1975), -1},
    });
}

// John Smith, born 3 May 1975, counted by hand: letters 116, vowels O I 24,
// consonants 92, initials J S 29, life path 1+9+7+5+5+3 = 30.
TEST(Numero, WholeRecord)
{
    const FixedClock clock(at(2026, 12, 12));
    const ScopedClock scoped(clock);
    tNumeroRec rec;
    rec.BIRTHNAME = QStringLiteral("John Smith");
    rec.BIRTHDT = TDT{1975, 5, 3, 14, 30};
    // Numero fills the record in place from BIRTHNAME and BIRTHDT; the last two checks show that
    // both inputs are left as they were.
    tNumero().Numero(rec);
    // The hand counts reduce this way: 116 gives 8, 24 gives 6, 92 and 29 stop at 11, J alone is
    // 10 and gives 1, and 30 gives 3.
    checkRows({
        {"name", rec.NAMEVAL, 8},
        {"vowels", rec.VOWELSVAL, 6},
        {"consonants", rec.CONSONANTSVAL, 11},
        {"initials", rec.INITIALSVAL, 11},
        {"first consonant J", rec.FIRSTCONSONANTVAL, 1},
        {"first vowel O", rec.FIRSTVOWELVAL, 6},
        {"life path", rec.BIRTHDATEVAL, 3},
        {"cycle", rec.CURRENTCYCLE, 3},
        {"begin age", rec.BEGINAGE, 43},
        {"end age", rec.ENDAGE, 51},
        {"begin year", rec.BEGINYEAR, 2018},
        {"end year", rec.ENDYEAR, 2026},
        // third pinnacle: (5+3 -> 8) + (3+1975 -> 7) = 15 -> 6
        {"pinnacle", rec.PINNACLEVAL, 6},
        // third challenge: |5-3| = 2, |3-4| = 1, |2-1| = 1
        {"challenge", rec.CHALLENGEVAL, 1},
    });
    EXPECT_EQ(rec.BIRTHNAME, QStringLiteral("John Smith"));
    EXPECT_EQ(rec.BIRTHDT, (TDT{1975, 5, 3, 14, 30}));
}

// Life path 3 gives a first cycle ending at 33: born 1975, cycle 1 up to
// 2008, 2 from 2009 to 2017, 3 from 2018 to 2026, 4 from 2027.
TEST(Numero, CycleByTodaysYear)
{
    struct Row {
        int nowYear;
        int32_t cycle, beginAge, endAge, beginYear, endYear;
    };
    // Cycle 2 runs from age 34 to 42 and cycle 3 from 43 to 51. In cycle 4 the begin values move
    // on to 52 and 2027, while the end values stay at 51 and 2026.
    const Row rows[] = {
        {1990, 1, 0, 33, 1975, 2008}, {2008, 1, 0, 33, 1975, 2008},
        {2009, 2, 34, 42, 2009, 2017}, {2017, 2, 34, 42, 2009, 2017},
        {2018, 3, 43, 51, 2018, 2026}, {2026, 3, 43, 51, 2018, 2026},
        {2027, 4, 52, 51, 2027, 2026}, {2090, 4, 52, 51, 2027, 2026},
    };
    // The clock is not const, because each row moves it with set and the ScopedClock keeps
    // pointing at the same object.
    FixedClock clock(at(2000, 1, 1));
    const ScopedClock scoped(clock);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.nowYear);
        clock.set(at(r.nowYear, 12, 31));
        tNumeroRec rec;
        rec.BIRTHDT = TDT{1975, 5, 3, 0, 0};
        rec.BEGINAGE = 77;  // whatever the caller left must not survive
        // GetCycle takes the life path as its argument, here 3, and reads only the birth date and
        // today from the record.
        tNumero().GetCycle(3, rec);
        EXPECT_EQ(rec.CURRENTCYCLE, r.cycle);
        EXPECT_EQ(rec.BEGINAGE, r.beginAge);
        EXPECT_EQ(rec.ENDAGE, r.endAge);
        EXPECT_EQ(rec.BEGINYEAR, r.beginYear);
        EXPECT_EQ(rec.ENDYEAR, r.endYear);
    }
}

// The old record kept whatever the caller had in the fields a short cycle
// computation does not write; every field is now set.
TEST(Numero, RecordLeftByTheCallerIsOverwritten)
{
    const FixedClock clock(at(2026, 6, 1));
    const ScopedClock scoped(clock);
    tNumeroRec rec;
    // Digits have no letter value, so this name counts 0, and a zero date gives life path 0.
    rec.BIRTHNAME = QStringLiteral("123");
    rec.BIRTHDT = TDT{0, 0, 0, 0, 0};  // no life path
    rec.NAMEVAL = rec.CURRENTCYCLE = rec.BEGINAGE = rec.ENDAGE = rec.ENDYEAR = 99;
    rec.BEGINYEAR = rec.PINNACLEVAL = rec.CHALLENGEVAL = 99;
    tNumero().Numero(rec);
    checkRows({
        {"name of digits", rec.NAMEVAL, 0},
        {"life path", rec.BIRTHDATEVAL, 0},
        {"cycle", rec.CURRENTCYCLE, 0},
        {"begin age", rec.BEGINAGE, 0},
        {"end age", rec.ENDAGE, 0},
        {"begin year is the year of birth", rec.BEGINYEAR, 0},
        {"end year", rec.ENDYEAR, 0},
        {"pinnacle of no cycle", rec.PINNACLEVAL, 0},
        {"challenge of no cycle", rec.CHALLENGEVAL, -1},
    });

    tNumeroRec first;
    first.BIRTHDT = TDT{2020, 1, 1, 0, 0};  // 2+2+1+1 = 6: first cycle
    first.BEGINAGE = 55;
    // Born in 2020 and in the first cycle, the record must still get BEGINAGE 0 in place of the 55
    // it started with.
    tNumero().Numero(first);
    EXPECT_EQ(first.CURRENTCYCLE, 1);
    EXPECT_EQ(first.BEGINAGE, 0);
}

TEST(Numero, TodayComesFromTheClock)
{
    const FixedClock clock(at(2031, 7, 9));
    const ScopedClock scoped(clock);
    // NOWDT carries the clock's date with hours and minutes 0, though the clock stands at 23:59.
    EXPECT_EQ(tNumero().NOWDT, (TDT{2031, 7, 9, 0, 0}));
}
