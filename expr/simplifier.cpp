// The four simplification passes: Normalize removes subtraction and division,
// FoldConstants evaluates constant subtrees and applies 0 and 1,
// CombineTerms gathers like terms and factors, and Denormalize writes negative
// coefficients back as subtraction. Every rewrite keeps the identity of the
// node it rewrites, and allocates what it needs before it changes anything,
// so that a failed allocation leaves the tree as it was.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "compat.h"
#include "expr_node.h"
#include "node_internal.h"

using expr_internal::IsNumber;
using expr_internal::IsOperator;
using expr_internal::MakeNumber;
using expr_internal::MakeOperator;
using expr_internal::NodePtr;
using expr_internal::ReleaseChildren;

namespace {

// What pass 3 leaves a subtree as: whether it is known to be a fixpoint of
// FoldConstants, and whether it is constant.
struct Combined {
  bool folded;
  bool constant;
};

Combined CombineSubtree(ExprNode& node);

// The node becomes the Number `number`; its former children are deleted.
void BecomeNumber(ExprNode& node, double number) {
  ReleaseChildren(node);
  node.kind = Number;
  node.value = number;
}

// The node becomes its operand `kept` (its left or right child): the other
// operand is deleted and the kept one's kind, value and children move into
// the node.
void BecomeOperand(ExprNode& node, ExprNode* kept) {
  ExprNode* dropped = kept == node.left ? node.right : node.left;
  delete dropped;
  node.kind = kept->kind;
  node.value = kept->value;
  node.left = kept->left;
  node.right = kept->right;
  kept->kind = None;  // its children now belong to the node
  delete kept;
}

// The value of a constant subtree at x = 0, or false when its evaluation
// fails: such a subtree stays as it is.
bool TryEvaluate(const ExprNode& node, double& result) {
  return expr_internal::EvaluateQuietly(node, kZero, result);
}

// a - b becomes a + ((-1) * b); a / b becomes a * (b ^ (-1)).
void RemoveSubtractionOrDivision(ExprNode& node) {
  switch (CodeOf(node.value)) {
    case Subtract: {
      NodePtr negated = MakeOperator(Multiply, MakeNumber(-1), nullptr);
      negated->right = node.right;
      node.right = negated.release();
      node.value = Add;
      break;
    }
    case Divide: {
      NodePtr reciprocal = MakeOperator(Power, nullptr, MakeNumber(-1));
      reciprocal->left = node.right;
      node.right = reciprocal.release();
      node.value = Multiply;
      break;
    }
    default:
      break;
  }
}

// Applies the neutral and absorbing elements 0 and 1 when exactly one operand
// is constant and its value `c` is 0 or 1.
void FoldUnitOperand(ExprNode& node, bool left_is_constant, double c) {
  const int code = CodeOf(node.value);
  ExprNode* other = left_is_constant ? node.right : node.left;
  if (c == 0) {
    if (code == Add) {
      BecomeOperand(node, other);  // 0 + R and L + 0
    } else if (code == Multiply || (code == Power && left_is_constant)) {
      BecomeNumber(node, 0);  // 0 * R, L * 0, 0 ^ R
    } else if (code == Power) {
      BecomeNumber(node, 1);  // L ^ 0
    }
  } else if (c == 1) {
    if (code == Multiply) {
      BecomeOperand(node, other);  // 1 * R and L * 1
    } else if (code == Power && left_is_constant) {
      BecomeNumber(node, 1);  // 1 ^ R
    } else if (code == Power) {
      BecomeOperand(node, node.left);  // L ^ 1
    }
  }
}

// Folds an operator node whose operands are folded and known to be constant
// or not; returns whether the node is constant afterwards.
bool FoldOperator(ExprNode& node, bool left_is_constant,
                  bool right_is_constant) {
  if (!left_is_constant && !right_is_constant) {
    return false;
  }
  // A folded constant operand that is still no Number is one whose
  // evaluation failed, and then the node's fails too: evaluating it again
  // would only walk the whole constant subtree once more at every level.
  double c = 0;
  if (left_is_constant && right_is_constant) {
    if (node.left->kind == Number && node.right->kind == Number &&
        TryEvaluate(node, c)) {
      BecomeNumber(node, c);
    }
    return true;
  }
  const ExprNode& constant = left_is_constant ? *node.left : *node.right;
  if (constant.kind == Number && TryEvaluate(constant, c) &&
      (c == 0 || c == 1)) {
    FoldUnitOperand(node, left_is_constant, c);
  }
  // Only a fold to a number leaves no variable: a kept operand is the one
  // that is not constant.
  return node.kind == Number;
}

// Pass 2 on the subtree; returns whether it is constant afterwards, as
// ExprNode::IsConstant would find it, so that each node is tested once
// instead of once for every ancestor.
bool FoldSubtree(ExprNode& node) {
  if (node.kind == Operator) {
    const bool left_is_constant = FoldSubtree(*node.left);
    const bool right_is_constant = FoldSubtree(*node.right);
    return FoldOperator(node, left_is_constant, right_is_constant);
  }
  if (node.kind == Function) {
    const bool argument_is_constant = FoldSubtree(*node.left);
    double result = 0;
    if (argument_is_constant && node.left->kind == Number &&
        TryEvaluate(node, result)) {
      BecomeNumber(node, result);
    }
    return argument_is_constant;
  }
  return node.kind != Variable;
}

// c * R with a Number c < 0 becomes 0 - (k * R), k = -c, or 0 - R for c = -1;
// L + (0 - R) becomes L - R.
void RestoreSubtraction(ExprNode& node) {
  const int code = CodeOf(node.value);
  if (code == Multiply && node.left->kind == Number &&
      node.left->value < kZero) {
    ExprNode* coefficient = node.left;
    if (coefficient->value != -1) {
      NodePtr zero = MakeNumber(kZero);
      NodePtr scaled = MakeOperator(Multiply, nullptr, nullptr);
      coefficient->value *= -1;  // k = -c
      scaled->left = coefficient;
      scaled->right = node.right;
      node.right = scaled.release();
      node.left = zero.release();
    } else {
      coefficient->value = kZero;  // the -1 node itself becomes the 0
    }
    node.value = Subtract;
  } else if (code == Add && IsOperator(node.right, Subtract) &&
             IsNumber(node.right->left, 0)) {
    ExprNode* negation = node.right;
    node.right = negation->right;
    negation->right = nullptr;
    delete negation;
    node.value = Subtract;
  }
}

// (a ^ b) ^ c becomes a ^ (b * c), then folded, and the new exponent
// product combined. Returns whether the node was rewritten.
bool CombinePowerOfPower(ExprNode& node) {
  if (!IsOperator(node.left, Power)) {
    return false;
  }
  NodePtr exponent = MakeOperator(Multiply, nullptr, nullptr);
  ExprNode* inner = node.left;
  exponent->left = inner->right;
  exponent->right = node.right;
  node.left = inner->left;
  node.right = exponent.release();
  inner->kind = None;  // a and b now belong to the node
  delete inner;
  node.FoldConstants();
  if (node.kind == Operator) {
    CombineSubtree(*node.right);
  }
  return true;
}

// Nodes set aside before a rewrite begins, so that the rewrite itself cannot
// fail half-way with part of the tree moved out: new ones from the heap, and
// the nodes that the rewrite frees, which it uses again. They wait in a list
// through their `left` fields; spares not used are deleted with the object.
class SpareNodes {
 public:
  SpareNodes() = default;
  SpareNodes(const SpareNodes&) = delete;
  SpareNodes& operator=(const SpareNodes&) = delete;
  ~SpareNodes() {
    while (head_ != nullptr) {
      ExprNode* next = head_->left;
      delete head_;
      head_ = next;
    }
  }

