// symdiff: prints the derivative of each expression with respect to x.
#include "program.h"

namespace {

// UsageOf appends its syntax lines directly after this text, so the text has to end with a
// newline.
constexpr char kUsage[] =
    "Usage: symdiff [-j N] [EXPRESSION]\n"
    "       symdiff --help | --version\n"
    "Prints the derivative with respect to x of each expression as one line\n"
    "\"<Derivative> TEXT\". The expression is the first argument; without "
    "one,\n"
    "each line of standard input is one, until end of input or a line that\n"
    "begins with 'q'.\n";

}  // namespace

int main(int argc, char** argv) {
  // The example lands between "such as" and a full stop in UsageOf, so it carries no punctuation.
  return RunProgram(argc, argv, expr_internal::ReportDerivative,
                    {"symdiff", SYMDIFF_VERSION, kUsage, "2*x^3-sin(x)/x"});
}
