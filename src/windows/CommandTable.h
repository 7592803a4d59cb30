#pragma once

#include "windows/FrameTexts.h"

#include <span>

namespace selvanta {

class TBaseForm;

using FrameHandler = void (*)(TBaseForm&);

// The menu commands that open dialogs and windows live a floor above the
// frame and the window kinds (src/commands), so the frame cannot name them:
// the program installs their table once, before it builds a frame, and every
// frame built after binds their items beside its own. Without a table those
// items do nothing and the operations below are not available.
struct CommandTable {
    // The items and buttons bound to a command, as the frame's own are.
    std::span<const FrameCommand> items;
    // What an operation of the frame does where a window kind does not
    // override it.
    FrameHandler newChart = nullptr;
    FrameHandler newList = nullptr;
    FrameHandler newAspects = nullptr;
    FrameHandler newAnalysis = nullptr;
    FrameHandler compare2 = nullptr;
    FrameHandler setPreferences = nullptr;
    FrameHandler valuePieGraph = nullptr;
    FrameHandler valueBarGraph = nullptr;
    FrameHandler clock = nullptr;
    FrameHandler lineGraph = nullptr;
    FrameHandler prevGraph = nullptr;
    FrameHandler moonGraph = nullptr;
};

// Installs the table (nullptr uninstalls it); the previous one.
const CommandTable* InstallCommandTable(const CommandTable* table);
const CommandTable* InstalledCommandTable();

}  // namespace selvanta
