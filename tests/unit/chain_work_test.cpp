// The work that term combination counts for short chains, the most common:
// where a line fails as too complex depends on it, so that every way of
// combining a chain counts what its ten steps count. The figures are those
// of the steps as first written, each line from a fresh engine.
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
  const WorkCase cases[] = {
      {"x+sin(x)", 17},            // two unlike terms: a clean pair
      {"sin(x)*cos(x)", 55},       // two unlike factors
      {"2+3", 7},                  // two numbers: the constant alone
      {"x*2", 15},                 // a number and a term
      {"x*cos(x)+x*cos(x)", 82},   // two like terms merge
      {"x^2*x^3", 47},             // two like factors merge
      {"sin(x)+cos(x)+x", 53},     // three operands, over a clean pair
      {"x+1+x", 34},               // three operands, a merge after a number
      {"sin(x)*x*cos(x)*x", 156},  // four factors, a merge
  };
  for (const WorkCase& c : cases) {
    EXPECT_EQ(WorkOf(c.line), c.work) << c.line;
  }
}

}  // namespace
