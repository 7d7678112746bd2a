// Numeric evaluation with domain checks, and the checked math-library calls.
#include <cfloat>
#include <cmath>

#include "expr_node.h"

namespace {

MathFaultHook math_fault_hook = nullptr;

// Ends the current operation with "Math exception", through the hook when
// one is set.
[[noreturn]] void MathFault(const char* description) {
  if (math_fault_hook != nullptr) {
    math_fault_hook(description);
  }
  ThrowMath(kMsgMath);
}

// A finite, non-zero result that the C library could not represent: it
// overflowed to an infinity or underflowed below the smallest normal double.
bool IsRangeError(double result) {
  return std::isinf(result) || std::fabs(result) < DBL_MIN;
}

// The trigonometric functions lose all meaning, and fail, from 2^63 on.
void CheckTrigonometricArgument(double a, const char* name) {
  if (std::fabs(a) >= 0x1p63) {
    MathFault(name);
  }
}

double CheckedPow(double a, double b) {
  if (a == 0.0 && b == 0.0) {
    MathFault("pow: 0^0");
  }
  const double result = std::pow(a, b);
  if (std::isfinite(a) && std::isfinite(b) &&
      (std::isinf(result) || (a != 0.0 && std::fabs(result) < DBL_MIN))) {
    MathFault("pow: range error");
  }
  return result;
}

double CheckedExp(double a) {
  const double result = std::exp(a);
  if (std::isfinite(a) && IsRangeError(result)) {
    MathFault("exp: range error");
  }
  return result;
}

double EvaluatePower(double a, double b) {
  if (a < kZero && std::floor(b) != b) {
    ThrowMath(kMsgIncorrectPowering);
  }
  if (a == kZero && b < kZero) {
    ThrowMath(kMsgIncorrectPowering);
  }
  return CheckedPow(a, b);
}

double EvaluateOperator(int code, double a, double b) {
  switch (code) {
    case Add:
      return a + b;
    case Subtract:
      return a - b;
    case Multiply:
      return a * b;
    case Divide:
      if (b == kZero) {
        ThrowMath(kMsgDivisionByZero);
      }
      return a / b;
    case Power:
      return EvaluatePower(a, b);
    default:
      ThrowMath(kMsgUnknownOperator);
  }
}

double EvaluateTangent(double a) {
  // Catches exactly +-pi/2 as written with the held value of pi.
  const double t = (a + a) / kPi;
  if (std::fabs(t) == 1.0) {
    ThrowMath(kMsgTgDomain);
  }
  CheckTrigonometricArgument(a, "tan");
  return std::tan(a);
}

double EvaluateFunction(int code, double a) {
  switch (code) {
    case Sin:
      CheckTrigonometricArgument(a, "sin");
      return std::sin(a);
    case Cos:
      CheckTrigonometricArgument(a, "cos");
      return std::cos(a);
    case Tg:
      return EvaluateTangent(a);
    case Arcsin:
      if (std::fabs(a) > 1) {
        ThrowMath(kMsgArcsinDomain);
      }
      return std::asin(a);
    case Arccos:
      if (std::fabs(a) > 1) {
        ThrowMath(kMsgArccosDomain);
      }
      return std::acos(a);
    case Arctg:
      return std::atan(a);
    case Ln:
      if (a <= kZero) {
        ThrowMath(kMsgLnDomain);
      }
      return std::log(a);
    case Lg:
      if (a <= kZero) {
        ThrowMath(kMsgLgDomain);
      }
      return std::log10(a);
    case Exp:
      return CheckedExp(a);
    case Abs:
      return std::fabs(a);
    default:
      ThrowMath(kMsgUnknownFunction);
  }
}

}  // namespace

void SetMathFaultHook(MathFaultHook hook) { math_fault_hook = hook; }

double ExprNode::Evaluate(double x) const {
  switch (kind) {
    case Number:
      return value;
    case Variable:
      return x;
    case Operator: {
      if (left == nullptr || right == nullptr) {
        ThrowMath(kMsgUnknownType);  // a missing operand is a node of no kind
      }
      const double a = left->Evaluate(x);
      const double b = right->Evaluate(x);
      return EvaluateOperator(CodeOf(value), a, b);
    }
    case Function:
      if (left == nullptr) {
        ThrowMath(kMsgUnknownType);
      }
      return EvaluateFunction(CodeOf(value), left->Evaluate(x));
    default:
      ThrowMath(kMsgUnknownType);
  }
}

double SnapToInteger(double v) {
  if (!std::isfinite(v)) {
    return v;
  }
  if (std::ceil(v) - v < 1e-10) {
    return std::ceil(v);
  }
  if (v - std::floor(v) < 1e-10) {
    return std::floor(v);
  }
  return v;
}
