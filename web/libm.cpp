// The WebAssembly build's mathematical functions, in place of the C
// library's (musl's), so that the page computes the bits that the native
// programs compute with glibc on x86-64.
//
// exp, log and pow: musl and glibc share one implementation of them (Arm's),
// but glibc on a processor with FMA runs a build of it in which the compiler
// fused every product that feeds only additions into one fused multiply-add,
// and musl in WebAssembly runs the build without, which takes other paths
// (and tables) where the code tests __FP_FAST_FMA. The results differ in the
// last bit for 0.07-0.6 % of arguments. The versions here are that code with
// each of those fused operations written as a fused multiply-add (emulated
// exactly, WebAssembly having none), on musl's own tables, which are
// glibc's.
//
// log10: glibc's is the classic one, k*log10(2) + log(m)/ln(10) in double on
// its own log; musl's is another algorithm (23 % of the results differ). The
// version here is glibc's on the log above.
//
// The trigonometric functions and their inverses: computed in binary128
// (long double in WebAssembly) and rounded to double once. glibc's are not
// correctly rounded everywhere, so 0.04-0.17 % of the results still differ
// by one unit in the last place; over 800,000 corpus lines no report
// differs, against 27
// with musl's functions (arccos(cos(1)) is 0.9999999999999999 natively and 1
// with musl's acos, so that `test` printed "=-0.000000" for
// ln(arccos(cos(x/x))) natively and "=0.000000" here).
//
// Linked into the library, the definitions below take the place of musl's
// for everything built with it. web/test/libm_check.cpp holds them to the
// native build's.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__clang__)
#pragma clang fp contract(off)
#endif

// musl's tables for exp, log and pow (src/math/*_data.h), Arm's: laid out as
// musl declares them in a build without a fast FMA.
extern "C" {
extern const struct ExpData {
  double invln2N;
  double shift;
  double negln2hiN;
  double negln2loN;
  double poly[4];
  double exp2_shift;
  double exp2_poly[5];
  std::uint64_t tab[2 * 128];
} __exp_data;

extern const struct LogData {
  double ln2hi;
  double ln2lo;
  double poly[5];
  double poly1[11];
  struct {
    double invc, logc;
  } tab[128];
  struct {
    double chi, clo;
  } tab2[128];
} __log_data;

extern const struct PowLogData {
  double ln2hi;
  double ln2lo;
  double poly[7];
  struct {
    double invc, pad, logc, logctail;
  } tab[128];
} __pow_log_data;
}

namespace symdiff_libm {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

constexpr int kExpTableBits = 7;
constexpr std::uint64_t kExpN = 1 << kExpTableBits;
constexpr int kLogTableBits = 7;

std::uint64_t Bits(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof(bits));
  return bits;
}

double FromBits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof(x));
  return x;
}

std::uint32_t Top12(double x) {
  return static_cast<std::uint32_t>(Bits(x) >> 52);
}

// Keeps the compiler from folding a computation whose side effect, an
// overflow or underflow, is the point.
double Barrier(double x) {
  volatile double y = x;
  return y;
}

double Overflow(std::uint32_t sign) {
  const double y = Barrier(sign != 0 ? -0x1p769 : 0x1p769);
  return y * 0x1p769;
}

double Underflow(std::uint32_t sign) {
  const double y = Barrier(sign != 0 ? -0x1p-767 : 0x1p-767);
  return y * 0x1p-767;
}

double Invalid(double x) { return (x - x) / (x - x); }

double DivideByZero(std::uint32_t sign) {
  return (sign != 0 ? -1.0 : 1.0) / Barrier(0.0);
}

