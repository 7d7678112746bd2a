// The functions over arrays (math/vector_math.h) against the scalar
// functions, bit for bit: the drawn arguments of the MPFR check and its
// listed hard cases, a table of ranges where the lanes' paths change (the
// reduction's branches, the ends of the lanes' ranges, the exact and
// halfway powers), and the special values, in arrays of every length
// modulo the lane count and in place.
#include "vector_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "cr_math.h"
#include "math_arguments.h"

namespace {

namespace mc = symdiff::math_check;
namespace m = symdiff::math;
namespace v = symdiff::math::vector;

std::uint64_t Bits(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A seeded generator of exact doubles (no library call), for the ranges.
struct Draw {
  std::uint64_t state;
  std::uint64_t Next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state >> 11;
  }
  // Uniform in [lo, hi], to 53 bits.
  double In(double lo, double hi) {
    return lo + (hi - lo) * (static_cast<double>(Next()) * 0x1p-53);
  }
};

// Points spread over [lo, hi] and, for a lo of the same sign as hi, over
// its binades too (log-uniform), so that both ends are well covered.
void AddRange(std::vector<double>& xs, double lo, double hi, int count,
              std::uint64_t seed) {
  Draw draw{seed};
  for (int i = 0; i < count; ++i) {
    xs.push_back(draw.In(lo, hi));
  }
  if (lo > 0) {
    for (int i = 0; i < count; ++i) {
      xs.push_back(std::exp2(draw.In(std::log2(lo), std::log2(hi))));
    }
  }
  xs.push_back(lo);
  xs.push_back(hi);
  xs.push_back(std::nextafter(lo, -kInf));
  xs.push_back(std::nextafter(hi, kInf));
}

const std::vector<double> kSpecials = {
    0.0,     -0.0,   kInf,      -kInf,   kNaN,   -kNaN,  5e-324,
    -5e-324, 1e-310, 0x1p-1022, 1e300,   -1e300, 1.0,    -1.0,
    0.5,     2.0,    0x1p-26,   0x1p-27, 0x1p20, -0x1p20};

// The neighbours of k pi/2 and of the reduction's switch points, where
// the lanes hand over to the scalar paths.
void AddTrigCases(std::vector<double>& xs) {
  for (int k = -2000; k <= 2000; ++k) {
    const double c = k * 1.5707963267948966;
    double y = c;
    for (int i = 0; i < 8; ++i) {
      xs.push_back(y);
      y = std::nextafter(y, kInf);
    }
    xs.push_back(c + 0x1p-13);
    xs.push_back(c - 0x1p-13);
    xs.push_back(c + 0x1p-20);
  }
  AddRange(xs, -10, 10, 20000, 1);
  AddRange(xs, 0x1p-30, 0x1p-10, 5000, 2);
  AddRange(xs, 1e3, 0x1p21, 5000, 3);
  AddRange(xs, -0x1p21, -1e5, 5000, 4);
}

struct Case {
  const char* name;
  mc::Function function;
  void (*lanes)(const double*, double*, std::size_t);
  double (*scalar)(double);
};

const Case kCases[] = {
    {"exp", mc::Function::kExp, v::Exp, m::Exp},
    {"log", mc::Function::kLog, v::Log, m::Log},
    {"log10", mc::Function::kLog10, v::Log10, m::Log10},
    {"sin", mc::Function::kSin, v::Sin, m::Sin},
    {"cos", mc::Function::kCos, v::Cos, m::Cos},
    {"tan", mc::Function::kTan, v::Tan, m::Tan},
    {"asin", mc::Function::kAsin, v::Asin, m::Asin},
    {"acos", mc::Function::kAcos, v::Acos, m::Acos},
    {"atan", mc::Function::kAtan, v::Atan, m::Atan},
};

std::vector<double> ArgumentsOf(const Case& c) {
  std::vector<double> xs = kSpecials;
  for (std::uint64_t i = 0; i < 300000; ++i) {
    xs.push_back(mc::DrawArgument(c.function, 20270101, i).x);
  }
  std::vector<mc::Argument> listed;
  std::string error;
  EXPECT_TRUE(
      mc::ListedArguments(c.function, SYMDIFF_MATH_CASES_DIR, &listed, &error))
      << error;
  for (const mc::Argument& a : listed) {
    xs.push_back(a.x);
  }
  switch (c.function) {
    case mc::Function::kExp:
      AddRange(xs, -745.2, 709.8, 20000, 5);
      AddRange(xs, -701, -699, 2000, 6);
      AddRange(xs, 689, 691, 2000, 7);
      AddRange(xs, -0x1p-20, 0x1p-20, 2000, 8);
      break;
    case mc::Function::kLog:
    case mc::Function::kLog10:
      AddRange(xs, 0x1p-1074, 0x1p-1020, 2000, 9);
      AddRange(xs, 0.5, 2, 20000, 10);
      AddRange(xs, 1 - 0x1p-20, 1 + 0x1p-20, 5000, 11);
      AddRange(xs, 1, 0x1p1023, 5000, 12);
      break;
    case mc::Function::kAsin:
    case mc::Function::kAcos:
      AddRange(xs, -1, 1, 20000, 16);
      AddRange(xs, 0.69, 0.71, 5000, 17);
      AddRange(xs, -0.71, -0.69, 5000, 18);
      AddRange(xs, 1 - 0x1p-20, 1, 5000, 19);
      AddRange(xs, 0x1p-30, 0x1p-20, 5000, 20);
      break;
    case mc::Function::kAtan:
      AddRange(xs, -4, 4, 20000, 21);
      AddRange(xs, 0.99, 1.01, 5000, 22);
      AddRange(xs, 0x1p-30, 0x1p-20, 5000, 23);
      AddRange(xs, 0x1p50, 0x1p56, 5000, 24);
      break;
    default:
      AddTrigCases(xs);
      break;
  }
  return xs;
}

// Every point of xs through `lanes` in arrays of lengths 1 to 11, and in
// place, against `scalar`: the number of points that differ.
template <class Lanes, class Scalar>
int Differences(const std::vector<double>& xs, Lanes lanes, Scalar scalar,
                std::string* first) {
  int differences = 0;
  std::vector<double> out(xs.size());
  std::size_t start = 0;
  for (std::size_t length = 1; start < xs.size(); length = length % 11 + 1) {
    const std::size_t n = std::min(length, xs.size() - start);
    lanes(xs.data() + start, out.data() + start, n);
    start += n;
  }
  std::vector<double> in_place = xs;
  lanes(in_place.data(), in_place.data(), in_place.size());
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double want = scalar(xs[i]);
    if (Bits(out[i]) != Bits(want) || Bits(in_place[i]) != Bits(want)) {
      if (differences++ == 0) {
        char text[128];
        std::snprintf(text, sizeof text, "at %a: %a and %a, not %a", xs[i],
                      out[i], in_place[i], want);
        *first = text;
      }
    }
  }
  return differences;
}

