// The rules of the library, run on the interned graph: parsing, the four
// simplification passes, term combination, the derivative and evaluation at
// x = 0. Each rule is a pure function from a node to a node, since its result
// depends on nothing but the structure of the subtree it is given and the
// simplification switch; the engine therefore works out each result once per
// node and looks it up afterwards.
//
// Each thread keeps one engine across its operations and lines
// (ThreadEngine, engine.cpp), so that a later line looks up what earlier
// ones worked out. It starts afresh when it holds more than kKeptNodes nodes
// (fewer with many threads), when the switch changes, and after an operation
// that left by an exception; a fresh engine serves an operation started from
// within another. The rules are defined in their own files: parser.cpp,
// simplifier.cpp, term_combination.cpp, differentiator.cpp, evaluator.cpp.
#ifndef SYMDIFF_EXPR_ENGINE_H_
#define SYMDIFF_EXPR_ENGINE_H_

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "checked_math.h"
#include "graph.h"

namespace expr_internal {

// The value of a subtree at x = 0, or where its evaluation stopped.
struct Evaluation : Fault {
  double value = 0.0;
};

// The most steps of rule work one operation may take: far more than the
// hardest line of 255 characters needs, and a few seconds at most.
inline constexpr std::size_t kMaxWork = 100'000'000;

// Debug builds, sanitizer and fuzzing builds, and any build with
// -DSYMDIFF_CHECK_INVARIANTS check the engine's invariants: the fixpoint
// flags of the passes (GraphNode::normalized, folded, denormalized), where
// each flag that lets a pass leave a node alone is tried by running the
// pass's rule on the node, one level deep, which must give the node back;
// and term combination's chains and kept entries. A check that fails calls
// FailCheck.
#if !defined(NDEBUG) || defined(SYMDIFF_CHECK_INVARIANTS)
inline constexpr bool kCheckInvariants = true;
#else
inline constexpr bool kCheckInvariants = false;
#endif

class Engine {
 public:
  Engine() = default;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Forgets every node and result; the storage is kept unless it has grown
  // large.
  void Reset();

  // Starts a new operation on what the engine knows already: every result
  // stays valid, since each depends on nothing but its node and the
  // simplification switch. `simplify_enabled` is the switch as the
  // operation read it when it started; the engine uses that value for the
  // whole operation, so that what it remembers always matches the switch it
  // records. The work count starts again; the engine is reset when the
  // switch differs from the one its results were worked out with, and once
  // the graph holds more than `kept_nodes` nodes, so that its memory stays
  // bounded.
  void StartOperation(std::size_t kept_nodes, int simplify_enabled);

  // The steps of rule work done since the engine was made or reset.
  std::size_t work() const { return work_; }

  Graph& graph() { return graph_; }
  const Graph& graph() const { return graph_; }

  // The parse constructor: the text's tree, simplified at every node as it
  // is built (parser.cpp). Throws the parser's errors.
  NodeId Parse(const char* text);

  // ExprNode::Simplify and its four passes (simplifier.cpp, term
  // combination in term_combination.cpp).
  //
  // The rules every line runs are marked hot, here and in graph.h,
  // term_combination.cpp, the parser and the printer: the compiler puts
  // their code together, so that a line's work shares the instruction cache
  // with no other code. (Unmarked, the same code missed that cache about
  // 45 % more often on generated lines.)
  [[gnu::hot]] NodeId Simplify(NodeId id);
  NodeId Normalize(NodeId id);
  // A node whose fixpoint flag is set is its own result: the flag is read
  // where the pass is called (term combination calls it for many such
  // nodes), and the pass itself runs only for the others, and in builds
  // with the debug checks for every node, to check the flag.
  NodeId FoldConstants(NodeId id) {
    return graph_[id].folded && !kCheckInvariants ? id : FoldUnflagged(id);
  }
  [[gnu::hot]] NodeId CombineTerms(NodeId id);
  [[gnu::hot]] NodeId Denormalize(NodeId id);

