#include "parallel_loop.h"

#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using expr_internal::kLineTooLongReport;
using expr_internal::kMaxLineLength;

// The bytes one read asks for.
constexpr std::size_t kReadSize = 64 * 1024;

// The room a kept line takes in a batch: its characters, a '\r' that may
// still end it, and the terminator.
constexpr std::size_t kLineRoom = kMaxLineLength + 2;

// The most bytes one write takes: a write to a pipe of at most PIPE_BUF bytes
// is done whole or not at all, so a signal never cuts a report in two.
constexpr std::size_t kWriteSize = PIPE_BUF;
static_assert(kWriteSize > kLineRoom + expr_internal::kDerivativeTextSize,
              "a report fits in one write");

// The lines a thread takes at a time, at most.
constexpr std::size_t kMaxChunkLines = 64;

// Holds back, on the calling thread for its lifetime, the signals whose
// default action ends the program and that come from outside at any moment:
// one that comes meanwhile stays pending and takes its action, whatever it
// is, when the former mask comes back. A write to a regular file is cut
// short at a page boundary when such a signal comes, so the writing thread
// holds them back during each write and the threads that never write for
// their whole life. SIGPIPE and SIGXFSZ are left out: the write itself
// raises them, and they keep their effect on it. Faults (SIGSEGV...) are
// never held back.
class SignalHold {
 public:
  SignalHold() { pthread_sigmask(SIG_BLOCK, &Held(), &former_); }
  ~SignalHold() { pthread_sigmask(SIG_SETMASK, &former_, nullptr); }

  SignalHold(const SignalHold&) = delete;
  SignalHold& operator=(const SignalHold&) = delete;

 private:
  static sigset_t MakeHeld() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1,
                             SIGUSR2, SIGVTALRM, SIGPROF, SIGIO, SIGXCPU}) {
      sigaddset(&set, signal);
    }
#if defined(SIGPWR)
    sigaddset(&set, SIGPWR);
#endif
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
      sigaddset(&set, signal);  // the C library's own ones are refused
    }
    return set;
  }

  static const sigset_t& Held() {
    static const sigset_t held = MakeHeld();
    return held;
  }

  sigset_t former_;
};

// Lines read, in input order. A kept line is a NUL-terminated text in
// `text`; an over-long one keeps nothing but its mark.
struct Batch {
  Batch() : text(new char[kMaxBatchLines * kLineRoom]) {}

  std::size_t size() const { return starts.size(); }
  const char* LineAt(std::size_t i) const { return text.get() + starts[i]; }

  std::unique_ptr<char[]> text;
  std::vector<std::uint32_t> starts;
  std::vector<bool> too_long;
  std::size_t used = 0;  // characters of `text` in use
};

// What ended the reading of a batch.
enum class Stop { kNone, kEnd, kQuit, kReadError };

// Reads lines from a descriptor as HandleInput's reader does from a stream:
// a line ends at "\n" or "\r\n", a last line may lack the line end, and a
// line of more than kMaxLineLength characters is marked too long.
class LineReader {
 public:
  explicit LineReader(int in) : in_(in), buffer_(new char[kReadSize]) {}

  // Appends to `batch` (emptied first) the lines that have come: it waits
  // for input only while the batch is empty, and otherwise reads on only
  // while input is waiting. Stops at the end of input, at a line that begins
  // with 'q' (left out), when the batch is full, or at a read error, whose
  // errno it keeps; a line that the error cuts short is left out.
  Stop Fill(Batch& batch) {
    // A line in progress moves to the front.
    std::memmove(batch.text.get(), batch.text.get() + batch.used,
                 std::min(line_length_, kMaxLineLength + 1));
    batch.starts.clear();
    batch.too_long.clear();
    batch.used = 0;
    for (;;) {
      if (position_ == length_) {
        if (batch.size() > 0 && !InputWaiting(batch)) {
          return Stop::kNone;
        }
        const Stop stop = Read(batch);
        if (stop != Stop::kNone) {
          return stop;
        }
      }
      const char* start = buffer_.get() + position_;
      const std::size_t left = length_ - position_;
      const auto* end =
          static_cast<const char*>(std::memchr(start, '\n', left));
      const std::size_t piece =
          end != nullptr ? static_cast<std::size_t>(end - start) : left;
      Append(batch, start, piece);
      position_ += piece;
      if (end != nullptr) {
        ++position_;
        if (EndLine(batch, true)) {
          return Stop::kQuit;
        }
        if (batch.size() == kMaxBatchLines) {
          return Stop::kNone;
        }
      }
    }
  }

  int error() const { return error_; }

