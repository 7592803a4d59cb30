/*
 * Converts between degrees.minutes and decimal degrees and formats degrees.minutes values as
 * degree text and compact latitude or longitude labels. Every text form takes its whole degrees
 * and rounded minutes from splitDegMin.
 */
#include "model/AngleFunctions.h"

#include "model/Numeric.h"

#include <cmath>

namespace selvanta {

double degMinToDecimal(double x)
{
    // Example: 12.30 gives 12 + 0.30 * 10 / 6 = 12.5; for -12.30 trunc keeps -12 and the fraction
    // stays negative, giving -12.5.
    const double whole = std::trunc(x);
    return whole + (x - whole) * 10.0 / 6.0;
}

double decimalToDegMin(double x)
{
    // Example: 12.5 gives 12 + 0.5 * 0.6 = 12.30.
    const double whole = std::trunc(x);
    return whole + (x - whole) * 6.0 / 10.0;
}

DegMin splitDegMin(double x)
{
    // Frac(12.3) * 100 is 29.999...: round, never truncate.
    return {static_cast<long long>(std::floor(x)), roundEven((x - std::trunc(x)) * 100.0)};
}

QString DegreeStr(double Angle)
{
    const DegMin dm = splitDegMin(Angle);
    // Example: 12.596 rounds to 60 minutes and shows as "12°59'" rather than "13°00'".
    const int minutes = dm.minutes == 60 ? 59 : dm.minutes;  // degrees are not carried
    return QString::number(dm.degrees) + QChar(0x00B0)
           + QString::number(minutes).rightJustified(2, QLatin1Char('0')) + QLatin1Char('\'');
}

namespace {
QString compactPosition(double v, QChar positive, QChar negative)
{
    // The digits come from the magnitude and the sign only picks the letter: -33.5 gives 33
    // degrees, 50 minutes and "s".
    const DegMin dm = splitDegMin(std::fabs(v));
    return QString::number(dm.degrees) + (v >= 0.0 ? positive : negative)
           + QString::number(dm.minutes).rightJustified(2, QLatin1Char('0'));
}
}  // namespace

QString StrLat(double LT)
{
    return compactPosition(LT, QLatin1Char('n'), QLatin1Char('s'));
}

QString StrLong(double LG)
{
    return compactPosition(LG, QLatin1Char('w'), QLatin1Char('e'));
}

}  // namespace selvanta
