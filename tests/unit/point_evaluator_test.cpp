// The evaluator for many points against ExprNode::Evaluate: at every point,
// the same value bit for bit, or the same exception and the same calls of the
// math-fault hook, on the project's lines, generated lines, their derivatives
// and trees only code can build.
#include "point_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "expr_node.h"
#include "test_lines.h"
#include "test_util.h"

namespace {

using expr_internal::PointEvaluator;
using test_util::Fn;
using test_util::NoneNode;
using test_util::Num;
using test_util::Op;
using test_util::Tree;
using test_util::Var;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Points on both sides of every domain edge, and the special values.
const double kPoints[] = {0.0,    -0.0, 1.0,     -1.0,   0.5,   2.0,
                          -3.5,   10.0, kPi / 2, 1e-320, 1e300, -1e300,
                          0x1p63, kInf, -kInf,   kNan,   -kNan};

// What an evaluation gave: a value's bits, or an exception's message.
struct Outcome {
  bool failed = false;
  std::uint64_t bits = 0;
  std::string message;

  bool operator==(const Outcome&) const = default;
};

std::uint64_t Bits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  return bits;
}

Outcome OutcomeOf(const std::function<double()>& evaluate) {
  Outcome outcome;
  try {
    outcome.bits = Bits(evaluate());
  } catch (const XMathException& error) {
    outcome.failed = true;
    outcome.message = error.message;
  }
  return outcome;
}

std::string Describe(const Outcome& outcome) {
  return outcome.failed ? "throws \"" + outcome.message + "\""
                        : "bits " + std::to_string(outcome.bits);
}

// What the evaluation of a block gave at one point.
Outcome BlockOutcome(double value, PointEvaluator::FaultCode code) {
  Outcome outcome;
  if (code == 0) {
    outcome.bits = Bits(value);
    return outcome;
  }
  outcome.failed = true;
  outcome.message = PointEvaluator::MessageOf(code);
  return outcome;
}

// Every way at every point, one at a time and all in one block; returns
// whether they agreed everywhere.
bool ExpectSameEverywhere(const ExprNode& tree, const std::string& what) {
  const PointEvaluator evaluator(tree);
  PointEvaluator::Workspace workspace = evaluator.MakeWorkspace();
  constexpr std::size_t kCount = std::size(kPoints);
  double values[kCount];
  PointEvaluator::FaultCode faults[kCount];
  evaluator.Evaluate(kPoints, kCount, values, faults);
  bool same = true;
  for (std::size_t k = 0; k < kCount; ++k) {
    const double x = kPoints[k];
    const Outcome expected = OutcomeOf([&] { return tree.Evaluate(x); });
    const Outcome in_block = BlockOutcome(values[k], faults[k]);
    if (in_block != expected || (expected.failed && !std::isnan(values[k]))) {
      ADD_FAILURE() << what << " at x = " << x << ": Evaluate "
                    << Describe(expected) << ", a block " << Describe(in_block);
      same = false;
    }
    const Outcome actual =
        OutcomeOf([&] { return evaluator.ValueAt(x, workspace); });
    double value = 0.0;
    const bool tried = evaluator.TryValueAt(x, workspace, value);
    if (actual != expected || tried == expected.failed ||
        (tried && Bits(value) != expected.bits)) {
      ADD_FAILURE() << what << " at x = " << x << ": Evaluate "
                    << Describe(expected) << ", the evaluator "
                    << Describe(actual)
                    << (tried ? ", TryValueAt gives a value"
                              : ", TryValueAt fails");
      same = false;
    }
  }
  return same;
}

void ExpectSameForLine(const std::string& line) {
  Tree tree;
  try {
    tree.reset(new ExprNode(line.c_str()));
  } catch (const XMathException&) {
    return;
  }
  ExpectSameEverywhere(*tree, line);
  try {
    const Tree derivative(tree->Differentiate());
    ExpectSameEverywhere(*derivative, "the derivative of " + line);
  } catch (const XMathException&) {
    // No derivative to evaluate.
  }
}

