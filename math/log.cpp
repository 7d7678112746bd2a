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