  void Allocate(std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
      Keep(new ExprNode(None, nullptr, nullptr, kZero));
    }
  }
  // Takes over a node that has left the tree and owns nothing any more.
  void Keep(ExprNode* node) {
    node->kind = None;
    node->left = head_;
    node->right = nullptr;
    head_ = node;
  }

  ExprNode* NewNumber(double value) {
    return Take(Number, nullptr, nullptr, value);
  }
  // The operator takes over both operands.
  ExprNode* NewOperator(int code, ExprNode* left, ExprNode* right) {
    return Take(Operator, left, right, code);
  }

 private:
  ExprNode* Take(int kind, ExprNode* left, ExprNode* right, double value) {
    ExprNode* node = head_;
    head_ = node->left;
    node->kind = kind;
    node->left = left;
    node->right = right;
    node->value = value;
    return node;
  }

  ExprNode* head_ = nullptr;
};

// A new `op` node over `kept` and the part `taken` of entry j, which moves
// out of that entry.
ExprNode* MergedPart(int op, ExprNode* kept, ExprNode*& taken,
                     SpareNodes& spare) {
  ExprNode* sum = spare.NewOperator(op, kept, taken);
  taken = nullptr;
  return sum;
}

std::uint64_t MixHash(std::uint64_t seed, std::uint64_t value) {
  std::uint64_t h = (seed ^ value) * 0xff51afd7ed558ccdULL;
  return h ^ (h >> 32);
}

