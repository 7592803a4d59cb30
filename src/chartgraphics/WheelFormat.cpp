/*
 * Shared helpers for drawing chart wheels: the wheel's start angle from house cusp 1 or chart
 * object 12, degree-label spacing from the screen's pixels per inch, degree texts that never show
 * 60 minutes, point sums checked to 32 bits, aspect pen styles, and chart object and cusp lookups
 * that throw SelvantaError when missing. The only shared state is the pinned pixels-per-inch
 * value, which ScreenPixelsPerInch reads and PinScreenPixelsPerInch swaps.
 */
#include "chartgraphics/WheelFormat.h"

#include "calc/Calc2.h"
#include "graphics/RecordElement.h"
#include "model/AngleFunctions.h"
#include "model/Chart.h"
#include "model/Error.h"
#include "model/NumberText.h"
#include "model/Numeric.h"
#include "storage/Globals.h"
#include "storage/Options.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace selvanta {

namespace {

// Zero or less means not pinned, so ScreenPixelsPerInch asks the primary screen.
int32_t pinnedPixelsPerInch = 0;

// A degrees.minutes value (minutes as the decimals) in width places with one
// or two decimals. Minutes that would round up to 60 show the last step
// below it (.59, or .5 with one decimal), as the degree texts of the
// dialogs do: the degree is not carried, so a sign's 29th degree stays in
// its sign.
QString degMinFixed(double dm, int width, int decimals)
{
    const double scale = decimals == 1 ? 10.0 : 100.0;
    const double whole = std::trunc(dm);
    // The cap is 59 for two decimals and 5 for one, so 29.995 rounds its part to 100 and is held
    // at 29.59.
    const double part = std::min(std::nearbyint(std::fabs(dm - whole) * scale), 0.6 * scale - 1);
    // Adding the part with dm's sign keeps negative values together: -1.5 gives whole -1, part 50,
    // so the sum is -1.50.
    return formatFixed(whole + std::copysign(part / scale, dm), width, decimals);
}

}  // namespace

double StartAngle(const tChart& chart, int32_t startGraphic)
{
    if (chart.HOUSETYPE == NO_HOUSES)
        return 0.0;
    switch (startGraphic) {
    case 1:
        // Cusp 1's longitude in degrees, converted to radians.
        return RequireCusp(chart, 1).GetLong() * std::numbers::pi / 180;
    case 2:
        // Chart object 12's longitude plus a quarter turn.
        return (RequireObject(chart, 12).GetLong() + 90) * std::numbers::pi / 180;
    default:
        return 0.0;
    }
}

double StartAngle(const tChart& chart)
{
    return StartAngle(chart, MainOptions->STARTGRAPHIC);
}

int32_t LabelOffset(int32_t fontSize, int32_t step, int32_t pixelsPerInch, int32_t divisor)
{
    // The absolute value keeps the offset positive for a negative step: font 12, step 1, 96 ppi,
    // divisor 840 gives 1.37, rounded to 1.
    return roundEven(std::fabs(double(fontSize) * step * pixelsPerInch / divisor));
}

int32_t ScreenPixelsPerInch()
{
    if (pinnedPixelsPerInch > 0)
        return pinnedPixelsPerInch;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to 96 when there is no primary screen.
    return screen ? roundEven(screen->logicalDotsPerInchY()) : 96;
}

int32_t PinScreenPixelsPerInch(int32_t pixelsPerInch)
{
    // Returning the old value lets a caller restore it after pinning.
    return std::exchange(pinnedPixelsPerInch, pixelsPerInch);
}

QString InSignDegreeText(double lonDeg)
{
    int32_t sign = 0;
    double inSign = 0;
    Compute.Convert_Sign(lonDeg, sign, inSign, 2);
    return degMinFixed(inSign, 4, 1);
}

QString DegMinText(double x)
{
    // decimalToDegMin turns decimal degrees into degrees.minutes first, so 123.5 becomes 123.30.
    return degMinFixed(decimalToDegMin(x), 6, 2);
}

IntPoint ScaledPoint(double k, IntPoint p)
{
    return {roundEven(k * p.x), roundEven(k * p.y)};
}

IntPoint PointMinus(IntPoint p, IntPoint q)
{
    // Widening to 64 bits lets checkedInt32 catch an overflowing sum instead of it wrapping.
    return {checkedInt32(int64_t(p.x) - q.x), checkedInt32(int64_t(p.y) - q.y)};
}

IntPoint PointPlus(IntPoint p, IntPoint q)
{
    return {checkedInt32(int64_t(p.x) + q.x), checkedInt32(int64_t(p.y) + q.y)};
}

int32_t ScaledFontSize(int32_t fontSize, int32_t step)
{
    return checkedInt32(int64_t(fontSize) * step);
}

void AspectPen(tRecordElement& rec, int32_t sort)
{
    const int32_t w = MainOptions->GetAspect(sort).LINEWIDTH;
    switch (sort) {
    case 1:
    case 2:
    case 4:
        rec.SetLineStyle(PenStyle::Solid, w);
        break;
    case 3:
        rec.SetLineStyle(PenStyle::Dash, w);
        break;
    case 5:
        rec.SetLineStyle(PenStyle::Dot, w);
        break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        rec.SetLineStyle(PenStyle::DashDot, w);
        break;
    default:
        break;  // keeps the pen recorded last
    }
}

tPlanet& RequireObject(const tChart& chart, int32_t num)
{
    tPlanet* p = chart.GetPlanet(num);
    // Throwing here stops a missing object from being dereferenced further down the drawing code.
    if (!p)
        throw SelvantaError(QStringLiteral("The chart cannot be drawn: it has no chart object %1.").arg(num));
    return *p;
}

tPlanet& RequireCusp(const tChart& chart, int32_t h)
{
    tPlanet* p = chart.GetHouse(h);
    if (!p)
        throw SelvantaError(QStringLiteral("The chart cannot be drawn: it has no cusp of house %1.").arg(h));
    return *p;
}

}  // namespace selvanta
