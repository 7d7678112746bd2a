// Cost per call of the library's sin, cos, tan, asin, acos and atan against
// the C library's, side by side in one run: nanoseconds per call over a
// fixed set of arguments, the median of five runs.
//
//     math_trig_bench [calls per run]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "cr_math.h"

namespace {

using Function = double (*)(double);

// One row of the table: both functions share the same pointer type, so each side pays the same
// indirect call, and arguments are drawn from low up to but not including high.
struct Case {
  const char* name;
  Function own;
  Function native;
  double low;
  double high;
};

double NativeSin(double x) { return std::sin(x); }
double NativeCos(double x) { return std::cos(x); }
double NativeTan(double x) { return std::tan(x); }
double NativeAsin(double x) { return std::asin(x); }
double NativeAcos(double x) { return std::acos(x); }
double NativeAtan(double x) { return std::atan(x); }

const Case kCases[] = {
    {"sin [-pi, pi]", symdiff::math::Sin, NativeSin, -M_PI, M_PI},
    {"sin [-1e3, 1e3]", symdiff::math::Sin, NativeSin, -1e3, 1e3},
    {"sin [-1e9, 1e9]", symdiff::math::Sin, NativeSin, -1e9, 1e9},
    {"cos [-pi, pi]", symdiff::math::Cos, NativeCos, -M_PI, M_PI},
    {"cos [-1e3, 1e3]", symdiff::math::Cos, NativeCos, -1e3, 1e3},
    {"tan [-pi, pi]", symdiff::math::Tan, NativeTan, -M_PI, M_PI},
    {"tan [-1e3, 1e3]", symdiff::math::Tan, NativeTan, -1e3, 1e3},
    {"asin [-1, 1]", symdiff::math::Asin, NativeAsin, -1, 1},
    {"acos [-1, 1]", symdiff::math::Acos, NativeAcos, -1, 1},
    {"atan [-1, 1]", symdiff::math::Atan, NativeAtan, -1, 1},
    {"atan [-10, 10]", symdiff::math::Atan, NativeAtan, -10, 10},
};

// Storing the sum in a volatile keeps the results observable, so the optimizer cannot drop the
// calls being timed.
volatile double g_sink;

// Nanoseconds per call of f over the arguments, `calls` calls in all.
double NanosecondsPerCall(Function f, const std::vector<double>& args,
                          long calls) {
  const auto start = std::chrono::steady_clock::now();
  double sum = 0;
  // The count is checked only between passes, so the set is run whole each time: 4000000 calls
  // over 4096 arguments take 977 passes. args must not be empty, or done would never advance.
  for (long done = 0; done < calls;) {
    for (double x : args) sum += f(x);
    done += static_cast<long>(args.size());
  }
  const auto stop = std::chrono::steady_clock::now();
  g_sink = sum;
  return std::chrono::duration<double, std::nano>(stop - start).count() /
         static_cast<double>(calls);
}

// Takes a copy, so sorting leaves the caller's timings in order. v must not be empty; five values
// give index 2.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const long calls = argc > 1 ? std::atol(argv[1]) : 4000000;
  // The fixed seed repeats the same arguments in every execution. The generator runs on from case
  // to case, so adding or moving a row changes the draws of the rows after it.
  std::mt19937_64 random(2024);
  std::printf("%-18s %10s %10s %7s\n", "function", "own ns", "C lib ns",
              "ratio");
  for (const Case& c : kCases) {
    std::uniform_real_distribution<double> draw(c.low, c.high);
    std::vector<double> args(4096);
    for (double& x : args) x = draw(random);
    std::vector<double> own;
    std::vector<double> native;
    // Own and native alternate over the same arguments, so a drift in processor speed touches both
    // medians alike.
    for (int run = 0; run < 5; ++run) {
      own.push_back(NanosecondsPerCall(c.own, args, calls));
      native.push_back(NanosecondsPerCall(c.native, args, calls));
    }
    const double a = Median(own);
    const double b = Median(native);
    // A ratio above 1 means the library's function is the slower one.
    std::printf("%-18s %10.2f %10.2f %7.2f\n", c.name, a, b, a / b);
  }
  return 0;
}
