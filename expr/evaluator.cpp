// Numeric evaluation with domain checks, and the checked math-library calls.
// The walk itself does not throw: it stops at the first failure and records
// it, so that constant folding, which tries many subtrees that fail, pays no
// exception for each. Evaluate turns the record into the exception.
#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <thread>
#include <vector>

#include "compat.h"
#include "cr_math.h"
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

// A finite, non-zero result that a double could not represent: it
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
  const double result = symdiff::math::Pow(a, b);
  if (std::isfinite(a) && std::isfinite(b) &&
      (std::isinf(result) || (a != 0.0 && std::fabs(result) < DBL_MIN))) {
    return FailMath(fault, "pow: range error");
  }
  return result;
}

double CheckedExp(double a, Fault& fault) {
  const double result = symdiff::math::Exp(a);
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
  return symdiff::math::Tan(a);
}

double EvaluateFunction(int code, double a, Fault& fault) {
  switch (code) {
    case Sin:
      if (IsTrigonometricFault(a)) {
        return FailMath(fault, "sin");
      }
      return symdiff::math::Sin(a);
    case Cos:
      if (IsTrigonometricFault(a)) {
        return FailMath(fault, "cos");
      }
      return symdiff::math::Cos(a);
    case Tg:
      return EvaluateTangent(a, fault);
    case Arcsin:
      if (std::fabs(a) > 1) {
        return Fail(fault, kMsgArcsinDomain);
      }
      return symdiff::math::Asin(a);
    case Arccos:
      if (std::fabs(a) > 1) {
        return Fail(fault, kMsgArccosDomain);
      }
      return symdiff::math::Acos(a);
    case Arctg:
      return symdiff::math::Atan(a);
    case Ln:
      if (a <= kZero) {
        return Fail(fault, kMsgLnDomain);
      }
      return symdiff::math::Log(a);
    case Lg:
      if (a <= kZero) {
        return Fail(fault, kMsgLgDomain);
      }
      return symdiff::math::Log10(a);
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

void symdiff::SetMathFaultHook(MathFaultHook hook) { math_fault_hook = hook; }

double ExprNode::Evaluate(double x) const {
  Fault fault;
  const double result = ValueAt(*this, x, fault, 1);
  if (fault.Failed()) {
    expr_internal::ThrowFault(fault);
  }
  return result;
}

namespace expr_internal {

namespace {

using FaultCode = PointEvaluator::FaultCode;

// Why a point failed, as PointEvaluator::FaultOf reads it.
enum : FaultCode {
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
};

// The points of a block of operand values: a whole array, or one number of
// the tree for every point.
struct Array {
  const double* values;
  double operator[](std::size_t i) const { return values[i]; }
};
struct Broadcast {
  double value;
  double operator[](std::size_t) const { return value; }
};

// Sets faults[i] to `code` at every point not failed before where
// cond(i) holds; the points are first scanned without a branch, since most
// blocks hold no failure at all. Returns whether cond held anywhere.
template <class Condition>
bool Mark(FaultCode* faults, std::size_t count, FaultCode code,
          Condition cond) {
  // A double, not a flag: the compiler turns this loop into vector code
  // only when the mask and the points are as wide.
  double any = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    any = cond(i) ? 1.0 : any;
  }
  if (any == 0.0) {
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (faults[i] == kNoFault && cond(i)) {
      faults[i] = code;
    }
  }
  return true;
}

template <double (*kFunction)(double)>
void PointByPoint(const double* in, double* out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = kFunction(in[i]);
  }
}

void PowPointByPoint(const double* a, const double* b, double* out,
                     std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = symdiff::math::Pow(a[i], b[i]);
  }
}

double Sine(double a) { return symdiff::math::Sin(a); }
double Cosine(double a) { return symdiff::math::Cos(a); }
double Tangent(double a) { return symdiff::math::Tan(a); }
double Arcsine(double a) { return symdiff::math::Asin(a); }
double Arccosine(double a) { return symdiff::math::Acos(a); }
double Arctangent(double a) { return symdiff::math::Atan(a); }
double Logarithm(double a) { return symdiff::math::Log(a); }
double Logarithm10(double a) { return symdiff::math::Log10(a); }
double Exponential(double a) { return symdiff::math::Exp(a); }

constexpr VectorMath kExactMath = {PointByPoint<Sine>,
                                   PointByPoint<Cosine>,
                                   PointByPoint<Tangent>,
                                   PointByPoint<Arcsine>,
                                   PointByPoint<Arccosine>,
                                   PointByPoint<Arctangent>,
                                   PointByPoint<Logarithm>,
                                   PointByPoint<Logarithm10>,
                                   PointByPoint<Exponential>,
                                   PowPointByPoint,
                                   false};

// The checks of a block as comparisons alone, each 1 or 0, combined with &
// and | rather than branches, which the compiler turns into vector code;
// IsBlockRangeError is IsRangeError's test of a result.
unsigned IsFinite(double a) { return std::fabs(a) <= DBL_MAX ? 1U : 0U; }
unsigned IsInfinite(double a) { return std::fabs(a) > DBL_MAX ? 1U : 0U; }
unsigned IsTiny(double a) { return std::fabs(a) < DBL_MIN ? 1U : 0U; }
unsigned IsNonZero(double a) { return a != kZero ? 1U : 0U; }
unsigned IsBlockRangeError(double r) { return IsInfinite(r) | IsTiny(r); }

// The largest exponent n of x^n that may be worked out by multiplication.
constexpr double kMaxMultipliedPower = 64;

// The points of a thread's range, a block at a time.
constexpr std::size_t kMaxBlock = 2048;
// Doubles of step results a block may hold: 512 KiB.
constexpr std::size_t kBlockRoom = 1 << 16;
// Points below which an evaluation stays on one thread, and the fewest a
// thread is given.
constexpr std::size_t kPointsPerThread = 1 << 15;
// Blocks that a thread takes at a time.
constexpr std::size_t kBlocksPerChunk = 4;

}  // namespace