// The hash of a node's kind and value; -0 and 0, which compare equal, hash
// alike.
std::uint64_t HeadHash(int kind, double value) {
  const double v = value == 0 ? 0.0 : value;
  return MixHash(static_cast<std::uint64_t>(kind),
                 expr_internal::BitCast<std::uint64_t>(v));
}

// A hash of the subtree that agrees with ExprNode::Equals: subtrees that
// Equals finds equal hash alike, so that different hashes spare the
// comparison, which on deep like-shaped parts walks far before it fails.
std::uint64_t ShapeHash(const ExprNode* node) {
  if (node == nullptr) {
    return 0;
  }
  const std::uint64_t head = HeadHash(node->kind, node->value);
  if (node->kind == Operator) {
    return MixHash(MixHash(head, ShapeHash(node->left)),
                   ShapeHash(node->right));
  }
  if (node->kind == Function) {
    return MixHash(head, ShapeHash(node->left));
  }
  return head;
}

// Chains from this many terms on compare their parts by hash first: in
// shorter ones the hashing costs more than the comparisons it spares.
constexpr std::size_t kHashedChainLength = 8;

// The hashes of an entry's two parts, 0 until first needed and again after a
// part has changed.
struct PartHashes {
  std::uint64_t left = 0;
  std::uint64_t right = 0;
};

std::uint64_t KnownHash(std::uint64_t& slot, const ExprNode* part) {
  if (slot == 0) {
    slot = ShapeHash(part) | 1;  // never 0, which means unknown
  }
  return slot;
}

