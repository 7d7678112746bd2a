// The interned node store: making nodes, and moving trees between it and the
// public ExprNode form.
#include "graph.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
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

// The bits of -0.
constexpr std::uint64_t kMinusZeroBits = std::uint64_t{1} << 63;

// Debug builds check that a twin made from its node's description has the
// description its own parts give.
#if !defined(NDEBUG) || defined(SYMDIFF_CHECK_INVARIANTS)
constexpr bool kCheckTwins = true;
#else
constexpr bool kCheckTwins = false;
#endif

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

Graph::Graph(std::size_t room)
    : storage_(new GraphNode[room]),
      nodes_(storage_.get()),
      capacity_(room),
      initial_capacity_(room),
      table_(kInitialTableSize, kFree),
      mask_(kInitialTableSize - 1),
      seed_(HashSeed()),
      second_key_(SecondKey(seed_)) {
  // Node 0 is the missing child: a None node that owns nothing, and is in
  // no slot of the table.
  GraphNode missing{};
  missing.value = kZero;
  missing.left = kNoNode;
  missing.right = kNoNode;
  missing.kind = None;
  missing.tree_size = 1;
  missing.without_minus_zero = kMissing;
  missing.depth = 1;
  missing.constant = true;
  missing.comparable = false;
  missing.normalized = true;
  missing.folded = true;
  missing.denormalized = true;
  missing.clean_chain = false;
  missing.without_minus_zero_is_self = true;
  nodes_[0] = missing;
  size_ = 1;
  UpdateRoom();
}

void Graph::Clear() {
  if (capacity_ > kMaxKeptCapacity) {
    // The smaller storage is made before anything is dropped, so that a
    // failure to make it leaves the graph as it was.
    std::unique_ptr<GraphNode[]> kept(new GraphNode[initial_capacity_]);
    std::vector<Slot> table(kInitialTableSize, kFree);
    kept[0] = nodes_[0];
    storage_.swap(kept);
    nodes_ = storage_.get();
    capacity_ = initial_capacity_;
    table_.swap(table);
    mask_ = table_.size() - 1;
    base_ = 1;
  } else {
    // Moving the base past every serial number in use frees every slot at
    // once; long before the numbers run out, the table is emptied instead.
    base_ += static_cast<std::uint32_t>(size_);
    if (base_ > kMaxBase) {
      std::fill(table_.begin(), table_.end(), kFree);
      base_ = 1;
    }
  }
  size_ = 1;
  UpdateRoom();
  seed_ = HashSeed();
  second_key_ = SecondKey(seed_);
}

NodeId Graph::Make(int kind, double value, NodeId left, NodeId right) {
  const auto hash = static_cast<std::uint32_t>(
      NodeHash(seed_, second_key_, kind, value, left, right));
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof(bits));
  // The children as the node holds them, left first, read as one word.
  const std::uint64_t children = static_cast<std::uint64_t>(right) << 32 |
                                 static_cast<std::uint64_t>(left);
  const Slot* const table = table_.data();
  const std::size_t mask = mask_;
  const std::uint32_t base = base_;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const Slot entry = table[slot];
    if (entry.serial < base) {
      return Insert(kind, value, children, hash, slot);
    }
    if (entry.hash == hash) {
      const NodeId id = entry.serial - base;
      const GraphNode& node = nodes_[id];
      std::uint64_t node_bits = 0;
      std::uint64_t node_children = 0;
      std::memcpy(&node_bits, &node.value, sizeof(node_bits));
      std::memcpy(&node_children, &node.left, sizeof(node_children));
      if (node_children == children && node_bits == bits && node.kind == kind) {
        probes_ += (static_cast<std::uint32_t>(slot) - hash) & mask;
        return id;
      }
    }
  }
}

std::size_t Graph::FreeSlot(std::uint32_t hash) const {
  std::size_t slot = hash & mask_;
  while (table_[slot].serial >= base_) {
    slot = (slot + 1) & mask_;
  }
  return slot;
}

