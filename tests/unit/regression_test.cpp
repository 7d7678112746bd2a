// Regression cases for faults that fuzzing found, one block per fault.
#include <string>

#include "test_util.h"

namespace {

using test_util::Parse;
using test_util::PrefixForm;
using test_util::Tree;

int failed_math_calls = 0;
void CountFailedMathCall(const char* /*description*/) { ++failed_math_calls; }

// Folding evaluated a constant subtree that cannot be evaluated again at
// every enclosing level, and the derivatives of lines like
// x-1-x-x-x/0-1-x-x-x/0-..., where 0^(-1) stays in the tree, nest such
// subtrees deep: a 152-character line took half a minute. A failing subtree
// is now evaluated once per fold; the fold's result is as before.
TEST(RegressionFold, FailingConstantSubtreeIsEvaluatedOncePerFold) {
  const Tree tree = Parse("(((exp(1000)+1)*2)^3+sin(0))*x", false);
  SetMathFaultHook(CountFailedMathCall);
  failed_math_calls = 0;
  tree->FoldConstants();
  SetMathFaultHook(nullptr);
  EXPECT_EQ(failed_math_calls, 1);  // exp(1000) alone, not each ancestor
  EXPECT_EQ(PrefixForm(tree.get()), "[* [+ [^ [* [+ [exp 1000] 1] 2] 3] 0] x]");
}

}  // namespace
