/*
 * On x86-64 with glibc, applyToEach hands whole arrays to the C library's vector variants of sin,
 * cos, tan, atan and asin. It uses four lanes when the processor has both AVX2 and FMA, which is
 * checked once, and two lanes otherwise. On any other platform it calls the scalar std function
 * for each element. The two lane tables are indexed by the VectorFunction value, so their entries
 * must stay in the enum's order.
 */
#include "calc/VectorMath.h"

#include <cmath>

#if defined(__x86_64__) && defined(__GLIBC__)
#define SELVANTA_VECTOR_LIBM 1
#include <immintrin.h>
#endif

namespace selvanta {

#ifdef SELVANTA_VECTOR_LIBM

// The C library's vector variants (x86-64 vector function ABI): two lanes
// with SSE2, four with AVX2.
extern "C" {
__m128d _ZGVbN2v_sin(__m128d);
__m128d _ZGVbN2v_cos(__m128d);
__m128d _ZGVbN2v_tan(__m128d);
__m128d _ZGVbN2v_atan(__m128d);
__m128d _ZGVbN2v_asin(__m128d);
}

#pragma GCC push_options
#pragma GCC target("avx2,fma")
extern "C" {
__m256d _ZGVdN4v_sin(__m256d);
__m256d _ZGVdN4v_cos(__m256d);
__m256d _ZGVdN4v_tan(__m256d);
__m256d _ZGVdN4v_atan(__m256d);
__m256d _ZGVdN4v_asin(__m256d);
}

namespace {

using Lanes4 = __m256d (*)(__m256d);

// In VectorFunction order.
const Lanes4 kLanes4[] = {_ZGVdN4v_sin, _ZGVdN4v_cos, _ZGVdN4v_tan, _ZGVdN4v_atan, _ZGVdN4v_asin};

// Whole groups of four are loaded and stored unaligned. The 1 to 3 values left over are copied
// into a zero-padded buffer, so the call never reads past x or writes past y, and the padding
// lanes' results are dropped. For example, n = 6 does one full group and then in = {x4, x5, 0, 0}.
void applyAvx2(VectorFunction f, const double* x, double* y, int n)
{
    const Lanes4 fn = kLanes4[static_cast<int>(f)];
    int i = 0;
    for (; i + 4 <= n; i += 4)
        _mm256_storeu_pd(y + i, fn(_mm256_loadu_pd(x + i)));
    if (i < n) {
        alignas(32) double in[4] = {0.0, 0.0, 0.0, 0.0};
        alignas(32) double out[4];
        for (int k = 0; i + k < n; ++k)
            in[k] = x[i + k];
        _mm256_store_pd(out, fn(_mm256_load_pd(in)));
        for (int k = 0; i + k < n; ++k)
            y[i + k] = out[k];
    }
}

}  // namespace
#pragma GCC pop_options

namespace {

using Lanes2 = __m128d (*)(__m128d);

const Lanes2 kLanes2[] = {_ZGVbN2v_sin, _ZGVbN2v_cos, _ZGVbN2v_tan, _ZGVbN2v_atan, _ZGVbN2v_asin};

// Values go through in pairs, and an odd last value goes alone in lane 0 (the upper lane zero);
// only lane 0 of that result is read back. For example, n = 5 gives pairs 0..3 and then x[4]
// alone.
void applySse2(VectorFunction f, const double* x, double* y, int n)
{
    const Lanes2 fn = kLanes2[static_cast<int>(f)];
    int i = 0;
    for (; i + 2 <= n; i += 2)
        _mm_storeu_pd(y + i, fn(_mm_loadu_pd(x + i)));
    if (i < n)
        y[i] = _mm_cvtsd_f64(fn(_mm_set_sd(x[i])));
}

// Both features are required, since the four-lane functions are compiled for the avx2 and fma
// target; the static makes the check run only once.
bool hasAvx2()
{
    // cpu_init: this may first run from a static initializer.
    static const bool avx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"));
    return avx2;
}

}  // namespace

void applyToEach(VectorFunction f, const double* x, double* y, int n)
{
    if (hasAvx2())
        applyAvx2(f, x, y, n);
    else
        applySse2(f, x, y, n);
}

#else

void applyToEach(VectorFunction f, const double* x, double* y, int n)
{
    for (int i = 0; i < n; ++i) {
        switch (f) {
        case VectorFunction::Sin: y[i] = std::sin(x[i]); break;
        case VectorFunction::Cos: y[i] = std::cos(x[i]); break;
        case VectorFunction::Tan: y[i] = std::tan(x[i]); break;
        case VectorFunction::Atan: y[i] = std::atan(x[i]); break;
        case VectorFunction::Asin: y[i] = std::asin(x[i]); break;
        }
    }
}

#endif

// Two full passes, sines first, so sines must not share storage with x: the cosine pass reads x
// after the sine pass has written.
void sinCosOfEach(const double* x, double* sines, double* cosines, int n)
{
    applyToEach(VectorFunction::Sin, x, sines, n);
    applyToEach(VectorFunction::Cos, x, cosines, n);
}

}  // namespace selvanta
