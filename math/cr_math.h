// The library's own mathematical functions: each result is the double
// nearest to the exact value (ties to even), for every double argument, so
// that every build on every machine gives the same bits.
//
// Special values follow IEEE 754 and C's Annex F: NaN in, NaN out; results
// that overflow are infinities and results below the smallest double round
// to a subnormal or to zero as correct rounding gives them. Nothing here
// reads or writes errno or the floating-point flags: the library's callers
// check arguments and results themselves.
#ifndef SYMDIFF_MATH_CR_MATH_H_
#define SYMDIFF_MATH_CR_MATH_H_

namespace symdiff::math {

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

}  // namespace symdiff::math

#endif  // SYMDIFF_MATH_CR_MATH_H_
