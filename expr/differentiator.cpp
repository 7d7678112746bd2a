// Symbolic differentiation: one literal rule per operator and function. The
// rules use the operands as they are, link the operands' derivatives, and
// leave tidying to the simplifier, which runs on every result.
#include "engine.h"
#include "expr_node.h"
#include "graph.h"

namespace expr_internal {

namespace {

// The trees the rules build, written as in the rule tables.
class Builder {
 public:
  explicit Builder(Graph& graph) : g_(graph) {}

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

 private:
  Graph& g_;
};

// F of the chain rule f(u)' = F * u' for the call `call` of f at u, whose
// node is `n`; `ln10` gives the node ln(10). Throws for abs and an unknown
// function code.
template <typename LnTen>
NodeId OuterFactor(Builder& b, NodeId call, const GraphNode& n, LnTen ln10) {
  const NodeId u = n.left;
  const int code = CodeOf(n.value);
  if (!IsFunctionCode(code)) {
    ThrowMath(kMsgUnknownFunction);
  }
  // No default: a function without its factor does not compile.
  switch (static_cast<FunctionCode>(code)) {
    case Sin:
      return b.Call(Cos, u);
    case Cos:
      return b.Difference(b.Num(0), b.Call(Sin, u));
    case Tg:
      return b.Raised(b.Call(Cos, u), -2);
    case Arcsin:
      return b.Raised(b.Difference(b.Num(1), b.Raised(u, 2)), -0.5);
    case Arccos:
      return b.Difference(
          b.Num(0), b.Raised(b.Difference(b.Num(1), b.Raised(u, 2)), -0.5));
    case Arctg:
      return b.Raised(b.Sum(b.Num(1), b.Raised(u, 2)), -1);
    case Ln:
      return b.Raised(u, -1);
    case Lg: {
      const NodeId ln_of_10 = ln10();
      return b.Quotient(b.Raised(u, -1), ln_of_10);
    }
    case Exp:
      return call;
    case Abs:
      ThrowMath(kMsgAbsPresent);
  }
  ThrowMath(kMsgUnknownFunction);
}

}  // namespace

NodeId Engine::Differentiate(NodeId id) {
  return Remembered(id, &Memo::derived, [this, id] {
    const DepthGuard guard(*this);
    return Simplify(DerivativeRule(id));
  });
}

// The derivative of the node, before its simplification. The operands'
// derivatives come first, so the error that surfaces is the first one met
// in a left-to-right, operands-first walk.
NodeId Engine::DerivativeRule(NodeId id) {
  const GraphNode n = graph_[id];
  switch (n.kind) {
    case Number:
      return graph_.NumberNode(0);
    case Variable:
      return graph_.NumberNode(1);
    case Operator:
      break;
    case Function:
      if (n.left == kMissing) {
        ThrowMath(kMsgUnknownType);  // a missing argument is a node of no kind
      }
      return RuleTree(id, n, Differentiate(n.left), kNoNode);
    default:
      ThrowMath(kMsgUnknownType);
  }

  if (n.left == kMissing || n.right == kMissing) {
    ThrowMath(kMsgUnknownType);  // a missing operand is a node of no kind
  }
  const NodeId du = Differentiate(n.left);
  const NodeId dv = Differentiate(n.right);
  return RuleTree(id, n, du, dv);
}

NodeId Engine::DerivativeRuleTree(NodeId id, NodeId du, NodeId dv) {
  const GraphNode n = graph_[id];
  return RuleTree(id, n, du, dv);
}

// The tree of the rule for the operator or call `n` at `id`, with `du` and
// `dv` standing for the derivatives of its operands (`dv` unused for a call).
// Inlined into DerivativeRule, so that the programs' derivatives cost what
// they did before the rule trees were shared with the working (steps.cpp).
[[gnu::always_inline]] inline NodeId Engine::RuleTree(NodeId id,
                                                      const GraphNode& n,
                                                      NodeId du, NodeId dv) {
  Builder b(graph_);
  if (n.kind == Function) {
    const auto ln10 = [this] {
      if (ln10_ == kNoNode) {
        ln10_ = Parse("ln(10)");
      }
      return ln10_;
    };
    return b.Product(OuterFactor(b, id, n, ln10), du);
  }
  const NodeId u = n.left;
  const NodeId v = n.right;
  switch (CodeOf(n.value)) {
    case Add:
      return b.Sum(du, dv);
    case Subtract:
      return b.Difference(du, dv);
    case Multiply:  // u' * v + u * v'
      return b.Sum(b.Product(du, v), b.Product(u, dv));
    case Divide:  // (u' * v - u * v') / v ^ 2
      return b.Quotient(b.Difference(b.Product(du, v), b.Product(u, dv)),
                        b.Raised(v, 2));
    case Power:  // u ^ v * (v' * ln(u) + v * (u' / u)), for every u and v
      return b.Product(id, b.Sum(b.Product(dv, b.Call(Ln, u)),
                                 b.Product(v, b.Quotient(du, u))));
    default:
      ThrowMath(kMsgUnknownOperator);
  }
}

}  // namespace expr_internal

ExprNode* ExprNode::Differentiate() const {
  const expr_internal::ThreadEngine engine;
  const expr_internal::NodeId receiver = engine->graph().Import(*this, true);
  return engine->graph().Export(engine->Differentiate(receiver)).release();
}
