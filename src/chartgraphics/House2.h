#pragma once

#include "chartgraphics/House.h"

namespace selvanta {

class tTwoWheel;
class tUSTwoWheel;

// A cusp of the outer chart of a bi-wheel: a line from 0.8 of the outer
// circle out to the label, which stands centred above its point.
class tHouse2 : public tCuspElement {
public:
    tHouse2(tTwoWheel* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD);

    void PutHouseCusp(tRecordElement& Rec, double TH) override;
    void DrawHouse(tRecordElement& Rec, double TH) override;
    std::vector<RoomLine> Mark(double TH) const override;
    // Along its line, outside the inner chart's band.
    std::vector<IntPoint> LabelPlaces() const override;
    IntPoint LabelMiddle() const override { return {CENTER.x, CENTER.y - LabelBox().y / 2}; }
    bool Leads() const override { return true; }

protected:
    // wheelRadius2: the outer radius of the wheel that places the label.
    tHouse2(tChartElement* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD, int32_t wheelRadius2);
};

// The same for the second-style bi-wheel.
class tUSHouse2 : public tHouse2 {
public:
    tUSHouse2(tUSTwoWheel* AOwner, tPlanet* AHouse, double AR1, double AR2, double AASPD);
};

}  // namespace selvanta
