// Helpers shared by the trigonometric functions and their inverses: the
// quotient of two double-doubles and the rounding test of the two-step
// evaluation.
#ifndef SYMDIFF_MATH_TRIG_COMMON_H_
#define SYMDIFF_MATH_TRIG_COMMON_H_

#include <cmath>
#include <cstdint>
#include <cstring>

#include "double_double.h"

namespace symdiff::math::trig {

// The bits of a double and back (std::bit_cast is missing from some of the
// standard libraries the project builds with).
inline std::uint64_t BitsOf(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

inline double FromBits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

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

// (n.hi + n.lo) / (d.hi + d.lo), d != 0, relative error below 2^-102: the
// first quotient's remainder n - q1 * d is formed exactly but for the
// rounding of its small terms, then multiplied by the reciprocal of d.hi
// (computed alongside q1, its 2^-53 weighs on the remainder only).
inline DoubleDouble Divide(DoubleDouble n, DoubleDouble d) {
  const double q1 = n.hi / d.hi;
  const double reciprocal = 1 / d.hi;
  const DoubleDouble p = TwoProduct(q1, d.hi);
  const double rest = (((n.hi - p.hi) - p.lo) + n.lo) - q1 * d.lo;
  return FastTwoSum(q1, rest * reciprocal);
}

// c * a exactly, as the unnormalised sum hi + lo, for c with at most 9
// significant bits (j/256): a is split into 44 and 9 bits (Veltkamp), and
// c times either part is exact.
inline DoubleDouble ProductByShort(double c, double a) {
  const double split = a * 513.0;  // 2^9 + 1
  const double head = split - (split - a);
  return {c * head, c * (a - head)};
}

// Rounds y = hi + lo to the nearest double when every value within e of
// it rounds to the same one; false otherwise. e is a proven bound of the
// absolute error of y, and has a margin of 2^-20 e for the roundings of
// the test's own two sums (below 2^-105 |y|).
inline bool RoundWithin(DoubleDouble y, double e, double* result) {
  const double margin = e * 0x1.00001p0;
  const double below = y.hi + (y.lo - margin);
  const double above = y.hi + (y.lo + margin);
  if (below != above) return false;
  *result = below;
  return true;
}

// The same for a relative error bound `error`.
inline bool RoundSurely(DoubleDouble y, double error, double* result) {
  return RoundWithin(y, error * std::fabs(y.hi), result);
}

}  // namespace symdiff::math::trig

#endif  // SYMDIFF_MATH_TRIG_COMMON_H_
