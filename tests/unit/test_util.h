// Helpers shared by the unit tests.
#ifndef SYMDIFF_TESTS_UNIT_TEST_UTIL_H_
#define SYMDIFF_TESTS_UNIT_TEST_UTIL_H_

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "expr_node.h"
#include "node_internal.h"  // CodeOf

namespace test_util {

using Tree = std::unique_ptr<ExprNode>;

// A tree in compact prefix form: [op left right] for an operator,
// [name argument] for a function, x for the variable, the shortest decimal
// that reads back as the number for a number, and ? for a None node.
inline std::string PrefixForm(const ExprNode* node) {
  if (node == nullptr) {
    return "null";
  }
  switch (node->kind) {
    case Number: {
      char text[64];
      const auto result = std::to_chars(text, text + sizeof(text), node->value);
      return std::string(text, result.ptr);
    }
    case Variable:
      return "x";
    case Operator: {
      const int code = CodeOf(node->value);
      const char symbol = IsOperatorCode(code) ? kOperatorSymbols[code] : '?';
      return std::string("[") + symbol + " " + PrefixForm(node->left) + " " +
             PrefixForm(node->right) + "]";
    }
    case Function: {
      const int code = CodeOf(node->value);
      const char* name = IsFunctionCode(code) ? kFunctionNames[code] : "?";
      return std::string("[") + name + " " + PrefixForm(node->left) + "]";
    }
    default:
      return "?";
  }
}

// Leaves for hand-built trees, and operator and function nodes that take over
// their operands; `code` is a double so that tests can store any value.
inline Tree Num(double value) {
  return Tree(new ExprNode(Number, nullptr, nullptr, value));
}

inline Tree Var() {
  return Tree(new ExprNode(Variable, nullptr, nullptr, 0.0));
}

// A node of kind None: not yet filled, owning nothing.
inline Tree NoneNode() {
  return Tree(new ExprNode(None, nullptr, nullptr, 0.0));
}

inline Tree Op(double code, Tree left, Tree right) {
  Tree node(new ExprNode(Operator, left.get(), right.get(), code));
  left.release();
  right.release();
  return node;
}

inline Tree Fn(double code, Tree argument) {
  Tree node(new ExprNode(Function, argument.get(), nullptr, code));
  argument.release();
  return node;
}

// Sets SimplifyEnabled for one scope and restores it afterwards.
class SimplifyEnabledScope {
 public:
  explicit SimplifyEnabledScope(int enabled) : saved_(SimplifyEnabled) {
    SimplifyEnabled = enabled;
  }
  ~SimplifyEnabledScope() { SimplifyEnabled = saved_; }
  SimplifyEnabledScope(const SimplifyEnabledScope&) = delete;
  SimplifyEnabledScope& operator=(const SimplifyEnabledScope&) = delete;

 private:
  int saved_;
};

// Every node of a tree, in a pre-order walk; a node that occurs twice is
// listed twice.
inline void CollectNodes(const ExprNode* node,
                         std::vector<const ExprNode*>& nodes) {
  nodes.push_back(node);
  if (node->kind == Operator) {
    CollectNodes(node->left, nodes);
    CollectNodes(node->right, nodes);
  } else if (node->kind == Function) {
    CollectNodes(node->left, nodes);
  }
}

// Parses `text` with simplification switched on or off for the whole parse.
inline Tree Parse(const char* text, bool simplify = true) {
  const int saved = SimplifyEnabled;
  SimplifyEnabled = simplify ? 1 : 0;
  try {
    Tree tree(new ExprNode(text));
    SimplifyEnabled = saved;
    return tree;
  } catch (...) {
    SimplifyEnabled = saved;
    throw;
  }
}

// The message of the XMathException that `action` throws, or "no exception".
template <typename Action>
std::string ThrownMessage(Action action) {
  try {
    action();
  } catch (const XMathException& error) {
    return error.message;
  }
  return "no exception";
}

// Prints a whole tree into a buffer large enough for any test tree.
inline std::string PrintText(const ExprNode* tree) {
  char buffer[4096] = "";
  tree->Print(buffer, sizeof(buffer));
  return buffer;
}

}  // namespace test_util

#define EXPECT_THROW_MSG(statement, expected_message)       \
  EXPECT_EQ(::test_util::ThrownMessage([&] { statement; }), \
            std::string(expected_message))

#endif  // SYMDIFF_TESTS_UNIT_TEST_UTIL_H_
