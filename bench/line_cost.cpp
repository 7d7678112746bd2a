// line_cost: the cost of single lines, measured inside one process. For each
// line of standard input it runs what symdiff and what test do for a line
// (the shared handlers of the line loop), and prints one tab-separated row:
//
//   symdiff_ms  symdiff_heap_kib  test_ms  test_heap_kib  length  line
//
// A time is the fastest of --repeat runs (default 5), in milliseconds; a heap
// figure is the peak of the bytes held through operator new during one run,
// above what was held before it, in KiB. The reports themselves are dropped.
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "expr_node.h"
#include "line_loop.h"
#include "program.h"

using expr_internal::ForgetEarlierLines;
using expr_internal::ReportDerivative;
using expr_internal::ReportValue;

namespace {

std::size_t live_bytes = 0;
std::size_t peak_bytes = 0;

void* Allocate(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  live_bytes += malloc_usable_size(block);
  if (live_bytes > peak_bytes) {
    peak_bytes = live_bytes;
  }
  return block;
}

void Release(void* block) noexcept {
  if (block != nullptr) {
    live_bytes -= malloc_usable_size(block);
    std::free(block);
  }
}

struct Cost {
  double milliseconds;
  double heap_kib;
};

Cost Measure(LineReport handle, const char* line, int repeat) {
  Cost cost{1e300, 0};
  std::string report;
  for (int i = 0; i < repeat; ++i) {
    report.clear();
    report.reserve(2048);
    ForgetEarlierLines();  // each run starts from nothing
    const std::size_t base = live_bytes;
    peak_bytes = live_bytes;
    const auto start = std::chrono::steady_clock::now();
    handle(line, report);
    const auto stop = std::chrono::steady_clock::now();
    const double ms =
        std::chrono::duration<double, std::milli>(stop - start).count();
    if (ms < cost.milliseconds) {
      cost.milliseconds = ms;
    }
    cost.heap_kib = static_cast<double>(peak_bytes - base) / 1024.0;
  }
  return cost;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

int main(int argc, char** argv) {
  int repeat = 5;
  if (argc == 3 && std::strcmp(argv[1], "--repeat") == 0) {
    repeat = std::atoi(argv[2]);
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: line_cost [--repeat N] < lines\n");
    return 2;
  }
  if (repeat < 1) {
    repeat = 1;
  }
  SetMathFaultHook(MathFaultHandler);
  char line[4096];
  while (std::fgets(line, sizeof(line), stdin) != nullptr) {
    line[std::strcspn(line, "\n")] = '\0';
    const Cost derivative = Measure(ReportDerivative, line, repeat);
    const Cost value = Measure(ReportValue, line, repeat);
    std::printf("%.3f\t%.1f\t%.3f\t%.1f\t%zu\t%s\n", derivative.milliseconds,
                derivative.heap_kib, value.milliseconds, value.heap_kib,
                std::strlen(line), line);
  }
  return 0;
}
