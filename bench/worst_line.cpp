// worst_line: a search for the slowest line of at most 255 characters for
// symdiff, inside one process. Candidates are random expression trees and
// mutations of the slowest lines found so far (a subtree replaced, wrapped in
// a function, joined with another subtree of the line, an operator or a
// number changed); a mutation that is slower joins the pool of the slowest.
//
//   worst_line [--seconds S] [--seed N] [--top K] [--start FILE]
//   worst_line --measure < lines
//
// With --start, the pool begins with the lines of FILE (one a line, or this
// tool's output: the cost, a tab, the line; '#' begins a comment line), so
// that the search goes on from known slow lines, such as those of
// bench/worst_cases.sh.
//
// The cost of a line is the CPU time of this thread for what symdiff does
// with it (the line loop's handler), from a fresh engine, so that nothing an
// earlier line left behind helps it: the fastest of three runs, in
// milliseconds. The search runs for S seconds of CPU time (default 60) and
// prints the K slowest lines (default 10), one a line: the cost (the fastest
// of five runs), a tab, the line. With --measure it searches nothing and
// prints the cost of each input line instead.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "expr_node.h"
#include "line_report.h"
#include "program.h"

namespace {

constexpr std::size_t kMaxLength = 255;

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) +
         static_cast<double>(now.tv_nsec) * 1e-9;
}

double RunOnce(const std::string& line) {
  std::string report;
  report.reserve(2048);
  expr_internal::ForgetEarlierLines();
  const double start = ThreadSeconds();
  expr_internal::ReportDerivative(line.c_str(), report);
  return (ThreadSeconds() - start) * 1e3;
}

double Cost(const std::string& line, int runs) {
  double best = 1e300;
  for (int k = 0; k < runs; ++k) {
    best = std::min(best, RunOnce(line));
  }
  return best;
}

// An expression tree of the candidates: a leaf text, a call, or an operator.
struct Tree {
  enum Kind { kLeaf, kCall, kBinary } kind = kLeaf;
  std::string text;  // leaf text, function name or operator symbol
  std::unique_ptr<Tree> left;
  std::unique_ptr<Tree> right;

  std::unique_ptr<Tree> Clone() const {
    auto copy = std::make_unique<Tree>();
    copy->kind = kind;
    copy->text = text;
    copy->left = left ? left->Clone() : nullptr;
    copy->right = right ? right->Clone() : nullptr;
    return copy;
  }
};

int Precedence(const std::string& symbol) {
  return symbol == "^" ? 3 : symbol == "*" || symbol == "/" ? 2 : 1;
}

void Print(const Tree& tree, std::string& out) {
  switch (tree.kind) {
    case Tree::kLeaf:
      out += tree.text;
      return;
    case Tree::kCall:
      out += tree.text;
      out += '(';
      Print(*tree.left, out);
      out += ')';
      return;
    case Tree::kBinary:
      for (const Tree* side : {tree.left.get(), tree.right.get()}) {
        // As few parentheses as the grammar allows, so that more fits.
        const bool right = side == tree.right.get();
        const int outer = Precedence(tree.text);
        // Every operator groups to the left, a^b^c too.
        const bool wrap = side->kind == Tree::kBinary &&
                          (Precedence(side->text) < outer ||
                           (right && Precedence(side->text) == outer));
        if (wrap) {
          out += '(';
        }
        Print(*side, out);
        if (wrap) {
          out += ')';
        }
        if (!right) {
          out += tree.text;
        }
      }
      return;
  }
}

std::string Text(const Tree& tree) {
  std::string out;
  Print(tree, out);
  return out;
}

// Reads a line into a tree: numbers, names, calls, + - * / ^ (all grouping
// to the left) and parentheses. A group that does not read as an operand,
// such as a sign "(-x)" or "()", stays a leaf of its own text, so that the
// tree prints the line as it was written, up to parentheses that change
// nothing.
class Reader {
 public:
  explicit Reader(std::string text) : text_(std::move(text)) {}

