// The choice between the fused multiply-add and the plain operations, made
// once at start-up, for the functions that need exact products.
//
// On x86 builds for processors that may lack the fused multiply-add, such a
// function is compiled twice, once for a processor with it, and chooses at
// run time. An exact product is the same pair of doubles whichever way it
// is computed, and the error bounds hold for both copies, so the rounded
// results do not depend on the choice. (SYMDIFF_MATH_NO_DISPATCH builds the
// plain copy alone, to test it on a processor that has the fused
// multiply-add.)
#ifndef SYMDIFF_MATH_FMA_DISPATCH_H_
#define SYMDIFF_MATH_FMA_DISPATCH_H_

#include "double_double.h"

#if !defined(__FMA__) && !defined(SYMDIFF_MATH_NO_DISPATCH) && \
    (defined(__x86_64__) || defined(__i386__)) &&              \
    (defined(__GNUC__) || defined(__clang__))
#define SYMDIFF_MATH_FMA_DISPATCH 1
#define SYMDIFF_MATH_TARGET_FMA __attribute__((target("fma")))
#endif

// The shared parts are inlined into each function, also into the copies
// compiled for the fused multiply-add, where they then use it.
#if defined(__GNUC__) || defined(__clang__)
#define SYMDIFF_MATH_INLINE __attribute__((always_inline)) inline
#define SYMDIFF_MATH_NOINLINE __attribute__((noinline))
#else
#define SYMDIFF_MATH_INLINE inline
#define SYMDIFF_MATH_NOINLINE
#endif

namespace symdiff::math {

// Whether the processor running this has the fused multiply-add and the
// build chooses at run time.
inline bool DetectFma() {
#if defined(SYMDIFF_MATH_FMA_DISPATCH)
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma");
#else
  return false;
#endif
}

// a * b exactly (no overflow, no underflow) with the fused multiply-add:
// for the copies compiled for it.
SYMDIFF_MATH_INLINE DoubleDouble FusedProduct(double a, double b) {
  const double p = a * b;
  return {p, __builtin_fma(a, b, -p)};
}

}  // namespace symdiff::math

#endif  // SYMDIFF_MATH_FMA_DISPATCH_H_
