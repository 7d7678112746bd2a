// asin, acos and atan, correctly rounded to nearest for every double.
//
// Method. Every case comes down to atan(n/d) with 0 <= n <= d, n and d
// double-doubles: atan x directly (n = |x|, d = 1) or as pi/2 - atan(1/x);
// asin and acos as the angle of the point (x, sqrt(1 - x^2)) on the unit
// circle, so that near +-1, where the results are small or close to pi, the
// quotient is the small one and keeps its relative accuracy. The square root
// is formed from (1 - x)(1 + x), exact but for its last rounding, where x is
// near 1. Then a table of atan c at c = j/256 (j the nearest to 256 n/d):
// atan(n/d) = atan c + atan z, z = (n - c d)/(d + c n), |z| <= 2^-9, with
// the first terms in double-double and the Taylor series of atan z - z, to
// z^9, in double.
//
// Two steps (Ziv): the result y = hi + lo has a proven relative error below
// kAtanError; when some value within that distance of y rounds to another
// double, the accurate path decides.
//
// Error bound of the fast path, relative to the exact result: n and d carry
// at most 2^-100, z 2^-101 of n/d beyond that (its absolute error is below
// 2^-101 n/d, and atan(n/d) >= 0.78 n/d), the table 2^-106. |atan z - z| <=
// |z|^3/3, at most 2^-19.2 of the result (for j >= 1 the result is at least
// 2^-9 >= |z|), evaluated with at most 4 roundings (2^-51): 2^-70.2;
// the terms dropped (z^11 and z_lo z^4) below 2^-80; the sum of the tail,
// five roundings of parts below 2^-19 |y|: 2^-71. pi/2 - atan or pi -
// atan adds 2^-103 and no cancellation (atan(n/d) <= pi/4). Sum: below
// 2^-69.5 |y|; the constant below rounds it up.
#include <cmath>

#include "accurate.h"
#include "cr_math.h"
#include "double_double.h"
#include "trig_common.h"
#include "trig_tables.h"

