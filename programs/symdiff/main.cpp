// symdiff: prints the derivative of each expression with respect to x.
#include "line_loop.h"

int main(int argc, char** argv) {
  return RunLineLoop(argc, argv, ReportDerivative, "symdiff");
}