 private:
  // Whether more input can be read at once: after a read that filled the
  // buffer, or in a batch big enough for the threads, a poll tells. After a
  // short read of a small batch, as in an interactive use, nothing is
  // waiting.
  bool InputWaiting(const Batch& batch) const {
#if defined(__EMSCRIPTEN__)
    static_cast<void>(batch);
    return false;  // node's streams have no poll here: each read a batch
#else
    if (!last_read_full_ && batch.size() < kParallelLines) {
      return false;
    }
    pollfd ready = {in_, POLLIN, 0};
    return poll(&ready, 1, 0) > 0;
#endif
  }

  // Reads into the buffer. Returns kNone when something was read; at the
  // end of input, ends a line in progress and returns kEnd.
  Stop Read(Batch& batch) {
    ssize_t got = 0;
    do {
      got = read(in_, buffer_.get(), kReadSize);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
      error_ = errno;
      return Stop::kReadError;
    }
    if (got == 0) {
      if (line_length_ > 0 && EndLine(batch, false)) {
        return Stop::kQuit;
      }
      return Stop::kEnd;
    }
    position_ = 0;
    length_ = static_cast<std::size_t>(got);
    last_read_full_ = length_ == kReadSize;
    return Stop::kNone;
  }

  // Adds characters to the line in progress, which is kept where the
  // batch's next line goes: the first kMaxLineLength + 1 of them (a '\r' may
  // follow the last one kept).
  void Append(Batch& batch, const char* text, std::size_t count) {
    if (line_length_ < kMaxLineLength + 1) {
      const std::size_t kept =
          std::min(count, kMaxLineLength + 1 - line_length_);
      std::memcpy(batch.text.get() + batch.used + line_length_, text, kept);
    }
    line_length_ += count;
  }

  // Ends the line in progress, with its line break when `broken`. Returns
  // whether it is a line that begins with 'q', which is then taken back.
  bool EndLine(Batch& batch, bool broken) {
    char* line = batch.text.get() + batch.used;
    const std::size_t length =
        expr_internal::LineLength(line, line_length_, broken);
    line_length_ = 0;
    switch (expr_internal::ClassifyLine(line, length)) {
      case expr_internal::LineKind::kTooLong:
        batch.starts.push_back(static_cast<std::uint32_t>(batch.used));
        batch.too_long.push_back(true);
        return false;
      case expr_internal::LineKind::kQuit:
        return true;
      case expr_internal::LineKind::kExpression:
        break;
    }
    batch.starts.push_back(static_cast<std::uint32_t>(batch.used));
    batch.too_long.push_back(false);
    line[length] = '\0';
    batch.used += length + 1;
    return false;
  }

  int in_;
  std::unique_ptr<char[]> buffer_;
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  bool last_read_full_ = false;
  std::size_t line_length_ = 0;  // characters of the line in progress
  int error_ = 0;
};

// Gathers whole reports into writes of at most kWriteSize bytes.
class ReportWriter {
 public:
  explicit ReportWriter(int out) : out_(out), buffer_(new char[kWriteSize]) {}

  // Adds one whole report; false once a write has failed.
  bool Add(const char* report, std::size_t size) {
    if (used_ + size > kWriteSize && !Flush()) {
      return false;
    }
    if (size > kWriteSize) {  // never a report of this program
      return WriteAll(report, size);
    }
    std::memcpy(buffer_.get() + used_, report, size);
    used_ += size;
    return true;
  }

  // Writes what has been gathered; false once a write has failed.
  bool Flush() {
    const bool written = WriteAll(buffer_.get(), used_);
    used_ = 0;
    return written;
  }

  int error() const { return error_; }

 private:
  // A signal that comes during the write, including its retries of the
  // rest, takes its action after it.
  bool WriteAll(const char* data, std::size_t size) {
    if (size == 0) {
      return error_ == 0;
    }
    const SignalHold hold;
    while (size > 0 && error_ == 0) {
      const ssize_t written = write(out_, data, size);
      if (written < 0) {
        if (errno != EINTR) {
          error_ = errno;
        }
        continue;
      }
      if (written == 0) {  // no progress, and no reason given
        error_ = EIO;
        break;
      }
      data += written;
      size -= static_cast<std::size_t>(written);
    }
    return error_ == 0;
  }

  int out_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  int error_ = 0;
};

// The reports of one batch, made by chunks of consecutive lines.
struct Reports {
  Reports() : done(new std::atomic<std::uint8_t>[kMaxBatchLines]) {}

  std::size_t chunk_lines = 1;
  std::size_t chunks = 0;
  std::vector<std::string> texts;          // each chunk's reports
  std::vector<std::uint32_t> ends;         // each line's end in its text
  std::vector<std::size_t> out_of_memory;  // per chunk: the line, or SIZE_MAX
  std::unique_ptr<std::atomic<std::uint8_t>[]> done;  // per chunk
};

