// Node construction, deep copy, destruction and structural queries; the
// error type and the small shared helpers.
#include <cstring>
#include <memory>

#include "expr_node.h"
#include "node_internal.h"

XMathException::XMathException(const char* text) : message{} {
  if (text != nullptr) {
    std::strncpy(message, text, sizeof(message) - 1);
  }
}

const char* XMathException::what() const noexcept { return message; }

void ThrowMath(const char* text) { throw XMathException(text); }

int CodeOf(double value) {
  // Codes are small whole numbers; anything outside this range is no code,
  // and a NaN fails both comparisons.
  if (!(value > -1024.0 && value < 1024.0)) {
    return -1;
  }
  return static_cast<int>(value);
}

ExprNode::ExprNode(int node_kind, ExprNode* left_child, ExprNode* right_child,
                   double node_value)
    : left(left_child),
      right(right_child),
      kind(node_kind),
      value(node_value) {}

ExprNode::ExprNode(const ExprNode* source)
    : left(nullptr), right(nullptr), kind(None), value(kZero) {
  CopyFrom(source);
}

ExprNode::~ExprNode() {
  switch (kind) {
    case Operator:
      delete left;
      delete right;
      break;
    case Function:
      delete left;
      break;
    default:
      break;
  }
}

ExprNode* ExprNode::CopyFrom(const ExprNode* source) {
  if (source == nullptr) {
    kind = None;
    ThrowMath(kMsgCloningNull);
  }
  value = source->value;
  kind = source->kind;
  try {
    if (kind == Operator) {
      // The left subtree is copied first, so its failure is the one seen.
      std::unique_ptr<ExprNode> copied_left(new ExprNode(source->left));
      auto* copied_right = new ExprNode(source->right);
      left = copied_left.release();
      right = copied_right;
    } else if (kind == Function) {
      left = new ExprNode(source->left);
    }
  } catch (...) {
    kind = None;  // owns nothing now, so the node can still be deleted
    throw;
  }
  return this;
}

int ExprNode::IsConstant() const {
  switch (kind) {
    case Operator:
      return left->IsConstant() && right->IsConstant();
    case Function:
      return left->IsConstant();
    case Variable:
      return 0;
    default:
      return 1;
  }
}

int ExprNode::Equals(const ExprNode* other) const {
  if (kind != other->kind || value != other->value) {
    return 0;
  }
  switch (kind) {
    case Number:
    case Variable:
      return 1;
    case Operator:
      return left->Equals(other->left) && right->Equals(other->right);
    case Function:
      return left->Equals(other->left);
    default:
      return 0;
  }
}
