// The fast paths that exp, log, log10 and pow share: exp of a double-double
// argument, log as a double-double with a bound on its error, and the
// rounding test that decides whether a fast result is the correctly rounded
// one. Private to the three functions' sources.
//
// The bounds below are proven by hand from the operations' rounding errors
// (each double operation errs by at most 2^-53 of its result, the
// error-free transformations not at all); the argument is written next to
// each one. They are also checked against a multi-precision library on
// many millions of arguments.
#ifndef SYMDIFF_MATH_EXP_LOG_CORE_H_
#define SYMDIFF_MATH_EXP_LOG_CORE_H_

#include <cstdint>
#include <cstring>

#include "bits.h"
#include "double_double.h"
#include "exp_log_tables.h"
#include "fma_dispatch.h"

namespace symdiff::math::exp_log {

using math::DetectFma;

using math::BitsOf;
using math::FromBits;

// The NaNs as the reports have always printed them, made from bits (the
// NaNs of arithmetic differ between machines): a NaN argument comes back
// quieted with its sign and payload; arguments out of the domain give the
// default NaN, negative for log and pow, positive for log10.
SYMDIFF_MATH_INLINE double Quiet(double nan) {
  return FromBits(BitsOf(nan) | (std::uint64_t{1} << 51));
}
constexpr std::uint64_t kPositiveNaNBits = 0x7FF8000000000000;
constexpr std::uint64_t kNegativeNaNBits = 0xFFF8000000000000;

// 2^k for -1022 <= k <= 1023.
inline double PowerOfTwo(int k) {
  return FromBits(static_cast<std::uint64_t>(k + 1023) << 52);
}

// |x| by its bits: no branch, whatever the compiler makes of a comparison.
SYMDIFF_MATH_INLINE double Abs(double x) {
  return FromBits(BitsOf(x) & ~(std::uint64_t{1} << 63));
}

// a * b + c with two roundings in both copies: the fused multiply-add is
// used for exact products only, so that the fast results are the same
// doubles whichever copy runs (the error bounds below count a rounding for
// the product and one for the sum). The parameter stays for the callers'
// symmetry.
template <bool kFma>
SYMDIFF_MATH_INLINE double MulAdd(double a, double b, double c) {
  return a * b + c;
}

// a * b exactly (no overflow, no underflow): with the fused multiply-add
// where the caller is compiled for it, Dekker's product elsewhere. Both give
// the same two doubles.
template <bool kFma>
SYMDIFF_MATH_INLINE DoubleDouble ExactProduct(double a, double b) {
  if constexpr (kFma) {
    return FusedProduct(a, b);
  } else {
    return TwoProduct(a, b);
  }
}

// a * a exactly.
template <bool kFma>
SYMDIFF_MATH_INLINE DoubleDouble ExactSquare(double a) {
  if constexpr (kFma) {
    return ExactProduct<true>(a, a);
  } else {
    const double hi = VeltkampHead(a);
    const double lo = a - hi;
    const double p = a * a;
    return {p, ((hi * hi - p) + 2.0 * hi * lo) + lo * lo};
  }
}

// The rounding test. |v - (hi + lo)| <= bound is known; hi + lo need not be
// normalised, but |lo| <= 2^-18 |hi|. Then lo + e and lo - e round by at
// most 2^-53 (|lo| + e) <= 2^-71 |hi| (kLoRounding), and widening the bound
// by that and by 2^-20 of itself (kTestMargin, for the roundings of the
// widening) makes the computed ends enclose v. Rounding to nearest is
// monotonic, so if both ends round to the same double, so does v, and the
// test is true with that double in *out. The relative bounds used are of
// |hi|; a bound of |v| is one of |hi| after a factor 1 + 2^-18, which the
// constants below have in hand (kExpError 2^-68 for 2^-69.2 proven,
// kLogError 2^-69 for 2^-69.3).
constexpr double kLoRounding = 0x1p-71;
constexpr double kTestMargin = 1.0 + 0x1p-20;

SYMDIFF_MATH_INLINE bool RoundsSurely(double hi, double lo, double err,
                                      double* out) {
  const double up = hi + (lo + err);
  const double down = hi + (lo - err);
  *out = up;
  return up == down;
}

// The widened bound for a relative error err_rel of |hi|.
SYMDIFF_MATH_INLINE double TestBound(double hi, double err_rel) {
  return (err_rel + kLoRounding) * kTestMargin * Abs(hi);
}

// exp(xh + xl) = (hi + lo) * 2^k within kExpError * |hi| * 2^k, for |xh| <=
// 746 and |xl| <= 2^-43; |lo| <= 2^-18 |hi|, 0.99 < hi < 2.01.
struct ScaledResult {
  double hi;
  double lo;
  int k;
};

// The bound of ExpScaled, relative: see the derivation inside.
constexpr double kExpError = 0x1p-68;

template <bool kFma, bool kWithLow>
SYMDIFF_MATH_INLINE ScaledResult ExpScaled(double xh, double xl) {
  // x = (256 n + j) ln2/256 + r with |r| <= ln2/512 (1 + 2^-33) < 2^-9.5:
  // kd is x*256/ln2 rounded to a whole number, off by the roundings of the
  // constant and of the product (2^-35 for |x*256/ln2| < 2^18), which
  // leave r a hair past ln2/512.
  constexpr double kShift = 0x1.8p52;
  const double shifted = MulAdd<kFma>(xh, kInvLn2By256, kShift);
  const double kd = shifted - kShift;
  // shifted lies in [2^52, 2^53), where the doubles are the whole numbers:
  // its bits count kd on from those of kShift.
  const auto n = static_cast<std::int64_t>(BitsOf(shifted) - BitsOf(kShift));
  // |kd| < 2^19, so kd*C1 (C1 of 34 bits, a multiple of 2^-42) is exact,
  // and so is r1 = xh - kd*C1: it is xh itself when kd = 0, and otherwise
  // |xh| >= 2^-10, so r1 is a multiple of 2^-62 or coarser below 2^-9.4,
  // which takes no more than 53 bits. r1 splits into ra, r1 rounded to a
  // multiple of 2^-40 (31 bits at most), and the rest rb, which takes
  // u = kd*C2 - xl off: kd*C2 (below 2^-25) errs by 2^-78, C1 + C2 by 2^-97
  // of ln2/256 (2^-79 once times kd), u's difference and rb's by 2^-77
  // each: r = ra + rb within 2^-75.5.
  constexpr double kRound40 = 0x1.8p12;  // ulp 2^-40
  const double r1 = xh - kd * kLn2By256[0];
  const double u =
      kWithLow ? MulAdd<kFma>(kd, kLn2By256[1], -xl) : kd * kLn2By256[1];
  const double ra = (r1 + kRound40) - kRound40;
  const double rb = (r1 - ra) - u;
  // e^r - 1 = ra + q, q = rb + r^2/2 + ... + r^6/720 + a rest below
  // 2^-78.8. rh = r1 - u errs by 2^-63, which moves r^2/2 by 2^-72.5;
  // rh*rh errs by 2^-72 (2^-73 once halved), the polynomial (near 1/2) by
  // 2^-53 (its last two roundings), 2^-72 once times rh^2; the product
  // and the sum by 2^-73 each: q is within 2^-70.3.
  const double rh = r1 - u;
  const double rh2 = rh * rh;
  const double poly = MulAdd<kFma>(
      rh2, MulAdd<kFma>(rh2, 1.0 / 720, MulAdd<kFma>(rh, 1.0 / 120, 1.0 / 24)),
      MulAdd<kFma>(rh, 1.0 / 6, 0.5));
  const double q = MulAdd<kFma>(rh2, poly, rb);
  // 2^(j/256) e^r = (Th + Tl)(1 + ra + q) = Th + Th*ra + (c + T*q) with
  // c = Tl + Tl*ra and T = Th + Tl rounded. Th has 22 bits, so Th*ra is
  // exact. Relative to T: q's error 2^-70.3; T's rounding times q 2^-73;
  // the product and its sum 2^-72 each (|lo| < 2^-19.3 T); c's roundings
  // 2^-73, the table's Tl 2^-74, the reduction's 2^-75.5, the rest of the
  // series 2^-78.8: below 2^-69.28 T, and with e^r >= 0.9986, below 2^-69.2
  // of the value, of hi too (hi = Th + Th*ra rounded) < kExpError.
  const int j = static_cast<int>(n & 255);
  const double th = kExpTable[j][0];
  const double tl = kExpTable[j][1];
  const DoubleDouble s = FastTwoSum(th, th * ra);
  const double c = s.lo + MulAdd<kFma>(tl, ra, tl);
  const double lo = MulAdd<kFma>(th + tl, q, c);
  return {s.hi, lo, static_cast<int>(n >> 8)};
}

// Rounds (hi + lo) * 2^k, known to within err_rel * |hi| * 2^k, to the
// double nearest: true and *out when the bound allows one answer. Results
// past the largest double become +inf; results below the smallest normal
// are rounded once, straight to the subnormal grid.
SYMDIFF_MATH_INLINE bool FinishScaled(const ScaledResult& v, double err_rel,
                                      double* out) {
  const double err = TestBound(v.hi, err_rel);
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
  const DoubleDouble w = FastTwoSum(v.hi, v.lo);
  const int shift = v.k + 1074;
  const double scale =
      shift >= 0 ? PowerOfTwo(shift) : PowerOfTwo(shift + 60) * 0x1p-60;
  const double y = w.hi * scale;
  const double yl = w.lo * scale;
  const double e = err * scale + 0x1p-54;  // + the rounding of f below
  constexpr double kShift = 0x1p52;
  const double n0 = y < kShift ? (y + kShift) - kShift : y;
  const double f = (y - n0) + yl;  // y - n0 is exact, |f| < 1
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
// arguments are scaled by the caller); |lo| <= 2^-18 |hi|, not normalised.
// The error is also below kLogError |hi| (see the end of LogParts).
struct LogResult {
  double hi;
  double lo;
  double cubic;  // v below: the error is below 2^-50 |cubic| + 2^-82 |hi|
};

constexpr double kLogError = 0x1p-69;

template <bool kFma>
SYMDIFF_MATH_INLINE LogResult LogParts(std::uint64_t bits, int extra_exponent) {
  // x = 2^e m, m in [1, 2); i = the nearest of the 256ths of m - 1. From
  // i = 106 on (m past sqrt(2) or about) the argument is t = m/2 with e + 1.
  const std::uint64_t mant = bits & ((std::uint64_t{1} << 52) - 1);
  const int i = static_cast<int>((mant + (std::uint64_t{1} << 43)) >> 44);
  const int half = i >= kLogHalfFrom ? 1 : 0;
  const int e = static_cast<int>(bits >> 52) - 1023 + half + extra_exponent;
  const std::uint64_t t_bits =
      mant | (static_cast<std::uint64_t>(1023 - half) << 52);
  const double t = FromBits(t_bits);
  // r = t c - 1 exactly as rh + rl, |rl| <= 2^-53 and rh the larger where
  // rl != 0. |r| <= 2^-9 (1 + 2^-11): half a 256th over a centre >= 1, or
  // half a 512th over a centre >= 0.7, plus c's rounding to 20 bits.
  const double c = kLogTable[i][0];
  DoubleDouble r;
  if constexpr (kFma) {
    // p - 1 is exact (p within 2^-8 of 1); p's error is below 2^-53, and 0
    // where c = 1.
    const DoubleDouble pc = ExactProduct<true>(t, c);
    r = {pc.hi - 1.0, pc.lo};
  } else {
    // t = th + tl, th its first 33 bits: th c is a multiple of 2^-52
    // within 2^-8 of 1 and tl c has 40 bits at most, so both are exact, and
    // th c - 1 by Sterbenz's lemma. The sum is exact too: where |a| < |b| <=
    // 2^-31.5 it is a multiple of 2^-72 below 2^-30.5, a double.
    const double th = FromBits(t_bits & ~((std::uint64_t{1} << 20) - 1));
    r = FastTwoSum(th * c - 1.0, (t - th) * c);
  }
  const double rh = r.hi;
  const double rl = r.lo;
  // log1p(r) = log1p(rh) + rl/(1 + rh) - rl^2/(2 (1 + rh)^2) + ...;
  // log1p(rh) = rh - rh^2/2 + rh^3/3 - ... - rh^8/8 + a rest below
  // |rh|^9/9 <= 2^-55 |v| (v the cubic part below), rh^2 = sq exactly;
  // rl/(1 + rh) = rl (1 - rh + rh^2 - rh^3 + rh^4) + a rest below 2^-98,
  // and rl^2 < 2^-106: relative to log(x) (at least 2^-10 wherever rl !=
  // 0, as c = 1 near 1), below 2^-87 together.
  const DoubleDouble sq = ExactSquare<kFma>(rh);
  const double rh2 = sq.hi;
  const double v =
      (rh2 * rh) *
      MulAdd<kFma>(rh2,
                   MulAdd<kFma>(rh2, MulAdd<kFma>(rh, -0.125, 1.0 / 7),
                                MulAdd<kFma>(rh, -1.0 / 6, 0.2)),
                   MulAdd<kFma>(rh, -0.25, 1.0 / 3));
  const double one_minus_rh = 1.0 - rh;
  const double small = MulAdd<kFma>(
      -0.5, sq.lo,
      rl * MulAdd<kFma>(rh2, rh2,
                        MulAdd<kFma>(one_minus_rh, rh2, one_minus_rh)));
  // log(x) = e ln2 - log(c) + log1p(r) = a + b + rh - sq.hi/2 + small + v:
  // a is exact (multiples of 2^-42 below 2^10), b errs by 2^-53 of |e
  // ln2_lo| and of the table's lo, relative to log(x) below 2^-84 wherever
  // a != 0 (then |log x| >= 2^-10 and >= |e|/3). |a| >= 2^-9 >= |rh| or a
  // = 0, and |a + rh| >= rh^2/2, so the two leading sums are exact.
  const double ed = static_cast<double>(e);
  const double a = MulAdd<kFma>(ed, kLn2Hi, kLogTable[i][1]);
  const double b = MulAdd<kFma>(ed, kLn2Lo, kLogTable[i][2]);
  const DoubleDouble head = FastTwoSum(a, rh);
  const DoubleDouble lead = FastTwoSum(head.hi, -0.5 * sq.hi);
  const double lo = ((head.lo + lead.lo) + (small + b)) + v;
  // Errors: v's evaluation 3.5 * 2^-53 |v| (the products, Q's last step
  // and the rounding of 1/3), the rest above 2^-55 |v|, the addition that
  // carries v 2^-53 |v|: below 0.6 * 2^-50 |v|. b's error, the additions'
  // 2^-53 of |b| and of ulp(hi), and what involves rl alone: below
  // 2^-83.4 |log x|. The bound is 2^-50 |v| + 2^-82 |hi|. Over every
  // interval of the table |v| <= 2^-19.4 |log x| (largest for i = 0 and 1,
  // where |r| reaches 2^-9 and |log x| is r or a 256th), so the error is
  // below 2^-69.2 |hi| < kLogError |hi|.
  return {lead.hi, lo, v};
}

}  // namespace symdiff::math::exp_log

#endif  // SYMDIFF_MATH_EXP_LOG_CORE_H_
