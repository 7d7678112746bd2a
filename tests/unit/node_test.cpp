// Node construction, deep copy, destruction, the structural queries and the
// error record.
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "test_util.h"

namespace {

using test_util::Parse;
using test_util::PrefixForm;
using test_util::Tree;

using test_util::Fn;
using test_util::Num;
using test_util::Op;
using test_util::Var;

TEST(NodeCopy, EqualsSourceAndSharesNoNode) {
  const Tree source = Parse("sin(x^2+3*x)/ln(x-1)*exp(2)", false);
  const Tree copy(new ExprNode(source.get()));
  EXPECT_TRUE(copy->Equals(source.get()));
  EXPECT_EQ(PrefixForm(copy.get()), PrefixForm(source.get()));

  std::vector<const ExprNode*> source_list;
  std::vector<const ExprNode*> copy_list;
  test_util::CollectNodes(source.get(), source_list);
  test_util::CollectNodes(copy.get(), copy_list);
  const std::set<const ExprNode*> source_nodes(source_list.begin(),
                                               source_list.end());
  const std::set<const ExprNode*> copy_nodes(copy_list.begin(),
                                             copy_list.end());
  EXPECT_EQ(copy_nodes.size(), source_nodes.size());
  for (const ExprNode* node : copy_nodes) {
    EXPECT_EQ(source_nodes.count(node), 0u) << "node shared with the source";
  }
}

TEST(NodeCopy, SurvivesDeletionOfSource) {
  Tree source = Parse("cos(x)*(x+1)^2", false);
  const std::string expected = PrefixForm(source.get());
  const Tree copy(new ExprNode(source.get()));
  source.reset();
  EXPECT_EQ(PrefixForm(copy.get()), expected);
}

// An Operator whose right operand is missing breaks the tree invariants; its
// copy copies the left side first and then fails. Nothing may leak (checked
// by the sanitizer build) and the target must stay deletable.
TEST(NodeCopy, OperatorWithNullRightFails) {
  const Tree broken = Op(Add, Parse("sin(x)*2", false), nullptr);
  EXPECT_THROW_MSG(Tree(new ExprNode(broken.get())), kMsgCloningNull);

  Tree target = Num(5);
  EXPECT_THROW_MSG(target->CopyFrom(broken.get()), kMsgCloningNull);
  EXPECT_EQ(target->kind, None);
}

TEST(NodeCopy, FunctionWithNullArgumentFails) {
  const Tree broken = Fn(Sin, nullptr);
  EXPECT_THROW_MSG(Tree(new ExprNode(broken.get())), kMsgCloningNull);
}

TEST(NodeCopy, CopyFromNullLeavesNone) {
  Tree target = Var();
  EXPECT_THROW_MSG(target->CopyFrom(nullptr), kMsgCloningNull);
  EXPECT_EQ(target->kind, None);
}

// In-place overwrite: the target takes the source's shape and returns itself.
TEST(NodeCopy, CopyFromOverwritesInPlace) {
  const Tree source = Parse("x^2-1", false);
  Tree target = Num(7);
  EXPECT_EQ(target->CopyFrom(source.get()), target.get());
  EXPECT_EQ(PrefixForm(target.get()), "[- [^ x 2] 1]");
}

// The destructor frees only the children the kind owns: a Function's right
// field means nothing, and a sanitizer build would flag a delete of it.
TEST(NodeDelete, FunctionIgnoresRight) {
  ExprNode not_owned(Number, nullptr, nullptr, 1.0);
  auto* node = new ExprNode(Function, Num(2).release(), &not_owned, Cos);
  delete node;
  EXPECT_EQ(not_owned.kind, Number);
}

TEST(NodeIsConstant, Cases) {
  EXPECT_TRUE(Parse("sin(2)^3", false)->IsConstant());
  EXPECT_TRUE(Parse("ln(pi)*e-4/2", false)->IsConstant());
  EXPECT_FALSE(Parse("2*x", false)->IsConstant());
  EXPECT_FALSE(Parse("1+exp(3-x)", false)->IsConstant());
  EXPECT_TRUE(test_util::NoneNode()->IsConstant());
}

// The right operand is not examined once the left one holds x.
TEST(NodeIsConstant, StopsAtNonConstantLeft) {
  const Tree node = Op(Multiply, Var(), nullptr);
  EXPECT_FALSE(node->IsConstant());
}

TEST(NodeEquals, Cases) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Tree none_a = test_util::NoneNode();
  const Tree none_b = test_util::NoneNode();
  EXPECT_FALSE(none_a->Equals(none_b.get()));
  EXPECT_FALSE(none_a->Equals(none_a.get()));

  EXPECT_TRUE(Parse("x", false)->Equals(Parse("X", false).get()));
  EXPECT_FALSE(Parse("x*2", false)->Equals(Parse("2*x", false).get()));
  EXPECT_FALSE(Parse("x+2", false)->Equals(Parse("2+x", false).get()));
  EXPECT_TRUE(Parse("sin(x)^2", false)->Equals(Parse("SIN(x)^2", false).get()));
  EXPECT_FALSE(Parse("sin(x)", false)->Equals(Parse("cos(x)", false).get()));
  EXPECT_FALSE(Num(0.5)->Equals(Num(0.50000000001).get()));
  EXPECT_TRUE(Num(0.5)->Equals(Num(0.5).get()));
  EXPECT_FALSE(Num(0)->Equals(Var().get()));
  EXPECT_FALSE(Var()->Equals(Num(0).get()));

  const Tree nan_number = Num(nan);
  EXPECT_FALSE(nan_number->Equals(nan_number.get()));
  EXPECT_FALSE(
      Op(Add, Var(), Num(nan))->Equals(Op(Add, Var(), Num(nan)).get()));
}

TEST(MathException, CopiesMessage) {
  const XMathException error(kMsgIllegalSyntax);
  EXPECT_STREQ(error.message, "Exception: illegal syntax");
}

// A caller that catches std::exception sees the library's errors, with the
// message as what().
TEST(MathException, IsAStdExceptionWhoseWhatIsTheMessage) {
  try {
    const ExprNode tree("2x");
    FAIL() << "no exception";
  } catch (const std::exception& error) {
    const auto* math_error = dynamic_cast<const XMathException*>(&error);
    ASSERT_NE(math_error, nullptr);
    EXPECT_STREQ(error.what(), "Exception: illegal syntax");
    EXPECT_EQ(error.what(), math_error->message);
  }
}

TEST(MathException, CutsLongTextAt63) {
  const std::string text(100, 'a');
  const XMathException error(text.c_str());
  EXPECT_EQ(std::string(error.message), std::string(63, 'a'));
  EXPECT_EQ(error.message[63], '\0');
}

}  // namespace