const VectorMath& ExactMath() { return kExactMath; }

Fault PointEvaluator::FaultOf(FaultCode code) {
  Fault fault;
  switch (code) {
    case kNoFault:
      break;
    case kFaultDivision:
      fault.message = kMsgDivisionByZero;
      break;
    case kFaultPowering:
      fault.message = kMsgIncorrectPowering;
      break;
    case kFaultPowZeroZero:
      fault.math_call = "pow: 0^0";
      break;
    case kFaultPowRange:
      fault.math_call = "pow: range error";
      break;
    case kFaultExpRange:
      fault.math_call = "exp: range error";
      break;
    case kFaultSin:
      fault.math_call = "sin";
      break;
    case kFaultCos:
      fault.math_call = "cos";
      break;
    case kFaultTan:
      fault.math_call = "tan";
      break;
    case kFaultTgDomain:
      fault.message = kMsgTgDomain;
      break;
    case kFaultArcsinDomain:
      fault.message = kMsgArcsinDomain;
      break;
    case kFaultArccosDomain:
      fault.message = kMsgArccosDomain;
      break;
    case kFaultLnDomain:
      fault.message = kMsgLnDomain;
      break;
    case kFaultLgDomain:
      fault.message = kMsgLgDomain;
      break;
    case kFaultUnknownOperator:
      fault.message = kMsgUnknownOperator;
      break;
    case kFaultUnknownFunction:
      fault.message = kMsgUnknownFunction;
      break;
    case kFaultUnknownType:
      fault.message = kMsgUnknownType;
      break;
    default:
      fault.message = kMsgTooDeep;
      break;
  }
  return fault;
}

// Reads a tree into steps, in the order of ValueAt's walk. Every subtree is
// made a node of a graph of its own, whose intern table tells apart
// subtrees by kind, the exact bits of the value and their operands' nodes:
// two of them are one step only when every evaluation gives them the same
// value or the same failure. A node met before is the operand of its first
// occurrence.
class PointEvaluator::Reader {
 public:
  explicit Reader(PointEvaluator& evaluator) : evaluator_(evaluator) {}

