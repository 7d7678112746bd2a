// The accurate path's 320-bit float: the one rounding to a double (ties to
// even, directly to the subnormals' precision, to infinity past the largest
// double) and the operations' errors far below a double's last bit.
#include "multi_precision.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using symdiff::math::MpFloat;

std::uint64_t BitsOf(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

// m 2^scale + 2^(scale - 256), a little above m 2^scale, exactly.
MpFloat JustAbove(std::uint64_t m, std::int64_t scale) {
  const std::uint64_t limbs[5] = {1, 0, 0, 0, m};
  return MpFloat::FromLimbs(limbs, 5, scale - 256);
}

// m 2^scale - 2^(scale - 256), a little below it, exactly.
MpFloat JustBelow(std::uint64_t m, std::int64_t scale) {
  const std::uint64_t all = ~std::uint64_t{0};
  const std::uint64_t limbs[5] = {all, all, all, all, m - 1};
  return MpFloat::FromLimbs(limbs, 5, scale - 256);
}

struct RoundingCase {
  const char* what;
  std::uint64_t m;
  std::int64_t scale;
  int nudge;  // 0: m 2^scale exactly; 1: plus a little; -1: minus a little
  double expected;
};

MpFloat ValueOf(const RoundingCase& c) {
  if (c.nudge == 0) return MpFloat::FromInteger(c.m, c.scale);
  return c.nudge > 0 ? JustAbove(c.m, c.scale) : JustBelow(c.m, c.scale);
}

constexpr double kTiny = std::numeric_limits<double>::denorm_min();  // 2^-1074
const double kInf = std::numeric_limits<double>::infinity();
constexpr std::uint64_t kTop = std::uint64_t{1} << 53;

TEST(MpFloatToDouble, RoundsOnceToNearestEven) {
  const RoundingCase cases[] = {
      {"1", 1, 0, 0, 1.0},
      {"1 + 2^-53, a tie: to even", kTop + 1, -53, 0, 1.0},
      {"just above 1 + 2^-53", kTop + 1, -53, 1, 1.0 + DBL_EPSILON},
      {"1 + 3 2^-53, a tie: to even", kTop + 3, -53, 0, 1.0 + 2 * DBL_EPSILON},
      {"just below 1 + 3 2^-53", kTop + 3, -53, -1, 1.0 + DBL_EPSILON},
      {"2^-1075, half the smallest: to 0", 1, -1075, 0, 0.0},
      {"just above 2^-1075", 1, -1075, 1, kTiny},
      {"3 2^-1076, between 0 and 2^-1074", 3, -1076, 0, kTiny},
      {"2^-1076", 1, -1076, 0, 0.0},
      {"3 2^-1075, a tie: to 2^-1073", 3, -1075, 0, 2 * kTiny},
      {"5 2^-1075, a tie: to 2^-1073", 5, -1075, 0, 2 * kTiny},
      {"halfway below 2^-1022: to 2^-1022", (std::uint64_t{1} << 53) - 1, -1075,
       0, DBL_MIN},
      {"just below that", (std::uint64_t{1} << 53) - 1, -1075, -1,
       DBL_MIN - kTiny},
      {"2^-1074 and bits far below it", (std::uint64_t{1} << 60) + 3, -1134, 0,
       kTiny},
      {"the largest double", kTop - 1, 971, 0, DBL_MAX},
      {"halfway to 2^1024: to infinity", 2 * kTop - 1, 970, 0, kInf},
      {"just below that", 2 * kTop - 1, 970, -1, DBL_MAX},
      {"2^1024", 1, 1024, 0, kInf}};
  for (const RoundingCase& c : cases) {
    EXPECT_EQ(BitsOf(ValueOf(c).ToDouble()), BitsOf(c.expected)) << c.what;
    EXPECT_EQ(BitsOf((-ValueOf(c)).ToDouble()), BitsOf(-c.expected))
        << c.what << ", negated";
  }
}

// Each operation's result rounds as the exact value does, on values whose
// exact results are doubles or lie far from any tie.
TEST(MpFloatOperations, ResultsRoundAsTheExactValues) {
  const MpFloat one = MpFloat::FromInteger(1);
  const MpFloat three = MpFloat::FromInteger(3);
  const MpFloat two = MpFloat::FromInteger(2);
  struct Case {
    const char* what;
    MpFloat value;
    double expected;
  } cases[] = {
      {"(1/3) 3", one.DividedBy(3) * three, 1.0},
      {"1 / (1/3)", one / one.DividedBy(3), 3.0},
      {"sqrt(2)^2", two.SquareRoot() * two.SquareRoot(), 2.0},
      {"sqrt(2^-1074)", MpFloat::FromDouble(kTiny).SquareRoot(),
       std::ldexp(1.0, -537)},
      {"sqrt(2)", two.SquareRoot(), std::sqrt(2.0)},
      {"1/3", one / three, 1.0 / 3.0},
      {"(1 + 2^-52) - 1",
       MpFloat::FromDouble(1 + 0x1p-52).MultipliedBy(1) - one, 0x1p-52},
      {"2^-1074 7 / 7", MpFloat::FromDouble(kTiny).MultipliedBy(7).DividedBy(7),
       kTiny},
      {"x - x", three - three, 0.0},
      {"-(3 2^900) 2^200", (-MpFloat::FromInteger(3, 900)).Scaled(200), -kInf},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BitsOf(c.value.ToDouble()), BitsOf(c.expected)) << c.what;
  }
}

}  // namespace
