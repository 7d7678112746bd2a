// The internal form beneath the rules: every tree is held as a graph of
// interned nodes, made once each, so that structurally identical subtrees
// are one node and are compared, hashed and remembered by their id. The
// public ExprNode trees are imported into it and exported from it; nothing of
// it is visible through the public header.
#ifndef SYMDIFF_EXPR_GRAPH_H_
#define SYMDIFF_EXPR_GRAPH_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "expr_node.h"
#include "node_internal.h"

namespace expr_internal {

using NodeId = std::uint32_t;

// No node: the child field of a kind that uses none.
inline constexpr NodeId kNoNode = 0xffffffffU;

// The stand-in for a child that a hand-built tree lacks (a null `left` or
// `right` where the kind needs one). It is a node of kind None.
inline constexpr NodeId kMissing = 0;

// Where GraphNode::tree_size stops counting.
inline constexpr std::uint32_t kSizeCap = 0xffffffffU;

// The key of the node hash, drawn at random once per process, so that
// inputs whose nodes share a slot of the table cannot be worked out from the
// source. A graph reads it when it is made or cleared. The hash only places
// nodes: no result depends on it.
std::uint64_t HashSeed();
// Sets the key for the graphs made or cleared afterwards (tests and
// benchmarks that need a known placement).
void SetHashSeed(std::uint64_t seed);

// The hash of a node's parts under `seed`; the low bits choose its slot.
// The parts are packed into two words, each mixed with its own half of the
// key, and the two are multiplied into one 128-bit product whose halves are
// folded together: every bit of either word reaches the low bits, and where
// they land depends on the key. The children's half of the key is drawn
// from the key (SecondKey), and a graph keeps it, so that a lookup does not
// work it out again.
inline std::uint64_t SecondKey(std::uint64_t seed) {
  return seed * 0x9e3779b97f4a7c15ULL;
}
inline std::uint64_t NodeHash(std::uint64_t seed, std::uint64_t second_key,
                              int kind, double value, NodeId left,
                              NodeId right) {
  __extension__ using Wide = unsigned __int128;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof(bits));
  const std::uint64_t children =
      (static_cast<std::uint64_t>(right) << 32 | left) ^
      static_cast<std::uint64_t>(static_cast<unsigned>(kind));
  const Wide product = static_cast<Wide>(bits ^ seed) * (children ^ second_key);
  return static_cast<std::uint64_t>(product) ^
         static_cast<std::uint64_t>(product >> 64);
}
inline std::uint64_t NodeHash(std::uint64_t seed, int kind, double value,
                              NodeId left, NodeId right) {
  return NodeHash(seed, SecondKey(seed), kind, value, left, right);
}

// The longest run of slots a node may be placed past its own; a longer one
// (inputs made to collide) makes the graph draw a new key and place every
// node again, so that no lookup costs more than this.
inline constexpr std::size_t kMaxProbe = 48;

// A node's depth, at most kMaxDepth: 16 bits, read as an unsigned number.
class Depth {
 public:
  Depth() = default;
  constexpr Depth(std::uint32_t depth)  // NOLINT: a plain number
      : depth_(static_cast<std::uint16_t>(depth)) {}
  constexpr operator std::uint32_t() const { return depth_; }  // NOLINT

 private:
  std::uint16_t depth_;
};
static_assert(kMaxDepth < 0xffff);

// One interned node. Besides the four parts of an ExprNode it holds what the
// rules ask of a subtree again and again, computed once when it is made.
//
// It takes 32 bytes, so that no node straddles two cache lines: the depth
// fits 16 bits (no node is deeper than kMaxDepth) and the flags one byte.
struct GraphNode {
  double value;
  NodeId left;   // Operator: left operand; Function: argument; else kNoNode
  NodeId right;  // Operator: right operand; else kNoNode
  int kind;
  std::uint32_t tree_size;  // nodes of the public tree, at most kSizeCap
  // The same tree with every -0 read as 0 (the node itself when it holds no
  // -0); Equals compares these.
  NodeId without_minus_zero;
  Depth depth;          // 1 for a leaf
  bool constant : 1;    // no Variable node below: ExprNode::IsConstant
  bool comparable : 1;  // Equals can find it equal to something: it holds no
                        // NaN and no node of a kind other than the four of a
                        // tree
  // Known fixpoints of the passes, so that they need not walk the subtree:
  // it holds no subtraction or division (Normalize leaves it alone), no node
  // that folding would change, no node that Denormalize would change. A
  // false `folded` means only that it is not known from the parts alone.
  bool normalized : 1;
  bool folded : 1;
  bool denormalized : 1;
  // Set by term combination, never by Make: the entries of this chain of
  // sums or products are known to merge with none of each other.
  bool clean_chain : 1;
  // It holds no -0: it is its own without_minus_zero.
  bool without_minus_zero_is_self : 1;
};
static_assert(sizeof(GraphNode) == 32);

