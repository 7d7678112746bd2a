// pow, correctly rounded: exp(y log|x|) with log|x| in double-double
// (its error bound follows the argument), y log|x| as an exact product plus
// a correction, exp of that double-double argument, a rounding test, and
// the accurate path for the arguments that the test cannot decide. Results
// that are doubles pass the test; results exactly halfway between two
// doubles never do, and go to the accurate path.
#include <cstdint>
#include <limits>

#include "accurate.h"
#include "cr_math.h"
#include "exp_log_core.h"

namespace symdiff::math {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

enum class Parity { kNotWhole, kOdd, kEven };

// Whether finite y is a whole number, and if so odd or even.
Parity ParityOf(double y) {
  const std::uint64_t bits = exp_log::BitsOf(y);
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  if (exponent < 0) return Parity::kNotWhole;  // 0 < |y| < 1
  if (exponent > 52) return Parity::kEven;     // |y| >= 2^53
  const std::uint64_t mant =
      (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int fraction_bits = 52 - exponent;
  if (mant & ((std::uint64_t{1} << fraction_bits) - 1)) {
    return Parity::kNotWhole;
  }
  return (mant >> fraction_bits) & 1 ? Parity::kOdd : Parity::kEven;
}

// Whether ax^n, n whole and positive, is a product of few enough bits to be
// found exactly: ax = m 2^e with m odd, m^n below 2^127 in whole-number
// arithmetic, then rounded once (ties to even). This decides the results
// that lie exactly halfway between two doubles, such as 3^34, which no
// rounding test can. Normal results only; false otherwise.
SYMDIFF_MATH_NOINLINE bool ExactWholePower(double ax, double y, double* out) {
  if (!(y <= 127) || ParityOf(y) == Parity::kNotWhole) return false;
  const std::uint64_t bits = exp_log::BitsOf(ax);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0) return false;  // subnormal bases give no normal result here
  std::uint64_t m =
      (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  int e = biased - 1075;
  const int zeros = __builtin_ctzll(m);
  m >>= zeros;
  e += zeros;
  const int n = static_cast<int>(y);
  const int m_bits = 64 - __builtin_clzll(m);
  if (m_bits * n > 127) return false;
  __extension__ using Wide = unsigned __int128;
  Wide power = 1;
  for (int i = 0; i < n; ++i) power *= m;
  // Round power to 53 bits, ties to even.
  int shift = 0;
  while ((power >> shift) >= (Wide{1} << 53)) ++shift;
  Wide kept = power >> shift;
  if (shift > 0) {
    const Wide rest = power & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && (kept & 1))) ++kept;
  }
  const long exponent = static_cast<long>(e) * n + shift;
  // 1 <= kept <= 2^53: kept * 2^exponent is then a normal double, exactly.
  if (exponent < -1022 || exponent > 1024 - 54) return false;
  const double k = static_cast<double>(static_cast<std::uint64_t>(kept));
  *out = k * exp_log::PowerOfTwo(static_cast<int>(exponent));
  return true;
}

// pow for x or y infinite or x zero (y neither 0 nor NaN, x not NaN).
double PowOfInfinityOrZero(double x, double y) {
  if (y == kInfinity || y == -kInfinity) {
    const double ax = exp_log::Abs(x);
    if (ax == 1) return 1.0;
    return (ax < 1) == (y > 0) ? 0.0 : kInfinity;
  }
  const bool odd = ParityOf(y) == Parity::kOdd;
  const bool negative = exp_log::BitsOf(x) >> 63 && odd;
  // x = +-0 or +-inf: the magnitude is 0 or inf depending on whether x is
  // large and y positive alike.
  const bool large = (x != 0) == (y > 0);
  const double magnitude = large ? kInfinity : 0.0;
  return negative ? -magnitude : magnitude;
}

// y (hi + lo) as zh + zl with |zl| <= ulp(zh) (1 + 2^-50): with the fused
// multiply-add both products exactly, then one exact sum of the heads
// (|y lo| <= 2^-18 |y hi|); without it the log normalised first, then one
// exact product and y lo rounded.
template <bool kFma>
SYMDIFF_MATH_INLINE DoubleDouble ProductWithLog(double y,
                                                const exp_log::LogResult& l) {
  if constexpr (kFma) {
    const DoubleDouble p = exp_log::ExactProduct<true>(y, l.hi);
    const DoubleDouble q = exp_log::ExactProduct<true>(y, l.lo);
    const DoubleDouble s = FastTwoSum(p.hi, q.hi);
    return {s.hi, s.lo + (p.lo + q.lo)};
  } else {
    const DoubleDouble ln = FastTwoSum(l.hi, l.lo);
    const DoubleDouble p = exp_log::ExactProduct<false>(y, ln.hi);
    return FastTwoSum(p.hi, p.lo + y * ln.lo);
  }
}

