// Node construction, deep copy, destruction and structural queries; the
// error type and the small shared helpers.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "expr_node.h"
#include "node_internal.h"

XMathException::XMathException(const char* text) : message{} {
  if (text != nullptr) {
    std::strncpy(message, text, sizeof(message) - 1);
  }
}

const char* XMathException::what() const noexcept { return message; }

void ThrowMath(const char* text) { throw XMathException(text); }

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

namespace {

// Deletes a tree without recursion, however deep it is: a node with a left
// child is rotated to the right until the node at the top has none, which is
// then deleted. Every node is first made a plain binary node of the children
// it owns.
void DeleteTree(ExprNode* root) {
  const auto own_children_only = [](ExprNode* node) {
    if (node == nullptr) {
      return;
    }
    if (node->kind == Function) {
      node->right = nullptr;
    } else if (node->kind != Operator) {
      node->left = nullptr;
      node->right = nullptr;
    }
    node->kind = Operator;
  };
  own_children_only(root);
  while (root != nullptr) {
    ExprNode* top = root;
    if (top->left != nullptr) {
      ExprNode* pivot = top->left;
      own_children_only(pivot);
      top->left = pivot->right;
      pivot->right = top;
      root = pivot;
    } else {
      root = top->right;
      own_children_only(root);
      top->kind = None;  // owns nothing now
      delete top;
    }
  }
}

void CopyInto(ExprNode& target, const ExprNode* source, std::size_t depth) {
  if (source == nullptr) {
    target.kind = None;
    ThrowMath(kMsgCloningNull);
  }
  if (depth > kMaxDepth) {
    target.kind = None;
    ThrowMath(kMsgTooDeep);
  }
  target.value = source->value;
  target.kind = source->kind;
  const auto copy_of = [depth](const ExprNode* child) {
    std::unique_ptr<ExprNode> copy(new ExprNode(None, nullptr, nullptr, kZero));
    CopyInto(*copy, child, depth + 1);
    return copy;
  };
  try {
    if (target.kind == Operator) {
      // The left subtree is copied first, so its failure is the one seen.
      std::unique_ptr<ExprNode> copied_left = copy_of(source->left);
      std::unique_ptr<ExprNode> copied_right = copy_of(source->right);
      target.left = copied_left.release();
      target.right = copied_right.release();
    } else if (target.kind == Function) {
      target.left = copy_of(source->left).release();
    }
  } catch (...) {
    target.kind = None;  // owns nothing now, so the node can still be deleted
    throw;
  }
}

int IsConstantBelow(const ExprNode& node, std::size_t depth) {
  if (depth > kMaxDepth) {
    ThrowMath(kMsgTooDeep);
  }
  switch (node.kind) {
    case Operator:
      return IsConstantBelow(*node.left, depth + 1) &&
             IsConstantBelow(*node.right, depth + 1);
    case Function:
      return IsConstantBelow(*node.left, depth + 1);
    case Variable:
      return 0;
    default:
      return 1;
  }
}

int EqualsBelow(const ExprNode& a, const ExprNode& b, std::size_t depth) {
  if (depth > kMaxDepth) {
    ThrowMath(kMsgTooDeep);
  }
  if (a.kind != b.kind || a.value != b.value) {
    return 0;
  }
  switch (a.kind) {
    case Number:
    case Variable:
      return 1;
    case Operator:
      return EqualsBelow(*a.left, *b.left, depth + 1) &&
             EqualsBelow(*a.right, *b.right, depth + 1);
    case Function:
      return EqualsBelow(*a.left, *b.left, depth + 1);
    default:
      return 0;
  }
}

}  // namespace

ExprNode::~ExprNode() {
  switch (kind) {
    case Operator:
      DeleteTree(left);
      DeleteTree(right);
      break;
    case Function:
      DeleteTree(left);
      break;
    default:
      break;
  }
}

ExprNode* ExprNode::CopyFrom(const ExprNode* source) {
  CopyInto(*this, source, 1);
  return this;
}

int ExprNode::IsConstant() const { return IsConstantBelow(*this, 1); }

int ExprNode::Equals(const ExprNode* other) const {
  return EqualsBelow(*this, *other, 1);
}

void expr_internal::AppendTreeBytes(const ExprNode& node, std::string& out) {
  out += static_cast<char>(node.kind);
  std::uint64_t bits = 0;
  std::memcpy(&bits, &node.value, sizeof(bits));
  for (int k = 0; k < 8; ++k) {
    out += static_cast<char>((bits >> (8 * k)) & 0xffU);
  }
  if (node.kind == Operator || node.kind == Function) {
    AppendTreeBytes(*node.left, out);
  }
  if (node.kind == Operator) {
    AppendTreeBytes(*node.right, out);
  }
}