TEST(PointEvaluator, AgreesWithEvaluateOnLinesAndTheirDerivatives) {
  const std::vector<std::string> lines = test_lines::LinesOfProjectInputs();
  ASSERT_GT(lines.size(), 200u);
  for (const std::string& line : lines) {
    ExpectSameForLine(line);
  }
  test_lines::LineGenerator generator(77);
  for (int k = 0; k < 500; ++k) {
    ExpectSameForLine(generator.Next());
  }
}

// A tree of `depth` levels: sin(sin(...(x)...)).
Tree NestedSin(std::size_t depth) {
  Tree tree = Var();
  for (std::size_t level = 1; level < depth; ++level) {
    tree = Fn(Sin, std::move(tree));
  }
  return tree;
}

TEST(PointEvaluator, AgreesWithEvaluateOnHandBuiltTrees) {
  const std::vector<std::function<Tree()>> trees = {
      // Codes that are no whole number, or no code at all.
      [] { return Op(3.9, Var(), Op(3.9, Var(), Num(2))); },
      [] { return Op(7, Var(), Num(2)); },
      [] { return Fn(3.5, Var()); },
      [] { return Fn(11, Num(2)); },
      [] { return Op(kNan, Var(), Num(1)); },
      // Nodes of no kind and missing operands, before and after a subtree
      // whose failure depends on x.
      [] { return Op(Add, Fn(Ln, Var()), NoneNode()); },
      [] { return Op(Add, NoneNode(), Fn(Ln, Var())); },
      [] {
        return Op(Multiply, Fn(Lg, Var()),
                  Tree(new ExprNode(Operator, nullptr, nullptr, Add)));
      },
      [] {
        return Op(Add, Var(),
                  Tree(new ExprNode(Function, nullptr, nullptr, Sin)));
      },
      [] { return Tree(new ExprNode(7, nullptr, nullptr, 1)); },
      // NaN operands on either side, -0 beside 0: equal in value, not in
      // bits.
      [] { return Op(Add, Num(kNan), Op(Multiply, Num(-kNan), Var())); },
      [] { return Op(Add, Op(Multiply, Num(-kNan), Var()), Num(kNan)); },
      [] {
        return Op(Divide, Op(Multiply, Num(-0.0), Var()),
                  Op(Add, Num(0.0), Var()));
      },
      // The same subtree many times, failing or not.
      [] {
        return Op(
            Add, Op(Divide, Var(), Fn(Ln, Var())),
            Op(Multiply, Fn(Ln, Var()), Op(Divide, Var(), Fn(Ln, Var()))));
      },
      [] { return Op(Power, Fn(Exp, Var()), Fn(Exp, Var())); },
      // The deepest tree Evaluate walks, and one level more.
      [] { return NestedSin(kMaxDepth); },
      [] { return NestedSin(kMaxDepth + 1); },
      [] { return Op(Add, Fn(Arcsin, Var()), NestedSin(kMaxDepth)); },
  };
  for (std::size_t k = 0; k < trees.size(); ++k) {
    const Tree tree = trees[k]();
    ExpectSameEverywhere(*tree, "hand-built tree " + std::to_string(k));
  }
}

// The derivative of a nested call holds the inner calls at every level; the
// evaluator works each of them out once.
TEST(PointEvaluator, TakesEachDistinctSubtreeOnce) {
  std::string text = "x";
  for (int level = 0; level < 32; ++level) {
    text = "tg(" + text + ")";
  }
  const Tree derivative(test_util::Parse(text.c_str())->Differentiate());
  std::size_t nodes = 0;
  const std::function<void(const ExprNode*)> count = [&](const ExprNode* node) {
    if (node != nullptr) {
      ++nodes;
      count(node->left);
      count(node->right);
    }
  };
  count(derivative.get());
  // 32 factors cos(u)^(-2), u the calls below: some 600 nodes, about 4 * 32
  // distinct subtrees.
  const PointEvaluator evaluator(*derivative);
  EXPECT_GT(nodes, 550u);
  EXPECT_LE(evaluator.StepCount(), 4u * 32u);
  ExpectSameEverywhere(*derivative, "the derivative of 32 nested tg");
}