namespace {

// A node's flags as one byte, read and written whole where a node is made:
// the bit fields lie in the byte after the depth, from its lowest bit in
// the order they are declared (the layout of the C++ ABI of every target
// this builds for; graph_test checks it).
constexpr std::size_t kFlagsOffset = offsetof(GraphNode, depth) + sizeof(Depth);
enum : unsigned {
  kConstant = 1U << 0,
  kComparable = 1U << 1,
  kNormalized = 1U << 2,
  kFolded = 1U << 3,
  kDenormalized = 1U << 4,
  // the sixth, clean_chain, is never set where a node is made
  kSelfTwin = 1U << 6,
  kInherited = kConstant | kComparable | kNormalized | kFolded | kDenormalized |
               kSelfTwin,
};

unsigned FlagsOf(const GraphNode& node) {
  unsigned char byte = 0;
  std::memcpy(&byte,
              reinterpret_cast<const unsigned char*>(&node) + kFlagsOffset, 1);
  return byte;
}

void SetFlags(GraphNode& node, unsigned flags) {
  const auto byte = static_cast<unsigned char>(flags);
  std::memcpy(reinterpret_cast<unsigned char*>(&node) + kFlagsOffset, &byte, 1);
}

// The flag, where `keep` holds; none otherwise.
constexpr unsigned FlagIf(bool keep, unsigned flag) {
  return static_cast<unsigned>(-static_cast<int>(keep)) & flag;
}

}  // namespace

unsigned Graph::FlagsForTest(const GraphNode& node) { return FlagsOf(node); }

// What a new node's parts give, read from its children.
struct Graph::Description {
  std::uint32_t depth;
  std::uint32_t tree_size;
  unsigned flags;
  // The children's twins without -0 (GraphNode::without_minus_zero).
  NodeId twin_left;
  NodeId twin_right;
};

Graph::Description Graph::DescribeOperator(double value, NodeId left,
                                           NodeId right) const {
  // Most flags hold where they hold for every child, and are combined as
  // bits of one byte. A NaN is never equal to anything; a value in the range
  // of codes is no NaN.
  Description d{1, 1, ~0U, left, right};
  {
    const GraphNode& l = nodes_[left];
    const GraphNode& r = nodes_[right];
    int code = 0;
    if (value > -1024.0 && value < 1024.0) {
      code = CodeOf(value);
    } else {
      code = -1;
      d.flags = ~FlagIf(std::isnan(value), kComparable);
    }
    d.depth = std::max<std::uint32_t>(l.depth, r.depth) + 1U;
    d.tree_size = static_cast<std::uint32_t>(std::min<std::uint64_t>(
        std::uint64_t{1} + l.tree_size + r.tree_size, kSizeCap));
    const unsigned l_flags = FlagsOf(l);
    const unsigned r_flags = FlagsOf(r);
    d.flags &= l_flags & r_flags & kInherited &
               ~FlagIf(code == Subtract || code == Divide, kNormalized);
    if ((d.flags & kDenormalized) != 0 &&
        ((code == Multiply && l.kind == Number && l.value < kZero) ||
         (code == Add && r.kind == Operator && CodeOf(r.value) == Subtract &&
          nodes_[r.left].kind == Number && nodes_[r.left].value == 0))) {
      d.flags &= ~kDenormalized;
    }
    // Folding changes a node over folded operands only where an operand is
    // a constant number: two numbers, or one number 0 or 1 under + * ^ (a
    // folded constant that is no number is one that fails to evaluate).
    if ((d.flags & kFolded) != 0 && ((l_flags | r_flags) & kConstant) != 0) {
      bool folds = false;
      if ((d.flags & kConstant) != 0) {
        folds = l.kind == Number && r.kind == Number;
      } else {
        const GraphNode& c = (l_flags & kConstant) != 0 ? l : r;
        folds = c.kind == Number && (c.value == 0 || c.value == 1) &&
                (code == Multiply || code == Power ||
                 (code == Add && c.value == 0));
      }
      d.flags &= ~FlagIf(folds, kFolded);
    }
    d.twin_left = l.without_minus_zero;
    d.twin_right = r.without_minus_zero;
  }
  return d;
}

