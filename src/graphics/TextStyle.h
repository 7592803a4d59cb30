#pragma once

namespace selvanta {

enum class TextAlign { Left, Right, Center };
enum class TextLayout { Top, Center, Bottom };

// An element's text style: how its text primitives are aligned around their
// anchor and which text-drawing options they use.
struct TextStyle {
    TextAlign align = TextAlign::Left;
    TextLayout layout = TextLayout::Top;
    bool singleLine = true;
    bool clipping = false;
    bool expandTabs = false;
    bool showPrefix = false;
    bool wordBreak = false;
    bool opaque = false;
    bool systemFont = false;
    bool rightToLeft = false;
    bool endEllipsis = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace selvanta
