// Numeric evaluation with domain checks, and the checked math-library calls.
// The walk itself does not throw: it stops at the first failure and records
// it, so that constant folding, which tries many subtrees that fail, pays no
// exception for each. Evaluate turns the record into the exception.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "compat.h"
#include "engine.h"
#include "expr_node.h"
#include "graph.h"
#include "node_internal.h"
#include "point_evaluator.h"

namespace {

using expr_internal::Fault;

MathFaultHook math_fault_hook = nullptr;

// Ends the current operation with "Math exception", through the hook when
// one is set.
[[noreturn]] void MathFault(const char* description) {
  if (math_fault_hook != nullptr) {
    math_fault_hook(description);
  }
  ThrowMath(kMsgMath);
}

double Fail(Fault& fault, const char* message) {
  fault.message = message;
  return 0.0;
}

double FailMath(Fault& fault, const char* description) {
  fault.math_call = description;
  return 0.0;
}

// A finite, non-zero result that the C library could not represent: it
// overflowed to an infinity or underflowed below the smallest normal double.
bool IsRangeError(double result) {
  return std::isinf(result) || std::fabs(result) < DBL_MIN;
}

// The trigonometric functions lose all meaning, and fail, from 2^63 on.
bool IsTrigonometricFault(double a) { return std::fabs(a) >= 0x1p63; }

double CheckedPow(double a, double b, Fault& fault) {
  if (a == 0.0 && b == 0.0) {
    return FailMath(fault, "pow: 0^0");
  }
  const double result = std::pow(a, b);
  if (std::isfinite(a) && std::isfinite(b) &&
      (std::isinf(result) || (a != 0.0 && std::fabs(result) < DBL_MIN))) {
    return FailMath(fault, "pow: range error");
  }
  return result;
}

double CheckedExp(double a, Fault& fault) {
  const double result = std::exp(a);
  if (std::isfinite(a) && IsRangeError(result)) {
    return FailMath(fault, "exp: range error");
  }
  return result;
}

double EvaluatePower(double a, double b, Fault& fault) {
  if (a < kZero && std::floor(b) != b) {
    return Fail(fault, kMsgIncorrectPowering);
  }
  if (a == kZero && b < kZero) {
    return Fail(fault, kMsgIncorrectPowering);
  }
  return CheckedPow(a, b, fault);
}

// The result of a commutative operation whose left operand may be a NaN:
// that NaN, quieted, as the processor gives it for the operands in their
// written order, whichever order the compiler has put them in.
double InOrder(double a, double /*b*/, double result) {
  return std::isnan(a) ? a + a : result;
}

double EvaluateOperator(int code, double a, double b, Fault& fault) {
  switch (code) {
    case Add:
      return InOrder(a, b, a + b);
    case Subtract:
      return a - b;
    case Multiply:
      return InOrder(a, b, a * b);
    case Divide:
      if (b == kZero) {
        return Fail(fault, kMsgDivisionByZero);
      }
      return a / b;
    case Power:
      return EvaluatePower(a, b, fault);
    default:
      return Fail(fault, kMsgUnknownOperator);
  }
}

double EvaluateTangent(double a, Fault& fault) {
  // Catches exactly +-pi/2 as written with the held value of pi.
  const double t = (a + a) / kPi;
  if (std::fabs(t) == 1.0) {
    return Fail(fault, kMsgTgDomain);
  }
  if (IsTrigonometricFault(a)) {
    return FailMath(fault, "tan");
  }
  return std::tan(a);
}

double EvaluateFunction(int code, double a, Fault& fault) {
  switch (code) {
    case Sin:
      if (IsTrigonometricFault(a)) {
        return FailMath(fault, "sin");
      }
      return std::sin(a);
    case Cos:
      if (IsTrigonometricFault(a)) {
        return FailMath(fault, "cos");
      }
      return std::cos(a);
    case Tg:
      return EvaluateTangent(a, fault);
    case Arcsin:
      if (std::fabs(a) > 1) {
        return Fail(fault, kMsgArcsinDomain);
      }
      return std::asin(a);
    case Arccos:
      if (std::fabs(a) > 1) {
        return Fail(fault, kMsgArccosDomain);
      }
      return std::acos(a);
    case Arctg:
      return std::atan(a);
    case Ln:
      if (a <= kZero) {
        return Fail(fault, kMsgLnDomain);
      }
      return std::log(a);
    case Lg:
      if (a <= kZero) {
        return Fail(fault, kMsgLgDomain);
      }
      return std::log10(a);
    case Exp:
      return CheckedExp(a, fault);
    case Abs:
      return std::fabs(a);
    default:
      return Fail(fault, kMsgUnknownFunction);
  }
}

// The value of the subtree at x; on a failure, the first one met in a
// left-to-right, operands-first walk is recorded and the value is meaningless.
// `depth` counts the levels above, which a hand-built tree may have too many
// of.
double ValueAt(const ExprNode& node, double x, Fault& fault,
               std::size_t depth) {
  if (depth > kMaxDepth) {
    return Fail(fault, kMsgTooDeep);
  }
  switch (node.kind) {
    case Number:
      return node.value;
    case Variable:
      return x;
    case Operator: {
      if (node.left == nullptr || node.right == nullptr) {
        // a missing operand is a node of no kind
        return Fail(fault, kMsgUnknownType);
      }
      const double a = ValueAt(*node.left, x, fault, depth + 1);
      if (fault.Failed()) {
        return 0.0;
      }
      const double b = ValueAt(*node.right, x, fault, depth + 1);
      if (fault.Failed()) {
        return 0.0;
      }
      return EvaluateOperator(CodeOf(node.value), a, b, fault);
    }
    case Function: {
      if (node.left == nullptr) {
        return Fail(fault, kMsgUnknownType);
      }
      const double a = ValueAt(*node.left, x, fault, depth + 1);
      if (fault.Failed()) {
        return 0.0;
      }
      return EvaluateFunction(CodeOf(node.value), a, fault);
    }
    default:
      return Fail(fault, kMsgUnknownType);
  }
}

}  // namespace

