// asin, acos and atan, correctly rounded to nearest for every double.
//
// Method. atan: a table of atan c at c = j/256 on [0, 1] (j the nearest to
// 256 n/d): atan(n/d) = atan c + atan z, z = (n - c d)/(d + c n), |z| <=
// 2^-9, with the first terms in double-double and the Taylor series of
// atan z - z, to z^9, in double; atan x = pi/2 - atan(1/x) above 1.
// asin and acos: the Taylor series of asin at c = j/256 on [0, 0.7], from a
// table of its coefficients (A + B h in double-double, h^2 .. h^9 in
// double), and above 0.7 the half-angle forms asin a = pi/2 - 2 asin w,
// acos a = 2 asin w, acos(-a) = pi - 2 asin w with w = sqrt((1 - a)/2),
// whose 1 - a is exact, so that the small results near 1 keep their
// relative accuracy; acos x = pi/2 - asin x up to 0.7.
//
// Two steps (Ziv): the result y = hi + lo has a proven relative error below
// kAtanError (kAsinError for asin and acos); when some value within that
// distance of y rounds to another double, the accurate path decides.
//
// Error bound of atan, relative to the exact result: n and d carry at most
// 2^-100, z 2^-101 of n/d beyond that (its absolute error is below 2^-101
// n/d, and atan(n/d) >= 0.78 n/d), the table 2^-106. |atan z - z| <=
// |z|^3/3, at most 2^-19.2 of the result (for j >= 1 the result is at least
// 2^-9 >= |z|), evaluated with at most 4 roundings (2^-51): 2^-70.2; the
// terms dropped (z^11 and z_lo z^4) below 2^-80; the sum of the tail, five
// roundings of parts below 2^-19 |y|: 2^-71. pi/2 - atan adds 2^-103 and
// no cancellation (atan(1/x) <= pi/4). Sum: below 2^-69.5 |y|.
//
// Error bound of asin: the terms of degree 10 and more below 2^-78 of the
// result (checked by the table's script); the head B of 27 bits and its
// rest 2^-80 of B h; the coefficients, rounded, 2^-53 of the rest, which is
// at most 2^-17.7 of the result (a2 h^2 / asin(c - h) at c = 0.7): 2^-70.7;
// its evaluation, five roundings: 2^-68.4; the sum of the small terms and
// the rest, 2^-70.7. Sum: below 2^-67.9 |y|. sqrt((1 - a)/2) carries 2^-100;
// pi/2 - 2 asin w and pi/2 - asin a magnify the error of asin by at most
// 1.03 (above 0.7, where w <= 0.39 and the rest is at most 2^-18.7 of asin
// w, so the bound holds with room) and 0.98; 2 asin w and pi - 2 asin w by
// at most 1.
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
constexpr double kAsinError = 0x1.1p-68;  // 2^-67.9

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

// asin(w) for 0 <= w <= 0.7 and |w_lo| <= 2^-53 w, as the Taylor series
// at the nearest c = j/256: A + B h in double-double (the head of B times
// the head of h is exact), the rest in double (Estrin's scheme).
[[gnu::always_inline]] inline DoubleDouble AsinNear(double w, double w_lo) {
  constexpr double kRound = 0x1.8p52;  // adding it rounds to a whole number
  const double j = (w * tt::kAsinStep + kRound) - kRound;
  const double h = w - j * (1.0 / tt::kAsinStep);  // exact
  const double* row = tt::kAsin[static_cast<int>(j)];
  const double split = h * 134217729.0;  // 2^27 + 1
  const double h_head = split - (split - h);
  const DoubleDouble s = FastTwoSum(row[0], row[2] * h_head);
  const double h2 = h * h;
  const double rest =
      h2 * (((row[4] + row[5] * h) + (row[6] + row[7] * h) * h2) +
            ((row[8] + row[9] * h) + (row[10] + row[11] * h) * h2) * (h2 * h2));
  const double small =
      ((s.lo + row[1]) + row[2] * (h - h_head)) +
      (row[3] * h + ((row[2] + row[3]) + 2 * row[4] * h) * w_lo);
  return FastTwoSum(s.hi, small + rest);
}

// sqrt(z) for 0 < z <= 0.15 as a double-double, relative error below
// 2^-100: the remainder z - s^2 from the halves of s (Veltkamp), whose
// products are exact.
[[gnu::always_inline]] inline DoubleDouble SquareRoot(double z) {
  const double s = std::sqrt(z);
  const double half_reciprocal = 0.5 / z;  // alongside the root
  const double split = s * 134217729.0;
  const double head = split - (split - s);
  const double tail = s - head;
  const double rest = ((z - head * head) - 2 * head * tail) - tail * tail;
  // (z - s^2) / (2 s) = (z - s^2) s / (2 z).
  return FastTwoSum(s, rest * (s * half_reciprocal));
}

// asin of sqrt((1 - a)/2) for 0.7 < a <= 1 (1 - a is exact).
[[gnu::always_inline]] inline DoubleDouble AsinOfHalfVersine(double a) {
  const DoubleDouble w = SquareRoot((1 - a) * 0.5);
  return AsinNear(w.hi, w.lo);
}

DoubleDouble Twice(DoubleDouble a) { return {2 * a.hi, 2 * a.lo}; }

double Rounded(DoubleDouble y, double error, bool negative,
               double (*accurate)(double), double x) {
  double result;
  if (trig::RoundSurely(y, error, &result)) return negative ? -result : result;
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
  return Rounded(y, kAtanError, x < 0, accurate::Atan, x);
}

double Asin(double x) {
  const double a = std::fabs(x);
  // |asin x - x| < x^3/6 < 2^-54.5 |x|: x is nearest.
  if (a < 0x1p-26) return x;
  if (!(a < 1)) {
    if (a == 1) return x < 0 ? -tt::kHalfPiHi : tt::kHalfPiHi;
    return x != x ? x + x : (x - x) / (x - x);
  }
  // asin a = pi/2 - 2 asin(sqrt((1 - a)/2)) above 0.7.
  const DoubleDouble y =
      a <= 0.7 ? AsinNear(a, 0)
               : Add(kHalfPi, Negated(Twice(AsinOfHalfVersine(a))));
  return Rounded(y, kAsinError, x < 0, accurate::Asin, x);
}

double Acos(double x) {
  const double a = std::fabs(x);
  if (!(a < 1)) {
    if (x == 1) return 0.0;
    if (x == -1) return tt::kPiHi;
    return x != x ? x + x : (x - x) / (x - x);
  }
  // acos x = pi/2 - asin x; above 0.7, acos a = 2 asin(sqrt((1 - a)/2))
  // and acos(-a) = pi - acos a.
  DoubleDouble y;
  if (a <= 0.7) {
    const DoubleDouble t = AsinNear(a, 0);
    y = Add(kHalfPi, x < 0 ? t : Negated(t));
  } else {
    const DoubleDouble t = Twice(AsinOfHalfVersine(a));
    y = x < 0 ? Add(kPi, Negated(t)) : t;
  }
  return Rounded(y, kAsinError, false, accurate::Acos, x);
}

}  // namespace symdiff::math
