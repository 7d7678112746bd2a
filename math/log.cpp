// log and log10, correctly rounded: a table-driven reduction to log1p of an
// argument below 2^-9 (exp_log_core.h), a rounding test, and the accurate
// path for the arguments that the test cannot decide. log10 is log times
// 1/ln(10) in double-double.
#include <limits>

#include "accurate.h"
#include "cr_math.h"
#include "exp_log_core.h"

namespace symdiff::math {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The special arguments: 0, negatives (which give the NaN of domain_nan's
// bits), infinities and NaN, with their result in *special; otherwise the bits
// to reduce (subnormals scaled by 2^52, which *extra_exponent takes back).
bool IsSpecialLogArgument(double x, std::uint64_t domain_nan,
                          std::uint64_t* bits, int* extra_exponent,
                          double* special) {
  *bits = exp_log::BitsOf(x);
  *extra_exponent = 0;
  // Positive normal finite x lies in one unsigned interval of bits.
  if (*bits - 0x0010000000000000 < 0x7FE0000000000000) return false;
  if (x != x) {
    *special = exp_log::Quiet(x);
  } else if (x == 0) {
    *special = -kInfinity;
  } else if (x < 0) {
    *special = exp_log::FromBits(domain_nan);
  } else if (x == kInfinity) {
    *special = x;
  } else {
    *bits = exp_log::BitsOf(x * 0x1p52);
    *extra_exponent = -52;
    return false;
  }
  return true;
}

// log(1 + r) for x = 1 + r within 2^-20 of 1, where the fast result often
// lies too near a rounding boundary for its bound (x - 1 has few bits, so
// r - r^2/2 nearly is a double or a midpoint): the series to r^7 in three
// doubles, error below 2^-130 |r|, rounded exactly. False where even that
// cannot decide, or the result is a power of two.
template <bool kFma>
SYMDIFF_MATH_NOINLINE bool LogNearOne(double x, double* out) {
  const double r = x - 1.0;  // exact (Sterbenz), |r| >= 2^-53 as x != 1
  // r^2 = sq exactly; r^3 = p + r sq.lo, the last below 2^-53 r^3 and
  // rounded (2^-146 |r|); r^3/3 = q0 + q1, q0 rounded and its remainder
  // exact, q1's roundings 2^-146 |r|; r^4/4 from sq.hi^2 exactly and the
  // cross term rounded (2^-165 |r|); r^5/5, r^6/6 and r^7/7 in doubles
  // (2^-133.7 |r| for the first); the rest below 2^-143 |r|.
  const DoubleDouble sq = exp_log::ExactSquare<kFma>(r);
  const DoubleDouble p = exp_log::ExactProduct<kFma>(r, sq.hi);
  const double p_rest = exp_log::MulAdd<kFma>(r, sq.lo, p.lo);
  const double q0 = p.hi / 3.0;
  const DoubleDouble three_q0 = exp_log::ExactProduct<kFma>(3.0, q0);
  const double q1 = (((p.hi - three_q0.hi) - three_q0.lo) + p_rest) / 3.0;
  const DoubleDouble r4 = exp_log::ExactSquare<kFma>(sq.hi);
  const double r4_lo = exp_log::MulAdd<kFma>(2.0 * sq.hi, sq.lo, r4.lo);
  const double r5 = p.hi * sq.hi;
  const double tail = r5 * (0.2 + r * (-1.0 / 6 + r * (1.0 / 7)));
  // The sum: r - sq.hi/2 and q0 - r4.hi/4 exactly, then the small terms
  // (each below 2^-74 |r|) with roundings below 2^-134 |r|, kept apart
  // from the larger by exact sums, renormalised to n0 + o0 + o1.
  const DoubleDouble a = TwoSum(r, -0.5 * sq.hi);
  const DoubleDouble c = TwoSum(q0, -0.25 * r4.hi);
  const DoubleDouble e = TwoSum(c.hi, a.lo);
  const double small = (((q1 - 0.25 * r4_lo) + (c.lo + e.lo)) + tail);
  const DoubleDouble g = TwoSum(-0.5 * sq.lo, small);
  const DoubleDouble n = FastTwoSum(a.hi, e.hi);
  const DoubleDouble u = TwoSum(n.lo, g.hi);
  const DoubleDouble n2 = FastTwoSum(n.hi, u.hi);
  const DoubleDouble o = TwoSum(n2.lo, u.lo + g.lo);
  // |o.hi| is at most half an ulp H of n2.hi (a hair more at most). Below
  // it the value is at least 2^-108 |r| from the midpoint; otherwise its
  // side of the midpoint n2.hi +- H is the sign of d = |o.hi| - H (exact) +-
  // o.lo, unless within the error (d's rounding keeps its sign, and the
  // test takes twice the error to cover d's relative 2^-53).
  const std::uint64_t bits = exp_log::BitsOf(n2.hi);
  if ((bits & ((std::uint64_t{1} << 52) - 1)) == 0) return false;
  const double half_ulp =
      exp_log::FromBits(bits & (std::uint64_t{0x7FF} << 52)) * 0x1p-53;
  const double away = exp_log::Abs(o.hi);
  if (away < half_ulp) {
    *out = n2.hi;
    return true;
  }
  const double d = (away - half_ulp) + (o.hi > 0 ? o.lo : -o.lo);
  if (exp_log::Abs(d) <= exp_log::Abs(r) * 0x1p-129) return false;
  *out = d > 0 ? n2.hi + (o.hi > 0 ? 2.0 : -2.0) * half_ulp : n2.hi;
  return true;
}

template <bool kFma>
SYMDIFF_MATH_INLINE double LogOf(double x) {
  std::uint64_t bits;
  int extra_exponent;
  double result;
  if (IsSpecialLogArgument(x, exp_log::kNegativeNaNBits, &bits, &extra_exponent,
                           &result))
    return result;
  const exp_log::LogResult l = exp_log::LogParts<kFma>(bits, extra_exponent);
  if (exp_log::RoundsSurely(
          l.hi, l.lo, exp_log::TestBound(l.hi, exp_log::kLogError), &result)) {
    return result;
  }
  if (exp_log::Abs(x - 1.0) <= 0x1p-20 && LogNearOne<kFma>(x, &result)) {
    return result;
  }
  return accurate::Log(x);
}

template <bool kFma>
SYMDIFF_MATH_INLINE double Log10Of(double x) {
  std::uint64_t bits;
  int extra_exponent;
  double result;
  if (IsSpecialLogArgument(x, exp_log::kPositiveNaNBits, &bits, &extra_exponent,
                           &result))
    return result;
  const exp_log::LogResult l = exp_log::LogParts<kFma>(bits, extra_exponent);
  // log(x) normalised times 1/ln(10) = Ih + Il: the terms left out and the
  // roundings of the cross products are near 2^-105 of the product, the
  // constant's two parts err by 2^-107, so 2^-100 covers them; log's own
  // relative error carries over. p.hi + lo is normalised but for 2^-50.
  const DoubleDouble ln = FastTwoSum(l.hi, l.lo);
  const DoubleDouble p =
      exp_log::ExactProduct<kFma>(ln.hi, exp_log::kInvLn10Hi);
  const double lo = p.lo + exp_log::MulAdd<kFma>(ln.hi, exp_log::kInvLn10Lo,
                                                 ln.lo * exp_log::kInvLn10Hi);
  if (exp_log::RoundsSurely(
          p.hi, lo, exp_log::TestBound(p.hi, exp_log::kLogError + 0x1p-100),
          &result)) {
    return result;
  }
  return accurate::Log10(x);
}

#if defined(SYMDIFF_MATH_FMA_DISPATCH)
SYMDIFF_MATH_TARGET_FMA double LogWithFma(double x) { return LogOf<true>(x); }
SYMDIFF_MATH_TARGET_FMA double Log10WithFma(double x) {
  return Log10Of<true>(x);
}
const bool kHasFma = exp_log::DetectFma();
#endif

}  // namespace

double Log(double x) {
#if defined(__FMA__)
  return LogOf<true>(x);
#elif defined(SYMDIFF_MATH_FMA_DISPATCH)
  return kHasFma ? LogWithFma(x) : LogOf<false>(x);
#else
  return LogOf<false>(x);
#endif
}

double Log10(double x) {
#if defined(__FMA__)
  return Log10Of<true>(x);
#elif defined(SYMDIFF_MATH_FMA_DISPATCH)
  return kHasFma ? Log10WithFma(x) : Log10Of<false>(x);
#else
  return Log10Of<false>(x);
#endif
}

}  // namespace symdiff::math