void SetMathFaultHook(MathFaultHook hook) { math_fault_hook = hook; }

double ExprNode::Evaluate(double x) const {
  Fault fault;
  const double result = ValueAt(*this, x, fault, 1);
  if (fault.Failed()) {
    expr_internal::ThrowFault(fault);
  }
  return result;
}

namespace expr_internal {

// Reads a tree into steps, in the order of ValueAt's walk: a subtree met
// before is the slot of its first occurrence. Subtrees are told apart by
// kind, the exact bits of the value, and the slots of their operands, so
// that two of them share a slot only when every evaluation gives them the
// same value or the same failure.
class PointEvaluator::Reader {
 public:
  explicit Reader(PointEvaluator& evaluator) : evaluator_(evaluator) {
    evaluator_.initial_.push_back(0.0);  // x
  }

  // The slot of the node's value, or kStopped once a failure step ends the
  // walk.
  std::uint32_t Read(const ExprNode& node, std::size_t depth) {
    if (depth > kMaxDepth) {
      return Stop(kMsgTooDeep);
    }
    switch (node.kind) {
      case Number:
        return Slot({Number, Bits(node.value), 0, 0}, node.value);
      case Variable:
        return 0;
      case Operator: {
        if (node.left == nullptr || node.right == nullptr) {
          return Stop(kMsgUnknownType);
        }
        const std::uint32_t left = Read(*node.left, depth + 1);
        if (left == kStopped) {
          return kStopped;
        }
        const std::uint32_t right = Read(*node.right, depth + 1);
        if (right == kStopped) {
          return kStopped;
        }
        return StepSlot(Step::kOperator, node.value, left, right);
      }
      case Function: {
        if (node.left == nullptr) {
          return Stop(kMsgUnknownType);
        }
        const std::uint32_t argument = Read(*node.left, depth + 1);
        if (argument == kStopped) {
          return kStopped;
        }
        return StepSlot(Step::kFunction, node.value, argument, 0);
      }
      default:
        return Stop(kMsgUnknownType);
    }
  }

  static constexpr std::uint32_t kStopped = UINT32_MAX;

 private:
  struct Key {
    int kind;
    std::uint64_t bits;
    std::uint32_t left;
    std::uint32_t right;

