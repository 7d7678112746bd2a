// The CPU affinity calls for the WebAssembly build. Emscripten's C library
// declares sched_getaffinity and __sched_cpucount (which the CPU_COUNT macro
// calls) but leaves both out, so that a program that counts the CPUs it may
// run on (the programs' -j 0) does not link. A WebAssembly program has no
// affinity to ask for: sched_getaffinity fails as on a system without the
// call, and the program takes the count it has without it.
#include <errno.h>
#include <sched.h>

#include <cstddef>

extern "C" int sched_getaffinity(pid_t /*pid*/, std::size_t /*size*/,
                                 cpu_set_t* /*set*/) {
  errno = ENOSYS;
  return -1;
}

extern "C" int __sched_cpucount(std::size_t size, const cpu_set_t* set) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(set);
  int count = 0;
  for (std::size_t i = 0; i < size; ++i) {
    count += __builtin_popcount(bytes[i]);
  }
  return count;
}
