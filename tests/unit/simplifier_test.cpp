// The four simplification passes, each run on its own, and term combination
// on the normalised, folded trees it receives from the passes before it.
#include <memory>
#include <string>
#include <vector>

#include "test_util.h"

namespace {

using test_util::Parse;
using test_util::PrefixForm;
using test_util::Tree;

using test_util::SimplifyEnabledScope;

// The tree of `text` as pass 3 receives it: parsed without simplification,
// then normalised and folded. This is how negative numbers such as -1 become
// single Number nodes.
Tree NormalizedAndFolded(const char* text) {
  Tree tree = Parse(text, false);
  tree->Normalize();
  tree->FoldConstants();
  return tree;
}

struct PassCase {
  const char* input;
  const char* expected;
};

// ---------------------------------------------------------------------------
// Pass 1: subtraction and division disappear; everything else stays.

TEST(SimplifierNormalize, RemovesSubtractionAndDivision) {
  const PassCase cases[] = {
      {"x-sin(x)", "[+ x [* -1 [sin x]]]"},
      {"x/sin(x)", "[* x [^ [sin x] -1]]"},
      {"0-x", "[+ 0 [* -1 x]]"},  // the negation form is a sum again
      {"1/x", "[* 1 [^ x -1]]"},
      // children first, inside function arguments too
      {"(x-1)/(x-2)", "[* [+ x [* -1 1]] [^ [+ x [* -1 2]] -1]]"},
      {"ln(x/2)", "[ln [* x [^ 2 -1]]]"},
      {"x-(x-1)", "[+ x [* -1 [+ x [* -1 1]]]]"},
      // +, * and ^ are left alone, with no folding of 0 or 1
      {"(x+0)*(1^x)", "[* [+ x 0] [^ 1 x]]"},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.input);
    Tree tree = Parse(c.input, false);
    ExprNode* root = tree.get();
    EXPECT_EQ(tree->Normalize(), root);
    EXPECT_EQ(PrefixForm(tree.get()), c.expected);
  }
}

// The pass rewrites the tree in place: the caller's root stays the root, and
// the nodes it dropped are freed (LeakSanitizer sees any that are not).
TEST(SimplifierNormalize, KeepsTheRootAndItsOperands) {
  Tree tree = Parse("sin(x)-ln(x)", false);
  ExprNode* root = tree.get();
  EXPECT_EQ(tree->Normalize(), root);
  EXPECT_EQ(PrefixForm(tree.get()), "[+ [sin x] [* -1 [ln x]]]");
}

// ---------------------------------------------------------------------------
// Pass 2: the 0 and 1 table, whole constant subtrees, and folding failures.

TEST(SimplifierFoldConstants, AppliesEveryRowOfTheZeroAndOneTable) {
  const PassCase cases[] = {
      // constant on the left
      {"0+x^2", "[^ x 2]"},
      {"0*sin(x)", "0"},
      {"0^x", "0"},
      {"1*sin(x)", "[sin x]"},
      {"1^x", "1"},
      {"1+x", "[+ 1 x]"},
      // constant on the right
      {"sin(x)+0", "[sin x]"},
      {"x*0", "0"},
      {"x^0", "1"},
      {"x+1", "[+ x 1]"},
      {"sin(x)*1", "[sin x]"},
      {"(x+2)^1", "[+ x 2]"},
      // other constants leave the node alone
      {"2*x", "[* 2 x]"},
      {"x^2", "[^ x 2]"},
      {"x+2", "[+ x 2]"},
      {"0.5^x", "[^ 0.5 x]"},
      // the constant operand is evaluated first, so any subtree worth 0 or 1
      // counts
      {"sin(0)*x", "0"},
      {"cos(0)*x", "x"},
      {"x^(2^0)", "x"},
      {"(3*0)+x*x", "[* x x]"},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.input);
    Tree tree = Parse(c.input, false);
    ExprNode* root = tree.get();
    EXPECT_EQ(tree->FoldConstants(), root);
    EXPECT_EQ(PrefixForm(tree.get()), c.expected);
  }
}

TEST(SimplifierFoldConstants, EvaluatesWholeConstantSubtrees) {
  const PassCase cases[] = {
      {"2^3", "8"},
      {"sin(0)", "0"},
      {"ln(1)", "0"},
      {"x*(2^3)", "[* x 8]"},
      {"sin(2*0)+x", "x"},
      {"exp(0)*(2^3)*x", "[* 8 x]"},  // 1 * 8 is evaluated as a whole
      {"sin(x)^(1+1)", "[^ [sin x] 2]"},
      {"sin(x+1*2)", "[sin [+ x 2]]"},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.input);
    Tree tree = Parse(c.input, false);
    tree->FoldConstants();
    EXPECT_EQ(PrefixForm(tree.get()), c.expected);
  }
}

