#pragma once

#include <initializer_list>

namespace selvanta {

class TBaseForm;

// The menu items a window kind shows, over the frame's own menus: the items
// it hides and shows (menu items, or else tool buttons and panels by name)
// and the tool buttons it disables. base, the menus of the kinds it is one
// of, goes first, so a kind's row overrides its base.
struct KindMenus {
    const KindMenus* base = nullptr;
    std::initializer_list<const char*> hidden{};
    std::initializer_list<const char*> shown{};
    std::initializer_list<const char*> disabledButtons{};
};

// Applies menus to window: its base first, then hides, shows, disables.
void ApplyKindMenus(TBaseForm& window, const KindMenus& menus);

}  // namespace selvanta
