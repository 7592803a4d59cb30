#pragma once

#include "chartgraphics/ChartElement.h"
#include "model/Planet.h"

namespace selvanta {

class tRecordElement;
class tUSWheel;
class tUSTwoWheel;
class tWheel3;

// What every kind of cusp shares: the cusp of one house of a chart on a
// wheel, with a mark on the cusp, a tick at the cusp moved back by the house
// orb, and a label (glyph or short name, with or without the degree). CENTER
// is the label position. Cusps cannot be dragged; a hidden cusp draws nothing.
class tCuspElement : public tChartElement {
public:
    tPlanet* HOUSE;  // the cusp object, not owned
    double ASPD;
    double R1;       // radii handed over by the wheel
    double R2;

    virtual void PutHouseCusp(tRecordElement& Rec, double TH) = 0;
    // A tick across the outer circle.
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

protected:
    tCuspElement(tChartElement* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD);
    // Pen, width and text colour of the cusp object.
    void CuspPen(tRecordElement& Rec);
    // The angle of the cusp moved back by the house orb.
    double OrbAngle() const;
    // The label at the origin in the text state recorded before it;
    // textOnTop: the short-name form is aligned (centre, top) first.
    void Label(tRecordElement& Rec, bool textOnTop = false);
    // A line between two wheel points, relative to CENTER.
    void Line(tRecordElement& Rec, IntPoint from, IntPoint to);
};

// The standard wheel's cusp: arrows for the angular houses, a tick for the
// others; the label on 1.1 of the outer radius, 1.2 for an angular house.
class tHouse : public tCuspElement {
public:
    tHouse(tChartElement* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD);

    void PutHouseCusp(tRecordElement& Rec, double TH) override;
    void DrawHouse(tRecordElement& Rec, double TH) override;

protected:
    // Houses 1 and 10 point outward, 4 and 7 inward; factors of R2.
    void Mark(tRecordElement& Rec, double TH, double outTip, double outBarb, double inTip, double inBarb);
    void CentredLabel(tRecordElement& Rec);
};

// Second wheel style: the label closer to the outer circle, shorter arrows.
class tUSHouse : public tHouse {
public:
    tUSHouse(tUSWheel* AOwner, tPlanet* AHouse, double AASPD);
    void PutHouseCusp(tRecordElement& Rec, double TH) override;
};

// Inner chart of the second-style bi-wheel: a line from the inner circle out
// to a label inside it.
class tUSTwoHouse : public tUSHouse {
public:
    tUSTwoHouse(tUSTwoWheel* AOwner, tPlanet* AHouse, double AASPD);
    void PutHouseCusp(tRecordElement& Rec, double TH) override;
    // The label stands on the end of its line.
    IntPoint LabelMiddle() const override { return {CENTER.x, CENTER.y - LabelBox().y / 2}; }
    void PutHouseOrb(tRecordElement& Rec, double TH) override;
};

// Four-ring wheels: the label inside the second circle, axis and arrow lines
// for the angular houses only.
class tHouse3 : public tHouse {
public:
    tHouse3(tWheel3* AOwner, tPlanet* AHouse, double AR1, double AR2, double AR3, double AR4, double AASPD);

    double R3;
    double R4;

    void PutHouseCusp(tRecordElement& Rec, double TH) override;
    void PutHouseOrb(tRecordElement& Rec, double TH) override;
};

}  // namespace selvanta
