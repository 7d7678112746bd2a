// Term combination, the third simplification pass: chains of sums and of
// products are flattened into one list of operands, their numbers gathered
// into one constant, like terms and like factors merged, and the chain
// rebuilt left-deep and folded; a power of a power becomes one power.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine.h"
#include "expr_node.h"
#include "graph.h"
#include "node_internal.h"

namespace expr_internal {

namespace {

// The code of the wrapper that every entry of a chain of `op` has: a product
// in a sum (L * R), a power in a product (B ^ E). ORDER OperatorCode: each
// wrapper code is its chain's code plus two.
constexpr int WrapperOf(int op) { return op + 2; }
static_assert(WrapperOf(Add) == Multiply && WrapperOf(Multiply) == Power);

// From this many entries on, the merge step looks its pairs up in an index
// instead of trying all of them.
constexpr std::size_t kIndexedChainLength = 16;

// The work of the merge step over `count` entries of which no pair merges:
// every pair of a short chain compared, or two steps an entry for the index
// of a long one, which offers no candidate.
constexpr std::size_t UnmergedPairsWork(std::size_t count) {
  return count < kIndexedChainLength ? count * (count + 1) / 2 - 1 : count * 2;
}

// A clean chain of this many entries or more keeps its entries for the next
// level.
constexpr std::size_t kKeptChainLength = 4;

// The number of operands of a clean chain longer than this is kept; that of
// a shorter one is counted down its left side.
constexpr std::size_t kCountedChainLength = 8;

// A long chain that starts with the kept entries and has at most this many
// entries after them merges them through the kept entries' index.
constexpr std::size_t kMostEntriesAfterKept = 8;

// In a debug build, every pair of a newly clean chain of at most this many
// entries is checked.
[[maybe_unused]] constexpr std::size_t kMostCheckedEntries = 256;

// A table from node ids to numbers, by open addressing, for the few nodes
// that term combination knows more of: the first number given for an id
// stays.
class IdTable {
 public:
  static constexpr std::uint32_t kAbsent = ~std::uint32_t{0};

  void Clear() {
    slots_.clear();
    used_ = 0;
  }
  std::size_t size() const { return used_; }

  void Add(NodeId id, std::uint32_t number) {
    if ((used_ + 1) * 2 > slots_.size()) {
      Grow();
    }
    Slot& slot = slots_[IndexOf(id)];
    if (slot.id == kNoNode) {
      slot = {id, number};
      ++used_;
    }
  }
  std::uint32_t Find(NodeId id) const {
    if (slots_.empty()) {
      return kAbsent;
    }
    const Slot& slot = slots_[IndexOf(id)];
    return slot.id == id ? slot.number : kAbsent;
  }

 private:
  struct Slot {
    NodeId id;
    std::uint32_t number;
  };
  // The slot of the id, or the free one where it would go.
  std::size_t IndexOf(NodeId id) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t k = (id * 0x9e3779b1U) & mask;; k = (k + 1) & mask) {
      if (slots_[k].id == id || slots_[k].id == kNoNode) {
        return k;
      }
    }
  }
  void Grow() {
    std::vector<Slot> old(std::max<std::size_t>(64, slots_.size() * 2),
                          {kNoNode, 0});
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.id != kNoNode) {
        slots_[IndexOf(slot.id)] = slot;
      }
    }
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace

// The rules of a chain and their working lists. The lists are shared by the
// nested calls of one engine: each call uses the part above where it found
// them and gives it back, however it ends.
class Engine::TermCombination {
 public:
  explicit TermCombination(Engine& engine)
      : engine_(engine), graph_(engine.graph_) {}

  [[gnu::hot]] NodeId CombineChain(NodeId id);
  NodeId CombineCleanChain(NodeId id, int op, std::size_t count);
  NodeId CombinePowerOfPower(NodeId id);

 private:
  // One operand of a chain once it is wrapped: L * R in a sum, B ^ E in a
  // product. The wrapper keeps its own code, as only its parts merge. Of each
  // part it also holds what the merge rules compare: its key, the node
  // without -0 that Equals compares (kNoNode for a part that Equals finds
  // equal to nothing), and whether it is the Number 1. The entries of one clean
  // chain (GraphNode::clean_chain) share their `block`; every other entry has a
  // block of its own.
  struct ChainEntry {
    double code;
    NodeId left;
    NodeId right;
    NodeId left_key;
    NodeId right_key;
    bool left_is_one;
    bool right_is_one;
    std::uint32_t block;
  };

  // The entry list: a vector of entries that grows out of the hot code and
  // only shrinks by resize.
  class EntryList {
   public:
    std::size_t size() const { return size_; }
    ChainEntry& operator[](std::size_t k) { return data_[k]; }
    const ChainEntry& operator[](std::size_t k) const { return data_[k]; }
    ChainEntry* begin() { return data_.get(); }
    ChainEntry* end() { return data_.get() + size_; }
    void push_back(const ChainEntry& entry) {
      if (size_ == capacity_) {
        Grow(size_ + 1);
      }
      data_[size_++] = entry;
    }
    // The list made `count` entries longer: where the new ones go, to be
    // written.
    ChainEntry* Extend(std::size_t count) {
      if (size_ + count > capacity_) {
        Grow(size_ + count);
      }
      size_ += count;
      return data_.get() + size_ - count;
    }
    void Append(const ChainEntry* from, const ChainEntry* to) {
      const auto count = static_cast<std::size_t>(to - from);
      if (size_ + count > capacity_) {
        Grow(size_ + count);
      }
      std::copy(from, to, data_.get() + size_);
      size_ += count;
    }
    void resize(std::size_t size) { size_ = std::min(size, size_); }

