// Symbolic differentiation: one literal rule per operator and function. The
// rules use the operands as they are, link the operands' derivatives, and
// leave tidying to the simplifier, which runs on every result. The same rule
// text builds either the literal tree (Builder) or, for the derivatives
// themselves, that tree already normalized and folded (FoldingBuilder), so
// that its unsimplified nodes are never made.
#include "engine.h"
#include "expr_node.h"
#include "graph.h"

namespace expr_internal {

namespace {

// The trees the rules build, written as in the rule tables. `Operand` is
// a node the rule takes as it is: an operand, its derivative, the call.
class Builder {
 public:
  explicit Builder(Graph& graph) : g_(graph) {}

  static NodeId Operand(NodeId id) { return id; }
  NodeId Num(double value) { return g_.NumberNode(value); }
  NodeId Sum(NodeId a, NodeId b) { return g_.OperatorNode(Add, a, b); }
  NodeId Difference(NodeId a, NodeId b) {
    return g_.OperatorNode(Subtract, a, b);
  }
  NodeId Product(NodeId a, NodeId b) { return g_.OperatorNode(Multiply, a, b); }
  NodeId Quotient(NodeId a, NodeId b) { return g_.OperatorNode(Divide, a, b); }
  NodeId Raised(NodeId base, double exponent) {
    return g_.OperatorNode(Power, base, Num(exponent));
  }
  NodeId Call(int code, NodeId argument) {
    return g_.FunctionNode(code, argument);
  }
  NodeId ProductWithLn(NodeId factor, NodeId argument) {  // factor * ln(a)
    return Product(factor, Call(Ln, argument));
  }

 private:
  Graph& g_;
};

// The most levels a rule tree has above the deepest node it takes.
constexpr std::uint32_t kRuleLevels = 5;

// F of the chain rule f(u)' = F * u' for the call `call` of f at u, whose
// node is `n`; `ln10` gives the node ln(10). Throws for abs and an unknown
// function code.
template <typename Build, typename LnTen>
NodeId OuterFactor(Build& b, NodeId call, const GraphNode& n, LnTen ln10) {
  const int code = CodeOf(n.value);
  if (!IsFunctionCode(code)) {
    ThrowMath(kMsgUnknownFunction);
  }
  const auto u = [&] { return b.Operand(n.left); };
  // No default: a function without its factor does not compile.
  switch (static_cast<FunctionCode>(code)) {
    case Sin:
      return b.Call(Cos, u());
    case Cos:
      return b.Difference(b.Num(0), b.Call(Sin, u()));
    case Tg:
      return b.Raised(b.Call(Cos, u()), -2);
    case Arcsin:
      return b.Raised(b.Difference(b.Num(1), b.Raised(u(), 2)), -0.5);
    case Arccos:
      return b.Difference(
          b.Num(0), b.Raised(b.Difference(b.Num(1), b.Raised(u(), 2)), -0.5));
    case Arctg:
      return b.Raised(b.Sum(b.Num(1), b.Raised(u(), 2)), -1);
    case Ln:
      return b.Raised(u(), -1);
    case Lg: {
      const NodeId ln_of_10 = b.Operand(ln10());
      return b.Quotient(b.Raised(u(), -1), ln_of_10);
    }
    case Exp:
      return b.Operand(call);
    case Abs:
      ThrowMath(kMsgAbsPresent);
  }
  ThrowMath(kMsgUnknownFunction);
}

// The tree of the rule for the operator or call `n` at `id`, with `du` and
// `dv` standing for the derivatives of its operands (`dv` unused for a call).
template <typename Build, typename LnTen>
NodeId RuleOf(Build& b, NodeId id, const GraphNode& n, NodeId du, NodeId dv,
              LnTen ln10) {
  if (n.kind == Function) {
    const NodeId factor = OuterFactor(b, id, n, ln10);
    return b.Product(factor, b.Operand(du));
  }
  const auto u = [&] { return b.Operand(n.left); };
  const auto v = [&] { return b.Operand(n.right); };
  const auto d_u = [&] { return b.Operand(du); };
  const auto d_v = [&] { return b.Operand(dv); };
  switch (CodeOf(n.value)) {
    case Add:
      return b.Sum(d_u(), d_v());
    case Subtract:
      return b.Difference(d_u(), d_v());
    case Multiply:  // u' * v + u * v'
      return b.Sum(b.Product(d_u(), v()), b.Product(u(), d_v()));
    case Divide:  // (u' * v - u * v') / v ^ 2
      return b.Quotient(
          b.Difference(b.Product(d_u(), v()), b.Product(u(), d_v())),
          b.Raised(v(), 2));
    case Power: {  // u ^ v * (v' * ln(u) + v * (u' / u)), for every u and v
      const NodeId base = u();
      return b.Product(b.Operand(id),
                       b.Sum(b.ProductWithLn(d_v(), base),
                             b.Product(v(), b.Quotient(d_u(), base))));
    }
    default:
      ThrowMath(kMsgUnknownOperator);
  }
}

}  // namespace

// A builder of the same rule trees, normalized and folded: each node it
// gives is FoldConstants(Normalize(t)) of the node t that Builder would
// make, from the same of its operands. Only the folded nodes are made, for
// a rule tree that Simplify would run through NormalizeAndFold. Each node
// counts the work that normalizing and folding it would have.
class Engine::FoldingBuilder {
 public:
  explicit FoldingBuilder(Engine& engine) : e_(engine) {}

