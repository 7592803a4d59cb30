#pragma once

#include "chartgraphics/ChartWheel.h"

namespace selvanta {

class tChart;
class tRecordElement;

// The four-ring wheel: aspect chords of the second circle, the house band
// between the second and third, ticks inward from the third, the signs
// between the third and fourth; glyphs inside the third circle.
class tWheel3 : public tChartWheel {
public:
    tWheel3(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2, int32_t AR3, int32_t AR4);

    int32_t RADIUS1;
    int32_t RADIUS2;
    int32_t RADIUS3;
    int32_t RADIUS4;

    virtual void DrawAspects(tRecordElement& REC);
    virtual void Draw_Circles(tRecordElement& REC);
    // Sign I (1..12) at POINT: the glyphs take the Aries item's three colours in turn.
    virtual void Draw_Sign(tRecordElement& REC, int32_t I, IntPoint POINT);

    void Setup() override;
    void RecordGraph() override;
    std::vector<TextRoom> SignRooms() const override;
    std::vector<RoomLine> ChordsAmongLabels() const override;
};

// The five-ring wheel: filled coloured bands instead of plain circles, and
// the glyphs before the cusps in its child list.
class tWheel4 : public tWheel3 {
public:
    tWheel4(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2, int32_t AR3, int32_t AR4,
            int32_t AR5);

    int32_t RADIUS5;

    void Draw_Circles(tRecordElement& REC) override;
    void Setup() override;
};

}  // namespace selvanta
