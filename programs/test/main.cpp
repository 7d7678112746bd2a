// test: prints the value of each expression at x = 0.
#include "line_loop.h"

namespace {

// Differs from a plain call of RunProgram only in what it hands over: the handler ReportValue, the
// name "test" and this usage text; main itself looks at no argument.
constexpr char kUsage[] =
    "Usage: test [-j N] [EXPRESSION]\n"
    "       test --help | --version\n"
    "Prints the value of each expression at x = 0 as one line \"=VALUE\" with\n"
    "six decimals. The expression is the first argument; without one, each\n"
    "line of standard input is one, until end of input or a line that begins\n"
    "with 'q'.\n"
    "Syntax: x, numbers, e, pi, + - * / ^ (all grouping to the left),\n"
    "parentheses, and sin cos tg arcsin arccos arctg ln lg exp abs, such as\n"
    "cos(x)+2^3^2. Blanks and the text up to the last '=' are ignored.\n"
    "-j N, --jobs N (first): works the lines of standard input on N threads,\n"
    "0 for every core; the same output, written in batches of whole reports.\n";

}  // namespace

// The command line goes on unchanged, and the status that RunProgram returns is the program's exit
// status.
int main(int argc, char** argv) {
  return RunProgram(argc, argv, expr_internal::ReportValue,
                    {"test", SYMDIFF_VERSION, kUsage});
}
