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
// sin and cos: glibc's own (IBM's Accurate Mathematical Library, in glibc's
// sysdeps/ieee754/dbl-64; GNU LGPL 2.1 or later, Copyright (C) 2001-2022
// Free Software Foundation, Inc.), with the fused multiply-adds that GCC
// forms in glibc's x86-64 build for processors with FMA, on glibc's tables.
//
// tan and the inverse functions: computed in binary128 (long double in
// WebAssembly) and rounded to double once. glibc's are not correctly rounded
// everywhere, so 0.04-0.17 % of the results still differ by one unit in the
// last place; over 800,000 corpus lines no report differs, against 27 with
// musl's functions (arccos(cos(1)) is 0.9999999999999999 natively and 1 with
// musl's acos, so that `test` printed "=-0.000000" for ln(arccos(cos(x/x)))
// natively and "=0.000000" here).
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

// sin and cos: glibc's (sysdeps/ieee754/dbl-64/s_sin.c and branred.c, from
// IBM's Accurate Mathematical Library, LGPL 2.1 or later) as glibc's x86-64
// build with FMA compiles s_sin.c: every product that feeds only additions
// fused into one fused multiply-add. branred.c is built without (its
// products stay rounded). The table holds sin and cos of k/128, each as a
// value and its remainder.
constexpr double kSinCosTable[440] = {
    0x0.0p+0,
    0x0.0p+0,
    0x1.0000000000000p+0,
    0x0.0p+0,
    0x1.fffeaaaaeeeefp-8,
    -0x1.e45e2ec67b77cp-62,
    0x1.fffc000155552p-1,
    0x1.f4a01a0196daep-55,
    0x1.fffaaaaeeeed5p-7,
    -0x1.2ab639a9f0777p-63,
    0x1.fff000155549fp-1,
    0x1.28a28a03a5ef3p-55,
    0x1.7ff7001033255p-6,
    0x1.efe2b51527336p-64,
    0x1.ffdc006bff7e6p-1,
    0x1.ae6dae86977bdp-55,
    0x1.ffeaaaeeee86fp-6,
    -0x1.cd406fb224ae2p-60,
    0x1.ffc00155527d3p-1,
    -0x1.3b54492d89b5bp-55,
    0x1.3feb2b12d45d5p-5,
    0x1.4ec54203d1c11p-60,
    0x1.ff9c03414a7bap-1,
    0x1.991f4be6c59bfp-57,
    0x1.7fdc01032fba9p-5,
    -0x1.599bdf46e997ap-59,
    0x1.ff7006bfdf99fp-1,
    -0x1.8b3b560648d5fp-56,
    0x1.bfc6d78586dacp-5,
    0x1.8e4fd03dbf236p-62,
    0x1.ff3c0c8103a31p-1,
    0x1.4856dbddc0e66p-56,
    0x1.ffaaaeeed4edbp-5,
    -0x1.2d16d32684b69p-59,
    0x1.ff0015549f4d3p-1,
    0x1.328387b99426fp-55,
    0x1.1fc343d808befp-4,
    -0x1.f3d32e6f3be4fp-58,
    0x1.febc222a8ef9fp-1,
    0x1.7934934f54c77p-58,
    0x1.3facb12d1755bp-4,
    -0x1.921915299468cp-58,
    0x1.fe7034129ef6fp-1,
    -0x1.cbf4337c96f97p-57,
    0x1.5f911fd10b737p-4,
    -0x1.0184f02be9102p-58,
    0x1.fe1c4c3c873ebp-1,
    -0x1.5a9c9057c4a02p-60,
    0x1.7f701032550e4p-4,
    0x1.afc2d1800501ap-60,
    0x1.fdc06bf7e6b9bp-1,
    0x1.31902b535f8dbp-55,
    0x1.9f4902d55d1f9p-4,
    0x1.2696d7eac1dc1p-58,
    0x1.fd5c94b43e000p-1,
    -0x1.2e768cb4f92f9p-57,
    0x1.bf1b78568391dp-4,
    0x1.e91841dea4cc8p-58,
    0x1.fcf0c800e99b1p-1,
    0x1.ea3d786d186acp-57,
    0x1.dee6f16c1cce6p-4,
    -0x1.50f8e2fb71673p-59,
    0x1.fc7d078d1bc88p-1,
    0x1.075d2447db685p-55,
    0x1.feaaeee86ee36p-4,
    -0x1.afcb2bcc6f03bp-59,
    0x1.fc015527d5bd3p-1,
    0x1.b68f35094efb8p-55,
    0x1.0f3378ddd71d1p-3,
    0x1.d8468724f0f9ep-57,
    0x1.fb7db2bfe0695p-1,
    0x1.21dadf4f65ab1p-55,
    0x1.1f0d3d7afceafp-3,
    -0x1.6ef95099769a5p-57,
    0x1.faf22263c4bd3p-1,
    -0x1.52ace133a2769p-58,
    0x1.2ee285e4ab88fp-3,
    -0x1.e4d0f05dee058p-57,
    0x1.fa5ea641c36f2p-1,
    0x1.04da6ed17cc7cp-59,
    0x1.3eb312c5d66cbp-3,
    0x1.47d666b66cb91p-57,
    0x1.f9c340a7cc428p-1,
    0x1.c5b6b063b7462p-55,
    0x1.4e7ea4dc5f27bp-3,
    0x1.949db2ac072fcp-58,
    0x1.f91ff40374d01p-1,
    -0x1.7d03f4d3a9e4cp-57,
    0x1.5e44fcfa126f3p-3,
    -0x1.6f443063f89b6p-57,
    0x1.f874c2e1eecf6p-1,
    -0x1.c6514e1332b16p-55,
    0x1.6e05dc05a4d4cp-3,
    -0x1.32c5c8b81c940p-66,
    0x1.f7c1afeffde24p-1,
    -0x1.8f55bc47540b1p-56,
    0x1.7dc102fbaf2b5p-3,
    0x1.5ab50e23c97c3p-59,
    0x1.f706bdf9ece1cp-1,
    -0x1.698c80c36dcb4p-55,
    0x1.8d7632efaa944p-3,
    -0x1.20fa262cbb953p-57,
    0x1.f643efeb82acdp-1,
    0x1.6b00ac1fe28acp-56,
    0x1.9d252d0cec312p-3,
    0x1.9c43d80b1137dp-58,
    0x1.f57948cff6797p-1,
    0x1.e3a0d3e03b1d5p-57,
    0x1.accdb297a0765p-3,
    -0x1.9883b57d6cdebp-58,
    0x1.f4a6cbd1e3a79p-1,
    0x1.13df0edaebb57p-55,
    0x1.bc6f84edc6199p-3,
    0x1.9c1a56a7b0cabp-57,
    0x1.f3cc7c3b3d16ep-1,
    -0x1.21a3ad28a3494p-57,
    0x1.cc0a6588289a3p-3,
    -0x1.868d09bc87c6bp-57,
    0x1.f2ea5d753ffedp-1,
    0x1.cc4215f56d583p-55,
    0x1.db9e15fb5a5d0p-3,
    -0x1.32e20d6cc6fc2p-57,
    0x1.f20073086649fp-1,
    0x1.b940416c1984bp-56,
    0x1.eb2a57f8ae5a3p-3,
    -0x1.0be06af572cebp-57,
    0x1.f10ec09c5873bp-1,
    0x1.d9072762c1283p-55,
    0x1.faaeed4f31577p-3,
    -0x1.15d88508e32b8p-57,
    0x1.f01549f7deea1p-1,
    0x1.d3c1e99e5cafdp-55,
    0x1.0515cbf65155cp-2,
    -0x1.9b8c29dfd8ec8p-56,
    0x1.ef141300d2f26p-1,
    -0x1.2aa1b08ded372p-55,
    0x1.0cd00cef36436p-2,
    -0x1.9fb0a0c93e2b5p-56,
    0x1.ee0b1fbc0f11cp-1,
    -0x1.bfd2380bbc3b1p-59,
    0x1.14861aa94ddebp-2,
    -0x1.be881b5b615a4p-57,
    0x1.ecfa744d5efa1p-1,
    -0x1.56d0a4af541d0p-58,
    0x1.1c37d64c6b876p-2,
    0x1.46076fe0dcff5p-56,
    0x1.ebe214f76efa8p-1,
    -0x1.02f9f12ba543ep-55,
    0x1.23e52111aaf36p-2,
    -0x1.4f080334eff18p-56,
    0x1.eac2061bbaf4fp-1,
    0x1.2c1d53e94658dp-57,
    0x1.2b8ddc43eb49fp-2,
    0x1.1553899f2d807p-57,
    0x1.e99a4c3a7cd83p-1,
    -0x1.2264b1bc53ce8p-55,
    0x1.3331e94049f87p-2,
    0x1.e0cb6b40c302cp-56,
    0x1.e86aebf29a9edp-1,
    0x1.9397afdbb58a7p-55,
    0x1.3ad129769d3d8p-2,
    0x1.03d5504878398p-63,
    0x1.e733ea0193d40p-1,
    -0x1.6428b3546ce13p-55,
    0x1.426b7e69ee697p-2,
    -0x1.f09c75705c59fp-56,
    0x1.e5f54b436e9d0p-1,
    0x1.7eb0fd02fc8bcp-55,
    0x1.4a00c9b0f3d20p-2,
    0x1.823ba6bb08eadp-56,
    0x1.e4af14b2a449cp-1,
    -0x1.68ca02e8a6833p-55,
    0x1.5190ecf68a77ap-2,
    0x1.b357155eef0f3p-56,
    0x1.e3614b680d6a5p-1,
    -0x1.27793aa015237p-56,
    0x1.591bc9fa2f597p-2,
    0x1.7c74bac3fe0cbp-57,
    0x1.e20bf49acd6c1p-1,
    -0x1.660aec7ef636cp-58,
    0x1.60a1429078775p-2,
    0x1.b1fd80ba89133p-58,
    0x1.e0af15a03dbcep-1,
    0x1.fe8e702771ae6p-58,
    0x1.682138a38d7f7p-2,
    -0x1.d889202444aadp-56,
    0x1.df4ab3ebd875ep-1,
    -0x1.e2d8a7e6736c4p-55,
    0x1.6f9b8e33a0255p-2,
    0x1.42bc14ee9da0dp-56,
    0x1.ddded50f228d6p-1,
    -0x1.e80c8d42ba2bfp-57,
    0x1.7710255764214p-2,
    -0x1.6ead7314bb6cep-57,
    0x1.dc6b7eb995912p-1,
    0x1.4b364776dcd35p-58,
    0x1.7e7ee03c86d4ep-2,
    -0x1.b63bcdabf5af2p-56,
    0x1.daf0b6b888e83p-1,
    0x1.a249e2b5e5ceap-55,
    0x1.85e7a12826949p-2,
    0x1.8a40e9b5face0p-56,
    0x1.d96e82f71a9dcp-1,
    0x1.ff61bd5d2039dp-55,
    0x1.8d4a4a774992fp-2,
    0x1.44a02ea766326p-56,
    0x1.d7e4e97e17b4ap-1,
    -0x1.3b770352bed94p-57,
    0x1.94a6be9f546c5p-2,
    -0x1.69ce13e683f58p-56,
    0x1.d653f073e4040p-1,
    -0x1.76236434bec37p-55,
    0x1.9bfce02e80510p-2,
    0x1.09e39a320b0a4p-56,
    0x1.d4bb9e1c619e0p-1,
    0x1.f34bb77858f61p-55,
    0x1.a34c91cc50ccap-2,
    -0x1.a310e3b50cecdp-58,
    0x1.d31bf8d8d7c06p-1,
    0x1.e60dd3089cbddp-56,
    0x1.aa95b63a09277p-2,
    -0x1.6293eb13c0381p-57,
    0x1.d1750727d94f0p-1,
    0x1.0d52b1ec1a48ep-55,
    0x1.b1d8305321617p-2,
    -0x1.ae242cb99f519p-56,
    0x1.cfc6cfa52ad9fp-1,
    0x1.8b5b5508f2a0dp-55,
    0x1.b913e30dbac43p-2,
    -0x1.e38ad2f6c3ff1p-56,
    0x1.ce115909a82e5p-1,
    0x1.1f139bb31109ap-55,
    0x1.c048b17b140a3p-2,
    0x1.19fe6757e9fa7p-57,
    0x1.cc54aa2b2972ep-1,
    0x1.4ee162ba83a98p-57,
    0x1.c7767ec7fd19ep-2,
    -0x1.eb14d1a3d5826p-58,
    0x1.ca90c9fc67d0bp-1,
    -0x1.46a81485e3462p-57,
    0x1.ce9d2e3d4a51fp-2,
    -0x1.2fc8a12dae298p-57,
    0x1.c8c5bf8ce1a84p-1,
    0x1.ab3d1a1590123p-56,
    0x1.d5bca34047661p-2,
    0x1.28a44a75fc29cp-56,
    0x1.c6f39208be53bp-1,
    -0x1.741dbfbaadb42p-55,
    0x1.dcd4c15329c9ap-2,
    0x1.0d4c6e171fd9ap-56,
    0x1.c51a48b8b175ep-1,
    -0x1.1bbb43b9aa880p-57,
    0x1.e3e56c1582a69p-2,
    -0x1.0a4821099f88fp-58,
    0x1.c339eb01ddd81p-1,
    -0x1.caaf5ee82c5c0p-55,
    0x1.eaee8744b05f0p-2,
    -0x1.789b43c9b027dp-58,
    0x1.c1528065b7d50p-1,
    -0x1.892111312e828p-55,
    0x1.f1eff6bc4f97bp-2,
    0x1.17212f8a7525cp-56,
    0x1.bf641081e7536p-1,
    0x1.b7bd71628a9a1p-55,
    0x1.f8e99e76abc97p-2,
    0x1.9d950af2d00a3p-58,
    0x1.bd6ea310294f5p-1,
    0x1.31bbcc88c109dp-56,
    0x1.ffdb628d2f57ap-2,
    0x1.f4a992e905b6ap-57,
    0x1.bb723fe630f32p-1,
    0x1.72bd2452d0a39p-56,
    0x1.0362939c69955p-1,
    -0x1.2d8cd78397b01p-55,
    0x1.b96eeef58840ep-1,
    0x1.45a3cc78fade0p-58,
    0x1.06d3686946e5bp-1,
    0x1.3f5ae4538ff1bp-55,
    0x1.b764b84b704c2p-1,
    -0x1.f5848c21b389bp-55,
    0x1.0a4021e9e1001p-1,
    -0x1.6f643a13914f6p-55,
    0x1.b553a410c104ep-1,
    0x1.8ff7947027a16p-58,
    0x1.0da8b26b5672ep-1,
    -0x1.a58def0bee909p-55,
    0x1.b33bba89c8948p-1,
    0x1.ea6a51d1f6ca9p-55,
    0x1.110d0c4b69c3bp-1,
    0x1.d918998809981p-55,
    0x1.b11d04162a4c6p-1,
    0x1.1dd561efbc0c2p-56,
    0x1.146d21f8b7f82p-1,
    0x1.bf9535e2739a8p-56,
    0x1.aef78930bd275p-1,
    -0x1.f836279746f94p-56,
    0x1.17c8e5f2eedb0p-1,
    0x1.35e57102e2488p-57,
    0x1.accb526f69de5p-1,
    0x1.8fb6a8dd6b6ccp-55,
    0x1.1b204acb02fddp-1,
    -0x1.f190c70cbb5ffp-58,
    0x1.aa98688308913p-1,
    -0x1.b83d607cd5070p-63,
    0x1.1e7343236574cp-1,
    0x1.22a3fa4f41d5ap-56,
    0x1.a85ed4373e02dp-1,
    0x1.9be06385ec792p-57,
    0x1.21c1c1b0394cfp-1,
    0x1.e5b324b23aa31p-58,
    0x1.a61e9e72586afp-1,
    0x1.58330e2fd453fp-55,
    0x1.250bb93788bbbp-1,
    0x1.ea3d02457bccep-56,
    0x1.a3d7d0352bdcfp-1,
    -0x1.68dbaeca19669p-55,
    0x1.28511c917a067p-1,
    -0x1.01df1d9a16b70p-55,
    0x1.a18a729aee445p-1,
    0x1.95e25736c0358p-60,
    0x1.2b91dea88421ep-1,
    -0x1.fa371db216ab0p-55,
    0x1.9f368ed912f85p-1,
    -0x1.1d200c5791606p-55,
    0x1.2ecdf279a3082p-1,
    0x1.d3557e0e7e37ep-55,
    0x1.9cdc2e3f25e5cp-1,
    0x1.3f99112993f62p-55,
    0x1.32054b148bc4fp-1,
    0x1.f6b42095a135bp-55,
    0x1.9a7b5a36a6514p-1,
    0x1.722cfcc9fa7a9p-55,
    0x1.3537db9be0367p-1,
    0x1.b327e7af040f0p-57,
    0x1.98141c42e1310p-1,
    0x1.d1ff80488f08dp-55,
    0x1.386597456282bp-1,
    -0x1.10fada93b07a8p-56,
    0x1.95a67e00cb1fdp-1,
    -0x1.0befda21f862dp-55,
    0x1.3b8e715a2840ap-1,
    -0x1.97653a7d2f07bp-56,
    0x1.93328926d9e92p-1,
    -0x1.bb77003600cdap-55,
    0x1.3eb25d36cd53ap-1,
    -0x1.be570e1570fc0p-58,
    0x1.90b84784ddaf7p-1,
    -0x1.0feb10ab93b87p-56,
    0x1.41d14e4ba6790p-1,
    0x1.4608fd287ecf5p-55,
    0x1.8e37c303d9ad1p-1,
    -0x1.463a4b53d4bf8p-57,
    0x1.44eb381cf386bp-1,
    -0x1.3ed6c1e6a5505p-55,
    0x1.8bb105a5dc900p-1,
    0x1.863e03e9474c1p-55,
    0x1.48000e431159fp-1,
    -0x1.b194a7463ed10p-55,
    0x1.89241985d871fp-1,
    0x1.c48d9c413ed84p-55,
    0x1.4b0fc46aab761p-1,
    0x1.0da05738cc59ap-61,
    0x1.869108d77a6c6p-1,
    0x1.338ffe2bfe9ddp-56,
    0x1.4e1a4e54ed51bp-1,
    -0x1.a492f89b7c76ap-55,
    0x1.83f7dde701ca0p-1,
    -0x1.152cf609bc6e8p-59,
    0x1.511f9fd7b351cp-1,
    -0x1.5c0e861c48831p-55,
    0x1.8158a31916d5dp-1,
    -0x1.de8b90b8228dep-57,
    0x1.541facddbb724p-1,
    0x1.232c28520d391p-56,
    0x1.7eb362eaa1488p-1,
    0x1.a1d65a4a5959fp-58,
    0x1.571a6966d59b3p-1,
    0x1.c843b4d0fb198p-58,
    0x1.7c0827f09e54fp-1,
    -0x1.c73d6d72aee68p-57,
    0x1.5a0fc98813a12p-1,
    -0x1.d82e2b7d4227bp-55,
    0x1.7956fcd7f6543p-1,
    -0x1.ab276e9d45ae4p-55,
    0x1.5cffc16bf8f0dp-1,
    0x1.96cb370eb578ap-55,
    0x1.769fec655211fp-1,
    -0x1.827d5cf8c68c5p-57,
    0x1.5fea4552a9e57p-1,
    0x1.0b6cef7ee20b7p-55,
    0x1.73e30174efba1p-1,
    -0x1.5d3ae3d94ad5fp-57,
    0x1.62cf49921ac79p-1,
    -0x1.edd9855b6241ap-55,
    0x1.712046fa77678p-1,
    0x1.425b0a5029c81p-55,
    0x1.65aec2963e755p-1,
    0x1.126f96b71053cp-55,
    0x1.6e57c800cf55ep-1,
    0x1.60286dedbd0a6p-55,
    0x1.6888a4e134b2fp-1,
    -0x1.6b7d37644d5e6p-55,
    0x1.6b898fa9efb5dp-1,
    0x1.15ac786ccf4b2p-56,
    0x1.6b5ce50b7821ap-1,
    -0x1.5d5158f702e0fp-57,
    0x1.68b5a92eb6253p-1,
    -0x1.9a91ad985f89cp-55,
    0x1.6e2b77c40bde1p-1,
    -0x1.0e729857fad53p-56,
    0x1.65dc1fdeb8cbap-1,
    -0x1.97c1b47337c77p-58,
    0x1.70f451d0a8c40p-1,
    0x1.97ede3885770dp-57,
    0x1.62fcff20191c7p-1,
    0x1.d9143895756efp-57,
    0x1.73b7680dea578p-1,
    -0x1.2248306dc12a2p-56,
    0x1.6018526f563dfp-1,
    0x1.46ca5e0e432d0p-55,
    0x1.7674af6f7b524p-1,
    0x1.e9d3f94ac84a8p-56,
    0x1.5d2e255f1f17ap-1,
    0x1.0314104c8892bp-55,
    0x1.792c1d0041d52p-1,
    -0x1.abf05eeb354ebp-55,
    0x1.5a3e839824077p-1,
    0x1.428aa2759be62p-55,
    0x1.7bdda5e28b3c2p-1,
    0x1.ad1197ccd0393p-59,
    0x1.574978d8e83f2p-1,
    0x1.f4714af282d23p-55,
    0x1.7e893f5037959p-1,
    0x1.0eefbaa650c4cp-55,
    0x1.544f10f592ca5p-1,
    -0x1.e7ae8e6c7a62fp-55,
    0x1.812ede9ae4ba4p-1,
    -0x1.7830adf402ddap-55,
    0x1.514f57d7bf3dap-1,
    0x1.47a108073c259p-56,
};