Graph::Description Graph::Describe(int kind, double value, NodeId left,
                                   NodeId right) const {
  if (kind == Operator) {
    return DescribeOperator(value, left, right);
  }
  Description d{1, 1, ~FlagIf(std::isnan(value), kComparable), left, right};
  if (kind == Function) {
    const GraphNode& argument = nodes_[left];
    d.depth = argument.depth + 1U;
    d.tree_size = SizeSum(1, argument.tree_size);
    const unsigned argument_flags = FlagsOf(argument);
    d.flags &= argument_flags & kInherited;
    // A call of a folded constant other than a number fails to evaluate, as
    // its argument did, and stays.
    d.flags &= ~FlagIf(
        (argument_flags & kConstant) != 0 && argument.kind == Number, kFolded);
    d.twin_left = argument.without_minus_zero;
    if (right != kNoNode) {
      d.twin_right = nodes_[right].without_minus_zero;
    }
  } else {
    d.flags &= kNormalized | kFolded | kDenormalized |
               FlagIf(kind != Variable, kConstant) |
               FlagIf(IsTreeKind(kind), kComparable);
    if (left != kNoNode) {
      d.twin_left = nodes_[left].without_minus_zero;
    }
    if (right != kNoNode) {
      d.twin_right = nodes_[right].without_minus_zero;
    }
  }
  return d;
}

void Graph::Store(int kind, double value, NodeId left, NodeId right,
                  const Description& d, NodeId without_minus_zero) {
  GraphNode& node = nodes_[size_];
  node.value = value;
  node.left = left;
  node.right = right;
  node.kind = kind;
  node.tree_size = d.tree_size;
  node.without_minus_zero = without_minus_zero;
  node.depth = d.depth;
  SetFlags(node, d.flags);
  ++size_;
}

void Graph::Reserve() {
  if (size_ < capacity_) {
    return;
  }
  std::unique_ptr<GraphNode[]> nodes(new GraphNode[capacity_ * 2]);
  std::copy(nodes_, nodes_ + size_, nodes.get());
  storage_.swap(nodes);
  nodes_ = storage_.get();
  capacity_ *= 2;
}

namespace {

// An operator node's depth, tree size and flags as one word: the depth in
// bits 40 and up, the flags in bits 32 to 39, the size below.
std::uint64_t PackedOf(std::uint32_t depth, std::uint32_t tree_size,
                       unsigned flags) {
  return std::uint64_t{depth} << 40 | std::uint64_t{flags & 0xffU} << 32 |
         tree_size;
}

}  // namespace

NodeId Graph::Insert(int kind, double value, std::uint64_t children,
                     std::uint32_t hash, std::size_t slot) {
  const auto left = static_cast<NodeId>(children);
  const auto right = static_cast<NodeId>(children >> 32);
  // Everything but an operator, and everything that calls out (a node too
  // deep, a twin to make, a table or a node store to grow, a new key), is
  // left to InsertSlowly, so that this path keeps to few registers.
  if (kind != Operator) {
    return InsertSlowly(kind, value, left, right, hash);
  }
  const Description d = DescribeOperator(value, left, right);
  // Children that are their own twins give a node that is its own, unless
  // it holds -0 itself.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof(bits));
  if (d.depth > kMaxDepth || (d.flags & kSelfTwin) == 0 ||
      bits == kMinusZeroBits || size_ >= room_ ||
      ((slot - hash) & mask_) > kMaxProbe) {
    return InsertOperatorSlowly(value, left, right, hash,
                                PackedOf(d.depth, d.tree_size, d.flags));
  }
  const auto id = static_cast<NodeId>(size_);
  Store(kind, value, left, right, d, id);
  table_[slot] = {base_ + id, hash};
  probes_ += (slot - hash) & mask_;
  return id;
}

NodeId Graph::InsertSlowly(int kind, double value, NodeId left, NodeId right,
                           std::uint32_t hash) {
  return InsertDescribed(kind, value, left, right, hash,
                         Describe(kind, value, left, right));
}

NodeId Graph::InsertOperatorSlowly(double value, NodeId left, NodeId right,
                                   std::uint32_t hash,
                                   std::uint64_t described) {
  const Description d{
      static_cast<std::uint32_t>(described >> 40),
      static_cast<std::uint32_t>(described),
      static_cast<unsigned>(described >> 32) & 0xffU,
      nodes_[left].without_minus_zero,
      nodes_[right].without_minus_zero,
  };
  return InsertDescribed(Operator, value, left, right, hash, d);
}

