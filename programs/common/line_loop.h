// The plain line loop: the report for a program's argument, or for each line
// of standard input in turn. The reports themselves are made by
// line_report.h.
#ifndef SYMDIFF_PROGRAMS_COMMON_LINE_LOOP_H_
#define SYMDIFF_PROGRAMS_COMMON_LINE_LOOP_H_

#include <cstdio>

#include "loop.h"

// Each form writes one report per expression to `loop.out` and flushes it.
// A failed write, flush or read ends the run at once with one diagnostic,
// "<name>: write error: <reason>" or "<name>: read error: <reason>"; a report
// is written whole or the failure is reported. Both return the exit status,
// 0 or 1, and let std::bad_alloc through.

// The argument form: the report for the one expression `argument`.
int HandleArgument(const LineLoop& loop, const char* argument);
// The standard-input form: a report for each line of `in`, until its end or
// a line that begins with 'q'. The reports of the lines before a read error
// are written before its diagnostic; a line cut short by it gets none.
int HandleInput(const LineLoop& loop, std::FILE* in);

#endif  // SYMDIFF_PROGRAMS_COMMON_LINE_LOOP_H_