constexpr double kSinS1 = -0x1.5555555555555p-3;
constexpr double kSinS2 = 0x1.1111111110ECEp-7;
constexpr double kSinS3 = -0x1.A01A019DB08B8p-13;
constexpr double kSinS4 = 0x1.71DE27B9A7ED9p-19;
constexpr double kSinS5 = -0x1.ADDFFC2FCDF59p-26;
constexpr double kSinBig = 0x1.8000000000000p45;
constexpr double kHalfPi = 0x1.921FB54442D18p0;
constexpr double kHalfPiTail = 0x1.1A62633145C07p-54;
constexpr double kHalfPi1 = 0x1.921FB58000000p0;
constexpr double kHalfPi2 = -0x1.DDE973C000000p-27;
constexpr double kHalfPi3 = -0x1.CB3B398000000p-55;
constexpr double kHalfPi4 = -0x1.d747f23e32ed7p-83;
constexpr double kTwoOverPi = 0x1.45F306DC9C883p-1;
constexpr double kToInt = 0x1.8000000000000p52;
constexpr double kSn3 = -1.66666666666664880952546298448555E-01;
constexpr double kSn5 = 8.33333214285722277379541354343671E-03;
constexpr double kCs2 = 4.99999999999999999999950396842453E-01;
constexpr double kCs4 = -4.16666666666664434524222570944589E-02;
constexpr double kCs6 = 1.38888874007937613028114285595617E-03;

