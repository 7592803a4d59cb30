#pragma once

#include "graphics/Element.h"

namespace selvanta {

// The base of every chart element. STEP is the font-size factor: a recorded
// font size is an option item's FONTSIZE (points) times STEP.
class tChartElement : public tElement {
public:
    explicit tChartElement(tElement* AOwner, QString AName = QStringLiteral("ChartElement"))
        : tElement(AOwner, std::move(AName))
    {
    }

    int32_t STEP = 80;
};

}  // namespace selvanta