// a*b + c rounded once, as a fused multiply-add gives it. WebAssembly has
// none, and musl's std::fma, all in integers, costs about 150 ns; this one
// is exact in double arithmetic (Boldo and Melquiond's emulation: the exact
// product by Veltkamp's split and Dekker's product, an exact sum, and the
// sum of the two small parts rounded to odd before the one rounding to
// nearest), where no part can overflow or fall into the subnormals, and
// leaves the rest to std::fma.
double Fma(double a, double b, double c) {
  const int ea = static_cast<int>(Bits(a) >> 52 & 0x7ff);
  const int eb = static_cast<int>(Bits(b) >> 52 & 0x7ff);
  const int ec = static_cast<int>(Bits(c) >> 52 & 0x7ff);
  const int product_exponent = ea + eb - 2 * 1023;
  if (a == 0.0 || b == 0.0 || ea == 0 || eb == 0 || ea > 1023 + 990 ||
      eb > 1023 + 990 || ec > 1023 + 900 || product_exponent < -900 ||
      product_exponent > 900) {
    return std::fma(a, b, c);
  }
  constexpr double kSplit = 0x1p27 + 1.0;
  double t = kSplit * a;
  const double ah = t - (t - a);
  const double al = a - ah;
  t = kSplit * b;
  const double bh = t - (t - b);
  const double bl = b - bh;
  const double uh = a * b;
  const double ul = ((ah * bh - uh) + ah * bl + al * bh) + al * bl;
  const double th = c + uh;
  double z = th - c;
  const double tl = (c - (th - z)) + (uh - z);
  double v = tl + ul;
  z = v - tl;
  const double w = (tl - (v - z)) + (ul - z);
  if (w != 0.0 && (Bits(v) & 1) == 0) {  // rounded to odd
    v = FromBits((v < 0) == (w < 0) ? Bits(v) + 1 : Bits(v) - 1);
  }
  return th + v;
}

// scale * (1 + tmp) where the exponent of scale (its bits in `sbits`) may
// have overflowed by the argument reduction: `ki` > 0 may overflow, < 0 may
// underflow. For exp (signed = false) and pow (signed, the sign in sbits).
double SpecialCase(double tmp, std::uint64_t sbits, std::uint64_t ki,
                   bool is_pow) {
  if ((ki & 0x80000000) == 0) {
    sbits -= 1009ull << 52;
    const double scale = FromBits(sbits);
    return 0x1p1009 * Fma(scale, tmp, scale);
  }
  // scale * tmp has a use in the branch below, so that it is not fused.
  sbits += 1022ull << 52;
  const double scale = FromBits(sbits);
  const double product = scale * tmp;
  double y = scale + product;
  if (is_pow ? std::fabs(y) < 1.0 : y < 1.0) {
    const double one = is_pow && y < 0.0 ? -1.0 : 1.0;
    double lo = scale - y + product;
    const double hi = one + y;
    lo = one - hi + y + lo;
    y = (hi + lo) - one;
    if (y == 0.0) {
      y = is_pow ? FromBits(sbits & 0x8000000000000000) : 0.0;
    }
    Barrier(Barrier(0x1p-1022) * 0x1p-1022);
  }
  return 0x1p-1022 * y;
}

// sign * exp(x + xtail), |xtail| < 2^-8/N; sign_bias is 0 or the bias that
// makes the result negative.
double ExpInline(double x, double xtail, std::uint32_t sign_bias, bool is_pow) {
  const ExpData& d = __exp_data;
  std::uint32_t abstop = Top12(x) & 0x7ff;
  if (abstop - Top12(0x1p-54) >= Top12(512.0) - Top12(0x1p-54)) {
    if (abstop - Top12(0x1p-54) >= 0x80000000) {
      const double one = 1.0 + x;
      return sign_bias != 0 ? -one : one;
    }
    if (abstop >= Top12(1024.0)) {
      if (!is_pow) {
        if (Bits(x) == Bits(-kInfinity)) {
          return 0.0;
        }
        if (abstop >= Top12(kInfinity)) {
          return 1.0 + x;
        }
      }
      return Bits(x) >> 63 ? Underflow(sign_bias) : Overflow(sign_bias);
    }
    abstop = 0;  // large |x|: scaled with care below
  }
  // exp(x) = 2^(k/N) * exp(r), x = ln2/N*k + r, |r| <= ln2/2N.
  double kd = Fma(d.invln2N, x, d.shift);
  const std::uint64_t ki = Bits(kd);
  kd -= d.shift;
  double r = Fma(kd, d.negln2loN, Fma(kd, d.negln2hiN, x));
  if (is_pow) {
    r += xtail;
  }
  const std::uint64_t idx = 2 * (ki % kExpN);
  const std::uint64_t top = (ki + sign_bias) << (52 - kExpTableBits);
  const double tail = FromBits(d.tab[idx]);
  const std::uint64_t sbits = d.tab[idx + 1] + top;
  const double r2 = r * r;
  const double tmp = Fma(r2 * r2, Fma(r, d.poly[3], d.poly[2]),
                         Fma(r2, Fma(r, d.poly[1], d.poly[0]), tail + r));
  if (abstop == 0) {
    return SpecialCase(tmp, sbits, ki, is_pow);
  }
  const double scale = FromBits(sbits);
  return Fma(scale, tmp, scale);
}

