// The work that the passes and the derivative's rule trees count where they
// take a short way (a flag read where a pass is called, a number's value
// read at hand, a rule tree's node that folding would drop at once): where
// a line fails as too complex depends on it, so that each short way counts
// what the plain way counts. The figures are those of the plain passes,
// each line from a fresh engine.
#include <gtest/gtest.h>

#include <cstddef>

#include "engine.h"

namespace {

using expr_internal::ThreadEngine;

struct WorkCase {
  const char* line;
  std::size_t work;
};

std::size_t WorkOf(const char* line) {
  ThreadEngine::Forget();
  const ThreadEngine engine;
  engine->Differentiate(engine->Parse(line));
  const std::size_t work = engine->work();
  ThreadEngine::Forget();
  return work;
}

TEST(RuleWork, ShortWaysCountThePlainSteps) {
  if constexpr (expr_internal::kCheckInvariants) {
    // A build with the debug checks counts other figures for these lines.
    GTEST_SKIP() << "figures of a build without the debug checks";
  }
  const WorkCase cases[] = {
      {"x^3", 39},                         // v' = 0: v' * ln(u) is 0
      {"(x+1)^5*ln(x)", 91},               // the same under a product
      {"2^x-x^2", 100},                    // a constant base keeps its ln
      {"(x^2+1)^(0-0.5)", 111},            // an exponent folded from numbers
      {"sin(x)^2-3*x", 108},               // a negative term in a sum
      {"(x-2*sin(x))*(3-2*sin(x))", 118},  // the same term met twice
      {"x/(1-x)^2", 117},                  // a quotient's power of -1
      {"ln(-1)*x+ln(x)", 296},             // a constant whose call fails
      {"0*x+x*1", 7},                      // 0 and 1 folded away
  };
  for (const WorkCase& c : cases) {
    EXPECT_EQ(WorkOf(c.line), c.work) << c.line;
  }
}

}  // namespace
