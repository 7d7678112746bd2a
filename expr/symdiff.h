// The expression library as a C++ value type: symdiff::Expr, an expression
// parsed once and simplified, that is copied cheaply (copies share one tree,
// which nothing changes), compared and hashed by its tree, differentiated,
// evaluated at a point or over arrays, and written as the library's text, as
// LaTeX or as a tidy text for people. Builders (x(), numbers, + - * / ^,
// sin() ... abs()) make the tree that parsing the written text makes. The
// record that the programs use, ExprNode (expr_node.h), is one call away
// both ways: node() and from_node().
//
// Installed as <symdiff/symdiff.h>; it needs C++20 (std::span), which the
// CMake target symdiff::value asks for (symdiff::expr, for expr_node.h
// alone, asks for C++17 only).
//
// Errors: everything the library throws is an XMathException, with one of
// its fixed messages. A text that does not parse throws ParseError, one of
// them that also tells where the text stops being an expression and what was
// probably meant; a strict evaluation over an array throws EvaluationError,
// which tells at which point. Wrong arguments (a negative order, arrays of
// different lengths) throw std::invalid_argument, and memory running out
// std::bad_alloc.
//
// Threads: an Expr never changes, so any number of threads may use one Expr
// or its copies at once. Assigning to an Expr while another thread uses the
// same object (not a copy) is a data race, as for any value.
#ifndef SYMDIFF_EXPR_SYMDIFF_H_
#define SYMDIFF_EXPR_SYMDIFF_H_

#if __cplusplus < 202002L
#error \
    "<symdiff/symdiff.h> needs C++20 (std::span): compile with -std=c++20, or link the CMake target symdiff::value"
#endif

#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "expr_node.h"

namespace symdiff {

// A text that is no expression: what() is the parser's message (such as
// "Exception: illegal syntax"); besides it, the text, and where the library
// can say it, what was probably meant and where (SyntaxHelp's hint and
// caret: byte positions in the text as given, the part before a '=' that the
// parse skipped included).
struct SYMDIFF_EXPR_API ParseError : XMathException {
  ParseError(const char* reason, std::string_view text);

  // The text that did not parse.
  const std::string& text() const noexcept;
  // One short sentence, such as "write x^0.5 for sqrt(x)"; empty when the
  // library has nothing to say.
  const std::string& hint() const noexcept;
  // Whether position() and length() mean anything: false with an empty hint
  // and for a hint about the text as a whole.
  bool has_position() const noexcept;
  // The byte where the text stops being an expression (the text's length
  // when it ends too early), and how many bytes from there the hint is
  // about.
  std::size_t position() const noexcept;
  std::size_t length() const noexcept;

 private:
  struct Detail;
  std::shared_ptr<const Detail> detail_;  // shared: copies never throw
};

// A point of an array where a strict evaluation failed: what() is the
// evaluator's message (such as "ln(x): x must be in (0;+~)"), index() the
// point's index, the first failing one.
struct SYMDIFF_EXPR_API EvaluationError : XMathException {
  EvaluationError(const char* reason, std::size_t index);

  std::size_t index() const noexcept;

 private:
  std::size_t index_;
};

class SYMDIFF_EXPR_API Expr {
 public:
  // The number 0.
  Expr();
  // The number `value`: a tree of one Number node. Implicit, so that
  // numbers and Exprs mix in the builders: 2*sin(x()).
  Expr(double value);  // NOLINT(google-explicit-constructor)

  // The text's tree as the programs read a line: the text up to the last
  // '=' is skipped ("y = x^2" is x^2), and the rest parsed and simplified,
  // up to the library's limit of kMaxTextLength characters. Throws
  // ParseError, also for a text with a NUL byte in it (at the NUL).
  static Expr parse(std::string_view text);

  // A deep copy of the record `tree`, as it is (not simplified again).
  // Throws "Exception: cloning null object" for a tree that is not
  // complete.
  static Expr from_node(const ExprNode& tree);

  // The variable x; x() below is the same.
  static Expr variable();

  // The tree of `code` applied to the operands, simplified as the parser
  // simplifies each node it builds: combine(Add, a, b) is the tree of the
  // text "(A)+(B)" for the texts A and B of a and b, where those parse back
  // as a and b. The operands are not changed. The operators and functions
  // below call these. Throws std::invalid_argument for a code out of range.
  static Expr combine(OperatorCode code, const Expr& left, const Expr& right);
  static Expr apply(FunctionCode code, const Expr& argument);

  // Copies share the tree; a moved-from Expr is the number 0.
  Expr(const Expr& other) noexcept = default;
  Expr& operator=(const Expr& other) noexcept = default;
  Expr(Expr&& other) noexcept;
  Expr& operator=(Expr&& other) noexcept;
  ~Expr() = default;

