// Micro-benchmarks of the library's five operations over one fixed set of
// representative lines. Each iteration handles every line once, so the
// items/s column reads as lines per second.
#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <vector>

#include "expr_node.h"

namespace {

using Tree = std::unique_ptr<ExprNode>;

// What users type: polynomials, products and quotients, powers and towers,
// the functions and their nestings, the constants, and a few lines that fail
// to evaluate at x = 0.
constexpr const char* kLines[] = {
    "x^3",
    "3*x^2+2*x+1",
    "11*x^7-2*x^6+0.5*x^7-x+8*x^4+11*x-100*x^5",
    "x+2*x+10*x^7+4*x^3+5*x^2+3.75*x^6+0.25",
    "(x+1)*(x-1)*(x+2)",
    "x*x*x*0.25*(e+x)*(x+x)",
    "x/x*ln(x)*arctg(x)*cos(e)*(x+0.25)",
    "(x^2+1)/(x-1)",
    "(-pi)/(e+4)/(3.75/x+10)",
    "x^x^x",
    "x^(x^x)",
    "2^x*e^(-x)",
    "(x^2+1)^0.5",
    "sin(x)^2+cos(x)^2",
    "tg(2*x)-arctg(x/2)",
    "arcsin(x)+arccos(x)",
    "ln(x^2+1)-lg(x)",
    "exp(sin(x))*cos(x)",
    "sin(cos(tg(ln(exp(x)))))",
    "lg(arcsin(exp(5*x)))",
    "arctg(lg(arctg(arctg(arccos((-x))))))",
    "((x-8)/x)^10+6/3.75-(2.5+x)+3",
    "2*pi*x",
    "1/x+1/x^2+1/x^3",
};
constexpr long kLineCount = static_cast<long>(std::size(kLines));

std::vector<Tree> ParseAll() {
  std::vector<Tree> trees;
  for (const char* line : kLines) {
    trees.emplace_back(new ExprNode(line));
  }
  return trees;
}

void BM_Parse(benchmark::State& state) {
  SimplifyEnabled = 1;
  for (auto _ : state) {
    for (const char* line : kLines) {
      Tree tree(new ExprNode(line));
      benchmark::DoNotOptimize(tree.get());
    }
  }
  state.SetItemsProcessed(state.iterations() * kLineCount);
}
BENCHMARK(BM_Parse);

// Simplify on trees parsed with simplification off; copying the trees back to
// their unsimplified state is left out of the time.
void BM_Simplify(benchmark::State& state) {
  SimplifyEnabled = 0;
  const std::vector<Tree> raw = ParseAll();
  SimplifyEnabled = 1;
  std::vector<Tree> work(raw.size());
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t i = 0; i < raw.size(); ++i) {
      work[i].reset(new ExprNode(raw[i].get()));
    }
    state.ResumeTiming();
    for (Tree& tree : work) {
      benchmark::DoNotOptimize(tree->Simplify());
    }
  }
  state.SetItemsProcessed(state.iterations() * kLineCount);
}
BENCHMARK(BM_Simplify);

// Differentiate, including the deletion of each derivative.
void BM_Differentiate(benchmark::State& state) {
  SimplifyEnabled = 1;
  const std::vector<Tree> trees = ParseAll();
  for (auto _ : state) {
    for (const Tree& tree : trees) {
      Tree derivative(tree->Differentiate());
      benchmark::DoNotOptimize(derivative.get());
    }
  }
  state.SetItemsProcessed(state.iterations() * kLineCount);
}
BENCHMARK(BM_Differentiate);

// Print each derivative into the programs' 1024-character buffer.
void BM_Print(benchmark::State& state) {
  SimplifyEnabled = 1;
  std::vector<Tree> derivatives;
  for (const Tree& tree : ParseAll()) {
    derivatives.emplace_back(tree->Differentiate());
  }
  char buffer[1024];
  for (auto _ : state) {
    for (const Tree& derivative : derivatives) {
      buffer[0] = '\0';
      try {
        derivative->Print(buffer, sizeof(buffer));
      } catch (const XMathException&) {
        // a cut text is still a full print's worth of work
      }
      benchmark::DoNotOptimize(buffer);
    }
  }
  state.SetItemsProcessed(state.iterations() * kLineCount);
}
BENCHMARK(BM_Print);

// Evaluate at x = 0, as the test program does; some lines fail there.
void BM_Evaluate(benchmark::State& state) {
  SimplifyEnabled = 1;
  const std::vector<Tree> trees = ParseAll();
  for (auto _ : state) {
    for (const Tree& tree : trees) {
      try {
        benchmark::DoNotOptimize(tree->Evaluate(kZero));
      } catch (const XMathException&) {
        // the domain error is part of the work measured
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kLineCount);
}
BENCHMARK(BM_Evaluate);

}  // namespace

BENCHMARK_MAIN();
