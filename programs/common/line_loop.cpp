#include "line_loop.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "engine.h"
#include "expr_node.h"

namespace {

constexpr std::size_t kOutputBufferSize = 1024;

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

using expr_internal::Engine;
using expr_internal::NodeId;

// Parses the text after the last '=' into the engine; on failure appends
// "Error %s" and returns false.
bool Parse(Engine& engine, const char* line, NodeId& tree,
           std::string& report) {
  try {
    tree = engine.Parse(SkipToRightHandSide(line));
    return true;
  } catch (const XMathException& error) {
    report += "Error ";
    report += error.message;
    return false;
  }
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

}  // namespace

void ForgetEarlierLines() { expr_internal::ThreadEngine::Forget(); }

const char* SkipToRightHandSide(const char* text) {
  const char* start = std::strrchr(text, '=');
  start = start != nullptr ? start + 1 : text;
  while (*start == ' ') {
    ++start;
  }
  return start;
}

void MathFaultHandler(const char* /*description*/) {
  throw XMathException(kMsgMath);
}

// Both handlers work on the library's internal form from the text to the
// report, which prints the same as the public trees would.
void ReportDerivative(const char* line, std::string& report) {
  const expr_internal::ThreadEngine lease;
  Engine& engine = *lease;
  NodeId tree = expr_internal::kNoNode;
  if (!Parse(engine, line, tree, report)) {
    return;
  }
  try {
    SimplifyEnabled = 1;
    const NodeId derivative = engine.Differentiate(tree);
    char output[kOutputBufferSize] = "";
    try {
      expr_internal::PrintGraph(engine.graph(), derivative, output,
                                sizeof(output));
    } catch (const XMathException&) {
      // A text that does not fit is shown cut, ending in "...".
    }
    report += "<Derivative> ";
    report += output;
    report += '\n';
  } catch (const XMathException& error) {
    report += "Derivative cannot be found. ";
    report += error.message;
  }
}

void ReportValue(const char* line, std::string& report) {
  const expr_internal::ThreadEngine lease;
  Engine& engine = *lease;
  NodeId tree = expr_internal::kNoNode;
  if (!Parse(engine, line, tree, report)) {
    return;
  }
  try {
    const expr_internal::Evaluation evaluation = engine.EvaluateAtZero(tree);
    if (evaluation.message != nullptr) {
      report += "Error ";
      report += evaluation.message;
      return;
    }
    if (evaluation.Failed()) {
      expr_internal::ThrowFault(evaluation);  // through the hook
    }
    const double value = SnapToInteger(evaluation.value);
    char text[kFixedTextSize + 2] = "=";
    const std::size_t length = FormatFixed(value, text + 1);
    report.append(text, length + 1);
    report += '\n';
  } catch (const XMathException& error) {
    report += "Error ";
    report += error.message;
  }
}

int HandleArgument(const LineLoop& loop, const char* argument) {
  std::string report;
  if (std::strlen(argument) > kMaxLineLength) {
    report = kLineTooLongReport;
  } else {
    loop.handle(argument, report);
  }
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

int RunLineLoop(int argc, char** argv, LineHandler handle,
                const char* program_name) {
  SetMathFaultHook(MathFaultHandler);
  const LineLoop loop = {handle, stdout, program_name};
  try {
    return argc > 1 ? HandleArgument(loop, argv[1]) : HandleInput(loop, stdin);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s: out of memory\n", program_name);
    return 1;
  }
}

int RunProgram(int argc, char** argv, LineHandler handle,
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
