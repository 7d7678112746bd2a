#include "checked_math.h"

#include <cmath>
#include <iterator>

#include "cr_math.h"
#include "expr_node.h"

namespace expr_internal {

namespace {

// The texts of each failure, by FaultCode: the message that
// ExprNode::Evaluate throws without a math-fault hook, and the description
// of the failing math-library call for the hook.
struct FaultText {
  const char* message;
  const char* math_call;
};
constexpr FaultText kFaults[] = {
    {nullptr, nullptr},                // kNoFault
    {kMsgDivisionByZero, nullptr},     // kFaultDivision
    {kMsgIncorrectPowering, nullptr},  // kFaultPowering
    {kMsgMath, "pow: 0^0"},            // kFaultPowZeroZero
    {kMsgMath, "pow: range error"},    // kFaultPowRange
    {kMsgMath, "exp: range error"},    // kFaultExpRange
    {kMsgMath, "sin"},                 // kFaultSin
    {kMsgMath, "cos"},                 // kFaultCos
    {kMsgMath, "tan"},                 // kFaultTan
    {kMsgTgDomain, nullptr},           // kFaultTgDomain
    {kMsgArcsinDomain, nullptr},       // kFaultArcsinDomain
    {kMsgArccosDomain, nullptr},       // kFaultArccosDomain
    {kMsgLnDomain, nullptr},           // kFaultLnDomain
    {kMsgLgDomain, nullptr},           // kFaultLgDomain
    {kMsgUnknownOperator, nullptr},    // kFaultUnknownOperator
    {kMsgUnknownFunction, nullptr},    // kFaultUnknownFunction
    {kMsgUnknownType, nullptr},        // kFaultUnknownType
    {kMsgTooDeep, nullptr},            // kFaultTooDeep
};
static_assert(std::size(kFaults) == kFaultCount);

// The mathematical functions' calls, one place each, for the scalar checks
// and the exact vector set alike: the library's own correctly rounded
// functions (math/cr_math.h).
double Sine(double a) { return symdiff::math::Sin(a); }
double Cosine(double a) { return symdiff::math::Cos(a); }
double Tangent(double a) { return symdiff::math::Tan(a); }
double Arcsine(double a) { return symdiff::math::Asin(a); }
double Arccosine(double a) { return symdiff::math::Acos(a); }
double Arctangent(double a) { return symdiff::math::Atan(a); }
double Logarithm(double a) { return symdiff::math::Log(a); }
double Logarithm10(double a) { return symdiff::math::Log10(a); }
double Exponential(double a) { return symdiff::math::Exp(a); }
double PowerOf(double a, double b) { return symdiff::math::Pow(a, b); }

double Fail(Fault& fault, FaultCode code) {
  fault.code = code;
  return 0.0;
}

// The result of a commutative operation whose left operand may be a NaN:
// that NaN, quieted, as the processor gives it for the operands in their
// written order, whichever order the compiler has put them in.
double InOrder(double a, double /*b*/, double result) {
  return std::isnan(a) ? a + a : result;
}

double CheckedPower(double a, double b, Fault& fault) {
  if (PoweringFails(a, b)) {
    return Fail(fault, kFaultPowering);
  }
  if (PowIsZeroToZero(a, b)) {
    return Fail(fault, kFaultPowZeroZero);
  }
  const double result = PowerOf(a, b);
  if (PowRangeFails(a, b, result)) {
    return Fail(fault, kFaultPowRange);
  }
  return result;
}

void PowPointByPoint(const double* a, const double* b, double* out,
                     std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = PowerOf(a[i], b[i]);
  }
}

constexpr VectorMath kExactMath = {
    {nullptr, PointByPoint<Sine>, PointByPoint<Cosine>, PointByPoint<Tangent>,
     PointByPoint<Arcsine>, PointByPoint<Arccosine>, PointByPoint<Arctangent>,
     PointByPoint<Logarithm>, PointByPoint<Logarithm10>,
     PointByPoint<Exponential>, AbsoluteValues},
    PowPointByPoint,
    false};
static_assert(HasEveryFunction(kExactMath));

}  // namespace

const char* FaultMessage(FaultCode code) { return kFaults[code].message; }

const char* FaultMathCall(FaultCode code) { return kFaults[code].math_call; }

double CheckedOperator(int code, double a, double b, Fault& fault) {
  if (!IsOperatorCode(code)) {
    return Fail(fault, kFaultUnknownOperator);
  }
  switch (static_cast<OperatorCode>(code)) {
    case Add:
      return InOrder(a, b, a + b);
    case Subtract:
      return a - b;
    case Multiply:
      return InOrder(a, b, a * b);
    case Divide:
      if (DivisionFails(b)) {
        return Fail(fault, kFaultDivision);
      }
      return a / b;
    case Power:
      return CheckedPower(a, b, fault);
  }
  return Fail(fault, kFaultUnknownOperator);
}

// The call of function `code` at a, unchecked.
double Call(FunctionCode code, double a) {
  switch (code) {
    case Sin:
      return Sine(a);
    case Cos:
      return Cosine(a);
    case Tg:
      return Tangent(a);
    case Arcsin:
      return Arcsine(a);
    case Arccos:
      return Arccosine(a);
    case Arctg:
      return Arctangent(a);
    case Ln:
      return Logarithm(a);
    case Lg:
      return Logarithm10(a);
    case Exp:
      return Exponential(a);
    case Abs:
      return std::fabs(a);
  }
  return 0.0;
}

// The checks of the block evaluator, on one point: the first that fails is
// the failure.
double CheckedFunction(int code, double a, Fault& fault) {
  if (!IsFunctionCode(code)) {
    return Fail(fault, kFaultUnknownFunction);
  }
  const auto function = static_cast<FunctionCode>(code);
  FaultCode failed = kNoFault;
  MarkArgumentChecks(function, [&](FaultCode check, auto fails) {
    if (failed == kNoFault && fails(a)) {
      failed = check;
    }
  });
  if (failed != kNoFault) {
    return Fail(fault, failed);
  }
  const double result = Call(function, a);
  MarkResultChecks(function, [&](FaultCode check, auto fails) {
    if (failed == kNoFault && fails(a, result) != 0) {
      failed = check;
    }
  });
  if (failed != kNoFault) {
    return Fail(fault, failed);
  }
  return result;
}

void AbsoluteValues(const double* in, double* out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = std::fabs(in[i]);
  }
}

const VectorMath& ExactMath() { return kExactMath; }

}  // namespace expr_internal