   private:
    [[gnu::noinline, gnu::cold]] void Grow(std::size_t least) {
      const std::size_t capacity = std::max({least, capacity_ * 2, kFirst});
      // Left uninitialized, as entries are written before they are read
      // (make_unique_for_overwrite, which not every library has yet).
      std::unique_ptr<ChainEntry[]> data(new ChainEntry[capacity]);
      std::copy(data_.get(), data_.get() + size_, data.get());
      data_ = std::move(data);
      capacity_ = capacity;
    }
    static constexpr std::size_t kFirst = 64;

    std::unique_ptr<ChainEntry[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
  };

  // The clean chain that a list of entries starts with: its entries are
  // those before `end`. kNoNode when the list starts with none.
  struct Prefix {
    NodeId chain = kNoNode;
    std::size_t end = 0;
  };

  // What the merge step did: whether anything merged, and the first entry
  // that took another in (kNoEntry: none).
  static constexpr std::size_t kNoEntry = ~std::size_t{0};
  struct MergeOutcome {
    bool changed = false;
    std::size_t first_taker = kNoEntry;
  };

  // What collecting a chain's operands into entries gives besides them: the
  // number of operands, the numbers among them gathered into one value, in
  // list order, the clean chain the entries start with, and the last block.
  struct Collection {
    std::size_t operands = 0;
    double accumulated = 0;
    Prefix prefix;
    std::uint32_t block = 0;
    std::size_t first_entry = 0;
  };

  // The part of the entry list that one chain rule uses.
  class Lists {
   public:
    explicit Lists(TermCombination& rules)
        : rules_(rules), first_entry_(rules.entries_.size()) {}
    ~Lists() { rules_.entries_.resize(first_entry_); }
    Lists(const Lists&) = delete;
    Lists& operator=(const Lists&) = delete;

    std::size_t first_entry() const { return first_entry_; }

   private:
    TermCombination& rules_;
    std::size_t first_entry_;
  };

  // The steps of the chain rule.
  void CollectEntries(NodeId id, int op, NodeId one, Collection& collection);
  [[gnu::always_inline]] inline void WrapCleanChain(NodeId id, int op,
                                                    NodeId one,
                                                    std::uint32_t block);
  [[gnu::noinline]] void AppendKeptEntries(int op, std::uint32_t block);
  MergeOutcome MergeEntries(std::size_t first, int op, const Prefix& prefix);
  MergeOutcome MergeAfterKept(std::size_t first, std::size_t end, int op);
  [[gnu::hot]] MergeOutcome MergeEveryPair(std::size_t first, int op);
  [[gnu::hot]] NodeId RebuildLeftDeep(std::size_t first, int op,
                                      const Prefix& prefix,
                                      const MergeOutcome& merged);
  [[gnu::noinline]] void KeepEntries(std::size_t first, int op,
                                     const Prefix& prefix, NodeId chain);
  [[gnu::hot]] NodeId EntryNode(const ChainEntry& entry, int op,
                                std::size_t count, bool& same_entries);
  [[gnu::always_inline]] inline bool CombinePair(NodeId left, NodeId right,
                                                 int op, NodeId& constant,
                                                 NodeId& chain, bool& changed);
  NodeId FoldWithConstant(double code, NodeId constant, NodeId chain);

  void CollectOperands(NodeId id, int op, std::vector<NodeId>& operands) const;
  ChainEntry MakeEntry(double code, NodeId left, NodeId right,
                       std::uint32_t block) {
    return {code,         left,        right,        KeyOf(left),
            KeyOf(right), IsOne(left), IsOne(right), block};
  }
  // The entry of an operand that is no number: a wrapper stands for itself,
  // anything else t for t * 1 or t ^ 1, with `one` the Number 1.
  ChainEntry EntryOf(NodeId operand, int op, NodeId one, std::uint32_t block) {
    const GraphNode& part = graph_[operand];
    if (graph_.IsOperator(operand, WrapperOf(op))) {
      return MakeEntry(part.value, part.left, part.right, block);
    }
    return MakeEntry(static_cast<double>(WrapperOf(op)), operand, one, block);
  }
  NodeId KeyOf(NodeId part) const {
    return graph_[part].comparable ? graph_[part].without_minus_zero : kNoNode;
  }
  bool IsOne(NodeId part) const { return graph_.IsNumber(part, 1); }
  // The number of operands of a clean chain (IdTable::kAbsent: not known).
  // A clean chain is left-deep, and none of its operands is a chain of op.
  [[gnu::noinline]] std::uint32_t CleanCount(NodeId chain, int op) const {
    std::uint32_t count = 1;
    for (NodeId k = chain; graph_.IsOperator(k, op); k = graph_[k].left) {
      if (++count > kCountedChainLength) {
        return clean_counts_.Find(chain);
      }
    }
    return count;
  }
  // Whether folding gives the term back: known from its parts, or, for a
  // term of a chain of at most `count` entries, from the engine's memo, where
  // every folded result is its own fold (a constant that fails to evaluate
  // folds to itself, which its parts cannot tell). The memo is asked only
  // where the chain built with the term's wrapper could be no deeper than the
  // graph allows, so that leaving the wrapper out changes no depth failure.
  bool KnownFolded(NodeId term, std::size_t count) const {
    return graph_[term].folded ||
           (graph_[term].depth + count + 2 <= kMaxDepth &&
            term < engine_.memo_.size() && engine_.memo_[term].folded == term);
  }

  int MergeRuleOf(const ChainEntry& a, const ChainEntry& b, int op) const;
  // False when no merge rule can take b into an entry with these keys: none
  // of b's parts that can be like another has one of them. Without branches,
  // for the many pairs that merge with nothing.
  static bool MayMerge(NodeId left_key, NodeId right_key, const ChainEntry& b,
                       int op) {
    if (op == Multiply) {
      return b.left_key == left_key;
    }
    const bool left_can = !b.left_is_one;
    const bool right_can = !b.right_is_one;
    const bool left =
        left_can & ((b.left_key == left_key) | (b.left_key == right_key));
    const bool right =
        right_can & ((b.right_key == left_key) | (b.right_key == right_key));
    return left | right;
  }
  bool MergeRules(ChainEntry& a, const ChainEntry& b, int op);
  void MergePart(NodeId& kept, NodeId& key, bool& is_one, NodeId taken);
  void CheckCleanChain(NodeId chain, int op, std::size_t count);
  void CheckCollection(NodeId id, int op, const Collection& collection);
  void CheckPrefix(std::size_t first, std::size_t end, int op, NodeId chain);
  void CheckKeptEntries(int op);
  void CheckKeptIndex(int op);

