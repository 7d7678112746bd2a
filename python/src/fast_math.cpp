// The fast mode's math-library calls: SLEEF's vector functions with a
// maximum error of 1.0 ULP, four points at a time with AVX2 and FMA, on
// processors that have them (the exact calls of the C library otherwise).
#include "fast_math.h"

#include <cstddef>

#include "point_evaluator.h"

#if defined(SYMDIFF_HAVE_SLEEF) && defined(__x86_64__)
#include <immintrin.h>

// SLEEF's AVX2 functions, declared here rather than by sleef.h, which
// declares them only where the whole file is compiled for AVX: this file is
// compiled for any x86-64, and only the functions below use AVX2.
extern "C" {
__attribute__((target("avx2,fma"))) __m256d Sleef_sind4_u10avx2(__m256d);
__attribute__((target("avx2,fma"))) __m256d Sleef_cosd4_u10avx2(__m256d);
__attribute__((target("avx2,fma"))) __m256d Sleef_tand4_u10avx2(__m256d);
__attribute__((target("avx2,fma"))) __m256d Sleef_asind4_u10avx2(__m256d);
__attribute__((target("avx2,fma"))) __m256d Sleef_acosd4_u10avx2(__m256d);
__attribute__((target("avx2,fma"))) __m256d Sleef_atand4_u10avx2(__m256d);
__attribute__((target("avx2,fma"))) __m256d Sleef_logd4_u10avx2(__m256d);
__attribute__((target("avx2,fma"))) __m256d Sleef_log10d4_u10avx2(__m256d);
__attribute__((target("avx2,fma"))) __m256d Sleef_expd4_u10avx2(__m256d);
__attribute__((target("avx2,fma")))
__m256d Sleef_powd4_u10avx2(__m256d, __m256d);
}

namespace {

using Vector = __m256d;
constexpr std::size_t kLanes = 4;

// out[i] = F(in[i]); the last points, fewer than four, padded with copies
// of the first.
template <Vector (*F)(Vector)>
__attribute__((target("avx2,fma"))) void Unary(const double* in, double* out,
                                               std::size_t count) {
  std::size_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    _mm256_storeu_pd(out + i, F(_mm256_loadu_pd(in + i)));
  }
  if (i < count) {
    double a[kLanes] = {in[i], in[i], in[i], in[i]};
    double r[kLanes];
    for (std::size_t k = 0; i + k < count; ++k) {
      a[k] = in[i + k];
    }
    _mm256_storeu_pd(r, F(_mm256_loadu_pd(a)));
    for (std::size_t k = 0; i + k < count; ++k) {
      out[i + k] = r[k];
    }
  }
}

__attribute__((target("avx2,fma"))) void Pow(const double* a, const double* b,
                                             double* out, std::size_t count) {
  std::size_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    _mm256_storeu_pd(out + i, Sleef_powd4_u10avx2(_mm256_loadu_pd(a + i),
                                                  _mm256_loadu_pd(b + i)));
  }
  if (i < count) {
    double x[kLanes] = {1, 1, 1, 1};
    double y[kLanes] = {1, 1, 1, 1};
    double r[kLanes];
    for (std::size_t k = 0; i + k < count; ++k) {
      x[k] = a[i + k];
      y[k] = b[i + k];
    }
    _mm256_storeu_pd(
        r, Sleef_powd4_u10avx2(_mm256_loadu_pd(x), _mm256_loadu_pd(y)));
    for (std::size_t k = 0; i + k < count; ++k) {
      out[i + k] = r[k];
    }
  }
}

const expr_internal::VectorMath kSleefMath = {Unary<Sleef_sind4_u10avx2>,
                                              Unary<Sleef_cosd4_u10avx2>,
                                              Unary<Sleef_tand4_u10avx2>,
                                              Unary<Sleef_asind4_u10avx2>,
                                              Unary<Sleef_acosd4_u10avx2>,
                                              Unary<Sleef_atand4_u10avx2>,
                                              Unary<Sleef_logd4_u10avx2>,
                                              Unary<Sleef_log10d4_u10avx2>,
                                              Unary<Sleef_expd4_u10avx2>,
                                              Pow,
                                              true};

}  // namespace

const expr_internal::VectorMath& FastMath() {
  static const bool vector_unit =
      __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  if (vector_unit) {
    return kSleefMath;
  }
  return FastMathWithoutVectors();
}

const char* FastMathName() {
  return &FastMath() == &kSleefMath ? "SLEEF 1-ULP, AVX2" : "C library";
}

#else

const expr_internal::VectorMath& FastMath() { return FastMathWithoutVectors(); }

const char* FastMathName() { return "C library"; }

#endif

// Without vector functions only the powers are made faster.
const expr_internal::VectorMath& FastMathWithoutVectors() {
  static const expr_internal::VectorMath math = [] {
    expr_internal::VectorMath m = expr_internal::ExactMath();
    m.whole_powers_by_multiplication = true;
    return m;
  }();
  return math;
}
