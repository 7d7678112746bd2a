// Derivative rules: the literal trees each rule builds (with simplification
// off), the failures and the order in which they surface, ownership of the
// result, and a numeric check of every rule against a central difference.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "test_util.h"

namespace {

using test_util::Parse;
using test_util::PrefixForm;
using test_util::Tree;

using test_util::CollectNodes;
using test_util::SimplifyEnabledScope;

using test_util::Fn;
using test_util::NoneNode;
using test_util::Num;
using test_util::Op;
using test_util::Var;

// The derivative of `tree`, or null after reporting the error it threw.
Tree Derivative(const ExprNode& tree) {
  // Differentiate hands back a raw pointer that the caller owns, so it goes straight into a Tree.
  // An XMathException becomes a recorded failure and a null result, which is why callers check for
  // null before they print or walk the derivative.
  try {
    return Tree(tree.Differentiate());
  } catch (const XMathException& error) {
    ADD_FAILURE() << "Differentiate threw \"" << error.message << "\"";
    return nullptr;
  }
}

// The literal tree that the rules build, with simplification off throughout.
std::string LiteralDerivative(const char* text) {
  Tree tree = Parse(text, false);
  // The false given to Parse covers only the reading of the text. Differentiate simplifies what it
  // builds unless the setting is off, so this scope has to be alive while the derivative is taken.
  SimplifyEnabledScope disabled(0);
  Tree derivative = Derivative(*tree);
  // The word "error" equals no expected form, so a failed derivative also fails the caller's
  // comparison and no null pointer is printed.
  return derivative ? PrefixForm(derivative.get()) : "error";
}

// One row of a rule table: the text to parse and the derivative expected for it, in the prefix
// notation of PrefixForm. The literal and the simplified tables both use it.
struct RuleCase {
  const char* input;
  const char* expected;
};

TEST(DerivativeRules, BuildTheLiteralTreeOfEachRule) {
  // Operands and their derivatives appear unreduced. For 1/x, with u = 1 and v = x, the quotient
  // rule u'*v - u*v' over v^2 gives [- [* 0 x] [* 1 1]] over [^ x 2]. For x^3 the power rule u^v *
  // (v'*ln u + v*(u'/u)) keeps the zero term [* 0 [ln x]]. Function rules end in the derivative of
  // the argument as last factor, even when it is 1.
  const RuleCase cases[] = {
      {"7", "0"},
      {"x", "1"},
      {"x+3", "[+ 1 0]"},
      {"3-x", "[- 0 1]"},
      {"3*x", "[+ [* 0 x] [* 3 1]]"},
      {"1/x", "[/ [- [* 0 x] [* 1 1]] [^ x 2]]"},
      // one general power rule, whatever is constant
      {"x^3", "[* [^ x 3] [+ [* 0 [ln x]] [* 3 [/ 1 x]]]]"},
      {"2^x", "[* [^ 2 x] [+ [* 1 [ln 2]] [* x [/ 0 2]]]]"},
      {"x^x", "[* [^ x x] [+ [* 1 [ln x]] [* x [/ 1 x]]]]"},
      {"sin(x)", "[* [cos x] 1]"},
      {"cos(x)", "[* [- 0 [sin x]] 1]"},
      {"tg(x)", "[* [^ [cos x] -2] 1]"},
      {"arcsin(x)", "[* [^ [- 1 [^ x 2]] -0.5] 1]"},
      {"arccos(x)", "[* [- 0 [^ [- 1 [^ x 2]] -0.5]] 1]"},
      {"arctg(x)", "[* [^ [+ 1 [^ x 2]] -1] 1]"},
      {"ln(x)", "[* [^ x -1] 1]"},
      // the divisor is parsed from "ln(10)", and stays [ln 10] unsimplified
      {"lg(x)", "[* [/ [^ x -1] [ln 10]] 1]"},
      {"exp(x)", "[* [exp x] 1]"},
      // the inner derivative is linked in as its own call returned it
      {"sin(x^3)",
       "[* [cos [^ x 3]] [* [^ x 3] [+ [* 0 [ln x]] [* 3 [/ 1 x]]]]]"},
      // whole operands are copied, compound ones included
      {"sin(x)*(x+1)", "[+ [* [* [cos x] 1] [+ x 1]] [* [sin x] [+ 1 0]]]"},
      {"exp(2*x)", "[* [exp [* 2 x]] [+ [* 0 x] [* 2 1]]]"},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(LiteralDerivative(c.input), c.expected);
  }
}

TEST(DerivativeRules, NumberOfAnyValueGivesZero) {
  const double infinity = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Infinity and NaN are here because a rule that computed with the value, such as multiplying it
  // by 0, would return NaN for them instead of 0.
  const double values[] = {7, kE, kPi, -7.5, 0, infinity, nan};
  for (const double value : values) {
    SCOPED_TRACE(value);
    Tree number = Num(value);
    Tree derivative = Derivative(*number);
    // A fatal assertion, since the next line dereferences the derivative.
    ASSERT_NE(derivative, nullptr);
    EXPECT_EQ(PrefixForm(derivative.get()), "0");
  }
}

TEST(DerivativeRules, SimplifiesTheResultAtEveryLevel) {
  // For x^3 the literal tree is x^3 * (0*ln x + 3*(1/x)). The zero term drops out, the powers of x
  // join to x^2 and the constant moves to the front, giving [* 3 [^ x 2]]. A negated term stays a
  // subtraction from 0, as the cos(x) row shows.
  const RuleCase cases[] = {
      {"x^3", "[* 3 [^ x 2]]"},
      {"cos(x)", "[- 0 [sin x]]"},
      {"sin(x^3)", "[* 3 [* [cos [^ x 3]] [^ x 2]]]"},
      {"x*x", "[* 2 x]"},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.input);
    Tree tree = Parse(c.input);
    Tree derivative = Derivative(*tree);
    ASSERT_NE(derivative, nullptr);
    EXPECT_EQ(PrefixForm(derivative.get()), c.expected);
  }
}

