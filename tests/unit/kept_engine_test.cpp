// The engine a thread keeps across operations: what earlier ones did must
// change neither the results nor the cost of later ones. Lines made to
// collide in the node table must not slow down the lines after them (the
// colliding numbers are worked out here from the hash itself, for a key the
// test sets, as anyone who knew the key could; the cost is counted in the
// table's probes, not timed), and an operation works with the switch as it
// read it when it started.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine.h"
#include "expr_node.h"
#include "graph.h"
#include "test_util.h"

namespace {

using expr_internal::Engine;
using expr_internal::kNoNode;
using expr_internal::NodeHash;
using expr_internal::NodeId;
using expr_internal::ThreadEngine;

constexpr std::uint64_t kKnownSeed = 0x5eed5eed5eed5eedULL;

// A line of 254 characters, worked on after the flood.
constexpr const char* kVictim =
    "sin(x)^2*ln(x+1)/(x-2)+x^x+lg(x)*arctg(x^2)-cos(x)*cos(x)+1/(x+1)^2+"
    "exp(-x)^3*tg(x)-arcsin(x/3)+arccos(x/4)*x^3-2*x*3*x+x*x/x-ln(x^2+1)*"
    "sin(x/2)+cos(2*x)^2-x^(x+1)+lg(x+3)*x^2/(x^2+2)-arctg(x/5)*exp(x)+"
    "sin(cos(x))-x^4*ln(x)";

// Sets the key for the graphs made while it lives, and the thread's engine
// afresh at both ends.
class KnownSeed {
 public:
  KnownSeed() : saved_(expr_internal::HashSeed()) {
    expr_internal::SetHashSeed(kKnownSeed);
    ThreadEngine::Forget();
  }
  ~KnownSeed() {
    expr_internal::SetHashSeed(saved_);
    ThreadEngine::Forget();
  }
  KnownSeed(const KnownSeed&) = delete;
  KnownSeed& operator=(const KnownSeed&) = delete;

 private:
  std::uint64_t saved_;
};

// The probes of the thread's table that `work` costs.
template <typename Work>
std::size_t ProbesOf(Work work) {
  const auto probes = [] {
    const ThreadEngine engine;
    return engine->graph().probes();
  };
  const std::size_t before = probes();
  work();
  return probes() - before;
}

// Parses and differentiates the victim line; its derivative in prefix form.
std::string Victim() {
  const ThreadEngine engine;
  const NodeId derivative = engine->Differentiate(engine->Parse(kVictim));
  return test_util::PrefixForm(engine->graph().Export(derivative).get());
}

// Whole numbers whose nodes share the low `bits` bits of their hash under
// the known key: one slot of every table of up to 2^bits slots.
std::vector<std::string> CollidingNumbers(std::size_t count, int bits) {
  const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
  const auto slot_of = [&](double value) {
    return NodeHash(kKnownSeed, Number, value, kNoNode, kNoNode) & mask;
  };
  const std::uint64_t target = slot_of(1);
  std::vector<std::string> numbers;
  for (std::uint64_t i = 1; numbers.size() < count; ++i) {
    if (slot_of(static_cast<double>(i)) == target) {
      numbers.push_back(std::to_string(i));
    }
  }
  return numbers;
}

TEST(HashFlooding, ALineAfterCollidingLinesCostsWhatItCostsFresh) {
  const KnownSeed seed;
  std::string fresh_derivative;
  const std::size_t fresh = ProbesOf([&] { fresh_derivative = Victim(); });
  ThreadEngine::Forget();

  const std::vector<std::string> flood = CollidingNumbers(3000, 12);
  const std::size_t flood_probes = ProbesOf([&] {
    for (const std::string& number : flood) {
      const test_util::Tree tree(new ExprNode(number.c_str()));
    }
  });
  // Each colliding line costs a bounded number of probes, not one for every
  // line before it.
  EXPECT_LT(flood_probes, flood.size() * 100);
  {
    const ThreadEngine engine;
    EXPECT_GT(engine->graph().rekeys(), 0u) << "the flood went unnoticed";
  }

  std::string derivative;
  const std::size_t after = ProbesOf([&] { derivative = Victim(); });
  EXPECT_LE(after, 4 * fresh + 64)
      << "fresh: " << fresh << " probes, after the flood: " << after;
  // Nodes placed again under a new key are the same nodes.
  EXPECT_EQ(derivative, fresh_derivative);
}

// A math-fault hook that turns simplification off in the middle of an
// operation: the operation goes on with the switch it started with, and
// remembers nothing worked out with another.
TEST(KeptEngine, AnOperationReadsTheSwitchOnce) {
  const char* const line = "exp(1000)*x+x+x-(x+1)*(x+1)+sin(x)*sin(x)";
  const auto results = [&] {
    const test_util::Tree tree(new ExprNode(line));
    return test_util::PrintText(tree.get()) + " | " +
           test_util::PrintText(test_util::Tree(tree->Differentiate()).get());
  };
  ThreadEngine::Forget();
  const std::string expected = results();
  ThreadEngine::Forget();

  SetMathFaultHook([](const char*) { SimplifyEnabled = 0; });
  const std::string during =
      test_util::PrintText(test_util::Tree(new ExprNode(line)).get());
  SetMathFaultHook(nullptr);
  const int after_hook = SimplifyEnabled;
  SimplifyEnabled = 1;
  EXPECT_EQ(after_hook, 0) << "the hook was never called";
  EXPECT_EQ(during, expected.substr(0, expected.find(" | ")));
  EXPECT_EQ(results(), expected);
  ThreadEngine::Forget();
}

}  // namespace
