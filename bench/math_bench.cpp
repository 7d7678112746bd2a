// The cost of the library's mathematical functions against the C library's,
// and how often they take the accurate path:
//
//   math_bench [--count N] [--runs R] [--draws D]
//
// For each function, N arguments drawn uniformly from a typical interval;
// each run times the library's function, the C library's and the accurate
// path (on N/100 of them) over the same arguments, one after the other, and
// the table gives the median of R runs in ns per call. Then the accurate
// path's calls counted on D uniform draws from the interval and on D
// uniform draws of the bits of every double in the function's domain.
// (Built with the counter of the accurate path's calls compiled in.)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "accurate.h"
#include "cr_math.h"

namespace {

namespace acc = symdiff::math::accurate;

struct Function {
  const char* name;
  double (*own)(double, double);
  double (*libc)(double, double);
  double (*accurate)(double, double);
  double lo, hi;                // the typical interval of x
  double y_lo, y_hi;            // and of y, for pow
  double domain_lo, domain_hi;  // the domain's ends, for the draws of bits
};

template <double (*F)(double)>
double Unary(double x, double) {
  return F(x);
}
double LibcExp(double x) { return std::exp(x); }
double LibcLog(double x) { return std::log(x); }
double LibcLog10(double x) { return std::log10(x); }
double LibcSin(double x) { return std::sin(x); }
double LibcCos(double x) { return std::cos(x); }
double LibcTan(double x) { return std::tan(x); }
double LibcAsin(double x) { return std::asin(x); }
double LibcAcos(double x) { return std::acos(x); }
double LibcAtan(double x) { return std::atan(x); }
double LibcPow(double x, double y) { return std::pow(x, y); }
double OwnPow(double x, double y) { return symdiff::math::Pow(x, y); }
double AccuratePow(double x, double y) { return acc::Pow(x, y); }

namespace m = symdiff::math;
constexpr double kMax = 1.7976931348623157e308;
const Function kFunctions[] = {
    {"exp", Unary<m::Exp>, Unary<LibcExp>, Unary<acc::Exp>, -20, 20, 0, 0, -746,
     710},
    {"log", Unary<m::Log>, Unary<LibcLog>, Unary<acc::Log>, 1e-3, 1e6, 0, 0, 0,
     kMax},
    {"log10", Unary<m::Log10>, Unary<LibcLog10>, Unary<acc::Log10>, 1e-3, 1e6,
     0, 0, 0, kMax},
    {"pow", OwnPow, LibcPow, AccuratePow, 0.1, 10, -20, 20, 0, kMax},
    {"sin", Unary<m::Sin>, Unary<LibcSin>, Unary<acc::Sin>, -10, 10, 0, 0,
     -kMax, kMax},
    {"cos", Unary<m::Cos>, Unary<LibcCos>, Unary<acc::Cos>, -10, 10, 0, 0,
     -kMax, kMax},
    {"tan", Unary<m::Tan>, Unary<LibcTan>, Unary<acc::Tan>, -10, 10, 0, 0,
     -kMax, kMax},
    {"asin", Unary<m::Asin>, Unary<LibcAsin>, Unary<acc::Asin>, -1, 1, 0, 0, -1,
     1},
    {"acos", Unary<m::Acos>, Unary<LibcAcos>, Unary<acc::Acos>, -1, 1, 0, 0, -1,
     1},
    {"atan", Unary<m::Atan>, Unary<LibcAtan>, Unary<acc::Atan>, -100, 100, 0, 0,
     -kMax, kMax},
};

volatile double sink;

// ns per call of f over the arguments.
double Time(double (*f)(double, double), const std::vector<double>& x,
            const std::vector<double>& y, std::size_t count) {
  const auto start = std::chrono::steady_clock::now();
  double sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += f(x[i], y[i]);
  const auto end = std::chrono::steady_clock::now();
  sink = sum;
  return std::chrono::duration<double, std::nano>(end - start).count() /
         static_cast<double>(count);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A double of uniformly drawn bits between lo and hi (both finite).
double DrawBits(std::mt19937_64& rng, double lo, double hi) {
  for (;;) {
    std::uint64_t bits = rng();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (d >= lo && d <= hi) return d;
  }
}

unsigned long long CountSlow(const Function& f, std::mt19937_64& rng,
                             std::size_t draws, bool bits) {
  std::uniform_real_distribution<double> ux(f.lo, f.hi);
  std::uniform_real_distribution<double> uy(f.y_lo, f.y_hi);
  const unsigned long long before = acc::Calls();
  double sum = 0;
  for (std::size_t i = 0; i < draws; ++i) {
    const double x = bits ? DrawBits(rng, f.domain_lo, f.domain_hi) : ux(rng);
    const double y =
        f.y_hi > f.y_lo ? (bits ? DrawBits(rng, -64, 64) : uy(rng)) : 0;
    sum += f.own(x, y);
  }
  sink = sum;
  return acc::Calls() - before;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t count = 1000000;
  int runs = 5;
  std::size_t draws = 10000000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--count") {
      count = std::strtoull(argv[i + 1], nullptr, 10);
    } else if (arg == "--runs") {
      runs = std::atoi(argv[i + 1]);
    } else if (arg == "--draws") {
      draws = std::strtoull(argv[i + 1], nullptr, 10);
    } else {
      std::fprintf(stderr,
                   "usage: math_bench [--count N] [--runs R] [--draws D]\n");
      return 2;
    }
  }
  std::printf("%-6s %22s %9s %9s %7s %10s %14s %14s\n", "", "typical x",
              "own ns", "C lib ns", "ratio", "accur. ns", "slow/interval",
              "slow/bits");
  std::mt19937_64 rng(1);
  for (const Function& f : kFunctions) {
    std::uniform_real_distribution<double> ux(f.lo, f.hi);
    std::uniform_real_distribution<double> uy(f.y_lo, f.y_hi);
    std::vector<double> x(count), y(count);
    for (std::size_t i = 0; i < count; ++i) {
      x[i] = ux(rng);
      y[i] = f.y_hi > f.y_lo ? uy(rng) : 0;
    }
    std::vector<double> own, libc, accurate;
    for (int r = 0; r < runs; ++r) {
      own.push_back(Time(f.own, x, y, count));
      libc.push_back(Time(f.libc, x, y, count));
      accurate.push_back(Time(f.accurate, x, y, count / 100));
    }
    const double o = Median(own);
    const double c = Median(libc);
    char interval[64];
    std::snprintf(interval, sizeof interval, "[%g, %g]", f.lo, f.hi);
    const unsigned long long slow_interval = CountSlow(f, rng, draws, false);
    const unsigned long long slow_bits = CountSlow(f, rng, draws, true);
    std::printf(
        "%-6s %22s %9.2f %9.2f %7.2f %10.0f %7llu/%-6.0e %7llu/%-6.0e\n",
        f.name, interval, o, c, o / c, Median(accurate), slow_interval,
        static_cast<double>(draws), slow_bits, static_cast<double>(draws));
    std::fflush(stdout);
  }
  return 0;
}
