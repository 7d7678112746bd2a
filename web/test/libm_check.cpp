// The C library's mathematical functions in the WebAssembly build against the
// native build's, bit for bit: the functions that the library calls (exp,
// log, log10, pow, sin, cos, tan, asin, acos, atan), each on the same
// generated arguments across the whole double range and its edges.
//
// Built twice from this one source: for node, linked with web/libm.cpp, it
// writes its results,
//   node libm_check.js --write results.bin [--count N]
// and natively, on glibc, it computes its own and compares:
//   libm_check --compare results.bin [--count N] [--allow sin,cos,...]
// listing every difference with its arguments (the first 20 of each
// function, all of them with --list FILE). Both say how long a call took on
// those arguments (one pass). Exits 1 when a function that is
// not allowed to differ differs, or when the files do not match in size.
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// splitmix64: the same numbers from both builds. Every draw is a statement
// of its own, since the order in which the operands of one expression are
// evaluated is the compiler's choice.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
  double Uniform(double low, double high) {
    const double unit = Unit();
    return low + (high - low) * unit;
  }
  int Int(int low, int high) {
    const std::uint64_t n = Next();
    return low +
           static_cast<int>(n % static_cast<std::uint64_t>(high - low + 1));
  }
  // Any double, by its bits: NaNs, infinities and subnormals included.
  double Bits() {
    const std::uint64_t bits = Next();
    double x;
    std::memcpy(&x, &bits, sizeof(x));
    return x;
  }
  double Sign() { return (Next() & 1) != 0 ? -1.0 : 1.0; }
  // |x| spread evenly over the exponents from 2^low to 2^high, with a random
  // sign when `signed_too`.
  double LogUniform(int low, int high, bool signed_too = false) {
    const double mantissa = 1.0 + Unit();
    const int exponent = Int(low, high - 1);
    const double sign = signed_too ? Sign() : 1.0;
    return sign * std::ldexp(mantissa, exponent);
  }
  // 1 + or - a random amount from 2^-low to 2^-high... of `scale`.
  double Offset(int low, int high) {
    const double unit = Unit() - 0.5;
    const int exponent = Int(low, high);
    return unit * std::ldexp(1.0, -exponent);
  }
  // `at` moved by a small relative amount, or to a neighbour.
  double Near(double at) {
    const double offset = Offset(1, 52);
    if ((Next() & 3) == 0) {
      const double sign = Sign();
      return std::nextafter(at, sign * kInfinity);
    }
    return at * (1.0 + offset);
  }
  double Subnormal() {
    const double mantissa = static_cast<double>(Next() >> 12);
    const double sign = Sign();
    return sign * std::ldexp(mantissa, -1074);
  }

 private:
  std::uint64_t state_;
};

// 10^k for |k| <= 22, exact or correctly rounded without pow.
double PowerOfTen(int k) {
  double p = 1.0;
  for (int i = 0; i < (k < 0 ? -k : k); ++i) {
    p *= 10.0;
  }
  return k < 0 ? 1.0 / p : p;
}

double ExpArgument(Random& random, long i) {
  static const double kEdges[] = {709.782712893384,
                                  -708.3964185322641,
                                  -745.1332191019411,
                                  -744.44007192138122,
                                  512.0,
                                  -512.0,
                                  0x1p-54,
                                  1.0};
  switch (i % 8) {
    case 0:
      return random.Bits();
    case 1:
    case 2:
      return random.Uniform(-746.0, 710.0);
    case 3:
      return random.Uniform(-1.0, 1.0);
    case 4:
      return random.LogUniform(-1074, 0, true);
    case 5: {
      const int edge = random.Int(0, 7);
      return random.Near(kEdges[edge]);
    }
    case 6:
      return random.Int(-1600, 1600) / 2.0;
    default:
      return random.Uniform(-20.0, 20.0);
  }
}