class Graph {
 public:
  // The nodes a graph has room for when it is made, unless told otherwise:
  // enough for a small tree.
  static constexpr std::size_t kSmallRoom = 128;

  // A graph with room for `room` nodes (a power of two) before it grows;
  // clearing it keeps at least that much.
  explicit Graph(std::size_t room = kSmallRoom);
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  // The node of these parts, made on first use; the same parts (the value
  // compared by its bits) always give the same id. Throws "Exception:
  // expression too deep" for a node deeper than kMaxDepth. Not inlined: the
  // rules make nodes in many places, and one copy of the lookup keeps their
  // code small.
  [[gnu::hot]] NodeId Make(int kind, double value, NodeId left, NodeId right);
  NodeId NumberNode(double value) {
    return Make(Number, value, kNoNode, kNoNode);
  }
  NodeId OperatorNode(double code, NodeId left, NodeId right) {
    return Make(Operator, code, left, right);
  }
  NodeId FunctionNode(double code, NodeId argument) {
    return Make(Function, code, argument, kNoNode);
  }

  // The node with its children replaced; the node itself when they are the
  // same.
  NodeId WithChildren(NodeId id, NodeId left, NodeId right) {
    const GraphNode& node = nodes_[id];
    if (node.left == left && node.right == right) {
      return id;
    }
    return Make(node.kind, node.value, left, right);
  }

  // Records that the chain at the node is clean (GraphNode::clean_chain).
  void MarkCleanChain(NodeId id) { nodes_[id].clean_chain = true; }

  // Forgets every node but the missing child, keeping the storage unless it
  // has grown large.
  [[gnu::cold]] void Clear();

  const GraphNode& operator[](NodeId id) const { return nodes_[id]; }
  std::size_t size() const { return size_; }
  // The nodes the graph has room for before its store grows.
  std::size_t capacity() const { return capacity_; }

  // The slots looked at past the first by every lookup since the graph was
  // made: a count of the table's work that does not depend on the clock.
  std::size_t probes() const { return probes_; }
  // The times the graph drew a new key since it was made.
  std::size_t rekeys() const { return rekeys_; }

  // The flags of the node as the node store reads and writes them whole:
  // bit 0 constant, then comparable, normalized, folded, denormalized,
  // clean_chain and without_minus_zero_is_self (for the test of that
  // layout).
  static unsigned FlagsForTest(const GraphNode& node);

  // ExprNode::Equals: the same structure, -0 and 0 alike, no NaN anywhere.
  bool Equals(NodeId a, NodeId b) const {
    return nodes_[a].comparable && nodes_[b].comparable &&
           nodes_[a].without_minus_zero == nodes_[b].without_minus_zero;
  }
  bool IsNumber(NodeId id, double number) const {
    return nodes_[id].kind == Number && nodes_[id].value == number;
  }
  bool IsOperator(NodeId id, int code) const {
    return nodes_[id].kind == Operator && CodeOf(nodes_[id].value) == code;
  }

  // The graph node of a public tree. A missing child becomes kMissing where
  // `allow_missing` is set, and fails with "Exception: unknown type"
  // otherwise; a tree deeper than kMaxDepth fails with "Exception:
  // expression too deep". Walks without recursion.
  NodeId Import(const ExprNode& root, bool allow_missing);