// Merges entry j into entry i when they are like terms (sum: Li * Ri against
// Lj * Rj, four rules in order) or like factors (product: Bi ^ Ei against
// Bj ^ Ej). Entry j keeps only the parts that did not move; the caller deletes
// it.
// With `hashed`, the parts' hashes in `hi` and `hj` are tried before Equals.
bool MergeLikeEntries(ExprNode& i, PartHashes& hi, ExprNode& j, PartHashes& hj,
                      bool hashed, int op, SpareNodes& spare) {
  // Equals' own first test, then the hashes, then the full comparison.
  const auto like = [hashed](const ExprNode* a, std::uint64_t& ha,
                             const ExprNode* b, std::uint64_t& hb,
                             bool exclude_one) {
    if (hashed && (a->kind != b->kind || a->value != b->value ||
                   KnownHash(ha, a) != KnownHash(hb, b))) {
      return false;
    }
    return a->Equals(b) && !(exclude_one && IsNumber(a, 1));
  };
  if (op == Multiply) {
    if (!like(j.left, hj.left, i.left, hi.left, false)) {
      return false;
    }
    hi.right = 0;
    i.right = MergedPart(Add, i.right, j.right, spare);
  } else if (like(j.left, hj.left, i.left, hi.left, true)) {
    hi.right = 0;
    i.right = MergedPart(Add, i.right, j.right, spare);
  } else if (like(j.right, hj.right, i.left, hi.left, true)) {
    hi.right = 0;
    i.right = MergedPart(Add, i.right, j.left, spare);
  } else if (like(j.left, hj.left, i.right, hi.right, true)) {
    hi.left = 0;
    i.left = MergedPart(Add, i.left, j.right, spare);
  } else if (like(j.right, hj.right, i.right, hi.right, true)) {
    hi.left = 0;
    i.left = MergedPart(Add, i.left, j.left, spare);
  } else {
    return false;
  }
  return true;
}

// What flattening the chain of `op` operators at a node gives: its leaves,
// and among them the numbers and the terms that will need a wrapper.
struct ChainCount {
  std::size_t leaves = 0;
  std::size_t numbers = 0;
  std::size_t unwrapped = 0;
};

void CountOperands(const ExprNode& node, int op, ChainCount& count) {
  if (IsOperator(&node, op)) {
    CountOperands(*node.left, op, count);
    CountOperands(*node.right, op, count);
    return;
  }
  ++count.leaves;
  if (node.kind == Number) {
    ++count.numbers;
  } else if (!IsOperator(&node, op + 2)) {
    ++count.unwrapped;
  }
}

// The first operand of the chain of `op` operators below `node` that is not
// a number, or null.
const ExprNode* FirstTerm(const ExprNode* node, int op) {
  if (IsOperator(node, op)) {
    const ExprNode* term = FirstTerm(node->left, op);
    return term != nullptr ? term : FirstTerm(node->right, op);
  }
  return node->kind == Number ? nullptr : node;
}

// Whether the chain's only term may stay unwrapped: with no other term to
// merge with, its wrapper would only be folded away again, which happens
// when the term is folded already and not constant.
bool SoleTermStaysBare(const ExprNode& node, int op, bool left_folded,
                       bool right_folded) {
  const ExprNode* term = FirstTerm(node.left, op);
  bool folded = left_folded;
  if (term == nullptr) {
    term = FirstTerm(node.right, op);
    folded = right_folded;
  }
  return folded && !IsOperator(term, op + 2) && term->IsConstant() == 0;
}

// One operand of the chain being combined.
struct Entry {
  NodePtr node;
  bool folded;           // came out of the chain as a fixpoint of folding
  bool wrapped = false;  // is a new wrapper t * 1 or t ^ 1 over the operand
  bool merged = false;   // a part of it has merged with another entry's
  PartHashes hashes;     // used in long chains only
};

// Moves the leaves of the chain of `op` operators below `slot` into
// `operands`, left to right, as CollectOperands would copy them, and deletes
// the chain's inner nodes into the spares; `slot` is left null. `operands` must
// already have room for every leaf, so that nothing here can fail. `folded`
// says whether the whole subtree is known to be a fixpoint of folding, and with
// it every leaf.
void TakeOperands(ExprNode*& slot, int op, bool folded,
                  std::vector<Entry>& operands, SpareNodes& spare) {
  ExprNode* child = slot;
  slot = nullptr;
  if (IsOperator(child, op)) {
    TakeOperands(child->left, op, folded, operands, spare);
    TakeOperands(child->right, op, folded, operands, spare);
    spare.Keep(child);  // owns nothing any more
  } else {
    operands.push_back({NodePtr(child), folded, false, false, {}});
  }
}

