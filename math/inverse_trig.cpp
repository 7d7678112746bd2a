// asin, acos and atan, correctly rounded to nearest for every double.
//
// Method. Tables of the Taylor series of asin at c = j/256 on [0, 0.7] and
// of atan at c = j/256 on [0, 1], written by the table script: f(c + h) =
// A + B h + a2 h^2 + ... + a9 h^9 with |h| <= 2^-9, A + B h in
// double-double, the rest in double (as in Tang's table-driven methods,
// with a series per point in place of one polynomial). atan x = pi/2 -
// atan(1/x) above 1, 1/x as a double-double; asin and acos above 0.7 by
// the half-angle forms asin a = pi/2 - 2 asin w, acos a = 2 asin w and
// acos(-a) = pi - 2 asin w, w = sqrt((1 - a)/2), whose 1 - a is exact, so
// that the small results near 1 keep their relative accuracy; acos x = pi/2
// - asin x up to 0.7.
//
// Two steps (Ziv): the result y = hi + lo has a proven bound of its error;
// when some value within that distance of y rounds to another double, the
// accurate path decides.
//
// Error bound, computed with the result: kTaylorError |y| + kRestError
// scale |rest|, rest the part of the series evaluated in double (degrees 2
// to 9) and scale the factor it is multiplied by (2 in the half-angle
// forms).
// - kTaylorError, 2^-75, covers the terms of degree 10 and more (below
//   2^-78 of the result, checked by the table's script), the head B of 27
//   bits and its rest (2^-80 of B h), the table's double-doubles (2^-106),
//   the small terms' sums (below 2^-78), 1/x (2^-77) or sqrt((1 - a)/2)
//   (2^-100), times |f'| w / f <= 1, and pi/2 - y or pi - y (2^-104, no
//   cancellation: the subtracted part is at most 1.03 times the result, so
//   the errors above, relative to it, grow by that factor at most): in all
//   below 2^-76.1.
// - kRestError, 2^-49: the rest's evaluation, ten roundings in sequence at
//   most (2^-49.7 of the sum of its terms' magnitudes, which is at most 1.5
//   |rest|, the worst case being atan's row j = 1 where a2 and a3 h nearly
//   halve each other), the rounding of its coefficients, and of its sum
//   with the small terms.
// Measured against MPFR, the largest error was 0.35 of the bound.
#include <cmath>

#include "accurate.h"
#include "cr_math.h"
#include "double_double.h"
#include "fma_dispatch.h"
#include "trig_common.h"
#include "trig_tables.h"