// The table's row for |x| rounded to a multiple of 1/128: x's remainder
// goes to *rest.
const double* SinCosRow(double x, double* rest) {
  const double u = kSinBig + x;
  *rest = x - (u - kSinBig);
  return &kSinCosTable[static_cast<std::uint32_t>(Bits(u)) << 2];
}

// cos(x + dx).
double CosOf(double x, double dx) {
  if (x < 0) {
    dx = -dx;
  }
  double rest;
  const double* row = SinCosRow(std::fabs(x), &rest);
  x = rest + dx;
  const double xx = x * x;
  const double s = Fma(x * xx, Fma(xx, kSn5, kSn3), x);
  const double c = xx * Fma(xx, Fma(xx, kCs6, kCs4), kCs2);
  const double cor = Fma(-row[0], s, Fma(-c, row[2], Fma(-s, row[1], row[3])));
  return row[2] + cor;
}

// sin(x + dx).
double SinOf(double x, double dx) {
  const double xold = x;
  if (std::fabs(x) < 0.126) {
    const double xx = x * x;
    double p = Fma(xx, Fma(xx, Fma(xx, kSinS5, kSinS4), kSinS3), kSinS2);
    p = Fma(xx, p, kSinS1);
    const double t = Fma(xx, Fma(p, x, -(0.5 * dx)), dx);
    return x + t;
  }
  if (x <= 0) {
    dx = -dx;
  }
  const double* row = SinCosRow(std::fabs(x), &x);
  const double xx = x * x;
  const double s = x + Fma(x * xx, Fma(xx, kSn5, kSn3), dx);
  const double c = Fma(x, dx, xx * Fma(xx, Fma(xx, kCs6, kCs4), kCs2));
  const double cor = Fma(s, row[2], Fma(-c, row[0], Fma(s, row[3], row[1])));
  return std::copysign(row[0] + cor, xold);
}