  // The tree, or null where the text is not a whole expression.
  std::unique_ptr<Tree> Read() {
    std::unique_ptr<Tree> tree = Chain(1);
    return pos_ == text_.size() ? std::move(tree) : nullptr;
  }

 private:
  static const char* Operators(int level) {
    return level == 1 ? "+-" : level == 2 ? "*/" : "^";
  }

  // The operands joined by the operators of one level, to the left.
  std::unique_ptr<Tree> Chain(int level) {
    std::unique_ptr<Tree> left = level == 3 ? Operand() : Chain(level + 1);
    while (left && pos_ < text_.size() &&
           std::strchr(Operators(level), text_[pos_]) != nullptr) {
      auto join = std::make_unique<Tree>();
      join->kind = Tree::kBinary;
      join->text = std::string(1, text_[pos_++]);
      join->left = std::move(left);
      join->right = level == 3 ? Operand() : Chain(level + 1);
      if (!join->right) {
        return nullptr;
      }
      left = std::move(join);
    }
    return left;
  }

  std::unique_ptr<Tree> Operand() {
    if (pos_ >= text_.size()) {
      return nullptr;
    }
    auto tree = std::make_unique<Tree>();
    const std::size_t start = pos_;
    const char c = text_[pos_];
    if (c == '(') {
      std::string inner;
      if (!Group(inner)) {
        return nullptr;
      }
      std::unique_ptr<Tree> read = Reader(inner).Read();
      if (read) {
        return read;
      }
      tree->text = text_.substr(start, pos_ - start);
      return tree;
    }
    if (std::isalpha(static_cast<unsigned char>(c))) {
      while (pos_ < text_.size() &&
             std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
        ++pos_;
      }
      tree->text = text_.substr(start, pos_ - start);
      if (pos_ < text_.size() && text_[pos_] == '(') {
        std::string inner;
        if (!Group(inner)) {
          return nullptr;
        }
        tree->kind = Tree::kCall;
        tree->left = Reader(inner).Read();
        if (!tree->left) {
          tree->left = std::make_unique<Tree>();
          tree->left->text = inner;
        }
      }
      return tree;
    }
    while (pos_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[pos_])) ||
            text_[pos_] == '.')) {
      ++pos_;
    }
    if (pos_ == start) {
      return nullptr;
    }
    tree->text = text_.substr(start, pos_ - start);
    return tree;
  }

  // The text inside the parentheses that begin at pos_; false if they are
  // not closed.
  bool Group(std::string& inner) {
    int depth = 0;
    const std::size_t start = pos_;
    do {
      depth += text_[pos_] == '(' ? 1 : text_[pos_] == ')' ? -1 : 0;
      ++pos_;
    } while (depth > 0 && pos_ < text_.size());
    if (depth != 0) {
      return false;
    }
    inner = text_.substr(start + 1, pos_ - start - 2);
    return true;
  }

  std::string text_;
  std::size_t pos_ = 0;
};

class Search {
 public:
  explicit Search(unsigned seed) : random_(seed) {}

  std::unique_ptr<Tree> RandomTree(int depth) {
    auto tree = std::make_unique<Tree>();
    const std::size_t pick = Pick(10);
    if (depth <= 0 || pick < 3) {
      static const char* const kLeaves[] = {
          "x", "x", "x", "x", "2", "3", "1", "0", "0.5", "e", "pi", "10", "7"};
      tree->text = kLeaves[Pick(std::size(kLeaves))];
      return tree;
    }
    if (pick < 5) {
      tree->kind = Tree::kCall;
      tree->text = kFunctionNames[1 + Pick(std::size(kFunctionNames) - 1)];
      tree->left = RandomTree(depth - 1);
      return tree;
    }
    static const char* const kOperators[] = {"+", "-", "*", "/", "^"};
    tree->kind = Tree::kBinary;
    tree->text = kOperators[Pick(std::size(kOperators))];
    tree->left = RandomTree(depth - 1);
    tree->right = RandomTree(depth - 1);
    return tree;
  }

