// The fast mode's math-library calls: SLEEF's vector functions with a
// maximum error of 1.0 ULP, eight points at a time with AVX-512 or four with
// AVX2 and FMA, on processors that have them (the exact calls of the C
// library otherwise).
#include "fast_math.h"

#include <cstddef>

#include "point_evaluator.h"
#include "vector_math.h"

#if defined(SYMDIFF_HAVE_SLEEF) && defined(__x86_64__)
#include <immintrin.h>

// SLEEF's AVX2 functions, declared here rather than by sleef.h, which
// declares them only where the whole file is compiled for AVX: this file is
// compiled for any x86-64, and only the functions below use AVX2.
extern "C" {
// The target attribute belongs on each declaration too: a __m256d is passed in a 256-bit register
// only where AVX is enabled, and caller and callee have to agree on that.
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
// Doubles in one 256-bit vector: 256 / 64.
constexpr std::size_t kLanes = 4;

// out[i] = F(in[i]); the last points, fewer than four, padded with copies
// of the first.
template <Vector (*F)(Vector)>
__attribute__((target("avx2,fma"))) void Unary(const double* in, double* out,
                                               std::size_t count) {
  std::size_t i = 0;
  // Written as a sum because count - kLanes would wrap around for a count below four. With 10
  // points the loop runs at 0 and 4 and leaves i = 8, two points short; with none, both parts are
  // skipped.
  for (; i + kLanes <= count; i += kLanes) {
    // The unaligned forms take any double array. A block is loaded whole before its results are
    // stored, which is what lets EvaluateInto pass the same array as input and output.
    _mm256_storeu_pd(out + i, F(_mm256_loadu_pd(in + i)));
  }
  if (i < count) {
    // Padding with a point of the input means F sees no argument that the caller did not give, and
    // nothing is read past the end of in.
    double a[kLanes] = {in[i], in[i], in[i], in[i]};
    double r[kLanes];
    for (std::size_t k = 0; i + k < count; ++k) {
      a[k] = in[i + k];
    }
    _mm256_storeu_pd(r, F(_mm256_loadu_pd(a)));
    // Copies back the real points only; storing the vector straight to out + i would write past
    // its end.
    for (std::size_t k = 0; i + k < count; ++k) {
      out[i + k] = r[k];
    }
  }
}

// out[i] = a[i] to the power b[i], in the blocks of Unary. Spare lanes of the last block compute
// 1^1, a harmless case whose result is dropped.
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

// Each function stands at the index of its code. Codes start at 1, so slot 0 stays null. A swapped
// pair would still compile, as the entries share one type, and would give wrong values.
constexpr expr_internal::VectorMath kSleefMath = {
    {nullptr, Unary<Sleef_sind4_u10avx2>, Unary<Sleef_cosd4_u10avx2>,
     Unary<Sleef_tand4_u10avx2>, Unary<Sleef_asind4_u10avx2>,
     Unary<Sleef_acosd4_u10avx2>, Unary<Sleef_atand4_u10avx2>,
     Unary<Sleef_logd4_u10avx2>, Unary<Sleef_log10d4_u10avx2>,
     Unary<Sleef_expd4_u10avx2>, expr_internal::AbsoluteValues},
    Pow,
    true};
static_assert(expr_internal::HasEveryFunction(kSleefMath));

extern "C" {
// These and the functions below may use AVX512F alone, because that is the one feature FastMath
// tests before it picks their table.
__attribute__((target("avx512f"))) __m512d Sleef_sind8_u10avx512f(__m512d);
__attribute__((target("avx512f"))) __m512d Sleef_cosd8_u10avx512f(__m512d);
__attribute__((target("avx512f"))) __m512d Sleef_tand8_u10avx512f(__m512d);
__attribute__((target("avx512f"))) __m512d Sleef_asind8_u10avx512f(__m512d);
__attribute__((target("avx512f"))) __m512d Sleef_acosd8_u10avx512f(__m512d);
__attribute__((target("avx512f"))) __m512d Sleef_atand8_u10avx512f(__m512d);
__attribute__((target("avx512f"))) __m512d Sleef_logd8_u10avx512f(__m512d);
__attribute__((target("avx512f"))) __m512d Sleef_log10d8_u10avx512f(__m512d);
__attribute__((target("avx512f"))) __m512d Sleef_expd8_u10avx512f(__m512d);
__attribute__((target("avx512f")))
__m512d Sleef_powd8_u10avx512f(__m512d, __m512d);
}

constexpr std::size_t kWideLanes = 8;

// Unary for eight lanes, with a masked load and store for the remainder in place of temporary
// arrays.
template <__m512d (*F)(__m512d)>
__attribute__((target("avx512f"))) void WideUnary(const double* in, double* out,
                                                  std::size_t count) {
  std::size_t i = 0;
  for (; i + kWideLanes <= count; i += kWideLanes) {
    _mm512_storeu_pd(out + i, F(_mm512_loadu_pd(in + i)));
  }
  if (i < count) {
    // One bit for each point left, 1 to 7 of them: with 13 points i is 8, five are left, and the
    // mask is 2^5 - 1 = 31.
    const auto mask = static_cast<__mmask8>((1U << (count - i)) - 1U);
    // Lanes whose bit is clear are not read from memory; they take the first remaining point, as
    // in Unary.
    const __m512d a = _mm512_mask_loadu_pd(_mm512_set1_pd(in[i]), mask, in + i);
    // The same mask keeps the store from touching anything past out + count.
    _mm512_mask_storeu_pd(out + i, mask, F(a));
  }
}

__attribute__((target("avx512f"))) void WidePow(const double* a,
                                                const double* b, double* out,
                                                std::size_t count) {
  std::size_t i = 0;
  for (; i + kWideLanes <= count; i += kWideLanes) {
    _mm512_storeu_pd(out + i, Sleef_powd8_u10avx512f(_mm512_loadu_pd(a + i),
                                                     _mm512_loadu_pd(b + i)));
  }
  if (i < count) {
    const auto mask = static_cast<__mmask8>((1U << (count - i)) - 1U);
    // Lanes past the end become 1^1, as in Pow.
    const __m512d x = _mm512_mask_loadu_pd(_mm512_set1_pd(1.0), mask, a + i);
    const __m512d y = _mm512_mask_loadu_pd(_mm512_set1_pd(1.0), mask, b + i);
    _mm512_mask_storeu_pd(out + i, mask, Sleef_powd8_u10avx512f(x, y));
  }
}

// Same slot order as kSleefMath; a change of the codes has to reach both tables.
constexpr expr_internal::VectorMath kWideSleefMath = {
    {nullptr, WideUnary<Sleef_sind8_u10avx512f>,
     WideUnary<Sleef_cosd8_u10avx512f>, WideUnary<Sleef_tand8_u10avx512f>,
     WideUnary<Sleef_asind8_u10avx512f>, WideUnary<Sleef_acosd8_u10avx512f>,
     WideUnary<Sleef_atand8_u10avx512f>, WideUnary<Sleef_logd8_u10avx512f>,
     WideUnary<Sleef_log10d8_u10avx512f>, WideUnary<Sleef_expd8_u10avx512f>,
     expr_internal::AbsoluteValues},
    WidePow,
    true};
static_assert(expr_internal::HasEveryFunction(kWideSleefMath));

}  // namespace

