/*
 * Draws one aspect-grid cell, fixed in place with hit size 20. RecordGraph sets the font, colour
 * and pen from the aspect type's options, then DrawAspect writes the glyph, or the short name when
 * symbols are off or the type has no glyph. InfoWindow titles the box with the aspect's name and
 * lists both objects, the orb and the worth.
 */
#include "chartgraphics/GAsp.h"

#include "chartgraphics/WheelFormat.h"
#include "graphics/RecordElement.h"
#include "model/NumberText.h"
#include "model/Numeric.h"
#include "model/TextIds.h"
#include "storage/Globals.h"
#include "storage/Language.h"
#include "storage/Options.h"

namespace selvanta {

tGAspect::tGAspect(tChartElement* AOwner, const tAspectrec& AAspect, IntPoint ACenter, int32_t AStep)
    : tChartElement(AOwner), ASPECT(AAspect)
{
    CENTER = ACenter;
    SIZE = 20;
    STEP = AStep;
    MOVABLE = false;
}

QString tGAspect::InfoWindow(QString& Title)
{
    Title = LText->GetAspectName(ASPECT.SORT);
    return MainOptions->GetPlanet(ASPECT.PLANET1).NAME + kInfoBreak + MainOptions->GetPlanet(ASPECT.PLANET2).NAME
           + kInfoBreak + LText->GetString(TEXT_ORB) + QStringLiteral(": ") + formatFixed(ASPECT.ORB, 6, 2) + kInfoBreak
           + LText->GetString(TEXT_WORTH) + QStringLiteral(": ") + formatFixed(ASPECT.WORTH, 6, 2);
}

void tGAspect::RecordGraph()
{
    tElement::RecordGraph();
    tRecordElement rec(*this);
    tOptionItem& item = MainOptions->GetAspect(ASPECT.SORT);
    rec.SetFontStyle(item.FONTNAME, MainOptions->GetFont().charSet, 0, ScaledFontSize(item.FONTSIZE, STEP));
    rec.LazTextStyle(TextAlign::Center, TextLayout::Bottom);
    rec.SetTextColor(item.COLOR[0]);
    rec.SetColor(item.COLOR[0]);
    rec.SetLineStyle(PenStyle::Solid, item.LINEWIDTH);
    DrawAspect(rec);
}

void tGAspect::DrawAspect(tRecordElement& Rec)
{
    tOptionItem& item = MainOptions->GetAspect(ASPECT.SORT);
    // With STEP 60, the bottom of the text sits at y 20.
    const int32_t Y = checkedInt32(2 * int64_t(STEP) - 100);
    if (!MainOptions->SHOWSYMBOL || item.FONTCHAR.isEmpty()) {
        // The short name uses the text font at weight 900.
        Rec.SetFontStyle(MainOptions->TextItem().FONTNAME, MainOptions->GetFont().charSet, 900,
                         ScaledFontSize(item.FONTSIZE, STEP));
        Rec.OutTextXY(0, Y, item.SHORTNAME);
    } else {
        // Here the size is computed directly, for example STEP 60 and FONTSIZE 10 give 720.
        Rec.SetFontStyle(item.FONTNAME, 1, 0, roundEven(double(STEP) * item.FONTSIZE * 1.2));
        Rec.OutTextXY(0, Y, item.FONTCHAR);
    }
}

}  // namespace selvanta
