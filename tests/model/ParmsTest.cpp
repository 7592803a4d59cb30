/*
 * Tests the chart parameter records. A new tParms takes today's date at midnight from the clock
 * that ScopedClock makes current, and Assign copies every field. The tTransitParms override of
 * Assign also copies the YESNO flags when the source is a tTransitParms, but keeps its own PLANET.
 */
#include "ModelPrinters.h"

#include "model/Clock.h"
#include "model/Error.h"
#include "model/Parms.h"

#include <gtest/gtest.h>

using namespace selvanta;

TEST(Parms, CreatedWithTodayAtMidnight)
{
    // A time just before midnight on a leap day shows that the time is dropped, not rounded into
    // the next day.
    const FixedClock clock(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 30)));
    ScopedClock pin(clock);
    const tParms parms;
    EXPECT_EQ(parms.DT, (TDT{2024, 2, 29, 0, 0}));
    EXPECT_TRUE(parms.BIRTHPLACE.isEmpty());
    EXPECT_EQ(parms.NUM, 0);
    EXPECT_EQ(parms.STEP, 0);
    EXPECT_EQ(parms.PERIOD, 0);
    EXPECT_EQ(parms.LT, 0.0);
}

namespace {
// Sets every base field to a value unlike the defaults, so a field that Assign missed would show
// up in expectFilled.
void fill(tParms& p)
{
    p.DT = TDT{1990, 7, 14, 6, 45};
    p.BIRTHPLACE = "Oslo";
    p.COUNTRY = 47;
    p.STATE = 3;
    p.NUM = 5;
    p.STEP = 2;
    p.PERIOD = 12;
    p.LT = 59.55;
    p.LG = -10.45;
}
void expectFilled(const tParms& p)
{
    EXPECT_EQ(p.DT, (TDT{1990, 7, 14, 6, 45}));
    EXPECT_EQ(p.BIRTHPLACE, "Oslo");
    EXPECT_EQ(p.COUNTRY, 47);
    EXPECT_EQ(p.STATE, 3);
    EXPECT_EQ(p.NUM, 5);
    EXPECT_EQ(p.STEP, 2);
    EXPECT_EQ(p.PERIOD, 12);
    EXPECT_EQ(p.LT, 59.55);
    EXPECT_EQ(p.LG, -10.45);
}
}  // namespace

TEST(Parms, AssignCopiesEveryField)
{
    tParms from;
    fill(from);
    tParms to;
    to.Assign(from);
    expectFilled(to);
}

TEST(Parms, TransitAssignCopiesFlagsButNotThePlanet)
{
    tTransitParms from;
    fill(from);
    from.PLANET = 4;
    from.YESNO[1] = true;
    from.YESNO[24] = true;

    tTransitParms to;
    to.PLANET = 9;
    tParms& base = to;
    // The call goes through a tParms reference, so the transit copy of the flags proves that
    // Assign dispatches to the override.
    base.Assign(from);  // through the base: the override runs
    expectFilled(to);
    EXPECT_EQ(to.YESNO, from.YESNO);
    EXPECT_EQ(to.PLANET, 9);

    tTransitParms keeps;
    keeps.YESNO[3] = true;
    tParms plain;
    fill(plain);
    keeps.Assign(plain);  // a plain source leaves the flags alone
    expectFilled(keeps);
    EXPECT_TRUE(keeps.YESNO[3]);
}

TEST(Parms, TransitFlagsAreNumberedOneToTwentyFour)
{
    tTransitParms p;
    EXPECT_FALSE(p.YESNO[1]);
    EXPECT_FALSE(p.YESNO[24]);
    // The flags are indexed 1 to 24, and index 0 or 25 raises RangeError.
    EXPECT_THROW(p.YESNO[0], RangeError);
    EXPECT_THROW(p.YESNO[25], RangeError);
}
