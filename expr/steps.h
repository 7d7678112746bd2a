// The working of a derivative: the steps by which the library's own
// differentiation finds it, for pages and notebooks that show how a
// derivative was found. Part of the library's interface, installed beside
// expr_node.h.
#ifndef SYMDIFF_EXPR_STEPS_H_
#define SYMDIFF_EXPR_STEPS_H_

#include <string>
#include <vector>

#include "expr_node.h"

namespace symdiff {

// One step of a derivation. The expression under work is the derivative
// being found, written with the derivatives not yet taken as d/dx(u) in text
// and \frac{d}{dx}\left(u\right) in LaTeX; a step rewrites one part of it.
struct DerivationStep {
  // The rule in plain words: "sum", "difference", "constant factor",
  // "product", "quotient", "power with a constant exponent", "power with a
  // variable exponent", "exponential with a constant base", "constant",
  // "variable", a function's own rule ("sine", "natural logarithm"...), the
  // chain rule with one ("chain rule with sine"), and "simplification".
  std::string rule;
  // The part the rule applied to: the expression whose derivative the rule
  // takes, or, for a simplification, the subtree it simplified.
  std::string part;
  std::string part_latex;
  // The whole expression under work before and after the step.
  std::string before;
  std::string after;
  std::string before_latex;
  std::string after_latex;
  // How deep the part lies in the derivation: 0 for the expression itself,
  // one more for each operand or argument below it.
  int depth = 0;
};

// The steps that find the derivative of `expression` with respect to x, in
// the order the library works them out: each rule as it is applied to a
// derivative not yet taken, then the steps of the operands' derivatives, then
// the simplification of the result. The first step's `before` is
// d/dx(expression); the last step's `after` is the derivative, as
// ExprNode::Differentiate builds it and ExprNode::Print writes it. A
// derivative that appears twice is worked out once, in both places.
//
// Throws what ExprNode::Differentiate throws for the expression, and
// "Exception: expression too complex" when the working does not fit in a
// few MiB of text.
SYMDIFF_EXPR_API std::vector<DerivationStep> DerivationSteps(
    const ExprNode& expression);

}  // namespace symdiff

#endif  // SYMDIFF_EXPR_STEPS_H_
