#include "chartgraphics/GPlanet.h"

#include "chartgraphics/ChartTexts.h"
#include "chartgraphics/ChartWheel.h"
#include "chartgraphics/WheelRoom.h"
#include "chartgraphics/WheelFormat.h"
#include "calc/Calc2.h"
#include "graphics/RecordElement.h"
#include "graphics/WheelGeometry.h"
#include "model/AngleFunctions.h"
#include "model/Chart.h"
#include "model/ChartOptions.h"
#include "model/Numeric.h"
#include "model/TextIds.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace selvanta {

tGPlanet::tGPlanet(tChartElement* AOwner, tPlanet* APlanet, IntPoint ACenter, IntPoint AStartPoint,
                   IntPoint AStartPoint2, double AASPD)
    : tChartElement(AOwner),
      PLANET(APlanet),
      ASPD(AASPD),
      STARTPOINT(AStartPoint),
      STARTPOINT2(AStartPoint2),
      SHOWDEGREE(MainOptions->SHOWDEGREE)
{
    CENTER = ACenter;
    VISIBLE = PLANET->SHOWPLANET;
}

void tGPlanet::ApplyLineOffset()
{
    if (PLANET->LINEOFFSET == 0) {
        OFFSET = {};
        return;
    }
    const double R = std::hypot(double(CENTER.x), double(CENTER.y));
    const double t = WheelAngle(PLANET->LINEOFFSET + PLANET->GetLong(), ASPD);
    OFFSET = PointMinus(WheelPoint(R, t), CENTER);
}

void tGPlanet::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    const QString font = MainOptions->SHOWSYMBOL ? PLANET->FONTNAME : MainOptions->TextItem().FONTNAME;
    rec.SetFontStyle(font, MainOptions->GetFont().charSet, 0, ScaledFontSize(PLANET->FONTSIZE, STEP));
    rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
    rec.SetTextColor(PLANET->GetColor());
    rec.SetColor(PLANET->GetColor());
    rec.SetLineStyle(PenStyle::Solid, PLANET->GetLineWidth());
    DrawPlanet(rec);
}

void tGPlanet::DrawPlanet(tRecordElement& Rec)
{
    DrawPointer(Rec);
    DrawGlyphOrName(Rec);
}

std::vector<RoomLine> tGPlanet::PointerLines() const
{
    if (STARTPOINT2 == STARTPOINT || PLANET->GetLineWidth() <= 0)
        return {};
    // From the true degree across the band to where the glyph was spread:
    // the pointers of a group fan out from their degrees instead of running
    // side by side along the band.
    IntPoint joint = STARTPOINT2;
    const double glyph = std::atan2(double(CENTER.y), -double(CENTER.x));
    const double degree = std::atan2(double(STARTPOINT2.y), -double(STARTPOINT2.x));
    if (std::fabs(std::remainder(glyph - degree, 2 * std::numbers::pi)) > 1e-3)
        joint = WheelPoint(std::hypot(double(STARTPOINT2.x), double(STARTPOINT2.y)), glyph);
    return {{STARTPOINT, joint}, {joint, PointerTip(joint, 0.27)}};
}

IntPoint tGPlanet::PointerTip(IntPoint joint, double k) const
{
    return PointPlus(CENTER, ScaledPoint(k, PointMinus(joint, CENTER)));
}

void tGPlanet::DrawPointer(tRecordElement& Rec)
{
    const std::vector<RoomLine> lines = PointerLines();
    if (lines.empty())
        return;
    std::vector<TextRoom> rooms = PARENT ? WheelTexts(*PARENT) : std::vector<TextRoom>{};
    // A pointer keeps off the wheel's cusp lines and arrows (a body on an
    // angle points from beside its arrow, not along it), and out of the
    // room between a cusp's label and its line, where it would read as the
    // label's.
    // Only the cusps about the stretch of the wheel the pointer spans (a
    // label stands beside its line; an arrow's barbs and the orb tick a few
    // degrees off it) can meet it: the others are not measured.
    constexpr double kAround = 0.3;
    auto angleOf = [](IntPoint p) { return std::atan2(double(p.y), -double(p.x)); };
    const double from = angleOf(STARTPOINT);
    const double span = std::remainder(angleOf(CENTER) - from, 2 * std::numbers::pi);
    auto about = [&](double a) {
        double d = std::remainder(a - from, 2 * std::numbers::pi);
        if (span < 0)
            d = -d;
        return d > -kAround && d < std::fabs(span) + kAround;
    };
    std::vector<RoomLine> keepOff;
    if (const auto* wheel = dynamic_cast<const tChartWheel*>(PARENT))
        for (const tChartWheel::PointerGuard& guard : wheel->POINTERGUARDS) {
            if (!about(guard.angle) && !about(guard.labelAngle))
                continue;
            keepOff.insert(keepOff.end(), guard.lines.begin(), guard.lines.end());
            if (guard.between)
                rooms.push_back(*guard.between);
        }
    ClearPath(Rec, lines, CENTER, rooms, keepOff, GlyphBox().y / 4.0, KeepsGlyphEnd(), CrossesMarks());
}