// log(x) as hi + *tail, about 15 bits beyond double; `ix` is x's bits, a
// subnormal x normalised with the sign bit taking the exponent's underflow.
double PowLogInline(std::uint64_t ix, double* tail) {
  const PowLogData& d = __pow_log_data;
  const std::uint64_t off = 0x3fe6955500000000;
  const std::uint64_t tmp = ix - off;
  const int i = static_cast<int>((tmp >> (52 - kLogTableBits)) % 128);
  const int k = static_cast<int>(static_cast<std::int64_t>(tmp) >> 52);
  const std::uint64_t iz = ix - (tmp & 0xfffULL << 52);
  const double z = FromBits(iz);
  const double kd = k;
  const double invc = d.tab[i].invc;
  const double logc = d.tab[i].logc;
  const double logctail = d.tab[i].logctail;
  const double r = Fma(z, invc, -1.0);
  const double t1 = Fma(kd, d.ln2hi, logc);
  const double t2 = t1 + r;
  const double lo1 = Fma(kd, d.ln2lo, logctail);
  const double lo2 = t1 - t2 + r;
  const double* a = d.poly;
  const double ar = a[0] * r;
  const double ar2 = r * ar;
  const double ar3 = r * ar2;
  const double hi = t2 + ar2;
  const double lo3 = Fma(ar, r, -ar2);
  const double lo4 = t2 - hi + ar2;
  const double q = Fma(ar2, Fma(r, a[6], a[5]), Fma(r, a[4], a[3]));
  const double p = Fma(ar2, q, Fma(r, a[2], a[1]));
  const double lo = Fma(ar3, p, lo1 + lo2 + lo3 + lo4);
  const double y = hi + lo;
  *tail = hi - y + lo;
  return y;
}

// 0 when iy's value is no whole number, 1 when it is odd, 2 when even; for a
// non-zero finite value.
int CheckInt(std::uint64_t iy) {
  const int e = static_cast<int>(iy >> 52 & 0x7ff);
  if (e < 0x3ff) {
    return 0;
  }
  if (e > 0x3ff + 52) {
    return 2;
  }
  if (iy & ((1ULL << (0x3ff + 52 - e)) - 1)) {
    return 0;
  }
  if (iy & (1ULL << (0x3ff + 52 - e))) {
    return 1;
  }
  return 2;
}

// Whether the bits are those of a signaling NaN.
bool IsSignaling(std::uint64_t i) {
  return 2 * (i ^ 0x0008000000000000) > 2 * 0x7ff8000000000000ULL;
}

// Whether the bits are those of a zero, an infinity or a NaN.
bool ZeroInfNan(std::uint64_t i) {
  return 2 * i - 1 >= 2 * Bits(kInfinity) - 1;
}

}  // namespace

double Exp(double x) { return ExpInline(x, 0.0, 0, false); }

