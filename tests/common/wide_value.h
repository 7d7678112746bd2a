// The value of a tree in long double, with no domain checks: a reference for
// tests that compare two trees of the same function, with the rounding of
// double arithmetic made some two thousand times smaller, so that trees that
// add up or group their terms otherwise agree to far more digits than
// ExprNode::Evaluate gives them.
#ifndef SYMDIFF_TESTS_COMMON_WIDE_VALUE_H_
#define SYMDIFF_TESTS_COMMON_WIDE_VALUE_H_

#include <cmath>
#include <limits>

#include "expr_node.h"

namespace test_values {

// `largest`, when given, grows to the largest magnitude of any subtree's
// value: the scale of the rounding errors that the value may carry.
inline long double WideValue(const symdiff::ExprNode& node, long double x,
                             long double* largest = nullptr) {
  long double value = 0;
  switch (node.kind) {
    case symdiff::Number:
      value = static_cast<long double>(node.value);
      break;
    case symdiff::Variable:
      value = x;
      break;
    case symdiff::Operator: {
      const long double a = WideValue(*node.left, x, largest);
      const long double b = WideValue(*node.right, x, largest);
      switch (static_cast<int>(node.value)) {
        case symdiff::Add:
          value = a + b;
          break;
        case symdiff::Subtract:
          value = a - b;
          break;
        case symdiff::Multiply:
          value = a * b;
          break;
        case symdiff::Divide:
          value = a / b;
          break;
        default:
          value = std::pow(a, b);
      }
      break;
    }
    default: {
      const long double u = WideValue(*node.left, x, largest);
      switch (static_cast<int>(node.value)) {
        case symdiff::Sin:
          value = std::sin(u);
          break;
        case symdiff::Cos:
          value = std::cos(u);
          break;
        case symdiff::Tg:
          value = std::tan(u);
          break;
        case symdiff::Arcsin:
          value = std::asin(u);
          break;
        case symdiff::Arccos:
          value = std::acos(u);
          break;
        case symdiff::Arctg:
          value = std::atan(u);
          break;
        case symdiff::Ln:
          value = std::log(u);
          break;
        case symdiff::Lg:
          value = std::log10(u);
          break;
        case symdiff::Exp:
          value = std::exp(u);
          break;
        default:
          value = std::fabs(u);
      }
    }
  }
  if (largest != nullptr && std::isfinite(value) &&
      std::fabs(value) > *largest) {
    *largest = std::fabs(value);
  }
  return value;
}

// Whether the tree holds a number that no text gives (an infinity, a NaN):
// its tidy text is then its Print text, with six decimals, which holds its
// value to fewer digits.
inline bool HasNumberWithoutText(const symdiff::ExprNode& node) {
  switch (node.kind) {
    case symdiff::Number:
      return !std::isfinite(node.value);
    case symdiff::Operator:
      return HasNumberWithoutText(*node.left) ||
             HasNumberWithoutText(*node.right);
    case symdiff::Function:
      return HasNumberWithoutText(*node.left);
    default:
      return false;
  }
}

// Whether two trees of the same function agree at x: their values in long
// double within 1e-9 of the largest magnitude of any of their subtrees'
// values (at least 1), plus a thousand times the change of the first tree's
// value when x moves either way by four units in the last place of
// max(1, |x|), about what rounding an intermediate value near 1 does, for
// values so sensitive that the last bits of the trees' numbers decide them
// (cos(((x-100)*e)^5) near x = 0, whose argument is 1.5e12). A point where
// either value is not finite tells nothing and agrees, and so do two values of
// ExprNode::Evaluate within 1e-9 of each other (relative, or absolute below
// 1): near a pole (1-sin(u)^2 with sin(u) close to 1), long double cancels
// otherwise than double does, and either may be far from the other.
inline bool WideAgree(const symdiff::ExprNode& a, const symdiff::ExprNode& b,
                      double x) {
  try {
    const double plain_a = a.Evaluate(x);
    const double plain_b = b.Evaluate(x);
    if (std::fabs(plain_a - plain_b) <=
        1e-9 *
            std::fmax(1.0, std::fmax(std::fabs(plain_a), std::fabs(plain_b)))) {
      return true;
    }
  } catch (const symdiff::XMathException&) {
    // No value in double: the values in long double decide.
  }
  long double largest = 1;
  const auto wide_x = static_cast<long double>(x);
  const long double value_a = WideValue(a, wide_x, &largest);
  const long double value_b = WideValue(b, wide_x, &largest);
  long double moved = 0;
  const long double step =
      4 * static_cast<long double>(std::numeric_limits<double>::epsilon()) *
      std::fmax(1.0L, std::fabs(wide_x));
  for (const long double shift : {-step, step}) {
    moved = std::fmax(moved, std::fabs(WideValue(a, wide_x + shift) - value_a));
  }
  if (!std::isfinite(value_a) || !std::isfinite(value_b) ||
      !std::isfinite(moved)) {
    return true;
  }
  return std::fabs(value_a - value_b) <= 1e-9L * largest + 1000 * moved;
}

}  // namespace test_values

#endif  // SYMDIFF_TESTS_COMMON_WIDE_VALUE_H_
