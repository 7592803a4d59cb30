#pragma once

#include "graphics/Element.h"

namespace selvanta {

// The root of a graphic (every page is one). The page as a whole is never
// dragged.
class tDrawing : public tElement {
public:
    explicit tDrawing(QString AName) : tElement(nullptr, std::move(AName)) {}

    bool MODIFIED = false;

    void Move(int32_t, int32_t, int32_t, int32_t) override {}
};

}  // namespace selvanta
