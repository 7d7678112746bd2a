// Evaluation of one tree at many points, for plots and arrays of points.
// The tree is read once into a list of steps, one for each distinct subtree
// (told apart by the graph's intern table), in the order in which
// ExprNode::Evaluate finishes them. The steps then run over blocks of points,
// each step over a whole block: the arithmetic as plain loops, the domain
// checks as masks over the block, the math-library calls in tight loops. A
// subtree that occurs many times (the derivative of a nested call holds the
// inner calls at every level) is worked out once per point instead of once
// per occurrence. Not part of the public interface.
#ifndef SYMDIFF_EXPR_POINT_EVALUATOR_H_
#define SYMDIFF_EXPR_POINT_EVALUATOR_H_

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "checked_math.h"
#include "expr_node.h"

namespace expr_internal {

// The math-library calls over arrays, VectorMath, and ExactMath(), the set
// that gives the bits of ExprNode::Evaluate, are checked_math.h's.

class PointEvaluator {
 public:
  // Reads `tree`, which it does not keep: the tree may change or go
  // afterwards. Throws std::bad_alloc.
  explicit PointEvaluator(const ExprNode& tree);

  // Why a point failed: 0 (kNoFault) for a value, else the failure.
  using FaultCode = expr_internal::FaultCode;
  // The message that tree.Evaluate throws for the failure when no
  // math-fault hook is set ("Math exception" for a failing math-library
  // call), and the call's description for the hook, or null.
  static const char* MessageOf(FaultCode code);
  static const char* MathCallOf(FaultCode code);

  // The values at `count` points: values[i] is what tree.Evaluate(xs[i])
  // gives with ExactMath() (the same bits), or NaN where that throws; then
  // faults[i], when `faults` is not null, says why (0 where it does not
  // throw). `xs` and `values` may be the same array. Above a few tens of
  // thousands of points the blocks are shared among up to `threads`
  // threads. Calls no hook and throws nothing but std::bad_alloc and
  // std::system_error. Any number of threads may call it at once.
  void Evaluate(const double* xs, std::size_t count, double* values,
                FaultCode* faults, const VectorMath& math = ExactMath(),
                unsigned threads = 1) const;

  // The room for one point at a time. Each thread that evaluates at the
  // same time needs one of its own; a workspace of another size is made
  // anew. Throws std::bad_alloc.
  using Workspace = std::vector<double>;
  Workspace MakeWorkspace() const { return Workspace(slot_count_ + 3, 0.0); }

  // What tree.Evaluate(x) gives: the same value, bit for bit, and where that
  // throws, the same exception, through the math-fault hook for a failing
  // math-library call.
  double ValueAt(double x, Workspace& workspace) const;

  // The same without an exception or the hook: false where tree.Evaluate(x)
  // throws, and `value` is then unchanged and `*fault`, if given, why.
  bool TryValueAt(double x, Workspace& workspace, double& value,
                  FaultCode* fault = nullptr) const;

  // The number of steps for one point, for measurements.
  std::size_t StepCount() const { return steps_.size(); }

  // Points per block, sized so that a block's values stay in the cache.
  std::size_t BlockSize() const { return block_; }

 private:
  // Where a step reads an operand: the point itself, a number of the tree
  // or the result of an earlier step (held in a slot, which steps whose
  // results are no longer read hand on).
  struct Operand {
    enum Kind : std::uint8_t { kX, kConstant, kSlot };
    Kind kind;
    std::uint32_t index;
  };

  // One operation: an operator or a function of earlier results, or a
  // failure that every evaluation meets at this point of the walk (a node of
  // no kind, a missing operand, an unknown code, a tree too deep), which is
  // then the last step.
  struct Step {
    enum Kind : std::uint8_t { kOperator, kFunction, kFailure };
    Kind kind;
    int code;  // the operator or function code, or the failure's FaultCode
    Operand left;
    Operand right;
    std::uint32_t result;
  };

  class Reader;
  class Block;

  // Runs the steps over xs[0..count), count <= block_, with `room` of
  // (slot_count_ + 3) * stride doubles, stride >= count.
  void RunBlock(const double* xs, std::size_t count, double* values,
                FaultCode* faults, const VectorMath& math, double* room,
                std::size_t stride) const;
  // Runs the blocks of the chunks of xs[0..count) that it takes from
  // `next`, until none is left.
  void RunShared(const double* xs, std::size_t count, double* values,
                 FaultCode* faults, const VectorMath& math,
                 std::atomic<std::size_t>& next) const;

  std::vector<Step> steps_;
  std::vector<double> constants_;
  std::uint32_t slot_count_ = 0;
  Operand result_{Operand::kX, 0};
  std::size_t block_ = 0;
};

}  // namespace expr_internal

#endif  // SYMDIFF_EXPR_POINT_EVALUATOR_H_
