// The rules, step by step, on public trees. See reference.h.
#include "reference.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "node_internal.h"

namespace reference {

namespace {

long budget = -1;
long visits_since_clock = 0;
bool has_deadline = false;
std::chrono::steady_clock::time_point deadline;

// Every pass visit spends one unit of the budget. Visits happen only where
// the tree is complete, so that giving up there leaves it deletable.
void Spend() {
  if (budget == 0) {
    throw BudgetExceeded{};
  }
  if (budget > 0) {
    --budget;
  }
  if (has_deadline && ++visits_since_clock == 256) {
    visits_since_clock = 0;
    if (std::chrono::steady_clock::now() > deadline) {
      throw BudgetExceeded{};
    }
  }
}

int Code(const ExprNode* node) { return CodeOf(node->value); }

// The code of the wrapper of each entry in a chain of `op`: a product in a
// sum, a power in a product (ORDER OperatorCode: the chain's code plus two).
constexpr int WrapperOf(int op) { return op + 2; }
static_assert(WrapperOf(Add) == Multiply && WrapperOf(Multiply) == Power);

bool IsOperator(const ExprNode* node, int code) {
  return node->kind == Operator && Code(node) == code;
}

bool IsNumber(const ExprNode* node, double value) {
  return node->kind == Number && node->value == value;
}

ExprNode* NewNumber(double value) {
  return new ExprNode(Number, nullptr, nullptr, value);
}

ExprNode* NewOperator(int code, ExprNode* left, ExprNode* right) {
  return new ExprNode(Operator, left, right, code);
}

// The node becomes a Number; its former children are deleted.
void BecomeNumber(ExprNode* node, double value) {
  if (node->kind == Operator) {
    delete node->left;
    delete node->right;
  } else if (node->kind == Function) {
    delete node->left;
  }
  node->left = nullptr;
  node->right = nullptr;
  node->kind = Number;
  node->value = value;
}

// The node becomes a copy of its operand `kept`: the other operand is
// deleted, the node is overwritten with a deep copy of the kept one, and
// then the kept one is deleted.
void BecomeCopyOf(ExprNode* node, ExprNode* kept) {
  ExprNode* dropped = kept == node->left ? node->right : node->left;
  delete dropped;
  node->left = nullptr;
  node->right = nullptr;
  node->kind = None;
  node->CopyFrom(kept);
  delete kept;
}

bool TryEvaluate(const ExprNode* node, double& value) {
  try {
    value = node->Evaluate(kZero);
    return true;
  } catch (const XMathException&) {
    return false;
  }
}

void ChainRule(ExprNode* node);
void PowerRule(ExprNode* node);

}  // namespace

void SetBudget(long visits, long milliseconds) {
  budget = visits;
  has_deadline = milliseconds > 0;
  visits_since_clock = 0;
  deadline = std::chrono::steady_clock::now() +
             std::chrono::milliseconds(milliseconds);
}

void Simplify(ExprNode* node) {
  if (SimplifyEnabled != 0) {
    Normalize(node);
    FoldConstants(node);
    CombineTerms(node);
    Denormalize(node);
  }
}

void Normalize(ExprNode* node) {
  Spend();
  if (node->kind == Function) {
    Normalize(node->left);
    return;
  }
  if (node->kind != Operator) {
    return;
  }
  Normalize(node->left);
  Normalize(node->right);
  if (Code(node) == Subtract) {
    node->value = Add;
    node->right = NewOperator(Multiply, NewNumber(-1), node->right);
  } else if (Code(node) == Divide) {
    node->value = Multiply;
    node->right = NewOperator(Power, node->right, NewNumber(-1));
  }
}

void FoldConstants(ExprNode* node) {
  Spend();
  double value = 0;
  if (node->kind == Function) {
    FoldConstants(node->left);
    if (node->left->IsConstant() && TryEvaluate(node, value)) {
      BecomeNumber(node, value);
    }
    return;
  }
  if (node->kind != Operator) {
    return;
  }
  FoldConstants(node->left);
  FoldConstants(node->right);
  const bool left_is_constant = node->left->IsConstant() != 0;
  const bool right_is_constant = node->right->IsConstant() != 0;
  if (!left_is_constant && !right_is_constant) {
    return;
  }
  if (left_is_constant && right_is_constant) {
    if (TryEvaluate(node, value)) {
      BecomeNumber(node, value);
    }
    return;
  }
  double c = 0;
  if (!TryEvaluate(left_is_constant ? node->left : node->right, c) ||
      (c != 0 && c != 1)) {
    return;
  }
  const int code = Code(node);
  if (left_is_constant) {
    if (c == 0 && code == Add) {
      BecomeCopyOf(node, node->right);
    } else if (c == 0 && (code == Multiply || code == Power)) {
      BecomeNumber(node, 0);
    } else if (c == 1 && code == Multiply) {
      BecomeCopyOf(node, node->right);
    } else if (c == 1 && code == Power) {
      BecomeNumber(node, 1);
    }
  } else {
    if (c == 0 && code == Add) {
      BecomeCopyOf(node, node->left);
    } else if (c == 0 && code == Multiply) {
      BecomeNumber(node, 0);
    } else if (c == 0 && code == Power) {
      BecomeNumber(node, 1);
    } else if (c == 1 && (code == Multiply || code == Power)) {
      BecomeCopyOf(node, node->left);
    }
  }
}

void CombineTerms(ExprNode* node) {
  Spend();
  if (node->kind == Function) {
    CombineTerms(node->left);
    return;
  }
  if (node->kind != Operator) {
    return;
  }
  CombineTerms(node->left);
  CombineTerms(node->right);
  switch (Code(node)) {
    case Power:
      PowerRule(node);
      break;
    case Add:
    case Multiply:
      ChainRule(node);
      break;
    default:
      break;
  }
}

void Denormalize(ExprNode* node) {
  Spend();
  if (node->kind == Function) {
    Denormalize(node->left);
    return;
  }
  if (node->kind != Operator) {
    return;
  }
  Denormalize(node->left);
  Denormalize(node->right);
  if (Code(node) == Multiply && node->left->kind == Number &&
      node->left->value < kZero) {
    node->value = Subtract;
    ExprNode* coefficient = node->left;
    coefficient->value *= -1;
    if (coefficient->value != 1) {
      node->right = NewOperator(Multiply, coefficient, node->right);
    } else {
      delete coefficient;
    }
    node->left = NewNumber(kZero);
  } else if (Code(node) == Add && IsOperator(node->right, Subtract) &&
             IsNumber(node->right->left, 0)) {
    node->value = Subtract;
    ExprNode* copy = new ExprNode(node->right->right);
    delete node->right;
    node->right = copy;
  }
}

namespace {

// (a ^ b) ^ c becomes a ^ (b * c), folded; then the exponent is combined.
void PowerRule(ExprNode* node) {
  if (!IsOperator(node->left, Power)) {
    return;
  }
  ExprNode* a = new ExprNode(node->left->left);
  ExprNode* b = new ExprNode(node->left->right);
  node->right = NewOperator(Multiply, b, node->right);
  delete node->left;
  node->left = a;
  FoldConstants(node);
  if (node->kind == Operator) {
    CombineTerms(node->right);
  }
}

// The merge rules: the part `kept` of entry i becomes kept + (a copy of
// `taken`, a part of entry j).
void MergeInto(ExprNode*& kept, const ExprNode* taken) {
  kept = NewOperator(Add, kept, new ExprNode(taken));
}

bool Like(const ExprNode* a, const ExprNode* b, bool exclude_one) {
  return a->Equals(b) && !(exclude_one && IsNumber(a, 1));
}

bool Merge(ExprNode* i, const ExprNode* j, int op) {
  if (op == Multiply) {
    if (Like(j->left, i->left, false)) {
      MergeInto(i->right, j->right);
      return true;
    }
    return false;
  }
  if (Like(j->left, i->left, true)) {
    MergeInto(i->right, j->right);
  } else if (Like(j->right, i->left, true)) {
    MergeInto(i->right, j->left);
  } else if (Like(j->left, i->right, true)) {
    MergeInto(i->left, j->right);
  } else if (Like(j->right, i->right, true)) {
    MergeInto(i->left, j->left);
  } else {
    return false;
  }
  return true;
}

// Removes the emptied entries from `from` on, keeping the order.
void Compact(std::vector<Tree>& list, std::size_t from) {
  std::size_t kept = from;
  for (std::size_t k = from; k < list.size(); ++k) {
    if (list[k] != nullptr) {
      list[kept++] = std::move(list[k]);
    }
  }
  list.resize(kept);
}

void ChainRule(ExprNode* node) {
  const int op = Code(node);
  // 1. Collect copies of the chain's operands, then delete the children.
  std::vector<Tree> list;
  node->CollectOperands(list, op);
  delete node->left;
  delete node->right;
  node->left = nullptr;
  node->right = nullptr;
  node->kind = None;  // complete again only once rebuilt

  // 2. Absorb the numbers, in list order.
  double accumulated = op == Add ? 0 : 1;
  for (Tree& entry : list) {
    if (entry->kind == Number) {
      // A NaN met first stays, as the processor gives it for the operands
      // in their written order.
      if (!std::isnan(accumulated)) {
        accumulated =
            op == Add ? accumulated + entry->value : accumulated * entry->value;
      }
      entry.reset();
    }
  }
  Compact(list, 0);

  // 3. The constant node.
  Tree constant(NewNumber(accumulated));

  // 4. Wrap every entry that is not a wrapper as t * 1 or t ^ 1.
  const int wrapper = WrapperOf(op);
  for (Tree& entry : list) {
    if (!IsOperator(entry.get(), wrapper)) {
      entry.reset(NewOperator(wrapper, entry.release(), NewNumber(1)));
    }
  }

  // 5. Merge every pair once, the earlier entry against each later one.
  bool changed = false;
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      if (list[j] != nullptr && Merge(list[i].get(), list[j].get(), op)) {
        list[j].reset();
        changed = true;
      }
    }
    Compact(list, i + 1);
  }

