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

// The lines a thread takes at a time, at most, and the characters of the
// lines it takes at a time, about: a long line costs many short ones.
constexpr std::size_t kMaxChunkLines = 64;
constexpr std::size_t kChunkCharacters = 2048;

// The most chunks of a batch.
constexpr std::size_t kMaxChunks = 1024;

// The room a chunk's reports keep for the next batch in the slot: more,
// which only long derivatives take, is freed once they are written.
constexpr std::size_t kKeptReportRoom = 16 * 1024;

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
  // Everything a batch holds is made here, so that reading never allocates.
  Batch() : text(new char[kMaxBatchLines * kLineRoom]) {
    starts.reserve(kMaxBatchLines);
    too_long.reserve(kMaxBatchLines);
  }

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

  // Appends to `batch` (emptied first) the lines that have come. With
  // `wait`, it waits for input while the batch is empty; otherwise, and once
  // the batch has a line, it reads on only while input is waiting. Stops at
  // the end of input, at a line that begins with 'q' (left out), when the
  // batch is full, or at a read error, whose errno it keeps; a line that the
  // error cuts short is left out. A line in progress is kept in the batch
  // last filled, and goes to the front of the next one; the lines of the
  // batch before stay as they are.
  Stop Fill(Batch& batch, bool wait) {
    const std::size_t kept = std::min(line_length_, kMaxLineLength + 1);
    if (partial_ != nullptr) {
      std::memmove(batch.text.get(), partial_->text.get() + partial_->used,
                   kept);
    }
    partial_ = &batch;
    batch.starts.clear();
    batch.too_long.clear();
    batch.used = 0;
    for (;;) {
      if (position_ == length_) {
        if ((batch.size() > 0 || !wait) && !InputWaiting(batch, wait)) {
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

  // Whether a Fill without waiting may find a line: some input is left
  // over from the last read, or a poll tells that more has come.
  bool HasInput() const { return position_ < length_ || Polled(); }

  int error() const { return error_; }

 private:
  // Whether more input can be read at once. While the reports of earlier
  // batches are being made (not `wait`), after a read that filled the
  // buffer, or in a batch big enough for the threads, a poll tells. After a
  // short read of a small batch, as in an interactive use, nothing is
  // waiting.
  bool InputWaiting(const Batch& batch, bool wait) const {
    if (wait && !last_read_full_ && batch.size() < kParallelLines) {
      return false;
    }
    return Polled();
  }

  // Whether a read of the input would not wait.
  bool Polled() const {
#if defined(__EMSCRIPTEN__)
    return false;  // node's streams have no poll here: each read a batch
#else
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
  Batch* partial_ = nullptr;     // the batch that holds it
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

// The batches read and not yet written, at most. While the threads work
// one, the next is read, and a thread that is done with one goes on with
// the next: no thread waits for the others at the end of a batch.
constexpr std::size_t kSlots = 4;

// The lines a thread takes at a time from `batch`: eight chunks a thread,
// so that the last ones to be done are small, of about kChunkCharacters
// characters, and at most kMaxChunks chunks.
std::size_t ChunkLines(const Batch& batch, unsigned jobs) {
  const std::size_t lines = batch.size();
  const std::size_t characters = batch.used / lines + 1;  // a line, about
  const std::size_t fewest = (lines + kMaxChunks - 1) / kMaxChunks;
  return std::clamp(
      std::min(lines / (std::size_t{jobs} * 8), kChunkCharacters / characters),
      fewest, kMaxChunkLines);
}
static_assert(kMaxBatchLines <= kMaxChunks * kMaxChunkLines,
              "the chunks of a batch fit");

// A batch and its reports, made by chunks of consecutive lines. Everything
// is made with the slot, so that nothing allocates between a batch's lines
// and their reports, whatever the reports themselves take.
struct Slot {
  Slot()
      : texts(kMaxChunks),
        ends(new std::uint32_t[kMaxBatchLines]),
        out_of_memory(new std::size_t[kMaxChunks]),
        done(new std::atomic<std::uint32_t>[kMaxChunks]) {}

  // Makes the slot ready for the chunks of its batch.
  void Prepare(unsigned jobs) {
    chunk_lines = ChunkLines(batch, jobs);
    chunks = (batch.size() + chunk_lines - 1) / chunk_lines;
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
      done[chunk].store(0, std::memory_order_relaxed);
    }
  }

  Batch batch;
  std::size_t chunk_lines = 1;
  std::size_t chunks = 0;
  std::vector<std::string> texts;                      // each chunk's reports
  std::unique_ptr<std::uint32_t[]> ends;               // each line's end
  std::unique_ptr<std::size_t[]> out_of_memory;        // the line, or SIZE_MAX
  std::unique_ptr<std::atomic<std::uint32_t>[]> done;  // per chunk
  // The chunks handed out: the batch's number, its chunk count and the next
  // chunk, in one word, so that a thread takes a chunk of the batch it
  // means, or none, with one exchange (Claim).
  std::atomic<std::uint64_t> cursor{0};
};

// The slots of the batches in flight.
using Slots = std::vector<std::unique_ptr<Slot>>;

// A slot's cursor: the batch number in the high bits, then the chunk count
// and the next chunk.
constexpr int kChunkBits = 15;
static_assert(kMaxBatchLines < (std::size_t{1} << kChunkBits),
              "a chunk number fits");
constexpr std::uint64_t kChunkMask = (std::uint64_t{1} << kChunkBits) - 1;
constexpr std::uint64_t kBatchMask =
    ~std::uint64_t{0} >> (2 * kChunkBits);  // batch numbers wrap at 2^34

std::uint64_t Cursor(std::uint64_t batch, std::size_t chunks) {
  return batch << (2 * kChunkBits) | std::uint64_t{chunks} << kChunkBits;
}
std::uint64_t BatchOf(std::uint64_t cursor) {
  return cursor >> (2 * kChunkBits);
}
std::size_t ChunksOf(std::uint64_t cursor) {
  return static_cast<std::size_t>((cursor >> kChunkBits) & kChunkMask);
}
std::size_t NextOf(std::uint64_t cursor) {
  return static_cast<std::size_t>(cursor & kChunkMask);
}

// Makes the reports of chunk `chunk` of the slot's batch. Running out of
// memory stops the chunk at its line.
void WorkChunk(LineReport handle, Slot& slot, std::size_t chunk) {
  const Batch& batch = slot.batch;
  const std::size_t first = chunk * slot.chunk_lines;
  const std::size_t last = std::min(first + slot.chunk_lines, batch.size());
  std::string& text = slot.texts[chunk];
  text.clear();
  slot.out_of_memory[chunk] = SIZE_MAX;
  for (std::size_t i = first; i < last; ++i) {
    try {
      if (batch.too_long[i]) {
        text += kLineTooLongReport;
      } else {
        handle(batch.LineAt(i), text);
      }
    } catch (const std::bad_alloc&) {
      slot.out_of_memory[chunk] = i;
      break;
    }
    slot.ends[i] = static_cast<std::uint32_t>(text.size());
  }
  slot.done[chunk].store(1, std::memory_order_release);
  slot.done[chunk].notify_one();
}

// The batches handed to the threads, in order (batch b in slot b modulo
// their count), and the threads besides the calling one. Every thread, the
// calling one included, takes the chunks of the oldest batch that has some
// left.
class Workers {
 public:
  Workers(LineReport handle, Slots& slots) : handle_(handle), slots_(slots) {}

  // Starts up to `count` threads: as many as the system lets it start. Each
  // takes chunks as soon as it runs, so that the first ones work the
  // batches handed out while the later ones are started. They hold
  // SignalHold's signals back for their whole life, so that only the
  // writing thread takes them, and never during a write.
  void Start(unsigned count) {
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
    quit_.store(true, std::memory_order_relaxed);
    wake_.fetch_add(1, std::memory_order_release);
    wake_.notify_all();
    for (std::thread& thread : threads_) {
      thread.join();
    }
  }

  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Hands out the chunks of the next batch, whose slot is prepared, and
  // wakes up to `helpers` sleeping threads for them: a thread woken to work
  // a few lines, above all one that has to wait for a core, holds up the
  // batch's last reports.
  void Publish(std::size_t helpers) {
    const std::uint64_t batch = published_.load(std::memory_order_relaxed);
    Slot& slot = *slots_[batch % slots_.size()];
    slot.cursor.store(Cursor(batch & kBatchMask, slot.chunks),
                      std::memory_order_release);
    published_.store(batch + 1, std::memory_order_release);
    wake_.fetch_add(1, std::memory_order_release);
    if (helpers >= threads_.size()) {
      wake_.notify_all();
    } else {
      for (std::size_t i = 0; i < helpers; ++i) {
        wake_.notify_one();
      }
    }
  }

  // Takes a chunk of batch `batch` or of a later one that has been handed
  // out: sets `batch` to its batch and `chunk` to the chunk. False when every
  // chunk handed out has been taken.
  bool Claim(std::uint64_t& batch, std::size_t& chunk) {
    while (!stopped_.load(std::memory_order_relaxed) &&
           batch < published_.load(std::memory_order_acquire)) {
      std::atomic<std::uint64_t>& cursor =
          slots_[batch % slots_.size()]->cursor;
      std::uint64_t seen = cursor.load(std::memory_order_acquire);
      // The slot holds this batch until its reports are written, and so
      // every chunk of it taken; a later batch in it means the same.
      while (BatchOf(seen) == (batch & kBatchMask) &&
             NextOf(seen) < ChunksOf(seen)) {
        if (cursor.compare_exchange_weak(seen, seen + 1,
                                         std::memory_order_acquire)) {
          chunk = NextOf(seen);
          return true;
        }
      }
      ++batch;
    }
    return false;
  }

  // Hands out no chunk any more.
  void Stop() { stopped_.store(true, std::memory_order_relaxed); }

 private:
  void Run() {
    std::uint64_t batch = 0;
    for (;;) {
      const std::uint32_t seen = wake_.load(std::memory_order_acquire);
      std::size_t chunk = 0;
      while (Claim(batch, chunk)) {
        WorkChunk(handle_, *slots_[batch % slots_.size()], chunk);
      }
      if (quit_.load(std::memory_order_relaxed)) {
        return;
      }
      wake_.wait(seen, std::memory_order_acquire);
    }
  }

  LineReport handle_;
  Slots& slots_;
  std::vector<std::thread> threads_;
  std::atomic<std::uint64_t> published_{0};  // batches handed out
  std::atomic<std::uint32_t> wake_{0};  // changes at each batch and at the end
  std::atomic<bool> stopped_{false};
  std::atomic<bool> quit_{false};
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

// Writes the reports of one finished chunk, and frees their room beyond
// kKeptReportRoom. Throws std::bad_alloc after the reports of the lines
// before one that ran out of memory.
bool WriteChunk(Slot& slot, std::size_t chunk, ReportWriter& writer) {
  const std::size_t first = chunk * slot.chunk_lines;
  const std::size_t last =
      std::min(first + slot.chunk_lines, slot.batch.size());
  std::string& text = slot.texts[chunk];
  std::size_t start = 0;
  for (std::size_t i = first; i < last; ++i) {
    if (i == slot.out_of_memory[chunk]) {
      if (writer.Flush()) {
        throw std::bad_alloc();
      }
      return false;
    }
    if (!writer.Add(text.data() + start, slot.ends[i] - start)) {
      return false;
    }
    start = slot.ends[i];
  }
  if (text.capacity() > kKeptReportRoom) {
    std::string().swap(text);
  }
  return true;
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
  Slots slots;  // the first one also for the lines worked alone
  for (std::size_t i = 0; i < (jobs == 1 ? 1 : kSlots); ++i) {
    slots.push_back(std::make_unique<Slot>());
  }
  std::unique_ptr<Workers> workers;  // started at the first big batch
  std::string report;
  std::uint64_t read = 0;          // batches handed to the threads
  std::uint64_t written = 0;       // those of them whose reports are written
  std::size_t written_chunks = 0;  // the chunks of the next one written
  std::uint64_t taken = 0;         // where this thread takes chunks
  Stop stop = Stop::kNone;         // what ended the last batch read
  try {
    for (;;) {
      if (written == read) {
        // Everything made is written before the program waits for input.
        if (!writer.Flush()) {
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
        Slot& slot = *slots[read % slots.size()];
        stop = reader.Fill(slot.batch, true);
        if (slot.batch.size() < kParallelLines || jobs == 1) {
          if (!WorkAlone(loop, slot.batch, writer, report)) {
            return Fail(loop, "write error", writer.error());
          }
          continue;
        }
        const bool first = workers == nullptr;
        if (first) {
          KeepEnginesOnTheHeaps();
          workers = std::make_unique<Workers>(loop.handle, slots);
        }
        slot.Prepare(jobs);
        // A woken thread that has to wait for a core holds up the batch's
        // last chunks, so a small batch wakes few threads.
        workers->Publish(slot.batch.size() / kLinesPerThread - 1);
        ++read;
        if (first) {
          workers->Start(jobs - 1);
        }
        continue;
      }
      // The next batch, from the input that has come, into a free slot.
      if (read - written < slots.size() && stop == Stop::kNone &&
          reader.HasInput()) {
        Slot& slot = *slots[read % slots.size()];
        stop = reader.Fill(slot.batch, false);
        if (slot.batch.size() > 0) {
          slot.Prepare(jobs);
          workers->Publish(
              std::max(slot.batch.size() / kLinesPerThread, std::size_t{1}) -
              1);
          ++read;
        }
        continue;
      }
      // The oldest batch's reports as soon as they are done, in order.
      Slot& oldest = *slots[written % slots.size()];
      if (oldest.done[written_chunks].load(std::memory_order_acquire) != 0) {
        if (!WriteChunk(oldest, written_chunks, writer)) {
          workers->Stop();
          return Fail(loop, "write error", writer.error());
        }
        if (++written_chunks == oldest.chunks) {
          ++written;
          written_chunks = 0;
        }
        continue;
      }
      std::size_t chunk = 0;
      if (workers->Claim(taken, chunk)) {
        WorkChunk(loop.handle, *slots[taken % slots.size()], chunk);
        continue;
      }
      // Every chunk is taken: the next one to write is being made.
      oldest.done[written_chunks].wait(0, std::memory_order_acquire);
    }
  } catch (...) {
    if (workers != nullptr) {
      workers->Stop();
    }
    throw;
  }
}