namespace symdiff::math {
namespace {

namespace tt = trig_tables;

// The error of the Taylor series (see above): relative to the result, and
// relative to the magnitude of the part evaluated in double.
constexpr double kTaylorError = 0x1p-75;
constexpr double kRestError = 0x1p-49;

constexpr DoubleDouble kHalfPi = {tt::kHalfPiHi, tt::kHalfPiLo};
constexpr DoubleDouble kPi = {tt::kPiHi, tt::kPiLo};

DoubleDouble Negated(DoubleDouble a) { return {-a.hi, -a.lo}; }

// c + t for the constant c = pi/2 or pi and |t| < |c|, where no
// cancellation happens (the result is above 0.49 c): 2^-104. The result is
// left unnormalised, hi + lo with |lo| <= 2^-50 |hi| (s.lo within half an
// ulp of s.hi, c.lo + t.lo within 2^-53 (c + |t|) <= 2^-50.9 |hi|), which
// the rounding test allows.
DoubleDouble AddToConstant(DoubleDouble c, DoubleDouble t) {
  const DoubleDouble s = FastTwoSum(c.hi, t.hi);
  return {s.hi, s.lo + (c.lo + t.lo)};
}
DoubleDouble Twice(DoubleDouble a) { return {2 * a.hi, 2 * a.lo}; }

// f(w) from the table of f's Taylor series at c = j/256, for w >= 0 within
// the table and |w_lo| <= 2^-52 w: A + B h in double-double, the rest in
// double (Estrin's scheme), whose magnitude sets most of the error bound.
// The head of B times h: in the plain copy the head of B times the head of
// h (exact) plus the head of B times the tail of h (rounded); with the
// fused multiply-add the rounded product plus its exact error. Either way
// the second part is below 2^-26 |B h| and takes one rounding.
struct Series {
  DoubleDouble y;
  double rest;
};

template <bool kFma, int kPoints>
SYMDIFF_MATH_INLINE Series TaylorNear(const double (&table)[kPoints][12],
                                      double w, double w_lo) {
  constexpr double kRound = 0x1.8p52;  // adding it rounds to a whole number
  const double j = (w * 256 + kRound) - kRound;
  const double h = w - j * (1.0 / 256);  // exact
  const double* row = table[static_cast<int>(j)];
  DoubleDouble bh;  // the head of B times h: bh.hi + bh.lo, bh.hi exact
  if constexpr (kFma) {
    bh = trig::FusedProduct(row[2], h);
  } else {
    const double h_head = VeltkampHead(h);
    bh = {row[2] * h_head, row[2] * (h - h_head)};
  }
  const DoubleDouble s = FastTwoSum(row[0], bh.hi);
  const double h2 = h * h;
  const double rest =
      h2 * (((row[4] + row[5] * h) + (row[6] + row[7] * h) * h2) +
            ((row[8] + row[9] * h) + (row[10] + row[11] * h) * h2) * (h2 * h2));
  const double small =
      ((s.lo + row[1]) + bh.lo) +
      (row[3] * h + ((row[2] + row[3]) + 2 * row[4] * h) * w_lo);
  return {FastTwoSum(s.hi, small + rest), rest};
}

// sqrt(z) for 0 < z <= 0.15 as a double-double, relative error below
// 2^-100: the remainder z - s^2 from the halves of s (Veltkamp), whose
// products are exact, or from the exact square by the fused multiply-add
// (z - s^2 below 2^-52 z, the first difference exact by Sterbenz, the
// second rounding by 2^-105 z).
template <bool kFma>
SYMDIFF_MATH_INLINE DoubleDouble SquareRoot(double z) {
  const double s = std::sqrt(z);
  const double half_reciprocal = 0.5 / z;  // alongside the root
  double rest;
  if constexpr (kFma) {
    const DoubleDouble square = trig::FusedProduct(s, s);
    rest = (z - square.hi) - square.lo;
  } else {
    const double head = VeltkampHead(s);
    const double tail = s - head;
    rest = ((z - head * head) - 2 * head * tail) - tail * tail;
  }
  // (z - s^2) / (2 s) = (z - s^2) s / (2 z).
  return FastTwoSum(s, rest * (s * half_reciprocal));
}

// asin of sqrt((1 - a)/2) for 0.7 < a <= 1 (1 - a is exact).
template <bool kFma>
SYMDIFF_MATH_INLINE Series AsinOfHalfVersine(double a) {
  const DoubleDouble w = SquareRoot<kFma>((1 - a) * 0.5);
  return TaylorNear<kFma>(tt::kAsin, w.hi, w.lo);
}

// The result y, whose series part `rest` was scaled by `scale`.
SYMDIFF_MATH_INLINE double Rounded(DoubleDouble y, double rest, double scale,
                                   bool negative, double (*accurate)(double),
                                   double x) {
  const double e =
      kTaylorError * std::fabs(y.hi) + kRestError * scale * std::fabs(rest);
  double result;
  if (trig::RoundWithin(y, e, &result)) return negative ? -result : result;
  return accurate(x);
}

template <bool kFma>
SYMDIFF_MATH_INLINE double AtanOf(double x) {
  const double u = std::fabs(x);
  // |atan x - x| < x^3/3 < 2^-55.5 |x|: x is nearest.
  if (u < 0x1p-27) return x;
  if (!(u <= 0x1p54)) {
    if (x != x) return trig::Quiet(x);
    // pi/2 - atan u < 2^-54: within half an ulp of the double nearest pi/2.
    return x < 0 ? -tt::kHalfPiHi : tt::kHalfPiHi;
  }
  if (u <= 1) {
    const Series t = TaylorNear<kFma>(tt::kAtan, u, 0);
    return Rounded(t.y, t.rest, 1, x < 0, accurate::Atan, x);
  }
  // atan u = pi/2 - atan(1/u), 1/u as w. Plain: the reciprocal v cut to
  // 26 bits times the halves of u is exact, and so is 1 minus the product
  // of the heads (Sterbenz); the remainder keeps 2^-77. With the fused
  // multiply-add: v u exactly as p + p_lo, 1 - p exact (Sterbenz), the
  // remainder (below 2^-52) rounding by 2^-105 of 1/u; v is within half an
  // ulp of 1/u, so v and the remainder times v are already a double-double
  // (|w_lo| <= 2^-53 (1 + 2^-52) v, which the series allows) and the table's
  // row follows from v alone.
  const double v = 1 / u;
  DoubleDouble w;
  if constexpr (kFma) {
    const DoubleDouble p = trig::FusedProduct(v, u);
    w = {v, ((1 - p.hi) - p.lo) * v};
  } else {
    const double v_head = VeltkampHead(v);
    const double u_head = VeltkampHead(u);
    const double rest = (1 - v_head * u_head) - v_head * (u - u_head);
    w = FastTwoSum(v_head, rest * v);
  }
  const Series t = TaylorNear<kFma>(tt::kAtan, w.hi, w.lo);
  return Rounded(AddToConstant(kHalfPi, Negated(t.y)), t.rest, 1, x < 0,
                 accurate::Atan, x);
}

template <bool kFma>
SYMDIFF_MATH_INLINE double AsinOf(double x) {
  const double a = std::fabs(x);
  // |asin x - x| < x^3/6 < 2^-54.5 |x|: x is nearest.
  if (a < 0x1p-26) return x;
  if (!(a < 1)) {
    if (a == 1) return x < 0 ? -tt::kHalfPiHi : tt::kHalfPiHi;
    return x != x ? trig::Quiet(x) : trig::DefaultNaN(false);
  }
  if (a <= 0.7) {
    const Series t = TaylorNear<kFma>(tt::kAsin, a, 0);
    return Rounded(t.y, t.rest, 1, x < 0, accurate::Asin, x);
  }
  // asin a = pi/2 - 2 asin(sqrt((1 - a)/2)).
  const Series t = AsinOfHalfVersine<kFma>(a);
  return Rounded(AddToConstant(kHalfPi, Negated(Twice(t.y))), t.rest, 2, x < 0,
                 accurate::Asin, x);
}

template <bool kFma>
SYMDIFF_MATH_INLINE double AcosOf(double x) {
  const double a = std::fabs(x);
  if (!(a < 1)) {
    if (x == 1) return 0.0;
    if (x == -1) return tt::kPiHi;
    return x != x ? trig::Quiet(x) : trig::DefaultNaN(false);
  }
  // acos x = pi/2 - asin x up to 0.7; above, acos a = 2 asin(sqrt((1 -
  // a)/2)) and acos(-a) = pi - acos a.
  if (a <= 0.7) {
    const Series t = TaylorNear<kFma>(tt::kAsin, a, 0);
    return Rounded(AddToConstant(kHalfPi, x < 0 ? t.y : Negated(t.y)), t.rest,
                   1, false, accurate::Acos, x);
  }
  const Series t = AsinOfHalfVersine<kFma>(a);
  const DoubleDouble twice = Twice(t.y);
  return Rounded(x < 0 ? AddToConstant(kPi, Negated(twice)) : twice, t.rest, 2,
                 false, accurate::Acos, x);
}

#if defined(SYMDIFF_MATH_FMA_DISPATCH)
SYMDIFF_MATH_TARGET_FMA double AtanWithFma(double x) { return AtanOf<true>(x); }
SYMDIFF_MATH_TARGET_FMA double AsinWithFma(double x) { return AsinOf<true>(x); }
SYMDIFF_MATH_TARGET_FMA double AcosWithFma(double x) { return AcosOf<true>(x); }
const bool kHasFma = DetectFma();
#endif

}  // namespace

double Atan(double x) {
#if defined(__FMA__)
  return AtanOf<true>(x);
#elif defined(SYMDIFF_MATH_FMA_DISPATCH)
  return kHasFma ? AtanWithFma(x) : AtanOf<false>(x);
#else
  return AtanOf<false>(x);
#endif
}

double Asin(double x) {
#if defined(__FMA__)
  return AsinOf<true>(x);
#elif defined(SYMDIFF_MATH_FMA_DISPATCH)
  return kHasFma ? AsinWithFma(x) : AsinOf<false>(x);
#else
  return AsinOf<false>(x);
#endif
}

double Acos(double x) {
#if defined(__FMA__)
  return AcosOf<true>(x);
#elif defined(SYMDIFF_MATH_FMA_DISPATCH)
  return kHasFma ? AcosWithFma(x) : AcosOf<false>(x);
#else
  return AcosOf<false>(x);
#endif
}

}  // namespace symdiff::math
