#pragma once

#include "chartgraphics/ChartGraph.h"

#include <functional>

namespace selvanta {

// Pages with one chart wheel: four square pages with the wheel alone, and
// four landscape (11 to 14) and four portrait (21 to 24) pages with the wheel
// beside the aspect grid and the data grid. The second digit is the wheel
// style: 1 standard, 2 second style, 3 four rings, 4 five rings. All have
// their centre at page point (5000, 5000).
class tWheelPage : public tChartGraph {
public:
    enum class Layout { Square, Landscape, Portrait };
    using WheelMaker = std::function<std::shared_ptr<tElement>(tWheelPage& page)>;

    // wheelOffset: from the page centre.
    tWheelPage(const TChartParm& ACP, Layout layout, WheelMaker makeWheel, IntPoint wheelOffset = {});

    const Layout LAYOUT;

    // Name line, date line (square and landscape pages, when the name calls
    // for it), wheel, and beside it the two grids; then their own Setup.
    void Setup() override;

private:
    WheelMaker makeWheel_;
    IntPoint wheelOffset_;
};

// The square pages.
class tDaisyGraph : public tWheelPage {
public:
    explicit tDaisyGraph(const TChartParm& ACP);
};
class tUSGraph : public tWheelPage {
public:
    explicit tUSGraph(const TChartParm& ACP);
};
class tDaisyGraph03 : public tWheelPage {
public:
    explicit tDaisyGraph03(const TChartParm& ACP);
};
class tDaisyGraph04 : public tWheelPage {
public:
    explicit tDaisyGraph04(const TChartParm& ACP);
};

// The landscape pages.
class tDaisyGraph11 : public tWheelPage {
public:
    explicit tDaisyGraph11(const TChartParm& ACP);
};
class tDaisyGraph12 : public tWheelPage {
public:
    explicit tDaisyGraph12(const TChartParm& ACP);
};
class tDaisyGraph13 : public tWheelPage {
public:
    explicit tDaisyGraph13(const TChartParm& ACP);
};
class tDaisyGraph14 : public tWheelPage {
public:
    explicit tDaisyGraph14(const TChartParm& ACP);
};

// The portrait pages.
class tDaisyGraph21 : public tWheelPage {
public:
    explicit tDaisyGraph21(const TChartParm& ACP);
};
class tDaisyGraph22 : public tWheelPage {
public:
    explicit tDaisyGraph22(const TChartParm& ACP);
};
class tDaisyGraph23 : public tWheelPage {
public:
    explicit tDaisyGraph23(const TChartParm& ACP);
};
class tDaisyGraph24 : public tWheelPage {
public:
    explicit tDaisyGraph24(const TChartParm& ACP);
};

}  // namespace selvanta