  // ExprNode::Differentiate: the simplified derivative (differentiator.cpp).
  NodeId Differentiate(NodeId id);

  // The tree that the derivative rule of the operator or call at `id`
  // builds, before simplification, with `du` and `dv` in place of the
  // derivatives of its operands (`dv` unused for a call): the engine's own
  // step, for a caller that shows the working (steps.cpp). Throws for abs
  // and for an unknown operator or function.
  NodeId DerivativeRuleTree(NodeId id, NodeId du, NodeId dv);

  // ExprNode::Evaluate at x = 0, without throwing (evaluator.cpp). The
  // math-fault hook hears of each failing math-library call once.
  [[gnu::hot]] Evaluation EvaluateAtZero(NodeId id);

 private:
  // What the engine remembers of one node. kNoNode: not worked out yet.
  struct Memo {
    NodeId normalized = kNoNode;
    NodeId folded = kNoNode;
    NodeId normalized_folded = kNoNode;  // NormalizeAndFold
    NodeId combined = kNoNode;
    NodeId denormalized = kNoNode;
    NodeId simplified = kNoNode;
    NodeId derived = kNoNode;
    std::uint32_t evaluation = kNoEvaluation;
  };
  static constexpr std::uint32_t kNoEvaluation = 0xffffffffU;

  Memo& MemoOf(NodeId id) {
    if (id >= memo_.size()) {
      GrowMemo();
    }
    return memo_[id];
  }
  // Gives every node of the graph, and the next few made, its memo; out of
  // line, so that the many lookups stay small.
  [[gnu::cold]] void GrowMemo();

  // Looks up the result of `slot` for the node, or works it out with
  // `rule` and keeps it.
  template <typename Rule>
  NodeId Remembered(NodeId id, NodeId Memo::*slot, Rule rule) {
    if (const NodeId known = MemoOf(id).*slot; known != kNoNode) {
      return known;
    }
    const NodeId result = rule();
    MemoOf(id).*slot = result;
    return result;
  }

  // The same for a pass whose rule recurses into the operands: `Rule` works
  // the result out one level deeper.
  template <NodeId (Engine::*Rule)(NodeId)>
  NodeId RememberedRule(NodeId id, NodeId Memo::*slot) {
    return Remembered(id, slot, [this, id] {
      const DepthGuard guard(*this);
      return (this->*Rule)(id);
    });
  }

  // The rules themselves, each on one node, with the passes of the children
  // made through the remembering entry points above.
  NodeId NormalizeRule(NodeId id);
  [[gnu::hot]] NodeId FoldRule(NodeId id);
  // FoldConstants(Normalize(id)) in one walk, for a tree no deeper than
  // kMaxDepth / 2, which Normalize cannot make too deep (simplifier.cpp).
  [[gnu::hot]] NodeId NormalizeAndFold(NodeId id);
  [[gnu::hot]] NodeId NormalizeAndFoldRule(NodeId id);
  [[gnu::hot]] NodeId CombineRule(NodeId id);
  // The chain rule's result for a sum or product whose shape tells it (a
  // Number before a clean chain or one term), with the rule's work counted;
  // kNoNode for any other (term_combination.cpp). Kept out of the hot code,
  // though every chain asks it: placed there, it made the lines' code miss
  // the instruction cache more often (measured), while its fold, which
  // makes nodes, stays with the node store's hot code.
  [[gnu::cold]] NodeId CombinedByShape(NodeId id);
  [[gnu::noinline, gnu::hot]] NodeId FoldedChain(double code, double constant,
                                                 NodeId rest);
  [[gnu::cold]] void CheckCombinedByShape(NodeId id, NodeId result,
                                          std::size_t work);
  // FoldConstants(id) = id, known from the node's flag or the memo.
  bool IsFolded(NodeId id) const {
    return graph_[id].folded || (id < memo_.size() && memo_[id].folded == id);
  }
  [[gnu::hot]] NodeId DenormalizeRule(NodeId id);
  [[gnu::hot]] NodeId FoldUnflagged(NodeId id);
  NodeId NegatedTerm(double c, NodeId r);
  NodeId DerivativeRule(NodeId id);
  [[gnu::cold]] NodeId RuleTree(NodeId id, const GraphNode& n, NodeId du,
                                NodeId dv);
  // Simplify(RuleTree(...)), with the rule tree built normalized and folded
  // where it is shallow enough (differentiator.cpp).
  [[gnu::hot]] NodeId SimplifiedRule(NodeId id, const GraphNode& n, NodeId du,
                                     NodeId dv);
  void CheckSimplifiedRule(NodeId id, const GraphNode& n, NodeId du, NodeId dv,
                           NodeId result);
  NodeId LnTen();  // the node ln(10), made once
  // The number -1, which normalizing writes for each subtraction and
  // division: the node kept in minus_one_, while it still is that node (a
  // reset engine gives its ids again from the start).
  NodeId MinusOne() {
    if (minus_one_ >= graph_.size() || !graph_.IsNumber(minus_one_, -1) ||
        graph_[minus_one_].left != kNoNode ||
        graph_[minus_one_].right != kNoNode) {
      minus_one_ = graph_.NumberNode(-1);
    }
    return minus_one_;
  }
  class FoldingBuilder;
  // The folding of the operator or call over folded operands, made as it
  // is folded: FoldConstants of a node whose operands are folded already.
  // The operator node is made from `like` (WithChildren) when it is given.
  [[gnu::hot]] NodeId FoldedOperator(int code, NodeId l, NodeId r,
                                     NodeId like = kNoNode);
  [[gnu::hot]] NodeId FoldedCall(int code, NodeId argument);
  [[gnu::hot]] NodeId ParseText(const char* text, std::size_t length,
                                std::size_t depth);

