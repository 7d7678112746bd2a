// Writing a tree as LaTeX, for pages and notebooks that typeset formulas
// (KaTeX, MathJax). Internal to the library's front ends: not exported from
// the shared library and not part of expr_node.h.
#ifndef SYMDIFF_EXPR_LATEX_H_
#define SYMDIFF_EXPR_LATEX_H_

#include <string>

#include "expr_node.h"

// The LaTeX math text of the tree rooted at `root`, without enclosing `$`:
// the formula that ExprNode::Print writes, typeset for KaTeX or MathJax.
//
// - Numbers are written as Print writes them (six decimals at most, trailing
//   zeros cut, no exponent), except that the numbers e and pi as the tree
//   holds them (kE, kPi) are `e` and `\pi`, so that 2.718282^x is `e^{x}`;
//   an infinity is `\infty`, a NaN `\mathrm{nan}`.
// - x is `x`; sin, cos, ln, lg, exp, arcsin, arccos are `\sin`, `\cos`,
//   `\ln`, `\lg`, `\exp`, `\arcsin`, `\arccos`; tg and arctg, which LaTeX
//   spells otherwise, keep the library's names: `\operatorname{tg}`,
//   `\operatorname{arctg}`. The argument is always in `\left(`...`\right)`,
//   and abs(u) is `\left|u\right|`.
// - a*b is `a \cdot b`. A chain of products whose factors include powers
//   with the exponent -1 (a*b^(-1), as the library writes a quotient) is a
//   fraction: the other factors over those powers' bases, `\frac{a}{b}`;
//   2*x*(1+x)^(-1) is `\frac{2 \cdot x}{1+x}`, and a lone b^(-1) is
//   `\frac{1}{b}`. Other negative exponents stay exponents: `x^{-2}`. A
//   division node a/b is `\frac{a}{b}` too.
// - a^b is `a^{b}`; the base is in parentheses when it is an operator or a
//   negative number: `\left(1+x\right)^{2}`, `\left(-2\right)^{x}`; a
//   function call is not: `\cos\left(x\right)^{-2}`.
// - The negation form 0-R is `-R`, R in parentheses when it is a sum or a
//   difference. A leading minus (of a negation or a negative number) is
//   written bare where a formula may start with one (at the start, in a
//   fraction, an exponent or an argument, as a left operand of + - *), and
//   in parentheses elsewhere: `x+\left(-1.5\right)`, `x \cdot \left(-x\right)`.
// - Otherwise parentheses only where the precedence of + - * ^ needs them:
//   a sum or difference as a factor or as the right operand of a difference.
//
// Throws XMathException as Print does for a tree that is not complete:
// "Exception: unknown type" (a missing child or a node of no kind),
// "Exception: unknown operator", "Exception: unknown function", and
// "Exception: expression too deep" past kMaxDepth levels. The tree is not
// changed. Never "Buffer is too small": the text has no size limit.
std::string LatexOf(const ExprNode& root);

// The same for a derivation's working (steps.cpp), in which a call of
// expr_internal::kDerivativeMark is the derivative not yet taken, written
// \frac{d}{dx}\left(u\right).
std::string LatexOfWorking(const ExprNode& root);

#endif  // SYMDIFF_EXPR_LATEX_H_