std::vector<std::string> hook_calls;

void RecordingHook(const char* description) {
  hook_calls.emplace_back(description);
  throw XMathException("hook");
}

TEST(PointEvaluator, CallsTheHookAsEvaluateDoes) {
  SetMathFaultHook(RecordingHook);
  const Tree tree = Op(Add, Fn(Exp, Var()), Op(Power, Var(), Var()));
  const PointEvaluator evaluator(*tree);
  PointEvaluator::Workspace workspace = evaluator.MakeWorkspace();
  for (const double x : {1000.0, 0.0, 1.0}) {
    hook_calls.clear();
    const Outcome expected = OutcomeOf([&] { return tree->Evaluate(x); });
    const std::vector<std::string> expected_calls = hook_calls;
    hook_calls.clear();
    const Outcome actual =
        OutcomeOf([&] { return evaluator.ValueAt(x, workspace); });
    EXPECT_EQ(actual, expected) << "x = " << x;
    EXPECT_EQ(hook_calls, expected_calls) << "x = " << x;
    hook_calls.clear();
    double value = 0.0;
    EXPECT_EQ(evaluator.TryValueAt(x, workspace, value), !expected.failed);
    EXPECT_TRUE(hook_calls.empty()) << "TryValueAt called the hook";
  }
  SetMathFaultHook(nullptr);
}

// Many blocks over many threads, the input array given as the output: the
// values and faults of one point at a time, in every mode of threads.
TEST(PointEvaluator, SharesBlocksAmongThreads) {
  const Tree tree = test_util::Parse("ln(x)*sin(x)^2+x/(x-3)+(x-1)^0.5");
  const PointEvaluator evaluator(*tree);
  std::vector<double> xs(300'001);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    xs[i] = -2.0 + 1e-5 * static_cast<double>(i);
  }
  xs[12345] = 3.0;
  std::vector<double> expected(xs.size());
  std::vector<PointEvaluator::FaultCode> expected_faults(xs.size());
  evaluator.Evaluate(xs.data(), xs.size(), expected.data(),
                     expected_faults.data());
  PointEvaluator::Workspace workspace = evaluator.MakeWorkspace();
  for (std::size_t i = 0; i < xs.size(); i += 97) {
    EXPECT_EQ(BlockOutcome(expected[i], expected_faults[i]),
              OutcomeOf([&] { return evaluator.ValueAt(xs[i], workspace); }))
        << "x = " << xs[i];
  }
  EXPECT_EQ(BlockOutcome(expected[12345], expected_faults[12345]),
            OutcomeOf([&] { return tree->Evaluate(3.0); }));
  EXPECT_NE(expected_faults[12345], 0);
  for (const unsigned threads : {2U, 7U, 64U}) {
    std::vector<double> values = xs;
    std::vector<PointEvaluator::FaultCode> faults(xs.size());
    evaluator.Evaluate(values.data(), values.size(), values.data(),
                       faults.data(), expr_internal::ExactMath(), threads);
    EXPECT_EQ(faults, expected_faults) << threads << " threads";
    EXPECT_EQ(0, std::memcmp(values.data(), expected.data(),
                             values.size() * sizeof(double)))
        << threads << " threads";
  }
}

TEST(PointEvaluator, KeepsNothingOfTheTreeAndTakesAnyWorkspace) {
  Tree tree = test_util::Parse("x^2+sin(x)");
  const PointEvaluator evaluator(*tree);
  const double expected = tree->Evaluate(0.5);
  tree.reset();
  PointEvaluator::Workspace too_small;
  EXPECT_EQ(Bits(evaluator.ValueAt(0.5, too_small)), Bits(expected));
  PointEvaluator::Workspace too_large(1000, 7.0);
  EXPECT_EQ(Bits(evaluator.ValueAt(0.5, too_large)), Bits(expected));
}

}  // namespace
