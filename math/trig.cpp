// sin, cos and tan, correctly rounded to nearest for every double.
//
// Method. The argument is reduced to x = k pi/2 + r with |r| <= pi/4:
// Cody and Waite's subtraction of k times pi/2 in pieces whose products with
// k are exact, for |x| < 2^20; Payne and Hanek's product of the significand
// with the bits of 2/pi around the argument's exponent, for the rest and for
// the rare moderate argument that lands near a multiple of pi/2. Then, as in
// Tang's table-driven methods, r = c + t with c = j/256 and |t| <= 2^-9, and
// sin(c + t) = sin c + cos c * t + sin c (cos t - 1) + cos c (sin t - t),
// cos(c + t) = cos c - sin c * t + cos c (cos t - 1) - sin c (sin t - t),
// with sin c and cos c from a table of double-doubles, the first two terms
// in double-double arithmetic and the small corrections (Taylor
// polynomials) in double. tan is the quotient of the two.
//
// Two steps (Ziv): the result y = hi + lo has a proven relative error below
// kSinCosError (kTanError for tan); when some value within that distance of
// y rounds to another double, the accurate path decides.
//
// Error bound of the fast path, relative to the exact result:
// - reduction: Cody-Waite leaves |r| >= 2^-20 (else Payne-Hanek runs) and an
//   absolute error below 2^-105 |r| + 2^-97 + 2^-130, so below 2^-77 |r|;
//   Payne-Hanek keeps 2^-201 of the quotient and a 2^-102 product with
//   pi/2; |r| >= 2^-62 for every double (the closest double to a multiple
//   of pi/2 gives 2^-60.9), so below 2^-100 |r|. The error of r carries to
//   sin r and cos r with a factor below 1 (r cot r, r tan r <= 1 on pi/4).
// - table: 2^-106 relative. The double-double terms: below 2^-104.
// - corrections: |sin c (cos t - 1)| <= 2^-19 sin c and |cos c (sin t - t)|
//   <= 2^-28.5 cos c |t|, each evaluated with at most 4 roundings (2^-51),
//   and the truncated Taylor terms below 2^-80; since sin(c + t) >= sin c / 2
//   (j >= 1) and |t| <= |c + t| (sin: j = 0 gives sin t alone), their error
//   is below 2^-69 |y|; the terms in t_lo left out are below 2^-72 |y|; the
//   sum of the tail, seven roundings of parts below 2^-18 |y|, adds 2^-70.
// Sum: below 2^-68.4 |y| for sin and cos; tan, a quotient of the two with
// 2^-102 of its own, below 2^-67.4. The constants below round those up.
// Measured against MPFR: see the accuracy notes of the math room.
#include <bit>
#include <cmath>
#include <cstdint>

#include "accurate.h"
#include "cr_math.h"
#include "double_double.h"
#include "trig_common.h"
#include "trig_tables.h"
#include "two_over_pi.h"