  // 6. Nothing left: the node is the constant.
  if (list.empty()) {
    node->kind = Number;
    node->value = accumulated;
    return;
  }

  // 7. Rebuild left-deep, the constant on the left.
  ExprNode* chain = list[0].release();
  for (std::size_t k = 1; k < list.size(); ++k) {
    chain = NewOperator(op, chain, list[k].release());
  }
  node->kind = Operator;
  node->left = constant.release();
  node->right = chain;

  // 8. to 10. Fold, combine the right operand again after a merge, fold.
  FoldConstants(node);
  if (changed && node->kind == Operator) {
    CombineTerms(node->right);
  }
  FoldConstants(node);
}

// Every node simplified after its children, as each run of the parse
// constructor simplifies the node it has built.
void SimplifyBottomUp(ExprNode* node) {
  if (node->kind == Operator) {
    SimplifyBottomUp(node->left);
    SimplifyBottomUp(node->right);
  } else if (node->kind == Function) {
    SimplifyBottomUp(node->left);
  }
  Simplify(node);
}

Tree Sum(Tree a, Tree b) {
  return Tree(NewOperator(Add, a.release(), b.release()));
}
Tree Difference(Tree a, Tree b) {
  return Tree(NewOperator(Subtract, a.release(), b.release()));
}
Tree Product(Tree a, Tree b) {
  return Tree(NewOperator(Multiply, a.release(), b.release()));
}
Tree Quotient(Tree a, Tree b) {
  return Tree(NewOperator(Divide, a.release(), b.release()));
}
Tree Raised(Tree base, double exponent) {
  return Tree(NewOperator(Power, base.release(), NewNumber(exponent)));
}
Tree Num(double value) { return Tree(NewNumber(value)); }
Tree Call(int code, Tree argument) {
  return Tree(new ExprNode(Function, argument.release(), nullptr, code));
}
Tree Copy(const ExprNode* node) { return Tree(new ExprNode(node)); }

