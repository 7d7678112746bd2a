// Helpers shared by the trigonometric functions and their inverses: the bits
// of a double, the NaNs they return, the exact product by the fused
// multiply-add, the quotient of two double-doubles and the rounding test of
// the two-step evaluation.
#ifndef SYMDIFF_MATH_TRIG_COMMON_H_
#define SYMDIFF_MATH_TRIG_COMMON_H_

#include <cmath>
#include <cstdint>
#include <cstring>

#include "bits.h"
#include "double_double.h"
#include "fma_dispatch.h"

namespace symdiff::math::trig {

using math::BitsOf;
using math::FromBits;

// The NaNs as the reports have always printed them, made from bits (the
// NaNs of arithmetic differ between machines): a NaN argument comes back
// quieted with its sign and payload; sin, cos and tan of an infinity give
// the negative default NaN, asin and acos out of [-1, 1] the positive one.
inline double Quiet(double nan) {
  return FromBits(BitsOf(nan) | (std::uint64_t{1} << 51));
}
inline double DefaultNaN(bool negative) {
  return FromBits(negative ? 0xFFF8000000000000 : 0x7FF8000000000000);
}

using math::FusedProduct;

// (n.hi + n.lo) / (d.hi + d.lo), d != 0, relative error below 2^-76 (the
// small terms' roundings), with `reciprocal` = 1 / d.hi as computed. Plain:
// q, the product of n.hi and the reciprocal cut to 26 bits, times the halves
// of d.hi (Veltkamp) is exact, so is n.hi - q * head(d.hi) (Sterbenz), and
// the remainder divided by d comes from the same reciprocal. With the fused
// multiply-add: q = n.hi * reciprocal, q * d.hi exactly as p + p_lo, n.hi -
// p exact (Sterbenz), the remainder (below 2^-50 |n|) rounding by 2^-103 of
// the quotient at most.
template <bool kFma>
SYMDIFF_MATH_INLINE DoubleDouble Divide(DoubleDouble n, DoubleDouble d,
                                        double reciprocal) {
  if constexpr (kFma) {
    const double q = n.hi * reciprocal;
    const DoubleDouble p = FusedProduct(q, d.hi);
    const double rest = (((n.hi - p.hi) - p.lo) + n.lo) - q * d.lo;
    return FastTwoSum(q, rest * reciprocal);
  } else {
    const double q = VeltkampHead(n.hi * reciprocal);
    const double d_head = VeltkampHead(d.hi);
    const double rest =
        (((n.hi - q * d_head) - q * (d.hi - d_head)) + n.lo) - q * d.lo;
    return FastTwoSum(q, rest * reciprocal);
  }
}

// Rounds y = hi + lo to the nearest double when every value within e of
// it rounds to the same one; false otherwise. e is a proven bound of the
// absolute error of y, at least 2^-80 |hi| in every use, and has a margin of
// 2^-20 e for the roundings of the test's own sums lo +- e: at most
// 2^-53 (|lo| + e), below 2^-103 |hi| + 2^-53 e where y is left
// unnormalised with |lo| <= 2^-50 |hi|, and below 2^-105 |hi| + 2^-53 e
// otherwise.
SYMDIFF_MATH_INLINE bool RoundWithin(DoubleDouble y, double e, double* result) {
  const double margin = e * 0x1.00001p0;
  const double below = y.hi + (y.lo - margin);
  const double above = y.hi + (y.lo + margin);
  if (below != above) return false;
  *result = below;
  return true;
}

}  // namespace symdiff::math::trig

#endif  // SYMDIFF_MATH_TRIG_COMMON_H_
