// The library's limits: texts up to kMaxTextLength characters and trees up
// to kMaxDepth levels are handled (or, where the work they call for is too
// much, fail with kMsgTooComplex); one character or one level more fails
// with a message of its own, through every public operation, and no tree is
// too deep to delete.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "expr_node.h"
#include "test_util.h"

namespace {

using test_util::Fn;
using test_util::Num;
using test_util::Op;
using test_util::Tree;
using test_util::Var;

// The message an operation fails with, or "" when it succeeds.
std::string ErrorOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const XMathException& error) {
    return error.message;
  }
  return "";
}

// sin(sin(...(x)...)) with `levels` levels, x included.
Tree NestedCalls(std::size_t levels) {
  Tree tree = Var();
  for (std::size_t k = 1; k < levels; ++k) {
    tree = Fn(Sin, std::move(tree));
  }
  return tree;
}

// ((x + 1) + 1) + ... with `levels` levels.
Tree LeftDeepSum(std::size_t levels) {
  Tree tree = Var();
  for (std::size_t k = 1; k < levels; k += 1) {
    tree = Op(Add, std::move(tree), Num(1));
  }
  return tree;
}

// A sum of n terms x+x+...+x is a tree n levels deep.
std::string SumOfX(std::size_t terms) {
  std::string text = "x";
  for (std::size_t k = 1; k < terms; ++k) {
    text += "+x";
  }
  return text;
}

TEST(Limits, TextLength) {
  std::string text = SumOfX(kMaxDepth);
  text.resize(kMaxTextLength, ' ');
  Tree tree(new ExprNode(text.c_str()));
  char printed[64] = "";
  tree->Print(printed, sizeof(printed));
  EXPECT_EQ(printed, std::to_string(kMaxDepth) + "*x");

  text += ' ';
  EXPECT_EQ(ErrorOf([&] { Tree(new ExprNode(text.c_str())); }), kMsgTooLong);
  const std::string huge(10 * kMaxTextLength, '(');
  EXPECT_EQ(ErrorOf([&] { Tree(new ExprNode(huge.c_str())); }), kMsgTooLong);
}

TEST(Limits, DepthOfParsedText) {
  const std::string deepest = SumOfX(kMaxDepth);
  EXPECT_EQ(ErrorOf([&] { Tree(new ExprNode(deepest.c_str())); }), "");
  const std::string too_deep = SumOfX(kMaxDepth + 1);
  EXPECT_EQ(ErrorOf([&] { Tree(new ExprNode(too_deep.c_str())); }),
            kMsgTooDeep);
  std::string negations = "x";
  while (negations.size() + 3 <= kMaxTextLength) {
    negations = "-(" + negations + ")";
  }
  EXPECT_EQ(ErrorOf([&] { Tree(new ExprNode(negations.c_str())); }),
            kMsgTooDeep);
}

// Every walk over a hand-built tree: at kMaxDepth levels it works (or, for
// the derivative, whose result is deeper, fails cleanly); one level more and
// each of them fails with kMsgTooDeep.
TEST(Limits, DepthOfHandBuiltTrees) {
  for (const auto& build : {NestedCalls, LeftDeepSum}) {
    const Tree deepest = build(kMaxDepth);
    const Tree too_deep = build(kMaxDepth + 1);
    std::string buffer(1 << 16, '\0');
    const std::function<void(const ExprNode&)> walks[] = {
        [&](const ExprNode& t) {
          buffer[0] = '\0';
          t.Print(buffer.data(), static_cast<unsigned>(buffer.size()));
        },
        [](const ExprNode& t) { t.Evaluate(0.5); },
        [](const ExprNode& t) { Tree copy(new ExprNode(&t)); },
        [](const ExprNode& t) { t.IsConstant(); },
        [](const ExprNode& t) { t.Equals(&t); },
        [](const ExprNode& t) { Tree(t.Differentiate()); },
        [](const ExprNode& t) { Tree(new ExprNode(&t))->Simplify(); },
        [](const ExprNode& t) { Tree(new ExprNode(&t))->Normalize(); },
        [](const ExprNode& t) { Tree(new ExprNode(&t))->FoldConstants(); },
        [](const ExprNode& t) { Tree(new ExprNode(&t))->CombineTerms(); },
        [](const ExprNode& t) { Tree(new ExprNode(&t))->Denormalize(); },
    };
    for (std::size_t k = 0; k < std::size(walks); ++k) {
      SCOPED_TRACE(k);
      const std::string at_limit = ErrorOf([&] { walks[k](*deepest); });
      EXPECT_TRUE(at_limit.empty() || at_limit == kMsgTooDeep ||
                  at_limit == kMsgTooComplex)
          << at_limit;
      EXPECT_EQ(ErrorOf([&] { walks[k](*too_deep); }), kMsgTooDeep);
    }
  }
}

