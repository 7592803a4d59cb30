#include "chartgraphics/House.h"

#include "calc/Houses.h"
#include "chartgraphics/ChartTexts.h"
#include "chartgraphics/USWheel.h"
#include "chartgraphics/Wheel3.h"
#include "chartgraphics/WheelFormat.h"
#include "calc/Calc2.h"
#include "graphics/RecordElement.h"
#include "graphics/WheelGeometry.h"
#include "model/AngleFunctions.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Numeric.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace selvanta {

tCuspElement::tCuspElement(tChartElement* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD)
    : tChartElement(AOwner), HOUSE(AHouse), ASPD(AASPD), R1(AR1), R2(AR2)
{
    MOVABLE = false;
    VISIBLE = HOUSE->SHOWPLANET;
}

double tCuspElement::Angle() const
{
    return WheelAngle(HOUSE->GetLong(), ASPD);
}

int32_t tCuspElement::Angular() const
{
    const int32_t h = HouseNumber();
    return (h == 1 || h == 4 || h == 7 || h == 10) ? 1 : 0;
}

IntPoint tCuspElement::LabelBox() const
{
    constexpr double kEm = 0.3;  // logical units per font-size unit, as for the glyphs
    const double glyph = kEm * ScaledFontSize(HOUSE->FONTSIZE, STEP);
    const double degree = kEm * ScaledFontSize(MainOptions->DegreeText().FONTSIZE, STEP);
    const bool showDegree = MainOptions->SHOWDEGREE;
    if (!MainOptions->SHOWSYMBOL) {
        const double chars = HOUSE->GetShortName().size() + (showDegree ? 6 : 0);
        return {roundEven(0.64 * degree * chars), roundEven(1.2 * degree)};
    }
    // Letters ("MC") are wider than digits.
    const double width = 0.75 * glyph * std::max<qsizetype>(HOUSE->FONTCHAR.size(), 1);
    if (!showDegree)
        return {roundEven(width), roundEven(1.2 * glyph)};
    const int32_t Y = LabelOffset(HOUSE->FONTSIZE, STEP, ScreenPixelsPerInch(), 720);
    return {roundEven(std::max(width, 0.64 * degree * 4)), roundEven(2.0 * Y + 0.6 * (glyph + degree))};
}

double tCuspElement::LabelRadius() const
{
    return std::hypot(double(CENTER.x), double(CENTER.y));
}

void tCuspElement::MoveLabel(double r)
{
    CENTER = WheelPoint(r, Angle());
}

double tCuspElement::OrbAngle() const
{
    return HOUSE->OWNER->GetHouseWithOrb(ChartOptions::current(), HouseNumber()) * std::numbers::pi / 180 - ASPD;
}

void tCuspElement::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    DrawHouse(rec, 0);
}

void tCuspElement::CuspPen(tRecordElement& Rec)
{
    Rec.SetColor(HOUSE->GetColor());
    Rec.SetLineStyle(PenStyle::Solid, HOUSE->GetLineWidth());
    Rec.SetTextColor(HOUSE->GetColor());
}

void tCuspElement::PutHouseOrb(tRecordElement& Rec, double TH)
{
    Line(Rec, WheelPoint(0.95 * R2, TH), WheelPoint(1.05 * R2, TH));
}

void tCuspElement::Line(tRecordElement& Rec, IntPoint from, IntPoint to)
{
    const IntPoint a = PointMinus(from, CENTER);
    const IntPoint b = PointMinus(to, CENTER);
    Rec.Line(a.x, a.y, b.x, b.y);
}

void tCuspElement::Label(tRecordElement& Rec, bool textOnTop)
{
    tOptionItem& degree = MainOptions->DegreeText();
    const bool showDegree = MainOptions->SHOWDEGREE;
    if (!MainOptions->SHOWSYMBOL) {
        if (textOnTop)
            Rec.LazTextStyle(TextAlign::Center, TextLayout::Top);
        Rec.SetFontStyle(degree.FONTNAME, 1, 0, ScaledFontSize(degree.FONTSIZE, STEP));
        QString text = HOUSE->GetShortName();
        if (showDegree)
            text += QLatin1Char(' ') + InSignDegreeText(HOUSE->GetLong());
        Rec.OutTextXY(0, 0, text);
        return;
    }
    if (!showDegree) {
        Rec.OutTextXY(0, 0, HOUSE->FONTCHAR);
        return;
    }
    const int32_t Y = LabelOffset(HOUSE->FONTSIZE, STEP, ScreenPixelsPerInch(), 720);
    Rec.OutTextXY(0, -Y, HOUSE->FONTCHAR);
    Rec.SetFontStyle(degree.FONTNAME, 1, 0, ScaledFontSize(degree.FONTSIZE, STEP));
    Rec.OutTextXY(0, Y, InSignDegreeText(HOUSE->GetLong()));
}

QString tCuspElement::InfoWindow(QString& Title)
{
    const tChart& CH = *HOUSE->OWNER;
    Title = ObjectInfoTitle(*HOUSE);
    return PositionInSign(*HOUSE) + kInfoBreak + QStringLiteral("long = ") + DegMinText(HOUSE->GetLong()) + kInfoBreak
           + LText->GetString(houseSystemNameText(CH.HOUSETYPE));
}

