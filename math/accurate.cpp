// The accurate path. Every function reduces its argument exactly or with an
// error below 2^-300 relative, sums a series in 320-bit arithmetic to a
// relative error below 2^-300, and rounds the sum once. The hardest double
// arguments of these functions come within about 2^-(53+70) of a rounding
// boundary, so such a sum rounds as the exact value would.
//
// Results that are exactly doubles or exactly halfway between two (pow's
// exact cases, and the few exact values of the others: exp(0), log(1),
// sin(0)...) are found exactly instead, since no precision decides them.
#include "accurate.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "multi_precision.h"
#include "two_over_pi.h"

namespace symdiff::math::accurate {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The NaNs, bit by bit as the C library has given them to the reports (which
// print their signs): a NaN argument comes back quieted with its sign and
// payload; an argument out of the domain gives the default NaN, negative for
// log, sin, cos, tan and pow and positive for log10, asin and acos. Made
// from bits rather than by arithmetic, whose NaNs differ between machines.
constexpr double FromBits(std::uint64_t bits) {
  return __builtin_bit_cast(double, bits);
}
constexpr std::uint64_t BitsOf(double d) {
  return __builtin_bit_cast(std::uint64_t, d);
}
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 51;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
double Quiet(double nan) { return FromBits(BitsOf(nan) | kQuietBit); }
constexpr double kNaN = FromBits(0x7FF8000000000000);
constexpr double kNegativeNaN = FromBits(0xFFF8000000000000);

// True when term no longer changes a sum of magnitude 2^sum_exponent.
bool Negligible(const MpFloat& term, std::int64_t sum_exponent) {
  return term.IsZero() || term.Exponent() < sum_exponent - MpFloat::kBits - 8;
}

// t + s t^3/3 + s^2 t^5/5 + ... for the square s of t or its negation:
// atanh(t) and atan(t).
MpFloat OddSeries(const MpFloat& t, const MpFloat& s) {
  MpFloat power = t;
  MpFloat sum = t;
  for (std::uint64_t k = 3;; k += 2) {
    power = power * s;
    const MpFloat term = power.DividedBy(k);
    if (Negligible(term, sum.Exponent())) break;
    sum = sum + term;
  }
  return sum;
}

// t + t^3/3 + t^5/5 + ... = atanh(t), for |t| <= 1/2.
MpFloat AtanhSeries(const MpFloat& t) { return OddSeries(t, t * t); }

// t - t^3/3 + t^5/5 - ... = atan(t), for |t| <= 1/4.
MpFloat AtanSeries(const MpFloat& t) { return OddSeries(t, -(t * t)); }

struct Constants {
  MpFloat ln2;
  MpFloat ln10;
  MpFloat pi;
  MpFloat half_pi;
};

// ln 2 = 2 atanh(1/3); ln 10 = 3 ln 2 + 2 atanh(1/9), since 10 = 2^3 * 1.25
// and (1.25 - 1) / (1.25 + 1) = 1/9; pi = 16 atan(1/5) - 4 atan(1/239)
// (Machin).
Constants ComputeConstants() {
  const MpFloat one = MpFloat::FromInteger(1);
  Constants c;
  c.ln2 = AtanhSeries(one.DividedBy(3)).Scaled(1);
  c.ln10 = c.ln2.MultipliedBy(3) + AtanhSeries(one.DividedBy(9)).Scaled(1);
  c.pi = AtanSeries(one.DividedBy(5)).Scaled(4) -
         AtanSeries(one.DividedBy(239)).Scaled(2);
  c.half_pi = c.pi.Scaled(-1);
  return c;
}

const Constants& TheConstants() {
  static const Constants constants = ComputeConstants();
  return constants;
}

MpFloat Integer(std::int64_t k) {
  const MpFloat m =
      MpFloat::FromInteger(k < 0 ? 0 - static_cast<std::uint64_t>(k)
                                 : static_cast<std::uint64_t>(k));
  return k < 0 ? -m : m;
}

// e^t for |t| < 1100: t = k ln 2 + r, e^t = 2^k (e^(r/2^12))^(2^12), the
// inner exponential by Taylor's series.
MpFloat ExpOf(const MpFloat& t) {
  const Constants& c = TheConstants();
  const auto k = static_cast<std::int64_t>(
      std::nearbyint(t.Approximate() / 0.6931471805599453));
  constexpr int kHalvings = 12;
  const MpFloat r = (t - c.ln2 * Integer(k)).Scaled(-kHalvings);
  MpFloat term = r;
  MpFloat sum = MpFloat::FromInteger(1) + r;
  for (std::uint64_t n = 2;; ++n) {
    term = (term * r).DividedBy(n);
    if (Negligible(term, 1)) break;
    sum = sum + term;
  }
  for (int i = 0; i < kHalvings; ++i) sum = sum * sum;
  return sum.Scaled(k);
}

// ln x for a finite x > 0: x = m 2^e with m in [sqrt(1/2), sqrt(2)),
// ln m = 2 atanh((m - 1) / (m + 1)).
MpFloat LogOf(double x) {
  int e = 0;
  double m = std::frexp(x, &e);
  if (m < 0.70710678118654752) {
    m *= 2;
    --e;
  }
  const MpFloat one = MpFloat::FromInteger(1);
  const MpFloat mm = MpFloat::FromDouble(m);
  const MpFloat log_m = AtanhSeries((mm - one) / (mm + one)).Scaled(1);
  return TheConstants().ln2 * Integer(e) + log_m;
}

// atan t for t >= 0: past 1 by atan t = pi/2 - atan(1/t), then halving the
// angle, atan t = 2 atan(t / (1 + sqrt(1 + t^2))), down to t < 1/16.
MpFloat AtanOf(const MpFloat& t) {
  const MpFloat one = MpFloat::FromInteger(1);
  if (MpFloat::CompareMagnitudes(t, one) > 0) {
    return TheConstants().half_pi - AtanOf(one / t);
  }
  MpFloat u = t;
  int halvings = 0;
  while (!u.IsZero() && u.Exponent() > -3) {
    u = u / (one + (one + u * u).SquareRoot());
    ++halvings;
  }
  return AtanSeries(u).Scaled(halvings);
}

// sin r and cos r by Taylor's series, |r| <= pi/4 or a little more.
MpFloat SinSeries(const MpFloat& r) {
  const MpFloat r2 = -(r * r);
  MpFloat term = r;
  MpFloat sum = r;
  for (std::uint64_t n = 2;; n += 2) {
    term = (term * r2).DividedBy(n * (n + 1));
    if (Negligible(term, sum.Exponent())) break;
    sum = sum + term;
  }
  return sum;
}

MpFloat CosSeries(const MpFloat& r) {
  const MpFloat r2 = -(r * r);
  MpFloat term = MpFloat::FromInteger(1);
  MpFloat sum = term;
  for (std::uint64_t n = 1;; n += 2) {
    term = (term * r2).DividedBy(n * (n + 1));
    if (Negligible(term, 1)) break;
    sum = sum + term;
  }
  return sum;
}

struct Reduced {
  int quadrant;  // x = (4j + quadrant) pi/2 + r
  MpFloat r;     // |r| <= pi/4
};

// The 64 bits of 2/pi from bit `first` after the binary point (1-based).
std::uint64_t TwoOverPiBits(int first) {
  const int offset = first - 1;
  const int word = offset / 64;
  const int shift = offset % 64;
  const std::uint64_t high = kTwoOverPiBits[word];
  if (shift == 0) return high;
  return (high << shift) | (kTwoOverPiBits[word + 1] >> (64 - shift));
}

// Payne and Hanek's reduction of a finite x >= pi/4 (as x = M 2^E, M an
// integer below 2^53): x 2/pi = sum of M b_i 2^(E-i) over the bits b_i of
// 2/pi, where the terms with E - i >= 2 are multiples of 4 and drop out.
// A window of 512 bits of 2/pi leaves an error below 2^-457 in x 2/pi,
// whose fraction is never below about 2^-62 for a double x.
Reduced ReduceLarge(double x) {
  constexpr int kWindow = 8;
  int exponent = 0;
  const double mantissa = std::frexp(x, &exponent);
  const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  const int e = exponent - 53;  // x = m 2^e
  const int first = e - 1 > 1 ? e - 1 : 1;
  std::uint64_t window[kWindow];  // least significant first
  for (int j = 0; j < kWindow; ++j) {
    window[kWindow - 1 - j] = TwoOverPiBits(first + 64 * j);
  }
  std::uint64_t p[kWindow + 1];
  Wide carry = 0;
  for (int j = 0; j < kWindow; ++j) {
    carry += static_cast<Wide>(window[j]) * m;
    p[j] = static_cast<std::uint64_t>(carry);
    carry >>= 64;
  }
  p[kWindow] = static_cast<std::uint64_t>(carry);
  // x 2/pi = p 2^-point (mod 4).
  const int point = first + 64 * kWindow - 1 - e;
  const auto bit = [&](int i) { return (p[i / 64] >> (i % 64)) & 1; };
  int quadrant = static_cast<int>(bit(point) + 2 * bit(point + 1));
  // The fraction's bits, below the point; past one half it becomes the
  // fraction minus one and the quadrant moves on.
  std::uint64_t fraction[kWindow + 1] = {};
  for (int i = 0; i < point; ++i) {
    if (bit(i) != 0) fraction[i / 64] |= std::uint64_t{1} << (i % 64);
  }
  const bool past_half = bit(point - 1) != 0;
  if (past_half) {
    // 2^point - fraction, in place.
    std::uint64_t borrow = 0;
    for (int i = 0; i <= kWindow; ++i) {
      const Wide d = Wide{0} - fraction[i] - borrow;
      fraction[i] = static_cast<std::uint64_t>(d);
      borrow = (d >> 64) != 0 ? 1 : 0;
    }
    for (int i = point; i < 64 * (kWindow + 1); ++i) {
      fraction[i / 64] &= ~(std::uint64_t{1} << (i % 64));
    }
    quadrant = (quadrant + 1) & 3;
  }
  MpFloat f = MpFloat::FromLimbs(fraction, kWindow + 1, -point);
  if (past_half) f = -f;
  return {quadrant, f * TheConstants().half_pi};
}

Reduced Reduce(double ax) {
  if (ax < 0.78) return {0, MpFloat::FromDouble(ax)};
  return ReduceLarge(ax);
}

// The decomposition x = m 2^e of a finite x > 0 with m odd.
void OddDecomposition(double x, std::uint64_t* m, std::int64_t* e) {
  int exponent = 0;
  const double mantissa = std::frexp(x, &exponent);
  std::uint64_t v = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  std::int64_t scale = exponent - 53;
  const int zeros = __builtin_ctzll(v);
  v >>= zeros;
  scale += zeros;
  *m = v;
  *e = scale;
}

// (m 2^e)^n for a whole n (as a double) when the power is exactly a dyadic
// number of at most 64 significant bits, or a power of two; false when it is
// not (then it is neither a double nor halfway between two).
bool ExactWholePower(std::uint64_t m, std::int64_t e, double n,
                     double* result) {
  if (m == 1) {
    if (std::fabs(n) > 8192) {
      *result = (n > 0) == (e > 0) ? kInfinity : 0.0;
    } else {
      *result =
          MpFloat::FromInteger(1, e * static_cast<std::int64_t>(n)).ToDouble();
    }
    return true;
  }
  if (n < 0 || n > 64) return false;
  Wide power = 1;
  for (int i = 0; i < static_cast<int>(n); ++i) {
    power *= m;
    if ((power >> 64) != 0) return false;
  }
  *result = MpFloat::FromInteger(static_cast<std::uint64_t>(power),
                                 e * static_cast<std::int64_t>(n))
                .ToDouble();
  return true;
}

// x^y exactly for a finite x > 0, x != 1, and a finite y != 0, when the
// result is a double, halfway between two, or at least representable in
// 64 bits. x^y is a dyadic number only if y = n/2^k and x is the 2^k-th
// power of a dyadic number (then of the form m 2^e, m odd), and then it is
// that root to the power n: the roots are taken exactly, one square root at
// a time.
bool ExactPow(double x, double y, double* result) {
  std::uint64_t m = 0;
  std::int64_t e = 0;
  OddDecomposition(x, &m, &e);
  double n = y;
  while (n != std::trunc(n)) {
    if ((e & 1) != 0) return false;
    const auto root =
        static_cast<std::uint64_t>(std::sqrt(static_cast<double>(m)));
    std::uint64_t s = root;
    while (s * s > m) --s;
    while ((s + 1) * (s + 1) <= m) ++s;
    if (s * s != m) return false;
    m = s;
    e /= 2;
    n *= 2;
  }
  return ExactWholePower(m, e, n, result);
}

bool IsWhole(double y) { return std::trunc(y) == y; }
bool IsOdd(double y) {
  return IsWhole(y) && std::fabs(y) < 9007199254740992.0 &&
         (static_cast<std::int64_t>(y) & 1) != 0;
}

double PowSpecial(double x, double y) {
  const bool odd = IsOdd(y);
  if (x == 0) {
    if (y < 0) return odd ? std::copysign(kInfinity, x) : kInfinity;
    return odd ? x : 0.0;
  }
  if (std::isinf(y)) {
    if (x == -1) return 1.0;
    return (std::fabs(x) < 1) == (y > 0) ? 0.0 : kInfinity;
  }
  // x is an infinity.
  if (x > 0) return y < 0 ? 0.0 : kInfinity;
  if (y < 0) return odd ? -0.0 : 0.0;
  return odd ? -kInfinity : kInfinity;
}

#ifdef SYMDIFF_MATH_COUNT_SLOW_PATH
std::atomic<unsigned long long> calls{0};
void CountCall() { calls.fetch_add(1, std::memory_order_relaxed); }
#else
void CountCall() {}
#endif

}  // namespace

#ifdef SYMDIFF_MATH_COUNT_SLOW_PATH
unsigned long long Calls() { return calls.load(); }
#endif

double Exp(double x) {
  CountCall();
  if (std::isnan(x)) return Quiet(x);
  if (x > 710) return kInfinity;
  if (x < -746) return 0.0;
  if (x == 0) return 1.0;
  return ExpOf(MpFloat::FromDouble(x)).ToDouble();
}

double Log(double x) {
  CountCall();
  if (std::isnan(x)) return Quiet(x);
  if (x < 0) return kNegativeNaN;
  if (x == 0) return -kInfinity;
  if (std::isinf(x)) return x;
  if (x == 1) return 0.0;
  return LogOf(x).ToDouble();
}

double Log10(double x) {
  CountCall();
  if (std::isnan(x)) return Quiet(x);
  if (x < 0) return kNaN;
  if (x == 0) return -kInfinity;
  if (std::isinf(x)) return x;
  if (x == 1) return 0.0;
  return (LogOf(x) / TheConstants().ln10).ToDouble();
}

double Pow(double x, double y) {
  CountCall();
  if (y == 0 || x == 1) return 1.0;
  // A NaN base comes back with its sign unless y is odd, which clears it;
  // a NaN exponent comes back as it is.
  if (std::isnan(x))
    return IsOdd(y) ? FromBits(BitsOf(Quiet(x)) & ~kSignBit) : Quiet(x);
  if (std::isnan(y)) return Quiet(y);
  if (x == 0 || std::isinf(x) || std::isinf(y)) return PowSpecial(x, y);
  if (x < 0 && !IsWhole(y)) return kNegativeNaN;
  const bool negative = x < 0 && IsOdd(y);
  const double ax = std::fabs(x);
  double result = 1.0;
  if (ax != 1 && !ExactPow(ax, y, &result)) {
    const MpFloat t = LogOf(ax) * MpFloat::FromDouble(y);
    if (t.Exponent() > 11) {
      result = t.IsNegative() ? 0.0 : kInfinity;
    } else if (t.Approximate() > 710) {
      result = kInfinity;
    } else if (t.Approximate() < -746) {
      result = 0.0;
    } else {
      result = ExpOf(t).ToDouble();
    }
  }
  return negative ? -result : result;
}

double Sin(double x) {
  CountCall();
  if (std::isnan(x)) return Quiet(x);
  if (std::isinf(x)) return kNegativeNaN;
  if (x == 0) return x;
  const Reduced red = Reduce(std::fabs(x));
  MpFloat s = (red.quadrant & 1) == 0 ? SinSeries(red.r) : CosSeries(red.r);
  if ((red.quadrant & 2) != 0) s = -s;
  if (x < 0) s = -s;
  return s.ToDouble();
}

double Cos(double x) {
  CountCall();
  if (std::isnan(x)) return Quiet(x);
  if (std::isinf(x)) return kNegativeNaN;
  const Reduced red = Reduce(std::fabs(x));
  MpFloat c = (red.quadrant & 1) == 0 ? CosSeries(red.r) : SinSeries(red.r);
  if (red.quadrant == 1 || red.quadrant == 2) c = -c;
  return c.ToDouble();
}

double Tan(double x) {
  CountCall();
  if (std::isnan(x)) return Quiet(x);
  if (std::isinf(x)) return kNegativeNaN;
  if (x == 0) return x;
  const Reduced red = Reduce(std::fabs(x));
  const MpFloat s = SinSeries(red.r);
  const MpFloat c = CosSeries(red.r);
  MpFloat t = (red.quadrant & 1) == 0 ? s / c : -(c / s);
  if (x < 0) t = -t;
  return t.ToDouble();
}

double Asin(double x) {
  CountCall();
  if (std::isnan(x)) return Quiet(x);
  if (std::fabs(x) > 1) return kNaN;
  if (x == 0) return x;
  const MpFloat one = MpFloat::FromInteger(1);
  const MpFloat a = MpFloat::FromDouble(std::fabs(x));
  // asin a = atan(a / sqrt((1 - a)(1 + a))), pi/2 at a = 1.
  MpFloat r = std::fabs(x) == 1
                  ? TheConstants().half_pi
                  : AtanOf(a / ((one - a) * (one + a)).SquareRoot());
  if (x < 0) r = -r;
  return r.ToDouble();
}

double Acos(double x) {
  CountCall();
  if (std::isnan(x)) return Quiet(x);
  if (std::fabs(x) > 1) return kNaN;
  if (x == 1) return 0.0;
  if (x == -1) return TheConstants().pi.ToDouble();
  // acos x = 2 atan(sqrt((1 - x) / (1 + x))).
  const MpFloat one = MpFloat::FromInteger(1);
  const MpFloat a = MpFloat::FromDouble(x);
  return AtanOf(((one - a) / (one + a)).SquareRoot()).Scaled(1).ToDouble();
}

double Atan(double x) {
  CountCall();
  if (std::isnan(x)) return Quiet(x);
  if (x == 0) return x;
  MpFloat r = std::isinf(x) ? TheConstants().half_pi
                            : AtanOf(MpFloat::FromDouble(std::fabs(x)));
  if (x < 0) r = -r;
  return r.ToDouble();
}

}  // namespace symdiff::math::accurate
