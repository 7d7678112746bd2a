// The tidy text: what it gathers, orders and leaves out, where it stops
// (exponents that are not whole, numbers no text gives, broken trees), and
// its value against the tree's over the project's inputs and random lines
// with their first three derivatives.
#include "tidy.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "test_lines.h"
#include "test_util.h"
#include "wide_value.h"

namespace {

using test_util::Fn;
using test_util::NoneNode;
using test_util::Num;
using test_util::Op;
using test_util::Tree;
using test_util::Var;

Tree ParseText(const std::string& text) {
  return Tree(new ExprNode(text.c_str()));
}

// The tree of `text`, differentiated `order` times.
Tree DerivativeOf(const char* text, int order) {
  Tree tree = ParseText(text);
  for (int k = 0; k < order; ++k) {
    tree.reset(tree->Differentiate());
  }
  return tree;
}

struct Case {
  const char* text;
  int order;  // of the derivative
  const char* plain;
  const char* tidy;
};

TEST(Tidy, GathersOrdersAndDropsWhatTheRulesLeave) {
  const Case cases[] = {
      // Like terms and factors, coefficients in front, terms by degree.
      {"x^3*sin(x)", 2, "3*(2*x*sin(x)+x^2*cos(x)+x^2*cos(x))-x^3*sin(x)",
       "-x^3*sin(x)+6*x^2*cos(x)+6*x*sin(x)"},
      {"x+x", 0, "x*2", "2*x"},
      {"x*x*x*sin(x)*sin(x)", 0, nullptr, "x^3*sin(x)^2"},
      {"x^2*x^(-2)*sin(x)", 0, nullptr, "sin(x)"},
      {"1+x^2+x+x^3", 0, nullptr, "x^3+x^2+x+1"},
      {"sin(x)+2+x", 0, nullptr, "x+sin(x)+2"},
      {"x-x", 0, "0", "0"},
      // Quotients: factors with negative exponents go below the line, and a
      // coefficient 1/n is a division by n.
      {"x/3", 0, "0.333333*x", "x/3"},
      {"sin(x)^2*cos(x)/(1+x)", 0, nullptr, "cos(x)*sin(x)^2/(x+1)"},
      {"x/(2*(1+x))", 0, nullptr, "x/(2*x+2)"},
      {"ln(x)", 1, nullptr, "1/x"},
      {"1/x^2", 1, nullptr, "-2/x^3"},
      // Numbers multiply into sums when whole or inverses of whole ones.
      {"3*(x+1)", 0, nullptr, "3*x+3"},
      {"(x+1)/2", 0, nullptr, "x/2+0.5"},
      {"0.3*(x+sin(x))", 0, nullptr, "0.3*(x+sin(x))"},
      // A sum inside another text begins with a positive term.
      {"sin(1-x)", 0, nullptr, "sin(1-x)"},
      {"(1000-x)*x", 0, nullptr, "x*(1000-x)"},
      {"1-x", 0, nullptr, "-x+1"},
      // Exponents multiply by whole numbers only: (x^2)^0.5 is |x|.
      {"(x^2)^3", 0, nullptr, "x^6"},
      {"(2*x)^3", 0, nullptr, "8*x^3"},
      {"(x+1)^2*(x+1)", 0, nullptr, "(x+1)^3"},
      {"x^x*x^x", 0, "x^(x*2)", "x^(2*x)"},
      {"(0-2)^x", 0, nullptr, "(-2)^x"},
      {"x^(0-x)", 0, nullptr, "x^(-x)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Tree tree = DerivativeOf(c.text, c.order);
    if (c.plain != nullptr) {
      EXPECT_EQ(WholeTextOf(*tree), c.plain);
    }
    EXPECT_EQ(TidyOf(*tree), c.tidy);
  }
}

// Trees that simplification would have rewritten.
TEST(Tidy, UnsimplifiedTrees) {
  struct Built {
    Tree tree;
    const char* tidy;
  };
  Built cases[] = {
      // (x^2)^0.5 is |x|, not x.
      {Op(Power, Op(Power, Var(), Num(2)), Num(0.5)), "(x^2)^0.5"},
      {Op(Power, Op(Power, Var(), Num(0.5)), Num(2)), "x"},
      // A power whose exponent is no number is one factor.
      {Op(Multiply, Op(Power, Var(), Var()), Op(Power, Var(), Var())),
       "(x^x)^2"},
      // What the rules leave: *1, +0, ^1, 0*u.
      {Op(Add, Op(Multiply, Var(), Num(1)), Num(0)), "x"},
      {Op(Add, Op(Power, Fn(Sin, Var()), Num(1)),
          Op(Multiply, Num(0), Fn(Cos, Var()))),
       "sin(x)"},
      {Op(Subtract, Num(0), Op(Divide, Var(), Num(-4))), "x/4"},
  };
  for (const Built& c : cases) {
    EXPECT_EQ(TidyOf(*c.tree), c.tidy);
  }
}

// A tree that holds a number no text gives is written as Print writes it.
TEST(Tidy, NumbersWithoutATextKeepThePlainText) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<Tree> trees;
  trees.push_back(Op(Add, Var(), Num(nan)));
  trees.push_back(Op(Multiply, Num(inf), Fn(Sin, Var())));
  trees.push_back(Op(Power, Var(), Num(-inf)));
  // Coefficients that overflow as they are gathered.
  trees.push_back(Op(Add, Op(Multiply, Num(1e308), Var()),
                     Op(Multiply, Num(1e308), Var())));
  for (const Tree& tree : trees) {
    EXPECT_EQ(TidyOf(*tree), WholeTextOf(*tree));
  }
}

TEST(Tidy, BrokenTreesThrowWhatPrintThrows) {
  struct Broken {
    Tree tree;
    const char* message;
  };
  Broken cases[] = {
      {Op(Add, Var(), NoneNode()), kMsgUnknownType},
      {Op(9, Var(), Var()), kMsgUnknownOperator},
      {Fn(42, Var()), kMsgUnknownFunction},
      {Tree(new ExprNode(Operator, nullptr, nullptr, Add)), kMsgUnknownType},
  };
  for (const Broken& c : cases) {
    try {
      TidyOf(*c.tree);
      ADD_FAILURE() << "no exception for " << c.message;
    } catch (const XMathException& error) {
      EXPECT_STREQ(error.message, c.message);
    }
  }
  Tree deep = Var();
  for (std::size_t k = 0; k < kMaxDepth + 5; ++k) {
    deep = Fn(Sin, std::move(deep));
  }
  try {
    TidyOf(*deep);
    ADD_FAILURE() << "no exception for a tree too deep";
  } catch (const XMathException& error) {
    EXPECT_STREQ(error.message, kMsgTooDeep);
  }
}

// Over the project's inputs and random lines, and their derivatives up to
// the third: the tidy text reads back, and with all digits it has a value
// wherever the tree has one, the same as the tree's (compared in long
// double, with the allowance of test_values::WideAgree).
TEST(Tidy, HasTheTreesValueOnEveryLine) {
  std::vector<std::string> lines = test_lines::LinesOfProjectInputs();
  test_lines::LineGenerator generator(27);
  for (int k = 0; k < 1000; ++k) {
    lines.push_back(generator.Next());
  }
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> point(-4.0, 4.0);
  int texts = 0;
  int points = 0;
  for (const std::string& line : lines) {
    Tree tree;
    try {
      tree = ParseText(line);
    } catch (const XMathException&) {
      continue;
    }
    for (int order = 0; order <= 3 && tree != nullptr; ++order) {
      // Trees whose text is too long to read back, and trees with a number
      // that no text gives (whose tidy text is their Print text), are left
      // out.
      std::string tidy;
      std::string exact;
      bool readable = false;
      std::size_t length = 0;
      try {
        const std::string plain = WholeTextOf(*tree);
        length = plain.size();
        if (length > kMaxTextLength) {
          break;  // and its derivatives are longer still
        }
        if (!test_values::HasNumberWithoutText(*tree)) {
          ParseText(plain);
          tidy = TidyOf(*tree);
          exact = TidyOf(*tree, true);
          readable = true;
        }
      } catch (const XMathException&) {
        // A tree too deep to write, or a text the parser refuses.
      }
      if (readable && exact.size() <= kMaxTextLength) {
        SCOPED_TRACE(line + " (order " + std::to_string(order) + "): " + exact);
        ++texts;
        EXPECT_NO_THROW(ParseText(tidy));
        const Tree back = ParseText(exact);
        for (int k = 0; k < 6; ++k) {
          const double x = point(random);
          double value = 0;
          try {
            value = tree->Evaluate(x);
          } catch (const XMathException&) {
            continue;
          }
          if (!std::isfinite(value)) {
            continue;
          }
          ++points;
          EXPECT_NO_THROW(back->Evaluate(x)) << "x = " << x;
          EXPECT_TRUE(test_values::WideAgree(*tree, *back, x))
              << "x = " << x << ": " << value << " against "
              << back->Evaluate(x);
        }
      }
      // A derivative of a long text is longer than any that reads back.
      if (length > kMaxTextLength / 4) {
        break;
      }
      try {
        tree.reset(tree->Differentiate());
      } catch (const XMathException&) {
        tree.reset();
      }
    }
  }
  // The corpus reaches far: most lines and derivatives have values.
  EXPECT_GT(texts, 3000);
  EXPECT_GT(points, 10000);
}

}  // namespace
