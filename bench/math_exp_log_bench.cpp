// ns per call of the library's exp, log, log10 and pow against the C
// library's, side by side in one run: each function over the same 2^16
// arguments drawn once, repeated, median of five timings. So many that the
// few which take the accurate path (some 5 in 10^5) weigh as on fresh
// draws, not as the one or none of a small set repeated. Two loops: the
// results summed (calls independent, the processor overlaps them), and each
// argument nudged by the previous result (calls in a chain: latency).
//
//     math_exp_log_bench [rounds]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "cr_math.h"

namespace {

constexpr std::size_t kArguments = std::size_t{1} << 16;

struct Arguments {
  std::vector<double> x;
  std::vector<double> y;
};

template <typename Call>
double NanosecondsPerCall(const Arguments& args, int rounds, bool chained,
                          Call call) {
  std::vector<double> timings;
  volatile double sink = 0;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    double acc = 0;
    for (int r = 0; r < rounds; ++r) {
      for (std::size_t i = 0; i < kArguments; ++i) {
        // In the chained loop the nudge is 0 but the processor cannot know.
        const double x = chained ? args.x[i] + acc * 0x1p-1000 : args.x[i];
        const double v = call(x, args.y[i]);
        acc = chained ? (v == v ? 0.0 : 1.0) : acc + v;
      }
    }
    const auto stop = std::chrono::steady_clock::now();
    sink = sink + acc;
    timings.push_back(
        std::chrono::duration<double, std::nano>(stop - start).count() /
        (static_cast<double>(rounds) * static_cast<double>(kArguments)));
  }
  std::sort(timings.begin(), timings.end());
  return timings[2];
}

Arguments Draw(double x_lo, double x_hi, double y_lo, double y_hi) {
  std::mt19937_64 rng(20261231);
  std::uniform_real_distribution<double> dx(x_lo, x_hi);
  std::uniform_real_distribution<double> dy(y_lo, y_hi);
  Arguments a;
  for (std::size_t i = 0; i < kArguments; ++i) {
    a.x.push_back(dx(rng));
    a.y.push_back(dy(rng));
  }
  return a;
}

template <typename Ours, typename Theirs>
void Row(const char* name, const Arguments& args, int rounds, Ours ours,
         Theirs theirs) {
  for (const bool chained : {false, true}) {
    const double c = NanosecondsPerCall(args, rounds, chained, theirs);
    const double o = NanosecondsPerCall(args, rounds, chained, ours);
    std::printf("%-26s %-11s %8.2f %8.2f %6.2f\n", name,
                chained ? "latency" : "throughput", c, o, o / c);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
  namespace m = symdiff::math;
  std::printf("%-26s %-11s %8s %8s %6s\n", "function (arguments)", "loop",
              "C ns", "own ns", "ratio");
  const Arguments e1 = Draw(-10, 10, 0, 0);
  Row(
      "exp [-10, 10]", e1, rounds, [](double x, double) { return m::Exp(x); },
      [](double x, double) { return std::exp(x); });
  const Arguments e2 = Draw(-700, 700, 0, 0);
  Row(
      "exp [-700, 700]", e2, rounds, [](double x, double) { return m::Exp(x); },
      [](double x, double) { return std::exp(x); });
  const Arguments l1 = Draw(0, 100, 0, 0);
  Row(
      "log (0, 100]", l1, rounds, [](double x, double) { return m::Log(x); },
      [](double x, double) { return std::log(x); });
  const Arguments l2 = Draw(0.5, 2, 0, 0);
  Row(
      "log [0.5, 2]", l2, rounds, [](double x, double) { return m::Log(x); },
      [](double x, double) { return std::log(x); });
  Row(
      "log10 (0, 100]", l1, rounds,
      [](double x, double) { return m::Log10(x); },
      [](double x, double) { return std::log10(x); });
  const Arguments p1 = Draw(0, 10, -10, 10);
  Row(
      "pow (0, 10] x [-10, 10]", p1, rounds,
      [](double x, double y) { return m::Pow(x, y); },
      [](double x, double y) { return std::pow(x, y); });
  const Arguments p2 = Draw(0, 100, -50, 50);
  Row(
      "pow (0, 100] x [-50, 50]", p2, rounds,
      [](double x, double y) { return m::Pow(x, y); },
      [](double x, double y) { return std::pow(x, y); });
  return 0;
}
