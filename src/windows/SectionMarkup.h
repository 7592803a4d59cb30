#pragma once

// Pieces of markup and values that the page sections share; the markup is
// the page's own, blanks and quotes included.

#include "calc/Calc2.h"
#include "model/AngleFunctions.h"
#include "model/Chart.h"
#include "windows/WindowServices.h"

#include <QString>

namespace selvanta::sections {

inline const QString kTableStart = QStringLiteral("<table>");
inline const QString kTableEnd = QStringLiteral("</table><br><br>\n");
inline const QString kRowEnd = QStringLiteral("</td></tr>");
inline const QString kRetroStart = QStringLiteral("</td><td class=\"retro\" width=15>");
inline const QString kNbsp = QStringLiteral("&nbsp;");

inline QString T(int32_t n)
{
    return WindowTexts::current().GetString(n);
}

// Sign and the degree text of a longitude.
struct SignPos {
    int32_t sign;
    QString degrees;
};

inline SignPos signPos(double longitude)
{
    int32_t sign = 0;
    double angle = 0.0;
    Compute.Convert_Sign(longitude, sign, angle, 2);
    return {sign, DegreeStr(angle)};
}

// Glyph, sign glyph, sign name and degrees: the cells every position row shares.
inline QString positionCells(const QString& glyph, const QString& name, const SignPos& pos)
{
    return QStringLiteral("<td class=\"glyph\">") + glyph + QStringLiteral("</td><td class=\"planetname\" width=100>")
        + name + QStringLiteral("</td><td class=\"glyph\">") + WindowOptions::current().SignGlyph(pos.sign)
        + QStringLiteral("</td><td class=\"signname\" width=100>") + WindowTexts::current().GetSignName(pos.sign)
        + QStringLiteral("</td><td class=\"float\" width=60>") + pos.degrees;
}

inline QString retroMark(const tChart& chart, int32_t n)
{
    return chart.GetRetro(n) ? T(13) : kNbsp;
}

inline bool hasHouses(const tChart& chart)
{
    return chart.HOUSETYPE < NO_HOUSES;
}

// "Zodiac : tropical", or the sidereal shift within its sign.
inline QString zodiacHeading(const tChart& chart)
{
    int32_t sign = 0;
    double angle = 0.0;
    Compute.Convert_Sign(chart.ZODIAC, sign, angle, 2);
    return T(103) + QStringLiteral(" : ") + (angle == 0.0 ? T(104) : T(105) + QLatin1Char(' ') + DegreeStr(angle));
}

}  // namespace selvanta::sections