  // Term combination's own rules and working lists (term_combination.cpp),
  // made on first use: a chain of sums or products, a power of a power.
  class TermCombination;
  struct TermCombinationDeleter {
    void operator()(TermCombination* rules) const;
  };
  TermCombination& Combination();

  [[gnu::hot]] Evaluation EvaluateRule(NodeId id);

  // The check of a fixpoint flag (kCheckInvariants): `rule` on the node must
  // give it back. While it runs, evaluation remembers nothing new and tells
  // the hook nothing, and the work it does is not counted.
  void CheckFixpoint(const char* pass, NodeId (Engine::*rule)(NodeId),
                     NodeId id);
  // The same check of NormalizeAndFold: the two passes one after the other
  // must give `folded`.
  void CheckNormalizeAndFold(NodeId id, NodeId folded);
  // What `recompute` gives for such a check, one level deep (a check inside
  // a check is skipped) and with its work given back; `fallback` where it is
  // skipped or fails for depth or work, which concludes nothing.
  template <typename Recompute>
  NodeId Recheck(NodeId fallback, Recompute recompute) {
    if (checking_) {
      return fallback;
    }
    const std::size_t work = work_;
    checking_ = true;
    NodeId result = fallback;
    try {
      result = recompute();
    } catch (const XMathException&) {
      // out of depth or work: nothing to conclude
    }
    checking_ = false;
    work_ = work;
    return result;
  }
  bool Checking() const { return kCheckInvariants && checking_; }

  // Counts `steps` of rule work: each rule applied to a node is one, and so
  // is each operand of a chain collected and each pair of entries compared.
  // An operation that would take more than kMaxWork steps fails with
  // "Exception: expression too complex" instead of running for minutes.
  void Spend(std::size_t steps) {
    work_ += steps;
    if (work_ > kMaxWork) {
      ThrowMath(kMsgTooComplex);
    }
  }

  // The nested depth of the rules' recursion, bounded so that no tree runs
  // the call stack out.
  class DepthGuard {
   public:
    // Each level of a rule's recursion is a few frames; this many levels fit
    // the default stack with room to spare, sanitizer frames included.
    explicit DepthGuard(Engine& engine) : engine_(engine) {
      if (engine_.depth_ >= 4 * kMaxDepth || engine_.work_ >= kMaxWork) {
        Refuse(engine_);
      }
      ++engine_.work_;
      ++engine_.depth_;
    }
    ~DepthGuard() { --engine_.depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

   private:
    // Throws for a recursion too deep, or else for work past kMaxWork.
    [[noreturn, gnu::cold]] static void Refuse(Engine& engine);

    Engine& engine_;
  };