double LogArgument(Random& random, long i) {
  switch (i % 8) {
    case 0:
      return std::fabs(random.Bits());
    case 1:
      return random.Bits();
    case 2:
      return 1.0 + random.Offset(1, 60);
    case 3:
      return std::fabs(random.Subnormal());
    case 4: {
      const bool two = random.Int(0, 1) == 0;
      const double at = two ? std::ldexp(1.0, random.Int(-1074, 1023))
                            : PowerOfTen(random.Int(-22, 22));
      return random.Int(0, 2) == 0 ? at : random.Near(at);
    }
    case 5:
    case 6:
      return random.LogUniform(-1074, 1024);
    default:
      return random.Uniform(0.0, 100.0);
  }
}

void PowArguments(Random& random, long i, double& x, double& y) {
  static const double kSpecialX[] = {0.0,       -0.0,       1.0,       -1.0,
                                     kInfinity, -kInfinity, kNan,      2.0,
                                     0.5,       10.0,       0x1p-1074, -2.0};
  static const double kSpecialY[] = {
      0.0, -0.0, 0.5,       -0.5,       1.0,  -1.0,    2.0,    -2.0,
      3.0, -3.0, kInfinity, -kInfinity, kNan, 0x1p-70, 0x1p70, 1e300};
  switch (i % 8) {
    case 0:
      x = random.Bits();
      y = random.Bits();
      return;
    case 1:
      x = random.LogUniform(-1074, 1024);
      y = random.Uniform(-100.0, 100.0);
      return;
    case 2:  // negative bases with whole exponents
      x = -random.LogUniform(-60, 60);
      y = random.Int(-200, 200);
      return;
    case 3:  // near 1, to large powers
      x = 1.0 + random.Offset(1, 53);
      y = random.LogUniform(0, 63, true);
      return;
    case 4: {  // results near overflow, underflow and in the subnormals
      x = random.LogUniform(-1074, 1024);
      // log2(x) near enough, from exact operations only
      const int e = std::ilogb(x);
      const double log2x = e + (std::ldexp(x, -e) - 1.0);
      const double target = random.Uniform(-1080.0, 1030.0);
      y = log2x == 0.0 ? 1.0 : target / log2x;
      return;
    }
    case 5: {
      x = kSpecialX[random.Int(0, 11)];
      const bool any = random.Int(0, 3) == 0;
      y = any ? random.Bits() : kSpecialY[random.Int(0, 15)];
      if (random.Int(0, 1) == 0) {
        std::swap(x, y);
      }
      return;
    }
    case 6:
      x = random.Uniform(0.0, 10.0);
      y = random.Uniform(-10.0, 10.0);
      return;
    default: {  // whole numbers and halves, with exact results
      x = random.Int(-50, 50);
      const int twice = random.Int(-60, 60);
      y = random.Int(0, 3) == 0 ? twice / 2.0 : twice;
      return;
    }
  }
}

// Near one of `points` (moved as Random::Near moves), with a random sign:
// where an implementation changes its method, the limits of its intervals
// and tables.
template <std::size_t N>
double NearOneOf(Random& random, const double (&points)[N]) {
  const double at = points[random.Int(0, static_cast<int>(N) - 1)];
  const double sign = random.Sign();
  return sign * random.Near(at);
}

double TrigonometricArgument(Random& random, long i) {
  static constexpr double kLimits[] = {
      0x1p-27,     0x1p-26,  0x1.b096cp-27, 0.0608, 0.126,
      0.787,       0.855469, 2.426265,      25.0,   1e8,
      105414350.0, 0x1p1023, 0x1.8p+45};
  switch (i % 8) {
    case 0:
      return random.Bits();
    case 1:
    case 2:
      return random.Uniform(-10.0, 10.0);
    case 3:
      return NearOneOf(random, kLimits);
    case 4:
      return random.LogUniform(-1074, 1024, true);
    case 5: {
      const int k = random.Int(-1000, 1000);
      return random.Near(k * 1.5707963267948966);
    }
    case 6:
      return random.LogUniform(-60, 0, true);
    default:
      return random.LogUniform(0, 64, true);
  }
}

double InverseSineArgument(Random& random, long i) {
  static constexpr double kLimits[] = {0x1p-55, 0x1p-26, 0.125,    0.25,
                                       0.5,     0.75,    0.921875, 0.953125,
                                       0.96875, 1.0};
  switch (i % 8) {
    case 0:
      return random.Bits();
    case 4:
      return NearOneOf(random, kLimits);
    case 5: {
      const double sign = random.Sign();
      const double unit = random.Unit();
      return sign * (1.0 - std::ldexp(unit, -random.Int(1, 53)));
    }
    case 6:
      return random.LogUniform(-1074, 0, true);
    case 7:
      return random.LogUniform(0, 10, true);
    default:
      return random.Uniform(-1.0, 1.0);
  }
}

