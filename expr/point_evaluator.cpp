// The point evaluator (point_evaluator.h): the reader that turns a tree into
// steps, the run of the steps over a block of points, and the sharing of the
// blocks among threads. The checks of each step are checked_math.h's block
// forms.
#include "point_evaluator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <thread>
#include <vector>

#include "checked_math.h"
#include "engine.h"
#include "expr_node.h"
#include "graph.h"
#include "node_internal.h"

namespace expr_internal {

namespace {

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
  // only when the mask and the points are as wide. Four of them, over the
  // block's quarters, so that each select waits for one four points back.
  double any[4] = {0.0, 0.0, 0.0, 0.0};
  const std::size_t quarter = count / 4;
  for (std::size_t i = 0; i < quarter; ++i) {
    any[0] = cond(i) ? 1.0 : any[0];
    any[1] = cond(quarter + i) ? 1.0 : any[1];
    any[2] = cond(2 * quarter + i) ? 1.0 : any[2];
    any[3] = cond(3 * quarter + i) ? 1.0 : any[3];
  }
  for (std::size_t i = 4 * quarter; i < count; ++i) {
    any[0] = cond(i) ? 1.0 : any[0];
  }
  if (any[0] + any[1] + any[2] + any[3] == 0.0) {
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (faults[i] == kNoFault && cond(i)) {
      faults[i] = code;
    }
  }
  return true;
}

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
        if (!IsOperatorCode(code)) {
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
        if (!IsFunctionCode(code)) {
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

  // Has `step` write its results straight into `values` (which no step
  // reads), instead of a row to be copied there.
  void WriteInto(const Step* step, double* values) {
    final_step_ = step;
    final_values_ = values;
  }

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

  double* Out(const Step& step) const {
    return &step == final_step_ ? final_values_ : Row(step.result);
  }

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
    double* const out = Out(step);
    const std::size_t n = count_;
    switch (step.code) {
      case Add:
        // A NaN on the left is the result, quieted, whichever order the
        // processor adds in: it is then added to itself. The choice is of
        // an operand, both read at every point, so that it is a select,
        // which the compiler turns into vector code (a choice of sums would
        // become a branch).
        WithOperands(step, [&](auto a, auto b) {
          for (std::size_t i = 0; i < n; ++i) {
            const double left = a[i];
            const double right = b[i];
            out[i] = left + (left != left ? left : right);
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
            const double left = a[i];
            const double quieted = left + left;
            const double product = left * b[i];
            out[i] = left != left ? quieted : product;
          }
        });
        break;
      case Divide:
        WithOperands(step, [&](auto a, auto b) {
          MarkFaults(n, kFaultDivision,
                     [=](std::size_t i) { return DivisionFails(b[i]); });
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
    double* const out = Out(step);
    const double* const a = Values(step.left, 0);
    if (step.right.kind == Operand::kConstant) {
      RunConstantPower(a, evaluator_.constants_[step.right.index], out, math);
      return;
    }
    const std::size_t n = count_;
    const double* const b = Values(step.right, 1);
    MarkFaults(n, kFaultPowering,
               [=](std::size_t i) { return PoweringFails(a[i], b[i]); });
    MarkFaults(n, kFaultPowZeroZero,
               [=](std::size_t i) { return PowIsZeroToZero(a[i], b[i]); });
    math.pow(a, b, out, n);
    MarkFaults(n, kFaultPowRange, [=](std::size_t i) {
      return BlockPowRangeFails(a[i], b[i], out[i]);
    });
  }

  // The same checks for an exponent known before the points: most of them
  // are then decided once for the block (PoweringFails and PowIsZeroToZero
  // split by the exponent; BlockPowRangeFails with a finite one).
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
        return BlockPowRangeFails(a[i], out[i]);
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

  // The checks of CheckedFunction, in its order, around the call.
  void RunFunction(const Step& step, const VectorMath& math) {
    double* const out = Out(step);
    const std::size_t n = count_;
    const double* const a = Values(step.left, 0);
    const auto code = static_cast<FunctionCode>(step.code);
    MarkArgumentChecks(code, [&](FaultCode fault, auto fails) {
      MarkFaults(n, fault, [=](std::size_t i) { return fails(a[i]); });
    });
    math.function[code](a, out, n);
    MarkResultChecks(code, [&](FaultCode fault, auto fails) {
      MarkFaults(n, fault, [=](std::size_t i) { return fails(a[i], out[i]); });
    });
  }

  const PointEvaluator& evaluator_;
  const double* xs_;
  std::size_t count_;
  FaultCode* faults_;
  double* room_;
  std::size_t stride_;
  bool faulted_ = false;
  const Step* final_step_ = nullptr;
  double* final_values_ = nullptr;
};

void PointEvaluator::RunBlock(const double* xs, std::size_t count,
                              double* values, FaultCode* faults,
                              const VectorMath& math, double* room,
                              std::size_t stride) const {
  std::fill(faults, faults + count, kNoFault);
  Block block(*this, xs, count, faults, room, stride);
  // The last step's results go straight to `values` when they are the
  // tree's value and `values` is not the points themselves.
  const bool direct = result_.kind == Operand::kSlot && !steps_.empty() &&
                      steps_.back().kind != Step::kFailure &&
                      steps_.back().result == result_.index && values != xs;
  if (direct) {
    block.WriteInto(&steps_.back(), values);
  }
  for (const Step& step : steps_) {
    block.Run(step, math);
  }
  const double* const result = direct ? values : block.Values(result_, 0);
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
    ThrowFault(Fault{code});
  }
  return value;
}

const char* PointEvaluator::MessageOf(FaultCode code) {
  return FaultMessage(code);
}

const char* PointEvaluator::MathCallOf(FaultCode code) {
  return FaultMathCall(code);
}

}  // namespace expr_internal
