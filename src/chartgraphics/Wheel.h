#pragma once

#include "chartgraphics/ChartWheel.h"
#include "chartgraphics/SpreadList.h"
#include "graphics/TextStyle.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace selvanta {

class tChart;
class tPlanet;
class tRecordElement;

// The standard zodiac wheel: the band between RADIUS1 and RADIUS2 with sign
// boundaries and glyphs, degree ticks, the chart's aspect lines, cusps and
// spread planet glyphs. A click near its centre opens the wheel's aspects.
class tWheel : public tChartWheel {
public:
    tWheel(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2);

    int32_t RADIUS1;
    int32_t RADIUS2;
    // The ring of the chart's glyphs, times RADIUS2.
    double RING = 1.2;
    tSpreadList SPREADLIST;

    virtual void DrawAspects(tRecordElement& Rec);

    void Setup() override;
    void RecordGraph() override;
    std::vector<TextRoom> SignRooms() const override;

protected:
    // The chart's glyphs and cusps, the glyphs spread.
    void AddChart();
};

// The bi-wheel: CHART inside, CHART2 outside, only the aspects between them.
// Each chart's glyphs have a ring of their own outside the band, CHART's
// nearer to it.
class tTwoWheel : public tWheel {
public:
    tTwoWheel(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2);

    tChart* CHART2;  // not owned
    tSpreadList SPREADLIST2;

    void Setup() override;
    void DrawAspects(tRecordElement& Rec) override;
};

// What the wheel kinds share.
namespace wheel {
// Circles of the given radii in the base item's first colour and width.
void Rings(tRecordElement& Rec, std::initializer_list<int32_t> radii);
// The sign boundaries from r1 to r2 (without what runs through a text of
// the wheel: rooms) and each sign's glyph (lowered by glyphDrop) or short
// name (lowered by step) halfway across, mid-sign, in the given vertical
// layout.
void PutBase(tRecordElement& Rec, int32_t r1, int32_t r2, double aspd, int32_t step, int32_t glyphDrop,
             TextLayout layout, const std::vector<TextRoom>& rooms);
// Each aspect's colour and pen, its line between two points of radius r
// (T1 from chart1, T2 from chart2) without what runs through a text of the
// wheel, then a solid pen of width 1.
void AspectLines(tRecordElement& Rec, const tAspectsCollection& aspects, const tChart& chart1,
                 const tChart& chart2, double r, double aspd, const std::vector<TextRoom>& rooms);
// The aspect's line, whole: between the points of radius r of its two bodies.
RoomLine AspectChord(const tAspectrec& A, const tChart& chart1, const tChart& chart2, double r, double aspd);
// Degree ticks from points of radius r toward factor long (every fifth
// degree) or short times r.
void Ticks(tRecordElement& Rec, int32_t r, double aspd, double longFactor, double shortFactor,
           const std::vector<TextRoom>& rooms);
// Makes the Glyph of object on wheel, inserts it there and keeps it among
// the glyphs SpreadRing spreads once the ring is complete.
template <class Glyph, class Wheel>
void AddGlyph(Wheel& wheel, tPlanet& object, std::vector<tGPlanet*>& glyphs)
{
    auto G = std::make_shared<Glyph>(&wheel, &object, wheel.ASPD);
    glyphs.push_back(G.get());
    wheel.InsertElement(G);
}
}  // namespace wheel

}  // namespace selvanta
