#include "line_loop.h"

#include <cerrno>
#include <string>

namespace {

using expr_internal::kLineTooLongReport;
using expr_internal::kMaxLineLength;
using expr_internal::LineKind;

// The room of a line: the characters that LineLength and ClassifyLine read,
// and the terminator.
constexpr std::size_t kLineRoom = kMaxLineLength + 2;

// What reading one line of standard input gave.
enum class LineRead { kLine, kEnd, kError };

// Reads one line into `buffer` (kLineRoom characters): its first
// kMaxLineLength + 1 characters, its length without the line end in
// `length`. A longer line is read to its end. On kError, errno holds the
// reason of the failed read.
LineRead ReadLine(std::FILE* in, char* buffer, std::size_t& length) {
  length = 0;
  int c = 0;
  while ((c = getc_unlocked(in)) != EOF && c != '\n') {
    if (length <= kMaxLineLength) {
      buffer[length] = static_cast<char>(c);
    }
    ++length;
  }
  if (c == EOF && std::ferror(in) != 0) {
    return LineRead::kError;
  }
  if (c == EOF && length == 0) {
    return LineRead::kEnd;
  }
  length = expr_internal::LineLength(buffer, length, c == '\n');
  return LineRead::kLine;
}

}  // namespace

int HandleArgument(const LineLoop& loop, const char* argument) {
  std::string report;
  expr_internal::ReportText(loop.handle, argument, report);
  return Emit(loop, report) ? 0 : 1;
}

int HandleInput(const LineLoop& loop, std::FILE* in) {
  char line[kLineRoom];
  std::string report;
  for (;;) {
    report.clear();
    std::size_t length = 0;
    switch (ReadLine(in, line, length)) {
      case LineRead::kEnd:
        return 0;
      case LineRead::kError:
        return Fail(loop, "read error", errno);
      case LineRead::kLine:
        break;
    }
    switch (expr_internal::ClassifyLine(line, length)) {
      case LineKind::kQuit:
        return 0;
      case LineKind::kTooLong:
        report = kLineTooLongReport;
        break;
      case LineKind::kExpression:
        line[length] = '\0';
        loop.handle(line, report);
        break;
    }
    if (!Emit(loop, report)) {
      return 1;
    }
  }
}
