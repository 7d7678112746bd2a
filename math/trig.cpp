// sin, cos and tan, correctly rounded to nearest for every double.
//
// Method. The argument is reduced to x = k pi/2 + r with |r| <= pi/4:
// Cody and Waite's subtraction of k times pi/2 in pieces whose products with
// k are exact, for |x| < 2^20; Payne and Hanek's product of the significand
// with the bits of 2/pi around the argument's exponent, for the rest and for
// the rare moderate argument that lands near a multiple of pi/2. Then, as in
// Tang's table-driven methods, r = c + t with c = j/256 and |t| <= 2^-9, and
// sin(c + t) = sin c + cos c * t + sin c (cos t - 1) + cos c (sin t - t),
// cos(c + t) = cos c - sin c * t + cos c (cos t - 1) - sin c (sin t - t),
// with sin c and cos c from a table (a head of 27 bits and a rest each, so
// that the head times the 26-bit head of t is exact), the first two terms
// in double-double arithmetic and the small corrections (Taylor
// polynomials) in double. tan is the quotient of the two.
//
// Two steps (Ziv): the result y = hi + lo has a proven bound of its error;
// when some value within that distance of y rounds to another double, the
// accurate path decides.
//
// Error bound of the fast path, computed with the result: kSinCosError |y|
// + kCorrectionError |a (cos t - 1) + b (sin t - t)| as evaluated.
// - kSinCosError, 2^-71, covers: the reduction (Cody-Waite runs only while
//   |r| >= 2^-14, or 2^-20 on its careful path, and leaves an absolute
//   error below 2^-105 |r| + 2^-97 + 2^-130, so below 2^-77 |r|;
//   Payne-Hanek keeps 2^-201 of the quotient and a 2^-102 product with
//   pi/2, and |r| >= 2^-62 for every double: the closest double to a
//   multiple of pi/2 gives 2^-60.9; the error of r carries to sin r and
//   cos r with a factor below 1); the table's heads and rests (2^-80 of each
//   value); the small terms (the tail of b t, the rest of r), parts below
//   2^-26 |y| summed with five roundings (2^-76.7); the terms in the rest
//   of r left out (2^-72); the truncated Taylor terms (2^-80).
// - kCorrectionError, 9 * 2^-53: the corrections, five roundings each and
//   one for their sum (six in all), over terms whose magnitudes add up to at
//   most 1.4 times that of their sum (|b (sin t - t)| is at most |t| |b/a|
//   / 3 <= 1/6 of |a (cos t - 1)| unless a = 0), with a margin.
// tan = n/d adds the relative errors of both and the quotient's 2^-76.
// Measured against MPFR, the largest error was 0.4 of the bound.
#include <bit>
#include <cmath>
#include <cstdint>

#include "accurate.h"
#include "cr_math.h"
#include "double_double.h"
#include "fma_dispatch.h"
#include "trig_common.h"
#include "trig_series.h"
#include "trig_tables.h"
#include "two_over_pi.h"

