// Evaluation of one tree at many points, for plots and arrays of points.
// The tree is read once into a list of steps, one for each distinct subtree,
// in the order in which ExprNode::Evaluate finishes them; each point then runs
// the steps with the same checked operations. A subtree that occurs many
// times (the derivative of a nested call holds the inner calls at every
// level) is worked out once per point instead of once per occurrence. Not
// part of the public interface.
#ifndef SYMDIFF_EXPR_POINT_EVALUATOR_H_
#define SYMDIFF_EXPR_POINT_EVALUATOR_H_

#include <cstdint>
#include <vector>

#include "expr_node.h"

namespace expr_internal {

struct Fault;

class PointEvaluator {
 public:
  // Reads `tree`, which it does not keep: the tree may change or go
  // afterwards. Throws std::bad_alloc.
  explicit PointEvaluator(const ExprNode& tree);

  // The values of the steps at one point. Each thread that evaluates at the
  // same time needs one of its own; any number of threads may share the
  // evaluator itself. A workspace of another size is made anew. Throws
  // std::bad_alloc.
  using Workspace = std::vector<double>;
  Workspace MakeWorkspace() const { return initial_; }

  // What tree.Evaluate(x) gives: the same value, bit for bit, and where that
  // throws, the same exception, through the math-fault hook for a failing
  // math-library call.
  double ValueAt(double x, Workspace& workspace) const;

  // The same without an exception or the hook: false where tree.Evaluate(x)
  // throws, and `value` is then unchanged.
  bool TryValueAt(double x, Workspace& workspace, double& value) const;

  // The number of steps for one point, for measurements.
  std::size_t StepCount() const { return steps_.size(); }

 private:
  // One operation: an operator or a function of earlier results, or a
  // failure that every evaluation meets at this point of the walk (a node of
  // no kind, a missing operand, a tree too deep), which is then the last step.
  struct Step {
    enum Kind : std::uint8_t { kOperator, kFunction, kFailure };
    Kind kind;
    int code;
    std::uint32_t left;
    std::uint32_t right;
    std::uint32_t result;
    const char* message;
  };

  class Reader;

  // Runs the steps; the fault says where they stopped, if they did.
  double Run(double x, Workspace& workspace, Fault& fault) const;

  std::vector<Step> steps_;
  // Every slot a step reads or writes: x first, then the numbers of the tree
  // and the steps' results in the order met.
  std::vector<double> initial_;
  std::uint32_t result_ = 0;
};

}  // namespace expr_internal

#endif  // SYMDIFF_EXPR_POINT_EVALUATOR_H_
