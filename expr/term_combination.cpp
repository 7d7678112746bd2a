// Term combination, the third simplification pass: chains of sums and of
// products are flattened into one list of operands, their numbers gathered
// into one constant, like terms and like factors merged, and the chain
// rebuilt left-deep and folded; a power of a power becomes one power.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine.h"
#include "expr_node.h"
#include "graph.h"
#include "node_internal.h"

namespace expr_internal {

namespace {

// Gives back the part of a working list that a call took, however it ends.
template <typename T>
class Truncation {
 public:
  explicit Truncation(std::vector<T>& list) : list_(list), size_(list.size()) {}
  ~Truncation() { list_.resize(size_); }
  Truncation(const Truncation&) = delete;
  Truncation& operator=(const Truncation&) = delete;

  std::size_t base() const { return size_; }

 private:
  std::vector<T>& list_;
  std::size_t size_;
};

// Stops a debug build where an invariant of term combination does not hold,
// printing the node it was found at.
[[noreturn]] [[maybe_unused]] void FailCheck(const char* what,
                                             const Graph& graph, NodeId id) {
  char buffer[1024];
  std::fprintf(stderr, "%s: %s\n", what,
               PrintGraph(graph, id, buffer, sizeof(buffer)));
  std::abort();
}

}  // namespace

NodeId Engine::CombineTerms(NodeId id) {
  return RememberedRule<&Engine::CombineRule>(id, &Memo::combined);
}

// Post-order: the operands first, then the node's own rule.
NodeId Engine::CombineRule(NodeId id) {
  const GraphNode node = graph_[id];
  if (node.kind == Function) {
    return graph_.WithChildren(id, CombineTerms(node.left), kNoNode);
  }
  if (node.kind != Operator) {
    return id;
  }
  const NodeId l = CombineTerms(node.left);
  const NodeId r = CombineTerms(node.right);
  const NodeId combined = graph_.WithChildren(id, l, r);
  switch (CodeOf(node.value)) {
    case Power:
      return CombinePowerOfPower(combined);
    case Add:
    case Multiply:
      return CombineChain(combined);
    default:
      return combined;
  }
}

// (a ^ b) ^ c becomes a ^ (b * c), which is folded; then its exponent
// product is combined. Any other power stays as it is.
NodeId Engine::CombinePowerOfPower(NodeId id) {
  const GraphNode node = graph_[id];
  if (!graph_.IsOperator(node.left, Power)) {
    return id;
  }
  const GraphNode inner = graph_[node.left];
  const NodeId exponent =
      graph_.OperatorNode(Multiply, inner.right, node.right);
  const NodeId folded =
      FoldConstants(graph_.OperatorNode(node.value, inner.left, exponent));
  if (graph_[folded].kind != Operator) {
    return folded;
  }
  return WithRight(folded, CombineTerms(graph_[folded].right));
}

// Appends the leaves of the maximal chain of `code` operators at the node,
// left to right.
void Engine::CollectOperands(NodeId id, int code,
                             std::vector<NodeId>& operands) {
  if (graph_.IsOperator(id, code)) {
    // No deeper than the chain, which the graph keeps within kMaxDepth.
    const GraphNode node = graph_[id];
    CollectOperands(node.left, code, operands);
    CollectOperands(node.right, code, operands);
  } else {
    operands.push_back(id);
  }
}

// Appends the chain's operands as CollectOperands does, and notes the range
// of each outermost clean chain met on the way.
void Engine::CollectChain(NodeId id, int code) {
  if (!graph_.IsOperator(id, code)) {
    operands_.push_back(id);
    return;
  }
  const GraphNode& node = graph_[id];
  if (node.clean_chain) {
    const std::size_t begin = operands_.size();
    CollectOperands(id, code, operands_);
    clean_ranges_.push_back({begin, operands_.size(), id});
    return;
  }
  CollectChain(node.left, code);
  CollectChain(node.right, code);
}

// In a debug build, checks what a clean chain promises: its operands are no
// numbers, and no later entry merges into an earlier one as they stand.
void Engine::CheckCleanChain([[maybe_unused]] NodeId chain,
                             [[maybe_unused]] int op) {
#ifndef NDEBUG
  constexpr std::size_t kMostChecked = 256;  // every pair, up to this many
  std::vector<NodeId> operands;
  CollectOperands(chain, op, operands);
  if (operands.size() > kMostChecked) {
    return;
  }
  const int wrapper = op + 2;
  std::vector<ChainEntry> entries;
  for (const NodeId operand : operands) {
    const GraphNode& part = graph_[operand];
    if (part.kind == Number) {
      FailCheck("term combination: a clean chain holds a number", graph_,
                chain);
    }
    entries.push_back(graph_.IsOperator(operand, wrapper)
                          ? MakeEntry(part.value, part.left, part.right, 0)
                          : MakeEntry(wrapper, operand, One(), 0));
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (MergeRuleOf(entries[i], entries[j], op) != 0) {
        FailCheck("term combination: a clean chain holds entries that merge",
                  graph_, chain);
      }
    }
  }
#endif
}

