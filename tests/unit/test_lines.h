// Expression lines for the tests that hold one part of the library to
// another: the project's own inputs, and seeded random lines.
#ifndef SYMDIFF_TESTS_UNIT_TEST_LINES_H_
#define SYMDIFF_TESTS_UNIT_TEST_LINES_H_

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace test_lines {

// The first line of each file, or each line of a .in file.
inline std::vector<std::string> LinesOfProjectInputs() {
  namespace fs = std::filesystem;
  std::vector<std::string> lines;
  const fs::path root = SYMDIFF_SOURCE_DIR;
  const auto read = [&lines](const fs::path& file, bool all_lines) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') {
        line.pop_back();
      }
      line = line.substr(0, line.find('\0'));
      if (line.size() <= 255) {
        lines.push_back(line);
      }
      if (!all_lines) {
        break;
      }
    }
  };
  for (const char* program : {"symdiff", "test"}) {
    for (const auto& entry :
         fs::directory_iterator(root / "tests/e2e" / program)) {
      const auto extension = entry.path().extension();
      if (extension == ".in" || extension == ".args") {
        read(entry.path(), extension == ".in");
      }
    }
  }
  for (const auto& entry : fs::directory_iterator(root / "fuzz/seeds")) {
    read(entry.path(), false);
  }
  return lines;
}

// Random lines over the whole syntax, with the shapes that are hard to get
// right: failing constants, NaN, infinities, -0 from (0-0)*(-1), long sums
// and products of like and unlike terms, towers and deep calls.
class LineGenerator {
 public:
  explicit LineGenerator(unsigned seed) : random_(seed) {}

  std::string Next() {
    std::string line = Expression(Pick(1, 3));
    return line.size() <= 255 ? line : line.substr(0, 255);
  }

 private:
  int Pick(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
  }

  std::string Leaf() {
    static const char* const kLeaves[] = {
        "x",         "x",           "x",         "2",         "3",        "0",
        "1",         "0.5",         "e",         "pi",        "nan",      "inf",
        "x/0",       "ln(0)",       "arcsin(2)", "(0-2)^0.5", "tg(pi/2)", "0^0",
        "exp(1000)", "(0-0)*(0-1)", "1e300",     "10"};
    return kLeaves[Pick(0, std::size(kLeaves) - 1)];
  }

  std::string Expression(int depth) {
    if (depth == 0) {
      return Leaf();
    }
    static const char* const kFunctions[] = {
        "sin", "cos", "tg", "arcsin", "arccos", "arctg", "ln", "lg", "exp"};
    static const char kOperators[] = "+-*/^";
    switch (Pick(0, 5)) {
      case 0:
        return std::string(kFunctions[Pick(0, 8)]) + "(" +
               Expression(depth - 1) + ")";
      case 1: {  // a chain of like and unlike terms
        std::string chain = Expression(depth - 1);
        const char op = kOperators[Pick(0, 3)];
        for (int k = Pick(2, 8); k > 0; --k) {
          chain += op;
          chain += Pick(0, 1) == 0 ? chain.substr(0, chain.find(op))
                                   : Expression(depth - 1);
        }
        return "(" + chain + ")";
      }
      default:
        return "(" + Expression(depth - 1) + kOperators[Pick(0, 4)] +
               Expression(depth - 1) + ")";
    }
  }

  std::mt19937 random_;
};

}  // namespace test_lines

#endif  // SYMDIFF_TESTS_UNIT_TEST_LINES_H_
