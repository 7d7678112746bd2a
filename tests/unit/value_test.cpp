// symdiff::Expr: builders against parsed texts, value semantics (sharing,
// moves, equality and hashing by the tree's bits), parse errors with their
// help, derivatives, evaluation at a point and over arrays in both modes, and
// the texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "latex.h"
#include "symdiff.h"
#include "syntax_hints.h"
#include "tidy.h"

namespace {

using symdiff::Expr;
using symdiff::x;

// Checks Expr mostly against a second route to the same answer: a built tree against a parsed one,
// a derivative against repeated differentiation of a plain ExprNode, array evaluation against one
// point at a time, and a printed text against the function that writes it for a node. Many tests
// compare through operator==, which the equality test pins down to the tree's bits. Tables of
// cases run under SCOPED_TRACE, so a failure names its row. The tests share no mutable state and
// can run in any order.
struct BuiltCase {
  Expr built;
  const char* text;
};

TEST(ValueType, BuildersGiveTheTreesOfTheTexts) {
  // C++ gives ^ a lower precedence than +, so x() ^ 2 + 1 would build x^3; rows that mix the two
  // need the parentheses.
  const BuiltCase cases[] = {
      {pow(x(), 3) + 2 * sin(x()), "x^3+2*sin(x)"},
      {(x() ^ 2) + 1, "x^2+1"},
      {x() + x(), "x+x"},
      {x() * x() * 3, "x*x*3"},
      {x() - 1 - x(), "x-1-x"},
      {-x(), "-x"},
      {-(x() + 1), "-(x+1)"},
      {+x(), "x"},
      {x() / 3, "x/3"},
      {1 / (1 + x()), "1/(1+x)"},
      {Expr(2.5) * x(), "2.5*x"},
      {Expr(-2) ^ x(), "(-2)^x"},
      {Expr(), "0"},
      {Expr(3) + 4, "7"},
      {sin(x()) + cos(x()) + tg(x()) + arcsin(x()) + arccos(x()),
       "sin(x)+cos(x)+tg(x)+arcsin(x)+arccos(x)"},
      {arctg(x()) * ln(x()) * lg(x()) * exp(x()) * abs(x()),
       "arctg(x)*ln(x)*lg(x)*exp(x)*abs(x)"},
      {exp(sin(x() * 2)) / ln(x() ^ x()), "exp(sin(x*2))/ln(x^x)"},
      {Expr::combine(symdiff::Power, x(), Expr(0.5)), "x^0.5"},
      {Expr::apply(symdiff::Lg, Expr(100)), "lg(100)"},
  };
  for (const BuiltCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.built, Expr::parse(c.text));
  }
  // Codes cast from plain integers get past the type system, so combine and apply have to refuse
  // them at run time.
  EXPECT_THROW(Expr::combine(static_cast<symdiff::OperatorCode>(9), x(), x()),
               std::invalid_argument);
  EXPECT_THROW(Expr::apply(static_cast<symdiff::FunctionCode>(0), x()),
               std::invalid_argument);
}

TEST(ValueType, CopiesShareMovesLeaveZero) {
  const Expr e = Expr::parse("x^3+2*sin(x)");
  Expr copy = e;
  // Equal addresses show that the copy shares the node instead of cloning the tree.
  EXPECT_EQ(&copy.node(), &e.node());
  Expr moved = std::move(copy);
  EXPECT_EQ(&moved.node(), &e.node());
  EXPECT_EQ(copy, Expr(0.0));  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(copy.str(), "0");
  copy = moved;
  EXPECT_EQ(copy, e);
  // The reference makes the next line a move of an object onto itself. Only its being usable
  // afterwards is checked, not which value it holds.
  Expr& same = moved;
  moved = std::move(same);  // a self-move leaves a valid Expr
  EXPECT_NO_THROW(moved.str());
  // The copy of a record is a tree of its own, equal to the Expr's.
  const Expr again = Expr::from_node(e.node());
  EXPECT_NE(&again.node(), &e.node());
  EXPECT_EQ(again, e);
  // Containers such as std::vector move elements on reallocation only if the move cannot throw, or
  // copying is impossible; otherwise they copy.
  static_assert(std::is_nothrow_move_constructible_v<Expr>);
  static_assert(std::is_nothrow_copy_constructible_v<Expr>);
}