// x - n*pi/2 as *a + *da, for |x| < 105414350; n mod 4 returned.
int ReduceSinCos(double x, double* a, double* da) {
  const double t = Fma(x, kTwoOverPi, kToInt);
  const double xn = t - kToInt;
  const double y = Fma(-xn, kHalfPi2, Fma(-xn, kHalfPi1, x));
  const int n = static_cast<int>(Bits(t) & 3);
  const double t2 = Fma(-xn, kHalfPi3, y);
  double db = Fma(-xn, kHalfPi3, y - t2);
  const double b = Fma(-xn, kHalfPi4, t2);
  db += Fma(-xn, kHalfPi4, t2 - b);
  *a = b;
  *da = db;
  return n;
}

// 2/pi in pieces of 24 bits.
constexpr double kTwoOverPi24[75] = {
    10680707.0, 7228996.0,  1387004.0,  2578385.0,  16069853.0, 12639074.0,
    9804092.0,  4427841.0,  16666979.0, 11263675.0, 12935607.0, 2387514.0,
    4345298.0,  14681673.0, 3074569.0,  13734428.0, 16653803.0, 1880361.0,
    10960616.0, 8533493.0,  3062596.0,  8710556.0,  7349940.0,  6258241.0,
    3772886.0,  3769171.0,  3798172.0,  8675211.0,  12450088.0, 3874808.0,
    9961438.0,  366607.0,   15675153.0, 9132554.0,  7151469.0,  3571407.0,
    2607881.0,  12013382.0, 4155038.0,  6285869.0,  7677882.0,  13102053.0,
    15825725.0, 473591.0,   9065106.0,  15363067.0, 6271263.0,  9264392.0,
    5636912.0,  4652155.0,  7056368.0,  13614112.0, 10155062.0, 1944035.0,
    9527646.0,  15080200.0, 6658437.0,  6231200.0,  6832269.0,  16767104.0,
    5075751.0,  3212806.0,  1398474.0,  7579849.0,  6349435.0,  12618859.0,
    4703257.0,  12806093.0, 14477321.0, 2786137.0,  12875403.0, 9837734.0,
    14528324.0, 13719321.0, 343717.0};