// Folds one entry as FoldConstants would and returns its constness. Folding
// a fixpoint changes nothing, so an operand that came out of the chain
// folded is only tested for constness, not walked through again.
bool FoldEntry(Entry& entry) {
  ExprNode& node = *entry.node;
  if (entry.merged || !entry.folded) {
    return FoldSubtree(node);
  }
  if (!entry.wrapped) {
    return node.IsConstant() != 0;
  }
  return FoldOperator(node, node.left->IsConstant() != 0, true);
}

// Flattens the chain of + or * operators rooted at the node into a list,
// gathers its numbers into one constant, merges like terms or factors and
// rebuilds the node left-deep: constant op (((e0 op e1) op e2) ...), then
// folds it. Every node the rebuild needs is set aside before the operands are
// moved out: the constant, two per wrapper, and one per merge or link of the
// chain, which together are one fewer than the terms; the chain's old inner
// nodes and numbers count towards them. `left_folded` and
// `right_folded` tell whether the node's operands are known to be folded.
// Returns the node's constness; the node is left folded.
bool CombineChain(ExprNode& node, int op, bool left_folded, bool right_folded) {
  ChainCount count;
  CountOperands(node, op, count);
  const std::size_t terms = count.leaves - count.numbers;
  const bool hashed = terms >= kHashedChainLength;
  const bool bare =
      terms == 1 && SoleTermStaysBare(node, op, left_folded, right_folded);
  std::vector<Entry> entries;
  entries.reserve(count.leaves);
  // The chain's inner nodes below this one and its numbers are used again.
  const std::size_t wrappers = count.unwrapped - (bare ? 1 : 0);
  const std::size_t needed = 1 + 2 * wrappers + (terms > 0 ? terms - 1 : 0);
  const std::size_t freed = count.leaves - 2 + count.numbers;
  SpareNodes spare;
  spare.Allocate(needed > freed ? needed - freed : 0);
  TakeOperands(node.left, op, left_folded, entries, spare);
  TakeOperands(node.right, op, right_folded, entries, spare);
  const auto is_empty = [](const Entry& entry) {
    return entry.node == nullptr;
  };

  double accumulated = op == Add ? 0 : 1;
  for (Entry& entry : entries) {
    if (entry.node->kind == Number) {
      accumulated = op == Add ? accumulated + entry.node->value
                              : accumulated * entry.node->value;
      spare.Keep(entry.node.release());
    }
  }
  std::erase_if(entries, is_empty);
  NodePtr constant(spare.NewNumber(accumulated));

  // In a sum every entry becomes a product, in a product a power: t is
  // wrapped as t * 1 or t ^ 1. A bare sole term is what its wrapper would
  // fold back to.
  const int wrapper = op + 2;
  for (Entry& entry : entries) {
    if (!IsOperator(entry.node.get(), wrapper) && !bare) {
      entry.node.reset(
          spare.NewOperator(wrapper, entry.node.release(), spare.NewNumber(1)));
      entry.wrapped = true;
    }
  }

  bool changed = false;
  for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      Entry& a = entries[i];
      Entry& b = entries[j];
      if (MergeLikeEntries(*a.node, a.hashes, *b.node, b.hashes, hashed, op,
                           spare)) {
        b.node.reset();
        a.merged = true;
        changed = true;
      }
    }
    std::erase_if(entries, is_empty);
  }

  if (entries.empty()) {
    BecomeNumber(node, accumulated);
    return true;
  }
  // Link and fold in the order in which FoldConstants would fold the rebuilt
  // node: each entry, then the link above it; the constant is a Number.
  bool chain_is_constant = FoldEntry(entries[0]);
  NodePtr chain = std::move(entries[0].node);
  for (std::size_t k = 1; k < entries.size(); ++k) {
    const bool entry_is_constant = FoldEntry(entries[k]);
    chain.reset(
        spare.NewOperator(op, chain.release(), entries[k].node.release()));
    chain_is_constant =
        FoldOperator(*chain, chain_is_constant, entry_is_constant);
  }
  node.left = constant.release();
  node.right = chain.release();
  bool is_constant = FoldOperator(node, true, chain_is_constant);

  if (changed && node.kind == Operator) {
    // Only the right operand changes here; the left one is still folded.
    const Combined right = CombineSubtree(*node.right);
    const bool left_is_constant = node.left->IsConstant() != 0;
    const bool right_is_constant =
        right.folded ? right.constant : FoldSubtree(*node.right);
    is_constant = FoldOperator(node, left_is_constant, right_is_constant);
  }
  return is_constant;
}

