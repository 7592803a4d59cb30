#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace selvanta {

class ChartOptions;
class tChart;

// How a chart object gets its longitude (CALCTYPE).
enum : int32_t {
    CALC_STORED = -1,      // FLONG as stored or computed
    CALC_PART = 1,         // part: PLUS1 + PLUS2 - MINUS1 (object 49: Part of Fortune)
    CALC_FIXEDSTAR = 2,    // J2000.0 longitude moved by precession
    CALC_HOUSERULER = 4,   // ruler of the sign on the cusp of house NUM - 36
};

// Chart-object numbers with a fixed meaning.
enum : int32_t {
    OBJ_SUN = 1,
    OBJ_MOON = 2,
    OBJ_ASCENDANT = 13,
    OBJ_MIDHEAVEN = 22,
    OBJ_FIRSTRULER = 37,   // rulers of houses 1..12 are 37..48
    OBJ_FORTUNE = 49,
};

// Sign 1 (Aries) .. 12 (Pisces) of a longitude in [0, 360): 1 + trunc(X / 30).
int32_t Sign_Number(double X);

// Ecliptic longitude folded into [0, 360).
double normalizeLongitude(double x);

// One chart object: a planet, cusp, asteroid or derived point, with its
// display settings. Fields keep the record's names; plain properties
// (SHOWPLANET, LAT) are plain fields. Owned by its chart.
class tPlanet {
public:
    explicit tPlanet(tChart* AOwner);
    tPlanet(const tPlanet&) = delete;
    tPlanet& operator=(const tPlanet&) = delete;

    bool SHOWPLANET = false;    // shown on the wheel
    bool FSHOWASPECT = false;   // aspect flag, read through GetShowAspect
    mutable double FLONG = 0.0; // stored longitude (a derived point writes its raw sum here)
    double LAT = 0.0;           // ecliptic latitude, degrees
    tChart* OWNER = nullptr;    // not owned
    QString FONTCHAR;
    QString FONTNAME;
    int32_t FONTSIZE = 0;
    int32_t NUM = 0;
    int32_t CALCTYPE = CALC_STORED;
    int32_t LINEOFFSET = 0;
    int32_t FLINEWIDTH = 0;
    int32_t PLUS1 = 0;          // object numbers of the recipe; 0 = term absent
    int32_t PLUS2 = 0;
    int32_t MINUS1 = 0;
    int32_t DIVIDER = 0;
    double VALUE = 0.0;         // recipe constant, degrees
    bool RETRO = false;
    double SIDEREAL = 0.0;      // fixed star: ayanamsa the calculator subtracts in a sidereal chart
    std::array<uint32_t, 3> FCOLOR{};  // natal, upper, lower; 0x00BBGGRR

    void SetLong(double L) { FLONG = L; }
    // The longitude by CALCTYPE, in [0, 360). Raises SelvantaError when a
    // recipe names an object the chart lacks or refers back to itself.
    double GetLong() const;

    QString GetName() const;        // through the installed planet names
    QString GetShortName() const;
    uint32_t GetColor() const;      // FCOLOR[OWNER->CPOS]; RangeError for a CPOS outside 0..2
    int32_t GetLineWidth() const { return FLINEWIDTH; }
    bool GetShowAspect() const { return SHOWPLANET && FSHOWASPECT; }
    // House 1..12 the object lies in, the cusps moved back as the options
    // say; -1 when none (or the chart has no houses).
    int32_t GetInHouse(const ChartOptions& options) const;

private:
    double rawLong() const;
    double term(int32_t num) const;
    mutable bool evaluating_ = false;  // guards against recipes that refer back
};

}  // namespace selvanta
