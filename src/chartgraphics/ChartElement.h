#pragma once

#include "graphics/Element.h"

namespace selvanta {

// The base of every chart element. STEP is the font-size factor: a recorded
// font size is an option item's FONTSIZE (points) times STEP. An element
// made by another chart element takes its owner's factor (80 unless the
// owner was given another), so that a wheel drawn smaller draws its glyphs
// and cusps smaller with it.
class tChartElement : public tElement {
public:
    explicit tChartElement(tElement* AOwner, QString AName = QStringLiteral("ChartElement"))
        : tElement(AOwner, std::move(AName))
    {
        if (const auto* owner = dynamic_cast<const tChartElement*>(AOwner))
            STEP = owner->STEP;
    }

    int32_t STEP = 80;
};

}  // namespace selvanta
