// exp, log, log10 and pow at their special values (C's Annex F): zeros and
// their signs, infinities, the NaNs the reports print, the ends of the
// range, and pow's exact and halfway results, which the comparison with
// MPFR over drawn arguments meets only by chance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "cr_math.h"

namespace {

namespace m = symdiff::math;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTrueMin = std::numeric_limits<double>::denorm_min();

std::uint64_t Bits(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

double FromBits(std::uint64_t b) {
  double x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

// A signalling NaN with a payload, and the same NaN quieted, both signs.
const double kSignalling = FromBits(0x7FF0000000000123);
const double kQuieted = FromBits(0x7FF8000000000123);
const double kNegSignalling = FromBits(0xFFF0000000000123);
const double kNegQuieted = FromBits(0xFFF8000000000123);
// The default NaNs of arguments out of the domain.
const double kDefaultNaN = FromBits(0x7FF8000000000000);
const double kNegDefaultNaN = FromBits(0xFFF8000000000000);

struct Case1 {
  const char* name;
  double (*f)(double);
  double x;
  double expected;  // compared bit for bit: zeros' signs and NaNs' bits
};

const Case1 kOneArgument[] = {
    {"exp", m::Exp, 0.0, 1.0},
    {"exp", m::Exp, -0.0, 1.0},
    {"exp", m::Exp, kInf, kInf},
    {"exp", m::Exp, -kInf, 0.0},
    {"exp", m::Exp, 710.0, kInf},
    {"exp", m::Exp, kMax, kInf},
    {"exp", m::Exp, -746.0, 0.0},
    {"exp", m::Exp, -kMax, 0.0},
    {"exp", m::Exp, kTrueMin, 1.0},
    {"exp", m::Exp, -kTrueMin, 1.0},
    {"exp", m::Exp, kSignalling, kQuieted},
    {"exp", m::Exp, kNegQuieted, kNegQuieted},
    {"log", m::Log, 0.0, -kInf},
    {"log", m::Log, -0.0, -kInf},
    {"log", m::Log, 1.0, 0.0},
    {"log", m::Log, kInf, kInf},
    {"log", m::Log, -kInf, kNegDefaultNaN},
    {"log", m::Log, -1.0, kNegDefaultNaN},
    {"log", m::Log, -kTrueMin, kNegDefaultNaN},
    {"log", m::Log, kSignalling, kQuieted},
    {"log", m::Log, kNegSignalling, kNegQuieted},
    {"log10", m::Log10, 0.0, -kInf},
    {"log10", m::Log10, -0.0, -kInf},
    {"log10", m::Log10, 1.0, 0.0},
    {"log10", m::Log10, kInf, kInf},
    {"log10", m::Log10, -kInf, kDefaultNaN},
    {"log10", m::Log10, -2.0, kDefaultNaN},
    {"log10", m::Log10, kNegSignalling, kNegQuieted},
};

TEST(ExpLogSpecialValues, OneArgument) {
  for (const Case1& c : kOneArgument) {
    SCOPED_TRACE(testing::Message() << c.name << "(" << c.x << ")");
    EXPECT_EQ(Bits(c.f(c.x)), Bits(c.expected)) << c.f(c.x);
  }
}

// The powers of ten that are doubles have exact logarithms.
TEST(ExpLogSpecialValues, Log10OfPowersOfTenIsExact) {
  double p = 1;
  for (int k = 0; k <= 22; ++k, p *= 10) {
    EXPECT_EQ(m::Log10(p), k) << p;
  }
}

struct Case2 {
  double x;
  double y;
  double expected;  // bit for bit
};

const Case2 kPow[] = {
    // y = +-0 and x = 1 give 1 whatever the other argument, NaN included.
    {kSignalling, 0.0, 1.0},
    {-kInf, -0.0, 1.0},
    {-0.0, 0.0, 1.0},
    {1.0, kSignalling, 1.0},
    {1.0, -kInf, 1.0},
    {-1.0, kInf, 1.0},
    {-1.0, -kInf, 1.0},
    // NaNs: a base's sign is cleared by an odd exponent; an exponent's comes
    // back.
    {kNegSignalling, 3.0, kQuieted},
    {kNegSignalling, 2.0, kNegQuieted},
    {kNegSignalling, 0.5, kNegQuieted},
    {2.0, kNegSignalling, kNegQuieted},
    {kSignalling, kNegSignalling, kQuieted},
    // Zero bases.
    {0.0, -3.0, kInf},
    {-0.0, -3.0, -kInf},
    {-0.0, -2.0, kInf},
    {-0.0, -0.5, kInf},
    {-0.0, -kInf, kInf},
    {0.0, 3.0, 0.0},
    {-0.0, 3.0, -0.0},
    {-0.0, 2.0, 0.0},
    {-0.0, 0.5, 0.0},
    {-0.0, kInf, 0.0},
    // Infinite exponents.
    {0.5, -kInf, kInf},
    {-0.5, -kInf, kInf},
    {1.5, -kInf, 0.0},
    {0.5, kInf, 0.0},
    {-1.5, kInf, kInf},
    // Infinite bases.
    {-kInf, -3.0, -0.0},
    {-kInf, -2.0, 0.0},
    {-kInf, -0.5, 0.0},
    {-kInf, 3.0, -kInf},
    {-kInf, 2.0, kInf},
    {-kInf, 0.5, kInf},
    {kInf, -kTrueMin, 0.0},
    {kInf, kTrueMin, kInf},
    // Negative bases: NaN unless y is whole, the sign from its parity.
    {-2.0, 0.5, kNegDefaultNaN},
    {-kTrueMin, 1.5, kNegDefaultNaN},
    {-2.0, 3.0, -8.0},
    {-2.0, 2.0, 4.0},
    {-2.0, -1.0, -0.5},
    {-1.0, 0x1p63, 1.0},
    {-1.0, 0x1.ffffffffffffep+52, 1.0},             // 2^53 - 2
    {-1.0, 0x1.fffffffffffffp+52, -1.0},            // 2^53 - 1
    {-1.0, 0x1.fffffffffffffp+51, kNegDefaultNaN},  // 2^52 - 1/2
    // Past the range, with signs.
    {2.0, 1024.0, kInf},
    {-2.0, 1025.0, -kInf},
    {-2.0, 1024.0, kInf},
    {2.0, -1075.0, 0.0},  // halfway between 0 and 2^-1074: to even
    {-2.0, -1075.0, -0.0},
    {-2.0, -1077.0, -0.0},
    {0.5, 0x1p64, 0.0},
    {0x1.0000000000001p+0, 0x1p62, kInf},
    {0x1.fffffffffffffp-1, -0x1p63, kInf},
    // Exact results, and results halfway between two doubles.
    {2.0, -1074.0, kTrueMin},
    {2.0, 1023.0, 0x1p1023},
    {3.0, 34.0, 16677181699666568.0},  // 3^34 = ...569, halfway: to even
    {-3.0, 34.0, 16677181699666568.0},
    {-3.0, 35.0, -50031545098999704.0},  // 3^35 = ...707: below halfway
    {10.0, 22.0, 1e22},
    {9.0, 0.5, 3.0},
    {4.0, 1.5, 8.0},
    {0x1.0000002p+27, 2.0, 0x1.0000004p+54},  // (2^27 + 1)^2 rounds down
    {0x1.0000002p+0, 2.0, 0x1.0000004p+0},    // (1 + 2^-27)^2 rounds down
    {25.0, 1.5, 125.0},
    {0.5, 3.0, 0.125},
};

TEST(ExpLogSpecialValues, Pow) {
  for (const Case2& c : kPow) {
    SCOPED_TRACE(testing::Message() << "pow(" << c.x << ", " << c.y << ")");
    const double z = m::Pow(c.x, c.y);
    EXPECT_EQ(Bits(z), Bits(c.expected)) << z;
  }
}

}  // namespace
