// Embeds the expression library: parses a text, differentiates it, prints the
// derivative, evaluates both trees, and shows how failures arrive. It names
// the library through its namespace, so that it also builds with
// SYMDIFF_NO_GLOBAL_NAMES.
#include <symdiff/expr_node.h>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

using symdiff::ExprNode;
using symdiff::SnapToInteger;
using symdiff::XMathException;

// Parses `text` and prints its derivative and the values of both at `x`.
void ShowDerivative(const char* text, double x) {
  const std::unique_ptr<ExprNode> tree(new ExprNode(text));
  const std::unique_ptr<ExprNode> derivative(tree->Differentiate());
  char printed[256] = "";  // Print appends, so the buffer starts empty
  derivative->Print(printed, sizeof(printed));
  std::printf("f(x)  = %s\n", text);
  std::printf("f'(x) = %s\n", printed);
  std::printf("f(%g) = %.6f, f'(%g) = %.6f\n", x, tree->Evaluate(x), x,
              derivative->Evaluate(x));
}

// Parses and evaluates `text` at x = 0, reporting a failure by its message.
void ShowValueAtZero(const char* text) {
  try {
    const std::unique_ptr<ExprNode> tree(new ExprNode(text));
    std::printf("%s at x = 0: %.6f\n", text,
                SnapToInteger(tree->Evaluate(0.0)));
  } catch (const XMathException& error) {
    std::printf("%s at x = 0: failed: %s\n", text, error.message);
  }
}

}  // namespace

int main() {
  ShowDerivative("x^3 + 2*sin(x)", 1.0);
  ShowValueAtZero("cos(x) + 2^3^2");
  ShowValueAtZero("ln(x)");  // a domain error of the evaluator
  ShowValueAtZero("2x");     // a parse error: there is no implicit product
  try {
    const std::unique_ptr<ExprNode> tree(new ExprNode("abs(x)"));
    const std::unique_ptr<ExprNode> derivative(tree->Differentiate());
  } catch (const std::exception& error) {  // XMathException is one too
    std::printf("d/dx abs(x): failed: %s\n", error.what());
  }
  return 0;
}