  // The index of the kept entries' parts: each part that can be like a part
  // of another entry (in a product the bases, in a sum both parts but the
  // Number 1), by its key, with the position of its entry. The entries of a
  // clean chain merge with none of each other, so that no key is held by two
  // of them. Open addressing; kNoNode marks a free slot.
  bool IndexedPart(NodeId key, bool is_one, int op) const {
    return key != kNoNode && (op == Multiply || !is_one);
  }
  void IndexKeptEntries(std::size_t from, int op);

  // The node with its right operand replaced.
  NodeId WithRight(NodeId id, NodeId right) {
    return graph_.WithChildren(id, graph_[id].left, right);
  }

  // The Number 1 of the wrappers, made once. (The engine drops its term
  // combination whenever it forgets its nodes.)
  NodeId One() {
    if (one_ == kNoNode) {
      one_ = graph_.NumberNode(1);
    }
    return one_;
  }
  // The Number node of a chain's constant; the empty sum's 0 and the empty
  // product's 1, the most common, are made once. (Only the bits of 1 equal 1;
  // -0 equals 0 too, and has a node of its own.)
  NodeId ConstantNode(double value) {
    if (value == 1) {
      return One();
    }
    if (value == 0 && !std::signbit(value)) {
      if (zero_ == kNoNode) {
        zero_ = graph_.NumberNode(0);
      }
      return zero_;
    }
    return graph_.NumberNode(value);
  }

  Engine& engine_;
  Graph& graph_;
  EntryList entries_;
  // Scratch of one step, which calls no other rule: the merge step's index.
  std::vector<std::pair<NodeId, std::uint32_t>> merge_index_;
  std::vector<bool> merged_;
  // The entries of the clean chain built last, of a chain of `kept_op_`: the
  // entries that collecting and wrapping its operands gives. The next level
  // of a long chain starts with that chain, and takes them as they are.
  NodeId kept_chain_ = kNoNode;
  int kept_op_ = 0;
  std::vector<ChainEntry> kept_entries_;
  // The index of the kept entries' parts, once a long chain has asked for
  // it (`kept_indexed_`); it grows with the kept chain, as one that starts
  // with the kept chain and merges nothing takes its place.
  IdTable kept_index_;
  bool kept_indexed_ = false;
  // The entries that took another in, of the merge after the kept entries.
  std::vector<std::size_t> takers_;
  // The number of operands of each clean chain of more than
  // kCountedChainLength, by node id.
  IdTable clean_counts_;
  NodeId one_ = kNoNode;
  NodeId zero_ = kNoNode;
};

void Engine::TermCombinationDeleter::operator()(TermCombination* rules) const {
  delete rules;
}

Engine::TermCombination& Engine::Combination() {
  if (combination_ == nullptr) {
    combination_.reset(new TermCombination(*this));
  }
  return *combination_;
}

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
      return Combination().CombinePowerOfPower(combined);
    case Add:
    case Multiply:
      if (const NodeId known = CombinedByShape(combined); known != kNoNode) {
        return known;
      }
      return Combination().CombineChain(combined);
    default:
      return combined;
  }
}

// (a ^ b) ^ c becomes a ^ (b * c), which is folded; then its exponent
// product is combined. Any other power stays as it is.
NodeId Engine::TermCombination::CombinePowerOfPower(NodeId id) {
  const GraphNode node = graph_[id];
  if (!graph_.IsOperator(node.left, Power)) {
    return id;
  }
  const GraphNode inner = graph_[node.left];
  const NodeId exponent =
      graph_.OperatorNode(Multiply, inner.right, node.right);
  const NodeId folded = engine_.FoldConstants(
      graph_.OperatorNode(node.value, inner.left, exponent));
  if (graph_[folded].kind != Operator) {
    return folded;
  }
  return WithRight(folded, engine_.CombineTerms(graph_[folded].right));
}

// The chain rule for a sum or a product, in its ten steps.
NodeId Engine::TermCombination::CombineChain(NodeId id) {
  const GraphNode node = graph_[id];
  const int op = CodeOf(node.value);
  if (node.clean_chain) {
    const std::uint32_t count = CleanCount(id, op);
    if (count != IdTable::kAbsent) {
      return CombineCleanChain(id, op, count);
    }
  }
  NodeId constant = kNoNode;
  NodeId chain = kNoNode;
  bool changed = false;
  if (!graph_.IsOperator(node.left, op) && !graph_.IsOperator(node.right, op)) {
    // A chain of two operands: the same steps, without the working lists.
    if (!CombinePair(node.left, node.right, op, constant, chain, changed)) {
      return constant;
    }
  } else {
    const Lists lists(*this);
    // 1. Collect the chain's operands, and at once 2. absorb the numbers into
    // one constant, in list order, and 4. wrap the rest: t becomes t * 1 in a
    // sum, t ^ 1 in a product. (Neither makes a node.)
    Collection collection;
    collection.accumulated = op == Add ? 0 : 1;
    collection.first_entry = lists.first_entry();
    CollectEntries(id, op, One(), collection);
    CheckCollection(id, op, collection);
    engine_.Spend(collection.operands);
    // 3. The constant node.
    constant = ConstantNode(collection.accumulated);
    const Prefix prefix = collection.prefix;
    // 5. Merge every later entry j into an earlier entry i where they are
    // like terms (four rules, in order) or like factors.
    const MergeOutcome merged =
        entries_.size() - lists.first_entry() < kIndexedChainLength
            ? MergeEveryPair(lists.first_entry(), op)
            : MergeEntries(lists.first_entry(), op, prefix);
    changed = merged.changed;
    // 6. Nothing left: the node is the constant.
    if (entries_.size() == lists.first_entry()) {
      return constant;
    }
    // 7. Rebuild left-deep: ((e0 op e1) op e2) ...
    chain = RebuildLeftDeep(lists.first_entry(), op, prefix, merged);
  }
  // 7. The constant on the left of the chain: c op (((e0 op e1) op e2) ...).
  // 8. Fold: merged coefficients and exponents are summed, wrappers and a
  // neutral constant go.
  NodeId result = FoldWithConstant(node.value, constant, chain);
  // 9. After a merge, combine again what now stands on the right.
  if (changed && graph_[result].kind == Operator) {
    result = WithRight(result, engine_.CombineTerms(graph_[result].right));
  }
  // 10. Fold once more.
  return engine_.FoldConstants(result);
}