TEST(DerivativeRules, LgDivisorIsTheFoldedNaturalLogarithmOfTen) {
  // (x^-1 / ln 10) * 1 simplifies to (1 / ln 10) * x^(-1).
  Tree tree = Parse("lg(x)");
  Tree derivative = Derivative(*tree);
  ASSERT_NE(derivative, nullptr);
  // The kinds are asserted before the lines below go through left and right, because a leaf would
  // have no children to read.
  ASSERT_EQ(derivative->kind, Operator);
  ASSERT_EQ(derivative->left->kind, Number);
  // The folded factor is about 0.4343. It is compared as a double, with the few units in the last
  // place that the macro allows, because folding may round in another order than this expression
  // does.
  EXPECT_DOUBLE_EQ(derivative->left->value, 1 / std::log(10.0));
  EXPECT_EQ(PrefixForm(derivative->right), "[^ x -1]");
}

// ---------------------------------------------------------------------------
// Failures.

TEST(DerivativeRules, AbsFailsAtAnyDepth) {
  // The call to abs sits in turn at the root, inside another function in a right operand, in the
  // base of a power under a quotient, and deep in the second factor of a product. The failure has
  // to come up through each of these rules.
  const char* const texts[] = {"abs(x)", "x+sin(abs(x))", "abs(x)^2/x",
                               "exp(x)*ln(abs(x)+1)"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    Tree tree = Parse(text, false);
    // Wrapping the call in a Tree frees the result if no exception comes, so a failing expectation
    // does not leak it.
    EXPECT_THROW_MSG(Tree(tree->Differentiate()), kMsgAbsPresent);
  }
  // The rule does not look at the argument: a constant one fails too.
  Tree constant = Fn(Abs, Num(3));
  EXPECT_THROW_MSG(Tree(constant->Differentiate()), kMsgAbsPresent);
}

TEST(DerivativeRules, TruncatesTheOperatorCode) {
  SimplifyEnabledScope disabled(0);
  // 3.9 is cut to 3, the code of multiplication, so the product rule u'*v + u*v' applies with both
  // operands x. Rounding to 4 would select the quotient rule instead.
  Tree almost_product = Op(3.9, Var(), Var());
  Tree derivative = Derivative(*almost_product);
  ASSERT_NE(derivative, nullptr);
  EXPECT_EQ(PrefixForm(derivative.get()), "[+ [* 1 x] [* x 1]]");
}