  NodeId Operand(NodeId id) { return e_.NormalizeAndFold(id); }
  NodeId Num(double value) { return e_.graph_.NumberNode(value); }
  NodeId Sum(NodeId a, NodeId b) { return Folded(Add, a, b); }
  NodeId Difference(NodeId a, NodeId b) {  // a + ((-1) * b)
    return Sum(a, Product(Num(-1), b));
  }
  NodeId Product(NodeId a, NodeId b) { return Folded(Multiply, a, b); }
  NodeId Quotient(NodeId a, NodeId b) {  // a * (b ^ (-1))
    return Product(a, Folded(Power, b, Num(-1)));
  }
  NodeId Raised(NodeId base, double exponent) {
    return Folded(Power, base, Num(exponent));
  }
  NodeId Call(int code, NodeId argument) {
    e_.Spend(2);
    return e_.FoldedCall(code, argument);
  }
  // 0 * ln(a) folds to 0 where a is no constant, whose call is then never
  // evaluated: the call's node is not made, and its steps are counted.
  NodeId ProductWithLn(NodeId factor, NodeId argument) {
    const Graph& g = e_.graph_;
    if (g.IsNumber(factor, 0) && !g[argument].constant) {
      e_.Spend(4);
      return Num(0);
    }
    return Product(factor, Call(Ln, argument));
  }

 private:
  NodeId Folded(int code, NodeId a, NodeId b) {
    e_.Spend(2);
    return e_.FoldedOperator(code, a, b);
  }

  Engine& e_;
};

NodeId Engine::Differentiate(NodeId id) {
  return Remembered(id, &Memo::derived, [this, id] {
    const DepthGuard guard(*this);
    return DerivativeRule(id);
  });
}

// The simplified derivative of the node. The operands' derivatives come
// first, so the error that surfaces is the first one met in a
// left-to-right, operands-first walk.
NodeId Engine::DerivativeRule(NodeId id) {
  const GraphNode n = graph_[id];
  switch (n.kind) {
    case Number:
      return Simplify(graph_.NumberNode(0));
    case Variable:
      return Simplify(graph_.NumberNode(1));
    case Operator:
      break;
    case Function:
      if (n.left == kMissing) {
        ThrowMath(kMsgUnknownType);  // a missing argument is a node of no kind
      }
      return SimplifiedRule(id, n, Differentiate(n.left), kNoNode);
    default:
      ThrowMath(kMsgUnknownType);
  }

  if (n.left == kMissing || n.right == kMissing) {
    ThrowMath(kMsgUnknownType);  // a missing operand is a node of no kind
  }
  const NodeId du = Differentiate(n.left);
  const NodeId dv = Differentiate(n.right);
  return SimplifiedRule(id, n, du, dv);
}

// Simplify of the rule tree. Its top levels are made only for Simplify to
// normalize and fold them; where Simplify would do that in one walk, the
// rule is built normalized and folded instead, and the nodes of the rule
// tree itself are not made.
NodeId Engine::SimplifiedRule(NodeId id, const GraphNode& n, NodeId du,
                              NodeId dv) {
  constexpr std::uint32_t kDeepest = kMaxDepth / 2 - kRuleLevels;
  if (simplify_enabled_ == 0 || graph_[id].depth > kDeepest ||
      graph_[du].depth > kDeepest ||
      (dv != kNoNode && graph_[dv].depth > kDeepest)) {
    return Simplify(RuleTree(id, n, du, dv));
  }
  FoldingBuilder b(*this);
  const NodeId folded = RuleOf(b, id, n, du, dv, [this] { return LnTen(); });
  const NodeId result = Denormalize(CombineTerms(folded));
  if constexpr (kCheckInvariants) {
    CheckSimplifiedRule(id, n, du, dv, result);
  }
  return result;
}

void Engine::CheckSimplifiedRule(NodeId id, const GraphNode& n, NodeId du,
                                 NodeId dv, NodeId result) {
  const NodeId literal =
      Recheck(result, [&] { return Simplify(RuleTree(id, n, du, dv)); });
  if (literal != result) {
    FailCheck("the folded rule tree differs from the simplified one", graph_,
              id, result);
  }
}

NodeId Engine::DerivativeRuleTree(NodeId id, NodeId du, NodeId dv) {
  const GraphNode n = graph_[id];
  return RuleTree(id, n, du, dv);
}

NodeId Engine::LnTen() {
  if (ln10_ == kNoNode) {
    ln10_ = Parse("ln(10)");
  }
  return ln10_;
}

NodeId Engine::RuleTree(NodeId id, const GraphNode& n, NodeId du, NodeId dv) {
  Builder b(graph_);
  return RuleOf(b, id, n, du, dv, [this] { return LnTen(); });
}

}  // namespace expr_internal

ExprNode* ExprNode::Differentiate() const {
  const expr_internal::ThreadEngine engine;
  const expr_internal::NodeId receiver = engine->graph().Import(*this, true);
  return engine->graph().Export(engine->Differentiate(receiver)).release();
}