// Steps 1 to 7 on a chain of two operands, neither a chain of op: sets the
// constant, the rebuilt chain and whether the entries merged; false when
// both operands are numbers, and the node is the constant.
bool Engine::TermCombination::CombinePair(NodeId left, NodeId right, int op,
                                          NodeId& constant, NodeId& chain,
                                          bool& changed) {
  engine_.Spend(2);
  const NodeId operands[2] = {left, right};
  double accumulated = op == Add ? 0 : 1;
  for (const NodeId operand : operands) {
    const GraphNode& part = graph_[operand];
    if (part.kind == Number) {
      accumulated = std::isnan(accumulated) ? accumulated + accumulated
                    : op == Add             ? accumulated + part.value
                                            : accumulated * part.value;
    }
  }
  constant = ConstantNode(accumulated);
  const NodeId one = One();
  ChainEntry entries[2];
  std::size_t count = 0;
  for (const NodeId operand : operands) {
    if (graph_[operand].kind != Number) {
      entries[count] = EntryOf(operand, op, one, 0);
      ++count;
    }
  }
  if (count == 0) {
    return false;
  }
  if (count == 2) {
    engine_.Spend(2);
    changed = MergeRules(entries[0], entries[1], op);
    count = changed ? 1 : 2;
  }
  const std::size_t total = entries_.size() + count;
  bool same_entries = true;
  chain = EntryNode(entries[0], op, total, same_entries);
  if (count == 2) {
    chain = graph_.OperatorNode(op, chain,
                                EntryNode(entries[1], op, total, same_entries));
    if (same_entries) {
      graph_.MarkCleanChain(chain);
      CheckCleanChain(chain, op, 2);
    }
  }
  return true;
}

// The chain rule on a clean chain of `count` operands. Its steps would find
// no number, so that the constant is the neutral one, and no pair that
// merges, and the rebuilt chain would be the chain itself: only steps 7, 8
// and 10 are left. The work counted is that of the steps left out: each
// operand collected, and the pairs compared, every pair of a short chain
// and two steps an entry for the index of a long one, which offers none.
NodeId Engine::TermCombination::CombineCleanChain(NodeId id, int op,
                                                  std::size_t count) {
  CheckCleanChain(id, op, count);
  engine_.Spend(count);
  engine_.Spend(UnmergedPairsWork(count));
  const NodeId constant = ConstantNode(op == Add ? 0 : 1);
  return engine_.FoldConstants(
      FoldWithConstant(graph_[id].value, constant, id));
}

// Steps 7 and 8: FoldConstants of `constant op chain`. Folding drops a
// neutral constant (0 + R, 1 * R) before a chain that is not constant once
// folded, leaving the folded chain; that node is then not made at all, but
// for the depth it would have had.
NodeId Engine::TermCombination::FoldWithConstant(double code, NodeId constant,
                                                 NodeId chain) {
  const auto fold_whole = [&] {
    return engine_.FoldConstants(graph_.OperatorNode(code, constant, chain));
  };
  const double neutral = CodeOf(code) == Add ? 0 : 1;
  if (graph_[constant].value != neutral || graph_[chain].constant) {
    return fold_whole();
  }
  if (graph_[chain].depth + 1 > kMaxDepth) {
    ThrowMath(kMsgTooDeep);
  }
  const NodeId folded = engine_.FoldConstants(chain);
  if (graph_[folded].constant) {
    return fold_whole();  // a constant of two constants: evaluated whole
  }
  engine_.Spend(1);
  return folded;
}

// Appends the leaves of the maximal chain of `op` operators at the node,
// left to right.
void Engine::TermCombination::CollectOperands(
    NodeId id, int op, std::vector<NodeId>& operands) const {
  if (graph_.IsOperator(id, op)) {
    // No deeper than the chain, which the graph keeps within kMaxDepth.
    const GraphNode& node = graph_[id];
    CollectOperands(node.left, op, operands);
    CollectOperands(node.right, op, operands);
  } else {
    operands.push_back(id);
  }
}

// Steps 1, 2 and 4 in one pass: appends the entry of every operand of the
// chain that is no number, left to right, and gathers the numbers. The
// operands of a clean chain are no numbers, so they give one block of
// entries; those of the chain whose entries are kept are taken as they are.
void Engine::TermCombination::CollectEntries(NodeId id, int op, NodeId one,
                                             Collection& collection) {
  // The left operand by a call, the right one by the loop: a chain is mostly
  // left-deep.
  for (;;) {
    const GraphNode& node = graph_[id];
    if (node.kind != Operator || CodeOf(node.value) != op) {
      ++collection.operands;
      if (node.kind == Number) {
        // A NaN constant stays the one met first, as in the written order.
        const double accumulated = collection.accumulated;
        collection.accumulated = std::isnan(accumulated)
                                     ? accumulated + accumulated
                                 : op == Add ? accumulated + node.value
                                             : accumulated * node.value;
      } else {
        entries_.push_back(EntryOf(id, op, one, ++collection.block));
      }
      return;
    }
    if (node.clean_chain) {
      const std::size_t start = entries_.size();
      const std::uint32_t block = ++collection.block;
      if (id == kept_chain_ && op == kept_op_) {
        AppendKeptEntries(op, block);
      } else {
        WrapCleanChain(id, op, one, block);
      }
      collection.operands += entries_.size() - start;
      if (start == collection.first_entry) {
        collection.prefix = {id, entries_.size()};
      }
      return;
    }
    CollectEntries(node.left, op, one, collection);
    id = node.right;
  }
}