// Whether folding could still change an operator node whose operands are
// folded. Folding only looks further when an operand is constant, and a
// folded constant that is no number is one whose evaluation failed, which
// leaves the node as it is.
bool FoldCanChange(const ExprNode& node, bool left_is_constant,
                   bool right_is_constant) {
  const ExprNode& l = *node.left;
  const ExprNode& r = *node.right;
  if (left_is_constant && right_is_constant) {
    return l.kind == Number && r.kind == Number;
  }
  if (left_is_constant) {
    return IsNumber(&l, 0) || IsNumber(&l, 1);
  }
  if (right_is_constant) {
    return IsNumber(&r, 0) || IsNumber(&r, 1);
  }
  return false;
}

// Pass 3 on the subtree. Tells whether the result is known to be folded (a
// fixpoint of FoldConstants; false when that is not known) and whether it is
// constant, as ExprNode::IsConstant would find it.
Combined CombineSubtree(ExprNode& node) {
  if (node.kind == Function) {
    const Combined argument = CombineSubtree(*node.left);
    // A constant argument may now fold the call, unless it is one whose own
    // evaluation failed (a folded constant that is no number).
    return {
        argument.folded && !(argument.constant && node.left->kind == Number),
        argument.constant};
  }
  if (node.kind != Operator) {
    return {true, node.kind != Variable};
  }
  const Combined l = CombineSubtree(*node.left);
  const Combined r = CombineSubtree(*node.right);
  switch (CodeOf(node.value)) {
    case Power:
      if (CombinePowerOfPower(node)) {
        return {false, node.IsConstant() != 0};
      }
      return {
          l.folded && r.folded && !FoldCanChange(node, l.constant, r.constant),
          l.constant && r.constant};
    case Add:
    case Multiply:
      return {true, CombineChain(node, CodeOf(node.value), l.folded, r.folded)};
    default:
      return {false, l.constant && r.constant};
  }
}

}  // namespace

ExprNode* ExprNode::Simplify() {
  if (SimplifyEnabled != 0) {
    Normalize();
    FoldConstants();
    CombineTerms();
    Denormalize();
  }
  return this;
}

ExprNode* ExprNode::Normalize() {
  if (kind == Operator) {
    left->Normalize();
    right->Normalize();
    RemoveSubtractionOrDivision(*this);
  } else if (kind == Function) {
    left->Normalize();
  }
  return this;
}

ExprNode* ExprNode::FoldConstants() {
  FoldSubtree(*this);
  return this;
}

ExprNode* ExprNode::Denormalize() {
  if (kind == Operator) {
    left->Denormalize();
    right->Denormalize();
    RestoreSubtraction(*this);
  } else if (kind == Function) {
    left->Denormalize();
  }
  return this;
}

ExprNode* ExprNode::CombineTerms() {
  CombineSubtree(*this);
  return this;
}

void ExprNode::CollectOperands(std::vector<std::unique_ptr<ExprNode>>& operands,
                               int code) const {
  if (kind == Operator && CodeOf(value) == code) {
    left->CollectOperands(operands, code);
    right->CollectOperands(operands, code);
  } else {
    operands.push_back(expr_internal::Copy(this));
  }
}
