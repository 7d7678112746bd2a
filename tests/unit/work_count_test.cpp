// The work that the rules count: where a line fails as too complex depends
// on it, so that every short way counts what the plain way counts. Term
// combination's ways of combining a chain count what its ten steps count;
// the passes' and the derivative's rule trees' short ways (a flag read where
// a pass is called, a number's value read at hand, a rule tree's node that
// folding would drop at once) count what the plain passes count. The
// figures are those of the plain steps as first written, each line from a
// fresh engine.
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

TEST(ChainWork, ShortChainsCountTheirSteps) {
  if constexpr (expr_internal::kCheckInvariants) {
    // A build with the debug checks counts other figures for these lines.
    GTEST_SKIP() << "figures of a build without the debug checks";
  }
  const WorkCase cases[] = {
      {"x+sin(x)", 22},            // two unlike terms: a clean pair
      {"sin(x)*cos(x)", 68},       // two unlike factors
      {"2+3", 7},                  // two numbers: the constant alone
      {"x*2", 18},                 // a number and a term
      {"x*cos(x)+x*cos(x)", 94},   // two like terms merge
      {"x^2*x^3", 52},             // two like factors merge
      {"sin(x)+cos(x)+x", 68},     // three operands, over a clean pair
      {"x+1+x", 38},               // three operands, a merge after a number
      {"sin(x)*x*cos(x)*x", 180},  // four factors, a merge
      // Chains that the level above combines again, known from their
      // shape: a number before a term, a wrapper, a clean chain (short and
      // indexed), and a coefficient written back as a subtraction.
      {"(3+sin(x))*x", 44},
      {"(2*x^3)^2+x", 136},
      {"(2+sin(x)+cos(x))*x^2", 135},
      {"(x-2*sin(x))*cos(x)", 116},
      {"(4+x+x^2+x^3+x^4+x^5+x^6+x^7+x^8+x^9+x^10+x^11+x^12+x^13+x^14+x^15+"
       "x^16+x^17)*x",
       6986},
      // Chains over clean chains, with numbers on both sides.
      {"2+(sin(x)+cos(x))+3", 68},
      {"(sin(x)+cos(x))+x+(tg(x)+ln(x))+x", 258},
      {"x*(sin(x)*cos(x)*tg(x))*2*(ln(x)*exp(x))", 477},
      {"x+(sin(x)+cos(x)+tg(x)+ln(x)+exp(x)+arctg(x)+lg(x)+x^2+x^3)+1", 1560},
      {"0/0+x+1+0/0+x", 608},  // constants that fail to evaluate
  };
  for (const WorkCase& c : cases) {
    EXPECT_EQ(WorkOf(c.line), c.work) << c.line;
  }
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
