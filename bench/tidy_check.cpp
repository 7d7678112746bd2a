// tidy_check: holds the tidy text of expressions to their plain text, line by
// line from standard input (a corpus from corpus_gen, say).
//
//   tidy_check [--orders N] [--points K] [--seed S] [--show M] [--print]
//              < lines
//
// Each line is parsed as the programs parse it; the tree and its derivatives
// up to order N (default 3) are each written both ways. For each pair it
// counts whether the tidy text is longer than the plain one, checks that the
// tidy text parses, and evaluates the tidy text with all digits (TidyOf's
// all_digits) at K random points (default 8) in [-4, 4]: where the tree has
// a value, so must the tidy text, and the two trees' values in long double
// must agree (test_values::WideAgree: within 1e-9 of the largest subtree
// value, with an allowance for values that x's last bit moves far); where the
// tree has no value, the tidy text may have one, and where the tree's value
// is rounding noise (its values in double and long double differ beyond
// 1e-6), or where the tidy text meets the end of double's range and the
// tree does not (exp(u)^2 underflows where exp(u)*exp(u) is 0; the two agree
// in long double), the tidy text may have none: such points are counted
// apart. The first
// M failures (default 10) are written to standard error. Prints the counts and
// exits 1 when a tidy text fails to parse or to match, or when the tidy text
// is longer in more than 5 % of the pairs. --print writes each pair, the
// plain text, a tab and the tidy text, on standard output.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "expr_node.h"
#include "line_report.h"
#include "tidy.h"
#include "wide_value.h"

