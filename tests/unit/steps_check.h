// The check of a derivation's working against the library: the steps join
// up, end at the derivative the program prints, and each step keeps the
// value of the derivative it rewrites, which is found numerically from the
// working's text at chosen points. Shared by the unit tests and by the tool
// that runs it over a corpus (bench/steps_check.cpp).
#ifndef SYMDIFF_TESTS_UNIT_STEPS_CHECK_H_
#define SYMDIFF_TESTS_UNIT_STEPS_CHECK_H_

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "expr_node.h"
#include "line_report.h"
#include "steps.h"

namespace steps_check {

// The value of `text` at x, or nothing where it fails.
inline std::optional<double> ValueOf(const std::string& text, double x) {
  try {
    const ExprNode tree(text.c_str());
    const double value = tree.Evaluate(x);
    if (std::isfinite(value)) {
      return value;
    }
  } catch (const XMathException&) {
  }
  return std::nullopt;
}

// The number as the parser reads it: fixed decimals, a negative one as a
// subtraction from 0. Nothing for a number the check does not trust to
// survive the round trip.
inline std::optional<std::string> NumberText(double value) {
  const double size = std::fabs(value);
  if (size > 1e12 || (size < 1e-6 && size != 0)) {
    return std::nullopt;
  }
  char text[64];
  std::snprintf(text, sizeof(text), "%.15f", size);
  return std::string(value < 0 ? "(0-" : "(") + text + ")";
}

// The derivative of `text` at x from central differences, when two step
// widths agree on it; nothing where the text is not smooth enough there.
inline std::optional<double> SlopeOf(const std::string& text, double x) {
  const auto slope = [&](double h) -> std::optional<double> {
    const auto above = ValueOf(text, x + h);
    const auto below = ValueOf(text, x - h);
    if (!above || !below) {
      return std::nullopt;
    }
    const double value = (*above - *below) / (2 * h);
    // The rounding of large values over a small step: a slope that it
    // blurs is not trusted.
    const double noise =
        (std::fabs(*above) + std::fabs(*below)) * 2.3e-16 / (2 * h);
    if (noise > 1e-8 * std::fmax(1.0, std::fabs(value))) {
      return std::nullopt;
    }
    return value;
  };
  const double h = 1e-4 * std::fmax(1.0, std::fabs(x));
  const auto wide = slope(h);
  const auto narrow = slope(h / 4);
  if (!wide || !narrow ||
      std::fabs(*wide - *narrow) > 1e-6 * std::fmax(1.0, std::fabs(*narrow))) {
    return std::nullopt;
  }
  return *narrow;
}

// The value at x of a working, each d/dx(u) in it read as the slope of u at
// x. Nothing where a part cannot be evaluated or differentiated there.
inline std::optional<double> WorkingValue(const std::string& working,
                                          double x) {
  static constexpr char kMark[] = "d/dx(";
  std::string text;
  std::size_t at = 0;
  for (;;) {
    const std::size_t mark = working.find(kMark, at);
    if (mark == std::string::npos) {
      break;
    }
    text.append(working, at, mark - at);
    std::size_t end = mark + sizeof(kMark) - 1;
    for (int open = 1; open > 0; ++end) {
      open += working[end] == '(' ? 1 : working[end] == ')' ? -1 : 0;
    }
    const std::size_t start = mark + sizeof(kMark) - 1;
    const auto slope = SlopeOf(working.substr(start, end - 1 - start), x);
    const auto number = slope ? NumberText(*slope) : std::nullopt;
    if (!number) {
      return std::nullopt;
    }
    text += *number;
    at = end;
  }
  text.append(working, at);
  if (text.size() > kMaxTextLength) {
    return std::nullopt;
  }
  return ValueOf(text, x);
}

// Whether the tree's text, read back, has the tree's value at x: the text
// writes six decimals, so that a number such as 0.0000005 is not carried
// by it, and the working's texts then cannot be checked at that point.
inline bool TextKeepsTheTree(const ExprNode& tree, const char* text, double x) {
  double value = 0;
  try {
    value = tree.Evaluate(x);
  } catch (const XMathException&) {
    return false;
  }
  const auto read = ValueOf(text, x);
  return read &&
         std::fabs(*read - value) <= 1e-6 * std::fmax(1.0, std::fabs(value));
}

struct Outcome {
  std::vector<std::string> faults;  // empty when the working is sound
  std::size_t compared = 0;         // steps compared at a point
};

// Checks the working of `line`, which the program differentiates, at the
// points `xs`.
inline Outcome Check(const std::string& line, const std::vector<double>& xs) {
  Outcome outcome;
  const auto fault = [&](const std::string& what) {
    outcome.faults.push_back(line + ": " + what);
  };
  std::string printed;
  if (expr_internal::DerivativeOf(line.c_str(), printed).Failed()) {
    return outcome;
  }
  const ExprNode tree(expr_internal::SkipToRightHandSide(line.c_str()));
  std::vector<symdiff::DerivationStep> steps;
  try {
    steps = symdiff::DerivationSteps(tree);
  } catch (const std::exception& error) {
    fault(std::string("no steps: ") + error.what());
    return outcome;
  }
  if (steps.empty()) {
    fault("no steps");
    return outcome;
  }
  char buffer[expr_internal::kDerivativeTextSize] = "";
  tree.Print(buffer, sizeof(buffer));
  if (steps.front().before != "d/dx(" + std::string(buffer) + ")") {
    fault("first step starts at " + steps.front().before);
  }
  // A derivative too long for the program's buffer is printed cut, with
  // "..." at its end; the working has the whole of it.
  const std::size_t cut = sizeof("...") - 1;
  const bool was_cut = printed.size() >= cut &&
                       printed.compare(printed.size() - cut, cut, "...") == 0;
  if (was_cut ? steps.back().after.compare(0, printed.size() - cut, printed, 0,
                                           printed.size() - cut) != 0
              : steps.back().after != printed) {
    fault("last step ends at " + steps.back().after + ", not " + printed);
  }
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const symdiff::DerivationStep& step = steps[k];
    if (k > 0 && step.before != steps[k - 1].after) {
      fault("step " + std::to_string(k) +
            " does not start where the last ended");
    }
    if (step.rule.empty() || step.part.empty() || step.after_latex.empty()) {
      fault("step " + std::to_string(k) + " lacks a field");
    }
    for (const double x : xs) {
      if (!TextKeepsTheTree(tree, buffer, x)) {
        continue;
      }
      const auto before = WorkingValue(step.before, x);
      const auto after = before ? WorkingValue(step.after, x) : std::nullopt;
      if (!after) {
        continue;
      }
      ++outcome.compared;
      const double scale =
          std::fmax(1.0, std::fmax(std::fabs(*before), std::fabs(*after)));
      if (std::fabs(*before - *after) > 1e-4 * scale) {
        char values[96];
        std::snprintf(values, sizeof(values),
                      " at x=%g: %.9g before, %.9g after", x, *before, *after);
        fault("step " + std::to_string(k) + " (" + step.rule + ")" + values);
      }
    }
  }
  return outcome;
}

}  // namespace steps_check

#endif  // SYMDIFF_TESTS_UNIT_STEPS_CHECK_H_