// Makes the reports of chunk `chunk` of `batch`. Running out of memory
// stops the chunk at its line.
void WorkChunk(LineReport handle, const Batch& batch, Reports& reports,
               std::size_t chunk) {
  const std::size_t first = chunk * reports.chunk_lines;
  const std::size_t last = std::min(first + reports.chunk_lines, batch.size());
  std::string& text = reports.texts[chunk];
  text.clear();
  reports.out_of_memory[chunk] = SIZE_MAX;
  for (std::size_t i = first; i < last; ++i) {
    try {
      if (batch.too_long[i]) {
        text += kLineTooLongReport;
      } else {
        handle(batch.LineAt(i), text);
      }
    } catch (const std::bad_alloc&) {
      reports.out_of_memory[chunk] = i;
      break;
    }
    reports.ends[i] = static_cast<std::uint32_t>(text.size());
  }
  reports.done[chunk].store(1, std::memory_order_release);
  reports.done[chunk].notify_one();
}

// The threads besides the calling one, woken for each batch. They and the
// calling thread take chunks by a shared counter.
class Workers {
 public:
  // Starts up to `count` threads: as many as the system lets it start.
  // They hold SignalHold's signals back for their whole life, so
  // that only the writing thread takes them, and never during a write.
  Workers(LineReport handle, unsigned count) : handle_(handle) {
    threads_.reserve(count);
    const SignalHold hold;  // the threads inherit the mask
    for (unsigned i = 0; i < count; ++i) {
      try {
        threads_.emplace_back([this] { Run(); });
      } catch (const std::system_error&) {
        break;  // the threads started do the work
      }
    }
  }

  ~Workers() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
      thread.join();
    }
  }

  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Hands the chunks of `batch` out, once no thread is still at the last
  // batch's: each one counts itself busy while it takes chunks. A thread
  // that comes late to a batch finds its chunks taken and touches nothing of
  // it but the counter.
  void Start(const Batch& batch, Reports& reports, std::size_t helpers) {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return busy_ == 0; });
    batch_ = &batch;
    reports_ = &reports;
    chunks_ = reports.chunks;
    next_.store(0, std::memory_order_relaxed);
    ++generation_;
    lock.unlock();
    if (helpers >= threads_.size()) {
      wake_.notify_all();
    } else {
      for (std::size_t i = 0; i < helpers; ++i) {
        wake_.notify_one();
      }
    }
  }

  // The next chunk to work, or `chunks` when none is left.
  std::size_t Take(std::size_t chunks) {
    return std::min(next_.fetch_add(1, std::memory_order_relaxed), chunks);
  }

  // Leaves no chunk to take.
  void Stop() { next_.store(kMaxBatchLines, std::memory_order_relaxed); }

 private:
  void Run() {
    std::uint64_t seen = 0;
    for (;;) {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
      if (quit_) {
        return;
      }
      seen = generation_;
      ++busy_;
      const Batch& batch = *batch_;
      Reports& reports = *reports_;
      const std::size_t chunks = chunks_;
      lock.unlock();
      for (std::size_t chunk = Take(chunks); chunk < chunks;
           chunk = Take(chunks)) {
        WorkChunk(handle_, batch, reports, chunk);
      }
      lock.lock();
      if (--busy_ == 0) {
        idle_.notify_all();
      }
    }
  }

  LineReport handle_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool quit_ = false;
  std::uint64_t generation_ = 0;
  unsigned busy_ = 0;
  const Batch* batch_ = nullptr;
  Reports* reports_ = nullptr;
  std::size_t chunks_ = 0;
  std::atomic<std::size_t> next_{0};
};

// Works `batch` on the calling thread alone, writing each report.
bool WorkAlone(const LineLoop& loop, const Batch& batch, ReportWriter& writer,
               std::string& report) {
  for (std::size_t i = 0; i < batch.size(); ++i) {
    report.clear();
    if (batch.too_long[i]) {
      report = kLineTooLongReport;
    } else {
      loop.handle(batch.LineAt(i), report);
    }
    if (!writer.Add(report.data(), report.size())) {
      return false;
    }
  }
  return true;
}

