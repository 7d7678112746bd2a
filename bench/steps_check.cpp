// steps_check: checks the working of every line of a corpus, as the unit
// test does for the project's inputs (tests/unit/steps_check.h): the steps
// join up, end at the derivative the program prints, and each keeps the
// value of the derivative it rewrites at seeded random points.
//
//   corpus_gen --seed 1 --lines 20000 | steps_check [--points N]
//
// Prints each fault and a count of the lines and steps checked; exits 1 at
// any fault.
#include "steps_check.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  int points = 3;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--points") == 0 && i + 1 < argc) {
      points = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: steps_check [--points N] <lines\n");
      return 2;
    }
  }
  std::mt19937 random(2812);
  std::uniform_real_distribution<double> point(-3.0, 3.0);
  std::size_t lines = 0;
  std::size_t differentiated = 0;
  std::size_t compared_lines = 0;
  std::size_t compared = 0;
  std::size_t faults = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    ++lines;
    if (line.size() > expr_internal::kMaxLineLength) {
      continue;
    }
    std::vector<double> xs;
    for (int k = 0; k < points; ++k) {
      xs.push_back(point(random));
    }
    std::string printed;
    if (!expr_internal::DerivativeOf(line.c_str(), printed).Failed()) {
      ++differentiated;
    }
    const steps_check::Outcome outcome = steps_check::Check(line, xs);
    for (const std::string& fault : outcome.faults) {
      std::printf("FAULT %s\n", fault.c_str());
      ++faults;
    }
    compared += outcome.compared;
    compared_lines += outcome.compared > 0 ? 1 : 0;
  }
  std::printf(
      "%zu lines, %zu with a derivative; %zu steps compared at a point, on "
      "%zu lines; %zu faults\n",
      lines, differentiated, compared, compared_lines, faults);
  return faults == 0 ? 0 : 1;
}
