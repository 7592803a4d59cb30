#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace selvanta::series {

// Fundamental arguments of the low-precision series; each is a + b t
// revolutions (t in days from J2000.0) in radians, except the three the Moon
// builds from the others.
enum Arg : uint8_t {
    Ls, Gs, Lm, Gm, Fm, L1, G1, F1, L2, G2, F2, L4, G4, F4, L5, G5, L6, G6,
    L7, G7, F7, L8, G8, F8, L9, G9, F9,
    D,          // Lm - Ls
    MoonNode,   // Lm - Fm
    VenusMoon,  // 16 Ls + Gm - 18 L2
    ArgCount
};

constexpr int kSlots = 7;     // arguments one body's terms combine
constexpr int kMaxMultiple = 11;

// One periodic term: (c0 + c1 T + c2 T^2) times the sine or cosine of
// sum k[i] * slot[i]. All k zero gives a non-periodic term (cos 0 = 1).
struct Term {
    double c0;
    double c1;
    double c2;
    bool cosine;
    int8_t k[kSlots];
};

struct TermList {
    const Term* terms;
    size_t count;
};

// One body: its argument slots, its mean longitude and its three sums
// (longitude and latitude in arc seconds, radius in 0.00001 AU).
struct BodySeries {
    std::array<Arg, kSlots> slots;
    int slotCount;
    Arg meanLongitude;
    TermList lon;
    TermList lat;
    TermList rad;
};

// Bodies 1 (Sun) to 10 (Pluto) by chart-object number.
const BodySeries& bodySeries(int body);

constexpr bool S = false;  // sine term
constexpr bool C = true;   // cosine term

template <size_t N>
constexpr TermList terms(const Term (&t)[N]) { return {t, N}; }

}  // namespace selvanta::series