// Term combination rebuilds a sum or product of two operands as a chain
// under its constant, one level deeper than the tree, and folding then drops
// a neutral constant (0 + chain, 1 * chain); the node of that constant counts
// all the same. So a chain as deep as the limit fails, whichever side holds
// the deep operand, and one level less does not.
TEST(Limits, ChainUnderItsConstantAtTheLimit) {
  for (const int op : {Add, Multiply}) {
    for (const bool deep_left : {true, false}) {
      for (const std::size_t levels : {kMaxDepth - 1, kMaxDepth}) {
        SCOPED_TRACE(testing::Message()
                     << op << " " << deep_left << " " << levels);
        Tree deep = NestedCalls(levels - 1);
        Tree tree = deep_left ? Op(op, std::move(deep), Var())
                              : Op(op, Var(), std::move(deep));
        EXPECT_EQ(ErrorOf([&] { tree->Simplify(); }),
                  levels == kMaxDepth ? kMsgTooDeep : "");
      }
    }
  }
}

// Normalizing 0 - (0 - (... - x)), n subtractions and n + 1 levels, gives
// 0 + ((-1) * (0 + ...)), 2 n + 1 levels: one subtraction more than half the
// limit is too deep to normalize, and so to simplify, even though folding
// would make it (-1) * ((-1) * ...), n + 1 levels, again.
TEST(Limits, NormalizedFormDeeperThanTheTree) {
  for (const std::size_t subtractions : {kMaxDepth / 2 - 1, kMaxDepth / 2}) {
    SCOPED_TRACE(subtractions);
    Tree tree = Var();
    for (std::size_t k = 0; k < subtractions; ++k) {
      tree = Op(Subtract, Num(0), std::move(tree));
    }
    const std::string expected =
        2 * subtractions + 1 > kMaxDepth ? kMsgTooDeep : "";
    EXPECT_EQ(ErrorOf([&] { Tree(new ExprNode(tree.get()))->Normalize(); }),
              expected);
    EXPECT_EQ(ErrorOf([&] { Tree(new ExprNode(tree.get()))->Simplify(); }),
              expected);
  }
}

TEST(Limits, DeletesTreesOfAnyDepth) {
  for (const std::size_t levels : {std::size_t{1} << 20, kMaxDepth * 50}) {
    Tree calls = NestedCalls(levels);
    Tree sum = LeftDeepSum(levels);
    Tree right_deep = Var();
    for (std::size_t k = 1; k < levels; ++k) {
      right_deep = Op(Multiply, Num(2), std::move(right_deep));
    }
    calls.reset();
    sum.reset();
    right_deep.reset();
  }
}

// A tree that can be built may have a derivative too deep or too costly to
// build, which fails cleanly and in bounded time.
TEST(Limits, DerivativeBeyondTheLimitsFails) {
  const Tree calls = NestedCalls(kMaxDepth - 1);
  const std::string error = ErrorOf([&] { Tree(calls->Differentiate()); });
  EXPECT_TRUE(error == kMsgTooDeep || error == kMsgTooComplex) << error;
}

}  // namespace
