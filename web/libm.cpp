// The WebAssembly build's trigonometric functions and their inverses, in
// place of the C library's (musl's). musl computes them in double precision,
// correct to about one unit in the last place, and for many arguments gives
// a neighbour of the double that the native build's C library (glibc) gives.
// Mostly that never shows, but constant folding can take another path on it:
// arccos(cos(1)) is 0.9999999999999999 natively and 1 with musl's acos, so
// that `test` prints "=-0.000000" for ln(arccos(cos(x/x))) natively and
// "=0.000000" here. Computed in binary128 (long double in WebAssembly) and
// rounded to double once, the results agree with the native ones far more
// often: over 800,000 corpus lines no report differs, against 27 with musl's
// functions. Linked into the library, these definitions take the place of
// musl's for everything built with it.
#include <cmath>

extern "C" {

double sin(double x) {
  return static_cast<double>(sinl(static_cast<long double>(x)));
}
double cos(double x) {
  return static_cast<double>(cosl(static_cast<long double>(x)));
}
double tan(double x) {
  return static_cast<double>(tanl(static_cast<long double>(x)));
}
double asin(double x) {
  return static_cast<double>(asinl(static_cast<long double>(x)));
}
double acos(double x) {
  return static_cast<double>(acosl(static_cast<long double>(x)));
}
double atan(double x) {
  return static_cast<double>(atanl(static_cast<long double>(x)));
}

}  // extern "C"
