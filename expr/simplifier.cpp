// The four simplification passes: Normalize removes subtraction and division,
// FoldConstants evaluates constant subtrees and applies 0 and 1,
// CombineTerms (term_combination.cpp) gathers like terms and factors, and
// Denormalize writes negative coefficients back as subtraction. Each pass is
// post-order: the children first, then the node's own rule.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine.h"
#include "expr_node.h"
#include "graph.h"
#include "node_internal.h"

namespace expr_internal {

namespace {

// The folding of a call whose argument is folded already: a call of a
// constant becomes its value, unless its evaluation fails.
NodeId FoldCall(Engine& engine, NodeId call) {
  Graph& graph = engine.graph();
  if (graph[call].constant) {
    const Evaluation value = engine.EvaluateAtZero(call);
    if (!value.Failed()) {
      return graph.NumberNode(value.value);
    }
  }
  return call;
}

}  // namespace

NodeId Engine::Simplify(NodeId id) {
  if (simplify_enabled_ == 0) {
    return id;
  }
  return Remembered(id, &Memo::simplified, [this, id] {
    NodeId folded = kNoNode;
    if (graph_[id].depth <= kMaxDepth / 2) {
      folded = NormalizeAndFold(id);
      if constexpr (kCheckInvariants) {
        CheckNormalizeAndFold(id, folded);
      }
    } else {
      folded = FoldConstants(Normalize(id));
    }
    return Denormalize(CombineTerms(folded));
  });
}

void Engine::CheckNormalizeAndFold(NodeId id, NodeId folded) {
  if (Recheck(folded, [&] { return FoldConstants(Normalize(id)); }) != folded) {
    FailCheck("normalizing and folding in one walk differs", graph_, id,
              folded);
  }
}

void Engine::CheckFixpoint(const char* pass, NodeId (Engine::*rule)(NodeId),
                           NodeId id) {
  // One level deep: the operands' flags are taken as they are.
  const NodeId result = Recheck(id, [&] { return (this->*rule)(id); });
  if (result == id) {
    return;
  }
  char what[64];
  std::snprintf(what, sizeof(what), "the fixpoint flag of %s is wrong", pass);
  FailCheck(what, graph_, id, result);
}

NodeId Engine::Normalize(NodeId id) {
  if (graph_[id].normalized) {
    if constexpr (kCheckInvariants) {
      CheckFixpoint("Normalize", &Engine::NormalizeRule, id);
    }
    return id;
  }
  return RememberedRule<&Engine::NormalizeRule>(id, &Memo::normalized);
}

// Folding a normalized tree is post-order, as normalizing is: each node of
// Normalize's result is folded once its operands are. So the two passes run
// in one walk, which folds each node Normalize would make as soon as its
// operands are folded, and never makes the unfolded ones. Normalize makes
// a node at most one level deeper per subtraction or division above it: a
// tree of depth d gives one of at most 2 d - 1 levels, so that for the trees
// taken here Normalize would never have failed for depth, and folding never
// makes a node deeper than the one it folds.
NodeId Engine::NormalizeAndFold(NodeId id) {
  if (graph_[id].normalized) {
    return FoldConstants(id);
  }
  const NodeId result = RememberedRule<&Engine::NormalizeAndFoldRule>(
      id, &Memo::normalized_folded);
  MemoOf(result).folded = result;
  return result;
}

NodeId Engine::NormalizeAndFoldRule(NodeId id) {
  const GraphNode node = graph_[id];
  if (node.kind == Function) {
    Spend(1);  // the folding of the normalized node
    return FoldCall(
        *this, graph_.WithChildren(id, NormalizeAndFold(node.left), kNoNode));
  }
  if (node.kind != Operator) {
    return id;
  }
  const NodeId a = NormalizeAndFold(node.left);
  const NodeId b = NormalizeAndFold(node.right);
  const int code = CodeOf(node.value);
  Spend(1);
  if (code != Subtract && code != Divide) {
    return FoldedOperator(code, a, b, id);
  }
  // a + ((-1) * b) and a * (b ^ (-1)), each node folded as it is made.
  Spend(2);
  const NodeId minus_one = MinusOne();
  if (code == Subtract) {
    return FoldedOperator(Add, a, FoldedOperator(Multiply, minus_one, b));
  }
  return FoldedOperator(Multiply, a, FoldedOperator(Power, b, minus_one));
}

// After the operands are folded: a node over two constants becomes their
// value; over one constant c of 0 or 1 it applies the neutral and absorbing
// elements. A constant whose evaluation fails leaves the node as it is.
NodeId Engine::FoldedOperator(int code, NodeId l, NodeId r, NodeId like) {
  const auto unchanged = [&] {
    return like != kNoNode ? graph_.WithChildren(like, l, r)
                           : graph_.OperatorNode(code, l, r);
  };
  const bool left_is_constant = graph_[l].constant;
  const bool right_is_constant = graph_[r].constant;
  if (!left_is_constant && !right_is_constant) {
    return unchanged();
  }
  if (left_is_constant && right_is_constant) {
    const NodeId folded = unchanged();
    const Evaluation whole = EvaluateAtZero(folded);
    return whole.Failed() ? folded : graph_.NumberNode(whole.value);
  }
  const NodeId other = left_is_constant ? r : l;
  const GraphNode& operand = graph_[left_is_constant ? l : r];
  double c = operand.value;  // a number's value is at hand
  if (operand.kind != Number) {
    const Evaluation constant = EvaluateAtZero(left_is_constant ? l : r);
    if (constant.Failed()) {
      return unchanged();
    }
    c = constant.value;
  }
  if (c == 0) {
    if (code == Add) {
      return other;  // 0 + R and L + 0
    }
    if (code == Multiply || (code == Power && left_is_constant)) {
      return graph_.NumberNode(0);  // 0 * R, L * 0, 0 ^ R
    }
    if (code == Power) {
      return graph_.NumberNode(1);  // L ^ 0
    }
  } else if (c == 1) {
    if (code == Multiply) {
      return other;  // 1 * R and L * 1
    }
    if (code == Power && left_is_constant) {
      return graph_.NumberNode(1);  // 1 ^ R
    }
    if (code == Power) {
      return l;  // L ^ 1
    }
  }
  return unchanged();
}

NodeId Engine::FoldedCall(int code, NodeId argument) {
  return FoldCall(*this, graph_.FunctionNode(code, argument));
}

// FoldConstants of a node whose flag the caller has read (engine.h): only
// in builds with the debug checks does a flagged node come here, to have
// the flag checked.
NodeId Engine::FoldUnflagged(NodeId id) {
  if (kCheckInvariants && graph_[id].folded) {
    CheckFixpoint("FoldConstants", &Engine::FoldRule, id);
    return id;
  }
  const NodeId result = RememberedRule<&Engine::FoldRule>(id, &Memo::folded);
  // Folding is idempotent: what it gives is folded already.
  MemoOf(result).folded = result;
  return result;
}

NodeId Engine::Denormalize(NodeId id) {
  if (graph_[id].denormalized) {
    if constexpr (kCheckInvariants) {
      CheckFixpoint("Denormalize", &Engine::DenormalizeRule, id);
    }
    return id;
  }
  return RememberedRule<&Engine::DenormalizeRule>(id, &Memo::denormalized);
}

// a - b becomes a + ((-1) * b); a / b becomes a * (b ^ (-1)). The operands
// are normalized first.
NodeId Engine::NormalizeRule(NodeId id) {
  const GraphNode node = graph_[id];
  if (node.kind == Function) {
    return graph_.WithChildren(id, Normalize(node.left), kNoNode);
  }
  if (node.kind != Operator) {
    return id;
  }
  const NodeId a = Normalize(node.left);
  const NodeId b = Normalize(node.right);
  switch (CodeOf(node.value)) {
    case Subtract:
      return graph_.OperatorNode(
          Add, a, graph_.OperatorNode(Multiply, graph_.NumberNode(-1), b));
    case Divide:
      return graph_.OperatorNode(
          Multiply, a, graph_.OperatorNode(Power, b, graph_.NumberNode(-1)));
    default:
      return graph_.WithChildren(id, a, b);
  }
}

// After the operands are folded, FoldedOperator or FoldCall.
NodeId Engine::FoldRule(NodeId id) {
  const GraphNode node = graph_[id];
  if (node.kind == Function) {
    return FoldCall(*this,
                    graph_.WithChildren(id, FoldConstants(node.left), kNoNode));
  }
  if (node.kind != Operator) {
    return id;
  }
  const NodeId l = FoldConstants(node.left);
  const NodeId r = FoldConstants(node.right);
  return FoldedOperator(CodeOf(node.value), l, r, id);
}

// k * R, or R for k = 1, for the Number c < 0 of a product c * R, k = -c,
// with R denormalized already.
NodeId Engine::NegatedTerm(double c, NodeId r) {
  const double k = c * -1;
  if (k != 1) {
    return graph_.OperatorNode(Multiply, graph_.NumberNode(k), r);
  }
  return r;
}

// After the operands are denormalized: c * R with a Number c < 0 becomes
// 0 - (k * R), k = -c, or 0 - R for c = -1; L + (0 - R) becomes L - R.
NodeId Engine::DenormalizeRule(NodeId id) {
  const GraphNode node = graph_[id];
  if (node.kind == Function) {
    return graph_.WithChildren(id, Denormalize(node.left), kNoNode);
  }
  if (node.kind != Operator) {
    return id;
  }
  const NodeId l = Denormalize(node.left);
  const int code = CodeOf(node.value);
  const NodeId r = Denormalize(node.right);
  if (code == Multiply && graph_[l].kind == Number && graph_[l].value < kZero) {
    const NodeId term = NegatedTerm(graph_[l].value, r);
    return graph_.OperatorNode(Subtract, graph_.NumberNode(kZero), term);
  }
  if (code == Add && graph_.IsOperator(r, Subtract) &&
      graph_.IsNumber(graph_[r].left, 0)) {
    return graph_.OperatorNode(Subtract, l, graph_[r].right);
  }
  return graph_.WithChildren(id, l, r);
}

}  // namespace expr_internal