// Appends the entries of a clean chain's operands, all of one block. A clean
// chain is left-deep, and none of its operands is a chain of op: its operands
// are the right operands down its left side, and the last left one.
void Engine::TermCombination::WrapCleanChain(NodeId id, int op, NodeId one,
                                             std::uint32_t block) {
  std::size_t count = 1;
  for (NodeId k = id; graph_.IsOperator(k, op); k = graph_[k].left) {
    ++count;
  }
  ChainEntry* const written = entries_.Extend(count);
  for (; graph_.IsOperator(id, op); id = graph_[id].left) {
    written[--count] = EntryOf(graph_[id].right, op, one, block);
  }
  written[0] = EntryOf(id, op, one, block);
}

// Appends the kept entries, of one block.
void Engine::TermCombination::AppendKeptEntries(int op, std::uint32_t block) {
  CheckKeptEntries(op);
  const std::size_t start = entries_.size();
  entries_.Append(kept_entries_.data(),
                  kept_entries_.data() + kept_entries_.size());
  for (std::size_t e = start; e < entries_.size(); ++e) {
    entries_[e].block = block;
  }
}

// Merges the part `kept` of an entry with `taken`, a part of a later entry:
// kept becomes kept + taken.
void Engine::TermCombination::MergePart(NodeId& kept, NodeId& key, bool& is_one,
                                        NodeId taken) {
  kept = graph_.OperatorNode(Add, kept, taken);
  key = KeyOf(kept);
  is_one = false;
}

