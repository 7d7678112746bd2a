#include "line_loop.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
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
  for (;;) {
#if defined(__GLIBC__)
    // The characters the stream has read ahead are taken a piece at a time,
    // up to the line end, as getc_unlocked would take them one by one.
    if (const char* ahead = in->_IO_read_ptr;
        ahead != nullptr && ahead < in->_IO_read_end) {
      const auto waiting = static_cast<std::size_t>(in->_IO_read_end - ahead);
      const auto* end =
          static_cast<const char*>(std::memchr(ahead, '\n', waiting));
      const std::size_t piece =
          end != nullptr ? static_cast<std::size_t>(end - ahead) : waiting;
      if (length <= kMaxLineLength) {
        std::memcpy(buffer + length, ahead,
                    std::min(piece, kMaxLineLength + 1 - length));
      }
      length += piece;
      in->_IO_read_ptr += piece;
      if (end == nullptr) {
        continue;
      }
      ++in->_IO_read_ptr;
      c = '\n';
      break;
    }
#endif
    if ((c = getc_unlocked(in)) == EOF || c == '\n') {
      break;
    }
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