Tree OuterFactor(const ExprNode* call) {
  const ExprNode* u = call->left;
  switch (Code(call)) {
    case Sin:
      return Call(Cos, Copy(u));
    case Cos:
      return Difference(Num(0), Call(Sin, Copy(u)));
    case Tg:
      return Raised(Call(Cos, Copy(u)), -2);
    case Arcsin:
      return Raised(Difference(Num(1), Raised(Copy(u), 2)), -0.5);
    case Arccos:
      return Difference(Num(0),
                        Raised(Difference(Num(1), Raised(Copy(u), 2)), -0.5));
    case Arctg:
      return Raised(Sum(Num(1), Raised(Copy(u), 2)), -1);
    case Ln:
      return Raised(Copy(u), -1);
    case Lg:
      return Quotient(Raised(Copy(u), -1), Parse("ln(10)"));
    case Exp:
      return Copy(call);
    case Abs:
      throw XMathException(kMsgAbsPresent);
    default:
      throw XMathException(kMsgUnknownFunction);
  }
}

Tree DerivativeRule(const ExprNode* n) {
  switch (n->kind) {
    case Number:
      return Num(0);
    case Variable:
      return Num(1);
    case Function: {
      if (n->left == nullptr) {
        throw XMathException(kMsgUnknownType);
      }
      Tree du = Differentiate(n->left);
      return Product(OuterFactor(n), std::move(du));
    }
    case Operator:
      break;
    default:
      throw XMathException(kMsgUnknownType);
  }
  if (n->left == nullptr || n->right == nullptr) {
    throw XMathException(kMsgUnknownType);
  }
  const ExprNode* u = n->left;
  const ExprNode* v = n->right;
  Tree du = Differentiate(u);
  Tree dv = Differentiate(v);
  switch (Code(n)) {
    case Add:
      return Sum(std::move(du), std::move(dv));
    case Subtract:
      return Difference(std::move(du), std::move(dv));
    case Multiply: {
      Tree left = Product(std::move(du), Copy(v));
      return Sum(std::move(left), Product(Copy(u), std::move(dv)));
    }
    case Divide: {
      Tree left = Product(std::move(du), Copy(v));
      Tree numerator =
          Difference(std::move(left), Product(Copy(u), std::move(dv)));
      return Quotient(std::move(numerator), Raised(Copy(v), 2));
    }
    case Power: {
      Tree log_term = Product(std::move(dv), Call(Ln, Copy(u)));
      Tree ratio = Quotient(std::move(du), Copy(u));
      Tree base_term = Product(Copy(v), std::move(ratio));
      return Product(Copy(n), Sum(std::move(log_term), std::move(base_term)));
    }
    default:
      throw XMathException(kMsgUnknownOperator);
  }
}

}  // namespace

Tree Parse(const char* text) {
  const int enabled = SimplifyEnabled;
  SimplifyEnabled = 0;
  Tree tree;
  try {
    tree.reset(new ExprNode(text));
  } catch (...) {
    SimplifyEnabled = enabled;
    throw;
  }
  SimplifyEnabled = enabled;
  SimplifyBottomUp(tree.get());
  return tree;
}

Tree Differentiate(const ExprNode* node) {
  Tree result = DerivativeRule(node);
  Simplify(result.get());
  return result;
}

bool SameTree(const ExprNode* a, const ExprNode* b) {
  if (a == nullptr || b == nullptr) {
    return a == b;
  }
  if (a->kind != b->kind ||
      std::memcmp(&a->value, &b->value, sizeof(a->value)) != 0) {
    return false;
  }
  switch (a->kind) {
    case Operator:
      return SameTree(a->left, b->left) && SameTree(a->right, b->right);
    case Function:
      return SameTree(a->left, b->left);
    default:
      return true;
  }
}

}  // namespace reference
