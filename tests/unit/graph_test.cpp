// The node store: the facts it works out for a node when it makes it, and
// the byte in which it reads and writes a node's flags whole, which must be
// the byte the flags' names read.
#include "graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "expr_node.h"

namespace {

using expr_internal::Graph;
using expr_internal::GraphNode;
using expr_internal::NodeId;

struct Flags {
  bool constant;
  bool comparable;
  bool normalized;
  bool folded;
  bool denormalized;
};

// The flags as their names read them, and as the store's byte holds them.
Flags Named(const GraphNode& node) {
  return {node.constant, node.comparable, node.normalized, node.folded,
          node.denormalized};
}
Flags FromByte(unsigned byte) {
  return {(byte & 1U) != 0, (byte & 2U) != 0, (byte & 4U) != 0,
          (byte & 8U) != 0, (byte & 16U) != 0};
}
std::string Text(const Flags& flags) {
  std::string text;
  text += flags.constant ? "constant " : "- ";
  text += flags.comparable ? "comparable " : "- ";
  text += flags.normalized ? "normalized " : "- ";
  text += flags.folded ? "folded " : "- ";
  text += flags.denormalized ? "denormalized" : "-";
  return text;
}

struct Case {
  const char* name;
  std::function<NodeId(Graph&)> make;
  Flags expected;
};

TEST(NodeStore, FlagsOfANewNode) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto x = [](Graph& g) {
    return g.Make(Variable, 0, 0xffffffffU, 0xffffffffU);
  };
  const std::vector<Case> cases = {
      {"x", x, {false, true, true, true, true}},
      {"2",
       [](Graph& g) { return g.NumberNode(2); },
       {true, true, true, true, true}},
      {"NaN",
       [&](Graph& g) { return g.NumberNode(nan); },
       {true, false, true, true, true}},
      {"a kind of no tree",
       [](Graph& g) { return g.Make(17, 1, 0xffffffffU, 0xffffffffU); },
       {true, false, true, true, true}},
      {"x + 2",
       [&](Graph& g) { return g.OperatorNode(Add, x(g), g.NumberNode(2)); },
       {false, true, true, true, true}},
      {"x - 2",
       [&](Graph& g) {
         return g.OperatorNode(Subtract, x(g), g.NumberNode(2));
       },
       {false, true, false, true, true}},
      {"x / 2",
       [&](Graph& g) { return g.OperatorNode(Divide, x(g), g.NumberNode(2)); },
       {false, true, false, true, true}},
      {"2 + 3 folds",
       [](Graph& g) {
         return g.OperatorNode(Add, g.NumberNode(2), g.NumberNode(3));
       },
       {true, true, true, false, true}},
      {"x * 1 folds",
       [&](Graph& g) {
         return g.OperatorNode(Multiply, x(g), g.NumberNode(1));
       },
       {false, true, true, false, true}},
      {"1 + x stays",
       [&](Graph& g) { return g.OperatorNode(Add, g.NumberNode(1), x(g)); },
       {false, true, true, true, true}},
      {"0 + x folds",
       [&](Graph& g) { return g.OperatorNode(Add, g.NumberNode(0), x(g)); },
       {false, true, true, false, true}},
      {"-2 * x is no denormalized form",
       [&](Graph& g) {
         return g.OperatorNode(Multiply, g.NumberNode(-2), x(g));
       },
       {false, true, true, true, false}},
      {"x + (0 - x) is no denormalized form",
       [&](Graph& g) {
         return g.OperatorNode(Add, x(g),
                               g.OperatorNode(Subtract, g.NumberNode(0), x(g)));
       },
       {false, true, false, true, false}},
      {"NaN * x",
       [&](Graph& g) {
         return g.OperatorNode(Multiply, g.NumberNode(nan), x(g));
       },
       {false, false, true, true, true}},
      {"sin(x - 2)",
       [&](Graph& g) {
         return g.FunctionNode(Sin,
                               g.OperatorNode(Subtract, x(g), g.NumberNode(2)));
       },
       {false, true, false, true, true}},
      {"sin(2) folds",
       [](Graph& g) { return g.FunctionNode(Sin, g.NumberNode(2)); },
       {true, true, true, false, true}},
      {"sin(2 + x)",
       [&](Graph& g) {
         return g.FunctionNode(Sin, g.OperatorNode(Add, g.NumberNode(2), x(g)));
       },
       {false, true, true, true, true}},
  };
  for (const Case& c : cases) {
    Graph graph;
    const GraphNode& node = graph[c.make(graph)];
    EXPECT_EQ(Text(Named(node)), Text(c.expected)) << c.name;
    EXPECT_EQ(Text(FromByte(Graph::FlagsForTest(node))), Text(Named(node)))
        << c.name << ": the store's byte is not the flags' byte";
    EXPECT_FALSE(node.clean_chain) << c.name;
  }
}