double ArctangentArgument(Random& random, long i) {
  static constexpr double kLimits[] = {0x1.bb67ap-27, 0.0625, 1.0, 16.0,
                                       0x1.49ff2p52};
  switch (i % 8) {
    case 0:
      return random.Bits();
    case 3:
      return NearOneOf(random, kLimits);
    case 4:
    case 5:
      return random.LogUniform(-1074, 1024, true);
    case 6:
      return random.LogUniform(-60, 0, true);
    default:
      return random.Uniform(-10.0, 10.0);
  }
}

// Called through volatile pointers, so that the compiler neither folds nor
// merges the calls (sin and cos into sincos).
using Unary = double (*)(double);
using Binary = double (*)(double, double);
Unary volatile kExp = std::exp;
Unary volatile kLog = std::log;
Unary volatile kLog10 = std::log10;
Binary volatile kPow = std::pow;
Unary volatile kSin = std::sin;
Unary volatile kCos = std::cos;
Unary volatile kTan = std::tan;
Unary volatile kAsin = std::asin;
Unary volatile kAcos = std::acos;
Unary volatile kAtan = std::atan;

struct Function {
  const char* name;
  Unary unary;
  Binary binary;
  double (*argument)(Random&, long);
};

const Function kFunctions[] = {
    {"exp", kExp, nullptr, ExpArgument},
    {"log", kLog, nullptr, LogArgument},
    {"log10", kLog10, nullptr, LogArgument},
    {"pow", nullptr, kPow, nullptr},
    {"sin", kSin, nullptr, TrigonometricArgument},
    {"cos", kCos, nullptr, TrigonometricArgument},
    {"tan", kTan, nullptr, TrigonometricArgument},
    {"asin", kAsin, nullptr, InverseSineArgument},
    {"acos", kAcos, nullptr, InverseSineArgument},
    {"atan", kAtan, nullptr, ArctangentArgument},
};

std::uint64_t BitsOf(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof(bits));
  return bits;
}

// Arguments and results of one function, the seed drawn from its name.
struct Sample {
  std::vector<double> x, y;
  std::vector<std::uint64_t> results;
  double nanoseconds_per_call = 0;
};

Sample Compute(const Function& function, long count) {
  std::uint64_t seed = 1469598103934665603ULL;
  for (const char* c = function.name; *c != '\0'; ++c) {
    seed = (seed ^ static_cast<unsigned char>(*c)) * 1099511628211ULL;
  }
  Random random(seed);
  Sample sample;
  sample.x.resize(static_cast<std::size_t>(count));
  sample.y.resize(static_cast<std::size_t>(count));
  sample.results.resize(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    if (function.binary != nullptr) {
      PowArguments(random, i, sample.x[at], sample.y[at]);
    } else {
      sample.x[at] = function.argument(random, i);
    }
  }
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t at = 0; at < sample.results.size(); ++at) {
    sample.results[at] = BitsOf(
        function.binary != nullptr ? function.binary(sample.x[at], sample.y[at])
                                   : function.unary(sample.x[at]));
  }
  const std::chrono::duration<double, std::nano> took =
      std::chrono::steady_clock::now() - start;
  sample.nanoseconds_per_call = took.count() / static_cast<double>(count);
  return sample;
}

// How many doubles lie between a and b (a count for finite values of one
// sign, else "-").
std::string Distance(std::uint64_t a, std::uint64_t b) {
  if ((a >> 63) != (b >> 63)) {
    return "-";
  }
  const std::uint64_t d = a > b ? a - b : b - a;
  return d < 1000000 ? std::to_string(d) + " ulp" : "-";
}