// x*2/pi's fraction for one part of x (below 2^27 significant bits):
// *sum its whole part mod 4 (up to a multiple of 4), *b + *bb the rest.
void ReducePart(double x, double* sum, double* b, double* bb) {
  constexpr double kBig = 0x1.8p52;
  constexpr double kBig1 = 0x1.8p54;
  int k = static_cast<int>(Bits(x) >> 52 & 2047);
  k = (k - 450) / 24;
  if (k < 0) {
    k = 0;
  }
  double gor =
      FromBits(Bits(0x1p576) - (static_cast<std::uint64_t>(k * 24) << 52));
  double r[6];
  for (int i = 0; i < 6; i++) {
    r[i] = x * kTwoOverPi24[k + i] * gor;
    gor *= 0x1p-24;
  }
  double s;
  double total = 0;
  for (int i = 0; i < 3; i++) {
    s = (r[i] + kBig) - kBig;
    total += s;
    r[i] -= s;
  }
  double t = 0;
  for (int i = 0; i < 6; i++) {
    t += r[5 - i];
  }
  double tail = (((((r[0] - t) + r[1]) + r[2]) + r[3]) + r[4]) + r[5];
  s = (t + kBig) - kBig;
  total += s;
  t -= s;
  const double head = t + tail;
  tail = (t - head) + tail;
  s = (total + kBig1) - kBig1;
  total -= s;
  *sum = total;
  *b = head;
  *bb = tail;
}

