// A program's start: its two options, the -j option, the math-error hook,
// the choice of line loop, and the closing of its output. Both programs are
// this and a line handler.
#ifndef SYMDIFF_PROGRAMS_COMMON_PROGRAM_H_
#define SYMDIFF_PROGRAMS_COMMON_PROGRAM_H_

#include <string>

#include "loop.h"

// The math-error hook: ignores the description and throws XMathException
// "Math exception".
[[noreturn]] void MathFaultHandler(const char* description);

// Runs a program's line loop on standard output: installs the math-error
// hook, then handles the first argument, or every line of standard input.
// Leading arguments "-j N", "-jN" or "--jobs N" work the lines of standard
// input on N threads (0: every core the process may run on),
// HandleInputInParallel; a missing or invalid N is a diagnostic and exit
// status 1. An argument that begins with "-j" and holds an '=' is an
// expression, as is every other one. Running out of memory writes
// "<name>: out of memory" to standard error. Returns the exit status.
int RunLineLoop(int argc, char** argv, LineReport handle,
                const char* program_name);

// What a program shows for its two options.
struct ProgramInfo {
  const char* name;     // "symdiff" or "test"
  const char* version;  // the project version
  // The --help text's first lines, and the example of its syntax lines
  // ("2*x^3-sin(x)/x"); the syntax and option lines are the programs'
  // own.
  const char* usage;
  const char* example;
};

// The --help text of a program.
std::string UsageOf(const ProgramInfo& info);

// Runs a program: a first argument of exactly "--help" or "--version" prints
// the usage, or "<name> <version>\n" and the copyright and licence lines, to
// standard output; neither is a valid expression. Any other argument, "-h"
// included, is an expression for RunLineLoop. Closes standard output at the
// end, so that a failure to write it is never lost. Returns the exit status:
// 0, or 1 after a diagnostic.
int RunProgram(int argc, char** argv, LineReport handle,
               const ProgramInfo& info);

#endif  // SYMDIFF_PROGRAMS_COMMON_PROGRAM_H_
