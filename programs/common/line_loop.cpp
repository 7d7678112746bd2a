#include "line_loop.h"

#include <cstring>
#include <memory>
#include <new>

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
enum class LineRead { kLine, kTooLong, kEnd };

// Reads one line into `buffer` (kMaxLineLength + 1 characters) without its
// "\n" or "\r\n". A longer line is read to its end and reported as too long;
// its first kMaxLineLength characters are left in the buffer.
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
  if (c == EOF && length == 0) {
    return LineRead::kEnd;
  }
  buffer[length < kMaxLineLength ? length : kMaxLineLength] = '\0';
  return length > kMaxLineLength ? LineRead::kTooLong : LineRead::kLine;
}

// Parses the text after the last '='; on failure appends "Error %s" and
// returns null.
std::unique_ptr<ExprNode> Parse(const char* line, std::string& report) {
  try {
    return std::unique_ptr<ExprNode>(new ExprNode(SkipToRightHandSide(line)));
  } catch (const XMathException& error) {
    report += "Error ";
    report += error.message;
    return nullptr;
  }
}

}  // namespace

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

void ReportDerivative(const char* line, std::string& report) {
  const std::unique_ptr<ExprNode> tree = Parse(line, report);
  if (tree == nullptr) {
    return;
  }
  try {
    SimplifyEnabled = 1;
    const std::unique_ptr<ExprNode> derivative(tree->Differentiate());
    char output[kOutputBufferSize] = "";
    try {
      derivative->Print(output, sizeof(output));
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
  const std::unique_ptr<ExprNode> tree = Parse(line, report);
  if (tree == nullptr) {
    return;
  }
  try {
    const double value = SnapToInteger(tree->Evaluate(kZero));
    char text[kFixedTextSize + 2] = "=";
    const std::size_t length = FormatFixed(value, text + 1);
    report.append(text, length + 1);
    report += '\n';
  } catch (const XMathException& error) {
    report += "Error ";
    report += error.message;
  }
}

int RunLineLoop(int argc, char** argv, LineHandler handle,
                const char* program_name) {
  SetMathFaultHook(MathFaultHandler);
  char buffer[kMaxLineLength + 1];
  std::string report;
  try {
    for (bool first = true;; first = false) {
      report.clear();
      if (argc > 1) {
        if (!first) {
          break;
        }
        if (std::strlen(argv[1]) > kMaxLineLength) {
          report = kLineTooLongReport;
        } else {
          std::strcpy(buffer, argv[1]);
          handle(buffer, report);
        }
      } else {
        const LineRead read = ReadLine(stdin, buffer);
        if (read == LineRead::kEnd) {
          break;
        }
        if (read == LineRead::kTooLong) {
          report = kLineTooLongReport;  // rejected whole, even after a 'q'
        } else if (buffer[0] == 'q') {
          break;
        } else {
          handle(buffer, report);
        }
      }
      std::fwrite(report.data(), 1, report.size(), stdout);
      std::fflush(stdout);
    }
  } catch (const std::bad_alloc&) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: out of memory\n", program_name);
    return 1;
  }
  return 0;
}

int RunProgram(int argc, char** argv, LineHandler handle,
               const ProgramInfo& info) {
  if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(info.usage, stdout);
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s %s\n%s", info.name, info.version, kVersionNotice);
    return 0;
  }
  return RunLineLoop(argc, argv, handle, info.name);
}
