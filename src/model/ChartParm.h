#pragma once

namespace selvanta {

class tChart;

// The one or two charts a window or graph page is created with (not owned).
struct TChartParm {
    tChart* CHART = nullptr;
    tChart* CHART2 = nullptr;  // only for two-chart windows and pages
};

}  // namespace selvanta
