// The correctly rounded functions over arrays, several points at a time:
// out[i] is the bits of cr_math.h's function at in[i], for every double.
//
// On processors with AVX2 and the fused multiply-add, four points run side
// by side through the same fast approximation and the same rounding test as
// the functions' own fast paths (the copies for the fused multiply-add,
// operation for operation), so that a lane that passes its test holds the
// correctly rounded result; the lanes whose test fails, and the arguments
// outside the common range, go to the function itself, one point at a time.
// Elsewhere every point goes to the function. `in` and `out` may be the same
// array; otherwise they must not overlap.
#ifndef SYMDIFF_MATH_VECTOR_MATH_H_
#define SYMDIFF_MATH_VECTOR_MATH_H_

#include <cstddef>

namespace symdiff::math::vector {

void Exp(const double* in, double* out, std::size_t count);
void Log(const double* in, double* out, std::size_t count);
void Log10(const double* in, double* out, std::size_t count);
void Sin(const double* in, double* out, std::size_t count);
void Cos(const double* in, double* out, std::size_t count);
void Tan(const double* in, double* out, std::size_t count);
void Asin(const double* in, double* out, std::size_t count);
void Acos(const double* in, double* out, std::size_t count);
void Atan(const double* in, double* out, std::size_t count);

// out[i] = Pow(x[i], y[i]). When the whole array of exponents is -1, 2, 3
// or 4 (as a constant exponent gives), the lanes multiply; otherwise they
// take pow's own path, for positive bases.
void Pow(const double* x, const double* y, double* out, std::size_t count);

// Whether the processor runs the lanes (false: every point goes to the
// scalar function).
bool HasLanes();

}  // namespace symdiff::math::vector

#endif  // SYMDIFF_MATH_VECTOR_MATH_H_
