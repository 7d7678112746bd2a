// The public headers after macros of the names that X11's headers define
// (None, Bool, Status; <X11/X.h> and <X11/Xlib.h> define them so): they
// compile, declare what they always do, and leave the macros as they were.
#include <gtest/gtest.h>

#include <string>

#define None 0L
#define Bool int
#define Status int

#include "expr_node.h"
#include "symdiff.h"

namespace {

TEST(X11Macros, HeadersCompileAndKeepTheMacros) {
  static_assert(None == 0L);
  const Bool yes = 1;
  const Status status = 0;
  EXPECT_EQ(yes + status, 1);
  // The enumerator that the macro hides, under its other name.
  static_assert(symdiff::Empty == 0);
  static_assert(Number == 1 && Variable == 2 && Operator == 3);
  const symdiff::Expr e = symdiff::Expr::parse("x^2");
  EXPECT_EQ(e.derivative().str(), "2*x");
  EXPECT_EQ(e.node().kind, Operator);
}

}  // namespace

namespace x11_check {
std::string DerivativeAfterXlib();
}

namespace {

TEST(X11Macros, HeadersCompileAfterXlib) {
  const std::string derivative = x11_check::DerivativeAfterXlib();
  if (derivative.empty()) {
    GTEST_SKIP() << "X11/Xlib.h is not installed (Debian: libx11-dev)";
  }
  EXPECT_EQ(derivative, "cos(x)");
}

}  // namespace
