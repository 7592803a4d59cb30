#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace selvanta {

class TBaseForm;

// A component of the frame and the language text on it; text2 makes a
// two-part hint "text|text2" (0 for none).
struct FrameText {
    const char* name;
    int32_t text;
    int32_t text2 = 0;
};
const std::vector<FrameText>& frameTexts();

// A command of the frame: the items and buttons bound to it and its handler.
struct FrameCommand {
    std::array<const char*, 3> items;
    std::function<void(TBaseForm&)> handler;
};
// The frame's own commands and its operations; those that open dialogs and
// windows come from the installed command table (windows/CommandTable.h).
const std::vector<FrameCommand>& frameCommands();

}  // namespace selvanta