TEST(NodeStore, CleanChainIsTheSixthBit) {
  Graph graph;
  const NodeId sum =
      graph.OperatorNode(Add, graph.NumberNode(2),
                         graph.Make(Variable, 0, 0xffffffffU, 0xffffffffU));
  const unsigned before = Graph::FlagsForTest(graph[sum]);
  graph.MarkCleanChain(sum);
  EXPECT_TRUE(graph[sum].clean_chain);
  EXPECT_EQ(Graph::FlagsForTest(graph[sum]), before | 32U);
}

// Nodes are found again by their parts, -0 and 0 are two nodes that Equals
// finds alike, and the depth is counted past what 16 bits of a child would
// wrap.
TEST(NodeStore, PartsDepthAndTwins) {
  Graph graph;
  const NodeId x = graph.Make(Variable, 0, 0xffffffffU, 0xffffffffU);
  const NodeId minus_zero = graph.NumberNode(-0.0);
  const NodeId zero = graph.NumberNode(0.0);
  EXPECT_NE(minus_zero, zero);
  EXPECT_TRUE(graph.Equals(minus_zero, zero));
  const NodeId a = graph.OperatorNode(Add, x, minus_zero);
  const NodeId b = graph.OperatorNode(Add, x, zero);
  EXPECT_NE(a, b);
  EXPECT_TRUE(graph.Equals(a, b));
  EXPECT_EQ(graph.OperatorNode(Add, x, minus_zero), a);
  EXPECT_FALSE(graph.Equals(graph.NumberNode(std::nan("")),
                            graph.NumberNode(std::nan(""))));

  NodeId deep = x;
  for (std::size_t depth = 2; depth <= kMaxDepth; ++depth) {
    deep = graph.FunctionNode(Sin, deep);
  }
  EXPECT_EQ(static_cast<std::size_t>(graph[deep].depth), kMaxDepth);
  EXPECT_EQ(graph[deep].tree_size, kMaxDepth);
  EXPECT_THROW(graph.FunctionNode(Cos, deep), XMathException);
}

// A node whose -0 twin is made by a new key (the twin's slot lay past a run
// of numbers made to collide with it) is placed by the new key too, so that
// it is found again and not made twice.
TEST(NodeStore, ANodeMadeAfterItsTwinRekeyedTheTable) {
  constexpr std::uint64_t kKnownSeed = 0x5eed5eed5eed5eedULL;
  const std::uint64_t saved = expr_internal::HashSeed();
  expr_internal::SetHashSeed(kKnownSeed);
  Graph graph;
  expr_internal::SetHashSeed(saved);

  // Whole numbers in the slot of the number 0 in every table of up to 2^16
  // slots: one more than the longest run a node may be placed past its own.
  const auto slot_of = [](double value) {
    return expr_internal::NodeHash(kKnownSeed, Number, value,
                                   expr_internal::kNoNode,
                                   expr_internal::kNoNode) &
           0xffffU;
  };
  std::size_t made = 0;
  for (double i = 1; made <= expr_internal::kMaxProbe; ++i) {
    if (slot_of(i) == slot_of(0.0)) {
      graph.NumberNode(i);
      ++made;
    }
  }
  ASSERT_EQ(graph.rekeys(), 0u);
  const NodeId minus_zero = graph.NumberNode(-0.0);
  ASSERT_EQ(graph.rekeys(), 1u) << "the twin 0 did not draw a new key";
  const std::size_t size = graph.size();
  EXPECT_EQ(graph.NumberNode(-0.0), minus_zero);
  EXPECT_EQ(graph.size(), size);
  EXPECT_TRUE(graph.Equals(minus_zero, graph.NumberNode(0.0)));
}

}  // namespace