// ax^y for positive normal ax (bits its bits, or those of ax 2^52 with
// extra_exponent -52) and 2^-1074 <= |y| < 2^63.
template <bool kFma>
SYMDIFF_MATH_INLINE double PowOfNormal(double ax, std::uint64_t bits,
                                       int extra_exponent, double y) {
  const exp_log::LogResult l = exp_log::LogParts<kFma>(bits, extra_exponent);
  // z = y log(ax) = zh + zl errs by |y| (2^-50 |cubic| + 2^-82 |hi|),
  // plus the roundings of y*lo and of the sum (2^-105 |z| each), plus
  // 2^-1000 should the product's low part underflow: below 2^-50 |y cubic|
  // + 2^-81 |zh| + 2^-1000.
  const DoubleDouble z = ProductWithLog<kFma>(y, l);
  if (z.hi > 709.8) return kInfinity;
  if (z.hi < -745.2) return 0.0;
  // exp(z + d) = exp(z) (1 + d (1 + 2^-40)) for |d| <= 2^-40, and exp's own
  // relative error adds; 0x1.0001p-50 covers 2^-50 (1 + 2^-40).
  const double err_rel = exp_log::MulAdd<kFma>(
      exp_log::Abs(z.hi), 0x1p-81,
      exp_log::MulAdd<kFma>(exp_log::Abs(y * l.cubic), 0x1.0001p-50,
                            exp_log::kExpError + 0x1p-1000));
  const exp_log::ScaledResult v = exp_log::ExpScaled<kFma, true>(z.hi, z.lo);
  double result;
  if (exp_log::FinishScaled(v, err_rel, &result)) return result;
  if (y > 0 && ExactWholePower(ax, y, &result)) return result;
  return accurate::Pow(ax, y);
}

// ax^y for finite positive ax and finite y other than 0.
template <bool kFma>
double PowOfPositive(double ax, double y) {
  if (ax == 1) return 1.0;  // reached from x = -1
  // From |y| >= 2^63 on, |y log ax| >= 2^63 * 2^-53: past overflow both
  // ways.
  if (exp_log::Abs(y) >= 0x1p63) return (ax < 1) == (y > 0) ? 0.0 : kInfinity;
  const std::uint64_t bits = exp_log::BitsOf(ax);
  if (bits < 0x0010000000000000) {
    return PowOfNormal<kFma>(ax, exp_log::BitsOf(ax * 0x1p52), -52, y);
  }
  return PowOfNormal<kFma>(ax, bits, 0, y);
}

// pow for what PowOf does not take straight to PowOfNormal.
template <bool kFma>
SYMDIFF_MATH_NOINLINE double PowOfOther(double x, double y) {
  if (y == 0 || x == 1) return 1.0;  // even for NaN
  // A NaN base comes back quieted, its sign cleared by an odd exponent; a
  // NaN exponent comes back quieted.
  if (x != x) {
    const double q = exp_log::Quiet(x);
    return y == y && exp_log::Abs(y) != kInfinity && ParityOf(y) == Parity::kOdd
               ? exp_log::FromBits(exp_log::BitsOf(q) &
                                   ~(std::uint64_t{1} << 63))
               : q;
  }
  if (y != y) return exp_log::Quiet(y);
  const double ax = exp_log::Abs(x);
  if (ax == kInfinity || exp_log::Abs(y) == kInfinity || x == 0) {
    return PowOfInfinityOrZero(x, y);
  }
  if (x > 0) return PowOfPositive<kFma>(ax, y);
  // A negative base: whole exponents only, the sign from their parity.
  switch (ParityOf(y)) {
    case Parity::kNotWhole:
      return exp_log::FromBits(exp_log::kNegativeNaNBits);
    case Parity::kOdd:
      return -PowOfPositive<kFma>(ax, y);
    case Parity::kEven:
      return PowOfPositive<kFma>(ax, y);
  }
  return 0.0;  // not reached: the switch covers every parity
}

// The common case first: x positive and normal, 2^-64 <= |y| < 2^62.
template <bool kFma>
SYMDIFF_MATH_INLINE double PowOf(double x, double y) {
  const std::uint64_t bits = exp_log::BitsOf(x);
  const std::uint64_t y_exponent = (exp_log::BitsOf(y) >> 52) & 0x7FF;
  if (bits - 0x0010000000000000 < 0x7FE0000000000000 &&
      y_exponent - (1023 - 64) < 64 + 62) {
    return PowOfNormal<kFma>(x, bits, 0, y);
  }
  return PowOfOther<kFma>(x, y);
}

#if defined(SYMDIFF_MATH_FMA_DISPATCH)
SYMDIFF_MATH_TARGET_FMA double PowWithFma(double x, double y) {
  return PowOf<true>(x, y);
}
const bool kHasFma = exp_log::DetectFma();
#endif

}  // namespace

double Pow(double x, double y) {
#if defined(__FMA__)
  return PowOf<true>(x, y);
#elif defined(SYMDIFF_MATH_FMA_DISPATCH)
  return kHasFma ? PowWithFma(x, y) : PowOf<false>(x, y);
#else
  return PowOf<false>(x, y);
#endif
}

}  // namespace symdiff::math