// x - n*pi/2 as *a + *aa for any finite x; n mod 4 returned.
int ReduceLarge(double x, double* a, double* aa) {
  constexpr double kSplit = 0x1p27 + 1.0;
  x *= 0x1p-600;
  double t = x * kSplit;
  const double x1 = t - (t - x);
  const double x2 = x - x1;
  double sum1, b1, bb1, sum2, b2, bb2;
  ReducePart(x1, &sum1, &b1, &bb1);
  ReducePart(x2, &sum2, &b2, &bb2);
  double sum = sum1 + sum2;
  double b = b1 + b2;
  double bb = (std::fabs(b1) > std::fabs(b2)) ? (b1 - b) + b2 : (b2 - b) + b1;
  if (b > 0.5) {
    b -= 1.0;
    sum += 1.0;
  } else if (b < -0.5) {
    b += 1.0;
    sum -= 1.0;
  }
  double s = b + (bb + bb1 + bb2);
  t = ((b - s) + bb) + (bb1 + bb2);
  b = s * kSplit;
  const double t1 = b - (b - s);
  const double t2 = s - t1;
  // pi/2 = kHalfPi1 + mp2 here with another, shorter second part
  constexpr double mp2 = -0x1.DDE974p-27;
  b = s * kHalfPi;
  bb = (((t1 * kHalfPi1 - b) + t1 * mp2) + t2 * kHalfPi1) +
       (t2 * mp2 + s * kHalfPiTail + t * kHalfPi);
  s = b + bb;
  t = (b - s) + bb;
  *a = s;
  *aa = t;
  return static_cast<int>(sum) & 3;
}

