// The library's engine against the rule-literal reference: for every line of
// the end-to-end inputs, the fuzz seeds and a seeded set of generated lines,
// the parsed tree, the derivative and each pass on the unsimplified tree must
// be the same trees, bit for bit, or fail with the same message. Hand-built
// trees with odd codes, None nodes and NaNs are compared the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "expr_node.h"
#include "reference.h"
#include "test_lines.h"
#include "test_util.h"

namespace {

using reference::SameTree;
using test_lines::LineGenerator;
using test_lines::LinesOfProjectInputs;
using test_util::Fn;
using test_util::Num;
using test_util::Op;
using test_util::Tree;
using test_util::Var;

// Work allowed to the reference per line: enough for all but the few lines
// whose derivative it takes seconds to simplify.
constexpr long kReferenceBudget = 150'000;

// What an operation gave: a tree, or the message it failed with.
struct Outcome {
  Tree tree;
  std::string error;
};

Outcome Run(const std::function<Tree()>& operation) {
  Outcome outcome;
  try {
    outcome.tree = operation();
  } catch (const XMathException& error) {
    outcome.error = error.message;
  }
  return outcome;
}

// Compares the two outcomes; false when the reference ran out of budget.
bool ExpectSameOutcome(const std::function<Tree()>& engine,
                       const std::function<Tree()>& rules,
                       const std::string& what) {
  const Outcome expected = [&] {
    reference::SetBudget(kReferenceBudget);
    try {
      Outcome result = Run(rules);
      reference::SetBudget(-1);
      return result;
    } catch (const reference::BudgetExceeded&) {
      reference::SetBudget(-1);
      return Outcome{nullptr, "budget"};
    }
  }();
  if (expected.error == "budget") {
    return false;
  }
  const Outcome actual = Run(engine);
  EXPECT_EQ(actual.error, expected.error) << what;
  if (expected.tree != nullptr && actual.tree != nullptr) {
    EXPECT_TRUE(SameTree(actual.tree.get(), expected.tree.get()))
        << what << "\n  engine:    " << test_util::PrefixForm(actual.tree.get())
        << "\n  reference: " << test_util::PrefixForm(expected.tree.get());
  }
  return true;
}

Tree ParseRaw(const std::string& text) {
  const test_util::SimplifyEnabledScope off(0);
  return Tree(new ExprNode(text.c_str()));
}

Tree Copy(const ExprNode* tree) { return Tree(new ExprNode(tree)); }

// Each pass and the whole simplification of a copy of the tree; false when
// the reference gave up on any.
bool ComparePasses(const ExprNode* tree, const std::string& what) {
  using Pass = ExprNode* (ExprNode::*)();
  const std::pair<Pass, void (*)(ExprNode*)> passes[] = {
      {&ExprNode::Simplify, reference::Simplify},
      {&ExprNode::Normalize, reference::Normalize},
      {&ExprNode::FoldConstants, reference::FoldConstants},
      {&ExprNode::CombineTerms, reference::CombineTerms},
      {&ExprNode::Denormalize, reference::Denormalize},
  };
  bool complete = true;
  for (const auto& pass : passes) {
    complete &= ExpectSameOutcome(
        [&] {
          Tree copy = Copy(tree);
          ((*copy).*pass.first)();
          return copy;
        },
        [&] {
          Tree copy = Copy(tree);
          pass.second(copy.get());
          return copy;
        },
        "a pass on " + what);
  }
  return complete;
}

// Every comparison for one text; false when the reference gave up on any.
bool CompareLine(const std::string& text) {
  bool complete = ExpectSameOutcome(
      [&] { return Tree(new ExprNode(text.c_str())); },
      [&] { return reference::Parse(text.c_str()); }, "parse of " + text);
  Tree parsed;
  try {
    parsed.reset(new ExprNode(text.c_str()));
  } catch (const XMathException&) {
    return complete;
  }
  complete &=
      ExpectSameOutcome([&] { return Tree(parsed->Differentiate()); },
                        [&] { return reference::Differentiate(parsed.get()); },
                        "derivative of " + text);

  const Tree raw = ParseRaw(text);
  return ComparePasses(raw.get(), "the unsimplified tree of " + text) &&
         complete;
}

TEST(EngineAgainstReference, ProjectInputs) {
  const std::vector<std::string> lines = LinesOfProjectInputs();
  ASSERT_GT(lines.size(), 200u);
  int compared = 0;
  for (const std::string& line : lines) {
    compared += CompareLine(line) ? 1 : 0;
  }
  EXPECT_GE(compared * 10, static_cast<int>(lines.size()) * 9);
}

TEST(EngineAgainstReference, GeneratedLines) {
  LineGenerator generator(20261222);
  int compared = 0;
  constexpr int kLines = 500;
  for (int k = 0; k < kLines; ++k) {
    compared += CompareLine(generator.Next()) ? 1 : 0;
  }
  EXPECT_GE(compared * 10, kLines * 9);
  std::printf("%d of %d lines compared in full\n", compared, kLines);
}

// Chains whose parts were combined before: a clean left chain that a later
// term merges into or leaves alone, a clean chain inside that an earlier
// entry takes a term from, chains long enough for the indexed merge, and
// lines that meet the chains an earlier line left clean.
TEST(EngineAgainstReference, ChainsOverCleanChains) {
  const char* const lines[] = {
      "x + y + z + x",
      "x + y + z + w",
      "sin(x) + x + cos(x) + x^2 + cos(x)",
      "sin(x) * x * cos(x) * (x + 1) * cos(x)",
      "x + (x + y)",
      "sin(x) + (y + sin(x)) + (y + z)",
      "2*x + 3*y + 4*x*y + x + y",
      "x*y + y*x + x*y*x",
      "x^2 * (x * y) * y^3",
      "x * y * z * x * (y * z)",
      "(x + 1) * (x + 2) * (x + 1)",
      "x - y - z + y",
      "x / y / z * y",
      "sin(x)+cos(x)+tg(x)+ln(x)+exp(x)+sqrt(x)+abs(x)+arcsin(x)+"
      "arccos(x)+arctg(x)+lg(x)+x^2+x^3+x^4+x^5+x^6+x^7+sin(x)",
      "sin(x)*cos(x)*tg(x)*ln(x)*exp(x)*sqrt(x)*abs(x)*arcsin(x)*arccos(x)*"
      "arctg(x)*lg(x)*(x+1)*(x+2)*(x+3)*(x+4)*(x+5)*(x+6)*cos(x)",
      "(sin(x)+cos(x)+tg(x)+ln(x)+exp(x)+sqrt(x)+abs(x)+arcsin(x)+arccos(x)+"
      "arctg(x)+lg(x)+x^2+x^3+x^4+x^5+x^6+x^7)*2 + x^3",
  };
  for (const char* line : lines) {
    EXPECT_TRUE(CompareLine(line)) << line;
  }
  // The same again, now that the engine has seen every part.
  for (const char* line : lines) {
    EXPECT_TRUE(CompareLine(line)) << line;
  }
}

// Long chains over the chain kept from the level before: terms after it that
// a kept entry takes in, one after another or not at all once it has changed
// (x*sin(x) takes x*cos(x), and then tg(x)*sin(x) no longer), in sums and in
// products; and runs of -x after a constant that fails to evaluate, whose
// chains are met again, clean, at every level.
TEST(EngineAgainstReference, LongChainsOverTheKeptChain) {
  const std::string terms =
      "cos(x)+tg(x)+ln(x)+exp(x)+arcsin(x)+arccos(x)+arctg(x)+lg(x)+x^2+x^3+"
      "x^4+x^5+x^6+x^7+x^8";
  const std::string factors =
      "sin(x)*cos(x)*tg(x)*ln(x)*exp(x)*arcsin(x)*arccos(x)*arctg(x)*lg(x)*"
      "(x+1)*(x+2)*(x+3)*(x+4)*(x+5)*(x+6)*(x+7)";
  const std::string lines[] = {
      "x*sin(x)+" + terms + "+(x*cos(x)+tg(x)*sin(x))",
      "x*sin(x)+" + terms + "+(2*x^3+lg(x)*5)",
      "x*sin(x)+" + terms + "+2*cos(x)+cos(x)*3+x^7",
      "x*sin(x)+" + terms + "+(x^9+x^10)+x^9",
      factors + "*(sin(x)*cos(x)^2)",
      factors + "*(x+8)*(x+1)^3*ln(x)^x",
      "x/0-x-x-x-x-x",
      "ln(0)*x+sin(x)+" + terms + "-x-x-x-x-x-x",
      "cos(x)-ln(00/(-1))*x-tg(x)-(1/x)-x-x-x-x",
  };
  for (const std::string& line : lines) {
    EXPECT_TRUE(CompareLine(line)) << line;
  }
}

// Chains whose combination is known from their shape, each met again by
// the level above: a number before one term, before a wrapper, before a
// clean chain (short, and long enough for the indexed merge), a coefficient
// written back as a subtraction (c * (d * R) once normalized), and shapes
// left to the chain rule: the coefficient on the right, a wrapper over 1,
// constants that fail to evaluate, -0 and a product of two numbers that is
// 1.
TEST(EngineAgainstReference, ChainsKnownByTheirShape) {
  const char* const lines[] = {
      "(3+sin(x))*x",
      "(2*x^3)^2+x",
      "(2+sin(x)+cos(x))*x^2",
      "(2*(sin(x)*cos(x)*x))/x",
      "(x-2*sin(x))*cos(x)",
      "ln(x-3*x^2*sin(x))",
      "(0.5*x-0.25*sin(x)*cos(x))/x",
      ("(4+x+x^2+x^3+x^4+x^5+x^6+x^7+x^8+x^9+x^10+x^11+x^12+x^13+x^14+x^15+"
       "x^16+x^17)*x"),
      "(x^2*2)*x+x",
      "sin(x)^1*2+x",
      "(ln(0-1)+x)*x+ln(0-1)*x",
      "(-0+sin(x))*x-0*x",
      "(0.5*(2*x))*x-(x-0.5*(2*sin(x)))",
      "x-2*x^2-3*x^3-4*x^4-5*x^5",
  };
  for (const char* line : lines) {
    EXPECT_TRUE(CompareLine(line)) << line;
  }
}

// Chains whose operands, numbers and clean chains are collected in one pass:
// clean chains first (after numbers or not), in the middle and last, of 8, 9,
// 16 and 17 operands (either side of where a clean chain's count is kept and
// of the indexed merge), numbers on both sides of them, constants that fail
// to evaluate among them, and each merge rule of a sum after a clean chain.
TEST(EngineAgainstReference, ChainsCollectedInOnePass) {
  const std::string eight =
      "sin(x)+cos(x)+tg(x)+ln(x)+exp(x)+arctg(x)+lg(x)+x^2";
  const std::string sixteen =
      eight + "+x^3+x^4+x^5+x^6+x^7+x^8+arcsin(x)+arccos(x)";
  const std::string eight_factors =
      "sin(x)*cos(x)*tg(x)*ln(x)*exp(x)*arctg(x)*lg(x)*(x+1)";
  const std::string lines[] = {
      "2+(sin(x)+cos(x))+3",
      "(sin(x)+cos(x))+x+(tg(x)+ln(x))+x",
      "x+(sin(x)+cos(x))+(tg(x)+sin(x))+2",
      "x+(" + eight + ")",
      "x+(" + eight + "+x^3)+1",
      "1+(" + sixteen + ")+x+2",
      "(" + sixteen + "+x^9)+(x+sin(x))",
      "2*(sin(x)*cos(x))*0.5*x",
      "x*(" + eight_factors + ")*x^2*(ln(x)*exp(x))",
      "3*(" + eight_factors + "*(x+2))*cos(x)*0.5",
      "0/0+x+1+0/0+x",
      "1+(x+0/0)+2+(x+ln(0))+x",
      "ln(0)*x*2*ln(0)*x",
      "(sin(x)+ln(x))+sin(x)*cos(x)+sin(x)*tg(x)",
      "(sin(x)+ln(x))+sin(x)*cos(x)+tg(x)*sin(x)",
      "(sin(x)+ln(x))+sin(x)*cos(x)+cos(x)*tg(x)",
      "(sin(x)+ln(x))+sin(x)*cos(x)+tg(x)*cos(x)",
      "x*1+(1*x+sin(x)*1)+2*x*1",
      "x^2*(sin(x)*x)*x^3*(cos(x)*sin(x)^2)",
  };
  for (const std::string& line : lines) {
    EXPECT_TRUE(CompareLine(line)) << line;
  }
  // Again, over the clean and kept chains the first round left.
  for (const std::string& line : lines) {
    EXPECT_TRUE(CompareLine(line)) << line;
  }
}

// Trees only code can build: codes that are no whole number or none at all,
// nodes of kind None or of no kind, NaN and -0 values, missing children.
TEST(EngineAgainstReference, HandBuiltTrees) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<std::function<Tree()>> trees = {
      [] { return Op(3.9, Var(), Op(3.9, Var(), Num(2))); },
      [] { return Op(1.5, Op(1.5, Var(), Var()), Num(2)); },
      [] { return Op(5.5, Op(5, Var(), Num(2)), Num(3)); },
      [] { return Op(2.5, Var(), Num(1)); },
      [] { return Op(4.5, Var(), Num(0)); },
      [] { return Op(7, Var(), Num(2)); },
      [] { return Op(0, Num(1), Num(2)); },
      [&] { return Op(Add, Var(), Op(Add, test_util::NoneNode(), Var())); },
      [&] {
        return Op(Multiply, test_util::NoneNode(),
                  Op(Multiply, test_util::NoneNode(), Var()));
      },
      [&] { return Op(Add, Num(nan), Op(Add, Var(), Num(nan))); },
      [&] {
        return Op(Add, Op(Multiply, Num(nan), Var()),
                  Op(Multiply, Num(nan), Var()));
      },
      [] {
        return Op(Add, Op(Multiply, Num(-0.0), Var()),
                  Op(Multiply, Num(0.0), Var()));
      },
      [] { return Op(Add, Var(), Op(Subtract, Num(-0.0), Var())); },
      [] { return Fn(3.5, Var()); },
      [] { return Fn(11, Num(2)); },
      [] { return Fn(Abs, Op(Add, Var(), Var())); },
      [] { return Tree(new ExprNode(7, nullptr, nullptr, 1)); },
  };
  for (std::size_t k = 0; k < trees.size(); ++k) {
    const Tree tree = trees[k]();
    const std::string what = "hand-built tree " + std::to_string(k) + ": " +
                             test_util::PrefixForm(tree.get());
    EXPECT_TRUE(ExpectSameOutcome(
        [&] { return Tree(tree->Differentiate()); },
        [&] { return reference::Differentiate(tree.get()); }, what));
    EXPECT_TRUE(ComparePasses(tree.get(), what));
  }
}

}  // namespace