TEST(DerivativeRules, RejectsUnknownCodesAndKinds) {
  // Codes are cut toward zero before they are looked up: 0.9 becomes 0 and is unknown, while 10.5
  // becomes 10, the code of abs, and fails with that rule's message. Rows with two faults show the
  // order of the work, since only the message of the fault met first can surface.
  const struct {
    const char* name;
    Tree tree;
    const char* message;
  } cases[] = {
      {"operator 0", Op(0, Var(), Num(2)), kMsgUnknownOperator},
      {"operator 6", Op(6, Var(), Num(2)), kMsgUnknownOperator},
      {"operator 0.9", Op(0.9, Var(), Var()), kMsgUnknownOperator},
      {"operator -2", Op(-2, Var(), Var()), kMsgUnknownOperator},
      {"function 0", Fn(0, Var()), kMsgUnknownFunction},
      {"function 11", Fn(11, Var()), kMsgUnknownFunction},
      {"function 10.5", Fn(10.5, Var()), kMsgAbsPresent},
      {"None", NoneNode(), kMsgUnknownType},
      {"None operand", Op(Add, Var(), NoneNode()), kMsgUnknownType},
      {"None argument", Fn(Sin, NoneNode()), kMsgUnknownType},
      // the operands are differentiated before the node's own code is read,
      // and the left one first
      {"operator 6 over abs", Op(6, Fn(Abs, Var()), Var()), kMsgAbsPresent},
      {"operator 6 over None", Op(6, Var(), NoneNode()), kMsgUnknownType},
      {"function 11 of abs", Fn(11, Fn(Abs, Var())), kMsgAbsPresent},
      {"abs of None", Fn(Abs, NoneNode()), kMsgUnknownType},
      {"abs, then None", Op(Add, Fn(Abs, Var()), NoneNode()), kMsgAbsPresent},
      {"None, then abs", Op(Add, NoneNode(), Fn(Abs, Var())), kMsgUnknownType},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW_MSG(Tree(c.tree->Differentiate()), c.message);
  }
}

// ---------------------------------------------------------------------------
// The receiver and the result.

TEST(DerivativeRules, IgnoresTheRightFieldOfAFunction) {
  SimplifyEnabledScope disabled(0);
  // The node stays owned by this Tree and is lent to both calls built below.
  Tree stray = NoneNode();  // differentiating or copying it would show
  const struct {
    double code;
    const char* expected;
  } cases[] = {
      {Sin, "[* [cos x] 1]"},
      {Exp, "[* [exp x] 1]"},  // the copy of the call has no stray field
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // The argument is released into the call, which owns it, but the stray node is passed with
    // get() and keeps its owner. Deleting the call must therefore leave its right field alone, or
    // the node would be deleted twice.
    Tree call(new ExprNode(Function, Var().release(), stray.get(), c.code));
    Tree derivative = Derivative(*call);
    ASSERT_NE(derivative, nullptr);
    EXPECT_EQ(PrefixForm(derivative.get()), c.expected);
  }
}

TEST(DerivativeRules, ResultSharesNoNodeAndOutlivesTheReceiver) {
  const char* const texts[] = {"x^x*sin(x)/ln(x)+exp(x^2)",
                               "lg(x)*arctg(x)-arccos(x)", "x*x*x", "tg(2^x)",
                               "x"};
  // Both settings run because simplification rearranges and removes nodes after the rules have
  // built them, which gives sharing a second chance to creep in.
  for (const int simplify : {0, 1}) {
    for (const char* text : texts) {
      SCOPED_TRACE(std::string(text) + (simplify ? " simplified" : " literal"));
      Tree receiver = Parse(text, simplify != 0);
      // A deep copy taken before the derivative, so that the Equals check below can show that
      // differentiation left the receiver unchanged.
      const Tree before(new ExprNode(receiver.get()));
      SimplifyEnabledScope scope(simplify);
      Tree derivative = Derivative(*receiver);
      ASSERT_NE(derivative, nullptr);
      EXPECT_TRUE(receiver->Equals(before.get()));

      std::vector<const ExprNode*> result_nodes;
      std::vector<const ExprNode*> receiver_nodes;
      CollectNodes(derivative.get(), result_nodes);
      CollectNodes(receiver.get(), receiver_nodes);
      // A node reachable by two paths would be listed twice but stored once in the set, making the
      // sizes differ. Such a node would be deleted twice with the tree.
      const std::set<const ExprNode*> distinct(result_nodes.begin(),
                                               result_nodes.end());
      EXPECT_EQ(distinct.size(), result_nodes.size());
      // Both trees are still alive here, so an equal address can only mean a shared node and not
      // memory that was reused.
      for (const ExprNode* node : receiver_nodes) {
        EXPECT_EQ(distinct.count(node), 0U);
      }

      // The form is saved before the receiver is deleted. Printing the derivative again afterwards
      // walks every node, so one that still pointed into the receiver would be read after its
      // deletion.
      const std::string form = PrefixForm(derivative.get());
      receiver.reset();
      EXPECT_EQ(PrefixForm(derivative.get()), form);
    }
  }
}

