// Helpers shared by the trigonometric functions and their inverses: the
// quotient of two double-doubles and the rounding test of the two-step
// evaluation.
#ifndef SYMDIFF_MATH_TRIG_COMMON_H_
#define SYMDIFF_MATH_TRIG_COMMON_H_

#include <cmath>

#include "double_double.h"

namespace symdiff::math::trig {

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

// Rounds y = hi + lo to the nearest double when every value within
// `error` * |y| of it rounds to the same one; false otherwise. error is the
// proven relative error bound of y. The margin of 2^-20 * error covers the
// roundings of the test's own two sums (below 2^-105 |y|).
inline bool RoundSurely(DoubleDouble y, double error, double* result) {
  const double e = error * 0x1.00001p0 * std::fabs(y.hi);
  const double below = y.hi + (y.lo - e);
  const double above = y.hi + (y.lo + e);
  if (below != above) return false;
  *result = below;
  return true;
}

}  // namespace symdiff::math::trig

#endif  // SYMDIFF_MATH_TRIG_COMMON_H_