  // Room from the start for the nodes of a long line (up to about 16,000 for
  // one of 255 characters; most make a few hundred), so that a fresh engine
  // does not grow step by step through its first line.
  static constexpr std::size_t kStartRoom = std::size_t{1} << 14;
  Graph graph_{kStartRoom};
  std::vector<Memo> memo_;
  std::vector<Evaluation> evaluations_;
  std::unique_ptr<TermCombination, TermCombinationDeleter> combination_;
  NodeId ln10_ = kNoNode;
  NodeId minus_one_ = kNoNode;  // MinusOne
  std::size_t depth_ = 0;
  std::size_t work_ = 0;
  int simplify_enabled_ = 1;  // the switch the results were worked out with
  bool busy_ = false;         // leased to an operation (ThreadEngine)
  bool checking_ = false;     // in CheckFixpoint

  friend class ThreadEngine;
};

// The nodes that the operations of a thread share: the results the engine
// has worked out for earlier operations are looked up by later ones, until
// it holds this many nodes (a few MiB) and starts afresh. While more than
// sixteen threads have engines, each keeps only its share of sixteen times
// this many, and is freed when an operation leaves it holding more, so that
// idle threads hold little.
inline constexpr std::size_t kKeptNodes = std::size_t{1} << 14;

// The engine for one operation of this thread: the thread's own, which keeps
// what earlier operations worked out, or a fresh one when the thread's is
// in use already (an operation started from within another, by a math-fault
// hook). The simplification switch is read once, here, by the caller:
// writing SimplifyEnabled while another thread runs an operation is a data
// race, as setting the math-fault hook is.
//
// An operation that leaves by an exception, whatever it is (std::bad_alloc
// at any allocation, a hook's own exception, the library's errors), takes the
// thread's engine with it: the next operation starts from a fresh one, so
// that nothing half made is ever looked up.
class ThreadEngine {
 public:
  explicit ThreadEngine(int simplify_enabled = SimplifyEnabled);
  ~ThreadEngine();
  ThreadEngine(const ThreadEngine&) = delete;
  ThreadEngine& operator=(const ThreadEngine&) = delete;

  Engine& operator*() const { return *engine_; }
  Engine* operator->() const { return engine_; }

  // Frees the thread's engine and all it remembers (not while an operation
  // of the thread is using it).
  static void Forget();

 private:
  std::unique_ptr<Engine> fresh_;
  Engine* engine_ = nullptr;
  int exceptions_;  // std::uncaught_exceptions() when the operation started
};

// Throws the failure of an evaluation as ExprNode::Evaluate would: a failed
// math-library call through the math-fault hook.
[[noreturn]] void ThrowFault(const Fault& fault);

// ExprNode::Print of the node's tree (printer.cpp).
char* PrintGraph(const Graph& graph, NodeId id, char* buffer, unsigned size);
// The same for a derivation's working, which writes a call of
// kDerivativeMark as d/dx(u).
char* PrintWorking(const Graph& graph, NodeId id, char* buffer, unsigned size);

// The node's text in `buffer`, emptied first, as PrintGraph writes it; a
// text that does not fit is kept cut, ending in "...". Throws nothing.
// Returns `buffer`.
char* PrintCut(const Graph& graph, NodeId id, char* buffer, unsigned size);

// Ends the program where a check of kCheckInvariants finds an invariant
// broken: writes "symdiff: check failed: <what>: <node>" to standard error,
// with ", the rule gives <result>" after it when `result` is a node, and
// aborts.
[[noreturn]] void FailCheck(const char* what, const Graph& graph, NodeId node,
                            NodeId result = kNoNode);

}  // namespace expr_internal

#endif  // SYMDIFF_EXPR_ENGINE_H_