NodeId Graph::InsertDescribed(int kind, double value, NodeId left, NodeId right,
                              std::uint32_t hash, const Description& d) {
  if (d.depth > kMaxDepth) {
    ThrowMath(kMsgTooDeep);
  }
  // The twin that Equals compares reads -0 as 0; it is made first, since
  // making it may move the table, or place every node again by a new key,
  // which gives this node another hash.
  NodeId twin = kNoNode;
  const bool minus_zero = IsNegativeZero(value);
  if (minus_zero || d.twin_left != left || d.twin_right != right) {
    const std::size_t rekeys = rekeys_;
    twin =
        MakeTwin(kind, minus_zero ? 0.0 : value, d.twin_left, d.twin_right, d);
    if (rekeys_ != rekeys) {
      hash = static_cast<std::uint32_t>(
          NodeHash(seed_, second_key_, kind, value, left, right));
    }
  }
  // Each step below either changes nothing or cannot fail, so that a
  // failure to allocate leaves the graph as it was.
  if ((size_ + 1) * 2 > table_.size()) {
    Grow();
  }
  Reserve();
  const auto id = static_cast<NodeId>(size_);
  Description stored = d;
  stored.flags = (d.flags & ~kSelfTwin) | FlagIf(twin == kNoNode, kSelfTwin);
  Store(kind, value, left, right, stored, twin == kNoNode ? id : twin);
  const std::size_t slot = FreeSlot(hash);
  table_[slot] = {base_ + id, hash};
  // The slots passed on the way, counted from the hash's own.
  const std::size_t probe = (slot - hash) & mask_;
  probes_ += probe;
  if (probe > kMaxProbe) {
    Rekey();
  }
  UpdateRoom();
  return id;
}

NodeId Graph::MakeTwin(int kind, double value, NodeId left, NodeId right,
                       const Description& d) {
  const auto hash = static_cast<std::uint32_t>(
      NodeHash(seed_, second_key_, kind, value, left, right));
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof(bits));
  std::size_t slot = hash & mask_;
  for (;; slot = (slot + 1) & mask_) {
    const Slot entry = table_[slot];
    if (entry.serial < base_) {
      break;
    }
    const NodeId id = entry.serial - base_;
    const GraphNode& node = nodes_[id];
    std::uint64_t node_bits = 0;
    std::memcpy(&node_bits, &node.value, sizeof(node_bits));
    if (entry.hash == hash && node_bits == bits && node.kind == kind &&
        node.left == left && node.right == right) {
      probes_ += (slot - hash) & mask_;
      return id;
    }
  }
  const std::size_t probe = (slot - hash) & mask_;
  if (size_ >= room_ || probe > kMaxProbe) {
    // The store or the table grows, or a new key is drawn.
    return InsertSlowly(kind, value, left, right, hash);
  }
  Description stored = d;
  stored.flags |= kSelfTwin;
  if constexpr (kCheckTwins) {
    const Description own = Describe(kind, value, left, right);
    if (own.depth != stored.depth || own.tree_size != stored.tree_size ||
        (own.flags & ~kSelfTwin) != (d.flags & ~kSelfTwin)) {
      std::fputs("symdiff: check failed: the description of a twin\n", stderr);
      std::abort();
    }
  }
  const auto id = static_cast<NodeId>(size_);
  Store(kind, value, left, right, stored, id);
  table_[slot] = {base_ + id, hash};
  probes_ += probe;
  return id;
}

void Graph::Grow() {
  std::vector<Slot> table(table_.size() * 2, kFree);
  const std::size_t mask = table.size() - 1;
  for (const Slot& entry : table_) {
    if (entry.serial < base_) {
      continue;
    }
    std::size_t slot = entry.hash & mask;
    while (table[slot].serial >= base_) {
      slot = (slot + 1) & mask;
    }
    table[slot] = entry;
  }
  table_.swap(table);
  mask_ = mask;
}

// A new key, and every node placed again by it: a run of nodes placed past
// their slots this far is no accident of a keyed hash, and the new key
// breaks it up.
void Graph::Rekey() {
  const std::uint64_t seed =
      NodeHash(seed_, None, 0.0, kNoNode, static_cast<NodeId>(rekeys_ + 1));
  std::vector<Slot> table(table_.size(), kFree);
  for (NodeId id = 1; id < size_; ++id) {
    const GraphNode& node = nodes_[id];
    const auto hash = static_cast<std::uint32_t>(
        NodeHash(seed, node.kind, node.value, node.left, node.right));
    std::size_t slot = hash & mask_;
    while (table[slot].serial >= base_) {
      slot = (slot + 1) & mask_;
    }
    table[slot] = {base_ + id, hash};
  }
  table_.swap(table);
  seed_ = seed;
  second_key_ = SecondKey(seed);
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