  // Reads the tree and gives each step's result a slot, handing on the
  // slots of results no later step reads.
  void ReadTree(const ExprNode& tree) {
    NodeId root = kNoNode;
    if (Read(tree, 1, root)) {
      evaluator_.result_ = operands_[root];
    }
    AssignSlots();
  }

 private:
  static constexpr Operand kUnseen{Operand::kSlot, UINT32_MAX};

  // The graph node of the subtree in `id`; false once a failure step ends
  // the walk.
  bool Read(const ExprNode& node, std::size_t depth, NodeId& id) {
    if (depth > kMaxDepth) {
      return Stop(kFaultTooDeep);
    }
    switch (node.kind) {
      case Number:
        id = Note(graph_.NumberNode(node.value));
        if (IsUnseen(id)) {
          operands_[id] = {
              Operand::kConstant,
              static_cast<std::uint32_t>(evaluator_.constants_.size())};
          evaluator_.constants_.push_back(node.value);
        }
        return true;
      case Variable:
        id = Note(graph_.Make(Variable, kZero, kNoNode, kNoNode));
        operands_[id] = {Operand::kX, 0};
        return true;
      case Operator: {
        if (node.left == nullptr || node.right == nullptr) {
          return Stop(kFaultUnknownType);
        }
        NodeId left = kNoNode;
        NodeId right = kNoNode;
        if (!Read(*node.left, depth + 1, left) ||
            !Read(*node.right, depth + 1, right)) {
          return false;
        }
        const int code = CodeOf(node.value);
        if (code < Add || code > Power) {
          return Stop(kFaultUnknownOperator);
        }
        id = Note(graph_.OperatorNode(node.value, left, right));
        AddStep(id,
                {Step::kOperator, code, operands_[left], operands_[right], 0});
        return true;
      }
      case Function: {
        if (node.left == nullptr) {
          return Stop(kFaultUnknownType);
        }
        NodeId argument = kNoNode;
        if (!Read(*node.left, depth + 1, argument)) {
          return false;
        }
        const int code = CodeOf(node.value);
        if (code < Sin || code > Abs) {
          return Stop(kFaultUnknownFunction);
        }
        id = Note(graph_.FunctionNode(node.value, argument));
        AddStep(
            id,
            {Step::kFunction, code, operands_[argument], {Operand::kX, 0}, 0});
        return true;
      }
      default:
        return Stop(kFaultUnknownType);
    }
  }

  // Makes room for the graph's new nodes, which making a node with a -0
  // inside may have added beside it.
  NodeId Note(NodeId id) {
    if (operands_.size() < graph_.size()) {
      operands_.resize(graph_.size(), kUnseen);
    }
    return id;
  }

  bool IsUnseen(NodeId id) const {
    return operands_[id].kind == kUnseen.kind &&
           operands_[id].index == kUnseen.index;
  }

  // A step for the node when it is new; its result is numbered by the step
  // until AssignSlots gives it a slot.
  void AddStep(NodeId id, Step step) {
    if (!IsUnseen(id)) {
      return;
    }
    step.result = static_cast<std::uint32_t>(evaluator_.steps_.size());
    operands_[id] = {Operand::kSlot, step.result};
    evaluator_.steps_.push_back(step);
  }

  bool Stop(FaultCode code) {
    evaluator_.steps_.push_back(
        {Step::kFailure, code, {Operand::kX, 0}, {Operand::kX, 0}, 0});
    return false;
  }

