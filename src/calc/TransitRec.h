#pragma once

#include "model/TDT.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace selvanta {

// One transit of a moving body to a natal object.
struct tTransitrec {
    int32_t PLANET1 = 0;  // moving body 1..10
    int32_t PLANET2 = 0;  // natal object 1..24
    int32_t SORT = 0;     // index 1..24 into ASMA; aspect number (SORT + 1) / 2
    double WORTH = 0.0;
    double ORB = 0.0;     // transit orb of the begin and end moments, degrees
    TDT BEGINDT;          // entering the orb, universal time
    TDT DT;               // exact, universal time
    TDT ENDDT;            // leaving the orb, universal time
    bool RETRO = false;   // moving backward at the exact moment
    double TIME = 0.0;    // exact moment, Julian centuries from J2000.0
};

// Order of two transits: DT's year, month and day (not the hour), then
// PLANET1, then PLANET2; -1, 0 or 1.
int TransCompare(const tTransitrec& a, const tTransitrec& b);

// Transits in the order added; a transit equal to one already held (same
// day and planets) is not added again. Equality is judged on the fields as
// they were when a record was added; later changes to a held record's DT or
// planets are not seen by Add.
class tTransitsCollection {
public:
    // Index of the equal record already held, or of ITEM appended.
    int32_t Add(const tTransitrec& ITEM);
    // Whether a record equal to ITEM is held (Add would not add it).
    bool Holds(const tTransitrec& ITEM) const;

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    const tTransitrec& operator[](int32_t i) const { return items_.at(static_cast<std::size_t>(i)); }
    tTransitrec& operator[](int32_t i) { return items_.at(static_cast<std::size_t>(i)); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void Clear()
    {
        items_.clear();
        index_.clear();
    }

private:
    std::vector<tTransitrec> items_;
    // DT's year, month and day, PLANET1, PLANET2 -> position
    using Key = std::tuple<uint16_t, uint16_t, uint16_t, int32_t, int32_t>;
    std::map<Key, int32_t> index_;
    static Key keyOf(const tTransitrec& ITEM);

};

}  // namespace selvanta
