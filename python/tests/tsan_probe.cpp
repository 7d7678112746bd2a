// A deliberate data race for CI's ThreadSanitizer step: threads of the
// interpreter, with the GIL released, add to one plain counter without a
// lock, in a module loaded as the real one is, with a thread_local of its own
// (dynamic TLS, like the engine slot). The step runs it apart and requires
// the race to be reported, so that the step never passes with the detector
// blind. Not part of the package.
#include <pybind11/pybind11.h>

#include <atomic>

namespace {

long shared_count = 0;        // the race: written by every thread, no lock
thread_local long own_count;  // each thread's own
// The threads that have come: each waits for `threads` of them, so that
// their writes overlap in time. Relaxed, so that the wait orders nothing
// and the detector sees the writes unordered.
std::atomic<int> arrived{0};

void Bump(int threads, int times) {
  const pybind11::gil_scoped_release unlocked;
  arrived.fetch_add(1, std::memory_order_relaxed);
  while (arrived.load(std::memory_order_relaxed) < threads) {
  }
  for (int i = 0; i < times; ++i) {
    ++own_count;
    shared_count = shared_count + 1;
  }
}

}  // namespace

PYBIND11_MODULE(_tsan_probe, m) { m.def("bump", &Bump); }