  // The n-th derivative with respect to x, simplified after each step (n 0
  // gives an equal Expr). Throws the library's errors ("Exception: ABS
  // presentes"), and std::invalid_argument for a negative n.
  Expr derivative(int n = 1) const;

  // The value at `x`, with the library's domain checks: throws
  // XMathException with the library's message where there is none ("ln(x):
  // x must be in (0;+~)", "Math exception" for a failing math call). Not
  // snapped to a whole number.
  double evaluate(double x) const;

  // What evaluate(xs, values) does at a point where there is no value.
  enum class OnFailure {
    kNaN,    // the value there is NaN, and the other points go on
    kThrow,  // EvaluationError for the first such point
  };

  // The values at every point of `xs` into `values`, of the same length
  // (std::invalid_argument otherwise), which may be `xs` itself or overlap
  // it otherwise (each value is that of the point as it was): the same
  // bits as evaluate(x) at each point, computed over blocks of points, and
  // above some 32,000 points on up to `threads` threads. With kThrow,
  // `values` is filled and then the first failing point thrown.
  void evaluate(std::span<const double> xs, std::span<double> values,
                OnFailure on_failure = OnFailure::kNaN,
                unsigned threads = 1) const;

  // The library's text (ExprNode::Print's, never cut).
  std::string str() const;
  // The LaTeX math text, without enclosing '$'.
  std::string latex() const;
  // A text for people: like terms and factors gathered, coefficients first,
  // terms by degree in x: 2*x for x+x's x*2. It reads back as an expression
  // of the same value wherever this one has one.
  std::string tidy() const;

  // The tree, which stays valid as long as this Expr or a copy of it.
  const ExprNode& node() const;

  // Equal when the trees are: the same shape, kinds and codes, and numbers
  // with the same bits (so -0 differs from 0, and a NaN equals the same
  // NaN), as Python's Expr compares.
  bool operator==(const Expr& other) const;
  // A hash of the tree, equal for equal Exprs.
  std::size_t hash() const;

 private:
  struct Impl;
  explicit Expr(std::shared_ptr<const Impl> impl) noexcept;
  // An Expr that owns `tree`.
  static Expr Adopt(std::unique_ptr<ExprNode> tree);
  const Impl& impl() const;

  std::shared_ptr<const Impl> impl_;  // null: the number 0
};

// The builders, as free functions. Mind that ^ binds more weakly than + - *
// / in C++: write (x()^2) + 1, or pow(x(), 2) + 1.
inline Expr x() { return Expr::variable(); }
inline Expr operator+(const Expr& a, const Expr& b) {
  return Expr::combine(Add, a, b);
}
inline Expr operator-(const Expr& a, const Expr& b) {
  return Expr::combine(Subtract, a, b);
}
inline Expr operator*(const Expr& a, const Expr& b) {
  return Expr::combine(Multiply, a, b);
}
inline Expr operator/(const Expr& a, const Expr& b) {
  return Expr::combine(Divide, a, b);
}
inline Expr operator^(const Expr& a, const Expr& b) {
  return Expr::combine(Power, a, b);
}
inline Expr pow(const Expr& base, const Expr& exponent) {
  return Expr::combine(Power, base, exponent);
}
// A leading sign, as the parser reads one: a subtraction from 0.
inline Expr operator-(const Expr& a) {
  return Expr::combine(Subtract, Expr(), a);
}
inline Expr operator+(const Expr& a) { return a; }
inline Expr sin(const Expr& e) { return Expr::apply(Sin, e); }
inline Expr cos(const Expr& e) { return Expr::apply(Cos, e); }
inline Expr tg(const Expr& e) { return Expr::apply(Tg, e); }
inline Expr arcsin(const Expr& e) { return Expr::apply(Arcsin, e); }
inline Expr arccos(const Expr& e) { return Expr::apply(Arccos, e); }
inline Expr arctg(const Expr& e) { return Expr::apply(Arctg, e); }
inline Expr ln(const Expr& e) { return Expr::apply(Ln, e); }
inline Expr lg(const Expr& e) { return Expr::apply(Lg, e); }
inline Expr exp(const Expr& e) { return Expr::apply(Exp, e); }
inline Expr abs(const Expr& e) { return Expr::apply(Abs, e); }

// Writes str().
inline std::ostream& operator<<(std::ostream& out, const Expr& e) {
  return out << e.str();
}

}  // namespace symdiff

template <>
struct std::hash<symdiff::Expr> {
  std::size_t operator()(const symdiff::Expr& e) const { return e.hash(); }
};

#endif  // SYMDIFF_EXPR_SYMDIFF_H_