  // Slots for the results: a result's slot is handed on after the last step
  // that reads it, so that a block's values take little room.
  void AssignSlots() {
    std::vector<Step>& steps = evaluator_.steps_;
    const std::size_t never = steps.size();
    std::vector<std::size_t> last_read(steps.size(), 0);
    const auto reads = [&](const Operand& operand, std::size_t step) {
      if (operand.kind == Operand::kSlot) {
        last_read[operand.index] = step;
      }
    };
    for (std::size_t k = 0; k < steps.size(); ++k) {
      reads(steps[k].left, k);
      reads(steps[k].right, k);
    }
    reads(evaluator_.result_, never);
    std::vector<std::uint32_t> slot_of(steps.size(), 0);
    std::vector<std::uint32_t> free;
    std::uint32_t slots = 0;
    const auto rename = [&](Operand& operand) {
      if (operand.kind == Operand::kSlot) {
        operand.index = slot_of[operand.index];
      }
    };
    for (std::size_t k = 0; k < steps.size(); ++k) {
      Step& step = steps[k];
      if (step.kind == Step::kFailure) {
        continue;
      }
      const std::uint32_t result = step.result;
      if (free.empty()) {
        slot_of[result] = slots++;
      } else {
        slot_of[result] = free.back();
        free.pop_back();
      }
      step.result = slot_of[result];
      const Operand left = step.left;
      const Operand right = step.right;
      rename(step.left);
      rename(step.right);
      // Freed after the result has its slot, so that no step writes over
      // its own operands.
      if (left.kind == Operand::kSlot && last_read[left.index] == k) {
        free.push_back(step.left.index);
      }
      if (right.kind == Operand::kSlot && last_read[right.index] == k &&
          !(left.kind == Operand::kSlot && left.index == right.index)) {
        free.push_back(step.right.index);
      }
    }
    rename(evaluator_.result_);
    evaluator_.slot_count_ = slots;
    const std::size_t per_point = slots + 3;
    evaluator_.block_ =
        std::clamp<std::size_t>(kBlockRoom / per_point / 8 * 8, 64, kMaxBlock);
  }

  PointEvaluator& evaluator_;
  Graph graph_;
  std::vector<Operand> operands_;  // by node id
};

PointEvaluator::PointEvaluator(const ExprNode& tree) {
  Reader(*this).ReadTree(tree);
}

// One block's run of the steps: the points, the room for the steps' results
// (a row of `stride` doubles a slot, two rows for numbers spread over the
// block and one for the squares of a multiplied power) and each point's fault.
class PointEvaluator::Block {
 public:
  Block(const PointEvaluator& evaluator, const double* xs, std::size_t count,
        FaultCode* faults, double* room, std::size_t stride)
      : evaluator_(evaluator),
        xs_(xs),
        count_(count),
        faults_(faults),
        room_(room),
        stride_(stride) {}

  // Whether a point of the block has failed.
  bool faulted() const { return faulted_; }

  void Run(const Step& step, const VectorMath& math) {
    switch (step.kind) {
      case Step::kOperator:
        RunOperator(step, math);
        break;
      case Step::kFunction:
        RunFunction(step, math);
        break;
      case Step::kFailure:
        MarkFaults(count_, static_cast<FaultCode>(step.code),
                   [](std::size_t) { return true; });
        break;
    }
  }

  // The operand's values at every point of the block; a number is spread
  // over the scratch row `spare` (0 or 1).
  const double* Values(const Operand& operand, int spare) {
    switch (operand.kind) {
      case Operand::kX:
        return xs_;
      case Operand::kSlot:
        return Row(operand.index);
      case Operand::kConstant:
        break;
    }
    double* row = Row(evaluator_.slot_count_ + static_cast<unsigned>(spare));
    std::fill(row, row + count_, evaluator_.constants_[operand.index]);
    return row;
  }

 private:
  double* Row(std::uint32_t slot) const { return room_ + slot * stride_; }

  template <class Condition>
  void MarkFaults(std::size_t count, FaultCode code, Condition cond) {
    faulted_ = Mark(faults_, count, code, cond) || faulted_;
  }

