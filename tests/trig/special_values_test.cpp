// The trigonometric functions and their inverses at their special values
// (zeros, infinities, NaN, the ends of the domains) and their symmetries:
// the sign handling that the comparison with MPFR over drawn arguments
// reaches only by chance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "cr_math.h"

namespace {

using Function = double (*)(double);

double FromBits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
// The NaNs the reports print: the default one, negative from sin, cos and
// tan of an infinity, positive from asin and acos out of their domain; a
// NaN argument comes back quieted, its sign and payload kept.
const double kNaN = FromBits(0x7FF8000000000000);
const double kNegativeNaN = FromBits(0xFFF8000000000000);
const double kSignalling = FromBits(0xFFF4000000000123);
const double kQuieted = FromBits(0xFFFC000000000123);
constexpr double kHalfPi = 0x1.921fb54442d18p+0;  // the double nearest pi/2
constexpr double kPi = 0x1.921fb54442d18p+1;      // the double nearest pi

std::uint64_t Bits(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

struct Case {
  const char* name;
  Function f;
  double x;
  double expected;  // bit for bit, NaNs too
};

const Case kSpecialValues[] = {
    {"sin", symdiff::math::Sin, 0.0, 0.0},
    {"sin", symdiff::math::Sin, -0.0, -0.0},
    {"sin", symdiff::math::Sin, kInf, kNegativeNaN},
    {"sin", symdiff::math::Sin, -kInf, kNegativeNaN},
    {"sin", symdiff::math::Sin, kNaN, kNaN},
    {"sin", symdiff::math::Sin, kSignalling, kQuieted},
    {"cos", symdiff::math::Cos, 0.0, 1.0},
    {"cos", symdiff::math::Cos, -0.0, 1.0},
    {"cos", symdiff::math::Cos, kInf, kNegativeNaN},
    {"cos", symdiff::math::Cos, -kInf, kNegativeNaN},
    {"cos", symdiff::math::Cos, kNaN, kNaN},
    {"cos", symdiff::math::Cos, kSignalling, kQuieted},
    {"tan", symdiff::math::Tan, 0.0, 0.0},
    {"tan", symdiff::math::Tan, -0.0, -0.0},
    {"tan", symdiff::math::Tan, kInf, kNegativeNaN},
    {"tan", symdiff::math::Tan, -kInf, kNegativeNaN},
    {"tan", symdiff::math::Tan, kNaN, kNaN},
    {"tan", symdiff::math::Tan, kSignalling, kQuieted},
    {"asin", symdiff::math::Asin, 0.0, 0.0},
    {"asin", symdiff::math::Asin, -0.0, -0.0},
    {"asin", symdiff::math::Asin, 1.0, kHalfPi},
    {"asin", symdiff::math::Asin, -1.0, -kHalfPi},
    {"asin", symdiff::math::Asin, std::nextafter(1.0, 2.0), kNaN},
    {"asin", symdiff::math::Asin, -kInf, kNaN},
    {"asin", symdiff::math::Asin, kNaN, kNaN},
    {"asin", symdiff::math::Asin, kSignalling, kQuieted},
    {"acos", symdiff::math::Acos, 1.0, 0.0},
    {"acos", symdiff::math::Acos, -1.0, kPi},
    {"acos", symdiff::math::Acos, 0.0, kHalfPi},
    {"acos", symdiff::math::Acos, -0.0, kHalfPi},
    {"acos", symdiff::math::Acos, -1.5, kNaN},
    {"acos", symdiff::math::Acos, kInf, kNaN},
    {"acos", symdiff::math::Acos, kNaN, kNaN},
    {"acos", symdiff::math::Acos, kSignalling, kQuieted},
    {"atan", symdiff::math::Atan, 0.0, 0.0},
    {"atan", symdiff::math::Atan, -0.0, -0.0},
    {"atan", symdiff::math::Atan, kInf, kHalfPi},
    {"atan", symdiff::math::Atan, -kInf, -kHalfPi},
    {"atan", symdiff::math::Atan, std::numeric_limits<double>::max(), kHalfPi},
    {"atan", symdiff::math::Atan, kNaN, kNaN},
    {"atan", symdiff::math::Atan, kSignalling, kQuieted},
};

TEST(TrigSpecialValues, AsIeeeGivesThem) {
  for (const Case& c : kSpecialValues) {
    SCOPED_TRACE(testing::Message()
                 << c.name << "(" << std::hexfloat << c.x << ")");
    EXPECT_EQ(Bits(c.f(c.x)), Bits(c.expected));  // signs of 0 and NaN too
  }
}

// Below 2^-27 every one of these rounds to its argument (cos to 1), the
// subnormals included: the cubic term is below a quarter of an ulp.
TEST(TrigSpecialValues, TinyArgumentsAreTheirOwnResult) {
  const double kTiny[] = {
      0x1p-28,     0x1.fffffffffffffp-28,
      0x1.5p-600,  std::numeric_limits<double>::min(),
      0x1.8p-1040, std::numeric_limits<double>::denorm_min()};
  const Function kOdd[] = {symdiff::math::Sin, symdiff::math::Tan,
                           symdiff::math::Asin, symdiff::math::Atan};
  for (double x : kTiny) {
    SCOPED_TRACE(x);
    for (Function f : kOdd) {
      EXPECT_EQ(Bits(f(x)), Bits(x));
      EXPECT_EQ(Bits(f(-x)), Bits(-x));
    }
    EXPECT_EQ(symdiff::math::Cos(x), 1.0);
    // pi/2 -+ x is within half an ulp of the double nearest pi/2 (which is
    // 2^-53.9 below it) for |x| < 2^-55 only.
    if (x < 0x1p-55) {
      EXPECT_EQ(Bits(symdiff::math::Acos(x)), Bits(kHalfPi));
      EXPECT_EQ(Bits(symdiff::math::Acos(-x)), Bits(kHalfPi));
    }
  }
}

// Odd and even functions give the same bits on both sides of 0, over
// arguments that take every reduction (Cody-Waite, Payne-Hanek, next to
// multiples of pi/2) and every branch of the inverses.
TEST(TrigSpecialValues, Symmetries) {
  const double kArguments[] = {0x1.0000001p-26,
                               0.1,
                               0.5,
                               0.75,
                               0x1.921fb54442d18p-1,
                               1.0,
                               0x1.921fb54442d18p+0,
                               3.0,
                               100.0,
                               0x1.6ac5b262ca1ffp+849,
                               1e22,
                               0x1.fffffffffffffp+1023,
                               0x1.5b3ab6b6d6cc4p+19};
  const Function kOdd[] = {symdiff::math::Sin, symdiff::math::Tan,
                           symdiff::math::Atan};
  for (double x : kArguments) {
    SCOPED_TRACE(x);
    for (Function f : kOdd) EXPECT_EQ(Bits(f(-x)), Bits(-f(x)));
    EXPECT_EQ(Bits(symdiff::math::Cos(-x)), Bits(symdiff::math::Cos(x)));
    if (x <= 1) {
      EXPECT_EQ(Bits(symdiff::math::Asin(-x)), Bits(-symdiff::math::Asin(x)));
    }
  }
}

}  // namespace
