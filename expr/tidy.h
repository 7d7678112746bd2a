// A text of a tree for people: like terms and like factors gathered, numeric
// coefficients in front, terms by falling degree in x, no "*1" or "+0". The
// programs never use it: what they print is ExprNode::Print's text. Internal
// to the library's front ends (the value type, the Python module, the page);
// not part of expr_node.h.
#ifndef SYMDIFF_EXPR_TIDY_H_
#define SYMDIFF_EXPR_TIDY_H_

#include <string>

#include "expr_node.h"

// The tidy text of the tree rooted at `root`, which the parser reads back as
// an expression of the same value wherever the tree has one (up to the six
// decimals that numbers are written with):
//
// - A sum is a list of terms, each a numeric coefficient times a product of
//   factors with numeric exponents. Terms that differ only in the
//   coefficient are added up, and terms whose coefficient is 0 dropped;
//   factors with the same base multiply into one power (x*x^2 is x^3), and a
//   power with the exponent 0 is dropped. A numeric factor of a sum that is
//   a whole number or the inverse of one is multiplied into its terms:
//   3*(x+1) is 3*x+3; another stays in front, 0.31831*(x+1).
// - A term is written as its coefficient (left out when it is 1), then its
//   factors with positive exponents, x first; the factors with negative
//   exponents follow a '/', as does a whole number n for a coefficient 1/n:
//   x*(1+x)^(-1)*0.5 is x/(2*(x+1)).
// - Terms are ordered by their degree in x, the highest first, a constant
//   term last among those of degree 0; otherwise terms keep the order in
//   which they first occur. The first term's sign is a leading '-', except
//   in a sum inside another text (an argument, parentheses), which begins
//   with its first positive term instead: sin(1-x), (1000-x)*x.
// - Exponents multiply only by whole numbers up to 32: (x^2)^3 is x^6,
//   while (x^2)^0.5 stays as it is, since it is |x|, and so does
//   (exp(x)/x^8)^625, whose factors' powers would overflow apart. A power with
//   an exponent that is not a number is one factor, as is a function call and a
//   sum that is raised to a power or multiplied by something other than a
//   number.
// - Numbers are written as Print writes them. A tree with an infinity or a
//   NaN in it, which no text gives, has its Print text as its tidy text.
//
// Throws what Print throws for a tree that is not complete (never "Buffer is
// too small": the text has no size limit), and "Exception: expression too
// deep" past kMaxDepth levels. The tree is not changed.
std::string TidyOf(const ExprNode& root, bool all_digits = false);

// The whole of Print's text of the tree: the buffer grows until it fits.
// Throws what Print throws, except "Buffer is too small".
std::string WholeTextOf(const ExprNode& root);

#endif  // SYMDIFF_EXPR_TIDY_H_
