// exp, correctly rounded: Tang's table-driven method with 2^(j/256) in
// double-double (exp_log_core.h), a rounding test, and the accurate path
// for the arguments that the test cannot decide.
#include "accurate.h"
#include "cr_math.h"
#include "exp_log_core.h"

namespace symdiff::math {
namespace {

template <bool kFma>
SYMDIFF_MATH_INLINE double ExpOf(double x) {
  // exp(709.8) is past the largest double, exp(-745.2) below half the
  // smallest subnormal; between them the scaled result rounds itself to
  // +inf or to the subnormals. NaN returns itself, quiet.
  if (!(x <= 709.8)) return x != x ? exp_log::Quiet(x) : 0x1p1023 * 2.0;
  if (x < -745.2) return 0.0;
  const exp_log::ScaledResult v = exp_log::ExpScaled<kFma, false>(x, 0.0);
  double result;
  if (exp_log::FinishScaled(v, exp_log::kExpError, &result)) return result;
  return accurate::Exp(x);
}

#if defined(SYMDIFF_MATH_FMA_DISPATCH)
SYMDIFF_MATH_TARGET_FMA double ExpWithFma(double x) { return ExpOf<true>(x); }
const bool kHasFma = exp_log::DetectFma();
#endif

}  // namespace

double Exp(double x) {
#if defined(__FMA__)
  return ExpOf<true>(x);
#elif defined(SYMDIFF_MATH_FMA_DISPATCH)
  return kHasFma ? ExpWithFma(x) : ExpOf<false>(x);
#else
  return ExpOf<false>(x);
#endif
}

}  // namespace symdiff::math
