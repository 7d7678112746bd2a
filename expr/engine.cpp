// The engine's own machinery: starting an operation on what the engine
// knows already, forgetting it all, the depth guard of the rules' recursion,
// and the engine each thread keeps across its operations.
#include "engine.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "expr_node.h"
#include "graph.h"
#include "node_internal.h"

namespace expr_internal {

void Engine::StartOperation(std::size_t kept_nodes, int simplify_enabled) {
  if (graph_.size() > kept_nodes || simplify_enabled_ != simplify_enabled) {
    Reset();
    simplify_enabled_ = simplify_enabled;
  }
  work_ = 0;
}

void Engine::GrowMemo() {
  // The nodes made next get theirs at the same time, a few hundred at once.
  // The room for them grows with the graph's store, so that the memos are
  // moved once for each time the nodes are.
  constexpr std::size_t kAhead = 256;
  const std::size_t size = graph_.size() + kAhead;
  if (memo_.capacity() < size) {
    memo_.reserve(std::max(size, graph_.capacity()));
  }
  memo_.resize(size);
}

void Engine::DepthGuard::Refuse(Engine& engine) {
  if (engine.depth_ >= 4 * kMaxDepth) {
    ThrowMath(kMsgTooDeep);
  }
  engine.Spend(1);  // past kMaxWork: throws
  std::abort();
}

void Engine::Reset() {
  // The graph first: clearing it either succeeds or leaves it as it was,
  // and nothing after it can fail.
  graph_.Clear();
  memo_.clear();
  evaluations_.clear();
  combination_.reset();  // it keeps node ids too
  ln10_ = kNoNode;
  depth_ = 0;
  work_ = 0;
}

namespace {

// The threads' engines together keep at most about this many nodes: with
// more threads than sixteen, each keeps its share, and an engine that holds
// more when its operation ends is freed at once, so that idle threads hold
// little (64 threads: 4,096 nodes each, under a MiB). Up to sixteen threads
// (`-j 16`) keep what one does.
constexpr std::size_t kKeptNodesOfAllThreads = 16 * kKeptNodes;
constexpr std::size_t kLeastShare = 1024;

std::atomic<std::size_t> thread_engines{0};

// The engine of this thread, counted while it lives.
class ThreadSlot {
 public:
  ThreadSlot() = default;
  ThreadSlot(const ThreadSlot&) = delete;
  ThreadSlot& operator=(const ThreadSlot&) = delete;
  ~ThreadSlot() { Drop(); }

  Engine* get() const { return engine_.get(); }
  Engine* GetOrMake() {
    if (engine_ == nullptr) {
      engine_ = std::make_unique<Engine>();
      thread_engines.fetch_add(1, std::memory_order_relaxed);
    }
    return engine_.get();
  }
  void Drop() {
    if (engine_ != nullptr) {
      engine_.reset();
      thread_engines.fetch_sub(1, std::memory_order_relaxed);
    }
  }

 private:
  std::unique_ptr<Engine> engine_;
};

thread_local ThreadSlot thread_engine;

// The most nodes this thread's engine keeps after an operation.
std::size_t KeptShare() {
  const std::size_t engines = thread_engines.load(std::memory_order_relaxed);
  if (engines <= kKeptNodesOfAllThreads / kKeptNodes) {
    return kKeptNodes;
  }
  return std::max(kLeastShare, kKeptNodesOfAllThreads / engines);
}

}  // namespace

ThreadEngine::ThreadEngine(int simplify_enabled)
    : exceptions_(std::uncaught_exceptions()) {
  Engine* const kept = thread_engine.GetOrMake();
  if (kept->busy_) {
    fresh_ = std::make_unique<Engine>();
    engine_ = fresh_.get();
  } else {
    engine_ = kept;
  }
  try {
    engine_->StartOperation(kKeptNodes, simplify_enabled);
  } catch (...) {
    if (fresh_ == nullptr) {
      thread_engine.Drop();
    }
    throw;
  }
  engine_->busy_ = true;
}

ThreadEngine::~ThreadEngine() {
  engine_->busy_ = false;
  if (fresh_ != nullptr) {
    return;
  }
  if (std::uncaught_exceptions() > exceptions_) {
    thread_engine.Drop();
    return;
  }
  const std::size_t share = KeptShare();
  if (share < kKeptNodes && engine_->graph().size() > share) {
    thread_engine.Drop();
  }
}

void ThreadEngine::Forget() {
  if (thread_engine.get() != nullptr && !thread_engine.get()->busy_) {
    thread_engine.Drop();
  }
}

void FailCheck(const char* what, const Graph& graph, NodeId node,
               NodeId result) {
  char text[1024];
  std::fprintf(stderr, "symdiff: check failed: %s: %s", what,
               PrintCut(graph, node, text, sizeof(text)));
  if (result != kNoNode) {
    std::fprintf(stderr, ", the rule gives %s",
                 PrintCut(graph, result, text, sizeof(text)));
  }
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace expr_internal
