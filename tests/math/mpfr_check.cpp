// Checks the library's mathematical functions against MPFR's correctly
// rounded values (round to nearest), bit for bit, sign of zero included; a
// NaN must meet a NaN, and one that a NaN argument gives must be that NaN
// (SameResult). Exits 1 on any difference.
//
//   math_mpfr_check [--count N] [--threads T] [--seed S] [--accurate]
//                   [--functions exp,log,...] [--cases DIR]
//
// --count draws N arguments per function; --accurate checks the accurate
// path instead of the public functions; --cases adds DIR/<function>.txt.
#include <mpfr.h>

#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "math_arguments.h"

namespace {

using symdiff::math_check::Argument;
using symdiff::math_check::Function;

// MPFR's correctly rounded f(a) in double's format: 53 bits, the exponent
// range of doubles, subnormals rounded once to their own precision.
double Reference(Function f, Argument a) {
  mpfr_t x, y, r;
  mpfr_inits2(53, x, y, r, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(x, a.x, MPFR_RNDN);
  mpfr_set_d(y, a.y, MPFR_RNDN);
  int t = 0;
  switch (f) {
    case Function::kExp:
      t = mpfr_exp(r, x, MPFR_RNDN);
      break;
    case Function::kLog:
      t = mpfr_log(r, x, MPFR_RNDN);
      break;
    case Function::kLog10:
      t = mpfr_log10(r, x, MPFR_RNDN);
      break;
    case Function::kPow:
      t = mpfr_pow(r, x, y, MPFR_RNDN);
      break;
    case Function::kSin:
      t = mpfr_sin(r, x, MPFR_RNDN);
      break;
    case Function::kCos:
      t = mpfr_cos(r, x, MPFR_RNDN);
      break;
    case Function::kTan:
      t = mpfr_tan(r, x, MPFR_RNDN);
      break;
    case Function::kAsin:
      t = mpfr_asin(r, x, MPFR_RNDN);
      break;
    case Function::kAcos:
      t = mpfr_acos(r, x, MPFR_RNDN);
      break;
    case Function::kAtan:
      t = mpfr_atan(r, x, MPFR_RNDN);
      break;
  }
  t = mpfr_check_range(r, t, MPFR_RNDN);
  mpfr_subnormalize(r, t, MPFR_RNDN);
  const double d = mpfr_get_d(r, MPFR_RNDN);
  mpfr_clears(x, y, r, static_cast<mpfr_ptr>(nullptr));
  return d;
}

std::uint64_t BitsOf(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

void PrintValue(double d) {
  if (std::isnan(d)) {
    std::printf("NaN %016llx", static_cast<unsigned long long>(BitsOf(d)));
  } else {
    std::printf("%a", d);
  }
}

// The NaN that a NaN argument gives, with the sign and payload that the
// reports print: the argument quieted; for pow, a NaN base's sign is
// cleared when the exponent is odd, and a NaN exponent comes back as it is.
std::uint64_t PropagatedNaN(Function f, Argument a) {
  constexpr std::uint64_t kQuiet = std::uint64_t{1} << 51;
  if (f != Function::kPow || std::isnan(a.x)) {
    const bool odd = f == Function::kPow && std::trunc(a.y) == a.y &&
                     std::fabs(a.y) < 0x1p53 && std::fmod(a.y, 2.0) != 0;
    return (BitsOf(a.x) | kQuiet) &
           (odd ? ~(std::uint64_t{1} << 63) : ~std::uint64_t{0});
  }
  return BitsOf(a.y) | kQuiet;
}

// Bit for bit; a NaN that an argument out of the domain gives only needs to
// be a NaN, one that comes from a NaN argument must be that argument's.
bool SameResult(Function f, Argument a, double got, double want) {
  if (std::isnan(a.x) || std::isnan(a.y)) {
    if (std::isnan(want))
      return std::isnan(got) && BitsOf(got) == PropagatedNaN(f, a);
  } else if (std::isnan(got) || std::isnan(want)) {
    return std::isnan(got) && std::isnan(want);
  }
  return BitsOf(got) == BitsOf(want);
}

struct Options {
  std::uint64_t count = 100000;
  unsigned threads = 0;
  std::uint64_t seed = 1;
  bool accurate = false;
  std::string cases;
  std::vector<Function> functions;
};

bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--accurate") {
      o->accurate = true;
    } else if (arg == "--count" && has_value) {
      o->count = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--threads" && has_value) {
      o->threads = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--seed" && has_value) {
      o->seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--cases" && has_value) {
      o->cases = argv[++i];
    } else if (arg == "--functions" && has_value) {
      std::stringstream list(argv[++i]);
      std::string name;
      while (std::getline(list, name, ',')) {
        Function f;
        if (!symdiff::math_check::FunctionNamed(name, &f)) {
          std::fprintf(stderr, "unknown function %s\n", name.c_str());
          return false;
        }
        o->functions.push_back(f);
      }
    } else {
      std::fprintf(stderr, "unknown option %s\n", arg.c_str());
      return false;
    }
  }
  if (o->functions.empty()) {
    o->functions.assign(std::begin(symdiff::math_check::kAllFunctions),
                        std::end(symdiff::math_check::kAllFunctions));
  }
  if (o->threads == 0) o->threads = std::thread::hardware_concurrency();
  if (o->threads == 0) o->threads = 1;
  return true;
}