  // Calls f with the two operands as Array or Broadcast, so that a number
  // of the tree is a register in the loop rather than a row of memory.
  template <class F>
  void WithOperands(const Step& step, F f) {
    const auto with_right = [&](auto a) {
      if (step.right.kind == Operand::kConstant) {
        f(a, Broadcast{evaluator_.constants_[step.right.index]});
      } else {
        f(a, Array{Values(step.right, 1)});
      }
    };
    if (step.left.kind == Operand::kConstant) {
      with_right(Broadcast{evaluator_.constants_[step.left.index]});
    } else {
      with_right(Array{Values(step.left, 0)});
    }
  }

  void RunOperator(const Step& step, const VectorMath& math) {
    double* const out = Row(step.result);
    const std::size_t n = count_;
    switch (step.code) {
      case Add:
        // A NaN on the left is the result, quieted, whichever order the
        // processor adds in.
        WithOperands(step, [&](auto a, auto b) {
          for (std::size_t i = 0; i < n; ++i) {
            out[i] = a[i] != a[i] ? a[i] + a[i] : a[i] + b[i];
          }
        });
        break;
      case Subtract:
        WithOperands(step, [&](auto a, auto b) {
          for (std::size_t i = 0; i < n; ++i) {
            out[i] = a[i] - b[i];
          }
        });
        break;
      case Multiply:
        WithOperands(step, [&](auto a, auto b) {
          for (std::size_t i = 0; i < n; ++i) {
            out[i] = a[i] != a[i] ? a[i] + a[i] : a[i] * b[i];
          }
        });
        break;
      case Divide:
        WithOperands(step, [&](auto a, auto b) {
          MarkFaults(n, kFaultDivision,
                     [=](std::size_t i) { return b[i] == kZero; });
          for (std::size_t i = 0; i < n; ++i) {
            out[i] = a[i] / b[i];
          }
        });
        break;
      default:
        RunPower(step, math);
        break;
    }
  }

  // The checks of ExprNode::Evaluate's power, in its order, then pow.
  void RunPower(const Step& step, const VectorMath& math) {
    double* const out = Row(step.result);
    const double* const a = Values(step.left, 0);
    if (step.right.kind == Operand::kConstant) {
      RunConstantPower(a, evaluator_.constants_[step.right.index], out, math);
      return;
    }
    const std::size_t n = count_;
    const double* const b = Values(step.right, 1);
    MarkFaults(n, kFaultPowering, [=](std::size_t i) {
      return (a[i] < kZero && std::floor(b[i]) != b[i]) ||
             (a[i] == kZero && b[i] < kZero);
    });
    MarkFaults(n, kFaultPowZeroZero,
               [=](std::size_t i) { return a[i] == kZero && b[i] == kZero; });
    math.pow(a, b, out, n);
    MarkFaults(n, kFaultPowRange, [=](std::size_t i) {
      return IsFinite(a[i]) & IsFinite(b[i]) &
             (IsInfinite(out[i]) | (IsNonZero(a[i]) & IsTiny(out[i])));
    });
  }

  // The same checks for an exponent known before the points: most of them
  // are then decided once for the block.
  void RunConstantPower(const double* a, double b, double* out,
                        const VectorMath& math) {
    const std::size_t n = count_;
    const bool whole = std::floor(b) == b;
    if (!whole) {
      MarkFaults(n, kFaultPowering,
                 [=](std::size_t i) { return a[i] < kZero; });
    }
    if (b < kZero) {
      MarkFaults(n, kFaultPowering,
                 [=](std::size_t i) { return a[i] == kZero; });
    }
    if (b == kZero) {
      MarkFaults(n, kFaultPowZeroZero,
                 [=](std::size_t i) { return a[i] == kZero; });
    }
    if (math.whole_powers_by_multiplication && whole &&
        std::fabs(b) <= kMaxMultipliedPower) {
      MultipliedPower(a, b, out);
    } else {
      double* const exponent = Row(evaluator_.slot_count_ + 1);
      std::fill(exponent, exponent + n, b);
      math.pow(a, exponent, out, n);
    }
    if (std::isfinite(b)) {
      MarkFaults(n, kFaultPowRange, [=](std::size_t i) {
        return IsFinite(a[i]) &
               (IsInfinite(out[i]) | (IsNonZero(a[i]) & IsTiny(out[i])));
      });
    }
  }

