#include "model/AngleFunctions.h"

#include "model/DateFunctions.h"
#include "model/Error.h"
#include "model/Numeric.h"

#include <charconv>
#include <cmath>

namespace selvanta {

double degMinToDecimal(double x)
{
    const double whole = std::trunc(x);
    return whole + (x - whole) * 10.0 / 6.0;
}

double decimalToDegMin(double x)
{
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
    const int minutes = dm.minutes == 60 ? 59 : dm.minutes;  // degrees are not carried
    return QString::number(dm.degrees) + QChar(0x00B0)
           + QString::number(minutes).rightJustified(2, QLatin1Char('0')) + QLatin1Char('\'');
}

namespace {
QString compactPosition(double v, QChar positive, QChar negative)
{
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

QString formatFixed(double x, int Width, int Decimals)
{
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, Decimals);
    if (ec != std::errc())
        throw RangeError("Range check error: number too long to write");
    return QString::fromLatin1(buf, end - buf).rightJustified(Width, QLatin1Char(' '));
}

QString LongToTime(const QString& S)
{
    bool ok = false;
    double T = S.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(T))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(S));
    T = degMinToDecimal(T) / 15.0;  // one hour is 15 degrees
    T = decimalToDegMin(T);
    const double whole = std::trunc(T);
    return formatFixed(whole, 2, 0) + QLatin1Char(':') + formatFixed((T - whole) * 100.0, 2, 0);
}

QString TimeToLong(const QString& S)
{
    const double degrees = StrToTime(S) * 360.0;
    return formatFixed(decimalToDegMin(degrees), 6, 2);
}

}  // namespace selvanta
