// The line loop that both programs share: where expressions come from and
// where their reports go. The reports themselves are made by line_report.h.
#ifndef SYMDIFF_PROGRAMS_COMMON_LINE_LOOP_H_
#define SYMDIFF_PROGRAMS_COMMON_LINE_LOOP_H_

#include <cstdio>

#include "line_report.h"

// The math-error hook: ignores the description and throws XMathException
// "Math exception".
[[noreturn]] void MathFaultHandler(const char* description);

using expr_internal::LineReport;

// What one run of a line loop works with: the handler for each expression,
// the stream the reports go to, and the name that begins each diagnostic on
// standard error ("symdiff: write error: No space left on device").
struct LineLoop {
  LineReport handle;
  std::FILE* out;
  const char* program_name;
};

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

// Runs a program's line loop on standard output: installs the math-error
// hook, then handles the first argument, or every line of standard input.
// Leading arguments "-j N" or "--jobs N" work the lines of standard input on
// N threads (0: every core the process may run on), HandleInputInParallel;
// a missing or invalid N is a diagnostic and exit status 1.
// Running out of memory writes "<name>: out of memory" to standard error.
// Returns the exit status.
int RunLineLoop(int argc, char** argv, LineReport handle,
                const char* program_name);

// What a program shows for its two options.
struct ProgramInfo {
  const char* name;     // "symdiff" or "test"
  const char* version;  // the project version
  const char* usage;    // the --help text, ending in a line break
};

// Runs a program: a first argument of exactly "--help" or "--version" prints
// the usage, or "<name> <version>\n" and the copyright and licence lines, to
// standard output; neither is a valid expression. Any other argument, "-h"
// included, is an expression for RunLineLoop. Closes standard output at the
// end, so that a failure to write it is never lost. Returns the exit status:
// 0, or 1 after a diagnostic.
int RunProgram(int argc, char** argv, LineReport handle,
               const ProgramInfo& info);

#endif  // SYMDIFF_PROGRAMS_COMMON_LINE_LOOP_H_