QString tCuspElement::ExInfoWindow(QString&)
{
    return OnePlanetText(*HOUSE->OWNER, HOUSE->NUM);
}

tHouse::tHouse(tChartElement* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD)
    : tCuspElement(AOwner, AHouse, AR1, AR2, AASPD)
{
    CENTER = WheelPoint((1.1 + 0.1 * Angular()) * R2, Angle());
}

void tHouse::DrawHouse(tRecordElement& Rec, double)
{
    CuspPen(Rec);
    Rec.SetFontStyle(HOUSE->FONTNAME, 1, 0, ScaledFontSize(HOUSE->FONTSIZE, STEP));
    Rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
    PutHouseCusp(Rec, Angle());
    PutHouseOrb(Rec, OrbAngle());
}

void tHouse::Mark(tRecordElement& Rec, double TH, double outTip, double outBarb, double inTip, double inBarb)
{
    const int32_t h = HouseNumber();
    if (h != 1 && h != 10 && h != 4 && h != 7) {
        Line(Rec, WheelPoint(0.95 * R2, TH), WheelPoint(1.05 * R2, TH));
        return;
    }
    const bool outward = h == 1 || h == 10;
    const IntPoint T = WheelPoint((outward ? outTip : inTip) * R2, TH);
    const double barb = (outward ? outBarb : inBarb) * R2;
    Line(Rec, WheelPoint(0.95 * R2, TH), T);
    Line(Rec, WheelPoint(barb, TH + 0.04), T);
    Line(Rec, WheelPoint(barb, TH - 0.04), T);
}

void tHouse::CentredLabel(tRecordElement& Rec)
{
    Rec.SetTextColor(HOUSE->GetColor());
    Rec.SetFontStyle(HOUSE->FONTNAME, 1, 0, ScaledFontSize(HOUSE->FONTSIZE, STEP));
    Rec.LazTextStyle(TextAlign::Center, TextLayout::Center);
    Label(Rec);
}

void tHouse::PutHouseCusp(tRecordElement& Rec, double TH)
{
    // The inward arrows of 4 and 7 span what the outward ones do: their
    // barbs stay on the page.
    Mark(Rec, TH, 1.45, 1.3, 1.3, 1.45);
    CentredLabel(Rec);
}

tUSHouse::tUSHouse(tUSWheel* AOwner, tPlanet* AHouse, double AASPD)
    : tHouse(AOwner, AHouse, AOwner->RADIUS1, AOwner->RADIUS2, AASPD)
{
    CENTER = WheelPoint(1.05 * AOwner->RADIUS2, Angle());
}

void tUSHouse::PutHouseCusp(tRecordElement& Rec, double TH)
{
    // The outer circle lies near the page's edge: the arrow heads stay on
    // the page, beyond the labels.
    Mark(Rec, TH, 1.13, 1.09, 1.09, 1.13);
    CentredLabel(Rec);
}

tUSTwoHouse::tUSTwoHouse(tUSTwoWheel* AOwner, tPlanet* AHouse, double AASPD) : tUSHouse(AOwner, AHouse, AASPD)
{
    CENTER = WheelPoint((1.05 + 0.2 * Angular()) * AOwner->RADIUS1, Angle());
}

void tUSTwoHouse::PutHouseCusp(tRecordElement& Rec, double TH)
{
    Line(Rec, WheelPoint(R1, TH), CENTER);
    Label(Rec);
}

void tUSTwoHouse::PutHouseOrb(tRecordElement& Rec, double TH)
{
    Line(Rec, WheelPoint(0.95 * R1, TH), WheelPoint(1.05 * R1, TH));
}

tHouse3::tHouse3(tWheel3* AOwner, tPlanet* AHouse, double AR1, double AR2, double AR3, double AR4, double AASPD)
    : tHouse(AOwner, AHouse, AR1, AR2, AASPD), R3(AR3), R4(AR4)
{
    CENTER = WheelPoint(0.85 * R2, Angle());
}

void tHouse3::PutHouseCusp(tRecordElement& Rec, double TH)
{
    Rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
    const int32_t h = HouseNumber();
    if (h == 1 || h == 10) {
        Line(Rec, WheelPoint(R1, TH + std::numbers::pi), WheelPoint(R1, TH));
        Line(Rec, WheelPoint(R2, TH), WheelPoint(R3, TH));
        Line(Rec, WheelPoint(0.9 * R3, TH + 0.04), WheelPoint(R3, TH));
        Line(Rec, WheelPoint(0.9 * R3, TH - 0.04), WheelPoint(R3, TH));
    } else if (h == 4 || h == 7) {
        Line(Rec, WheelPoint(R2, TH), WheelPoint(R3, TH));
    }
    Label(Rec, true);
}

void tHouse3::PutHouseOrb(tRecordElement& Rec, double TH)
{
    Line(Rec, WheelPoint(0.95 * R2, TH), WheelPoint(1.05 * R2, TH));
    Line(Rec, WheelPoint(0.95 * R3, TH), WheelPoint(1.02 * R3, TH));
}

}  // namespace selvanta
