// The interned node store: making nodes, and moving trees between it and the
// public ExprNode form.
#include "graph.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <utility>

#include "node_internal.h"

namespace expr_internal {

namespace {

bool IsTreeKind(int kind) {
  return kind == Number || kind == Variable || kind == Operator ||
         kind == Function;
}

std::uint32_t SizeSum(std::uint32_t a, std::uint32_t b) {
  return a > kSizeCap - b ? kSizeCap : a + b;
}

bool IsNegativeZero(double value) { return value == 0 && std::signbit(value); }

}  // namespace

namespace {

// A key no one can know in advance: the system's random device where it
// works, with the clock and an address mixed in where it does not.
std::uint64_t RandomSeed() noexcept {
  std::uint64_t seed = static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  seed ^= reinterpret_cast<std::uintptr_t>(&seed) * 0x9e3779b97f4a7c15ULL;
  try {
    std::random_device device;
    seed ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (...) {
    // the clock and the address alone
  }
  return seed;
}

std::atomic<std::uint64_t>& SeedCell() {
  static std::atomic<std::uint64_t> seed{RandomSeed()};
  return seed;
}

}  // namespace

std::uint64_t HashSeed() { return SeedCell().load(std::memory_order_relaxed); }

void SetHashSeed(std::uint64_t seed) {
  SeedCell().store(seed, std::memory_order_relaxed);
}

// The table a graph starts with, and the most nodes whose storage a cleared
// graph keeps for the next use.
constexpr std::size_t kInitialTableSize = 256;
constexpr std::size_t kMaxKeptCapacity = std::size_t{1} << 16;

Graph::Graph()
    : table_(kInitialTableSize, Slot{kNoNode, 0, 0}), seed_(HashSeed()) {
  // Node 0 is the missing child: a None node that owns nothing, and is in
  // no slot of the table.
  nodes_.push_back(GraphNode{kZero, kNoNode, kNoNode, None, 1, 1, kMissing,
                             true, false, true, true, true, false});
}

void Graph::Clear() {
  if (nodes_.capacity() > kMaxKeptCapacity) {
    // The smaller storage is made before anything is dropped, so that a
    // failure to make it leaves the graph as it was.
    std::vector<GraphNode> kept(nodes_.begin(), nodes_.begin() + 1);
    std::vector<Slot> table(kInitialTableSize, Slot{kNoNode, 0, 0});
    nodes_.swap(kept);
    table_.swap(table);
    generation_ = 1;
  } else {
    nodes_.resize(1);
    // A new generation frees every slot at once.
    if (++generation_ == 0) {
      std::fill(table_.begin(), table_.end(), Slot{kNoNode, 0, 0});
      generation_ = 1;
    }
  }
  seed_ = HashSeed();
}

NodeId Graph::Make(int kind, double value, NodeId left, NodeId right) {
  const auto hash =
      static_cast<std::uint32_t>(NodeHash(seed_, kind, value, left, right));
  const std::size_t mask = table_.size() - 1;
  std::size_t slot = hash & mask;
  for (std::size_t probe = 0;; ++probe, slot = (slot + 1) & mask) {
    const Slot& entry = table_[slot];
    if (entry.generation != generation_) {
      probes_ += probe;
      return Insert(kind, value, left, right, hash, slot, probe);
    }
    if (entry.hash == hash) {
      const GraphNode& node = nodes_[entry.id];
      if (node.left == left && node.right == right && node.kind == kind &&
          std::memcmp(&node.value, &value, sizeof(value)) == 0) {
        probes_ += probe;
        return entry.id;
      }
    }
  }
}

std::size_t Graph::FreeSlot(std::uint32_t hash, std::size_t& probe) const {
  const std::size_t mask = table_.size() - 1;
  std::size_t slot = hash & mask;
  for (probe = 0; table_[slot].generation == generation_; ++probe) {
    slot = (slot + 1) & mask;
  }
  return slot;
}

NodeId Graph::Insert(int kind, double value, NodeId left, NodeId right,
                     std::uint32_t hash, std::size_t slot, std::size_t probe) {
  // What the node's parts give, read from its children. The flags are
  // combined with & rather than &&: they are all loaded anyway, and a branch
  // for each would cost more than it saves.
  GraphNode node;
  node.value = value;
  node.left = left;
  node.right = right;
  node.kind = kind;
  node.clean_chain = false;
  // The children's twins without -0 (GraphNode::without_minus_zero).
  NodeId twin_left = left;
  NodeId twin_right = right;
  if (kind == Operator) {
    const GraphNode& l = nodes_[left];
    const GraphNode& r = nodes_[right];
    const int code = CodeOf(value);
    node.depth = std::max(l.depth, r.depth) + 1;
    node.tree_size = SizeSum(SizeSum(1, l.tree_size), r.tree_size);
    node.constant = l.constant & r.constant;
    node.comparable = !std::isnan(value) & l.comparable & r.comparable;
    node.normalized =
        l.normalized & r.normalized & (code != Subtract) & (code != Divide);
    bool denormalized = l.denormalized & r.denormalized;
    if (denormalized) {
      denormalized =
          !(code == Multiply && l.kind == Number && l.value < kZero) &&
          !(code == Add && r.kind == Operator && CodeOf(r.value) == Subtract &&
            nodes_[r.left].kind == Number && nodes_[r.left].value == 0);
    }
    node.denormalized = denormalized;
    // Folding changes a node over folded operands only where an operand is
    // a constant number: two numbers, or one number 0 or 1 under + * ^ (a
    // folded constant that is no number is one that fails to evaluate).
    bool folded = l.folded & r.folded;
    if (folded && (l.constant | r.constant)) {
      bool folds = false;
      if (l.constant && r.constant) {
        folds = l.kind == Number && r.kind == Number;
      } else {
        const GraphNode& c = l.constant ? l : r;
        folds = c.kind == Number && (c.value == 0 || c.value == 1) &&
                (code == Multiply || code == Power ||
                 (code == Add && c.value == 0));
      }
      folded = !folds;
    }
    node.folded = folded;
    twin_left = l.without_minus_zero;
    twin_right = r.without_minus_zero;
  } else if (kind == Function) {
    const GraphNode& argument = nodes_[left];
    node.depth = argument.depth + 1;
    node.tree_size = SizeSum(1, argument.tree_size);
    node.constant = argument.constant;
    node.comparable = !std::isnan(value) & argument.comparable;
    node.normalized = argument.normalized;
    node.denormalized = argument.denormalized;
    // A call of a folded constant other than a number fails to evaluate, as
    // its argument did, and stays.
    node.folded =
        argument.folded & (!argument.constant | (argument.kind != Number));
    twin_left = argument.without_minus_zero;
    if (right != kNoNode) {
      twin_right = nodes_[right].without_minus_zero;
    }
  } else {
    node.depth = 1;
    node.tree_size = 1;
    node.constant = kind != Variable;
    node.comparable = IsTreeKind(kind) && !std::isnan(value);
    node.normalized = true;
    node.folded = true;
    node.denormalized = true;
    if (left != kNoNode) {
      twin_left = nodes_[left].without_minus_zero;
    }
    if (right != kNoNode) {
      twin_right = nodes_[right].without_minus_zero;
    }
  }
  if (node.depth > kMaxDepth) {
    ThrowMath(kMsgTooDeep);
  }
  // The twin that Equals compares reads -0 as 0; it is made first, since
  // making it may move the table.
  NodeId twin = kNoNode;
  const bool minus_zero = IsNegativeZero(value);
  if (minus_zero || twin_left != left || twin_right != right) {
    twin = Make(kind, minus_zero ? 0.0 : value, twin_left, twin_right);
    slot = FreeSlot(hash, probe);
  }
  // Each step below either changes nothing or cannot fail, so that a
  // failure to allocate leaves the graph as it was.
  if ((nodes_.size() + 1) * 2 > table_.size()) {
    Grow();
    slot = FreeSlot(hash, probe);
  }
  const auto id = static_cast<NodeId>(nodes_.size());
  node.without_minus_zero = twin == kNoNode ? id : twin;
  nodes_.push_back(node);
  table_[slot] = {id, generation_, hash};
  if (probe > kMaxProbe) {
    Rekey();
  }
  return id;
}

void Graph::Grow() {
  std::vector<Slot> table(table_.size() * 2, Slot{kNoNode, 0, 0});
  const std::size_t mask = table.size() - 1;
  for (const Slot& entry : table_) {
    if (entry.generation != generation_) {
      continue;
    }
    std::size_t slot = entry.hash & mask;
    while (table[slot].generation == generation_) {
      slot = (slot + 1) & mask;
    }
    table[slot] = entry;
  }
  table_.swap(table);
}

// A new key, and every node placed again by it: a run of nodes placed past
// their slots this far is no accident of a keyed hash, and the new key
// breaks it up.
void Graph::Rekey() {
  const std::uint64_t seed =
      NodeHash(seed_, None, 0.0, kNoNode, static_cast<NodeId>(rekeys_ + 1));
  std::vector<Slot> table(table_.size(), Slot{kNoNode, 0, 0});
  const std::size_t mask = table.size() - 1;
  for (NodeId id = 1; id < nodes_.size(); ++id) {
    const GraphNode& node = nodes_[id];
    const auto hash = static_cast<std::uint32_t>(
        NodeHash(seed, node.kind, node.value, node.left, node.right));
    std::size_t slot = hash & mask;
    while (table[slot].generation == generation_) {
      slot = (slot + 1) & mask;
    }
    table[slot] = {id, generation_, hash};
  }
  table_.swap(table);
  seed_ = seed;
  ++rekeys_;
}

NodeId Graph::Import(const ExprNode& root, bool allow_missing) {
  // A post-order walk with a stack of its own: a hand-built tree may be
  // deeper than the call stack could take, and is then refused.
  struct Pending {
    const ExprNode* node;
    NodeId left;
    bool children_done;
  };
  std::vector<Pending> stack;
  std::vector<NodeId> results;
  const auto child_or_missing = [allow_missing](const ExprNode* child) {
    if (child == nullptr && !allow_missing) {
      ThrowMath(kMsgUnknownType);
    }
    return child;
  };
  stack.push_back({&root, kNoNode, false});
  while (!stack.empty()) {
    if (stack.size() > kMaxDepth) {
      ThrowMath(kMsgTooDeep);
    }
    Pending& top = stack.back();
    const ExprNode* node = top.node;
    if (node == nullptr) {
      stack.pop_back();
      results.push_back(kMissing);
      continue;
    }
    const bool has_children = node->kind == Operator || node->kind == Function;
    if (has_children && !top.children_done) {
      top.children_done = true;
      // Children are pushed right first, so that the left one is done first.
      if (node->kind == Operator) {
        stack.push_back({child_or_missing(node->right), kNoNode, false});
      }
      stack.push_back({child_or_missing(node->left), kNoNode, false});
      continue;
    }
    stack.pop_back();
    if (node->kind == Operator) {
      const NodeId left = results[results.size() - 2];
      const NodeId right = results.back();
      results.resize(results.size() - 2);
      results.push_back(OperatorNode(node->value, left, right));
    } else if (node->kind == Function) {
      const NodeId argument = results.back();
      results.back() = FunctionNode(node->value, argument);
    } else {
      results.push_back(Make(node->kind, node->value, kNoNode, kNoNode));
    }
  }
  return results.back();
}

namespace {

void CheckExportSize(const GraphNode& node) {
  if (node.tree_size > kMaxTreeNodes) {
    ThrowMath(kMsgTooComplex);
  }
}

}  // namespace

std::unique_ptr<ExprNode> Graph::Export(NodeId id) const {
  const GraphNode& node = nodes_[id];
  CheckExportSize(node);
  if (id == kMissing) {
    return nullptr;
  }
  NodePtr left = node.left != kNoNode ? Export(node.left) : nullptr;
  NodePtr right = node.right != kNoNode ? Export(node.right) : nullptr;
  NodePtr result(new ExprNode(node.kind, left.get(), right.get(), node.value));
  left.release();
  right.release();
  return result;
}

void Graph::ExportInto(NodeId id, ExprNode& root) const {
  const GraphNode& node = nodes_[id];
  CheckExportSize(node);
  NodePtr left = node.left != kNoNode ? Export(node.left) : nullptr;
  NodePtr right = node.right != kNoNode ? Export(node.right) : nullptr;
  ReleaseChildren(root);
  root.kind = node.kind;
  root.value = node.value;
  root.left = left.release();
  root.right = right.release();
}

}  // namespace expr_internal