void tGPlanet::DrawGlyphOrName(tRecordElement& Rec)
{
    if (!MainOptions->SHOWSYMBOL || PLANET->FONTCHAR.isEmpty())
        Rec.OutTextXY(0, STEP, PLANET->GetShortName());
    else
        DesignPlanet(Rec);
}

void tGPlanet::DesignPlanet(tRecordElement& Rec)
{
    Rec.SetFontStyle(PLANET->FONTNAME, 1, 0, ScaledFontSize(PLANET->FONTSIZE, STEP));
    Rec.LazTextStyle(TextAlign::Center, TextLayout::Center);
    if (!SHOWDEGREE) {
        Rec.OutTextXY(OFFSET.x, OFFSET.y, PLANET->FONTCHAR);
        return;
    }
    const int32_t Y = LabelOffset(PLANET->FONTSIZE, STEP, ScreenPixelsPerInch(), 840);
    Rec.OutTextXY(OFFSET.x, OFFSET.y + STEP - Y, PLANET->FONTCHAR);
    QString S = InSignDegreeText(PLANET->GetLong());
    if (PLANET->RETRO)
        S += LText->GetString(TEXT_RETROGRADE_MARK);
    tOptionItem& degree = MainOptions->DegreeText();
    Rec.SetFontStyle(degree.FONTNAME, 1, 0, ScaledFontSize(degree.FONTSIZE, STEP));
    Rec.OutTextXY(OFFSET.x, OFFSET.y + STEP + Y, S);
}

IntPoint tGPlanet::GlyphMiddle() const
{
    if (!MainOptions->SHOWSYMBOL || PLANET->FONTCHAR.isEmpty())
        return {CENTER.x, CENTER.y + STEP - GlyphBox().y / 2};
    const IntPoint at = PointPlus(CENTER, OFFSET);
    return SHOWDEGREE ? IntPoint{at.x, at.y + STEP} : at;
}

IntPoint tGPlanet::GlyphBox() const
{
    // One recorded font-size unit is about 0.26 logical units on a page
    // fitted to the default window (the text follows the window, the page
    // its shorter side; wider windows keep that proportion on screen); 0.3
    // leaves a little to spare. DejaVu Sans digits are 0.64 em wide, a line
    // 1.17 em high.
    constexpr double kEm = 0.3;
    const double glyph = kEm * ScaledFontSize(PLANET->FONTSIZE, STEP);
    if (!MainOptions->SHOWSYMBOL || PLANET->FONTCHAR.isEmpty()) {
        const double chars = PLANET->GetShortName().size();
        return {roundEven(0.64 * glyph * chars), roundEven(1.2 * glyph)};
    }
    if (!SHOWDEGREE)
        return {roundEven(glyph), roundEven(1.2 * glyph)};
    const double degree = kEm * ScaledFontSize(MainOptions->DegreeText().FONTSIZE, STEP);
    const int32_t Y = LabelOffset(PLANET->FONTSIZE, STEP, ScreenPixelsPerInch(), 840);
    const double chars = 4 + (PLANET->RETRO ? LText->GetString(TEXT_RETROGRADE_MARK).size() : 0);
    return {roundEven(std::max(glyph, 0.64 * degree * chars)), roundEven(2.0 * Y + 0.6 * (glyph + degree))};
}

QString tGPlanet::InfoWindow(QString& Title)
{
    const tChart& CH = *PLANET->OWNER;
    Title = ObjectInfoTitle(*PLANET);
    const double lon = PLANET->GetLong();
    QString result = PositionInSign(*PLANET) + kInfoBreak;
    if (PLANET->RETRO)
        result += LText->GetString(TEXT_RETROGRADE_MARK) + kInfoBreak;
    result += QStringLiteral("lg = ") + DegMinText(lon) + QLatin1Char(' ');
    // The latitude is shown whatever its sign (a southern latitude used to be left out).
    result += QStringLiteral("lt=") + DegMinText(PLANET->LAT) + kInfoBreak;
    const int32_t h = PLANET->GetInHouse(ChartOptions::current());
    if (h > 0)
        result += PLANET->GetName() + QLatin1Char(' ') + LText->GetString(TEXT_IN) + QLatin1Char(' ')
                  + RequireCusp(CH, h).GetName();
    return result;
}

QString tGPlanet::ExInfoWindow(QString& Title)
{
    Title = PLANET->GetName();
    return OnePlanetText(*PLANET->OWNER, PLANET->NUM);
}

}  // namespace selvanta