// Bit equality departs from comparing doubles: 0.0 and -0.0 differ, while a NaN equals the same
// NaN. Operand order in a sum does not matter, but x+x and 2*x stay different trees, since
// equality is not algebraic.
TEST(ValueType, EqualityAndHashByTheTreesBits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Pair {
    Expr a;
    Expr b;
    bool equal;
  };
  const Pair pairs[] = {
      {Expr::parse("x^3 + 2*sin(x)"), Expr::parse("y = x^3+2*SIN(x)"), true},
      {Expr::parse("x+1"), Expr::parse("1+x"), true},
      {Expr::parse("x-1"), Expr::parse("1-x"), false},
      {Expr::parse("x+x"), Expr::parse("2*x"), false},  // x*2 and 2*x
      {Expr(0.0), Expr(-0.0), false},
      {Expr(nan), Expr(nan), true},
      {Expr(0.1 + 0.2), Expr(0.3), false},
      {x(), Expr(0.0), false},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.a.str() + " and " + p.b.str());
    EXPECT_EQ(p.a == p.b, p.equal);
    // Equality has to be symmetric, so each pair is tried both ways round.
    EXPECT_EQ(p.b == p.a, p.equal);
    // Hashes are compared for equal pairs alone, since unequal trees may collide.
    if (p.equal) {
      EXPECT_EQ(p.a.hash(), p.b.hash());
      EXPECT_EQ(std::hash<Expr>()(p.a), std::hash<Expr>()(p.b));
    }
  }
  std::unordered_set<Expr> set;
  for (const char* text : {"x^3+2*sin(x)", "y = x^3+2*sin(x)", "X^3 + 2*SIN(x)",
                           "x+1", "1+x", "x^2"}) {
    set.insert(Expr::parse(text));
  }
  // Six texts leave three trees: the first three are one, x+1 and 1+x are another, and x^2 is the
  // third.
  EXPECT_EQ(set.size(), 3U);
}

TEST(ValueType, ParseErrorsTellWhereAndWhat) {
  struct ErrorCase {
    // A std::string, because one case holds a NUL inside: with the explicit length 4 it keeps x,
    // NUL, + and 1, where a plain C string would end after x.
    std::string text;
    const char* message;
  };
  const ErrorCase cases[] = {
      {"2x", kMsgIllegalSyntax},
      {"sqrt(x)", kMsgIllegalSyntax},
      {"y = x**2", kMsgIllegalSyntax},
      {"(x+1", kMsgIllegalParenthesis},
      {"x+", kMsgIllegalSyntax},
      {std::string("x\0+1", 4), kMsgIllegalSyntax},
      {std::string(kMaxTextLength + 1, 'x'), kMsgTooLong},
  };
  for (const ErrorCase& c : cases) {
    // Cut to 20 characters so that the over-long case does not flood the trace.
    SCOPED_TRACE(c.text.substr(0, 20));
    try {
      Expr::parse(c.text);
      ADD_FAILURE() << "no error";
    } catch (const symdiff::ParseError& error) {
      EXPECT_STREQ(error.what(), c.message);
      EXPECT_EQ(error.text(), c.text);
      // The expected help is computed from the same line and message, so this checks that the
      // error carries it unchanged, not its wording.
      const SyntaxHelp help = HelpForLine(c.text, c.message);
      EXPECT_EQ(error.hint(), help.hint);
      EXPECT_EQ(error.has_position(), help.has_position);
      EXPECT_EQ(error.position(), help.position);
      EXPECT_EQ(error.length(), help.length);
      // A ParseError is caught as the library's one error type too.
      const symdiff::ParseError copy = error;
      EXPECT_EQ(copy.hint(), error.hint());
    }
  }
  // The help of two of them, as a user reads it.
  try {
    Expr::parse("y = sqrt(x)");
  } catch (const symdiff::ParseError& error) {
    EXPECT_TRUE(error.has_position());
    // Positions count from the start of the whole line, with "y = " included, so the s of sqrt is
    // at 4.
    EXPECT_EQ(error.position(), 4U);
    EXPECT_NE(error.hint().find("x^0.5"), std::string::npos) << error.hint();
  }
  EXPECT_THROW(Expr::parse("(x"), XMathException);
}