double Log(double x) {
  const LogData& d = __log_data;
  std::uint64_t ix = Bits(x);
  const std::uint32_t top = static_cast<std::uint32_t>(ix >> 48);
  const std::uint64_t near_lo = Bits(1.0 - 0x1p-4);
  const std::uint64_t near_hi = Bits(1.0 + 0x1.09p-4);
  if (ix - near_lo < near_hi - near_lo) {
    if (ix == Bits(1.0)) {
      return 0;
    }
    const double* b = d.poly1;
    const double r = x - 1.0;
    const double r2 = r * r;
    const double r3 = r * r2;
    const double q3 = Fma(r3, b[10], Fma(r2, b[9], Fma(r, b[8], b[7])));
    const double q2 = Fma(r3, q3, Fma(r2, b[6], Fma(r, b[5], b[4])));
    const double q1 = Fma(r3, q2, Fma(r2, b[3], Fma(r, b[2], b[1])));
    double w = r * 0x1p27;
    const double rhi = r + w - w;
    const double rlo = r - rhi;
    w = rhi * rhi * b[0];  // b[0] is -0.5: exact
    const double hi = r + w;
    double lo = r - hi + w;
    lo = Fma(b[0] * rlo, rhi + r, lo);
    const double y = Fma(r3, q1, lo);
    return y + hi;
  }
  if (top - 0x0010 >= 0x7ff0 - 0x0010) {
    if (ix * 2 == 0) {
      return DivideByZero(1);
    }
    if (ix == Bits(kInfinity)) {
      return x;
    }
    if ((top & 0x8000) || (top & 0x7ff0) == 0x7ff0) {
      return Invalid(x);
    }
    ix = Bits(x * 0x1p52);  // subnormal: normalised
    ix -= 52ULL << 52;
  }
  const std::uint64_t off = 0x3fe6000000000000;
  const std::uint64_t tmp = ix - off;
  const int i = static_cast<int>((tmp >> (52 - kLogTableBits)) % 128);
  const int k = static_cast<int>(static_cast<std::int64_t>(tmp) >> 52);
  const std::uint64_t iz = ix - (tmp & 0xfffULL << 52);
  const double invc = d.tab[i].invc;
  const double logc = d.tab[i].logc;
  const double z = FromBits(iz);
  const double r = Fma(z, invc, -1.0);
  const double kd = k;
  const double w = Fma(kd, d.ln2hi, logc);
  const double hi = w + r;
  const double lo = Fma(kd, d.ln2lo, w - hi + r);
  const double r2 = r * r;
  const double* a = d.poly;
  const double p = Fma(r2, Fma(r, a[4], a[3]), Fma(r, a[2], a[1]));
  const double y = Fma(r * r2, p, Fma(r2, a[0], lo));
  return y + hi;
}

double Log10(double x) {
  constexpr double kTwo54 = 1.80143985094819840000e+16;
  constexpr double kInvLn10 = 4.34294481903251816668e-01;
  constexpr double kLog10Of2Hi = 3.01029995663611771306e-01;
  constexpr double kLog10Of2Lo = 3.69423907715893078616e-13;
  std::uint64_t bits = Bits(x);
  std::int32_t hx = static_cast<std::int32_t>(bits >> 32);
  const std::uint32_t lx = static_cast<std::uint32_t>(bits);
  std::int32_t k = 0;
  if (hx < 0x00100000) {  // below 2^-1022
    if (((hx & 0x7fffffff) | lx) == 0) {
      return -kTwo54 / std::fabs(x);
    }
    if (hx < 0) {
      // glibc's wrapper answers a negative number (not a NaN) with the
      // positive NaN
      return std::isnan(x) ? x + x : std::numeric_limits<double>::quiet_NaN();
    }
    k -= 54;
    x *= kTwo54;
    bits = Bits(x);
    hx = static_cast<std::int32_t>(bits >> 32);
  }
  if (hx >= 0x7ff00000) {
    return x + x;
  }
  k += (hx >> 20) - 1023;
  const std::int32_t i = static_cast<std::int32_t>(
      (static_cast<std::uint32_t>(k) & 0x80000000) >> 31);
  hx = (hx & 0x000fffff) | ((0x3ff - i) << 20);
  const double y = k + i;
  x = FromBits(
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(hx)) << 32) |
      (Bits(x) & 0xffffffff));
  const double z = y * kLog10Of2Lo + kInvLn10 * Log(x);
  return z + y * kLog10Of2Hi;
}

