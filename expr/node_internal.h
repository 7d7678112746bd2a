// Small node helpers shared by the library's sources; not part of the public
// interface.
#ifndef SYMDIFF_EXPR_NODE_INTERNAL_H_
#define SYMDIFF_EXPR_NODE_INTERNAL_H_

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>

#include "expr_node.h"

// Throws XMathException with `text`.
[[noreturn]] void ThrowMath(const char* text);

// The tree's text in `buffer`, emptied first, as ExprNode::Print writes it;
// a text that does not fit is kept cut, ending in "...". Throws nothing.
// Returns `buffer`.
char* PrintCut(const ExprNode& tree, char* buffer, unsigned size);

// The operator or function code that `value` holds, truncated toward zero;
// -1 for a value that is no code at all (a NaN, or far out of range).
inline int CodeOf(double value) {
  // Codes are small whole numbers; anything outside this range is no code,
  // and a NaN fails both comparisons.
  if (!(value > -1024.0 && value < 1024.0)) {
    return -1;
  }
  return static_cast<int>(value);
}

// The length of each function's name, by code.
struct FunctionNameLengths {
  std::size_t of[std::size(kFunctionNames)] = {};
};
inline constexpr FunctionNameLengths kFunctionNameLengths = [] {
  FunctionNameLengths lengths;
  for (std::size_t code = 0; code < std::size(kFunctionNames); ++code) {
    lengths.of[code] = std::char_traits<char>::length(kFunctionNames[code]);
  }
  return lengths;
}();

namespace expr_internal {

// The function code that marks a derivative not yet taken, d/dx(u), in the
// working of a derivation (steps.cpp): no tree of the library holds it, and
// only the printers of the working write it.
inline constexpr int kDerivativeMark = 64;

using NodePtr = std::unique_ptr<ExprNode>;

// Deletes the children that the node's kind owns and leaves it a None node
// that owns nothing.
inline void ReleaseChildren(ExprNode& node) {
  if (node.kind == Operator) {
    delete node.left;
    delete node.right;
  } else if (node.kind == Function) {
    delete node.left;
  }
  node.left = nullptr;
  node.right = nullptr;
  node.kind = None;
}

inline NodePtr Copy(const ExprNode* source) {
  return NodePtr(new ExprNode(source));
}

inline bool IsNumber(const ExprNode* node, double value) {
  return node->kind == Number && node->value == value;
}

inline bool IsOperator(const ExprNode* node, int code) {
  return node->kind == Operator && CodeOf(node->value) == code;
}

// Appends the bytes of a tree, by which Exprs are pickled, compared and
// hashed (the Python module and the value type): each node in prefix order as
// its kind (one byte) and its value (the eight bytes of the double,
// little-endian), the operands following their node. Recursion is bounded by
// the trees' depth limit.
void AppendTreeBytes(const ExprNode& node, std::string& out);

}  // namespace expr_internal

#endif  // SYMDIFF_EXPR_NODE_INTERNAL_H_