namespace symdiff::math {
namespace {

namespace tt = trig_tables;

using namespace trig_series;

__extension__ typedef unsigned __int128 Uint128;

// |x| = k pi/2 + r (modulo 2 pi) with |r| <= pi/4 (a little more from
// Cody-Waite, whose k may be off by one next to an odd multiple of pi/4);
// quadrant = k mod 4.
struct Reduced {
  DoubleDouble r;
  unsigned quadrant;
};

// 64 bits of 2/pi from bit position `bit` after the binary point (0 is the
// first); positions before it are the zeros of the whole part.
std::uint64_t TwoOverPiWindow(int bit) {
  const auto word = [](int n) -> std::uint64_t {
    return n >= 0 && n < kTwoOverPiWords ? kTwoOverPiBits[n] : 0;
  };
  const int w = bit >= 0 ? bit / 64 : -((63 - bit) / 64);
  const int shift = bit - 64 * w;
  if (shift == 0) return word(w);
  return (word(w) << shift) | (word(w + 1) >> (64 - shift));
}

// Payne-Hanek: for a normal ax = m 2^e, m < 2^53, the bits of 2/pi of
// weight 2^1 .. 2^-254 in ax * 2/pi (the bits above 2^1 give multiples of
// 4, the bits below 2^-254 less than 2^-201 in all) times m, in 256-bit
// integer arithmetic modulo 4.
[[gnu::noinline, gnu::cold]] Reduced ReduceLarge(double ax) {
  const std::uint64_t bits = trig::BitsOf(ax);
  const int e = static_cast<int>(bits >> 52) - 1075;
  const std::uint64_t m =
      (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  // z = m * window mod 2^256, z[3] most significant; ax * 2/pi mod 4 is
  // z * 2^-254 but for the truncation.
  std::uint64_t z[4];
  Uint128 carry = 0;
  for (int i = 0; i < 4; ++i) {
    carry += static_cast<Uint128>(m) * TwoOverPiWindow(e - 2 + 64 * (3 - i));
    z[i] = static_cast<std::uint64_t>(carry);
    carry >>= 64;
  }
  // A half added rounds the quotient to the nearest whole k; what is left
  // below is the fraction plus a half.
  z[3] += std::uint64_t{1} << 61;
  const auto quadrant = static_cast<unsigned>(z[3] >> 62);
  z[3] &= (std::uint64_t{1} << 62) - 1;
  const bool negative = (z[3] >> 61) == 0;
  if (negative) {
    // 2^253 - z: the two's complement, then the half.
    unsigned borrow = 1;
    for (int i = 0; i < 4; ++i) {
      z[i] = ~z[i] + borrow;
      borrow = borrow && z[i] == 0;
    }
  }
  z[3] = (z[3] + (std::uint64_t{1} << 61)) & ((std::uint64_t{1} << 61) - 1);
  // |fraction| = z * 2^-254, z < 2^253 and not 0 (pi is irrational).
  int top = 3;
  while (z[top] == 0) --top;
  const int zeros = 64 * (3 - top) + std::countl_zero(z[top]);
  const int words = zeros / 64;
  const int shift = zeros % 64;
  const auto source = [&](int i) -> std::uint64_t { return i >= 0 ? z[i] : 0; };
  const auto shifted = [&](int i) -> std::uint64_t {
    const std::uint64_t high = source(i - words) << shift;
    return shift == 0 ? high : high | (source(i - words - 1) >> (64 - shift));
  };
  const std::uint64_t n1 = shifted(3);
  const std::uint64_t n0 = shifted(2);
  // The 128 leading bits n1 n0, times 2^(-126 - zeros), in three exact
  // doubles of 53, 53 and 22 bits.
  const double d1 = static_cast<double>(n1 >> 11);
  const double d2 = static_cast<double>(((n1 & 0x7FF) << 42) | (n0 >> 22));
  const double d3 = static_cast<double>(n0 & 0x3FFFFF);
  const DoubleDouble fraction =
      FastTwoSum(std::ldexp(d1, -51 - zeros),
                 std::ldexp(d2, -104 - zeros) + std::ldexp(d3, -126 - zeros));
  DoubleDouble r =
      Multiply(fraction, DoubleDouble{tt::kHalfPiHi, tt::kHalfPiLo});
  if (negative) r = {-r.hi, -r.lo};
  return {r, quadrant};
}

// Cody-Waite for ax < 2^20: k < 2^20, so k times each of the first three
// pieces of pi/2 is exact, and ax - k * kHalfPi1 is exact (Sterbenz). When
// the rest of the first two pieces falls below 2^-20 the reduction starts
// again with Payne-Hanek, which keeps enough bits for any cancellation.
[[gnu::always_inline]] inline Reduced ReduceModerate(double ax) {
  {
    const double k = (ax * tt::kTwoOverPi + 0x1.8p52) - 0x1.8p52;
    const auto quadrant = static_cast<unsigned>(static_cast<int>(k)) & 3;
    const double a = ax - k * tt::kHalfPi1;
    const double b = k * tt::kHalfPi2;  // below 2^-14
    if (std::fabs(a) >= 0x1p-13) {
      const DoubleDouble s = FastTwoSum(a, -b);
      const double t = (s.lo - k * tt::kHalfPi3) - k * tt::kHalfPi4;
      return {FastTwoSum(s.hi, t), quadrant};
    }
    if (k == 0) return {{ax, 0}, 0};
    const DoubleDouble s = TwoSum(a, -b);
    if (std::fabs(s.hi) >= 0x1p-20) {
      const double t = (s.lo - k * tt::kHalfPi3) - k * tt::kHalfPi4;
      return {FastTwoSum(s.hi, t), quadrant};
    }
  }
  return ReduceLarge(ax);
}

// r = c + t with c = j/256 and |t| <= 2^-9 (a little more when r comes
// from Cody-Waite): t as a double, in the plain copy also split into 26 and
// 27 bits (Veltkamp), the rest of r, the corrections sin t - t and cos t -
// 1, and the table's row for c.
struct Expansion {
  const double* row;  // sin c, cos c, -sin c: head and rest each
  double t;
  double t_head;
  double t_tail;
  double t_lo;
  double sin_rest;
  double cos_rest;
};

template <bool kFma>
SYMDIFF_MATH_INLINE Expansion Expand(DoubleDouble r) {
  constexpr double kRound = 0x1.8p52;  // adding it rounds to a whole number
  const double j = (r.hi * tt::kSinCosStep + kRound) - kRound;
  const double t = r.hi - j * (1.0 / tt::kSinCosStep);  // exact
  const double t2 = t * t;
  double t_head = t;
  if constexpr (!kFma) {
    t_head = VeltkampHead(t);
  }
  return {tt::kSinCos[static_cast<int>(j) + tt::kSinCosLimit],
          t,
          t_head,
          t - t_head,
          r.lo,
          t * t2 * (kS3 + t2 * (kS5 + t2 * kS7)),
          t2 * (kC2 + t2 * (kC4 + t2 * kC6))};
}

// a + b t + a (cos t - 1) + b (sin t - t) for the table's values a and b,
// each a head and a rest: sin(c + t) with a = sin c, b = cos c, and
// cos(c + t) with a = cos c, b = -sin c. The head of b times t is exact:
// in the plain copy as the head of b times the head of t plus the rounded
// head of b times the tail of t; with the fused multiply-add as the rounded
// product plus its exact error. Either way the parts after the first are
// below 2^-26 |b t| and take two roundings, as counted in the bound.
// |a| >= |b t| or a = 0. `corrections` is the last two terms as evaluated
// in double, whose size sets most of the error bound.
struct Sum {
  DoubleDouble y;
  double corrections;
};

template <bool kFma>
SYMDIFF_MATH_INLINE Sum Combine(const double* a, const double* b,
                                const Expansion& e) {
  DoubleDouble bt;  // the head of b times t: bt.hi + bt.lo, bt.hi exact
  if constexpr (kFma) {
    const DoubleDouble p = trig::FusedProduct(b[0], e.t);
    bt = {p.hi, p.lo + b[0] * e.t_lo};
  } else {
    bt = {b[0] * e.t_head, b[0] * (e.t_tail + e.t_lo)};
  }
  const DoubleDouble s = FastTwoSum(a[0], bt.hi);
  const double small =
      ((s.lo + a[1]) + bt.lo) + (b[1] * e.t - a[0] * e.t * e.t_lo);
  const double big = (a[0] + a[1]) * e.cos_rest + (b[0] + b[1]) * e.sin_rest;
  return {FastTwoSum(s.hi, small + big), big};
}

// The proven bound of the absolute error of a Combine result.
SYMDIFF_MATH_INLINE double ErrorOf(const Sum& s) {
  return kSinCosError * std::fabs(s.y.hi) +
         kCorrectionError * std::fabs(s.corrections);
}

// sin r for even quadrants, cos r for odd ones, chosen without a branch.
template <bool kFma>
SYMDIFF_MATH_INLINE Sum SinOrCos(const Expansion& e, bool odd) {
  const double* a = e.row + (odd ? 2 : 0);
  return Combine<kFma>(a, a + 2, e);
}

struct Folded {
  Expansion e;
  unsigned quadrant;
};

// The bits of the power of two 2^e, for a normal one.
constexpr std::uint64_t PowerOfTwoBits(int e) {
  return static_cast<std::uint64_t>(1023 + e) << 52;
}

// The common arguments, 2^kTinyExponent <= ax < 2^20, in one integer
// comparison of the bits (their order is that of the positive doubles;
// below the lower end the difference wraps around to a large number): the
// rest, the tiny ones, the large ones, the infinities and NaNs, take their
// own branches.
template <int kTinyExponent>
SYMDIFF_MATH_INLINE bool Moderate(double ax) {
  constexpr std::uint64_t kLow = PowerOfTwoBits(kTinyExponent);
  constexpr std::uint64_t kHigh = PowerOfTwoBits(20);
  return trig::BitsOf(ax) - kLow < kHigh - kLow;
}

template <bool kFma>
SYMDIFF_MATH_INLINE Folded Fold(double ax, bool moderate) {
  const Reduced red = moderate ? ReduceModerate(ax) : ReduceLarge(ax);
  return {Expand<kFma>(red.r), red.quadrant};
}

// y with its sign bit flipped when `negative`, without a branch.
SYMDIFF_MATH_INLINE double WithSign(double y, bool negative) {
  return trig::FromBits(trig::BitsOf(y) ^ (std::uint64_t{negative} << 63));
}

template <bool kFma>
SYMDIFF_MATH_INLINE double SinOf(double x) {
  const double ax = std::fabs(x);
  const bool moderate = Moderate<-26>(ax);
  if (!moderate) [[unlikely]] {
    // |sin x - x| < x^3/6 < 2^-54.5 |x|: x is nearest.
    if (ax < 0x1p-26) return x;
    if (!(ax <= 0x1.fffffffffffffp1023))
      return x != x ? trig::Quiet(x) : trig::DefaultNaN(true);
  }
  const Folded f = Fold<kFma>(ax, moderate);
  // sin(k pi/2 + r) = sin r, cos r, -sin r, -cos r.
  const Sum y = SinOrCos<kFma>(f.e, f.quadrant & 1);
  double result;
  if (trig::RoundWithin(y.y, ErrorOf(y), &result))
    return WithSign(result, (x < 0) != (f.quadrant >= 2));
  return accurate::Sin(x);
}

template <bool kFma>
SYMDIFF_MATH_INLINE double CosOf(double x) {
  const double ax = std::fabs(x);
  const bool moderate = Moderate<-27>(ax);
  if (!moderate) [[unlikely]] {
    // 1 - cos x < x^2/2 < 2^-55: 1 is nearest.
    if (ax < 0x1p-27) return 1.0;
    if (!(ax <= 0x1.fffffffffffffp1023))
      return x != x ? trig::Quiet(x) : trig::DefaultNaN(true);
  }
  const Folded f = Fold<kFma>(ax, moderate);
  // cos(k pi/2 + r) = cos r, -sin r, -cos r, sin r.
  const Sum y = SinOrCos<kFma>(f.e, !(f.quadrant & 1));
  double result;
  if (trig::RoundWithin(y.y, ErrorOf(y), &result))
    return WithSign(result, f.quadrant == 1 || f.quadrant == 2);
  return accurate::Cos(x);
}

template <bool kFma>
SYMDIFF_MATH_INLINE double TanOf(double x) {
  const double ax = std::fabs(x);
  const bool moderate = Moderate<-27>(ax);
  if (!moderate) [[unlikely]] {
    // |tan x - x| < x^3/3 < 2^-55.5 |x|: x is nearest.
    if (ax < 0x1p-27) return x;
    if (!(ax <= 0x1.fffffffffffffp1023))
      return x != x ? trig::Quiet(x) : trig::DefaultNaN(true);
  }
  const Folded f = Fold<kFma>(ax, moderate);
  // tan(k pi/2 + r) = tan r for even k, -1/tan r for odd k.
  const bool odd = f.quadrant & 1;
  const Sum n = SinOrCos<kFma>(f.e, odd);
  const Sum d = SinOrCos<kFma>(f.e, !odd);
  const double reciprocal = 1 / d.y.hi;
  const DoubleDouble y = trig::Divide<kFma>(n.y, d.y, reciprocal);
  // The relative errors of n and d add up, and the quotient's 2^-76:
  // (e_n / |n| + e_d / |d|) |y| with |y| / |n| = 1 / |d|.
  const double ay = std::fabs(y.hi);
  const double e =
      (2 * kSinCosError + 0x1p-76) * ay +
      kCorrectionError *
          (std::fabs(n.corrections) + ay * std::fabs(d.corrections)) *
          std::fabs(reciprocal);
  double result;
  if (trig::RoundWithin(y, e, &result)) return WithSign(result, (x < 0) != odd);
  return accurate::Tan(x);
}

#if defined(SYMDIFF_MATH_FMA_DISPATCH)
SYMDIFF_MATH_TARGET_FMA double SinWithFma(double x) { return SinOf<true>(x); }
SYMDIFF_MATH_TARGET_FMA double CosWithFma(double x) { return CosOf<true>(x); }
SYMDIFF_MATH_TARGET_FMA double TanWithFma(double x) { return TanOf<true>(x); }
const bool kHasFma = DetectFma();
#endif

}  // namespace

double Sin(double x) {
#if defined(__FMA__)
  return SinOf<true>(x);
#elif defined(SYMDIFF_MATH_FMA_DISPATCH)
  return kHasFma ? SinWithFma(x) : SinOf<false>(x);
#else
  return SinOf<false>(x);
#endif
}

double Cos(double x) {
#if defined(__FMA__)
  return CosOf<true>(x);
#elif defined(SYMDIFF_MATH_FMA_DISPATCH)
  return kHasFma ? CosWithFma(x) : CosOf<false>(x);
#else
  return CosOf<false>(x);
#endif
}

double Tan(double x) {
#if defined(__FMA__)
  return TanOf<true>(x);
#elif defined(SYMDIFF_MATH_FMA_DISPATCH)
  return kHasFma ? TanWithFma(x) : TanOf<false>(x);
#else
  return TanOf<false>(x);
#endif
}

}  // namespace symdiff::math
