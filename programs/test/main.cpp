// test: prints the value of each expression at x = 0.
#include "program.h"

namespace {

// Ends with a newline because UsageOf continues with the syntax lines right behind it.
constexpr char kUsage[] =
    "Usage: test [-j N] [EXPRESSION]\n"
    "       test --help | --version\n"
    "Prints the value of each expression at x = 0 as one line \"=VALUE\" with\n"
    "six decimals. The expression is the first argument; without one, each\n"
    "line of standard input is one, until end of input or a line that begins\n"
    "with 'q'.\n";

}  // namespace

int main(int argc, char** argv) {
  // The example shows the left grouping: at x = 0 it is 1 + (2^3)^2 = 65.
  return RunProgram(argc, argv, expr_internal::ReportValue,
                    {"test", SYMDIFF_VERSION, kUsage, "cos(x)+2^3^2"});
}
