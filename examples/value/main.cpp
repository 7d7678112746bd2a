// The value type: builds an expression, differentiates it, prints it three
// ways, evaluates it over an array, and shows a parse error with its help.
// Written against the namespace alone: it builds with SYMDIFF_NO_GLOBAL_NAMES.
#include <symdiff/symdiff.h>

#include <cstdio>
#include <iostream>
#include <unordered_set>
#include <vector>

int main() {
  using symdiff::Expr;
  using symdiff::x;

  const Expr f = pow(x(), 3) * sin(x());
  std::cout << "f      = " << f << "\n";
  std::cout << "f == parsed text: " << (f == Expr::parse("x^3*sin(x)")) << "\n";
  const Expr f2 = f.derivative(2);
  std::cout << "f''    = " << f2 << "\n";
  std::cout << "tidy   = " << f2.tidy() << "\n";
  std::cout << "LaTeX  = " << f2.latex() << "\n";

  const std::vector<double> xs = {0.0, 0.5, 1.0, 2.0};
  std::vector<double> values(xs.size());
  f2.evaluate(xs, values);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    std::printf("f''(%g) = %.6f\n", xs[i], values[i]);
  }

  // Values over an array where some points have none: NaN, or an error.
  const Expr g = symdiff::ln(x());
  std::vector<double> logs(xs.size());
  g.evaluate(xs, logs);
  std::printf("ln at 0: %f\n", logs[0]);
  try {
    g.evaluate(xs, logs, Expr::OnFailure::kThrow);
  } catch (const symdiff::EvaluationError& error) {
    std::printf("point %zu: %s\n", error.index(), error.what());
  }

  // Exprs are values: equal trees hash alike.
  const std::unordered_set<Expr> set = {Expr::parse("y = x^2"),
                                        Expr::parse("X^2"), x() ^ 2};
  std::printf("distinct: %zu\n", set.size());

  try {
    Expr::parse("sqrt(x)+1");
  } catch (const symdiff::ParseError& error) {
    std::printf("%s at %zu: %s\n", error.what(), error.position(),
                error.hint().c_str());
  }
  try {
    Expr::parse("abs(x)").derivative();
  } catch (const symdiff::XMathException& error) {
    std::printf("d/dx abs(x): %s\n", error.what());
  }
  return 0;
}
