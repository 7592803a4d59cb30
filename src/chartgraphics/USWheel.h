#pragma once

#include "chartgraphics/ChartWheel.h"

namespace selvanta {

class tChart;

// The second wheel style: the zodiac band, a hub circle RADIUS3 with the
// house lines running in to it, glyphs staggered inside the band; no ticks
// and no aspect lines.
class tUSWheel : public tChartWheel {
public:
    tUSWheel(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2, int32_t AR3);

    int32_t RADIUS1;
    int32_t RADIUS2;
    int32_t RADIUS3;

    void Setup() override;
    void RecordGraph() override;
    std::vector<TextRoom> SignRooms() const override;
    // The angular houses' lines: the glyphs keep off them; the dotted
    // others leave the glyphs out.
    std::vector<RoomLine> GlyphRingLines() const override;
    // The house lines from the inner circle in to the hub, houses 1 to 12
    // (none without houses).
    std::vector<RoomLine> HouseLines() const;
};

// Its bi-wheel: CHART inside, CHART2 outside.
class tUSTwoWheel : public tUSWheel {
public:
    tUSTwoWheel(tElement* AOwner, const TChartParm& CP, int32_t AR1, int32_t AR2, int32_t AR3);

    tChart* CHART2;  // not owned

    void Setup() override;
};

}  // namespace selvanta