namespace {

using expr_internal::Engine;
using expr_internal::NodeId;

// Runs one pass of the thread's engine over the tree and rewrites the tree
// in place, its root staying where it is. The tree is left as it was when
// the pass fails.
ExprNode* RewriteInPlace(ExprNode& root, NodeId (Engine::*pass)(NodeId),
                         int simplify_enabled = SimplifyEnabled) {
  const expr_internal::ThreadEngine engine(simplify_enabled);
  const NodeId before = engine->graph().Import(root, false);
  const NodeId after = ((*engine).*pass)(before);
  if (after != before) {
    engine->graph().ExportInto(after, root);
  }
  return &root;
}

}  // namespace

ExprNode* ExprNode::Simplify() {
  const int enabled = SimplifyEnabled;
  if (enabled == 0) {
    return this;
  }
  return RewriteInPlace(*this, &Engine::Simplify, enabled);
}

ExprNode* ExprNode::Normalize() {
  return RewriteInPlace(*this, &Engine::Normalize);
}

ExprNode* ExprNode::FoldConstants() {
  return RewriteInPlace(*this, &Engine::FoldConstants);
}

ExprNode* ExprNode::CombineTerms() {
  return RewriteInPlace(*this, &Engine::CombineTerms);
}

ExprNode* ExprNode::Denormalize() {
  return RewriteInPlace(*this, &Engine::Denormalize);
}