  // out = a^exponent by squaring, for a whole exponent of at most
  // kMaxMultipliedPower; a negative one divides 1 by the power.
  void MultipliedPower(const double* a, double exponent, double* out) {
    const std::size_t n = count_;
    auto m = static_cast<unsigned>(std::fabs(exponent));
    switch (m) {
      case 0:
        std::fill(out, out + n, 1.0);
        break;
      case 1:
        std::copy(a, a + n, out);
        break;
      case 2:
        for (std::size_t i = 0; i < n; ++i) {
          out[i] = a[i] * a[i];
        }
        break;
      case 3:
        for (std::size_t i = 0; i < n; ++i) {
          out[i] = a[i] * a[i] * a[i];
        }
        break;
      case 4:
        for (std::size_t i = 0; i < n; ++i) {
          const double square = a[i] * a[i];
          out[i] = square * square;
        }
        break;
      default: {
        std::fill(out, out + n, 1.0);
        double* const square = Row(evaluator_.slot_count_ + 2);
        std::copy(a, a + n, square);
        while (m != 0) {
          if ((m & 1U) != 0) {
            for (std::size_t i = 0; i < n; ++i) {
              out[i] *= square[i];
            }
          }
          m >>= 1U;
          if (m != 0) {
            for (std::size_t i = 0; i < n; ++i) {
              square[i] *= square[i];
            }
          }
        }
        break;
      }
    }
    if (exponent < 0) {
      for (std::size_t i = 0; i < n; ++i) {
        out[i] = 1.0 / out[i];
      }
    }
  }

  void RunFunction(const Step& step, const VectorMath& math) {
    double* const out = Row(step.result);
    const std::size_t n = count_;
    const double* const a = Values(step.left, 0);
    const auto trigonometric = [=](std::size_t i) {
      return std::fabs(a[i]) >= 0x1p63;
    };
    const auto outside_unit = [=](std::size_t i) {
      return std::fabs(a[i]) > 1;
    };
    const auto not_positive = [=](std::size_t i) { return a[i] <= kZero; };
    switch (step.code) {
      case Sin:
        MarkFaults(n, kFaultSin, trigonometric);
        math.sin(a, out, n);
        break;
      case Cos:
        MarkFaults(n, kFaultCos, trigonometric);
        math.cos(a, out, n);
        break;
      case Tg:
        // Exactly +-pi/2 as written with the held value of pi.
        MarkFaults(n, kFaultTgDomain, [=](std::size_t i) {
          return std::fabs((a[i] + a[i]) / kPi) == 1.0;
        });
        MarkFaults(n, kFaultTan, trigonometric);
        math.tan(a, out, n);
        break;
      case Arcsin:
        MarkFaults(n, kFaultArcsinDomain, outside_unit);
        math.asin(a, out, n);
        break;
      case Arccos:
        MarkFaults(n, kFaultArccosDomain, outside_unit);
        math.acos(a, out, n);
        break;
      case Arctg:
        math.atan(a, out, n);
        break;
      case Ln:
        MarkFaults(n, kFaultLnDomain, not_positive);
        math.log(a, out, n);
        break;
      case Lg:
        MarkFaults(n, kFaultLgDomain, not_positive);
        math.log10(a, out, n);
        break;
      case Exp:
        math.exp(a, out, n);
        MarkFaults(n, kFaultExpRange, [=](std::size_t i) {
          return IsFinite(a[i]) & IsBlockRangeError(out[i]);
        });
        break;
      default:  // Abs: the reader makes no step of another code
        for (std::size_t i = 0; i < n; ++i) {
          out[i] = std::fabs(a[i]);
        }
        break;
    }
  }

  const PointEvaluator& evaluator_;
  const double* xs_;
  std::size_t count_;
  FaultCode* faults_;
  double* room_;
  std::size_t stride_;
  bool faulted_ = false;
};

