#pragma once

#include "model/TDT.h"

#include <QString>

#include <array>
#include <cstdint>

namespace selvanta {

// Parameters of the period and graph dialogs. Created with today's date at
// 0:00 from the installed clock.
class tParms {
public:
    tParms();
    virtual ~tParms() = default;
    tParms(const tParms&) = delete;
    tParms& operator=(const tParms&) = delete;

    TDT DT;
    QString BIRTHPLACE;
    int32_t COUNTRY = 0;
    int32_t STATE = 0;
    int32_t NUM = 0;
    int32_t STEP = 0;
    int32_t PERIOD = 0;
    double LT = 0.0;  // degrees.minutes, north positive
    double LG = 0.0;  // degrees.minutes, west positive

    virtual void Assign(const tParms& P);
};

// One flag per chart object 1..24 (which bodies move in a transit search).
class TSHOWTRANSIT {
public:
    static constexpr int32_t First = 1;
    static constexpr int32_t Last = 24;
    bool& operator[](int32_t i);        // RangeError outside 1..24
    bool operator[](int32_t i) const;
    friend bool operator==(const TSHOWTRANSIT&, const TSHOWTRANSIT&) = default;

private:
    std::array<bool, Last> flags_{};
};

class tTransitParms : public tParms {
public:
    int32_t PLANET = 0;  // object number, 0 for all
    TSHOWTRANSIT YESNO;

    // The inherited copy, and YESNO when P is a tTransitParms too (not PLANET).
    void Assign(const tParms& P) override;
};

}  // namespace selvanta
