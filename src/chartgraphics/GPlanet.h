#pragma once

#include "chartgraphics/ChartElement.h"
#include "chartgraphics/WheelRoom.h"

#include <vector>

namespace selvanta {

class tPlanet;
class tRecordElement;

// Where a glyph starts (relative to its wheel's origin): the glyph position
// and the two ends of its connector.
struct GlyphPlace {
    IntPoint center;
    IntPoint start;
    IntPoint start2;
};

// One chart object on a wheel or grid: glyph or short name, optionally its
// degree, and a connector from its exact longitude toward the glyph. Glyphs
// can be hit and dragged.
class tGPlanet : public tChartElement {
public:
    // Points are relative to the owner's origin; APlanet belongs to its chart.
    tGPlanet(tChartElement* AOwner, tPlanet* APlanet, IntPoint ACenter, IntPoint AStartPoint,
             IntPoint AStartPoint2, double AASPD);

    tPlanet* PLANET;       // not owned
    double ASPD;           // the wheel's start angle, radians
    IntPoint STARTPOINT;   // connector ends, relative to the owner's origin
    IntPoint STARTPOINT2;
    IntPoint OFFSET;       // where the glyph is drawn, relative to CENTER
    bool SHOWDEGREE;       // the option at creation

    // The glyph with its degree text.
    virtual void DesignPlanet(tRecordElement& Rec);
    // Connectors, then glyph or short name.
    virtual void DrawPlanet(tRecordElement& Rec);
    // The width and height in logical units that the glyph with its degree
    // text (or the short name) takes on a page fitted to a window, with a
    // little to spare: what spreading keeps apart.
    IntPoint GlyphBox() const;
    // The middle of that box, in the owner's coordinates.
    IntPoint GlyphMiddle() const;
    // The connector as drawn before anything is left out of it, in the
    // owner's coordinates.
    virtual std::vector<RoomLine> PointerLines() const;
    // The point k of the way from the glyph back to joint, relative to the
    // owner's origin: where the connector from joint toward the glyph ends.
    IntPoint PointerTip(IntPoint joint, double k) const;

    QString InfoWindow(QString& Title) override;
    QString ExInfoWindow(QString& Title) override;
    void RecordGraph() override;

protected:
    tGPlanet(tChartElement* AOwner, tPlanet* APlanet, const GlyphPlace& place, double AASPD)
        : tGPlanet(AOwner, APlanet, place.center, place.start, place.start2, AASPD)
    {
    }
    // Wheel glyphs only: the glyph is drawn LINEOFFSET degrees further along
    // the circle through CENTER. The grids that reuse glyphs keep theirs in
    // the cell.
    void ApplyLineOffset();
    // The short name STEP units below the origin, or DesignPlanet.
    void DrawGlyphOrName(tRecordElement& Rec);
    // The connector, without what runs through a text of the wheel (its own
    // glyph's included: it ends at the glyph's box).
    void DrawPointer(tRecordElement& Rec);
    // Whether what is left of a connector cut by a text is the stretch at
    // its glyph rather than the longest: a pointer across another chart's
    // ring of glyphs would else end beside one of theirs and read as its.
    virtual bool KeepsGlyphEnd() const { return false; }
    // Whether a connector whose way runs square across the cusps' marks it
    // meets crosses them rather than lose most of itself to them.
    virtual bool CrossesMarks() const { return false; }
    // Whether a connector that lines or texts would cut short of its glyph
    // may turn for it further round the wheel, to pass beside them.
    virtual bool TurnsBesideTexts() const { return false; }
    // Whether such a connector that reaches its glyph but loses its degree
    // end (a text or mark across its leg in the band) turns to keep both.
    virtual bool KeepsDegreeEnd() const { return false; }
    // How far from where a turned way leaves the drawn one it may pass
    // near the other pointers (those leaving from degrees side by side).
    virtual double LeavesBeside() const { return GlyphBox().y; }
};

}  // namespace selvanta