    bool operator==(const Key&) const = default;
  };

  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      std::uint64_t h = key.bits * 0x9E3779B97F4A7C15u;
      h ^= (static_cast<std::uint64_t>(key.left) << 32 | key.right) +
           0x632BE59BD9B4E019u + (h << 6) + (h >> 2);
      return static_cast<std::size_t>(h ^ (h >> 29) ^
                                      static_cast<std::uint64_t>(key.kind));
    }
  };

  static std::uint64_t Bits(double value) {
    return BitCast<std::uint64_t>(value);
  }

  // The slot for `key`, new with `initial` as its value when it was not met
  // before.
  std::uint32_t Slot(const Key& key, double initial) {
    const auto [place, added] = slots_.try_emplace(
        key, static_cast<std::uint32_t>(evaluator_.initial_.size()));
    if (added) {
      evaluator_.initial_.push_back(initial);
    }
    return place->second;
  }

  std::uint32_t StepSlot(Step::Kind kind, double code, std::uint32_t left,
                         std::uint32_t right) {
    const std::size_t known = evaluator_.initial_.size();
    const std::uint32_t slot =
        Slot({kind == Step::kOperator ? Operator : Function, Bits(code), left,
              right},
             0.0);
    if (slot == known) {
      evaluator_.steps_.push_back(
          {kind, CodeOf(code), left, right, slot, nullptr});
    }
    return slot;
  }

  std::uint32_t Stop(const char* message) {
    evaluator_.steps_.push_back({Step::kFailure, 0, 0, 0, 0, message});
    return kStopped;
  }

  PointEvaluator& evaluator_;
  std::unordered_map<Key, std::uint32_t, KeyHash> slots_;
};

PointEvaluator::PointEvaluator(const ExprNode& tree) {
  const std::uint32_t result = Reader(*this).Read(tree, 1);
  result_ = result == Reader::kStopped ? 0 : result;
}

double PointEvaluator::Run(double x, Workspace& workspace, Fault& fault) const {
  if (workspace.size() != initial_.size()) {
    workspace = initial_;  // not one of this evaluator's
  }
  double* const slot = workspace.data();
  slot[0] = x;
  for (const Step& step : steps_) {
    switch (step.kind) {
      case Step::kOperator:
        slot[step.result] = EvaluateOperator(step.code, slot[step.left],
                                             slot[step.right], fault);
        break;
      case Step::kFunction:
        slot[step.result] = EvaluateFunction(step.code, slot[step.left], fault);
        break;
      case Step::kFailure:
        fault.message = step.message;
        break;
    }
    if (fault.Failed()) {
      return 0.0;
    }
  }
  return slot[result_];
}

double PointEvaluator::ValueAt(double x, Workspace& workspace) const {
  Fault fault;
  const double value = Run(x, workspace, fault);
  if (fault.Failed()) {
    ThrowFault(fault);
  }
  return value;
}

bool PointEvaluator::TryValueAt(double x, Workspace& workspace,
                                double& value) const {
  Fault fault;
  const double result = Run(x, workspace, fault);
  if (fault.Failed()) {
    return false;
  }
  value = result;
  return true;
}

}  // namespace expr_internal

namespace expr_internal {

Evaluation Engine::EvaluateAtZero(NodeId id) {
  if (const std::uint32_t known = MemoOf(id).evaluation;
      known != kNoEvaluation) {
    return evaluations_[known];
  }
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

// The rules of ExprNode::Evaluate at x = 0, with the operands' values
// looked up. A failing math-library call is reported to the hook here, where
// it is made; a hook that throws XMathException ends nothing but this
// evaluation.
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
    case Operator: {
      if (node.left == kMissing || node.right == kMissing) {
        result.message = kMsgUnknownType;
        return result;
      }
      const DepthGuard guard(*this);
      const Evaluation a = EvaluateAtZero(node.left);
      if (a.Failed()) {
        return a;
      }
      const Evaluation b = EvaluateAtZero(node.right);
      if (b.Failed()) {
        return b;
      }
      result.value =
          EvaluateOperator(CodeOf(node.value), a.value, b.value, result);
      break;
    }
    case Function: {
      if (node.left == kMissing) {
        result.message = kMsgUnknownType;
        return result;
      }
      const DepthGuard guard(*this);
      const Evaluation a = EvaluateAtZero(node.left);
      if (a.Failed()) {
        return a;
      }
      result.value = EvaluateFunction(CodeOf(node.value), a.value, result);
      break;
    }
    default:
      result.message = kMsgUnknownType;
      return result;
  }
  if (result.math_call != nullptr && !Checking()) {
    try {
      MathFault(result.math_call);
    } catch (const XMathException&) {
      // a failure like any other here
    }
  }
  return result;
}

[[noreturn]] void ThrowFault(const Fault& fault) {
  if (fault.math_call != nullptr) {
    MathFault(fault.math_call);
  }
  ThrowMath(fault.message);
}

}  // namespace expr_internal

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
