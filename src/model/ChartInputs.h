#pragma once

namespace selvanta {

class tChart;

// The place and zone a chart is computed from must be finite and on the
// globe: latitude within ±90, longitude within ±180, zone within ±24 hours.
// Throws SelvantaError naming the chart and the field otherwise.
void CheckChartInputs(const tChart& Chart);

}  // namespace selvanta