namespace {

using Tree = std::unique_ptr<ExprNode>;

bool ValueAt(const ExprNode& tree, double x, double& value) {
  try {
    value = tree.Evaluate(x);
    return std::isfinite(value);
  } catch (const XMathException&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int orders = 3;
  int points = 8;
  unsigned seed = 1;
  long show = 10;
  bool print = false;
  for (int i = 1; i < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--print") {
      print = true;
      --i;
      continue;
    }
    if (i + 1 == argc) {
      std::fprintf(stderr, "tidy_check: %s needs a value\n", argv[i]);
      return 2;
    }
    const long value = std::strtol(argv[i + 1], nullptr, 10);
    if (option == "--orders") {
      orders = static_cast<int>(value);
    } else if (option == "--points") {
      points = static_cast<int>(value);
    } else if (option == "--seed") {
      seed = static_cast<unsigned>(value);
    } else if (option == "--show") {
      show = value;
    } else {
      std::fprintf(stderr, "tidy_check: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> point(-4.0, 4.0);
  long lines = 0;
  long pairs = 0;
  long longer = 0;
  long shorter = 0;
  long plain_chars = 0;
  long tidy_chars = 0;
  long checked_points = 0;
  long failures = 0;
  long noise = 0;
  long range = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    Tree tree;
    try {
      if (expr_internal::IsTooLong(line.c_str())) {
        continue;
      }
      tree.reset(
          new ExprNode(expr_internal::SkipToRightHandSide(line.c_str())));
    } catch (const XMathException&) {
      continue;
    }
    ++lines;
    for (int order = 0; order <= orders && tree != nullptr; ++order) {
      std::string plain;
      std::string tidy;
      try {
        plain = WholeTextOf(*tree);
        tidy = TidyOf(*tree);
      } catch (const XMathException&) {
        break;
      }
      ++pairs;
      if (print) {
        std::printf("%s\t%s\n", plain.c_str(), tidy.c_str());
      }
      plain_chars += static_cast<long>(plain.size());
      tidy_chars += static_cast<long>(tidy.size());
      longer += tidy.size() > plain.size() ? 1 : 0;
      shorter += tidy.size() < plain.size() ? 1 : 0;
      // The tidy text must read back where the plain one does (a tree with
      // a NaN in it has neither); its value is held to the tree's through
      // the tidy text with all digits, since the printed texts round
      // numbers to six decimals, each in other places.
      bool plain_reads = plain.size() <= kMaxTextLength;
      if (plain_reads) {
        try {
          const Tree back(new ExprNode(plain.c_str()));
        } catch (const XMathException&) {
          plain_reads = false;
        }
      }
      if (!plain_reads) {
        if (order < orders) {
          try {
            tree.reset(tree->Differentiate());
          } catch (const XMathException&) {
            tree.reset();
          }
        }
        continue;
      }
      if (tidy.size() <= kMaxTextLength) {
        try {
          const Tree printed(new ExprNode(tidy.c_str()));
        } catch (const XMathException& error) {
          if (failures++ < show) {
            std::fprintf(stderr, "no parse (%s): %s\n  plain %s\n  tidy  %s\n",
                         error.message, line.c_str(), plain.c_str(),
                         tidy.c_str());
          }
        }
      }
      std::string exact_text;
      try {
        exact_text = TidyOf(*tree, true);
      } catch (const XMathException&) {
      }
      Tree exact_tree;
      if (exact_text.size() <= kMaxTextLength) {
        try {
          exact_tree.reset(new ExprNode(exact_text.c_str()));
        } catch (const XMathException& error) {
          if (failures++ < show) {
            std::fprintf(stderr, "no parse (%s): %s\n  all digits %s\n",
                         error.message, line.c_str(), exact_text.c_str());
          }
        }
      }
      // A tree with an infinity in it has its Print text as its tidy text.
      if (exact_tree != nullptr && !test_values::HasNumberWithoutText(*tree)) {
        for (int k = 0; k < points; ++k) {
          const double x = point(random);
          double a = 0;
          double b = 0;
          if (!ValueAt(*tree, x, a)) {
            continue;
          }
          ++checked_points;
          const bool has_value = ValueAt(*exact_tree, x, b);
          if (has_value && test_values::WideAgree(*tree, *exact_tree, x)) {
            continue;
          }
          // Where the tree's value is rounding noise (x+6-(6+x) is 0 in the
          // tidy text, and a few units in the last place in the tree), its
          // value in double and in long double differ in the first digits.
          const long double wide = test_values::WideValue(*tree, x);
          const bool noisy = !std::isfinite(wide) ||
                             !(std::fabs(wide - a) <=
                               1e-6L * std::fmax(1.0L, std::fabs(wide)));
          if (!has_value && noisy) {
            ++noise;
            continue;
          }
          // Where the tidy text meets the end of the range of double that
          // the tree does not (exp(u)^2 underflows, and the math call fails,
          // where exp(u)*exp(u) is 0), both agree in long double.
          const long double wide_tidy = test_values::WideValue(*exact_tree, x);
          if (!has_value && std::isfinite(wide_tidy) &&
              std::fabs(wide - wide_tidy) <=
                  1e-9L * std::fmax(1.0L, std::fabs(wide))) {
            ++range;
            continue;
          }
          if (failures++ < show) {
            std::fprintf(stderr,
                         "x=%.17g: tree %.17g tidy %.17g%s: %s\n  plain "
                         "%s\n  tidy  %s\n",
                         x, a, b, has_value ? "" : " (no value)", line.c_str(),
                         plain.c_str(), exact_text.c_str());
          }
          break;
        }
      }
      if (order < orders) {
        try {
          tree.reset(tree->Differentiate());
        } catch (const XMathException&) {
          tree.reset();
        }
      }
    }
  }
  const double longer_share = pairs == 0 ? 0.0
                                         : 100.0 * static_cast<double>(longer) /
                                               static_cast<double>(pairs);
  std::printf(
      "lines %ld, texts %ld (orders 0..%d): tidy longer %ld (%.2f %%), "
      "shorter %ld; characters plain %ld, tidy %ld; points checked %ld, "
      "failures %ld; no value where the tree's is rounding noise %ld, "
      "or at the end of double's range %ld\n",
      lines, pairs, orders, longer, longer_share, shorter, plain_chars,
      tidy_chars, checked_points, failures, noise, range);
  return failures == 0 && longer_share <= 5.0 ? 0 : 1;
}
