// Numeric evaluation of a tree, and of the engine's nodes at x = 0, with the
// checks of checked_math.h. The walk itself does not throw: it stops at the
// first failure and records it, so that constant folding, which tries many
// subtrees that fail, pays no exception for each. Evaluate turns the record
// into the exception, through the math-fault hook for a failing call.
#include <cmath>
#include <cstdint>

#include "checked_math.h"
#include "engine.h"
#include "expr_node.h"
#include "graph.h"
#include "node_internal.h"

namespace {

using expr_internal::CheckedFunction;
using expr_internal::CheckedOperator;
using expr_internal::Fault;
using expr_internal::FaultCode;

MathFaultHook math_fault_hook = nullptr;
// Whether the hook does nothing but throw XMathException "Math exception",
// as the library does without one: where that exception would be caught at
// once, the failure is recorded without the hook and without the throw.
bool hook_only_throws = true;

// Ends the current operation with "Math exception", through the hook when
// one is set.
[[noreturn]] void MathFault(const char* description) {
  if (math_fault_hook != nullptr) {
    math_fault_hook(description);
  }
  ThrowMath(kMsgMath);
}

double Fail(Fault& fault, FaultCode code) {
  fault.code = code;
  return 0.0;
}

// The value of the subtree at x; on a failure, the first one met in a
// left-to-right, operands-first walk is recorded and the value is meaningless.
// `depth` counts the levels above, which a hand-built tree may have too many
// of.
double ValueAt(const ExprNode& node, double x, Fault& fault,
               std::size_t depth) {
  if (depth > kMaxDepth) {
    return Fail(fault, expr_internal::kFaultTooDeep);
  }
  switch (node.kind) {
    case Number:
      return node.value;
    case Variable:
      return x;
    case Operator: {
      if (node.left == nullptr || node.right == nullptr) {
        // a missing operand is a node of no kind
        return Fail(fault, expr_internal::kFaultUnknownType);
      }
      const double a = ValueAt(*node.left, x, fault, depth + 1);
      if (fault.Failed()) {
        return 0.0;
      }
      const double b = ValueAt(*node.right, x, fault, depth + 1);
      if (fault.Failed()) {
        return 0.0;
      }
      return CheckedOperator(CodeOf(node.value), a, b, fault);
    }
    case Function: {
      if (node.left == nullptr) {
        return Fail(fault, expr_internal::kFaultUnknownType);
      }
      const double a = ValueAt(*node.left, x, fault, depth + 1);
      if (fault.Failed()) {
        return 0.0;
      }
      return CheckedFunction(CodeOf(node.value), a, fault);
    }
    default:
      return Fail(fault, expr_internal::kFaultUnknownType);
  }
}

}  // namespace

void symdiff::SetMathFaultHook(MathFaultHook hook) {
  math_fault_hook = hook;
  hook_only_throws = hook == nullptr;
}

void expr_internal::SetThrowingMathFaultHook(MathFaultHook hook) {
  math_fault_hook = hook;
  hook_only_throws = true;
}

double ExprNode::Evaluate(double x) const {
  Fault fault;
  const double result = ValueAt(*this, x, fault, 1);
  if (fault.Failed()) {
    expr_internal::ThrowFault(fault);
  }
  return result;
}

namespace expr_internal {

Evaluation Engine::EvaluateAtZero(NodeId id) {
  // A leaf's value is at hand; it is not kept.
  if (const GraphNode& node = graph_[id]; node.kind == Number) {
    Evaluation leaf;
    leaf.value = node.value;
    return leaf;
  } else if (node.kind == Variable) {
    Evaluation leaf;
    leaf.value = kZero;
    return leaf;
  }
  if (id < memo_.size()) {
    if (const std::uint32_t known = memo_[id].evaluation;
        known != kNoEvaluation) {
      return evaluations_[known];
    }
  }
  // The rule and the keeping of its result out of line, so that a value at
  // hand costs no more than the look-up.
  return [ this, id ]() __attribute__((noinline)) {
    MemoOf(id);  // the memo grows before the rule runs
    const Evaluation result = EvaluateRule(id);
    if (Checking()) {
      return result;
    }
    // Kept first and recorded after, so that a failure to keep it records
    // nothing.
    evaluations_.push_back(result);
    MemoOf(id).evaluation = static_cast<std::uint32_t>(evaluations_.size() - 1);
    return result;
  }
  ();
}

// The rules of ExprNode::Evaluate at x = 0, with the operands' values
// looked up. A failing math-library call is reported to the hook here, where
// it is made; a hook that throws XMathException ends nothing but this
// evaluation, so a hook that does nothing else is not called.
Evaluation Engine::EvaluateRule(NodeId id) {
  const GraphNode node = graph_[id];
  Evaluation result;
  switch (node.kind) {
    case Number:
      result.value = node.value;
      return result;
    case Variable:
      result.value = kZero;
      return result;
    case Operator:
    case Function: {
      // A missing operand is a node of no kind.
      const bool binary = node.kind == Operator;
      if (node.left == kMissing || (binary && node.right == kMissing)) {
        result.code = kFaultUnknownType;
        return result;
      }
      const DepthGuard guard(*this);
      const Evaluation a = EvaluateAtZero(node.left);
      if (a.Failed()) {
        return a;
      }
      if (!binary) {
        result.value = CheckedFunction(CodeOf(node.value), a.value, result);
        break;
      }
      const Evaluation b = EvaluateAtZero(node.right);
      if (b.Failed()) {
        return b;
      }
      result.value =
          CheckedOperator(CodeOf(node.value), a.value, b.value, result);
      break;
    }
    default:
      result.code = kFaultUnknownType;
      return result;
  }
  if (!result.Failed()) {
    return result;
  }
  if (const char* call = FaultMathCall(result.code);
      call != nullptr && !hook_only_throws && !Checking()) {
    try {
      MathFault(call);
    } catch (const XMathException&) {
      // a failure like any other here
    }
  }
  return result;
}

[[noreturn]] void ThrowFault(const Fault& fault) {
  if (const char* call = FaultMathCall(fault.code); call != nullptr) {
    MathFault(call);
  }
  ThrowMath(FaultMessage(fault.code));
}

}  // namespace expr_internal

double symdiff::SnapToInteger(double v) {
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
