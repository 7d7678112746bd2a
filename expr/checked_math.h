// The numbers' rules: what each operator and function gives for a number,
// where it fails, and why. Each check stands here once, as a predicate that
// the tree walk, the engine and the point evaluator share; where a test over
// a whole block is cheaper without branches, its block form stands beside
// it. The messages stand once, in the fault table. Not part of the public
// interface.
#ifndef SYMDIFF_EXPR_CHECKED_MATH_H_
#define SYMDIFF_EXPR_CHECKED_MATH_H_

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "expr_node.h"

namespace expr_internal {

// Why an evaluation failed: kNoFault for a value, else the failure. The
// order is that of kFaults (checked_math.cpp).
enum FaultCode : std::uint8_t {
  kNoFault,
  kFaultDivision,
  kFaultPowering,
  kFaultPowZeroZero,
  kFaultPowRange,
  kFaultExpRange,
  kFaultSin,
  kFaultCos,
  kFaultTan,
  kFaultTgDomain,
  kFaultArcsinDomain,
  kFaultArccosDomain,
  kFaultLnDomain,
  kFaultLgDomain,
  kFaultUnknownOperator,
  kFaultUnknownFunction,
  kFaultUnknownType,
  kFaultTooDeep,
  kFaultCount,  // not a fault: the number of codes
};

// The message that ExprNode::Evaluate throws for the failure when no
// math-fault hook is set ("Math exception" for a failing math-library
// call); null for kNoFault.
const char* FaultMessage(FaultCode code);
// The description of the failing math-library call that goes to the
// math-fault hook, or null when the failure is no such call.
const char* FaultMathCall(FaultCode code);

// Sets `hook` as the math-fault hook (SetMathFaultHook), for a hook that
// does nothing but throw XMathException "Math exception", as the library
// does without one. Where such an exception would be caught at once, with
// nothing else done, the failure is recorded without calling the hook.
void SetThrowingMathFaultHook(MathFaultHook hook);

// Where an evaluation stopped, if it did.
struct Fault {
  FaultCode code = kNoFault;