class Report {
 public:
  void Difference(Function f, Argument a, double got, double want) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (++shown_ > 20) return;
    std::printf("  %s(", symdiff::math_check::NameOf(f));
    PrintValue(a.x);
    if (f == Function::kPow) {
      std::printf(", ");
      PrintValue(a.y);
    }
    std::printf(") = ");
    PrintValue(got);
    std::printf(", expected ");
    PrintValue(want);
    std::printf("\n");
  }

 private:
  std::mutex mutex_;
  int shown_ = 0;
};

// The number of arguments of f whose result differs from MPFR's.
std::uint64_t CheckFunction(const Options& o, Function f,
                            const std::vector<Argument>& listed,
                            Report* report) {
  std::atomic<std::uint64_t> differing{0};
  std::atomic<std::uint64_t> next{0};
  const std::uint64_t total = listed.size() + o.count;
  constexpr std::uint64_t kChunk = 4096;
  auto work = [&] {
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    for (;;) {
      const std::uint64_t start = next.fetch_add(kChunk);
      if (start >= total) break;
      const std::uint64_t end = start + kChunk < total ? start + kChunk : total;
      for (std::uint64_t i = start; i < end; ++i) {
        const Argument a = i < listed.size()
                               ? listed[i]
                               : symdiff::math_check::DrawArgument(
                                     f, o.seed, i - listed.size());
        const double got = symdiff::math_check::Evaluate(f, a, o.accurate);
        double want = Reference(f, a);
        if (std::isnan(want) && (std::isnan(a.x) || std::isnan(a.y))) {
          const std::uint64_t bits = PropagatedNaN(f, a);
          std::memcpy(&want, &bits, sizeof want);
        }
        if (!SameResult(f, a, got, want)) {
          ++differing;
          report->Difference(f, a, got, want);
        }
      }
    }
    mpfr_free_cache();
  };
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < o.threads; ++t) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  return differing.load();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) return 2;
  std::printf("%-6s %14s %10s   (%s, %u threads)\n", "", "arguments",
              "differing", o.accurate ? "accurate path" : "public functions",
              o.threads);
  bool all_same = true;
  Report report;
  for (Function f : o.functions) {
    std::vector<Argument> listed;
    std::string error;
    if (!symdiff::math_check::ListedArguments(f, o.cases, &listed, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
    const std::uint64_t differing = CheckFunction(o, f, listed, &report);
    std::printf("%-6s %14" PRIu64 " %10" PRIu64 "\n",
                symdiff::math_check::NameOf(f), listed.size() + o.count,
                differing);
    std::fflush(stdout);
    all_same = all_same && differing == 0;
  }
  return all_same ? 0 : 1;
}
