// libFuzzer target for the library's mathematical functions: on arguments
// of the fuzzer's choosing, each public function and its accurate path must
// give MPFR's correctly rounded result (round to nearest) bit for bit, the
// sign of zero included; a NaN must meet a NaN.
//
// The input's first byte picks the function, the next 8 bytes are x and the
// 8 after them y (pow's exponent), little-endian, missing bytes zero.
#include <mpfr.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "accurate.h"
#include "cr_math.h"

namespace {

namespace acc = symdiff::math::accurate;
namespace m = symdiff::math;

using Unary = double (*)(double);
using Unary2 = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

struct Function {
  Unary own;
  Unary accurate;
  Unary2 mpfr;
};

constexpr Function kFunctions[] = {
    {m::Exp, acc::Exp, mpfr_exp},       {m::Log, acc::Log, mpfr_log},
    {m::Log10, acc::Log10, mpfr_log10}, {m::Sin, acc::Sin, mpfr_sin},
    {m::Cos, acc::Cos, mpfr_cos},       {m::Tan, acc::Tan, mpfr_tan},
    {m::Asin, acc::Asin, mpfr_asin},    {m::Acos, acc::Acos, mpfr_acos},
    {m::Atan, acc::Atan, mpfr_atan}};
constexpr std::size_t kCount = sizeof kFunctions / sizeof kFunctions[0];

// MPFR's result in double's format, subnormals rounded once.
double Rounded(mpfr_t r, int t) {
  t = mpfr_check_range(r, t, MPFR_RNDN);
  mpfr_subnormalize(r, t, MPFR_RNDN);
  return mpfr_get_d(r, MPFR_RNDN);
}

void CheckSame(double got, double want) {
  if (std::isnan(got) || std::isnan(want)) {
    if (!(std::isnan(got) && std::isnan(want))) __builtin_trap();
    return;
  }
  if (std::memcmp(&got, &want, sizeof got) != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  unsigned char bytes[16] = {};
  std::memcpy(bytes, data + 1,
              size - 1 < sizeof bytes ? size - 1 : sizeof bytes);
  double x;
  double y;
  std::memcpy(&x, bytes, sizeof x);
  std::memcpy(&y, bytes + 8, sizeof y);
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
  mpfr_t a, b, r;
  mpfr_inits2(53, a, b, r, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(a, x, MPFR_RNDN);
  mpfr_set_d(b, y, MPFR_RNDN);
  const std::size_t choice = data[0] % (kCount + 1);
  if (choice == kCount) {
    const double want = Rounded(r, mpfr_pow(r, a, b, MPFR_RNDN));
    CheckSame(m::Pow(x, y), want);
    CheckSame(acc::Pow(x, y), want);
  } else {
    const Function& f = kFunctions[choice];
    const double want = Rounded(r, f.mpfr(r, a, MPFR_RNDN));
    CheckSame(f.own(x), want);
    CheckSame(f.accurate(x), want);
  }
  mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
  return 0;
}
