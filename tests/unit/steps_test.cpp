// The working of a derivative: the rules named, the marks of the
// derivatives not yet taken in text and LaTeX, the errors of
// differentiation, and the check of every step over the project's inputs
// and random lines.
#include "steps.h"

#include <random>
#include <string>
#include <vector>

#include "latex.h"
#include "steps_check.h"
#include "test_lines.h"
#include "test_util.h"

namespace {

using test_util::Parse;

std::vector<std::string> Rules(const char* text) {
  std::vector<std::string> rules;
  for (const auto& step : symdiff::DerivationSteps(*Parse(text))) {
    rules.push_back(step.rule);
  }
  return rules;
}

TEST(DerivationSteps, NameEachRule) {
  const struct {
    const char* text;
    std::vector<std::string> rules;
  } cases[] = {
      {"7", {"constant"}},
      {"x", {"variable"}},
      {"sin(x)", {"sine", "simplification"}},
      {"ln(x^2+1)",
       {"chain rule with natural logarithm", "sum",
        "power with a constant exponent", "simplification", "simplification",
        "simplification"}},
      {"x*sin(x)", {"product", "sine", "simplification", "simplification"}},
      {"3*x^2",
       {"constant factor", "power with a constant exponent", "simplification",
        "simplification"}},
      {"2^x", {"exponential with a constant base", "simplification"}},
      {"x^x", {"power with a variable exponent", "simplification"}},
      {"arctg(x)-exp(x)",
       {"difference", "arctangent", "simplification", "exponential",
        "simplification"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Rules(c.text), c.rules);
  }
}

// A derivative met twice is taken once, in both places; its part is the
// expression whose derivative the rule takes, at the depth it lies.
TEST(DerivationSteps, MarkTheDerivativesNotYetTaken) {
  const auto steps = symdiff::DerivationSteps(*Parse("sin(x)*sin(x)+x"));
  ASSERT_GE(steps.size(), 3U);
  EXPECT_EQ(steps[0].before, "d/dx(sin(x)^2+x)");
  EXPECT_EQ(steps[0].before_latex,
            R"(\frac{d}{dx}\left(\sin\left(x\right)^{2}+x\right))");
  EXPECT_EQ(steps[0].after, "d/dx(sin(x)^2)+1");
  EXPECT_EQ(steps[0].part, "sin(x)^2+x");
  EXPECT_EQ(steps[0].depth, 0);
  EXPECT_EQ(steps[1].part_latex, R"(\sin\left(x\right)^{2})");
  EXPECT_EQ(steps[1].depth, 1);
  int sine_rules = 0;
  for (const auto& step : steps) {
    sine_rules += step.rule == "sine" ? 1 : 0;
  }
  EXPECT_EQ(sine_rules, 1);

  // The power rule takes the derivative of sin(x) twice, as base and as
  // exponent: one step takes both.
  const auto twice = symdiff::DerivationSteps(*Parse("sin(x)^sin(x)"));
  ASSERT_GE(twice.size(), 2U);
  EXPECT_EQ(twice[1].rule, "sine");
  EXPECT_NE(twice[0].after.find("d/dx(sin(x))*ln(sin(x))"), std::string::npos)
      << twice[0].after;
  EXPECT_NE(twice[0].after.find("d/dx(sin(x))/sin(x)"), std::string::npos);
  EXPECT_EQ(twice[1].after.find("d/dx("), std::string::npos);
}

// The last step's LaTeX is the derivative's; with simplification off the
// rules' results stand as they are built.
TEST(DerivationSteps, EndAtTheDerivative) {
  for (const int simplify : {1, 0}) {
    for (const char* text : {"x^2*sin(x)", "tg(x)/x", "lg(x)^x", "arcsin(x)"}) {
      SCOPED_TRACE(std::string(text) + (simplify ? "" : " unsimplified"));
      const auto tree = Parse(text, simplify != 0);
      const test_util::SimplifyEnabledScope scope(simplify);
      const std::unique_ptr<ExprNode> derivative(tree->Differentiate());
      const auto steps = symdiff::DerivationSteps(*tree);
      ASSERT_FALSE(steps.empty());
      EXPECT_EQ(steps.back().after_latex, LatexOf(*derivative));
      char buffer[4096] = "";
      EXPECT_EQ(steps.back().after, derivative->Print(buffer, sizeof(buffer)));
      for (const auto& step : steps) {
        if (!simplify) {
          EXPECT_NE(step.rule, "simplification");
        }
      }
    }
  }
}

TEST(DerivationSteps, FailAsTheDerivativeFails) {
  for (const char* text : {"abs(x)", "x+abs(x^2)", "sin(abs(x))*x"}) {
    SCOPED_TRACE(text);
    const auto tree = Parse(text);
    std::string expected;
    try {
      std::unique_ptr<ExprNode>(tree->Differentiate());
    } catch (const XMathException& error) {
      expected = error.message;
    }
    ASSERT_FALSE(expected.empty());
    try {
      symdiff::DerivationSteps(*tree);
      ADD_FAILURE() << "no exception";
    } catch (const XMathException& error) {
      EXPECT_EQ(std::string(error.message), expected);
    }
  }
}

// Every line the program differentiates: the steps join up, start at the
// expression and end at the printed derivative, and each keeps the value of
// the derivative it rewrites at random points.
TEST(DerivationSteps, KeepTheDerivativeOnEveryLine) {
  std::vector<std::string> lines = test_lines::LinesOfProjectInputs();
  test_lines::LineGenerator generator(2812);
  for (int k = 0; k < 400; ++k) {
    lines.push_back(generator.Next());
  }
  std::mt19937 random(28);
  std::uniform_real_distribution<double> point(-3.0, 3.0);
  std::size_t compared = 0;
  std::size_t lines_compared = 0;
  for (const std::string& line : lines) {
    const std::vector<double> xs = {point(random), point(random),
                                    point(random)};
    const steps_check::Outcome outcome = steps_check::Check(line, xs);
    for (const std::string& fault : outcome.faults) {
      ADD_FAILURE() << fault;
    }
    compared += outcome.compared;
    lines_compared += outcome.compared > 0 ? 1 : 0;
  }
  // The check must have reached most lines, not skipped them.
  EXPECT_GT(lines_compared, lines.size() / 4);
  RecordProperty("steps_compared", std::to_string(compared));
  RecordProperty("lines_compared", std::to_string(lines_compared));
}

}  // namespace