void PointEvaluator::RunBlock(const double* xs, std::size_t count,
                              double* values, FaultCode* faults,
                              const VectorMath& math, double* room,
                              std::size_t stride) const {
  std::fill(faults, faults + count, kNoFault);
  Block block(*this, xs, count, faults, room, stride);
  for (const Step& step : steps_) {
    block.Run(step, math);
  }
  const double* const result = block.Values(result_, 0);
  if (!block.faulted()) {
    if (result != values) {  // the result may be x, evaluated in place
      std::copy(result, result + count, values);
    }
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    values[i] = faults[i] == kNoFault
                    ? result[i]
                    : std::numeric_limits<double>::quiet_NaN();
  }
}

void PointEvaluator::RunShared(const double* xs, std::size_t count,
                               double* values, FaultCode* faults,
                               const VectorMath& math,
                               std::atomic<std::size_t>& next) const {
  const std::size_t block = std::min(block_, std::max<std::size_t>(count, 1));
  const std::size_t chunk = block * kBlocksPerChunk;
  std::vector<double> room((slot_count_ + 3) * block);
  std::vector<FaultCode> own_faults(faults == nullptr ? block : 0);
  for (;;) {
    const std::size_t first = next.fetch_add(chunk);
    if (first >= count) {
      return;
    }
    const std::size_t end = std::min(count, first + chunk);
    for (std::size_t start = first; start < end; start += block) {
      const std::size_t size = std::min(block, end - start);
      RunBlock(xs + start, size, values + start,
               faults == nullptr ? own_faults.data() : faults + start, math,
               room.data(), block);
    }
  }
}

void PointEvaluator::Evaluate(const double* xs, std::size_t count,
                              double* values, FaultCode* faults,
                              const VectorMath& math, unsigned threads) const {
  const std::size_t parts =
      std::min<std::size_t>(std::max(threads, 1U), count / kPointsPerThread);
  // The threads take the next chunk of blocks as they finish one, so that a
  // thread that the system holds back does not hold back the others.
  std::atomic<std::size_t> next{0};
  if (parts <= 1) {
    RunShared(xs, count, values, faults, math, next);
    return;
  }
  std::vector<std::exception_ptr> errors(parts);
  std::vector<std::thread> workers;
  workers.reserve(parts - 1);
  const auto run = [&](std::size_t part) {
    try {
      RunShared(xs, count, values, faults, math, next);
    } catch (...) {
      errors[part] = std::current_exception();
      next.store(count);  // the others stop after their chunk
    }
  };
  try {
    for (std::size_t part = 1; part < parts; ++part) {
      workers.emplace_back(run, part);
    }
  } catch (...) {
    next.store(count);
    for (std::thread& worker : workers) {
      worker.join();
    }
    throw;
  }
  run(0);
  for (std::thread& worker : workers) {
    worker.join();
  }
  for (const std::exception_ptr& error : errors) {
    if (error) {
      std::rethrow_exception(error);
    }
  }
}

bool PointEvaluator::TryValueAt(double x, Workspace& workspace, double& value,
                                FaultCode* fault) const {
  if (workspace.size() != slot_count_ + 3) {
    workspace.assign(slot_count_ + 3, 0.0);  // not one of this evaluator's
  }
  double result = 0.0;
  FaultCode code = kNoFault;
  RunBlock(&x, 1, &result, &code, ExactMath(), workspace.data(), 1);
  if (code != kNoFault) {
    if (fault != nullptr) {
      *fault = code;
    }
    return false;
  }
  value = result;
  return true;
}

double PointEvaluator::ValueAt(double x, Workspace& workspace) const {
  double value = 0.0;
  FaultCode code = kNoFault;
  if (!TryValueAt(x, workspace, value, &code)) {
    ThrowFault(FaultOf(code));
  }
  return value;
}

const char* PointEvaluator::MessageOf(FaultCode code) {
  const Fault fault = FaultOf(code);
  return fault.math_call != nullptr ? kMsgMath : fault.message;
}

const char* PointEvaluator::MathCallOf(FaultCode code) {
  return FaultOf(code).math_call;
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
