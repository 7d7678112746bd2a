// The public headers after X11's own, where they are installed (Debian:
// libx11-dev): Xlib's macros None, Bool and Status do not break them. This
// file holds no test of its own, since GoogleTest's headers do not compile
// after Xlib's (they declare a None); x11_macros_test.cpp calls it.
#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#endif

#include <memory>
#include <string>

#include "expr_node.h"
#include "symdiff.h"

namespace x11_check {

// Empty where Xlib is missing, else the derivative of sin(x), built through
// both headers with Xlib's macros defined.
std::string DerivativeAfterXlib() {
#ifdef None
  static_assert(None == 0L, "X11's None");
  const Bool built = True;
  static_assert(symdiff::Empty == 0);
  const std::unique_ptr<ExprNode> tree(new ExprNode("sin(x)"));
  const Status kind = tree->kind;
  if (built && kind == symdiff::Function) {
    return symdiff::Expr::from_node(*tree).derivative().str();
  }
  return "?";
#else
  return "";
#endif
}

}  // namespace x11_check
