#pragma once

#include <initializer_list>

namespace selvanta {

class TBaseForm;

// The menus of the graphic kinds that show no chart commands: the Chart,
// Chart 2 and Graphics menus hidden, Save disabled, the list, aspects,
// analysis, graphic and line-graph buttons hidden, then the kind's own
// items (menu items, side-panel widgets or frame panels by name).
void TrimGraphicMenus(TBaseForm& window, std::initializer_list<const char*> furtherHidden = {});

}  // namespace selvanta
