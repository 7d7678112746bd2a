#include "line_loop.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "expr_node.h"
#include "parallel_loop.h"

namespace {

using expr_internal::kLineTooLongReport;
using expr_internal::kMaxLineLength;

// What --version prints after its first line, "<name> <version>".
constexpr char kVersionNotice[] =
    "Copyright (c) 2026 the symdiff authors\n"
    "License: MIT <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// What reading one line of standard input gave.
enum class LineRead { kLine, kTooLong, kEnd, kError };

// Reads one line into `buffer` (kMaxLineLength + 1 characters) without its
// "\n" or "\r\n". A longer line is read to its end and reported as too long;
// its first kMaxLineLength characters are left in the buffer. On kError,
// errno holds the reason of the failed read.
LineRead ReadLine(std::FILE* in, char* buffer) {
  std::size_t length = 0;
  const auto store = [&](int c) {
    if (length < kMaxLineLength) {
      buffer[length] = static_cast<char>(c);
    }
    ++length;
  };
  bool pending_return = false;  // a '\r' that may end the line
  int c = 0;
  while ((c = getc_unlocked(in)) != EOF && c != '\n') {
    if (pending_return) {
      store('\r');
    }
    pending_return = c == '\r';
    if (!pending_return) {
      store(c);
    }
  }
  if (pending_return && c != '\n') {
    store('\r');
  }
  if (c == EOF && std::ferror(in) != 0) {
    return LineRead::kError;
  }
  if (c == EOF && length == 0) {
    return LineRead::kEnd;
  }
  buffer[length < kMaxLineLength ? length : kMaxLineLength] = '\0';
  return length > kMaxLineLength ? LineRead::kTooLong : LineRead::kLine;
}

// Writes the one diagnostic of a failed run, "<name>: <what>: <reason>", to
// standard error. Returns the exit status of the run, 1.
int Fail(const char* program_name, const char* what, int error) {
  std::fprintf(stderr, "%s: %s: %s\n", program_name, what,
               std::strerror(error));
  return 1;
}

// Flushes the loop's output after `written`, whether the text went into the
// stream, so that each report is seen at once, also through a pipe. Returns
// false after the diagnostic when the text or the flush failed.
bool Flush(const LineLoop& loop, bool written) {
  if (written && std::fflush(loop.out) == 0) {
    return true;
  }
  Fail(loop.program_name, "write error", errno);
  return false;
}

// Writes `text` whole to the loop's output and flushes it; see Flush.
bool Emit(const LineLoop& loop, std::string_view text) {
  return Flush(
      loop, std::fwrite(text.data(), 1, text.size(), loop.out) == text.size());
}

// Closes standard output at the end of a run with exit status `status`. When
// the run has gone well so far, a failure to close is its write error.
int CloseOutput(const char* program_name, int status) {
  if (std::fclose(stdout) != 0 && status == 0) {
    return Fail(program_name, "write error", errno);
  }
  return status;
}

bool IsJobsOption(const char* argument) {
  return std::strcmp(argument, "-j") == 0 ||
         std::strcmp(argument, "--jobs") == 0;
}

// Reads the N of -j N: decimal digits only, for a number up to kMaxJobs.
bool ReadJobs(const char* text, unsigned& jobs) {
  jobs = 0;
  for (const char* digit = text; *digit != '\0'; ++digit) {
    if (*digit < '0' || *digit > '9') {
      return false;
    }
    jobs = jobs * 10 + static_cast<unsigned>(*digit - '0');
    if (jobs > kMaxJobs) {
      return false;
    }
  }
  return *text != '\0';
}

}  // namespace

void MathFaultHandler(const char* /*description*/) {
  throw XMathException(kMsgMath);
}

int HandleArgument(const LineLoop& loop, const char* argument) {
  std::string report;
  expr_internal::ReportText(loop.handle, argument, report);
  return Emit(loop, report) ? 0 : 1;
}

int HandleInput(const LineLoop& loop, std::FILE* in) {
  char line[kMaxLineLength + 1];
  std::string report;
  for (;;) {
    report.clear();
    switch (ReadLine(in, line)) {
      case LineRead::kEnd:
        return 0;
      case LineRead::kError:
        return Fail(loop.program_name, "read error", errno);
      case LineRead::kTooLong:
        report = kLineTooLongReport;  // rejected whole, even after a 'q'
        break;
      case LineRead::kLine:
        if (line[0] == 'q') {
          return 0;
        }
        loop.handle(line, report);
        break;
    }
    if (!Emit(loop, report)) {
      return 1;
    }
  }
}

int RunLineLoop(int argc, char** argv, LineReport handle,
                const char* program_name) {
  SetMathFaultHook(MathFaultHandler);
  const LineLoop loop = {handle, stdout, program_name};
  bool parallel = false;
  unsigned jobs = 0;
  if (argc > 1 && IsJobsOption(argv[1])) {
    if (argc < 3 || !ReadJobs(argv[2], jobs)) {
      std::fprintf(stderr, "%s: %s needs a number of jobs from 0 to %u\n",
                   program_name, argv[1], kMaxJobs);
      return 1;
    }
    parallel = true;
    argc -= 2;
    argv += 2;
  }
  try {
    if (argc > 1) {
      return HandleArgument(loop, argv[1]);
    }
    if (parallel) {
      return HandleInputInParallel(loop, fileno(stdin), fileno(loop.out),
                                   jobs != 0 ? jobs : AvailableCores());
    }
    return HandleInput(loop, stdin);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s: out of memory\n", program_name);
    return 1;
  }
}

int RunProgram(int argc, char** argv, LineReport handle,
               const ProgramInfo& info) {
  const LineLoop loop = {handle, stdout, info.name};
  const char* option = argc > 1 ? argv[1] : "";
  int status = 0;
  if (std::strcmp(option, "--help") == 0) {
    status = Emit(loop, info.usage) ? 0 : 1;
  } else if (std::strcmp(option, "--version") == 0) {
    const int written = std::fprintf(stdout, "%s %s\n%s", info.name,
                                     info.version, kVersionNotice);
    status = Flush(loop, written >= 0) ? 0 : 1;
  } else {
    status = RunLineLoop(argc, argv, handle, info.name);
  }
  return CloseOutput(info.name, status);
}
