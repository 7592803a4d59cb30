#pragma once

#include "graphics/Element.h"

namespace selvanta {

// The root of a graphic (every page is one). The page as a whole is never
// dragged.
class Drawing : public Element {
public:
    explicit Drawing(QString name) : Element(nullptr, std::move(name)) {}

    bool modified = false;

    void move(int32_t, int32_t, int32_t, int32_t) override {}
};

}  // namespace selvanta