// ---------------------------------------------------------------------------
// Numeric check: the derivative agrees with a central difference of the
// expression, both as the rules build it and after simplification.

TEST(DerivativeRules, AgreeWithCentralDifferences) {
  // Points above 0 keep ln(x), lg(x) and x^x defined. The second set also stays below 1, with room
  // for the step h, for arcsin and arccos.
  const std::vector<double> positive = {0.3, 0.7, 1.3, 2.2};
  const std::vector<double> inside_unit = {0.1, 0.4, 0.75};
  // The literal power rule keeps ln(base) even for a constant exponent, so
  // a base that is a function must stay positive there too.
  const std::vector<double> positive_trig = {0.3, 0.7, 1.3};
  // The point 2.2 is left out of the third set because cos(2.2) and tg(2.2) are negative, and ln
  // of such a base would fail. The rows hold references, so the vectors must outlive this table.
  const struct {
    const char* text;
    const std::vector<double>& points;
  } cases[] = {
      {"x^3-2*x+1", positive},
      {"-x^2+5-x", positive},
      {"(x+1)*(x-1)", positive},
      {"x*sin(x)", positive},
      {"(x^2+1)/(x-3)", positive},
      {"x/(x+1)/(x+2)", positive},
      {"1/x", positive},
      {"pi*x*x", positive},
      {"sin(x)", positive},
      {"cos(x)", positive},
      {"tg(x)", positive},
      {"arcsin(x)", inside_unit},
      {"arccos(x)", inside_unit},
      {"arctg(x)", positive},
      {"ln(x)", positive},
      {"lg(x)", positive},
      {"exp(x)", positive},
      {"sin(cos(x))", positive},
      {"ln(x^2+1)", positive},
      {"exp(-x^2)", positive},
      {"arctg(1/x)", positive},
      {"arcsin(x^2)*arccos(x/2)", inside_unit},
      {"lg(x^3)*tg(x/2)", positive},
      {"exp(sin(x))*ln(x)", positive},
      {"sin(x)^2+cos(x)^2", positive_trig},
      {"x^x", positive},
      {"2^x", positive},
      {"x^(1/2)", positive},
      {"e^x", positive},
      {"x^sin(x)", positive},
      {"(x^2)^3", positive},
      {"tg(x)^(-2)", positive_trig},
      {"1/(1+exp(-x))", positive},
  };
  for (const int simplify : {0, 1}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) +
                   (simplify ? " simplified" : " literal"));
      Tree tree = Parse(c.text, simplify != 0);
      SimplifyEnabledScope scope(simplify);
      Tree derivative = Derivative(*tree);
      ASSERT_NE(derivative, nullptr);
      for (const double x : c.points) {
        SCOPED_TRACE(x);
        // The central difference is off by about h^2, or 1e-10, times a third derivative, and
        // rounding adds roughly 1e-16 / h, or 1e-11, for values near 1. Both lie well below the
        // tolerance of 1e-5, while a much smaller h would let rounding take over.
        const double h = 1e-5;
        // A failure at one point is recorded here, and the loop goes on to the remaining points.
        try {
          const double difference =
              (tree->Evaluate(x + h) - tree->Evaluate(x - h)) / (2 * h);
          const double value = derivative->Evaluate(x);
          // The tolerance is absolute for slopes up to 1 and relative above: a slope of 200 may
          // differ by 0.002.
          EXPECT_NEAR(value, difference,
                      1e-5 * std::fmax(1.0, std::fabs(difference)));
        } catch (const XMathException& error) {
          ADD_FAILURE() << "Evaluate threw \"" << error.message << "\"";
        }
      }
    }
  }
}

}  // namespace