// Merges the part `kept` of an entry with `taken`, a part of a later entry:
// kept becomes kept + taken.
void Engine::MergePart(NodeId& kept, NodeId& key, bool& is_one, NodeId taken) {
  kept = graph_.OperatorNode(Add, kept, taken);
  key = KeyOf(kept);
  is_one = false;
}

// Which merge rule takes entry j into entry i as it now stands: 1 to 4, in
// the order they are tried, or 0 for none. A part of j is like a part of i
// when Equals finds them equal, which their keys tell; in a sum, a part of j
// that is the Number 1 is like nothing. A product has one rule: like bases.
int Engine::MergeRuleOf(const ChainEntry& a, const ChainEntry& b,
                        int op) const {
  const auto like = [](NodeId key_j, bool j_is_one, NodeId key_i,
                       bool exclude_one) {
    return key_j != kNoNode && key_j == key_i && !(exclude_one && j_is_one);
  };
  if (op == Multiply) {
    return like(b.left_key, b.left_is_one, a.left_key, false) ? 1 : 0;
  }
  if (like(b.left_key, b.left_is_one, a.left_key, true)) {
    return 1;
  }
  if (like(b.right_key, b.right_is_one, a.left_key, true)) {
    return 2;
  }
  if (like(b.left_key, b.left_is_one, a.right_key, true)) {
    return 3;
  }
  if (like(b.right_key, b.right_is_one, a.right_key, true)) {
    return 4;
  }
  return 0;
}

// Applies the merge rule that takes b into a, if one does; true when one did.
bool Engine::MergeRules(ChainEntry& a, const ChainEntry& b, int op) {
  switch (MergeRuleOf(a, b, op)) {
    case 0:
      return false;
    case 1:
      MergePart(a.right, a.right_key, a.right_is_one, b.right);
      return true;
    case 2:
      MergePart(a.right, a.right_key, a.right_is_one, b.left);
      return true;
    case 3:
      MergePart(a.left, a.left_key, a.left_is_one, b.right);
      return true;
    default:
      MergePart(a.left, a.left_key, a.left_is_one, b.left);
      return true;
  }
}

// Step 5 on a short chain: every pair in turn, but for the pairs of one clean
// block. An entry meets the later entries of its own block before any other,
// as they follow it in the list, and so before it has taken in anything: that
// pair merges in no list, and skipping it leaves the same sequence of merges.
bool Engine::MergeEveryPair(std::size_t first, int op) {
  bool changed = false;
  for (std::size_t i = first; i + 1 < entries_.size(); ++i) {
    Spend(entries_.size() - i);
    const std::uint32_t block = entries_[i].block;
    std::size_t kept = i + 1;
    for (std::size_t j = i + 1; j < entries_.size(); ++j) {
      const ChainEntry b = entries_[j];
      if (b.block != block && MergeRules(entries_[i], b, op)) {
        changed = true;
        prefix_touched_ = prefix_touched_ || i < prefix_end_;
      } else {
        entries_[kept++] = b;  // compaction keeps the order
      }
    }
    entries_.resize(kept);
  }
  return changed;
}

// From this many entries on, the merge step looks its pairs up in an index
// instead of trying all of them.
constexpr std::size_t kIndexedChainLength = 16;