TEST(SimplifierFoldConstants, KeepsSubtreesWhoseEvaluationFails) {
  // Normalised first, so that -1 is a single Number, as the pass meets it.
  const PassCase cases[] = {
      // 0^(-1) fails, and so does the product around it: both stay, and the
      // 1 * R row does not apply, since both operands are constant
      {"1/0", "[* 1 [^ 0 -1]]"},
      {"ln(0-1)", "[ln -1]"},
      // constant ancestors fail in turn and stay too; the children that
      // can be folded still are
      {"ln(0-1)*(2^3)", "[* [ln -1] 8]"},
      {"sin(ln(0-1))", "[sin [ln -1]]"},
      {"ln(0-1)*2+x", "[+ [* [ln -1] 2] x]"},
      {"x*arcsin(2)", "[* x [arcsin 2]]"},
      // 0^0 fails inside the math library
      {"(0^0)*x", "[* [^ 0 0] x]"},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.input);
    Tree tree = NormalizedAndFolded(c.input);
    EXPECT_EQ(PrefixForm(tree.get()), c.expected);
  }
}

// ---------------------------------------------------------------------------
// Pass 4: negative coefficients on the left of a product become subtraction.

TEST(SimplifierDenormalize, WritesNegativeCoefficientsAsSubtraction) {
  const struct {
    const char* input;
    const char* received;
    const char* expected;
  } cases[] = {
      {"(-3)*x", "[* -3 x]", "[- 0 [* 3 x]]"},
      {"(-1)*x", "[* -1 x]", "[- 0 x]"},
      {"(-0.5)*sin(x)", "[* -0.5 [sin x]]", "[- 0 [* 0.5 [sin x]]]"},
      {"5+((-1)*x)", "[+ 5 [* -1 x]]", "[- 5 x]"},
      {"5+((-2)*x)", "[+ 5 [* -2 x]]", "[- 5 [* 2 x]]"},
      {"x+((-1)*sin(x))", "[+ x [* -1 [sin x]]]", "[- x [sin x]]"},
      {"sin((-2)*x)", "[sin [* -2 x]]", "[sin [- 0 [* 2 x]]]"},
      // only a coefficient on the left of a product is examined
      {"x*(-3)", "[* x -3]", "[* x -3]"},
      // a negative left operand of a sum is no negation form
      {"(-1)+x", "[+ -1 x]", "[+ -1 x]"},
      // a negated term on the left of a sum stays in negation form
      {"((-1)*x)+5", "[+ [* -1 x] 5]", "[+ [- 0 x] 5]"},
      // a positive coefficient and a plain difference are not touched
      {"3*x", "[* 3 x]", "[* 3 x]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    Tree tree = NormalizedAndFolded(c.input);
    ASSERT_EQ(PrefixForm(tree.get()), c.received);
    ExprNode* root = tree.get();
    EXPECT_EQ(tree->Denormalize(), root);
    EXPECT_EQ(PrefixForm(tree.get()), c.expected);
  }
}

TEST(SimplifierDenormalize, NeedsANegativeCoefficientOrAZeroMinuend) {
  // L + (c - R) with c not 0 is no negation form.
  Tree tree = Parse("x+(2-x)", false);
  tree->Denormalize();
  EXPECT_EQ(PrefixForm(tree.get()), "[+ x [- 2 x]]");

  Tree negation = Parse("x+(0-sin(x))", false);
  negation->Denormalize();
  EXPECT_EQ(PrefixForm(negation.get()), "[- x [sin x]]");

  // A zero coefficient is not negative.
  Tree zero = Parse("0*x", false);
  zero->Denormalize();
  EXPECT_EQ(PrefixForm(zero.get()), "[* 0 x]");
}

// ---------------------------------------------------------------------------
// Pass 3: term combination on the trees that passes 1 and 2 hand it.

TEST(TermCombination, WorkedExamples) {
  const struct {
    const char* input;
    const char* received;  // after Normalize and FoldConstants
    const char* expected;
  } cases[] = {
      {"x+x", "[+ x x]", "[* x 2]"},
      {"(2*x)+x", "[+ [* 2 x] x]", "[* 3 x]"},
      {"x+(2*x)", "[+ x [* 2 x]]", "[* x 3]"},
      {"x+((-1)*x)", "[+ x [* -1 x]]", "0"},
      {"(3*x)+((-1)*x)", "[+ [* 3 x] [* -1 x]]", "[* 2 x]"},
      {"((x+1)+x)+2", "[+ [+ [+ x 1] x] 2]", "[+ 3 [* 2 x]]"},
      {"x+(-1)", "[+ x -1]", "[+ -1 x]"},
      {"(x+((-1)*x))+2", "[+ [+ x [* -1 x]] 2]", "2"},
      {"(x*sin(x))+(x*cos(x))", "[+ [* x [sin x]] [* x [cos x]]]",
       "[* x [+ [sin x] [cos x]]]"},
      {"(sin(x)*x)+(cos(x)*x)", "[+ [* [sin x] x] [* [cos x] x]]",
       "[* [+ [sin x] [cos x]] x]"},
      // rules 2 and 3 both apply; rule 2 comes first
      {"(x*sin(x))+(sin(x)*x)", "[+ [* x [sin x]] [* [sin x] x]]",
       "[* x [* [sin x] 2]]"},
      {"(2*x)+(2*sin(x))", "[+ [* 2 x] [* 2 [sin x]]]", "[* 2 [+ x [sin x]]]"},
      {"(x^2)+(3*(x^2))", "[+ [^ x 2] [* 3 [^ x 2]]]", "[* [^ x 2] 4]"},
      {"((2*x)*sin(x))+((3*x)*sin(x))",
       "[+ [* [* 2 x] [sin x]] [* [* 3 x] [sin x]]]", "[* 5 [* x [sin x]]]"},
      // no merge: the parts 2 and x * sin(x) against x and sin(x)
      {"((x*sin(x))*2)+(x*sin(x))", "[+ [* [* x [sin x]] 2] [* x [sin x]]]",
       "[+ [* 2 [* x [sin x]]] [* x [sin x]]]"},
      {"((x+sin(x))+x)+sin(x)", "[+ [+ [+ x [sin x]] x] [sin x]]",
       "[+ [* x 2] [* 2 [sin x]]]"},
      {"(((1+x)+sin(x))+x)+sin(x)", "[+ [+ [+ [+ 1 x] [sin x]] x] [sin x]]",
       "[+ 1 [* 2 [+ x [sin x]]]]"},
      {"(x*3)+(x*3)", "[+ [* x 3] [* x 3]]", "[* 3 [* x 2]]"},
      {"x*x", "[* x x]", "[^ x 2]"},
      {"(x*x)*x", "[* [* x x] x]", "[^ x 3]"},
      {"(2*x)*3", "[* [* 2 x] 3]", "[* 6 x]"},
      {"(x^2)*x", "[* [^ x 2] x]", "[^ x 3]"},
      {"x*(x^2)", "[* x [^ x 2]]", "[^ x 3]"},
      {"x*(x^(-1))", "[* x [^ x -1]]", "1"},
      {"(x^x)*x", "[* [^ x x] x]", "[^ x [+ 1 x]]"},
      {"(2^x)*(2^x)", "[* [^ 2 x] [^ 2 x]]", "[^ 2 [* x 2]]"},
      {"(1+x)*(1+x)", "[* [+ 1 x] [+ 1 x]]", "[^ [+ 1 x] 2]"},
      // no merge: x is not like 1 + x
      {"x*(1+x)", "[* x [+ 1 x]]", "[* x [+ 1 x]]"},
      {"((x*0.5)*x)*2", "[* [* [* x 0.5] x] 2]", "[^ x 2]"},
      {"(x*sin(x))*(x*sin(x))", "[* [* x [sin x]] [* x [sin x]]]",
       "[* [^ x 2] [^ [sin x] 2]]"},
      {"(x^2)^3", "[^ [^ x 2] 3]", "[^ x 6]"},
      {"(x^2)^0.5", "[^ [^ x 2] 0.5]", "x"},
      {"(x^2)^x", "[^ [^ x 2] x]", "[^ x [* 2 x]]"},
      {"((x^2)^3)^x", "[^ [^ [^ x 2] 3] x]", "[^ x [* 6 x]]"},
      {"sin(x+x)", "[sin [+ x x]]", "[sin [* x 2]]"},
      // the collapse of a chain whose operands are all numbers
      {"(x*(x^(-1)))*3", "[* [* x [^ x -1]] 3]", "3"},
      // the intermediate steps of the trace of ((x + 1) + x) + 2
      {"x+1", "[+ x 1]", "[+ 1 x]"},
      {"(1+x)+x", "[+ [+ 1 x] x]", "[+ 1 [* 2 x]]"},
      {"x*2", "[* x 2]", "[* 2 x]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    Tree tree = NormalizedAndFolded(c.input);
    ASSERT_EQ(PrefixForm(tree.get()), c.received);
    ExprNode* root = tree.get();
    EXPECT_EQ(tree->CombineTerms(), root);
    EXPECT_EQ(PrefixForm(tree.get()), c.expected);
    // pass 4 has nothing left to do on any of these results
    tree->Denormalize();
    EXPECT_EQ(PrefixForm(tree.get()), c.expected);
  }
}

TEST(TermCombination, CollectsChainLeavesAsCopiesLeftToRight) {
  Tree tree = Parse("(x+sin(x))+((2*x)+(1+x))", false);
  const std::string before = PrefixForm(tree.get());
  std::vector<std::unique_ptr<ExprNode>> operands;
  tree->CollectOperands(operands, Add);
  std::vector<std::string> forms;
  for (const auto& operand : operands) {
    forms.push_back(PrefixForm(operand.get()));
  }
  EXPECT_EQ(forms,
            (std::vector<std::string>{"x", "[sin x]", "[* 2 x]", "1", "x"}));
  EXPECT_EQ(PrefixForm(tree.get()), before);
  EXPECT_NE(operands[0].get(), tree->left->left);
  EXPECT_NE(operands[2].get(), tree->right->left);

  // A node of another code is a single operand.
  operands.clear();
  tree->CollectOperands(operands, Multiply);
  ASSERT_EQ(operands.size(), 1U);
  EXPECT_EQ(PrefixForm(operands[0].get()), before);
}

// ---------------------------------------------------------------------------
// The whole sequence, as the parser runs it on every node it builds.

TEST(Simplify, CancelsAndOrdersTermsThroughTheParser) {
  const PassCase cases[] = {
      {"x-x", "0"},
      {"x/x", "1"},
      {"sin(x)*(sin(x)^(-1))", "1"},
      {"sin(x)+((-1)*sin(x))", "0"},
      {"x-1", "[+ -1 x]"},
      {"5-x", "[- 5 x]"},
      {"1/x", "[^ x -1]"},
      {"-x", "[- 0 x]"},
      {"x*2", "[* 2 x]"},
      {"x+x", "[* x 2]"},
      // the negation form of the inner -x is read back as (-1) * x
      {"x-(-x)", "[* x 2]"},
      {"2*x-3*x", "[- 0 x]"},
      {"x^3/x", "[^ x 2]"},
      {"1/0", "[* 1 [^ 0 -1]]"},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.input);
    Tree tree = Parse(c.input, true);
    EXPECT_EQ(PrefixForm(tree.get()), c.expected);
  }
}

TEST(Simplify, SecondRunPutsTheConstantOfAProductFirst) {
  Tree tree = Parse("x+x");
  ASSERT_EQ(PrefixForm(tree.get()), "[* x 2]");
  tree->Simplify();
  EXPECT_EQ(PrefixForm(tree.get()), "[* 2 x]");
}

TEST(Simplify, DoesNothingWhileDisabled) {
  Tree tree = Parse("x-x+0*x", false);
  const std::string before = PrefixForm(tree.get());
  {
    SimplifyEnabledScope disabled(0);
    ExprNode* root = tree.get();
    EXPECT_EQ(tree->Simplify(), root);
    EXPECT_EQ(PrefixForm(tree.get()), before);
  }
  tree->Simplify();
  EXPECT_EQ(PrefixForm(tree.get()), "0");
}

TEST(Simplify, RewritesTheRootInPlace) {
  // Roots that become a Number, a copy of an operand, and a rebuilt chain.
  const PassCase cases[] = {
      {"x-x", "0"},
      {"(x+1)*1", "[+ 1 x]"},
      {"0+sin(x)", "[sin x]"},
      {"x*3*x", "[* 3 [^ x 2]]"},
      {"(x^2)^0.5", "x"},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.input);
    Tree tree = Parse(c.input, false);
    ExprNode* root = tree.get();
    EXPECT_EQ(tree->Simplify(), root);
    EXPECT_EQ(PrefixForm(root), c.expected);
  }
}

}  // namespace
