// The math-library calls of the Python module's fast mode.
#ifndef SYMDIFF_PYTHON_FAST_MATH_H_
#define SYMDIFF_PYTHON_FAST_MATH_H_

#include "point_evaluator.h"

// Vector functions where the processor and the build have them, and whole
// powers by multiplication.
const expr_internal::VectorMath& FastMath();
const expr_internal::VectorMath& FastMathWithoutVectors();

// The exact mode's calls: the bits of ExactMath(), with the library's
// functions several points at a time where the processor can
// (math/vector_math.h).
const expr_internal::VectorMath& ExactVectorMath();

// Which functions FastMath() calls, for the docs and the benchmark.
const char* FastMathName();

#endif  // SYMDIFF_PYTHON_FAST_MATH_H_
