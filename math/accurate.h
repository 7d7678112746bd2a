// The accurate path: each function evaluated in multi-precision arithmetic
// with an error far below the distance between a double and the nearest
// rounding boundary that any double argument can come to, then rounded once.
// Slow, and called only for the rare arguments whose fast result cannot be
// rounded with certainty.
#ifndef SYMDIFF_MATH_ACCURATE_H_
#define SYMDIFF_MATH_ACCURATE_H_

namespace symdiff::math::accurate {

double Exp(double x);
double Log(double x);
double Log10(double x);
double Pow(double x, double y);
double Sin(double x);
double Cos(double x);
double Tan(double x);
double Asin(double x);
double Acos(double x);
double Atan(double x);

#ifdef SYMDIFF_MATH_COUNT_SLOW_PATH
// In the benchmark's build only: how many calls the functions above have
// taken so far, all together.
unsigned long long Calls();
#endif

}  // namespace symdiff::math::accurate

#endif  // SYMDIFF_MATH_ACCURATE_H_
