#pragma once

#include "chartgraphics/ChartElement.h"
#include "chartgraphics/WheelRoom.h"
#include "model/Planet.h"

#include <vector>

namespace selvanta {

class tRecordElement;
class tUSWheel;
class tUSTwoWheel;
class tWheel3;

// What every kind of cusp shares: the cusp of one house of a chart on a
// wheel, with a mark on the cusp, a tick at the cusp moved back by the house
// orb, and a label (glyph or short name, with or without the degree). CENTER
// is the label position. Cusps cannot be dragged; a hidden cusp draws nothing.
// Every line is drawn without what would run through a text of the wheel.
class tCuspElement : public tChartElement {
public:
    tPlanet* HOUSE;  // the cusp object, not owned
    double ASPD;
    double R1;       // radii handed over by the wheel
    double R2;

    virtual void PutHouseCusp(tRecordElement& Rec, double TH) = 0;
    // The orb tick.
    virtual void PutHouseOrb(tRecordElement& Rec, double TH);
    // TH is not read: the cusp's own angle is used.
    virtual void DrawHouse(tRecordElement& Rec, double TH) = 0;

    QString InfoWindow(QString& Title) override;
    QString ExInfoWindow(QString& Title) override;
    void RecordGraph() override;

    // House number 1..12.
    int32_t HouseNumber() const { return HOUSE->NUM - 12; }
    // The cusp's wheel angle.
    double Angle() const;
    // 1 for houses 1, 4, 7 and 10, else 0.
    int32_t Angular() const;
    // The width and height in logical units the label takes, measured as
    // a glyph box (tGPlanet::GlyphBox): what the glyphs' spreading keeps
    // clear of.
    IntPoint LabelBox() const;
    // The label's distance from the wheel's centre, and moving it there
    // along its own line.
    double LabelRadius() const;
    void MoveLabel(double r);
    // The middle of the label's box: CENTER for a centred label.
    virtual IntPoint LabelMiddle() const { return CENTER; }

    // The lines of the mark at angle TH and of the orb tick at TH, in the
    // wheel's coordinates, before anything is left out of them.
    virtual std::vector<RoomLine> Mark(double TH) const = 0;
    virtual std::vector<RoomLine> OrbTick(double TH) const;
    // Both, at the cusp's angles.
    std::vector<RoomLine> MarkLines() const;
    // Where the label may stand (values of CENTER), the nearest to where it
    // was made first: on its line, a little beside it or further out, never
    // further from its mark than its own size. The wheel takes the first
    // that is clear (wheel::PlaceLabels).
    virtual std::vector<IntPoint> LabelPlaces() const;
    // Whether the mark is a leader that ends at the label.
    virtual bool Leads() const { return false; }
    // Adds to the mark (or takes off) a leader from the nearest point of
    // its lines to the label: for a label that found no place where none of
    // the lines drawn among the labels passes between it and its mark
    // (wheel::PlaceLabels). Only the four-ring wheels' labels, which stand
    // among those lines, take one.
    virtual void LeadToLabel(bool) {}

protected:
    tCuspElement(tChartElement* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD);
    // The label's places about a point at radius `along` on the cusp's line
    // moved `across` beside it (positive: counter-clockwise): each at most
    // `reach` times the label's size further along or beside, the given
    // side first.
    std::vector<IntPoint> PlacesAbout(double along, double across, double reach, bool bothSides) const;
    // How far beside the cusp's line the label's middle must stand for its
    // box to clear it, with a little to spare.
    double BesideLine() const;
    // How far along the cusp's line (outward) the label's middle must stand
    // beyond a point for its box to clear it.
    double BeyondPoint() const;
    // Pen, width and text colour of the cusp object.
    void CuspPen(tRecordElement& Rec);
    // The angle of the cusp moved back by the house orb.
    double OrbAngle() const;
    // The label at the origin in the text state recorded before it;
    // textOnTop: the short-name form is aligned (centre, top) first.
    void Label(tRecordElement& Rec, bool textOnTop = false);
    // The lines, relative to CENTER, without what runs through a text.
    void Lines(tRecordElement& Rec, const std::vector<RoomLine>& lines);
};

// The standard wheel's cusp: arrows for the angular houses, a tick for the
// others; the label on 1.1 of the outer radius, 1.2 for an angular house.
//
// An angle's label stands beside its arrow (at 1.2 it would lie on the
// arrow, under its barbs), on the side where fewer glyphs stand.
class tHouse : public tCuspElement {
public:
    tHouse(tChartElement* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD);

    void PutHouseCusp(tRecordElement& Rec, double TH) override;
    void DrawHouse(tRecordElement& Rec, double TH) override;
    std::vector<RoomLine> Mark(double TH) const override;
    std::vector<IntPoint> LabelPlaces() const override;

protected:
    // Arrow and barb factors of R2: houses 1 and 10 point outward, 4 and 7
    // inward.
    struct Arrows {
        double outTip, outBarb, inTip, inBarb;
    };
    // The label's radius (times R2) before it moves aside, for an angle and
    // for the other houses.
    tHouse(tChartElement* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD, Arrows arrows,
           double labelRadius, double angleLabelRadius);
    // The arrow (or tick) at TH, its tip drawn in by `shorten` (times R2).
    std::vector<RoomLine> MarkShortened(double TH, double shorten) const;
    void CentredLabel(tRecordElement& Rec);
    Arrows ARROWS;
    double HOMERADIUS;  // the label's first radius
    bool CCW = true;    // an angle's label beside its arrow, counter-clockwise
};

// Second wheel style: the label closer to the outer circle, shorter arrows.
// A label stands beyond its tick (its first radius is the tick's end).
class tUSHouse : public tHouse {
public:
    tUSHouse(tUSWheel* AOwner, tPlanet* AHouse, double AASPD);
};

// Inner chart of the second-style bi-wheel: a line from the inner circle out
// to a label inside it.
// The label stays inside the outer circle.
class tUSTwoHouse : public tUSHouse {
public:
    tUSTwoHouse(tUSTwoWheel* AOwner, tPlanet* AHouse, double AASPD);
    void PutHouseCusp(tRecordElement& Rec, double TH) override;
    // The label stands on the end of its line.
    IntPoint LabelMiddle() const override { return {CENTER.x, CENTER.y - LabelBox().y / 2}; }
    std::vector<RoomLine> Mark(double TH) const override;
    std::vector<RoomLine> OrbTick(double TH) const override;
    std::vector<IntPoint> LabelPlaces() const override;
    bool Leads() const override { return true; }

private:
    double OUTER;  // the wheel's outer circle
};

// Four-ring wheels: the label inside the second circle, axis and arrow lines
// for the angular houses only.
class tHouse3 : public tHouse {
public:
    tHouse3(tWheel3* AOwner, tPlanet* AHouse, double AR1, double AR2, double AR3, double AR4, double AASPD);

    double R3;
    double R4;

    void PutHouseCusp(tRecordElement& Rec, double TH) override;
    std::vector<RoomLine> Mark(double TH) const override;
    std::vector<RoomLine> OrbTick(double TH) const override;
    std::vector<IntPoint> LabelPlaces() const override;
    // Glyphs stand above the label's point, names below it.
    IntPoint LabelMiddle() const override;
    void LeadToLabel(bool lead) override { LEADER = lead; }

private:
    std::vector<RoomLine> MarkWithoutLeader(double TH) const;
    bool LEADER = false;
};

}  // namespace selvanta
