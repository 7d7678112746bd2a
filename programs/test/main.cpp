// test: prints the value of each expression at x = 0.
#include "line_loop.h"

int main(int argc, char** argv) {
  return RunLineLoop(argc, argv, ReportValue, "test");
}
