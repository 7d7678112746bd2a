// The working of a derivative, recorded from the engine's own rules. The
// working is a graph like any other, with two kinds of calls that no tree
// holds: kDerivativeMark around each derivative not yet taken, and
// kResultMark around each rule's result not yet simplified, so that its
// simplification rewrites that result and no equal subtree elsewhere. Each
// step rewrites the working; its texts are written without the result marks.
#include "steps.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine.h"
#include "expr_node.h"
#include "graph.h"
#include "latex.h"
#include "node_internal.h"

namespace expr_internal {

namespace {

// The call around a rule's result in the working.
constexpr int kResultMark = kDerivativeMark + 1;

// The most text a working may take before the derivation gives up.
constexpr std::size_t kMostWorkingText = std::size_t{1} << 22;

// The names of the functions' rules (ORDER FunctionCode).
constexpr const char* kFunctionRuleNames[] = {
    "",
    "sine",
    "cosine",
    "tangent",
    "arcsine",
    "arccosine",
    "arctangent",
    "natural logarithm",
    "common logarithm",
    "exponential",
    "absolute value",
};
static_assert(std::size(kFunctionRuleNames) == std::size(kFunctionNames));

class Recorder {
 public:
  explicit Recorder(Engine& engine) : engine_(engine), graph_(engine.graph()) {}

  std::vector<symdiff::DerivationStep> Record(NodeId root) {
    // The derivative first, so that an expression the engine cannot
    // differentiate fails with the engine's own error.
    const NodeId derivative = engine_.Differentiate(root);
    working_ = Mark(root);
    text_ = Text(working_);
    latex_ = Latex(working_);
    Expand(root, 0);
    if (working_ != derivative) {
      throw std::logic_error("the working does not end at the derivative: " +
                             Text(working_) + " vs " + Text(derivative));
    }
    return std::move(steps_);
  }

 private:
  NodeId Mark(NodeId id) { return graph_.FunctionNode(kDerivativeMark, id); }
  NodeId Result(NodeId id) { return graph_.FunctionNode(kResultMark, id); }

  bool IsLeaf(NodeId id) const {
    return graph_[id].kind == Number || graph_[id].kind == Variable;
  }

  // What stands for an operand's derivative in a rule's tree: a leaf's own,
  // which needs no step of its own, or the mark of one not yet taken.
  NodeId Operand(NodeId id) {
    return IsLeaf(id) ? engine_.Differentiate(id) : Mark(id);
  }

  // The derivative of `id`: the rule's step, the operands' steps, and the
  // simplification of the rule's result.
  void Expand(NodeId id, int depth) {
    const NodeId mark = Mark(id);
    if (!Contains(working_, mark)) {
      return;  // a derivative met before, taken in every place at once
    }
    const GraphNode n = graph_[id];
    if (IsLeaf(id)) {
      Apply(n.kind == Number ? "constant" : "variable", id, mark,
            engine_.Differentiate(id), depth);
      return;
    }
    const bool call = n.kind == Function;
    const NodeId rule = engine_.DerivativeRuleTree(
        id, Operand(n.left), call ? kNoNode : Operand(n.right));
    Apply(RuleName(n), id, mark, Result(rule), depth);
    Expand(n.left, depth + 1);
    if (!call) {
      Expand(n.right, depth + 1);
    }
    const NodeId result = engine_.DerivativeRuleTree(
        id, engine_.Differentiate(n.left),
        call ? kNoNode : engine_.Differentiate(n.right));
    const NodeId simplified = engine_.Differentiate(id);
    if (simplified != result) {
      Apply("simplification", result, Result(result), simplified, depth);
    } else {
      Apply("", result, Result(result), result, depth);
    }
  }

  std::string RuleName(const GraphNode& n) const {
    const int code = CodeOf(n.value);
    if (n.kind == Function) {
      const std::string name = kFunctionRuleNames[code];
      return graph_[n.left].kind == Variable ? name : "chain rule with " + name;
    }
    const GraphNode& u = graph_[n.left];
    const GraphNode& v = graph_[n.right];
    switch (code) {
      case Add:
        return "sum";
      case Subtract:
        return "difference";
      case Multiply:
        return u.constant || v.constant ? "constant factor" : "product";
      case Divide:
        return "quotient";
      default:
        if (v.constant) {
          return "power with a constant exponent";
        }
        return u.constant ? "exponential with a constant base"
                          : "power with a variable exponent";
    }
  }