  bool Failed() const { return code != kNoFault; }
};

// What each function can fail with, by FunctionCode: the fault of an
// argument outside its domain and that of its math-library call (kNoFault
// where it has none).
struct FunctionFaults {
  FaultCode domain;
  FaultCode call;
};
inline constexpr FunctionFaults kFunctionFaults[] = {
    {kFaultUnknownFunction, kFaultUnknownFunction},  // no function
    {kNoFault, kFaultSin},                           // sin
    {kNoFault, kFaultCos},                           // cos
    {kFaultTgDomain, kFaultTan},                     // tg
    {kFaultArcsinDomain, kNoFault},                  // arcsin
    {kFaultArccosDomain, kNoFault},                  // arccos
    {kNoFault, kNoFault},                            // arctg
    {kFaultLnDomain, kNoFault},                      // ln
    {kFaultLgDomain, kNoFault},                      // lg
    {kNoFault, kFaultExpRange},                      // exp
    {kNoFault, kNoFault},                            // abs
};
static_assert(std::size(kFunctionFaults) == kLastFunction + 1);

// The checks. Each is a predicate of the operands (and, for a range error,
// the result): true where the evaluation fails. A block form, where one is
// needed, gives the same answer as 1 or 0 from comparisons alone, combined
// with & and | rather than branches, which the compiler turns into vector
// code.

// A finite, non-zero result that a double could not represent: it
// overflowed to an infinity or underflowed below the smallest normal double
// (IsBlockRangeError).
inline unsigned IsFinite(double a) { return std::fabs(a) <= DBL_MAX ? 1U : 0U; }
inline unsigned IsInfinite(double a) {
  return std::fabs(a) > DBL_MAX ? 1U : 0U;
}
inline unsigned IsTiny(double a) { return std::fabs(a) < DBL_MIN ? 1U : 0U; }
inline unsigned IsNonZero(double a) { return a != kZero ? 1U : 0U; }
inline unsigned IsBlockRangeError(double r) {
  return IsInfinite(r) | IsTiny(r);
}

// a / b: "division by zero".
inline bool DivisionFails(double b) { return b == kZero; }

// a ^ b: "incorrect powering" for a negative base and an exponent that is
// not whole, and for 0 and a negative exponent. The block form with an
// exponent known for the whole block splits the test by the exponent.
inline bool PoweringFails(double a, double b) {
  return (a < kZero && std::floor(b) != b) || (a == kZero && b < kZero);
}
// Then the call pow(0, 0) fails, ...
inline bool PowIsZeroToZero(double a, double b) {
  return a == kZero && b == kZero;
}
// ... and a result that pow could not represent for finite operands.
inline bool PowRangeFails(double a, double b, double result) {
  return std::isfinite(a) && std::isfinite(b) &&
         (std::isinf(result) || (a != 0.0 && std::fabs(result) < DBL_MIN));
}
inline unsigned BlockPowRangeFails(double a, double b, double result) {
  return IsFinite(a) & IsFinite(b) &
         (IsInfinite(result) | (IsNonZero(a) & IsTiny(result)));
}
// The same for an exponent known to be finite.
inline unsigned BlockPowRangeFails(double a, double result) {
  return IsFinite(a) & (IsInfinite(result) | (IsNonZero(a) & IsTiny(result)));
}

// sin, cos, tg: the calls lose all meaning, and fail, from 2^63 on.
inline bool TrigonometricCallFails(double a) { return std::fabs(a) >= 0x1p63; }
// tg: "x can't be k*pi/2", caught exactly at +-pi/2 as written with the held
// value of pi.
inline bool IsTangentPole(double a) { return std::fabs((a + a) / kPi) == 1.0; }
// arcsin, arccos: "x must be in [-1;1]".
inline bool IsOutsideUnitInterval(double a) { return std::fabs(a) > 1; }
// ln, lg: "x must be in (0;+~)".
inline bool IsNotPositive(double a) { return a <= kZero; }
// exp: a result that the call could not represent for a finite argument.
inline unsigned BlockExpRangeFails(double a, double result) {
  return IsFinite(a) & IsBlockRangeError(result);
}

// The checks of a function, for one point (CheckedFunction) and for a block
// (the point evaluator): each check calls mark(fault, predicate), in their
// order, the checks of the argument (predicate(a)) before the call and those
// of the result (predicate(a, result), 1 or 0) after it. The predicates are
// lambdas, so that a caller that runs one over a block gets it inlined into
// its loop. No default: a function without its checks does not compile.
template <class Mark>
void MarkArgumentChecks(FunctionCode code, Mark mark) {
  const FunctionFaults& faults = kFunctionFaults[code];
  switch (code) {
    case Tg:
      mark(faults.domain, [](double a) { return IsTangentPole(a); });
      [[fallthrough]];
    case Sin:
    case Cos:
      mark(faults.call, [](double a) { return TrigonometricCallFails(a); });
      break;
    case Arcsin:
    case Arccos:
      mark(faults.domain, [](double a) { return IsOutsideUnitInterval(a); });
      break;
    case Ln:
    case Lg:
      mark(faults.domain, [](double a) { return IsNotPositive(a); });
      break;
    case Arctg:
    case Exp:
    case Abs:
      break;
  }
}

template <class Mark>
void MarkResultChecks(FunctionCode code, Mark mark) {
  if (code == Exp) {
    mark(kFunctionFaults[code].call,
         [](double a, double r) { return BlockExpRangeFails(a, r); });
  }
}

// The value of operator `code` for the operands a and b, or 0 with the
// failure recorded in `fault`.
double CheckedOperator(int code, double a, double b, Fault& fault);
// The value of function `code` at a, or 0 with the failure recorded.
double CheckedFunction(int code, double a, Fault& fault);

// The math-library calls over arrays: out[i] = f(in[i]) for i < count, and
// for pow out[i] = pow(a[i], b[i]). The default set, ExactMath(), calls the
// library's own correctly rounded functions (math/cr_math.h) point by point
// and gives the bits of ExprNode::Evaluate; another set may trade the last
// bits for speed (vector versions of the functions).
struct VectorMath {
  using Unary = void (*)(const double* in, double* out, std::size_t count);
  using Binary = void (*)(const double* a, const double* b, double* out,
                          std::size_t count);
  // By FunctionCode; slot 0 is no function and stays null.
  Unary function[kLastFunction + 1];
  Binary pow;
  // x^n for a whole constant n, |n| <= 64, by repeated multiplication
  // instead of pow: faster, and other last bits.
  bool whole_powers_by_multiplication;
};

// Whether every function of `math` has its call: a set that misses a
// function added later fails its static_assert.
constexpr bool HasEveryFunction(const VectorMath& math) {
  for (int code = Sin; code <= kLastFunction; ++code) {
    if (math.function[code] == nullptr) {
      return false;
    }
  }
  return math.pow != nullptr;
}

const VectorMath& ExactMath();

// The one call of `kFunction` on each point, for a set of vector calls.
template <double (*kFunction)(double)>
void PointByPoint(const double* in, double* out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = kFunction(in[i]);
  }
}

// abs over an array, which every set shares: no library call.
void AbsoluteValues(const double* in, double* out, std::size_t count);

}  // namespace expr_internal

#endif  // SYMDIFF_EXPR_CHECKED_MATH_H_