const expr_internal::VectorMath& FastMath() {
  // Chosen once, on the first call; C++ makes that initialization thread-safe, which matters as
  // EvaluateInto calls this without the GIL. The widest set is tested first, since processors with
  // AVX-512 generally pass the AVX2 test too. FMA is tested separately because the four-lane
  // functions are compiled for both features.
  static const expr_internal::VectorMath& math =
      __builtin_cpu_supports("avx512f") ? kWideSleefMath
      : __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")
          ? kSleefMath
          : FastMathWithoutVectors();
  return math;
}

const char* FastMathName() {
  // The tables are told apart by address, so FastMath has to return a reference to the table
  // itself, never a copy.
  if (&FastMath() == &kWideSleefMath) {
    return "SLEEF 1-ULP, AVX-512";
  }
  return &FastMath() == &kSleefMath ? "SLEEF 1-ULP, AVX2"
                                    : "the library's own functions";
}

#else

const expr_internal::VectorMath& FastMath() { return FastMathWithoutVectors(); }

const char* FastMathName() { return "the library's own functions"; }

#endif

// Without vector functions only the powers are made faster.
const expr_internal::VectorMath& FastMathWithoutVectors() {
  // Built on the first call from a copy of ExactMath(), so the shared exact table keeps its own
  // setting.
  static const expr_internal::VectorMath math = [] {
    expr_internal::VectorMath m = expr_internal::ExactMath();
    m.whole_powers_by_multiplication = true;
    return m;
  }();
  return math;
}

const expr_internal::VectorMath& ExactVectorMath() {
  static const expr_internal::VectorMath math = [] {
    namespace vector = symdiff::math::vector;
    // Starting from the exact table keeps whatever is not replaced below, such as the absolute
    // value and the setting for whole powers.
    expr_internal::VectorMath m = expr_internal::ExactMath();
    // Indexing by code name makes these lines independent of the order of the codes, unlike the
    // two SLEEF tables.
    m.function[Sin] = vector::Sin;
    m.function[Cos] = vector::Cos;
    m.function[Tg] = vector::Tan;
    m.function[Arcsin] = vector::Asin;
    m.function[Arccos] = vector::Acos;
    m.function[Arctg] = vector::Atan;
    m.function[Ln] = vector::Log;
    m.function[Lg] = vector::Log10;
    m.function[Exp] = vector::Exp;
    m.pow = vector::Pow;
    return m;
  }();
  return math;
}