  // A mutation of the tree, in place.
  void Mutate(std::unique_ptr<Tree>& root) {
    std::vector<std::unique_ptr<Tree>*> spots;
    Collect(root, spots);
    std::unique_ptr<Tree>& spot = *spots[Pick(spots.size())];
    if (Pick(8) == 0) {
      // A further term or factor of the whole line.
      static const char* const kOperators[] = {"+", "-", "*", "/"};
      auto join = std::make_unique<Tree>();
      join->kind = Tree::kBinary;
      join->text = kOperators[Pick(std::size(kOperators))];
      join->right = Pick(2) == 0 ? (*spots[Pick(spots.size())])->Clone()
                                 : RandomTree(PickInt(3));
      join->left = std::move(root);
      root = std::move(join);
      return;
    }
    switch (Pick(6)) {
      case 0:
        spot = RandomTree(1 + PickInt(3));
        break;
      case 1: {
        auto call = std::make_unique<Tree>();
        call->kind = Tree::kCall;
        call->text = kFunctionNames[1 + Pick(std::size(kFunctionNames) - 1)];
        call->left = std::move(spot);
        spot = std::move(call);
        break;
      }
      case 2:
      case 3: {
        // Joined with a copy of another part of the line, or a small tree.
        static const char* const kOperators[] = {"+", "-", "*", "/", "^"};
        auto join = std::make_unique<Tree>();
        join->kind = Tree::kBinary;
        join->text = kOperators[Pick(std::size(kOperators))];
        std::unique_ptr<Tree> other =
            Pick(2) == 0 ? (*spots[Pick(spots.size())])->Clone()
                         : RandomTree(1 + PickInt(2));
        if (Pick(2) == 0) {
          join->left = std::move(spot);
          join->right = std::move(other);
        } else {
          join->left = std::move(other);
          join->right = std::move(spot);
        }
        spot = std::move(join);
        break;
      }
      case 4:
        if (spot->kind == Tree::kBinary) {
          static const char* const kOperators[] = {"+", "-", "*", "/", "^"};
          spot->text = kOperators[Pick(std::size(kOperators))];
        } else if (spot->kind == Tree::kCall) {
          spot->text = kFunctionNames[1 + Pick(std::size(kFunctionNames) - 1)];
        } else {
          spot = RandomTree(0);
        }
        break;
      default:
        // The part replaced by its own operand, making the line shorter.
        if (spot->kind != Tree::kLeaf) {
          std::unique_ptr<Tree> kept = Pick(2) == 0 || !spot->right
                                           ? std::move(spot->left)
                                           : std::move(spot->right);
          spot = std::move(kept);
        }
        break;
    }
  }

  int PickInt(int n) {
    return static_cast<int>(Pick(static_cast<std::size_t>(n)));
  }
  std::size_t Pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

 private:
  static void Collect(std::unique_ptr<Tree>& tree,
                      std::vector<std::unique_ptr<Tree>*>& spots) {
    spots.push_back(&tree);
    if (tree->left) {
      Collect(tree->left, spots);
    }
    if (tree->right) {
      Collect(tree->right, spots);
    }
  }

  std::mt19937_64 random_;
};

// A line of the pool and the tree it was printed from.
struct Entry {
  double cost;
  std::string line;
  std::unique_ptr<Tree> tree;
};

}  // namespace