// Step 5 on the entries from `first` on: every pair is compared once, the
// earlier entry i against each later entry j in turn, and a merged entry j
// leaves the list, which keeps its order. Returns whether anything merged.
//
// Only the entries j that hold a part with the key of one of i's parts can
// merge with it, so the pairs of a long chain are not all tried: an index of
// the keys of the later entries' parts gives, for i's parts as they stand,
// the next such j. That is the same sequence of merges as trying every j.
// (No pair of one clean block shares a key that the index holds, so the
// index never offers one.)
bool Engine::MergeEntries(std::size_t first, int op) {
  const std::size_t count = entries_.size() - first;
  if (count < kIndexedChainLength) {
    return MergeEveryPair(first, op);
  }
  Spend(count * 2);
  // The parts that can be like another: in a product the bases only, in a
  // sum both parts but the Number 1.
  std::vector<std::pair<NodeId, std::uint32_t>>& index = merge_index_;
  index.clear();
  for (std::size_t k = first; k < entries_.size(); ++k) {
    const ChainEntry& entry = entries_[k];
    const auto j = static_cast<std::uint32_t>(k);
    if (entry.left_key != kNoNode && (op == Multiply || !entry.left_is_one)) {
      index.emplace_back(entry.left_key, j);
    }
    if (op == Add && entry.right_key != kNoNode && !entry.right_is_one) {
      index.emplace_back(entry.right_key, j);
    }
  }
  std::sort(index.begin(), index.end());
  std::vector<bool>& merged = merged_;
  merged.assign(entries_.size(), false);

  // The first entry after `after`, not merged yet, with a part of key `key`.
  const auto next_with_key = [&](NodeId key, std::size_t after) {
    if (key == kNoNode) {
      return entries_.size();
    }
    auto it = std::lower_bound(index.begin(), index.end(),
                               std::pair<NodeId, std::uint32_t>(
                                   key, static_cast<std::uint32_t>(after + 1)));
    for (; it != index.end() && it->first == key; ++it) {
      if (!merged[it->second]) {
        return std::size_t{it->second};
      }
    }
    return entries_.size();
  };

  bool changed = false;
  for (std::size_t i = first; i < entries_.size(); ++i) {
    if (merged[i]) {
      continue;
    }
    ChainEntry& a = entries_[i];
    for (std::size_t j = i;;) {
      j = std::min(next_with_key(a.left_key, j),
                   op == Add ? next_with_key(a.right_key, j) : entries_.size());
      if (j == entries_.size()) {
        break;
      }
      Spend(1);
      if (MergeRules(a, entries_[j], op)) {
        merged[j] = true;
        changed = true;
        prefix_touched_ = prefix_touched_ || i < prefix_end_;
      }
    }
  }
  std::size_t kept = first;
  for (std::size_t k = first; k < entries_.size(); ++k) {
    if (!merged[k]) {
      entries_[kept++] = entries_[k];
    }
  }
  entries_.resize(kept);
  return changed;
}

