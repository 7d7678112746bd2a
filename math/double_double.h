// Error-free transformations and double-double arithmetic: a value held as
// the unevaluated sum hi + lo of two doubles, |lo| <= ulp(hi)/2.
//
// TwoProduct is exact with or without a fused multiply-add (Dekker's split
// where the target has none), so the bits are the same in every build. The
// folder is compiled with -ffp-contract=off: a contracted a*b+c would break
// these identities.
#ifndef SYMDIFF_MATH_DOUBLE_DOUBLE_H_
#define SYMDIFF_MATH_DOUBLE_DOUBLE_H_

#include <cmath>

namespace symdiff::math {

struct DoubleDouble {
  double hi;
  double lo;
};

// a + b exactly, for |a| >= |b| or a == 0 (Dekker).
inline DoubleDouble FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly, whatever their order (Knuth).
inline DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// The head of Veltkamp's split of a into halves of 26 and 27 bits: a's
// leading 26 bits, so that a - head is exact and the products of heads and
// tails are exact too.
inline double VeltkampHead(double a) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double c = kSplitter * a;
  return c - (c - a);
}

// a * b exactly, unless it overflows or underflows.
inline DoubleDouble TwoProduct(double a, double b) {
  const double p = a * b;
#if defined(__FMA__)
  return {p, std::fma(a, b, -p)};
#else
  const double ah = VeltkampHead(a);
  const double al = a - ah;
  const double bh = VeltkampHead(b);
  const double bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
#endif
}

// (a.hi + a.lo) * (b.hi + b.lo), relative error below 2^-102.
inline DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble p = TwoProduct(a.hi, b.hi);
  return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

}  // namespace symdiff::math

#endif  // SYMDIFF_MATH_DOUBLE_DOUBLE_H_
