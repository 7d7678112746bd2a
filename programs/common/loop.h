// What both line loops work with: the handler of each expression, the
// stream the reports go to and the name that begins each diagnostic, and the
// writing of a diagnostic and of a whole text.
#ifndef SYMDIFF_PROGRAMS_COMMON_LOOP_H_
#define SYMDIFF_PROGRAMS_COMMON_LOOP_H_

#include <cstdio>
#include <string_view>

#include "line_report.h"

using expr_internal::LineReport;

// One run of a line loop: the handler for each expression, the stream the
// reports go to, and the name that begins each diagnostic on standard error
// ("symdiff: write error: No space left on device").
struct LineLoop {
  LineReport handle;
  std::FILE* out;
  const char* program_name;
};

// Writes the one diagnostic of a failed run, "<name>: <what>: <reason>" with
// the reason strerror(error) gives, to standard error. Returns the exit
// status of the run, 1.
int Fail(const LineLoop& loop, const char* what, int error);

// Flushes the loop's output after `written`, whether the text went into the
// stream, so that each report is seen at once, also through a pipe. Returns
// false after the diagnostic when the text or the flush failed.
bool Flush(const LineLoop& loop, bool written);

// Writes `text` whole to the loop's output and flushes it; see Flush.
bool Emit(const LineLoop& loop, std::string_view text);

#endif  // SYMDIFF_PROGRAMS_COMMON_LOOP_H_