// Writes the reports of one finished chunk. Throws std::bad_alloc after the
// reports of the lines before one that ran out of memory.
bool WriteChunk(const Batch& batch, const Reports& reports, std::size_t chunk,
                ReportWriter& writer) {
  const std::size_t first = chunk * reports.chunk_lines;
  const std::size_t last = std::min(first + reports.chunk_lines, batch.size());
  const std::string& text = reports.texts[chunk];
  std::size_t start = 0;
  for (std::size_t i = first; i < last; ++i) {
    if (i == reports.out_of_memory[chunk]) {
      if (writer.Flush()) {
        throw std::bad_alloc();
      }
      return false;
    }
    if (!writer.Add(text.data() + start, reports.ends[i] - start)) {
      return false;
    }
    start = reports.ends[i];
  }
  return true;
}

// Works `batch` on every thread and writes its reports in order, each chunk
// as soon as it and those before it are done.
bool WorkTogether(const LineLoop& loop, const Batch& batch, Workers& workers,
                  Reports& reports, ReportWriter& writer, unsigned jobs) {
  const std::size_t lines = batch.size();
  reports.chunk_lines = std::clamp<std::size_t>(lines / (std::size_t{jobs} * 8),
                                                1, kMaxChunkLines);
  reports.chunks = (lines + reports.chunk_lines - 1) / reports.chunk_lines;
  reports.texts.resize(std::max(reports.texts.size(), reports.chunks));
  reports.out_of_memory.resize(reports.texts.size());
  reports.ends.resize(lines);
  for (std::size_t chunk = 0; chunk < reports.chunks; ++chunk) {
    reports.done[chunk].store(0, std::memory_order_relaxed);
  }
  // A woken thread that has to wait for a core holds up the batch's last
  // chunks, so a small batch wakes few threads.
  workers.Start(batch, reports, lines / kLinesPerThread - 1);
  std::size_t written = 0;  // chunks written
  bool ok = true;
  try {
    for (std::size_t chunk = workers.Take(reports.chunks);
         chunk < reports.chunks; chunk = workers.Take(reports.chunks)) {
      WorkChunk(loop.handle, batch, reports, chunk);
      while (ok && written < reports.chunks &&
             reports.done[written].load(std::memory_order_acquire) != 0) {
        ok = WriteChunk(batch, reports, written++, writer);
      }
      if (!ok) {
        workers.Stop();
      }
    }
    for (; ok && written < reports.chunks; ++written) {
      reports.done[written].wait(0, std::memory_order_acquire);
      ok = WriteChunk(batch, reports, written, writer);
    }
  } catch (...) {
    workers.Stop();
    throw;
  }
  return ok;
}

// Makes the C library keep the threads' engines on its heaps. By default
// it maps each block of more than 128 KiB on its own and unmaps it when it is
// freed: an engine's storage, which doubles as it grows, would be mapped and
// unmapped again and again, and each unmapping stops every thread of the
// process for a moment (their address translations are flushed), while the
// new pages each cost a fault. Blocks of up to 32 MiB, more than an engine
// keeps, now come from the heaps, which the freed ones go back to.
void KeepEnginesOnTheHeaps() {
#if defined(__GLIBC__)
  constexpr int kMapThreshold = 32 * 1024 * 1024;  // the most it takes
  mallopt(M_MMAP_THRESHOLD, kMapThreshold);
#endif
}

}  // namespace

unsigned AvailableCores() {
#if defined(__EMSCRIPTEN__)
  return 1;  // the programs for node are built without threads
#else
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) {
    // More CPUs than a cpu_set_t holds: the count the library knows.
    return std::max(std::thread::hardware_concurrency(), 1u);
  }
  return static_cast<unsigned>(std::max(CPU_COUNT(&set), 1));
#endif
}

int HandleInputInParallel(const LineLoop& loop, int in, int out,
                          unsigned jobs) {
  jobs = std::clamp(jobs, 1u, kMaxJobs);
  LineReader reader(in);
  ReportWriter writer(out);
  Batch batch;
  batch.starts.reserve(kMaxBatchLines);
  Reports reports;
  std::unique_ptr<Workers> workers;  // started at the first big batch
  std::string report;
  for (;;) {
    const Stop stop = reader.Fill(batch);
    bool ok = true;
    if (batch.size() < kParallelLines || jobs == 1) {
      ok = WorkAlone(loop, batch, writer, report);
    } else {
      if (workers == nullptr) {
        KeepEnginesOnTheHeaps();
        workers = std::make_unique<Workers>(loop.handle, jobs - 1);
      }
      ok = WorkTogether(loop, batch, *workers, reports, writer, jobs);
    }
    if (!ok || !writer.Flush()) {
      return Fail(loop, "write error", writer.error());
    }
    switch (stop) {
      case Stop::kNone:
        break;
      case Stop::kEnd:
      case Stop::kQuit:
        return 0;
      case Stop::kReadError:
        return Fail(loop, "read error", reader.error());
    }
  }
}