double Pow(double x, double y) {
  constexpr std::uint32_t kSignBias = 0x800 << kExpTableBits;
  std::uint32_t sign_bias = 0;
  std::uint64_t ix = Bits(x);
  const std::uint64_t iy = Bits(y);
  std::uint32_t topx = Top12(x);
  const std::uint32_t topy = Top12(y);
  if (topx - 0x001 >= 0x7ff - 0x001 ||
      (topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
    // x below 2^-1022, infinite or NaN, or |y| below 2^-65, from 2^63 on, or
    // NaN.
    if (ZeroInfNan(iy)) {
      if (2 * iy == 0) {
        return IsSignaling(ix) ? x + y : 1.0;
      }
      if (ix == Bits(1.0)) {
        return IsSignaling(iy) ? x + y : 1.0;
      }
      if (2 * ix > 2 * Bits(kInfinity) || 2 * iy > 2 * Bits(kInfinity)) {
        return x + y;
      }
      if (2 * ix == 2 * Bits(1.0)) {
        return 1.0;
      }
      if ((2 * ix < 2 * Bits(1.0)) == !(iy >> 63)) {
        return 0.0;  // |x| < 1 and y = inf, or |x| > 1 and y = -inf
      }
      return y * y;
    }
    if (ZeroInfNan(ix)) {
      double x2 = x * x;
      if (ix >> 63 && CheckInt(iy) == 1) {
        x2 = -x2;
      }
      return iy >> 63 ? 1 / Barrier(x2) : x2;
    }
    if (ix >> 63) {  // finite x < 0
      const int yint = CheckInt(iy);
      if (yint == 0) {
        return Invalid(x);
      }
      if (yint == 1) {
        sign_bias = kSignBias;
      }
      ix &= 0x7fffffffffffffff;
      topx &= 0x7ff;
    }
    if ((topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
      if (ix == Bits(1.0)) {
        return 1.0;
      }
      if ((topy & 0x7ff) < 0x3be) {
        return ix > Bits(1.0) ? 1.0 + y : 1.0 - y;
      }
      return (ix > Bits(1.0)) == (topy < 0x800) ? Overflow(0) : Underflow(0);
    }
    if (topx == 0) {  // subnormal x: normalised, the exponent negative
      ix = Bits(x * 0x1p52);
      ix &= 0x7fffffffffffffff;
      ix -= 52ULL << 52;
    }
  }
  double lo;
  const double hi = PowLogInline(ix, &lo);
  const double ehi = y * hi;
  const double elo = Fma(y, lo, Fma(y, hi, -ehi));
  return ExpInline(ehi, elo, sign_bias, true);
}

}  // namespace symdiff_libm

#if defined(__EMSCRIPTEN__)
extern "C" {

double exp(double x) { return symdiff_libm::Exp(x); }
double log(double x) { return symdiff_libm::Log(x); }
double log10(double x) { return symdiff_libm::Log10(x); }
double pow(double x, double y) { return symdiff_libm::Pow(x, y); }

double sin(double x) {
  return static_cast<double>(sinl(static_cast<long double>(x)));
}
double cos(double x) {
  return static_cast<double>(cosl(static_cast<long double>(x)));
}
double tan(double x) {
  return static_cast<double>(tanl(static_cast<long double>(x)));
}
double asin(double x) {
  return static_cast<double>(asinl(static_cast<long double>(x)));
}
double acos(double x) {
  return static_cast<double>(acosl(static_cast<long double>(x)));
}
double atan(double x) {
  return static_cast<double>(atanl(static_cast<long double>(x)));
}

}  // extern "C"
#endif