namespace symdiff::math {
namespace {

namespace tt = trig_tables;

constexpr double kSinCosError = 0x1.85p-69;  // 2^-68.4
constexpr double kTanError = 0x1.85p-68;     // 2^-67.4

// Taylor coefficients of sin t - t and cos t - 1.
constexpr double kS3 = -1.0 / 6;
constexpr double kS5 = 1.0 / 120;
constexpr double kS7 = -1.0 / 5040;
constexpr double kC2 = -0.5;
constexpr double kC4 = 1.0 / 24;
constexpr double kC6 = -1.0 / 720;

__extension__ typedef unsigned __int128 Uint128;

// |x| = k pi/2 + r (modulo 2 pi) with |r| <= pi/4 (a little more from
// Cody-Waite, whose k may be off by one next to an odd multiple of pi/4);
// quadrant = k mod 4.
struct Reduced {
  DoubleDouble r;
  unsigned quadrant;
};

// 64 bits of 2/pi from bit position `bit` after the binary point (0 is the
// first); positions before it are the zeros of the whole part.
std::uint64_t TwoOverPiWindow(int bit) {
  const auto word = [](int n) -> std::uint64_t {
    return n >= 0 && n < kTwoOverPiWords ? kTwoOverPiBits[n] : 0;
  };
  const int w = bit >= 0 ? bit / 64 : -((63 - bit) / 64);
  const int shift = bit - 64 * w;
  if (shift == 0) return word(w);
  return (word(w) << shift) | (word(w + 1) >> (64 - shift));
}

// Payne-Hanek: for a normal ax = m 2^e, m < 2^53, the bits of 2/pi of
// weight 2^1 .. 2^-254 in ax * 2/pi (the bits above 2^1 give multiples of
// 4, the bits below 2^-254 less than 2^-201 in all) times m, in 256-bit
// integer arithmetic modulo 4.
Reduced ReduceLarge(double ax) {
  const auto bits = std::bit_cast<std::uint64_t>(ax);
  const int e = static_cast<int>(bits >> 52) - 1075;
  const std::uint64_t m =
      (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  // z = m * window mod 2^256, z[3] most significant; ax * 2/pi mod 4 is
  // z * 2^-254 but for the truncation.
  std::uint64_t z[4];
  Uint128 carry = 0;
  for (int i = 0; i < 4; ++i) {
    carry += static_cast<Uint128>(m) * TwoOverPiWindow(e - 2 + 64 * (3 - i));
    z[i] = static_cast<std::uint64_t>(carry);
    carry >>= 64;
  }
  // A half added rounds the quotient to the nearest whole k; what is left
  // below is the fraction plus a half.
  z[3] += std::uint64_t{1} << 61;
  const auto quadrant = static_cast<unsigned>(z[3] >> 62);
  z[3] &= (std::uint64_t{1} << 62) - 1;
  const bool negative = (z[3] >> 61) == 0;
  if (negative) {
    // 2^253 - z: the two's complement, then the half.
    unsigned borrow = 1;
    for (int i = 0; i < 4; ++i) {
      z[i] = ~z[i] + borrow;
      borrow = borrow && z[i] == 0;
    }
  }
  z[3] = (z[3] + (std::uint64_t{1} << 61)) & ((std::uint64_t{1} << 61) - 1);
  // |fraction| = z * 2^-254, z < 2^253 and not 0 (pi is irrational).
  int top = 3;
  while (z[top] == 0) --top;
  const int zeros = 64 * (3 - top) + std::countl_zero(z[top]);
  const int words = zeros / 64;
  const int shift = zeros % 64;
  const auto source = [&](int i) -> std::uint64_t { return i >= 0 ? z[i] : 0; };
  const auto shifted = [&](int i) -> std::uint64_t {
    const std::uint64_t high = source(i - words) << shift;
    return shift == 0 ? high : high | (source(i - words - 1) >> (64 - shift));
  };
  const std::uint64_t n1 = shifted(3);
  const std::uint64_t n0 = shifted(2);
  // The 128 leading bits n1 n0, times 2^(-126 - zeros), in three exact
  // doubles of 53, 53 and 22 bits.
  const double d1 = static_cast<double>(n1 >> 11);
  const double d2 = static_cast<double>(((n1 & 0x7FF) << 42) | (n0 >> 22));
  const double d3 = static_cast<double>(n0 & 0x3FFFFF);
  const DoubleDouble fraction =
      FastTwoSum(std::ldexp(d1, -51 - zeros),
                 std::ldexp(d2, -104 - zeros) + std::ldexp(d3, -126 - zeros));
  DoubleDouble r =
      Multiply(fraction, DoubleDouble{tt::kHalfPiHi, tt::kHalfPiLo});
  if (negative) r = {-r.hi, -r.lo};
  return {r, quadrant};
}

// Cody-Waite for ax < 2^20: k < 2^20, so k times each of the first three
// pieces of pi/2 is exact, and ax - k * kHalfPi1 is exact (Sterbenz). When
// the rest of the first two pieces falls below 2^-20 the reduction starts
// again with Payne-Hanek, which keeps enough bits for any cancellation.
Reduced Reduce(double ax) {
  if (ax < 0x1p20) {
    const double k = (ax * tt::kTwoOverPi + 0x1.8p52) - 0x1.8p52;
    const double a = ax - k * tt::kHalfPi1;
    const DoubleDouble s = TwoSum(a, -(k * tt::kHalfPi2));
    if (std::fabs(s.hi) >= 0x1p-20 || k == 0) {
      const double t = (s.lo - k * tt::kHalfPi3) - k * tt::kHalfPi4;
      return {FastTwoSum(s.hi, t),
              static_cast<unsigned>(static_cast<std::int64_t>(k)) & 3};
    }
  }
  return ReduceLarge(ax);
}

// r = c + t, r >= 0, c = j/256: the table's row for c, t as a double and
// the rest of r, and the corrections sin t - t and cos t - 1.
struct Expansion {
  const double* row;  // sin c hi, sin c lo, cos c hi, cos c lo
  double t;
  double t_lo;
  double sin_rest;
  double cos_rest;
};

Expansion Expand(DoubleDouble r) {
  const int j = static_cast<int>(r.hi * tt::kSinCosStep + 0.5);
  const double t = r.hi - j * (1.0 / tt::kSinCosStep);  // exact
  const double t2 = t * t;
  return {tt::kSinCos[j], t, r.lo, t * t2 * (kS3 + t2 * (kS5 + t2 * kS7)),
          t2 * (kC2 + t2 * (kC4 + t2 * kC6))};
}

DoubleDouble SinOf(const Expansion& e) {
  const double sh = e.row[0], sl = e.row[1], ch = e.row[2], cl = e.row[3];
  const DoubleDouble p = TwoProduct(ch, e.t);
  const DoubleDouble s = FastTwoSum(sh, p.hi);  // |sin c| >= |cos c * t|
  const double small =
      ((s.lo + p.lo) + sl) + ((ch * e.t_lo + cl * e.t) - sh * e.t * e.t_lo);
  return FastTwoSum(s.hi, small + (ch * e.sin_rest + sh * e.cos_rest));
}

DoubleDouble CosOf(const Expansion& e) {
  const double sh = e.row[0], sl = e.row[1], ch = e.row[2], cl = e.row[3];
  const DoubleDouble p = TwoProduct(sh, e.t);
  const DoubleDouble s = FastTwoSum(ch, -p.hi);
  const double small =
      ((s.lo - p.lo) + cl) - ((sh * e.t_lo + sl * e.t) + ch * e.t * e.t_lo);
  return FastTwoSum(s.hi, small + (ch * e.cos_rest - sh * e.sin_rest));
}

// The reduced argument made non-negative: sin and tan change sign with it.
struct Folded {
  Expansion e;
  unsigned quadrant;
  bool r_negative;
};

Folded Fold(double ax) {
  const Reduced red = Reduce(ax);
  const bool r_negative = red.r.hi < 0;
  const DoubleDouble r =
      r_negative ? DoubleDouble{-red.r.hi, -red.r.lo} : red.r;
  return {Expand(r), red.quadrant, r_negative};
}

}  // namespace

double Sin(double x) {
  const double ax = std::fabs(x);
  // |sin x - x| < x^3/6 < 2^-54.5 |x|: x is nearest.
  if (ax < 0x1p-26) return x;
  if (!(ax < INFINITY)) return x - x;  // NaN for infinities, NaN kept
  const Folded f = Fold(ax);
  // sin(k pi/2 + r) = sin r, cos r, -sin r, -cos r.
  const DoubleDouble y = (f.quadrant & 1) ? CosOf(f.e) : SinOf(f.e);
  const bool negative =
      ((x < 0) != (f.quadrant >= 2)) != (!(f.quadrant & 1) && f.r_negative);
  double result;
  if (trig::RoundSurely(y, kSinCosError, &result))
    return negative ? -result : result;
  return accurate::Sin(x);
}

double Cos(double x) {
  const double ax = std::fabs(x);
  // 1 - cos x < x^2/2 < 2^-55: 1 is nearest.
  if (ax < 0x1p-27) return 1.0;
  if (!(ax < INFINITY)) return x - x;
  const Folded f = Fold(ax);
  // cos(k pi/2 + r) = cos r, -sin r, -cos r, sin r.
  const DoubleDouble y = (f.quadrant & 1) ? SinOf(f.e) : CosOf(f.e);
  const bool negative = (f.quadrant == 1 || f.quadrant == 2) !=
                        ((f.quadrant & 1) && f.r_negative);
  double result;
  if (trig::RoundSurely(y, kSinCosError, &result))
    return negative ? -result : result;
  return accurate::Cos(x);
}

double Tan(double x) {
  const double ax = std::fabs(x);
  // |tan x - x| < x^3/3 < 2^-55.5 |x|: x is nearest.
  if (ax < 0x1p-27) return x;
  if (!(ax < INFINITY)) return x - x;
  const Folded f = Fold(ax);
  const DoubleDouble s = SinOf(f.e);
  const DoubleDouble c = CosOf(f.e);
  // tan(k pi/2 + r) = tan r for even k, -1/tan r for odd k.
  const DoubleDouble y =
      (f.quadrant & 1) ? trig::Divide(c, s) : trig::Divide(s, c);
  const bool negative = ((x < 0) != ((f.quadrant & 1) != 0)) != f.r_negative;
  double result;
  if (trig::RoundSurely(y, kTanError, &result))
    return negative ? -result : result;
  return accurate::Tan(x);
}

}  // namespace symdiff::math
