// The standard-input form with -j N: the lines that the input has already
// buffered are worked by several threads, one engine each, and their reports
// go out in input order. The lines go in batches: while the threads work
// one, the calling thread reads the next and writes the reports done, and a
// thread done with one batch goes on with the next. The output is byte for byte
// that of the plain form; only its write calls differ. Reports are gathered
// into writes of whole reports, at most PIPE_BUF bytes each, that a signal
// never cuts: the signals that end the program from outside are held back
// during each write and in the other threads, so that the program ends between
// two writes, by the signal. Everything gathered is written before the program
// waits for more input, so that no report ever waits for a line that has not
// come. Memory is bounded: a few batches of at most kMaxBatchLines lines
// each are read ahead, an over-long line is counted, never kept.
#ifndef SYMDIFF_PROGRAMS_COMMON_PARALLEL_LOOP_H_
#define SYMDIFF_PROGRAMS_COMMON_PARALLEL_LOOP_H_

#include <cstddef>

#include "loop.h"

// The most lines one batch holds.
inline constexpr std::size_t kMaxBatchLines = 16384;

// The lines of a batch for each thread that works it: a batch of n lines
// wakes n / kLinesPerThread - 1 threads besides the reading one. A thread
// woken to work a few lines costs more than it saves, above all when it
// has to wait for a core (docs/performance.md).
inline constexpr std::size_t kLinesPerThread = 48;

// The fewest lines for which a thread is woken; a smaller batch, such as the
// one line of an interactive use, is worked by the reading thread alone.
inline constexpr std::size_t kParallelLines = 2 * kLinesPerThread;

// The most threads -j takes.
inline constexpr unsigned kMaxJobs = 256;

// The cores this process may run on, at least 1.
unsigned AvailableCores();

// The standard-input form of HandleInput (line_loop.h), on the descriptors
// `in` and `out`, with `jobs` threads (the calling one included, at least
// 1). The same reports, diagnostics and exit status as HandleInput;
// std::bad_alloc comes through after the reports of the lines before the one
// that ran out.
int HandleInputInParallel(const LineLoop& loop, int in, int out, unsigned jobs);

#endif  // SYMDIFF_PROGRAMS_COMMON_PARALLEL_LOOP_H_