namespace symdiff::math {
namespace {

namespace tt = trig_tables;

constexpr double kAtanError = 0x1.7p-70;  // 2^-69.4

// Taylor coefficients of atan z - z.
constexpr double kA3 = -1.0 / 3;
constexpr double kA5 = 1.0 / 5;
constexpr double kA7 = -1.0 / 7;
constexpr double kA9 = 1.0 / 9;

constexpr DoubleDouble kHalfPi = {tt::kHalfPiHi, tt::kHalfPiLo};
constexpr DoubleDouble kPi = {tt::kPiHi, tt::kPiLo};

DoubleDouble Negated(DoubleDouble a) { return {-a.hi, -a.lo}; }

// atan(c + ...) = atan c + atan z, c = j/256, |z| <= 2^-9 about.
[[gnu::always_inline]] inline DoubleDouble AtanNear(int j, DoubleDouble z) {
  const double z2 = z.hi * z.hi;
  const double rest = z.hi * z2 * (kA3 + z2 * (kA5 + z2 * (kA7 + z2 * kA9)));
  const double* a = tt::kAtan[j];
  const DoubleDouble s = FastTwoSum(a[0], z.hi);  // atan c >= |z| or c = 0
  return FastTwoSum(s.hi, (((s.lo + z.lo) + a[1]) - z2 * z.lo) + rest);
}

// atan(n/d) for 0 <= n.hi <= d.hi, v an approximation of n.hi / d.hi to
// within 2^-50 of it.
[[gnu::always_inline]] inline DoubleDouble AtanOfRatio(DoubleDouble n,
                                                       DoubleDouble d,
                                                       double v) {
  const int j = static_cast<int>(v * tt::kAtanStep + 0.5);
  if (j == 0) return AtanNear(0, trig::Divide(n, d));
  const double c = j * (1.0 / tt::kAtanStep);
  // n - c d and d + c n, each to 2^-106 of n or d.
  const DoubleDouble cd = trig::ProductByShort(c, d.hi);
  const DoubleDouble top1 = TwoSum(n.hi, -cd.hi);
  const DoubleDouble top =
      TwoSum(top1.hi, top1.lo + ((n.lo - cd.lo) - c * d.lo));
  const DoubleDouble cn = trig::ProductByShort(c, n.hi);
  const DoubleDouble bottom1 = FastTwoSum(d.hi, cn.hi);
  const DoubleDouble bottom =
      FastTwoSum(bottom1.hi, bottom1.lo + ((d.lo + cn.lo) + c * n.lo));
  return AtanNear(j, trig::Divide(top, bottom));
}

// atan u for 0 <= u <= 1: n = u and d = 1, so that n - c d is exact.
[[gnu::always_inline]] inline DoubleDouble AtanOfSmall(double u) {
  const int j = static_cast<int>(u * tt::kAtanStep + 0.5);
  if (j == 0) return AtanNear(0, DoubleDouble{u, 0});
  const double c = j * (1.0 / tt::kAtanStep);
  const DoubleDouble cu = trig::ProductByShort(c, u);
  const DoubleDouble bottom1 = FastTwoSum(1, cu.hi);
  const DoubleDouble bottom = FastTwoSum(bottom1.hi, bottom1.lo + cu.lo);
  return AtanNear(j, trig::Divide(DoubleDouble{u - c, 0}, bottom));
}

// sqrt(1 - a^2) for 0 <= a < 1, relative error below 2^-100, and an
// approximation of a / sqrt(1 - a^2) to 2^-51.
struct Cosine {
  DoubleDouble s;
  double ratio;
};

[[gnu::always_inline]] inline Cosine SqrtOneMinusSquare(double a) {
  DoubleDouble d;
  if (a >= 0.5) {
    const double w = 1 - a;                     // exact
    const DoubleDouble sum = FastTwoSum(1, a);  // 1 + a, exact
    const DoubleDouble p = TwoProduct(w, sum.hi);
    d = FastTwoSum(p.hi, p.lo + w * sum.lo);
  } else {
    const DoubleDouble square = TwoProduct(a, a);
    const DoubleDouble m = FastTwoSum(1, -square.hi);
    d = FastTwoSum(m.hi, m.lo - square.lo);
  }
  const double s = std::sqrt(d.hi);
  const double half_reciprocal = 0.5 / d.hi;  // alongside the root
  const DoubleDouble s2 = TwoProduct(s, s);
  // (d - s^2) / (2 s) = (d - s^2) s / (2 d).
  const double rest = ((d.hi - s2.hi) - s2.lo) + d.lo;
  return {FastTwoSum(s, rest * (s * half_reciprocal)),
          a * s * (2 * half_reciprocal)};
}

double Rounded(DoubleDouble y, bool negative, double (*accurate)(double),
               double x) {
  double result;
  if (trig::RoundSurely(y, kAtanError, &result))
    return negative ? -result : result;
  return accurate(x);
}

}  // namespace

double Atan(double x) {
  const double u = std::fabs(x);
  // |atan x - x| < x^3/3 < 2^-55.5 |x|: x is nearest.
  if (u < 0x1p-27) return x;
  if (!(u <= 0x1p54)) {
    if (x != x) return x + x;
    // pi/2 - atan u < 2^-54: within half an ulp of the double nearest pi/2.
    return x < 0 ? -tt::kHalfPiHi : tt::kHalfPiHi;
  }
  DoubleDouble y;
  if (u <= 1) {
    y = AtanOfSmall(u);
  } else {
    // atan u = pi/2 - atan(1/u).
    y = Add(kHalfPi, Negated(AtanOfRatio(DoubleDouble{1, 0}, DoubleDouble{u, 0},
                                         1 / u)));
  }
  return Rounded(y, x < 0, accurate::Atan, x);
}

double Asin(double x) {
  const double a = std::fabs(x);
  // |asin x - x| < x^3/6 < 2^-54.5 |x|: x is nearest.
  if (a < 0x1p-26) return x;
  if (!(a < 1)) {
    if (a == 1) return x < 0 ? -tt::kHalfPiHi : tt::kHalfPiHi;
    return x != x ? x + x : (x - x) / (x - x);
  }
  const Cosine c = SqrtOneMinusSquare(a);
  // asin a = atan(a/s) = pi/2 - atan(s/a).
  const DoubleDouble y =
      a <= c.s.hi
          ? AtanOfRatio(DoubleDouble{a, 0}, c.s, c.ratio)
          : Add(kHalfPi,
                Negated(AtanOfRatio(c.s, DoubleDouble{a, 0}, c.s.hi / a)));
  return Rounded(y, x < 0, accurate::Asin, x);
}

double Acos(double x) {
  const double a = std::fabs(x);
  if (!(a < 1)) {
    if (x == 1) return 0.0;
    if (x == -1) return tt::kPiHi;
    return x != x ? x + x : (x - x) / (x - x);
  }
  const Cosine c = SqrtOneMinusSquare(a);
  // acos a = atan(s/a) = pi/2 - atan(a/s); acos(-a) = pi - acos a.
  DoubleDouble y;
  if (c.s.hi <= a) {
    const DoubleDouble t = AtanOfRatio(c.s, DoubleDouble{a, 0}, c.s.hi / a);
    y = x < 0 ? Add(kPi, Negated(t)) : t;
  } else {
    const DoubleDouble t = AtanOfRatio(DoubleDouble{a, 0}, c.s, c.ratio);
    y = Add(kHalfPi, x < 0 ? t : Negated(t));
  }
  return Rounded(y, false, accurate::Acos, x);
}

}  // namespace symdiff::math
