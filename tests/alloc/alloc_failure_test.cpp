// Allocation-failure sweep: the global operator new of this binary counts its
// calls and, when armed with n, throws std::bad_alloc at the nth call. Each
// operation under test runs for n = 0, 1, 2, ... until it completes, and
// after every failed run the outstanding allocations must be back at their
// baseline (the thread's kept engine aside), the trees the operation works on
// must still be complete, and the failure must have reached the caller
// instead of turning into a result. The kept engine is swept on its own: on
// a fresh thread, after each failed run, later lines must give what a fresh
// engine gives, bit for bit; the page's entry points likewise.
//
// The allocation functions take their memory from malloc, so that ASan and
// LSan still see every block, even though they replace ASan's operator new.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "expr_node.h"
#include "line_loop.h"
#include "program.h"
#include "test_util.h"

using expr_internal::ForgetEarlierLines;
using expr_internal::ReportDerivative;
using expr_internal::ReportValue;

namespace {

struct AllocationCounter {
  long outstanding = 0;  // blocks handed out and not yet freed
  long calls = 0;        // allocations since the counter was armed
  long fail_at = -1;     // the call that throws while armed; -1: disarmed
};
constinit AllocationCounter counter;

void* Allocate(std::size_t size, std::size_t alignment) {
  if (counter.fail_at >= 0 && counter.calls++ == counter.fail_at) {
    throw std::bad_alloc();
  }
  if (size == 0) {
    size = 1;
  }
  void* block = nullptr;
  if (alignment <= alignof(std::max_align_t)) {
    block = std::malloc(size);
  } else if (posix_memalign(&block, alignment, size) != 0) {
    block = nullptr;
  }
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  ++counter.outstanding;
  return block;
}

void* AllocateNoThrow(std::size_t size, std::size_t alignment) noexcept {
  try {
    return Allocate(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void Release(void* block) noexcept {
  if (block != nullptr) {
    --counter.outstanding;
    std::free(block);
  }
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateNoThrow(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment,
                   const std::nothrow_t&) noexcept {
  return AllocateNoThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t&) noexcept {
  return AllocateNoThrow(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept {
  Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  Release(block);
}
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept {
  Release(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  Release(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  Release(block);
}
void operator delete(void* block, std::align_val_t,
                     const std::nothrow_t&) noexcept {
  Release(block);
}
void operator delete[](void* block, std::align_val_t,
                       const std::nothrow_t&) noexcept {
  Release(block);
}

// The page's entry points (web/bindings.cpp, compiled into this binary).
extern "C" {
const char* symdiff_report_derivative(const char* line);
const char* symdiff_report_value(const char* line);
int symdiff_plot(const char* line, int order);
const char* symdiff_derivative_text();
int symdiff_sample(double from, double to, int count);
const double* symdiff_sample_function();
const double* symdiff_sample_derivative();
}

namespace {

using test_util::Parse;
using test_util::PrintText;
using test_util::Tree;

// Non-trivial lines: every simplifier pass, every derivative rule with its
// copies, the parse of "ln(10)" inside the lg rule, and an abs that makes
// differentiation fail after much has been built.
constexpr const char* kExpressions[] = {
    "sin(x)^2*ln(x+1)/(x-2)",
    "x^x+lg(x)*arctg(x^2)",
    "((x+1)+x)+2",
    "arcsin(x/3)-arccos(x/4)*tg(x)+exp(-x)^3",
    "2*x*3*x+x*x/x-cos(x)*cos(x)+1/(x+1)^2",
    "x*sin(x)+abs(x-1)",
};

constexpr long kMaxSweep = 100000;  // far beyond any operation here

// The blocks outstanding once the thread's kept engine is freed: what an
// operation leaves behind besides what the engine remembers.
long Outstanding() {
  ForgetEarlierLines();
  return counter.outstanding;
}

// What one armed run gave.
struct ArmedRun {
  bool threw = false;        // std::bad_alloc reached the caller
  bool hit = false;          // the armed allocation was reached
  XMathException error{""};  // what the action ended with, if it threw one
};

// Runs `action` with allocation n armed to fail.
template <typename Action>
ArmedRun RunFailingAt(long n, Action&& action) {
  ArmedRun run;
  counter.calls = 0;
  counter.fail_at = n;
  try {
    action();
  } catch (const std::bad_alloc&) {
    run.threw = true;
  } catch (const XMathException& error) {
    run.error = error;  // a plain copy: allocates nothing while armed
  }
  counter.fail_at = -1;
  run.hit = counter.calls > n;
  return run;
}

// Calls `step(n)` for n = 0, 1, 2, ... until the armed run completes (step
// returns true) or a check has failed.
template <typename Step>
void SweepFailurePoints(Step step) {
  for (long n = 0; n < kMaxSweep; ++n) {
    const bool completed = step(n);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "with allocation " << n << " failing";
      return;
    }
    if (completed) {
      return;
    }
  }
  ADD_FAILURE() << "still failing after " << kMaxSweep << " allocations";
}

// A failed run threw std::bad_alloc; a completed one never reached the armed
// allocation. Anything else is a failure that was swallowed.
bool Completed(const ArmedRun& run) {
  EXPECT_EQ(run.threw, run.hit) << "a failed allocation did not propagate";
  return !run.hit;
}

// Every Operator has two children, every Function an argument, the leaves are
// numbers and the variable.
bool IsComplete(const ExprNode* node) {
  if (node == nullptr) {
    return false;
  }
  switch (node->kind) {
    case Number:
    case Variable:
      return true;
    case Operator:
      return IsComplete(node->left) && IsComplete(node->right);
    case Function:
      return IsComplete(node->left);
    default:
      return false;
  }
}

// The value at x, or NaN where the tree is not defined.
double ValueAt(const ExprNode& tree, double x) {
  try {
    return tree.Evaluate(x);
  } catch (const XMathException&) {
    return std::nan("");
  }
}

constexpr double kPoints[] = {0.25, 0.5, 1.5, 2.5, 3.75};

TEST(AllocFailureTest, ParseAndPrintReleaseEverything) {
  for (const char* text : kExpressions) {
    SCOPED_TRACE(text);
    const std::string expected = PrintText(Parse(text).get());
    SweepFailurePoints([&](long n) {
      char printed[4096] = "";
      const long baseline = Outstanding();
      const ArmedRun run = RunFailingAt(n, [&] {
        const Tree tree(new ExprNode(text));
        tree->Print(printed, sizeof(printed));
      });
      EXPECT_EQ(Outstanding(), baseline) << "leaked";
      const bool completed = Completed(run);
      if (completed) {
        EXPECT_EQ(printed, expected);
      }
      return completed;
    });
  }
}

TEST(AllocFailureTest, CopyReleasesEverything) {
  for (const char* text : kExpressions) {
    SCOPED_TRACE(text);
    const Tree source = Parse(text);
    SweepFailurePoints([&](long n) {
      bool equal = false;
      const long baseline = Outstanding();
      const ArmedRun run = RunFailingAt(n, [&] {
        const Tree copy(new ExprNode(source.get()));
        equal = copy->Equals(source.get()) != 0;
      });
      EXPECT_EQ(Outstanding(), baseline) << "leaked";
      const bool completed = Completed(run);
      if (completed) {
        EXPECT_TRUE(equal);
      }
      return completed;
    });
  }
}

TEST(AllocFailureTest, DifferentiateReleasesEverythingAndKeepsTheReceiver) {
  for (const char* text : kExpressions) {
    SCOPED_TRACE(text);
    const Tree tree = Parse(text);
    const Tree before(new ExprNode(tree.get()));
    std::string expected = "no derivative";
    try {
      expected = PrintText(Tree(tree->Differentiate()).get());
    } catch (const XMathException& error) {
      expected = error.message;
    }
    SweepFailurePoints([&](long n) {
      char printed[4096] = "";
      const long baseline = Outstanding();
      const ArmedRun run = RunFailingAt(n, [&] {
        const Tree derivative(tree->Differentiate());
        derivative->Print(printed, sizeof(printed));
      });
      EXPECT_EQ(Outstanding(), baseline) << "leaked";
      EXPECT_TRUE(tree->Equals(before.get())) << "the receiver changed";
      const bool completed = Completed(run);
      if (completed) {
        const bool failed = run.error.message[0] != '\0';
        EXPECT_EQ(failed ? run.error.message : printed, expected);
      }
      return completed;
    });
  }
}

// Simplify rewrites an existing tree in place: after a failure the tree must
// still be complete, deletable and of the same value wherever both the tree
// before and the tree after are defined.
TEST(AllocFailureTest, SimplifyLeavesACompleteTreeOfTheSameValue) {
  for (const char* text : kExpressions) {
    SCOPED_TRACE(text);
    const std::string expected = PrintText(Parse(text, false)->Simplify());
    const Tree original = Parse(text, false);
    SweepFailurePoints([&](long n) {
      const long baseline = Outstanding();
      Tree tree = Parse(text, false);
      const ArmedRun run = RunFailingAt(n, [&] { tree->Simplify(); });
      EXPECT_TRUE(IsComplete(tree.get())) << "a broken tree";
      if (!IsComplete(tree.get())) {
        tree.release();  // deleting it could crash; the check has failed
        return false;
      }
      for (const double x : kPoints) {
        const double want = ValueAt(*original, x);
        const double got = ValueAt(*tree, x);
        if (!std::isnan(want) && !std::isnan(got)) {
          EXPECT_NEAR(got, want, 1e-9 * (1 + std::fabs(want)))
              << "at x = " << x;
        }
      }
      const bool completed = Completed(run);
      if (completed) {
        EXPECT_EQ(PrintText(tree.get()), expected);
      }
      tree.reset();
      EXPECT_EQ(Outstanding(), baseline) << "leaked";
      return completed;
    });
  }
}

// The programs' handlers must let std::bad_alloc through, whichever step it
// hits, and never write a report for a line whose handling ran out of memory.
TEST(AllocFailureTest, LineHandlersLetOutOfMemoryThrough) {
  const LineReport handlers[] = {ReportDerivative, ReportValue};
  SetMathFaultHook(MathFaultHandler);
  for (const LineReport handle : handlers) {
    for (const char* text : kExpressions) {
      SCOPED_TRACE(text);
      const std::string line = std::string("y = ") + text;
      std::string expected;
      handle(line.c_str(), expected);
      std::string shown;
      shown.reserve(4096);  // so that keeping the report allocates nothing
      SweepFailurePoints([&](long n) {
        shown.clear();
        const long baseline = Outstanding();
        const ArmedRun run = RunFailingAt(n, [&] {
          std::string report;
          handle(line.c_str(), report);
          shown.assign(report);
        });
        EXPECT_EQ(Outstanding(), baseline) << "leaked";
        const bool completed = Completed(run);
        EXPECT_EQ(shown, completed ? expected : "");
        return completed;
      });
    }
  }
  SetMathFaultHook(nullptr);
}

// RunLineLoop turns an exhausted memory into "<name>: out of memory" on
// standard error and exit status 1, with nothing written for the line.
TEST(AllocFailureTest, RunLineLoopReportsOutOfMemory) {
  char program[] = "symdiff";
  char expression[] = "x^x+lg(x)*arctg(x^2)";
  char* argv[] = {program, expression, nullptr};
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunLineLoop(2, argv, ReportDerivative, "symdiff"), 0);
  const std::string expected = testing::internal::GetCapturedStdout();
  ASSERT_NE(expected.find("<Derivative> "), std::string::npos);
  SweepFailurePoints([&](long n) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int status = -1;
    const long baseline = Outstanding();
    const ArmedRun run = RunFailingAt(
        n, [&] { status = RunLineLoop(2, argv, ReportDerivative, "symdiff"); });
    const long outstanding = Outstanding();
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(outstanding, baseline) << "leaked";
    EXPECT_FALSE(run.threw);
    if (run.hit) {
      EXPECT_EQ(status, 1);
      EXPECT_EQ(out, "");
      EXPECT_EQ(err, "symdiff: out of memory\n");
    } else {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(out, expected);
      EXPECT_EQ(err, "");
    }
    return !run.hit;
  });
  SetMathFaultHook(nullptr);
}

// The kept engine. Each armed run starts on a fresh thread, so that it
// starts from a fresh engine whose storage has no room to spare; after it
// the same thread handles the check lines, which must give what a fresh
// engine gives, bit for bit.

// Lines that meet what a failed run may have left: the same constants, the
// same variable, a failing constant, and longer lines.
constexpr const char* kCheckLines[] = {
    "1+2",
    "x+2",
    "x+1",
    "2+2*x",
    "ln(0)+x",
    "sin(x)^2*ln(x+1)/(x-2)",
    "x^x+lg(x)*arctg(x^2)",
    "x*sin(x)+abs(x-1)",
};

// The tree in prefix form, every value by its bits.
void AppendBits(const ExprNode* node, std::string& out) {
  if (node == nullptr) {
    out += '_';
    return;
  }
  char text[64];
  std::snprintf(text, sizeof(text), "(%d %a ", node->kind, node->value);
  out += text;
  if (node->kind == Operator || node->kind == Function) {
    AppendBits(node->left, out);
    if (node->kind == Operator) {
      AppendBits(node->right, out);
    }
  }
  out += ')';
}

// What this thread's engine gives for the check lines: both programs'
// reports, and the parsed, simplified and differentiated trees.
std::string CheckResults() {
  std::string out;
  for (const char* line : kCheckLines) {
    ReportDerivative(line, out);
    ReportValue(line, out);
    try {
      const Tree tree(new ExprNode(line));
      AppendBits(tree.get(), out);
      const Tree raw = Parse(line, false);
      AppendBits(raw->Simplify(), out);
      AppendBits(Tree(tree->Differentiate()).get(), out);
    } catch (const XMathException& error) {
      out += error.message;
    }
    out += '\n';
  }
  return out;
}

template <typename Body>
void OnFreshThread(Body body) {
  std::thread thread(body);
  thread.join();
}

// Sweeps `action` after `before`, each run on a fresh thread, and checks the
// check lines after each failed run.
void SweepKeptEngine(const std::function<void()>& before,
                     const std::function<void()>& action,
                     const std::function<std::string()>& results) {
  std::string expected;
  OnFreshThread([&] { expected = results(); });
  SweepFailurePoints([&](long n) {
    ArmedRun run;
    std::string after;
    OnFreshThread([&] {
      before();
      run = RunFailingAt(n, action);
      after = results();
    });
    const bool completed = !run.hit;
    EXPECT_EQ(after, expected)
        << "after a run that " << (completed ? "completed" : "ran out");
    return completed;
  });
}

void Nothing() {}

TEST(AllocFailureTest, KeptEngineGivesFreshResultsAfterEveryFailure) {
  SetMathFaultHook(MathFaultHandler);
  const char* const texts[] = {"1+2", "x+1", kExpressions[0], kExpressions[1],
                               kExpressions[5]};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::string line = std::string("y = ") + text;
    const std::function<void()> actions[] = {
        [&] { const Tree tree(new ExprNode(text)); },
        [&] { const Tree derivative(Parse(text)->Differentiate()); },
        [&] {
          Tree tree(Parse(text, false));
          tree->Simplify();
        },
        [&] {
          std::string report;
          ReportDerivative(line.c_str(), report);
        },
        [&] {
          std::string report;
          ReportValue(line.c_str(), report);
        },
    };
    for (const auto& action : actions) {
      SweepKeptEngine(Nothing, action, CheckResults);
    }
  }
  SetMathFaultHook(nullptr);
}

// A sum of the numbers lo to hi, balanced, so that it is shallow.
Tree BalancedSum(int lo, int hi) {
  if (lo == hi) {
    return test_util::Num(lo);
  }
  const int mid = lo + (hi - lo) / 2;
  return test_util::Op(Add, BalancedSum(lo, mid), BalancedSum(mid + 1, hi));
}

// A graph grown past the storage it keeps is cleared with smaller storage at
// the next operation: a failure there must not leave it half cleared.
TEST(AllocFailureTest, KeptEngineSurvivesAFailedClear) {
  SetMathFaultHook(MathFaultHandler);
  const Tree big = BalancedSum(1, 40000);  // 80,000 nodes, left as they are
  const auto grow = [&] { big->Normalize(); };
  SweepKeptEngine(
      grow, [] { const Tree tree(new ExprNode("x+1")); }, CheckResults);
  SetMathFaultHook(nullptr);
}

// The page catches std::bad_alloc and goes on with the same module.
std::string PageResults() {
  std::string out;
  for (const char* line : kCheckLines) {
    out += symdiff_report_derivative(line);
    out += symdiff_report_value(line);
    out += std::to_string(symdiff_plot(line, 2));
    out += symdiff_derivative_text();
    const int count = symdiff_sample(-1.0, 1.0, 5);
    for (int i = 0; i < count; ++i) {
      char text[80];
      std::snprintf(text, sizeof(text), " %a %a", symdiff_sample_function()[i],
                    symdiff_sample_derivative()[i]);
      out += text;
    }
    out += '\n';
  }
  return out;
}

TEST(AllocFailureTest, PageGivesFreshResultsAfterRunningOutOfMemory) {
  for (const char* text : {"1+2", "x+1", kExpressions[1]}) {
    SCOPED_TRACE(text);
    const std::function<void()> actions[] = {
        [&] { symdiff_report_derivative(text); },
        [&] { symdiff_report_value(text); },
        [&] {
          symdiff_plot(text, 2);
          symdiff_sample(-1.0, 1.0, 5);
        },
    };
    for (const auto& action : actions) {
      SweepKeptEngine(Nothing, action, PageResults);
    }
  }
  SetMathFaultHook(nullptr);
}

}  // namespace