int Usage() {
  std::fprintf(stderr,
               "usage: libm_check --write FILE | --compare FILE [--count N] "
               "[--allow f,g,...] [--list FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string write_path, compare_path, list_path;
  std::string allowed = ",";
  long count = 1000000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--write") {
      write_path = argv[i + 1];
    } else if (option == "--compare") {
      compare_path = argv[i + 1];
    } else if (option == "--count") {
      count = std::atol(argv[i + 1]);
    } else if (option == "--allow") {
      allowed += "," + std::string(argv[i + 1]) + ",";
    } else if (option == "--list") {
      list_path = argv[i + 1];
    } else {
      return Usage();
    }
  }
  if (write_path.empty() == compare_path.empty() || count <= 0) {
    return Usage();
  }
  const char* path =
      write_path.empty() ? compare_path.c_str() : write_path.c_str();
  std::FILE* file = std::fopen(path, write_path.empty() ? "rb" : "wb");
  if (file == nullptr) {
    std::perror(path);
    return 2;
  }
  std::FILE* list = nullptr;
  if (!list_path.empty()) {
    list = std::fopen(list_path.c_str(), "w");
  }
#if defined(__x86_64__) && defined(__GNUC__)
  // glibc runs its FMA build of exp, log and pow (which the WebAssembly
  // build follows) where the processor has FMA and AVX2; elsewhere its plain
  // build, whose bits musl's own functions would give.
  if (!compare_path.empty() &&
      !(__builtin_cpu_supports("fma") && __builtin_cpu_supports("avx2"))) {
    std::printf(
        "no FMA and AVX2 here: glibc's other build of exp, log and pow "
        "runs, which the WebAssembly build does not follow\n");
    allowed += "exp,log,log10,pow,";
  }
#endif
  bool failed = false;
  for (const Function& function : kFunctions) {
    const Sample sample = Compute(function, count);
    const std::size_t n = sample.results.size();
    if (!write_path.empty()) {
      std::printf("%-6s %.1f ns a call\n", function.name,
                  sample.nanoseconds_per_call);
      if (std::fwrite(sample.results.data(), sizeof(std::uint64_t), n, file) !=
          n) {
        std::perror(path);
        return 2;
      }
      continue;
    }
    std::vector<std::uint64_t> other(n);
    if (std::fread(other.data(), sizeof(std::uint64_t), n, file) != n) {
      std::fprintf(stderr, "%s: too short for %ld arguments per function\n",
                   path, count);
      return 1;
    }
    long differ = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (sample.results[i] == other[i]) {
        continue;
      }
      ++differ;
      char line[300];
      double native_value;
      double wasm_value;
      std::memcpy(&native_value, &sample.results[i], sizeof(double));
      std::memcpy(&wasm_value, &other[i], sizeof(double));
      if (function.binary != nullptr) {
        std::snprintf(line, sizeof(line),
                      "%s(%a, %a) = %.17g, %.17g: native %a, wasm %a (%s)",
                      function.name, sample.x[i], sample.y[i], sample.x[i],
                      sample.y[i], native_value, wasm_value,
                      Distance(sample.results[i], other[i]).c_str());
      } else {
        std::snprintf(line, sizeof(line),
                      "%s(%a) = %s(%.17g): native %a, wasm %a (%s)",
                      function.name, sample.x[i], function.name, sample.x[i],
                      native_value, wasm_value,
                      Distance(sample.results[i], other[i]).c_str());
      }
      if (differ <= 20) {
        std::printf("  %s\n", line);
      }
      if (list != nullptr) {
        std::fprintf(list, "%s\n", line);
      }
    }
    const bool allowed_to_differ =
        allowed.find("," + std::string(function.name) + ",") !=
        std::string::npos;
    std::printf(
        "%-6s %ld arguments, %ld differ (%.4f %%)%s; %.1f ns a call\n",
        function.name, count, differ,
        100.0 * static_cast<double>(differ) / static_cast<double>(count),
        differ > 0 && allowed_to_differ ? ", allowed" : "",
        sample.nanoseconds_per_call);
    failed = failed || (differ > 0 && !allowed_to_differ);
  }
  if (!compare_path.empty() && std::fgetc(file) != EOF) {
    std::fprintf(stderr, "%s: longer than %ld arguments per function\n", path,
                 count);
    failed = true;
  }
  std::fclose(file);
  if (list != nullptr) {
    std::fclose(list);
  }
  return failed ? 1 : 0;
}
