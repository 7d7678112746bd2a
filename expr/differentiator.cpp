// Symbolic differentiation: one literal rule per operator and function. The
// rules copy whole operands, link the operands' derivatives once each, and
// leave tidying to the simplifier, which runs on every result.
#include <memory>
#include <utility>

#include "expr_node.h"
#include "node_internal.h"

using expr_internal::Copy;
using expr_internal::MakeFunction;
using expr_internal::MakeNumber;
using expr_internal::MakeOperator;
using expr_internal::NodePtr;

namespace {

NodePtr Derive(const ExprNode* node);

NodePtr Sum(NodePtr a, NodePtr b) {
  return MakeOperator(Add, std::move(a), std::move(b));
}
NodePtr Difference(NodePtr a, NodePtr b) {
  return MakeOperator(Subtract, std::move(a), std::move(b));
}
NodePtr Product(NodePtr a, NodePtr b) {
  return MakeOperator(Multiply, std::move(a), std::move(b));
}
NodePtr Quotient(NodePtr a, NodePtr b) {
  return MakeOperator(Divide, std::move(a), std::move(b));
}
NodePtr Raised(NodePtr base, double exponent) {
  return MakeOperator(Power, std::move(base), MakeNumber(exponent));
}

// (u * v)' = u' * v + u * v'
NodePtr DifferentiateProduct(const ExprNode& n, NodePtr du, NodePtr dv) {
  NodePtr left = Product(std::move(du), Copy(n.right));
  return Sum(std::move(left), Product(Copy(n.left), std::move(dv)));
}

// (u / v)' = (u' * v - u * v') / v ^ 2
NodePtr DifferentiateQuotient(const ExprNode& n, NodePtr du, NodePtr dv) {
  NodePtr left = Product(std::move(du), Copy(n.right));
  NodePtr numerator =
      Difference(std::move(left), Product(Copy(n.left), std::move(dv)));
  return Quotient(std::move(numerator), Raised(Copy(n.right), 2));
}

// (u ^ v)' = u ^ v * (v' * ln(u) + v * (u' / u)), for every base and exponent
NodePtr DifferentiatePower(const ExprNode& n, NodePtr du, NodePtr dv) {
  NodePtr log_term = Product(std::move(dv), MakeFunction(Ln, Copy(n.left)));
  NodePtr ratio = Quotient(std::move(du), Copy(n.left));
  NodePtr base_term = Product(Copy(n.right), std::move(ratio));
  return Product(Copy(&n), Sum(std::move(log_term), std::move(base_term)));
}

NodePtr DifferentiateOperator(const ExprNode& n) {
  if (n.left == nullptr || n.right == nullptr) {
    ThrowMath(kMsgUnknownType);  // a missing operand is a node of no kind
  }
  NodePtr du = Derive(n.left);
  NodePtr dv = Derive(n.right);
  switch (CodeOf(n.value)) {
    case Add:
      return Sum(std::move(du), std::move(dv));
    case Subtract:
      return Difference(std::move(du), std::move(dv));
    case Multiply:
      return DifferentiateProduct(n, std::move(du), std::move(dv));
    case Divide:
      return DifferentiateQuotient(n, std::move(du), std::move(dv));
    case Power:
      return DifferentiatePower(n, std::move(du), std::move(dv));
    default:
      ThrowMath(kMsgUnknownOperator);
  }
}

// (1 - u ^ 2) ^ (-0.5), the outer factor of arcsin and, negated, of arccos.
NodePtr InverseRootOfOneMinusSquare(const ExprNode& u) {
  NodePtr square = Raised(Copy(&u), 2);
  return Raised(Difference(MakeNumber(1), std::move(square)), -0.5);
}

// The outer factor F of f(u)' = F * u'.
NodePtr OuterFactor(const ExprNode& call) {
  const ExprNode& u = *call.left;
  switch (CodeOf(call.value)) {
    case Sin:
      return MakeFunction(Cos, Copy(&u));
    case Cos:
      return Difference(MakeNumber(0), MakeFunction(Sin, Copy(&u)));
    case Tg:
      return Raised(MakeFunction(Cos, Copy(&u)), -2);
    case Arcsin:
      return InverseRootOfOneMinusSquare(u);
    case Arccos:
      return Difference(MakeNumber(0), InverseRootOfOneMinusSquare(u));
    case Arctg:
      return Raised(Sum(MakeNumber(1), Raised(Copy(&u), 2)), -1);
    case Ln:
      return Raised(Copy(&u), -1);
    case Lg: {
      NodePtr reciprocal = Raised(Copy(&u), -1);
      return Quotient(std::move(reciprocal), NodePtr(new ExprNode("ln(10)")));
    }
    case Exp:
      return Copy(&call);
    case Abs:
      ThrowMath(kMsgAbsPresent);
    default:
      ThrowMath(kMsgUnknownFunction);
  }
}

NodePtr DifferentiateFunction(const ExprNode& call) {
  if (call.left == nullptr) {
    ThrowMath(kMsgUnknownType);
  }
  NodePtr du = Derive(call.left);
  return Product(OuterFactor(call), std::move(du));
}

// The derivative of the subtree, simplified.
NodePtr Derive(const ExprNode* node) {
  NodePtr result;
  switch (node->kind) {
    case Number:
      result = MakeNumber(0);
      break;
    case Variable:
      result = MakeNumber(1);
      break;
    case Operator:
      result = DifferentiateOperator(*node);
      break;
    case Function:
      result = DifferentiateFunction(*node);
      break;
    default:
      ThrowMath(kMsgUnknownType);
  }
  result->Simplify();
  return result;
}

}  // namespace

ExprNode* ExprNode::Differentiate() const { return Derive(this).release(); }