TEST(ValueType, DerivativesOfEveryOrder) {
  const Expr e = Expr::parse("x^3*sin(x)");
  // A separate copy, since the loop replaces this tree with its own derivative while e must stay
  // as it was.
  std::unique_ptr<ExprNode> tree(new ExprNode(&e.node()));
  for (int n = 0; n <= 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(e.derivative(n), Expr::from_node(*tree));
    // The argument is evaluated before reset deletes the old tree, so that tree is still alive
    // while its derivative is built.
    tree.reset(tree->Differentiate());
  }
  EXPECT_EQ(e.derivative(), e.derivative(1));
  EXPECT_EQ(e.derivative(2).str(),
            "3*(2*x*sin(x)+x^2*cos(x)+x^2*cos(x))-x^3*sin(x)");
  // Tidying multiplies out and merges like terms: 3*2 gives 6*x*sin(x), and 3*(1+1) gives
  // 6*x^2*cos(x).
  EXPECT_EQ(e.derivative(2).tidy(), "-x^3*sin(x)+6*x^2*cos(x)+6*x*sin(x)");
  EXPECT_THROW(e.derivative(-1), std::invalid_argument);
  try {
    // abs(x) parses but has no derivative; the message check tells that failure from a parse
    // error.
    Expr::parse("abs(x)").derivative();
    ADD_FAILURE() << "no error";
  } catch (const XMathException& error) {
    EXPECT_STREQ(error.what(), kMsgAbsPresent);
  }
}

// Bits, with every NaN the same.
bool SameValue(double a, double b) {
  // memcmp tells 0.0 from -0.0, which == would not. NaNs are matched first because their bits may
  // differ.
  return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, 8) == 0;
}