// sin (n even) or cos (n odd) of a + da, negated when n & 2.
double SinCosQuadrant(double a, double da, int n) {
  const double y = (n & 1) != 0 ? CosOf(a, da) : SinOf(a, da);
  return (n & 2) != 0 ? -y : y;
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

double Sin(double x) {
  const std::uint32_t k =
      static_cast<std::uint32_t>(Bits(x) >> 32) & 0x7fffffff;
  double a;
  double da;
  if (k < 0x3e500000) {
    return x;
  }
  if (k < 0x3feb6000) {
    return SinOf(x, 0);
  }
  if (k < 0x400368fd) {
    return std::copysign(CosOf(kHalfPi - std::fabs(x), kHalfPiTail), x);
  }
  if (k < 0x419921FB) {
    const int n = ReduceSinCos(x, &a, &da);
    return SinCosQuadrant(a, da, n);
  }
  if (k < 0x7ff00000) {
    const int n = ReduceLarge(x, &a, &da);
    return SinCosQuadrant(a, da, n);
  }
  return x / x;
}

double Cos(double x) {
  const std::uint32_t k =
      static_cast<std::uint32_t>(Bits(x) >> 32) & 0x7fffffff;
  double a;
  double da;
  if (k < 0x3e400000) {
    return 1.0;
  }
  if (k < 0x3feb6000) {
    return CosOf(x, 0);
  }
  if (k < 0x400368fd) {
    const double y = kHalfPi - std::fabs(x);
    a = y + kHalfPiTail;
    da = (y - a) + kHalfPiTail;
    return SinOf(a, da);
  }
  if (k < 0x419921FB) {
    const int n = ReduceSinCos(x, &a, &da);
    return SinCosQuadrant(a, da, n + 1);
  }
  if (k < 0x7ff00000) {
    const int n = ReduceLarge(x, &a, &da);
    return SinCosQuadrant(a, da, n + 1);
  }
  return x / x;
}

}  // namespace symdiff_libm

#if defined(__EMSCRIPTEN__)
extern "C" {

double exp(double x) { return symdiff_libm::Exp(x); }
double log(double x) { return symdiff_libm::Log(x); }
double log10(double x) { return symdiff_libm::Log10(x); }
double pow(double x, double y) { return symdiff_libm::Pow(x, y); }

double sin(double x) { return symdiff_libm::Sin(x); }
double cos(double x) { return symdiff_libm::Cos(x); }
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
