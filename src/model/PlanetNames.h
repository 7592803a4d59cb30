#pragma once

#include <QString>

#include <cstdint>

namespace selvanta {

// Names of chart objects in the current language: the language texts
// implement it.
class PlanetNames {
public:
    virtual ~PlanetNames() = default;
    virtual QString GetPlanetName(int32_t I) = 0;
    virtual QString GetPlanetShortName(int32_t I) = 0;

    // The installed names; nullptr until some are installed.
    static PlanetNames* current();
    static PlanetNames* install(PlanetNames* names);
};

}  // namespace selvanta