// The chain rule for a sum or a product, in its ten steps.
NodeId Engine::CombineChain(NodeId id) {
  const GraphNode node = graph_[id];
  const int op = CodeOf(node.value);
  NodeId chain = kNoNode;
  bool changed = false;
  double accumulated = op == Add ? 0 : 1;
  {
    const Truncation<NodeId> operand_list(operands_);
    const Truncation<ChainEntry> entry_list(entries_);
    const std::size_t first_operand = operand_list.base();
    const std::size_t first = entry_list.base();

    // 1. Collect the chain's operands.
    clean_ranges_.clear();
    CollectChain(id, op);
    Spend(operands_.size() - first_operand);

    // 2. Absorb the numbers into one constant, in list order. 4. Wrap the
    // rest: in a sum every entry is a product, in a product a power; t
    // becomes t * 1 or t ^ 1. The operands of a clean chain are no numbers,
    // so they give one block of entries; when it is the first, the list
    // starts with the clean chain `prefix`.
    const int wrapper = op + 2;
    std::uint32_t block = 0;
    std::size_t range = 0;
    NodeId prefix = kNoNode;
    std::size_t prefix_end = first;
    for (std::size_t k = first_operand; k < operands_.size(); ++k) {
      const NodeId operand = operands_[k];
      const GraphNode& part = graph_[operand];
      if (range < clean_ranges_.size() && k == clean_ranges_[range].end) {
        ++range;
      }
      const bool in_range =
          range < clean_ranges_.size() && k >= clean_ranges_[range].begin;
      if (!in_range || k == clean_ranges_[range].begin) {
        ++block;
      }
      if (in_range && k == clean_ranges_[range].begin &&
          entries_.size() == first) {
        prefix = clean_ranges_[range].chain;
        prefix_end =
            first + (clean_ranges_[range].end - clean_ranges_[range].begin);
      }
      if (part.kind == Number) {
        // A NaN constant stays the one met first, as in the written order.
        accumulated = std::isnan(accumulated) ? accumulated + accumulated
                      : op == Add             ? accumulated + part.value
                                              : accumulated * part.value;
      } else if (graph_.IsOperator(operand, wrapper)) {
        entries_.push_back(MakeEntry(part.value, part.left, part.right, block));
      } else {
        entries_.push_back(
            MakeEntry(static_cast<double>(wrapper), operand, One(), block));
      }
    }

    // 5. Merge every later entry j into an earlier entry i where they are
    // like terms (four rules, in order) or like factors.
    prefix_end_ = prefix_end;
    prefix_touched_ = false;
    changed = MergeEntries(first, op);

    // 7. Rebuild left-deep: ((e0 op e1) op e2) ... Collecting the operands
    // of the chain built gives the same entries again, unless a term that
    // loses its wrapper is itself a chain of op or a wrapper.
    bool same_entries = true;
    const auto entry_node = [&](const ChainEntry& entry) {
      // Folding, which follows in step 8, takes the wrapper t * 1 or t ^ 1
      // of a folded term that is not constant off again; it is left out
      // here instead of being built for that.
      const GraphNode& term = graph_[entry.left];
      if (entry.code == wrapper && entry.right_is_one && term.folded &&
          !term.constant) {
        same_entries = same_entries && !graph_.IsOperator(entry.left, op) &&
                       !graph_.IsOperator(entry.left, wrapper);
        return entry.left;
      }
      return graph_.OperatorNode(entry.code, entry.left, entry.right);
    };
    std::size_t k = first;
    if (prefix != kNoNode && !prefix_touched_) {
      // The entries of the clean chain the list starts with took in nothing
      // and left nothing, so they rebuild that chain itself.
#ifndef NDEBUG
      NodeId rebuilt = kNoNode;
      for (std::size_t e = first; e < prefix_end; ++e) {
        const NodeId term = entry_node(entries_[e]);
        rebuilt =
            rebuilt == kNoNode ? term : graph_.OperatorNode(op, rebuilt, term);
      }
      if (rebuilt != prefix) {
        FailCheck("term combination: a reused prefix is not the chain rebuilt",
                  graph_, prefix);
      }
#endif
      chain = prefix;
      k = prefix_end;
    }
    for (; k < entries_.size(); ++k) {
      const NodeId term = entry_node(entries_[k]);
      chain = chain == kNoNode ? term : graph_.OperatorNode(op, chain, term);
    }
    if (!changed && same_entries && entries_.size() - first >= 2) {
      graph_.MarkCleanChain(chain);
      CheckCleanChain(chain, op);
    }
  }

  // 3. The constant node. 6. Nothing left: the node is the constant.
  const NodeId constant = graph_.NumberNode(accumulated);
  if (chain == kNoNode) {
    return constant;
  }

  // 7. The constant on the left of the chain: c op (((e0 op e1) op e2) ...).
  NodeId result = graph_.OperatorNode(node.value, constant, chain);

  // 8. Fold: merged coefficients and exponents are summed, wrappers and a
  // neutral constant go.
  result = FoldConstants(result);

  // 9. After a merge, combine again what now stands on the right.
  if (changed && graph_[result].kind == Operator) {
    result = WithRight(result, CombineTerms(graph_[result].right));
  }

  // 10. Fold once more.
  return FoldConstants(result);
}

}  // namespace expr_internal

void ExprNode::CollectOperands(std::vector<std::unique_ptr<ExprNode>>& operands,
                               int code) const {
  if (kind == Operator && CodeOf(value) == code) {
    left->CollectOperands(operands, code);
    right->CollectOperands(operands, code);
  } else {
    operands.push_back(expr_internal::Copy(this));
  }
}