int main(int argc, char** argv) {
  double seconds = 60;
  unsigned seed = 1;
  std::size_t top = 10;
  bool measure = false;
  const char* start_file = nullptr;
  for (int k = 1; k < argc; ++k) {
    const bool has_value = k + 1 < argc;
    if (std::strcmp(argv[k], "--seconds") == 0 && has_value) {
      seconds = std::atof(argv[++k]);
    } else if (std::strcmp(argv[k], "--seed") == 0 && has_value) {
      seed = static_cast<unsigned>(std::atoi(argv[++k]));
    } else if (std::strcmp(argv[k], "--top") == 0 && has_value) {
      top = static_cast<std::size_t>(std::atoi(argv[++k]));
    } else if (std::strcmp(argv[k], "--start") == 0 && has_value) {
      start_file = argv[++k];
    } else if (std::strcmp(argv[k], "--measure") == 0) {
      measure = true;
    } else {
      std::fprintf(stderr,
                   "usage: worst_line [--seconds S] [--seed N] [--top K] "
                   "[--start FILE]\n"
                   "       worst_line --measure < lines\n");
      return 2;
    }
  }
  SetMathFaultHook(MathFaultHandler);
  if (measure) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof(buffer), stdin) != nullptr) {
      buffer[std::strcspn(buffer, "\n")] = '\0';
      std::printf("%.3f\t%s\n", Cost(buffer, 5), buffer);
    }
    return 0;
  }

  Search search(seed);
  std::vector<Entry> pool;  // the slowest lines, slowest first
  constexpr std::size_t kPool = 24;
  const auto offer = [&](std::unique_ptr<Tree> tree) {
    std::string line = Text(*tree);
    if (line.size() > kMaxLength) {
      return;
    }
    const double worst_kept = pool.size() < kPool ? 0 : pool.back().cost;
    double cost = Cost(line, 1);
    if (cost <= worst_kept) {
      return;
    }
    cost = Cost(line, 3);  // a closer look at a candidate
    if (cost <= worst_kept) {
      return;
    }
    for (const Entry& entry : pool) {
      if (entry.line == line) {
        return;
      }
    }
    pool.push_back({cost, std::move(line), std::move(tree)});
    std::sort(pool.begin(), pool.end(),
              [](const Entry& a, const Entry& b) { return a.cost > b.cost; });
    if (pool.size() > kPool) {
      pool.pop_back();
    }
  };

  if (start_file != nullptr) {
    std::ifstream file(start_file);
    if (!file) {
      std::fprintf(stderr, "worst_line: cannot read %s\n", start_file);
      return 1;
    }
    std::string line;
    while (std::getline(file, line)) {
      if (line.empty() || line[0] == '#') {
        continue;
      }
      const std::size_t tab = line.find('\t');
      if (tab != std::string::npos) {
        line.erase(0, tab + 1);
      }
      std::unique_ptr<Tree> tree = Reader(line).Read();
      if (!tree || Text(*tree).size() > kMaxLength) {
        std::fprintf(stderr, "worst_line: --start: not read: %s\n",
                     line.c_str());
        continue;
      }
      offer(std::move(tree));
    }
  }

  const double start = ThreadSeconds();
  std::size_t tried = 0;
  while (ThreadSeconds() - start < seconds) {
    ++tried;
    if (pool.size() < kPool / 2 || search.Pick(10) < 3) {
      offer(search.RandomTree(3 + search.PickInt(5)));
    } else {
      // Mutations favour the slowest lines.
      const std::size_t parent =
          std::min(search.Pick(pool.size()), search.Pick(pool.size()));
      std::unique_ptr<Tree> child = pool[parent].tree->Clone();
      const std::size_t steps = 1 + search.Pick(3);
      for (std::size_t s = 0; s < steps; ++s) {
        search.Mutate(child);
      }
      offer(std::move(child));
    }
  }
  std::fprintf(stderr, "worst_line: %zu candidates in %.0f s\n", tried,
               ThreadSeconds() - start);
  for (std::size_t k = 0; k < pool.size() && k < top; ++k) {
    std::printf("%.3f\t%s\n", Cost(pool[k].line, 5), pool[k].line.c_str());
  }
  return 0;
}