TEST(VectorMath, FunctionsGiveTheScalarBits) {
  for (const Case& c : kCases) {
    const std::vector<double> xs = ArgumentsOf(c);
    std::string first;
    EXPECT_EQ(Differences(xs, c.lanes, c.scalar, &first), 0)
        << c.name << " over " << xs.size() << " points, first " << first;
  }
}

// The powers that the lanes take (a constant -1, 2, 3 or 4), and others that
// pass through, over bases drawn as the MPFR check draws pow's, the
// lanes' range ends, and whole and binary-fraction bases whose powers are
// doubles or lie exactly halfway between two.
TEST(VectorMath, PowGivesTheScalarBits) {
  std::vector<double> xs = kSpecials;
  for (std::uint64_t i = 0; i < 100000; ++i) {
    xs.push_back(mc::DrawArgument(mc::Function::kPow, 20270101, i).x);
  }
  AddRange(xs, -20, 20, 20000, 13);
  AddRange(xs, 0x1p-121, 0x1p-119, 2000, 14);
  AddRange(xs, 0x1p119, 0x1p121, 2000, 15);
  for (int k = 1; k < 20000; ++k) {
    xs.push_back(k);
    xs.push_back(-k);
    xs.push_back((1 << 18) - k);  // cubes of 54 bits and more: some halfway
    xs.push_back(((1 << 14) - k % 4096) * 0x1p-10);
    xs.push_back(1 + k * 0x1p-52);
  }
  for (const double power : {-1.0, 2.0, 3.0, 4.0, 5.0, 0.5, -2.0}) {
    const std::vector<double> ys(xs.size(), power);
    const auto lanes = [&](const double* in, double* out, std::size_t n) {
      v::Pow(in, ys.data(), out, n);
    };
    std::string first;
    EXPECT_EQ(
        Differences(
            xs, lanes, [&](double x) { return m::Pow(x, power); }, &first),
        0)
        << "x^" << power << " over " << xs.size() << " points, first " << first;
  }
}

// Exponents that change along the array: pow's own path, lane by lane,
// over the MPFR check's drawn and listed pairs, and whole exponents with
// whole bases (exact results and halfway ones).
TEST(VectorMath, PowOfTwoArraysGivesTheScalarBits) {
  std::vector<double> xs;
  std::vector<double> ys;
  for (std::uint64_t i = 0; i < 300000; ++i) {
    const mc::Argument a = mc::DrawArgument(mc::Function::kPow, 20270101, i);
    xs.push_back(a.x);
    ys.push_back(a.y);
  }
  std::vector<mc::Argument> listed;
  std::string error;
  EXPECT_TRUE(mc::ListedArguments(mc::Function::kPow, SYMDIFF_MATH_CASES_DIR,
                                  &listed, &error))
      << error;
  for (const mc::Argument& a : listed) {
    xs.push_back(a.x);
    ys.push_back(a.y);
  }
  for (int k = 1; k < 20000; ++k) {
    xs.push_back(k % 3000 + 1);
    ys.push_back(k % 7 - 1);
    xs.push_back(1 + (k % 1000) * 0x1p-20);
    ys.push_back(k % 2 == 0 ? 0.5 : -2.5);
  }
  for (const double x : kSpecials) {
    for (const double y : kSpecials) {
      xs.push_back(x);
      ys.push_back(y);
    }
  }
  std::vector<double> out(xs.size());
  v::Pow(xs.data(), ys.data(), out.data(), xs.size());
  int differences = 0;
  std::string first;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const double want = m::Pow(xs[i], ys[i]);
    if (Bits(out[i]) != Bits(want) && differences++ == 0) {
      char text[128];
      std::snprintf(text, sizeof text, "at %a ^ %a: %a, not %a", xs[i], ys[i],
                    out[i], want);
      first = text;
    }
  }
  EXPECT_EQ(differences, 0)
      << "over " << xs.size() << " pairs, first " << first;
}

}  // namespace
