// The fast paths that exp, log, log10 and pow share: exp of a double-double
// argument, log as a double-double with a bound on its error, and the
// rounding test that decides whether a fast result is the correctly rounded
// one. Private to the three functions' sources.
//
// The bounds below are proven by hand from the operations' rounding errors
// (each double operation errs by at most 2^-53 of its result, the
// error-free transformations not at all); the argument is written next to
// each one. They are also checked by an exhaustive comparison with a
// multi-precision library on many millions of arguments.
#ifndef SYMDIFF_MATH_EXP_LOG_CORE_H_
#define SYMDIFF_MATH_EXP_LOG_CORE_H_

#include <cstdint>
#include <cstring>

#include "double_double.h"
#include "exp_log_tables.h"

namespace symdiff::math::exp_log {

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

// 2^k for -1022 <= k <= 1023.
inline double PowerOfTwo(int k) {
  return FromBits(static_cast<std::uint64_t>(k + 1023) << 52);
}

inline double Abs(double x) { return x < 0 ? -x : x; }

// A bound e on |v - (hi + lo)| is widened by 2^-20 of itself, which covers
// the rounding of lo + e and lo - e in the test below and the difference
// between |hi| and the exact value's magnitude.
constexpr double kTestMargin = 1.0 + 0x1p-20;

// True if every value within err of hi + lo (|lo| <= ulp(hi)/2, err
// already widened by kTestMargin) rounds to the same double, which is then
// *out. Rounding to nearest is monotonic, so the two ends decide.
inline bool RoundsSurely(double hi, double lo, double err, double* out) {
  const double up = hi + (lo + err);
  const double down = hi + (lo - err);
  *out = up;
  return up == down;
}

// exp(xh + xl) = (hi + lo) * 2^k, |hi + lo - exp(xh + xl) / 2^k| <=
// kExpError * |hi|, for |xh| <= 746 and |xl| <= 2^-44.
struct ScaledResult {
  double hi;
  double lo;
  int k;
};

// The bound of ExpScaled, relative: see the derivation inside.
constexpr double kExpError = 0x1p-68;

inline ScaledResult ExpScaled(double xh, double xl) {
  // x = (256 k + j) ln2/256 + r with |r| <= ln2/512 (1 + 2^-40) < 2^-9.5:
  // kd is x*256/ln2 rounded to a whole number, off by at most one unit of
  // rounding of the product, which leaves r a hair past ln2/512.
  constexpr double kShift = 0x1.8p52;
  const double kd = (xh * kInvLn2By256 + kShift) - kShift;
  const auto n = static_cast<std::int64_t>(kd);
  // |kd| < 2^19, so kd times either 34-bit part is exact; xh - kd*C1 is
  // exact by Sterbenz's lemma (or because kd is 0), kd*C3 errs by
  // 2^-53 * 2^-59 at most.
  const DoubleDouble a = TwoSum(xh - kd * kLn2By256[0], -kd * kLn2By256[1]);
  const DoubleDouble r = TwoSum(a.hi, a.lo + (xl - kd * kLn2By256[2]));
  // e^r - 1 = r + r^2/2 + ... + r^6/720 + r^7 e^t/5040, the last term below
  // 2^-78.8. q is all of it but rh: rl + rh*rl + rh^2 (1/2 + rh/6 + ...);
  // the terms left out (rl^2/2, rh^2 rl/2) are below 2^-82. Its rounding
  // errors: rh*rh, the Horner sum (dominated by its last step) and the
  // product each 2^-53 of |rh^2/2| <= 2^-20, the two additions 2^-53 of
  // |q|: in all below 2^-70.9.
  const double rh = r.hi;
  const double rh2 = rh * rh;
  const double poly =
      0.5 +
      rh * (1.0 / 6 + rh * (1.0 / 24 + rh * (1.0 / 120 + rh * (1.0 / 720))));
  const double q = (r.lo + rh * r.lo) + rh2 * poly;
  // 2^(j/256) (1 + rh + q) = Th + Th*rh + (Th*q + Tl + Tl*(rh + q)):
  // Th*rh is exact as p, Th*q errs by 2^-53 |Th q| <= 2^-72 and carries q's
  // error times Th < 2 (2^-69.9), Tl*(rh + q) and the table's own error are
  // below 2^-104, and the three additions into lo err by 2^-53 of |lo| <=
  // 2^-18.9 each. The absolute error is below 2^-68.6 and |hi| >= 0.998: the
  // relative error is below 2^-68.5 < kExpError.
  const int j = static_cast<int>(n & 255);
  const double th = kExpTable[j][0];
  const double tl = kExpTable[j][1];
  const DoubleDouble p = TwoProduct(th, rh);
  const DoubleDouble s = FastTwoSum(th, p.hi);
  const double lo = s.lo + (p.lo + (th * q + (tl + tl * rh)));
  const DoubleDouble sum = FastTwoSum(s.hi, lo);
  return {sum.hi, sum.lo, static_cast<int>((n - j) / 256)};
}

// Rounds (hi + lo) * 2^k, known to within err_rel * |hi| (widened by
// kTestMargin), to the double nearest: true and *out when the bound allows
// one answer. Results past the largest double become +inf; results below
// the smallest normal are rounded once, straight to the subnormal grid.
inline bool FinishScaled(const ScaledResult& v, double err_rel, double* out) {
  const double err = err_rel * kTestMargin * v.hi;
  if (v.k > -1022 || (v.k == -1022 && v.hi >= 1.0625)) {
    double m;
    if (!RoundsSurely(v.hi, v.lo, err, &m)) return false;
    // m * 2^k is exact where it is finite, and +inf exactly when the
    // exact value rounds past the largest double.
    if (v.k > 1000) {
      *out = m * PowerOfTwo(v.k - 100) * 0x1p100;
    } else {
      *out = m * PowerOfTwo(v.k);
    }
    return true;
  }
  // The result is below 2^-1021 (hi < 2.01), where doubles are the
  // multiples of 2^-1074: round (hi + lo) * 2^(k+1074) to a whole number n.
  // k + 1074 >= -3 for the arguments that reach here, so the scaling by
  // 2^(k+1074) is exact.
  const int shift = v.k + 1074;
  const double scale =
      shift >= 0 ? PowerOfTwo(shift) : PowerOfTwo(shift + 60) * 0x1p-60;
  const double y = v.hi * scale;
  const double yl = v.lo * scale;
  const double e = err * scale + 0x1p-54;  // + the rounding of f below
  constexpr double kShift = 0x1p52;
  const double n0 = y < kShift ? (y + kShift) - kShift : y;
  const double f = (y - n0) + yl;  // y - n0 is exact, |f| <= 0.5 + 2^-50
  double n;
  if (f - e > -0.5 && f + e < 0.5) {
    n = n0;
  } else if (f - e > 0.5) {
    n = n0 + 1;
  } else if (f + e < -0.5) {
    n = n0 - 1;
  } else {
    return false;
  }
  *out = n * 0x1p-1074;
  return true;
}

// log(x) = hi + lo within err, for normal positive finite x (subnormal
// arguments are scaled by the caller).
struct LogResult {
  double hi;
  double lo;
  double err;  // an absolute bound, before kTestMargin
};

inline LogResult LogParts(std::uint64_t bits, int extra_exponent) {
  // x = 2^e m, m in [1, 2); i = the nearest of the 256ths of m - 1. From
  // i = 106 on (m past sqrt(2) or about) the argument is t = m/2 with e + 1.
  const std::uint64_t mant = bits & ((std::uint64_t{1} << 52) - 1);
  const int i = static_cast<int>((mant + (std::uint64_t{1} << 43)) >> 44);
  const int half = i >= kLogHalfFrom ? 1 : 0;
  const int e = static_cast<int>(bits >> 52) - 1023 + half + extra_exponent;
  const double t =
      FromBits(mant | (static_cast<std::uint64_t>(1023 - half) << 52));
  // r = t c - 1 exactly as rh + rl: c has 20 significant bits, so Dekker's
  // product needs t's split only; p - 1 is exact (p within 2^-8 of 1), and
  // |p - 1| is 0 or at least ulp(p) >= 2 |err|, so the sum is normalised.
  // |r| <= 2^-9 (1 + 2^-11): half a 256th over a centre >= 1, or half a
  // 512th over a centre >= 0.7, plus c's rounding.
  const double c = kLogTable[i][0];
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double ts = kSplitter * t;
  const double t_hi = ts - (ts - t);
  const double t_lo = t - t_hi;
  const double pc = t * c;
  const double pe = (t_hi * c - pc) + t_lo * c;
  const DoubleDouble r = FastTwoSum(pc - 1.0, pe);
  const double rh = r.hi;
  const double rl = r.lo;
  // log1p(r) = r - r^2/2 + r^3/3 - ... - r^8/8 + a rest below |r|^9/9 <=
  // 2^-55 |v| (v the cubic part below). r^2 = sq exactly plus 2 rh rl plus
  // rl^2 (< 2^-106 r^2, left out); the cross terms of r^3/3 and r^4/4 with
  // rl are rh^2 rl (kept) and rh^3 rl (< 2^-60 |v|, left out).
  const DoubleDouble sq = TwoProduct(rh, rh);
  const DoubleDouble lead = FastTwoSum(rh, -0.5 * sq.hi);
  const double v =
      (sq.hi * rh) *
      (1.0 / 3 +
       rh * (-0.25 +
             rh * (0.2 + rh * (-1.0 / 6 + rh * (1.0 / 7 + rh * -0.125)))));
  const double small = lead.lo + (rl - (0.5 * sq.lo + rh * rl * (1.0 - rh)));
  const double log1p_lo = small + v;
  // log(x) = e ln2 - log(c) + log1p(r) = a + b + (lead.hi + log1p_lo): a is
  // exact (multiples of 2^-42 below 2^10), b errs by 2^-53 of |e ln2_lo| and
  // of the table's lo, relative to log(x) below 2^-84 wherever a != 0
  // (then |log x| >= 2^-10 and >= |e|/3). |a| >= 2^-9 >= |lead.hi| or a =
  // 0, so the first sum is exact.
  const double ed = static_cast<double>(e);
  const double a = ed * kLn2Hi + kLogTable[i][1];
  const double b = ed * kLn2Lo + kLogTable[i][2];
  const DoubleDouble head = FastTwoSum(a, lead.hi);
  const DoubleDouble sum = FastTwoSum(head.hi, head.lo + (log1p_lo + b));
  // Errors: v's evaluation 3.5 * 2^-53 |v| (the products, Q's last Horner
  // step and the rounding of 1/3), the rest above 2^-55 |v|, the three
  // additions that carry v 2^-53 |v| each: below 0.8 * 2^-50 |v|. b's
  // error, the same additions' 2^-53 of |b| and of ulp(hi), and what
  // involves rl alone: below 2^-83.4 |log x|. The bound returned is
  // 2^-50 |v| + 2^-82 |hi|.
  return {sum.hi, sum.lo, Abs(v) * 0x1p-50 + Abs(sum.hi) * 0x1p-82};
}

}  // namespace symdiff::math::exp_log

#endif  // SYMDIFF_MATH_EXP_LOG_CORE_H_