TEST(ValueType, EvaluationAtAPointAndOverArrays) {
  for (const char* text : {"ln(x)+x^2", "sin(x)/x", "arcsin(x)*tg(x)", "7"}) {
    SCOPED_TRACE(text);
    const Expr e = Expr::parse(text);
    std::vector<double> xs;
    for (int k = 0; k < 70000; ++k) {
      xs.push_back(-3.0 + 6.0 * k / 70000);
    }
    // The grid already meets 0 at k = 35000, where -3 + 3 = 0; a second one at index 10 puts the
    // 0/0 of sin(x)/x near the start of the array.
    xs[10] = 0.0;
    std::vector<double> expected(xs.size());
    std::size_t first_failure = xs.size();
    for (std::size_t i = 0; i < xs.size(); ++i) {
      try {
        expected[i] = e.evaluate(xs[i]);
        EXPECT_TRUE(SameValue(expected[i], e.node().Evaluate(xs[i])));
      } catch (const XMathException&) {
        expected[i] = std::numeric_limits<double>::quiet_NaN();
        // Keeps the lowest failing index; it stays at xs.size() when no point fails, as for the
        // constant 7.
        first_failure = std::min(first_failure, i);
      }
    }
    // Splitting the work among threads must not change a single bit of the values.
    for (const unsigned threads : {1U, 4U}) {
      std::vector<double> values(xs.size());
      e.evaluate(xs, values, Expr::OnFailure::kNaN, threads);
      for (std::size_t i = 0; i < xs.size(); ++i) {
        ASSERT_TRUE(SameValue(values[i], expected[i])) << i;
      }
    }
    // In place.
    std::vector<double> same = xs;
    e.evaluate(same, same);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      ASSERT_TRUE(SameValue(same[i], expected[i])) << i;
    }
    // Arrays that overlap shifted, either way: each value is that of the
    // point as it was.
    for (const std::size_t shift :
         {std::size_t{1}, std::size_t{300}, std::size_t{40000}}) {
      std::vector<double> room(xs.size() + shift);
      std::copy(xs.begin(), xs.end(), room.begin());
      // The output starts shift places after the input, so a plain forward loop would overwrite
      // points before reading them: with shift 1, the first value lands on the second point.
      e.evaluate(std::span<const double>(room.data(), xs.size()),
                 std::span<double>(room.data() + shift, xs.size()));
      for (std::size_t i = 0; i < xs.size(); ++i) {
        ASSERT_TRUE(SameValue(room[shift + i], expected[i]))
            << shift << " " << i;
      }
      // The previous call overwrote part of room, so the points are laid down again, now at the
      // shifted place.
      std::copy(xs.begin(), xs.end(), room.begin() + static_cast<long>(shift));
      // Now the output lies before the input. With several threads, one part's results can land on
      // points that another part has yet to read.
      e.evaluate(std::span<const double>(room.data() + shift, xs.size()),
                 std::span<double>(room.data(), xs.size()),
                 Expr::OnFailure::kNaN, 4);
      for (std::size_t i = 0; i < xs.size(); ++i) {
        ASSERT_TRUE(SameValue(room[i], expected[i])) << shift << " " << i;
      }
    }
    std::vector<double> values(xs.size());
    if (first_failure == xs.size()) {
      EXPECT_NO_THROW(e.evaluate(xs, values, Expr::OnFailure::kThrow));
    } else {
      try {
        e.evaluate(xs, values, Expr::OnFailure::kThrow, 2);
        ADD_FAILURE() << "no error";
      } catch (const symdiff::EvaluationError& error) {
        // With two threads a later point may fail first in time, yet the reported index must be
        // the lowest one in the array.
        EXPECT_EQ(error.index(), first_failure);
        try {
          e.evaluate(xs[first_failure]);
        } catch (const XMathException& at_point) {
          EXPECT_STREQ(error.what(), at_point.what());
        }
      }
    }
    std::vector<double> shorter(xs.size() - 1);
    // Input and output of different lengths are refused, here with the output one short.
    EXPECT_THROW(e.evaluate(xs, shorter), std::invalid_argument);
  }
  // Two empty arrays are valid input, not an error.
  EXPECT_NO_THROW(Expr().evaluate({}, {}));
}

TEST(ValueType, TheTexts) {
  for (const char* text :
       {"x^3+2*sin(x)", "x/3", "(x+1)^2*(x+1)", "x^2/(1+x)", "-x"}) {
    const Expr e = Expr::parse(text);
    EXPECT_EQ(e.str(), WholeTextOf(e.node()));
    EXPECT_EQ(e.latex(), LatexOf(e.node()));
    EXPECT_EQ(e.tidy(), TidyOf(e.node()));
    std::ostringstream out;
    out << e;
    EXPECT_EQ(out.str(), e.str());
  }
  // Never cut, however long.
  Expr sum = x();
  for (int k = 0; k < 400; ++k) {
    sum = sum + sin(x() + k);
  }
  // Four hundred terms of roughly ten characters each pass 4000.
  EXPECT_GT(sum.str().size(), 4000U);
  // Parsing the text back to an equal tree shows that nothing was lost at its end or in the
  // middle.
  EXPECT_EQ(Expr::parse(sum.str()), sum);
}

}  // namespace
