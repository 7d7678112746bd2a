// symdiff: prints the derivative of each expression with respect to x.
#include "line_loop.h"

namespace {

// Supplies what is particular to symdiff, namely this usage text, a name and the handler
// ReportDerivative, and leaves everything else to RunProgram, which gets the command line unread.
constexpr char kUsage[] =
    "Usage: symdiff [-j N] [EXPRESSION]\n"
    "       symdiff --help | --version\n"
    "Prints the derivative with respect to x of each expression as one line\n"
    "\"<Derivative> TEXT\". The expression is the first argument; without "
    "one,\n"
    "each line of standard input is one, until end of input or a line that\n"
    "begins with 'q'.\n"
    "Syntax: x, numbers, e, pi, + - * / ^ (all grouping to the left),\n"
    "parentheses, and sin cos tg arcsin arccos arctg ln lg exp abs, such as\n"
    "2*x^3-sin(x)/x. Blanks and the text up to the last '=' are ignored.\n"
    "-j N, --jobs N (first): works the lines of standard input on N threads,\n"
    "0 for every core; the same output, written in batches of whole reports.\n";

}  // namespace

int main(int argc, char** argv) {
  // RunProgram's result becomes the exit status. The usage text has static storage, so it stays
  // valid for the whole call.
  return RunProgram(argc, argv, expr_internal::ReportDerivative,
                    {"symdiff", SYMDIFF_VERSION, kUsage});
}