// Which merge rule takes entry j into entry i as it now stands: 1 to 4, in
// the order they are tried, or 0 for none. A part of j is like a part of i
// when Equals finds them equal, which their keys tell; in a sum, a part of j
// that is the Number 1 is like nothing. A product has one rule: like bases.
int Engine::TermCombination::MergeRuleOf(const ChainEntry& a,
                                         const ChainEntry& b, int op) const {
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
bool Engine::TermCombination::MergeRules(ChainEntry& a, const ChainEntry& b,
                                         int op) {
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
// (What is left of a block stays together, as entries only leave the list.)
Engine::TermCombination::MergeOutcome Engine::TermCombination::MergeEveryPair(
    std::size_t first, int op) {
  MergeOutcome outcome;
  // The end of i's block, found once a block: while i is in it, nothing
  // before its end leaves the list.
  std::size_t block_end = first;
  for (std::size_t i = first; i + 1 < entries_.size(); ++i) {
    const std::size_t count = entries_.size();
    engine_.Spend(count - i);
    ChainEntry& a = entries_[i];
    if (block_end <= i) {
      block_end = i + 1;
      while (block_end < count && entries_[block_end].block == a.block) {
        ++block_end;
      }
    }
    // The later entries up to the first that a takes in stay as they are;
    // a's keys change only by taking one in.
    std::size_t j = block_end;
    const NodeId left_key = a.left_key;
    const NodeId right_key = a.right_key;
    while (j < count && !(MayMerge(left_key, right_key, entries_[j], op) &&
                          MergeRules(a, entries_[j], op))) {
      ++j;
    }
    if (j == count) {
      continue;
    }
    outcome.changed = true;
    outcome.first_taker = std::min(outcome.first_taker, i);
    std::size_t kept = j;
    for (++j; j < count; ++j) {
      if (MergeRules(a, entries_[j], op)) {
        continue;
      }
      entries_[kept] = entries_[j];  // compaction keeps the order
      ++kept;
    }
    entries_.resize(kept);
  }
  return outcome;
}

// Step 5 on the entries from `first` on, a long chain (short ones try every
// pair, MergeEveryPair): every pair is compared once, the earlier entry i
// against each later entry j in turn, and a merged entry j leaves the list,
// which keeps its order. The outcome gives the first entry that took another
// in. A chain that starts with the kept entries is merged through their
// index (MergeAfterKept).
//
// Only the entries j that hold a part with the key of one of i's parts can
// merge with it, so the pairs of a long chain are not all tried: an index of
// the keys of the later entries' parts gives, for i's parts as they stand,
// the next such j. That is the same sequence of merges as trying every j.
// (No pair of one clean block shares a key that the index holds, so the
// index never offers one.)
Engine::TermCombination::MergeOutcome Engine::TermCombination::MergeEntries(
    std::size_t first, int op, const Prefix& prefix) {
  const std::size_t count = entries_.size() - first;
  engine_.Spend(count * 2);
  if (prefix.chain == kept_chain_ && op == kept_op_ &&
      prefix.end - first == kept_entries_.size() &&
      entries_.size() - prefix.end <= kMostEntriesAfterKept) {
    return MergeAfterKept(first, prefix.end, op);
  }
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

  MergeOutcome outcome;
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
      engine_.Spend(1);
      if (MergeRules(a, entries_[j], op)) {
        merged[j] = true;
        outcome.changed = true;
        outcome.first_taker = std::min(outcome.first_taker, i);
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
  return outcome;
}

// Step 5 on a long chain whose entries from `first` to `end` are the kept
// entries, with a few more after them. Trying every pair with the earlier
// entry first (i) gives the same merges as taking each later entry (j) in
// turn into the first entry before it that it is like, as that entry stands
// by then: either way an entry meets j after it has taken in every entry
// before j that it takes. The kept entries merge with none of each other,
// so that an entry j is taken by the first kept entry that holds one of its
// keys, which the index of the kept entries tells unless that entry has
// taken something in already (those few are tried one by one), or else by
// the first entry after the kept ones that it is like. The work counted is
// that of the index: one step a merge.
Engine::TermCombination::MergeOutcome Engine::TermCombination::MergeAfterKept(
    std::size_t first, std::size_t end, int op) {
  if (!kept_indexed_) {
    kept_index_.Clear();
    kept_indexed_ = true;
    IndexKeptEntries(0, op);
  }
  CheckKeptIndex(op);
  MergeOutcome outcome;
  takers_.clear();
  std::size_t kept = end;
  for (std::size_t j = end; j < entries_.size(); ++j) {
    const ChainEntry b = entries_[j];
    std::size_t taker = kNoEntry;
    const auto offer = [&](NodeId key, bool is_one) {
      if (!IndexedPart(key, is_one, op)) {
        return;
      }
      const std::uint32_t position = kept_index_.Find(key);
      if (position != IdTable::kAbsent &&
          std::find(takers_.begin(), takers_.end(), first + position) ==
              takers_.end()) {
        taker = std::min(taker, first + std::size_t{position});
      }
    };
    offer(b.left_key, b.left_is_one);
    if (op == Add) {
      offer(b.right_key, b.right_is_one);
    }
    for (const std::size_t t : takers_) {
      if (t < taker && MergeRuleOf(entries_[t], b, op) != 0) {
        taker = t;
      }
    }
    for (std::size_t i = end; taker == kNoEntry && i < kept; ++i) {
      if (MergeRuleOf(entries_[i], b, op) != 0) {
        taker = i;
      }
    }
    if (taker == kNoEntry) {
      entries_[kept++] = b;  // compaction keeps the order
      continue;
    }
    engine_.Spend(1);
    MergeRules(entries_[taker], b, op);
    outcome.changed = true;
    outcome.first_taker = std::min(outcome.first_taker, taker);
    if (taker < end &&
        std::find(takers_.begin(), takers_.end(), taker) == takers_.end()) {
      takers_.push_back(taker);
    }
  }
  entries_.resize(kept);
  return outcome;
}

// Adds the parts of the kept entries from `from` on to their index.
void Engine::TermCombination::IndexKeptEntries(std::size_t from, int op) {
  for (std::size_t k = from; k < kept_entries_.size(); ++k) {
    const ChainEntry& entry = kept_entries_[k];
    const auto position = static_cast<std::uint32_t>(k);
    if (IndexedPart(entry.left_key, entry.left_is_one, op)) {
      kept_index_.Add(entry.left_key, position);
    }
    if (op == Add && IndexedPart(entry.right_key, entry.right_is_one, op)) {
      kept_index_.Add(entry.right_key, position);
    }
  }
}

// The node an entry stands for in the rebuilt chain. Collecting the operands
// of the chain built gives the same entries again, unless a term that loses
// its wrapper is itself a chain of op or a wrapper: then `same_entries`
// becomes false.
NodeId Engine::TermCombination::EntryNode(const ChainEntry& entry, int op,
                                          std::size_t count,
                                          bool& same_entries) {
  // Folding, which follows in step 8, takes the wrapper t * 1 or t ^ 1 of a
  // term that is not constant and folds to itself off again; it is left out
  // here instead of being built for that.
  const GraphNode& term = graph_[entry.left];
  if (entry.code == WrapperOf(op) && entry.right_is_one && !term.constant &&
      KnownFolded(entry.left, count)) {
    same_entries = same_entries && !graph_.IsOperator(entry.left, op) &&
                   !graph_.IsOperator(entry.left, WrapperOf(op));
    return entry.left;
  }
  return graph_.OperatorNode(entry.code, entry.left, entry.right);
}

// Step 7: the entries from `first` on as one left-deep chain. The entries of
// the prefix are never taken into another; those before the first that took
// anything in are as they were collected, and rebuild the part of the
// prefix's chain that holds them: the node as many steps down its left side
// as the prefix has further entries, which is taken as it is. A chain in
// which nothing merged, and which gives the same entries again, is clean.
NodeId Engine::TermCombination::RebuildLeftDeep(std::size_t first, int op,
                                                const Prefix& prefix,
                                                const MergeOutcome& merged) {
  NodeId chain = kNoNode;
  std::size_t k = first;
  if (prefix.chain != kNoNode) {
    const std::size_t untouched = std::min(prefix.end, merged.first_taker);
    if (untouched > first) {
      chain = prefix.chain;
      for (std::size_t step = untouched; step < prefix.end; ++step) {
        chain = graph_[chain].left;
      }
      CheckPrefix(first, untouched, op, chain);
      k = untouched;
    }
  }
  bool same_entries = true;
  for (; k < entries_.size(); ++k) {
    const NodeId term =
        EntryNode(entries_[k], op, entries_.size(), same_entries);
    chain = chain == kNoNode ? term : graph_.OperatorNode(op, chain, term);
  }
  const std::size_t count = entries_.size() - first;
  if (!merged.changed && same_entries && count >= 2) {
    graph_.MarkCleanChain(chain);
    if (count > kCountedChainLength) {
      clean_counts_.Add(chain, static_cast<std::uint32_t>(count));
    }
    CheckCleanChain(chain, op, count);
    if (count >= kKeptChainLength) {
      KeepEntries(first, op, prefix, chain);
    }
  }
  return chain;
}

// Keeps the entries from `first` on, those of the clean chain just built. A
// chain that starts with the kept one grows it: the kept entries and their
// index stay, and only the entries after them are added.
void Engine::TermCombination::KeepEntries(std::size_t first, int op,
                                          const Prefix& prefix, NodeId chain) {
  const std::size_t before = kept_entries_.size();
  if (prefix.chain == kept_chain_ && op == kept_op_ &&
      prefix.end - first == before) {
    kept_entries_.insert(kept_entries_.end(), entries_.begin() + prefix.end,
                         entries_.end());
    if (kept_indexed_) {
      IndexKeptEntries(before, op);
    }
  } else {
    kept_entries_.assign(entries_.begin() + first, entries_.end());
    kept_indexed_ = false;
  }
  kept_chain_ = chain;
  kept_op_ = op;
}

// In a debug build, checks that the entries from `first` to `end` rebuild
// the chain taken for them.
void Engine::TermCombination::CheckPrefix([[maybe_unused]] std::size_t first,
                                          [[maybe_unused]] std::size_t end,
                                          [[maybe_unused]] int op,
                                          [[maybe_unused]] NodeId chain) {
  if constexpr (!kCheckInvariants) {
    return;
  }
  NodeId rebuilt = kNoNode;
  bool same_entries = true;
  for (std::size_t k = first; k < end; ++k) {
    const NodeId term =
        EntryNode(entries_[k], op, entries_.size(), same_entries);
    rebuilt =
        rebuilt == kNoNode ? term : graph_.OperatorNode(op, rebuilt, term);
  }
  if (rebuilt != chain || !same_entries) {
    FailCheck("term combination: a clean prefix is not the chain rebuilt",
              graph_, chain);
  }
}

// In a debug build, checks that the kept entries are those of the kept
// chain's operands.
void Engine::TermCombination::CheckKeptEntries([[maybe_unused]] int op) {
  if constexpr (!kCheckInvariants) {
    return;
  }
  std::vector<NodeId> operands;
  CollectOperands(kept_chain_, op, operands);
  bool same = operands.size() == kept_entries_.size();
  const NodeId one = One();
  for (std::size_t k = 0; same && k < operands.size(); ++k) {
    const ChainEntry entry = EntryOf(operands[k], op, one, 0);
    const ChainEntry& kept = kept_entries_[k];
    same = std::memcmp(&entry.code, &kept.code, sizeof(double)) == 0 &&
           entry.left == kept.left && entry.right == kept.right &&
           entry.left_key == kept.left_key &&
           entry.right_key == kept.right_key &&
           entry.left_is_one == kept.left_is_one &&
           entry.right_is_one == kept.right_is_one;
  }
  if (!same) {
    FailCheck("term combination: kept entries are not the chain's", graph_,
              kept_chain_);
  }
}

// In a debug build, checks that the index of the kept entries holds the key
// of every part that can be like another, with its entry's position, and
// nothing else.
void Engine::TermCombination::CheckKeptIndex([[maybe_unused]] int op) {
  if constexpr (!kCheckInvariants) {
    return;
  }
  std::size_t keys = 0;
  bool same = true;
  for (std::size_t k = 0; k < kept_entries_.size(); ++k) {
    const ChainEntry& entry = kept_entries_[k];
    const bool left = IndexedPart(entry.left_key, entry.left_is_one, op);
    const bool right = op == Add &&
                       IndexedPart(entry.right_key, entry.right_is_one, op) &&
                       entry.right_key != entry.left_key;
    if (left) {
      same = same && kept_index_.Find(entry.left_key) == k;
    }
    if (op == Add && IndexedPart(entry.right_key, entry.right_is_one, op)) {
      same = same && kept_index_.Find(entry.right_key) == k;
    }
    keys += (left ? 1 : 0) + (right ? 1 : 0);
  }
  if (!same || keys != kept_index_.size()) {
    FailCheck("term combination: the kept entries' index is not theirs", graph_,
              kept_chain_);
  }
}

// In a debug build, checks the one pass of collection against the chain's
// operands as they stand: their number, their entries in order, the numbers
// gathered, blocks shared exactly by the operands of one clean chain, and the
// clean chain the entries start with.
void Engine::TermCombination::CheckCollection(
    [[maybe_unused]] NodeId id, [[maybe_unused]] int op,
    [[maybe_unused]] const Collection& collection) {
  if constexpr (!kCheckInvariants) {
    return;
  }
  std::vector<NodeId> operands;
  CollectOperands(id, op, operands);
  double accumulated = op == Add ? 0 : 1;
  const NodeId one = One();
  std::size_t e = collection.first_entry;
  bool same = operands.size() == collection.operands;
  for (std::size_t k = 0; same && k < operands.size(); ++k) {
    const GraphNode& part = graph_[operands[k]];
    if (part.kind == Number) {
      accumulated = std::isnan(accumulated) ? accumulated + accumulated
                    : op == Add             ? accumulated + part.value
                                            : accumulated * part.value;
      continue;
    }
    const ChainEntry entry = EntryOf(operands[k], op, one, 0);
    same = e < entries_.size() &&
           std::memcmp(&entry.code, &entries_[e].code, sizeof(double)) == 0 &&
           entry.left == entries_[e].left && entry.right == entries_[e].right &&
           entry.left_key == entries_[e].left_key &&
           entry.right_key == entries_[e].right_key &&
           entry.left_is_one == entries_[e].left_is_one &&
           entry.right_is_one == entries_[e].right_is_one;
    ++e;
  }
  same =
      same && e == entries_.size() &&
      std::memcmp(&accumulated, &collection.accumulated, sizeof(double)) == 0;
  // A block is the operands of one clean chain, or one operand: its entries
  // rebuild a clean chain, and a block that is not one is never met again.
  for (std::size_t k = collection.first_entry; same && k < entries_.size();) {
    std::size_t end = k + 1;
    while (end < entries_.size() && entries_[end].block == entries_[k].block) {
      ++end;
    }
    for (std::size_t later = end; same && later < entries_.size(); ++later) {
      same = entries_[later].block != entries_[k].block;
    }
    k = end;
  }
  const Prefix& prefix = collection.prefix;
  if (same && prefix.chain != kNoNode) {
    std::vector<NodeId> prefix_operands;
    CollectOperands(prefix.chain, op, prefix_operands);
    same = graph_[prefix.chain].clean_chain &&
           prefix.end - collection.first_entry == prefix_operands.size() &&
           (prefix.end == entries_.size() ||
            entries_[prefix.end].block != entries_[prefix.end - 1].block);
  }
  if (!same) {
    FailCheck("term combination: collected entries are not the chain's", graph_,
              id);
  }
}

// In a debug build, checks what a clean chain promises: it has `count`
// operands, which are no numbers, and no later entry merges into an earlier
// one as they stand.
void Engine::TermCombination::CheckCleanChain(
    [[maybe_unused]] NodeId chain, [[maybe_unused]] int op,
    [[maybe_unused]] std::size_t count) {
  if constexpr (!kCheckInvariants) {
    return;
  }
  std::vector<NodeId> operands;
  CollectOperands(chain, op, operands);
  if (operands.size() != count) {
    FailCheck("term combination: a clean chain has another count", graph_,
              chain);
  }
  if (operands.size() > kMostCheckedEntries) {
    return;
  }
  std::vector<ChainEntry> entries;
  const NodeId one = One();
  for (const NodeId operand : operands) {
    if (graph_[operand].kind == Number) {
      FailCheck("term combination: a clean chain holds a number", graph_,
                chain);
    }
    entries.push_back(EntryOf(operand, op, one, 0));
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (MergeRuleOf(entries[i], entries[j], op) != 0) {
        FailCheck("term combination: a clean chain holds entries that merge",
                  graph_, chain);
      }
    }
  }
}

// Chains whose combination is known from their shape.
//
// Simplification gives each level a chain c op R, a Number c before the rest
// R, and the next level, whose operands are those results, combines it
// again; a coefficient that was written back as a subtraction comes back
// from normalizing as (-1) * (k * R). Over n = c op R or n = c * (d * R),
// with Numbers c, d, not NaN, whose constant v (c, or c d, as the collection
// absorbs them) is neither NaN nor the neutral one (0 of a sum, 1 of a
// product), and with R no number and either a clean chain of op, of k
// operands, or one term (k = 1) that is no chain of op, the chain rule's
// steps are these:
//
// - Collecting n gives the numbers and then R's k operands, none of them a
//   number, in one block; the constant is v; the entries are R's, which
//   merge with none of each other, so nothing merges.
// - The rebuilt chain is R: a clean R is taken whole as the prefix; the
//   entry of one term is rebuilt as the term, for a wrapper whose right part
//   is not the Number 1 (the wrapper itself), and for any other term t,
//   which stands for t * 1 or t ^ 1, when t is not constant and folds to
//   itself, which n's depth keeps known here (the memo is asked below
//   kMaxDepth), so that the wrapper is left out.
// - v is not neutral, so the result is the fold of v op R, folded once more.
//   For n = c op R that node is n, and where n is known to fold to itself,
//   the result is n.
//
// The work counted is that of the collection (the numbers and k) and of the
// merge step: every pair of a short chain, k (k + 1) / 2 - 1 steps, or two
// steps an entry from kIndexedChainLength entries on. The nodes made and
// the folds asked for are the rule's own, in its order, so that no depth
// failure moves. What the steps would only note for later (the chain's
// entries kept, its operand count) gives the same results and the same work
// whether it is there or not. Builds with the invariant switch run the chain
// rule as well, and compare its node and its work.
NodeId Engine::CombinedByShape(NodeId id) {
  const GraphNode& node = graph_[id];
  const GraphNode& first = graph_[node.left];
  if (first.kind != Number || node.clean_chain || node.depth > kMaxDepth / 2 ||
      std::isnan(first.value)) {
    return kNoNode;
  }
  const int op = CodeOf(node.value);
  const double neutral = op == Add ? 0 : 1;
  double value = op == Add ? neutral + first.value : neutral * first.value;
  std::size_t numbers = 1;
  NodeId rest = node.right;
  if (op == Multiply && graph_.IsOperator(rest, Multiply) &&
      graph_[graph_[rest].left].kind == Number) {
    const double second = graph_[graph_[rest].left].value;
    if (std::isnan(second)) {
      return kNoNode;
    }
    value = value * second;
    numbers = 2;
    rest = graph_[rest].right;
  }
  const GraphNode& term = graph_[rest];
  if (term.kind == Number || std::isnan(value) || value == neutral) {
    return kNoNode;
  }
  std::size_t count = 1;
  if (graph_.IsOperator(rest, op)) {
    if (!term.clean_chain) {
      return kNoNode;
    }
    for (NodeId k = rest; graph_.IsOperator(k, op); k = graph_[k].left) {
      ++count;
    }
  } else if (graph_.IsOperator(rest, WrapperOf(op))
                 ? graph_.IsNumber(term.right, 1)
                 : term.constant || !IsFolded(rest)) {
    return kNoNode;
  }
  const std::size_t work = numbers + count + UnmergedPairsWork(count);
  Spend(work);
  const NodeId result =
      numbers == 1 && IsFolded(id) ? id : FoldedChain(node.value, value, rest);
  if constexpr (kCheckInvariants) {
    CheckCombinedByShape(id, result, work);
  }
  return result;
}

// The fold of `constant op rest`, folded once more, as the chain rule gives
// it: out of line, so that the common shape's code stays small.
NodeId Engine::FoldedChain(double code, double constant, NodeId rest) {
  return FoldConstants(FoldConstants(
      graph_.OperatorNode(code, graph_.NumberNode(constant), rest)));
}

void Engine::CheckCombinedByShape(NodeId id, NodeId result, std::size_t work) {
  std::size_t spent = work;
  const NodeId rule = Recheck(result, [&] {
    const std::size_t before = work_;
    const NodeId combined = Combination().CombineChain(id);
    spent = work_ - before;
    return combined;
  });
  if (rule != result || spent != work) {
    FailCheck("a chain combined by its shape differs from the chain rule",
              graph_, id, rule);
  }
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