  // Rewrites every `from` in the working to `to`, and records the step.
  void Apply(std::string rule, NodeId part, NodeId from, NodeId to, int depth) {
    std::unordered_map<NodeId, NodeId> done;
    const NodeId after = Replace(working_, from, to, done);
    std::string after_text = Text(after);
    if (after_text == text_) {
      // The mark of a result that needs no simplification, or one that
      // only regroups a chain, written as before: no step to show.
      working_ = after;
      return;
    }
    symdiff::DerivationStep step;
    step.rule = std::move(rule);
    step.part = Text(part);
    step.part_latex = Latex(part);
    step.before = std::move(text_);
    step.before_latex = std::move(latex_);
    text_ = std::move(after_text);
    latex_ = Latex(after);
    step.after = text_;
    step.after_latex = latex_;
    step.depth = depth;
    steps_.push_back(std::move(step));
    working_ = after;
  }

  NodeId Replace(NodeId id, NodeId from, NodeId to,
                 std::unordered_map<NodeId, NodeId>& done) {
    if (id == from) {
      return to;
    }
    const GraphNode n = graph_[id];
    if (n.kind != Operator && n.kind != Function) {
      return id;
    }
    if (const auto known = done.find(id); known != done.end()) {
      return known->second;
    }
    const NodeId left = Replace(n.left, from, to, done);
    const NodeId right =
        n.kind == Operator ? Replace(n.right, from, to, done) : n.right;
    const NodeId result = graph_.WithChildren(id, left, right);
    done.emplace(id, result);
    return result;
  }

  bool Contains(NodeId id, NodeId wanted) const {
    std::unordered_set<NodeId> seen;
    std::vector<NodeId> stack = {id};
    while (!stack.empty()) {
      const NodeId at = stack.back();
      stack.pop_back();
      if (at == wanted) {
        return true;
      }
      const GraphNode& n = graph_[at];
      if ((n.kind != Operator && n.kind != Function) ||
          !seen.insert(at).second) {
        continue;
      }
      stack.push_back(n.left);
      if (n.kind == Operator) {
        stack.push_back(n.right);
      }
    }
    return false;
  }

  // The working without its result marks.
  NodeId Unmarked(NodeId id, std::unordered_map<NodeId, NodeId>& done) {
    const GraphNode n = graph_[id];
    if (n.kind != Operator && n.kind != Function) {
      return id;
    }
    if (const auto known = done.find(id); known != done.end()) {
      return known->second;
    }
    NodeId result = kNoNode;
    if (n.kind == Function && CodeOf(n.value) == kResultMark) {
      result = Unmarked(n.left, done);
    } else {
      const NodeId left = Unmarked(n.left, done);
      const NodeId right =
          n.kind == Operator ? Unmarked(n.right, done) : n.right;
      result = graph_.WithChildren(id, left, right);
    }
    done.emplace(id, result);
    return result;
  }

  std::string Text(NodeId marked) {
    std::unordered_map<NodeId, NodeId> done;
    const NodeId id = Unmarked(marked, done);
    std::string buffer(1024, '\0');
    for (;;) {
      buffer[0] = '\0';
      try {
        PrintWorking(graph_, id, buffer.data(),
                     static_cast<unsigned>(buffer.size()));
        buffer.resize(std::strlen(buffer.c_str()));
        return buffer;
      } catch (const symdiff::XMathException& error) {
        if (std::strcmp(error.message, kMsgBufferTooSmall) != 0 ||
            buffer.size() >= kMostWorkingText) {
          throw;
        }
      }
      buffer.assign(buffer.size() * 4, '\0');
    }
  }

  std::string Latex(NodeId marked) {
    std::unordered_map<NodeId, NodeId> done;
    const NodeId id = Unmarked(marked, done);
    if (graph_[id].tree_size > kMostWorkingText / 4) {
      ThrowMath(kMsgTooComplex);
    }
    return LatexOfWorking(*graph_.Export(id));
  }

  Engine& engine_;
  Graph& graph_;
  NodeId working_ = kNoNode;
  std::string text_;
  std::string latex_;
  std::vector<symdiff::DerivationStep> steps_;
};

}  // namespace

}  // namespace expr_internal

std::vector<symdiff::DerivationStep> symdiff::DerivationSteps(
    const ExprNode& expression) {
  const expr_internal::ThreadEngine engine;
  const expr_internal::NodeId root = engine->graph().Import(expression, true);
  return expr_internal::Recorder(*engine).Record(root);
}