  // A new public tree of the node, owned by the caller. Both exports throw
  // "Exception: expression too complex" for a tree of more than
  // kMaxTreeNodes nodes, before anything is built.
  std::unique_ptr<ExprNode> Export(NodeId id) const;
  // Makes `root` the tree of the node in place: the new children are built
  // before the old ones are deleted, so that a failure leaves `root` as it
  // was.
  void ExportInto(NodeId id, ExprNode& root) const;

 private:
  // A slot of the table: the serial number of a node, which is its id plus
  // the graph's base, and the low half of the node's hash, so that a lookup
  // passes other nodes without reading them and growing never hashes again.
  // A number below the base is a free slot: clearing the graph moves the
  // base past every number in use, and so frees every slot at once.
  struct Slot {
    std::uint32_t serial;
    std::uint32_t hash;
  };
  static constexpr Slot kFree{0, 0};  // below every base
  // The base stays far below the largest number, so that a graph can make
  // 2^31 nodes before the serial numbers would run out.
  static constexpr std::uint32_t kMaxBase = 0x7fffffffU;

  struct Description;
  // What a new node's parts give (graph.cpp).
  Description Describe(int kind, double value, NodeId left, NodeId right) const;
  [[gnu::hot]] Description DescribeOperator(double value, NodeId left,
                                            NodeId right) const;
  // Makes the node of these parts, which is in no slot yet; `children` are
  // the left and the right one in the low and the high half, and `slot` is
  // the free slot that the lookup stopped at. (Fewer arguments leave the
  // lookup more registers.)
  [[gnu::hot]] NodeId Insert(int kind, double value, std::uint64_t children,
                             std::uint32_t hash, std::size_t slot);
  // The same, where the node is too deep, needs its -0 twin, the table or
  // the store must grow, or the slot lies too far: it finds its slot again.
  [[gnu::noinline]] NodeId InsertSlowly(int kind, double value, NodeId left,
                                        NodeId right, std::uint32_t hash);
  // The same for an operator node that Insert has described already: the
  // depth, the tree size and the flags packed into one word (PackedOf in
  // graph.cpp), so that Insert hands them on in registers.
  [[gnu::noinline]] NodeId InsertOperatorSlowly(double value, NodeId left,
                                                NodeId right,
                                                std::uint32_t hash,
                                                std::uint64_t described);
  NodeId InsertDescribed(int kind, double value, NodeId left, NodeId right,
                         std::uint32_t hash, const Description& d);
  // The twin without -0 of a node that InsertSlowly makes, of these parts
  // (-0 read as 0 already), found or made: its children are twins, so it is
  // its own, and otherwise it has the node's description `d` (-0 and 0 give
  // the same flags, depth and size).
  [[gnu::cold]] NodeId MakeTwin(int kind, double value, NodeId left,
                                NodeId right, const Description& d);
  // Writes the node past the last, where the store has room for it.
  [[gnu::hot]] void Store(int kind, double value, NodeId left, NodeId right,
                          const Description& description,
                          NodeId without_minus_zero);
  // Room in the store for one node more.
  [[gnu::cold]] void Reserve();
  // Works out room_ again, after the store or the table has grown.
  void UpdateRoom() { room_ = std::min(capacity_, table_.size() / 2); }
  // The first free slot for the hash.
  std::size_t FreeSlot(std::uint32_t hash) const;
  void Grow();
  [[gnu::cold]] void Rekey();

  // The nodes, written in place: the store holds capacity_ of them, of
  // which the first size_ are made, and grows in steps, ahead of need.
  std::unique_ptr<GraphNode[]> storage_;
  GraphNode* nodes_ = nullptr;  // storage_.get()
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::size_t initial_capacity_;  // what Clear shrinks a large store to
  // Below this many nodes, a new one needs neither the store nor the table
  // to grow (a table at most half full): the one test a new node makes.
  std::size_t room_ = 0;
  std::vector<Slot> table_;  // open addressing over node ids
  std::size_t mask_;         // table_.size() - 1
  std::uint32_t base_ = 1;   // the serial number of node 0
  std::uint64_t seed_;
  std::uint64_t second_key_;  // SecondKey(seed_)
  std::size_t probes_ = 0;
  std::size_t rekeys_ = 0;
};

}  // namespace expr_internal

#endif  // SYMDIFF_EXPR_GRAPH_H_
