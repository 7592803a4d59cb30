#pragma once

#include <QString>

#include <cstdint>

namespace selvanta {

class tChart;
class tPlanet;

// The longer texts behind an element's information box, from the program's
// interpretation texts with the natal section; empty while the program has
// none (a drawing made without a data module).
QString OnePlanetText(const tChart& chart, int32_t num);
QString AspectsOnlyText(const tChart& chart);

// "name sign degrees°minutes'" of an object, the first line of its box.
QString PositionInSign(const tPlanet& object);
// The same at another longitude (where the object stood at another moment).
QString PositionInSign(const tPlanet& object, double lonDeg);

// The caption of an object's information box: the chart's name and the
// object's for a natal chart, else text 94.
QString ObjectInfoTitle(const tPlanet& object);

}  // namespace selvanta
