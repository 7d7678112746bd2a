#include "math_arguments.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "accurate.h"
#include "cr_math.h"
#include "two_over_pi.h"

namespace symdiff::math_check {
namespace {

__extension__ typedef unsigned __int128 Wide;

// SplitMix64 (Steele, Lea and Flood 2014): a counter-based stream, so that
// any argument can be drawn by its index alone.
std::uint64_t Mix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

class Stream {
 public:
  Stream(std::uint64_t seed, std::uint64_t index)
      : state_(Mix(seed) ^ Mix(index * 2 + 1)) {}
  std::uint64_t Next() { return Mix(state_++); }
  std::uint64_t Below(std::uint64_t n) { return Next() % n; }
  std::int64_t Between(std::int64_t lo, std::int64_t hi) {  // inclusive
    return lo + static_cast<std::int64_t>(
                    Below(static_cast<std::uint64_t>(hi - lo + 1)));
  }
  bool Coin() { return (Next() & 1) != 0; }

 private:
  std::uint64_t state_;
};

double FromBits(std::uint64_t bits) {
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

std::uint64_t BitsOf(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

// A double with a random mantissa and the unbiased exponent e (its binade
// [2^e, 2^(e+1))), or a subnormal for e below -1022.
double InBinade(Stream& s, int e) {
  const std::uint64_t mantissa = s.Next() & ((std::uint64_t{1} << 52) - 1);
  if (e < -1022) return FromBits(mantissa >> (-1022 - e > 52 ? 52 : -1022 - e));
  return FromBits((static_cast<std::uint64_t>(e + 1023) << 52) | mantissa);
}

double Signed(Stream& s, double v) { return s.Coin() ? -v : v; }

// v moved by up to `ulps` units in the last place either way (within the
// finite doubles of v's sign).
double Near(Stream& s, double v, int ulps) {
  const std::int64_t step = s.Between(-ulps, ulps);
  std::uint64_t bits = BitsOf(v);
  const std::uint64_t magnitude = bits & ~(std::uint64_t{1} << 63);
  if (step < 0 && magnitude < static_cast<std::uint64_t>(-step)) return v;
  const std::uint64_t moved = magnitude + static_cast<std::uint64_t>(step);
  if (moved >= (std::uint64_t{0x7FF} << 52)) return v;
  return FromBits((bits & (std::uint64_t{1} << 63)) | moved);
}

// The integer m rounded to a double with a 2^scale factor, exactly: m is
// below 2^128, the result m 2^scale rounded to nearest even.
double RoundWide(Wide m, int scale) {
  if (m == 0) return 0.0;
  int length = 0;
  for (Wide t = m; t != 0; t >>= 1) ++length;
  if (length > 53) {
    const int drop = length - 53;
    const Wide half = Wide{1} << (drop - 1);
    const Wide rest = m & ((Wide{1} << drop) - 1);
    m >>= drop;
    if (rest > half || (rest == half && (m & 1) != 0)) ++m;
    scale += drop;
  }
  return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(m)), scale);
}

// The double nearest j pi/2 for 0 < j < 2^40, from pi to 128 bits (the
// hexadecimal digits of pi, 3.243F6A88...).
double NearMultipleOfHalfPi(std::uint64_t j) {
  constexpr Wide kPiHigh = 0x3243F6A8885A308D;
  constexpr Wide kPiLow = 0x313198A2E0370734;
  // pi = (kPiHigh 2^64 + kPiLow) 2^-124; j pi/2 = j (...) 2^-125, kept to
  // 128 bits by dropping the low word's product below 2^-125+64.
  const Wide high = kPiHigh * j;
  const Wide low = (kPiLow * j) >> 64;
  Wide sum = high + low;
  int scale = 64 - 125;
  while ((sum >> 127) != 0) {
    sum >>= 1;
    ++scale;
  }
  return RoundWide(sum, scale);
}

// A double m 2^e (2^52 <= m < 2^53, e >= 0) among the nearest to a multiple
// of pi/2 in its binade: m 2^e 2/pi is near a whole number when m alpha is,
// alpha the fraction of 2^e 2/pi; the denominators of alpha's continued
// fraction (from 127 of its bits) are such m, or their multiples in range.
double NearestToHalfPiMultiple(Stream& s, int e) {
  const int offset = e;  // bits of 2/pi after the point, from bit e + 1
  const auto word_bits = [](int i) -> std::uint64_t {  // 64 bits from bit i
    const int w = i / 64;
    const int shift = i % 64;
    const std::uint64_t high = symdiff::math::kTwoOverPiBits[w];
    return shift == 0
               ? high
               : (high << shift) |
                     (symdiff::math::kTwoOverPiBits[w + 1] >> (64 - shift));
  };
  Wide numerator = (static_cast<Wide>(word_bits(offset)) << 63) |
                   (word_bits(offset + 64) >> 1);
  Wide denominator = Wide{1} << 127;
  // Continued fraction of numerator / denominator, denominators q.
  Wide q_prev = 0;
  Wide q = 1;
  std::vector<std::uint64_t> candidates;
  constexpr Wide kLow = Wide{1} << 52;
  constexpr Wide kHigh = Wide{1} << 53;
  while (numerator != 0) {
    const Wide a = denominator / numerator;
    const Wide rest = denominator % numerator;
    denominator = numerator;
    numerator = rest;
    if (a != 0 && q > kHigh / a) break;
    const Wide next = a * q + q_prev;
    if (next >= kHigh) break;
    q_prev = q;
    q = next;
    if (q >= kLow) candidates.push_back(static_cast<std::uint64_t>(q));
  }
  if (candidates.empty() && q != 0) {
    Wide k = (kLow + q - 1) / q;
    candidates.push_back(static_cast<std::uint64_t>(k * q < kHigh ? k * q : q));
  }
  if (candidates.empty()) return std::ldexp(1.0, e + 52);
  const std::uint64_t m =
      candidates[static_cast<std::size_t>(s.Below(candidates.size()))];
  return std::ldexp(static_cast<double>(m), e);
}

double ExpArgument(Stream& s) {
  // ln of the largest double, of 2^-1022, 2^-1074 and 2^-1075: the
  // thresholds of overflow, of subnormal results and of zero.
  static constexpr double kEdges[] = {709.782712893384, -708.3964185322641,
                                      -744.4400719213812, -745.1332191019412,
                                      0.6931471805599453};
  switch (s.Below(6)) {
    case 0:
      return FromBits(s.Next());
    case 1:
      return Near(s, kEdges[s.Below(std::size(kEdges))], 1 << 20);
    case 2:
      return Signed(s, InBinade(s, static_cast<int>(s.Between(-1074, -20))));
    default:
      return Signed(s, InBinade(s, static_cast<int>(s.Between(-20, 9))));
  }
}

double LogArgument(Stream& s, bool log10) {
  switch (s.Below(6)) {
    case 0:
      return FromBits(s.Next());
    case 1:
      return Near(s, 1.0, 1 << 24);
    case 2:
      return 1.0 + Signed(s, InBinade(s, static_cast<int>(s.Between(-60, -1))));
    case 3:
      if (log10) {
        // Powers of ten, exact up to 10^22, and their neighbours.
        double p = 1;
        for (int k = static_cast<int>(s.Between(0, 22)); k > 0; --k) p *= 10;
        return s.Coin() ? p : Near(s, p, 4);
      }
      return InBinade(s, static_cast<int>(s.Between(-1074, -1000)));
    default:
      return InBinade(s, static_cast<int>(s.Between(-1074, 1023)));
  }
}

double TrigArgument(Stream& s) {
  switch (s.Below(7)) {
    case 0:
      return FromBits(s.Next());
    case 1: {
      const std::uint64_t j = 1 + (s.Next() >> (24 + s.Below(40)));
      return Signed(s, Near(s, NearMultipleOfHalfPi(j), 2));
    }
    case 2:
      return Signed(s, InBinade(s, static_cast<int>(s.Between(-1074, -10))));
    case 3:
      return Signed(s, InBinade(s, static_cast<int>(s.Between(53, 1023))));
    case 4: {
      // Up to 2^80 (1e22 is near 2^73) more often than beyond.
      const int e =
          static_cast<int>(s.Coin() ? s.Between(0, 28) : s.Between(0, 971));
      return Signed(s, Near(s, NearestToHalfPiMultiple(s, e), 1));
    }
    default:
      return Signed(s, InBinade(s, static_cast<int>(s.Between(-10, 75))));
  }
}

double InverseSineArgument(Stream& s) {
  switch (s.Below(5)) {
    case 0:
      return FromBits(s.Next());
    case 1:
      return Signed(s, Near(s, s.Coin() ? 1.0 : 0.5, 1 << 20));
    case 2:
      return Signed(s, InBinade(s, static_cast<int>(s.Between(-1074, -1))));
    default:
      return Signed(s, InBinade(s, static_cast<int>(s.Between(-30, -1))));
  }
}

double AtanArgument(Stream& s) {
  switch (s.Below(4)) {
    case 0:
      return FromBits(s.Next());
    case 1:
      return Signed(s, Near(s, 1.0, 1 << 20));
    default:
      return Signed(s, InBinade(s, static_cast<int>(s.Between(-1074, 1023))));
  }
}

// m^(2^k) 2^e, a 2^k-th power with a small odd root, for pow's exact cases.
bool PowerBase(std::uint64_t root, int k, std::int64_t e, double* x) {
  Wide v = root;
  for (int i = 0; i < k; ++i) {
    v *= v;
    if ((v >> 53) != 0) return false;
  }
  *x = std::ldexp(static_cast<double>(static_cast<std::uint64_t>(v)),
                  static_cast<int>(e));
  return *x != 0 && !std::isinf(*x);
}

Argument PowArgument(Stream& s) {
  switch (s.Below(10)) {
    case 0:
      return {FromBits(s.Next()), FromBits(s.Next())};
    case 1: {  // negative bases with whole exponents
      const double y = static_cast<double>(s.Between(-1100, 1100));
      return {-InBinade(s, static_cast<int>(s.Between(-8, 8))),
              s.Coin() ? y : std::ldexp(y, 44)};
    }
    case 2: {  // bases near 1, exponents that take the result far
      const double x = Near(s, 1.0, 1 << 12);
      return {x, Signed(s, InBinade(s, static_cast<int>(s.Between(0, 62))))};
    }
    case 3:
    case 4: {  // exact results and halfway cases: root^(2^k) to n/2^k
      const int k = static_cast<int>(s.Between(0, 3));
      const std::uint64_t root =
          s.Coin() ? 2 * s.Below(8) + 1 : 2 * s.Below(1 << 14) + 1;
      double x;
      if (!PowerBase(root, k, s.Between(-60, 60), &x)) x = 3;
      const double n = static_cast<double>(s.Between(-40, 40));
      return {x, std::ldexp(n == 0 ? 1 : n, -k)};
    }
    case 5: {  // odd 27-bit roots squared: results with 53 or 54 bits
      const std::uint64_t m =
          (std::uint64_t{1} << 26) | s.Below(std::uint64_t{1} << 26) | 1;
      const double x = std::ldexp(static_cast<double>(m * m),
                                  static_cast<int>(s.Between(-1100, 900)));
      return {x, s.Coin() ? 0.5 : (s.Coin() ? 1.5 : -0.5)};
    }
    case 6: {  // powers of two into the subnormals and past the ends
      const double x = std::ldexp(1.0, static_cast<int>(s.Between(-40, 40)));
      const double n = static_cast<double>(s.Between(-1200, 1200));
      return {x, std::ldexp(n, -static_cast<int>(s.Below(3)))};
    }
    case 7: {  // near overflow and underflow: x^y near 2^1024 or 2^-1074
      const double x = InBinade(s, static_cast<int>(s.Between(-4, 4)));
      const double e =
          std::fabs(static_cast<double>(static_cast<int>(std::ilogb(x))) + 0.5);
      const double target = s.Coin() ? 1024.0 : -1074.5;
      return {x, Near(s, target / (x > 1 ? e : -e), 1 << 30)};
    }
    default:
      return {InBinade(s, static_cast<int>(s.Between(-1074, 1023))),
              Signed(s, InBinade(s, static_cast<int>(s.Between(-20, 10))))};
  }
}

// Arguments from the literature, as published: the worst cases that
// Lefevre and Muller's searches found ("Worst cases for correct rounding of
// the elementary functions in double precision", ARITH 15, 2001; the tables
// in Muller, "Elementary Functions"): exp(x) for x =
// 7.5417527749959590085206221e-10 lies within 2^-110 relative of a
// midpoint, log(x) for x = 1.0110001010101000100001100001001101100010100110
// 110110 (binary) * 2^678 within 2^-117 of a rounding boundary. For sin,
// cos and tan, 6381956970095103 * 2^797, the double nearest a multiple of
// pi/2, as quoted in the same book. For pow, 3^34 and 10^22 (a midpoint and
// a double).
std::vector<Argument> LiteratureCases(Function f) {
  switch (f) {
    case Function::kExp:
      return {{7.5417527749959590085206221e-10, 0},
              {-7.5417527749959590085206221e-10, 0}};
    case Function::kLog:
    case Function::kLog10:
      return {{0x1.62a88613629b6p+678, 0}};
    case Function::kSin:
    case Function::kCos:
    case Function::kTan:
      return {{6381956970095103.0 * 0x1p797, 0},
              {-6381956970095103.0 * 0x1p797, 0}};
    case Function::kPow:
      return {{3, 34}, {10, 22}, {-3, 34}, {9, 17}, {0x1p-537, 2}};
    case Function::kAsin:
    case Function::kAcos:
    case Function::kAtan:
      return {};
  }
  return {};
}

// NaNs of both signs, with and without a payload, quiet and signalling, as
// arguments: the reports print the signs of the NaNs that come back.
std::vector<Argument> NaNCases(Function f) {
  static constexpr std::uint64_t kNaNs[] = {
      0x7FF8000000000000, 0xFFF8000000000000, 0x7FF8000000000123,
      0xFFF8000000000456, 0x7FF0000000000001, 0xFFF0000000000789};
  std::vector<Argument> cases;
  for (std::uint64_t bits : kNaNs) {
    const double nan = FromBits(bits);
    if (f != Function::kPow) {
      cases.push_back({nan, 0});
      continue;
    }
    for (double other :
         {0.0, 1.0, 2.0, 3.0, -3.0, 0.5, -2.5, 1e300, 0x1p52 + 1}) {
      cases.push_back({nan, other});
      cases.push_back({other, nan});
      cases.push_back({-other, nan});
    }
    for (std::uint64_t other : kNaNs) cases.push_back({nan, FromBits(other)});
  }
  return cases;
}

std::vector<Argument> KnownCases(Function f) {
  std::vector<Argument> cases = LiteratureCases(f);
  const std::vector<Argument> nans = NaNCases(f);
  cases.insert(cases.end(), nans.begin(), nans.end());
  return cases;
}

}  // namespace

const char* NameOf(Function f) {
  static constexpr const char* kNames[] = {"exp",  "log", "log10", "pow",
                                           "sin",  "cos", "tan",   "asin",
                                           "acos", "atan"};
  return kNames[static_cast<int>(f)];
}

bool FunctionNamed(const std::string& name, Function* f) {
  for (Function g : kAllFunctions) {
    if (name == NameOf(g)) {
      *f = g;
      return true;
    }
  }
  return false;
}

Argument DrawArgument(Function f, std::uint64_t seed, std::uint64_t index) {
  Stream s(seed * 16 + static_cast<std::uint64_t>(f), index);
  switch (f) {
    case Function::kExp:
      return {ExpArgument(s), 0};
    case Function::kLog:
      return {LogArgument(s, false), 0};
    case Function::kLog10:
      return {LogArgument(s, true), 0};
    case Function::kPow:
      return PowArgument(s);
    case Function::kSin:
    case Function::kCos:
    case Function::kTan:
      return {TrigArgument(s), 0};
    case Function::kAsin:
    case Function::kAcos:
      return {InverseSineArgument(s), 0};
    case Function::kAtan:
      return {AtanArgument(s), 0};
  }
  return {0, 0};
}

namespace {

// A number of a listed line from text, as strtod reads it, but for "nan"
// and "-nan" (any case), which C libraries read with different signs: here
// the default NaN with the sign written.
double ReadNumber(const char* text, char** end) {
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  const bool negative = *p == '-';
  const char* name = p + (*p == '-' || *p == '+' ? 1 : 0);
  if ((name[0] | 0x20) == 'n' && (name[1] | 0x20) == 'a' &&
      (name[2] | 0x20) == 'n') {
    *end = const_cast<char*>(name + 3);
    return FromBits(negative ? 0xFFF8000000000000 : 0x7FF8000000000000);
  }
  return std::strtod(text, end);
}

}  // namespace

bool ListedArguments(Function f, const std::string& dir,
                     std::vector<Argument>* out, std::string* error) {
  *out = KnownCases(f);
  std::ifstream in(dir + "/" + NameOf(f) + ".txt");
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string text = line.substr(0, line.find('#'));
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    char* end = nullptr;
    Argument a{ReadNumber(text.c_str(), &end), 0};
    bool ok = end != text.c_str();
    if (ok && f == Function::kPow) {
      const char* rest = end;
      a.y = ReadNumber(rest, &end);
      ok = end != rest;
    }
    if (!ok || text.find_first_not_of(
                   " \t\r", static_cast<std::size_t>(end - text.c_str())) !=
                   std::string::npos) {
      *error = dir + "/" + NameOf(f) + ".txt:" + std::to_string(number) +
               ": not an argument";
      return false;
    }
    out->push_back(a);
  }
  return true;
}

double Evaluate(Function f, Argument a, bool accurate) {
  namespace m = symdiff::math;
  namespace acc = symdiff::math::accurate;
  switch (f) {
    case Function::kExp:
      return accurate ? acc::Exp(a.x) : m::Exp(a.x);
    case Function::kLog:
      return accurate ? acc::Log(a.x) : m::Log(a.x);
    case Function::kLog10:
      return accurate ? acc::Log10(a.x) : m::Log10(a.x);
    case Function::kPow:
      return accurate ? acc::Pow(a.x, a.y) : m::Pow(a.x, a.y);
    case Function::kSin:
      return accurate ? acc::Sin(a.x) : m::Sin(a.x);
    case Function::kCos:
      return accurate ? acc::Cos(a.x) : m::Cos(a.x);
    case Function::kTan:
      return accurate ? acc::Tan(a.x) : m::Tan(a.x);
    case Function::kAsin:
      return accurate ? acc::Asin(a.x) : m::Asin(a.x);
    case Function::kAcos:
      return accurate ? acc::Acos(a.x) : m::Acos(a.x);
    case Function::kAtan:
      return accurate ? acc::Atan(a.x) : m::Atan(a.x);
  }
  return 0;
}

}  // namespace symdiff::math_check
