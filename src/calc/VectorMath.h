#pragma once

namespace selvanta {

// Elementary functions of short arrays at once, through the C library's
// vector functions where the processor has them: a chart needs some hundred
// sines and arc tangents of independent values. Each result agrees with the
// scalar function to a few units in the last place (angles in radians).
enum class VectorFunction { Sin, Cos, Tan, Atan, Asin };

void applyToEach(VectorFunction f, const double* x, double* y, int n);

// n rounded up to whole vectors: callers that keep their arrays this long
// (the extra entries zero) pass it as n and skip the ragged last vector.
constexpr int wholeVectors(int n) { return (n + 3) / 4 * 4; }

// Sines and cosines of x[0..n).
void sinCosOfEach(const double* x, double* sines, double* cosines, int n);

}  // namespace selvanta
