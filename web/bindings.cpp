// The page's entry points into the library, exported from the WebAssembly
// module as plain C functions. An expression text is handled as either
// program handles its one argument: the reports come from the library's line
// reports, which the programs use too, so the page shows exactly what
// `symdiff` and `test` print. Like the Python module, the page installs no
// math-fault hook: without one, a failing math call throws "Math exception"
// from the library itself, the text that the programs' hook gives.
// Besides the reports, the page shows help for a line the parser refuses,
// typesets the expression and a derivative of order 1 to 3, and plots both,
// evaluated at evenly spaced points.
//
// Texts go in as NUL-terminated UTF-8 and come out as a pointer and a length
// into memory that the module owns until the next call of the same function.
// Nothing here is safe to call from two threads at once.
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "expr_node.h"
#include "latex.h"
#include "line_report.h"
#include "node_internal.h"
#include "point_evaluator.h"
#include "syntax_hints.h"
#include "tidy.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#define SYMDIFF_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define SYMDIFF_EXPORT extern "C"
#endif

namespace {

using expr_internal::LineReport;
using expr_internal::PointEvaluator;
using Tree = std::unique_ptr<ExprNode>;

// A tree read for evaluation at many points.
struct Curve {
  explicit Curve(const ExprNode& tree) : evaluator(tree) {}

  PointEvaluator evaluator;
};

// What the last report call wrote.
std::string report;

// The highest order of derivative that the plot offers.
constexpr int kMostOrder = 3;

// The expression, its derivatives below the chosen order, and the derivative
// of the chosen order from the last symdiff_plot call, read for evaluation at
// many points; a curve is null when its tree could not be built. A
// derivative has a value only where the expression and every lower
// derivative have one.
std::unique_ptr<Curve> function;
std::vector<std::unique_ptr<Curve>> lower_derivatives;
std::unique_ptr<Curve> derivative;

// The text of the derivative of the chosen order as the library prints it,
// or why it cannot be found, from the last symdiff_plot call.
std::string derivative_text;

// The LaTeX of the expression and of the derivative of the chosen order from
// the last symdiff_plot call; empty when there is no tree.
std::string function_latex;
std::string derivative_latex;

// The tidy texts (tidy.h) of the same two trees, for people: the page shows
// them, with the library's text a click away; empty when there is no tree.
std::string function_tidy;
std::string derivative_tidy;

// The help for the line of the last symdiff_plot call when the parser
// refused it.
SyntaxHelp help;

// The length of the text that the last text function returned.
int text_length = 0;

// The samples from the last symdiff_sample call.
std::vector<double> xs;
std::vector<double> function_values;
std::vector<double> derivative_values;
// The values of a lower derivative, where the derivative has none.
std::vector<double> lower_values;

// Writes the report for `line` as the program with `handle` writes it for its
// argument: a text over kMaxLineLength characters is rejected whole. Running
// out of memory gives the program's message on standard error instead.
void Report(const char* line, LineReport handle, const char* program_name) {
  report.clear();
  try {
    expr_internal::ReportText(handle, line, report);
  } catch (const std::bad_alloc&) {
    report = program_name;
    report += ": out of memory\n";
  }
}

// The values of the curve at xs, NaN where it cannot be computed or is not
// finite, so that the plot leaves a gap there.
void PlotValues(const Curve* curve, std::vector<double>& values) {
  if (curve != nullptr) {
    curve->evaluator.Evaluate(xs.data(), xs.size(), values.data(), nullptr);
  }
  for (double& value : values) {
    if (curve == nullptr || !std::isfinite(value)) {
      value = std::numeric_limits<double>::quiet_NaN();
    }
  }
}

}  // namespace

// symdiff's output for `line`: "<Derivative> TEXT\n" or an error report.
SYMDIFF_EXPORT const char* symdiff_report_derivative(const char* line) {
  Report(line, expr_internal::ReportDerivative, "symdiff");
  return report.c_str();
}

// test's output for `line`: "=VALUE\n" or an error report.
SYMDIFF_EXPORT const char* symdiff_report_value(const char* line) {
  Report(line, expr_internal::ReportValue, "test");
  return report.c_str();
}

// The length of the last report, in bytes.
SYMDIFF_EXPORT int symdiff_report_length() {
  return static_cast<int>(report.size());
}

// Builds the trees that symdiff_sample evaluates: the expression of `line`
// as `test` reads it, and its derivative of order `order` (1 to kMostOrder)
// as `symdiff` builds the first one: each is the derivative of the one
// before, simplified. Returns 1 for the expression plus 2 for the derivative
// where they could be built; 0 for a line either program rejects.
SYMDIFF_EXPORT int symdiff_plot(const char* line, int order) {
  derivative.reset();
  lower_derivatives.clear();
  function.reset();
  derivative_text.clear();
  function_latex.clear();
  derivative_latex.clear();
  function_tidy.clear();
  derivative_tidy.clear();
  help = SyntaxHelp();
  if (expr_internal::IsTooLong(line) || order < 1 || order > kMostOrder) {
    return 0;
  }
  try {
    Tree tree;
    try {
      tree.reset(new ExprNode(expr_internal::SkipToRightHandSide(line)));
    } catch (const XMathException& error) {
      help = HelpForLine(line, error.message);
      throw;
    }
    function = std::make_unique<Curve>(*tree);
    function_latex = LatexOf(*tree);
    function_tidy = TidyOf(*tree);
    for (int n = 1; n <= order; ++n) {
      Tree slope;
      try {
        slope.reset(tree->Differentiate());
      } catch (const XMathException& error) {
        derivative_text = expr_internal::kNoDerivativePrefix;
        derivative_text += error.message;
        throw;
      }
      if (n < order) {
        lower_derivatives.push_back(std::make_unique<Curve>(*slope));
      } else {
        char text[expr_internal::kDerivativeTextSize];
        derivative_text = PrintCut(*slope, text, sizeof(text));
        derivative_latex = LatexOf(*slope);
        derivative_tidy = TidyOf(*slope);
        derivative = std::make_unique<Curve>(*slope);
      }
      tree = std::move(slope);
    }
  } catch (const XMathException&) {
    // What could be built is drawn: the expression alone, or nothing.
    lower_derivatives.clear();
  } catch (const std::bad_alloc&) {
    // The same.
    lower_derivatives.clear();
    derivative_text.clear();
    function_latex.clear();
    derivative_latex.clear();
    function_tidy.clear();
    derivative_tidy.clear();
    help = SyntaxHelp();
  }
  return (function != nullptr ? 1 : 0) + (derivative != nullptr ? 2 : 0);
}

// The text of the derivative from the last symdiff_plot call: the library's
// text of the tree, or "Derivative cannot be found. " and the message; its
// length comes from symdiff_text_length.
SYMDIFF_EXPORT const char* symdiff_derivative_text() {
  text_length = static_cast<int>(derivative_text.size());
  return derivative_text.c_str();
}

// The length in bytes of the text that the last call of a text function
// above returned.
SYMDIFF_EXPORT int symdiff_text_length() { return text_length; }

// The LaTeX of the expression (`which` 0) or of the derivative (1) from the
// last symdiff_plot call, empty where there is no tree; its length comes
// from symdiff_text_length.
SYMDIFF_EXPORT const char* symdiff_latex(int which) {
  const std::string& text = which == 0 ? function_latex : derivative_latex;
  text_length = static_cast<int>(text.size());
  return text.c_str();
}

// The tidy text of the expression (`which` 0) or of the derivative (1) from
// the last symdiff_plot call, empty where there is no tree; its length comes
// from symdiff_text_length.
SYMDIFF_EXPORT const char* symdiff_tidy(int which) {
  const std::string& text = which == 0 ? function_tidy : derivative_tidy;
  text_length = static_cast<int>(text.size());
  return text.c_str();
}

// The help for the line of the last symdiff_plot call when the parser
// refused it: the hint (empty when there is nothing to say; its length from
// symdiff_text_length), and the byte range in the line that it is about, or
// -1 for the hint's position when it is about the whole text.
SYMDIFF_EXPORT const char* symdiff_hint() {
  text_length = static_cast<int>(help.hint.size());
  return help.hint.c_str();
}
SYMDIFF_EXPORT int symdiff_hint_position() {
  return help.has_position ? static_cast<int>(help.position) : -1;
}
SYMDIFF_EXPORT int symdiff_hint_length() {
  return static_cast<int>(help.length);
}

// The table of foreign spellings that the hints know, entry by entry, for
// the page's test: the spelling (`part` 0), what to write instead (1), the
// example line (2), as texts whose length comes from symdiff_text_length,
// and where the example's caret goes. `index` is below
// symdiff_spelling_count().
SYMDIFF_EXPORT int symdiff_spelling_count() {
  return static_cast<int>(ForeignSpellings().size());
}
SYMDIFF_EXPORT const char* symdiff_spelling(int index, int part) {
  const ForeignSpelling& entry =
      ForeignSpellings()[static_cast<std::size_t>(index)];
  const char* text = part == 0   ? entry.written
                     : part == 1 ? entry.instead
                                 : entry.example;
  text_length = static_cast<int>(std::strlen(text));
  return text;
}
SYMDIFF_EXPORT int symdiff_spelling_position(int index) {
  return static_cast<int>(
      ForeignSpellings()[static_cast<std::size_t>(index)].example_position);
}

// Evaluates the expression and the derivative at `count` evenly spaced
// points from `from` to `to`, both included; a point where a tree is missing
// or fails is NaN, and so is the derivative where the expression or a lower
// derivative is. Returns the number of points, 0 when the memory for them
// runs out.
SYMDIFF_EXPORT int symdiff_sample(double from, double to, int count) {
  try {
    const std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
    xs.resize(size);
    function_values.resize(size);
    derivative_values.resize(size);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  for (int i = 0; i < count; ++i) {
    const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
    const double x = i == count - 1 ? to : from + (to - from) * t;
    const auto index = static_cast<std::size_t>(i);
    xs[index] = x;
  }
  try {
    PlotValues(function.get(), function_values);
    PlotValues(derivative.get(), derivative_values);
    // The derivative only where the expression and every lower derivative
    // have a value.
    lower_values.resize(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
      if (std::isnan(function_values[i])) {
        derivative_values[i] = function_values[i];
      }
    }
    for (const auto& curve : lower_derivatives) {
      PlotValues(curve.get(), lower_values);
      for (std::size_t i = 0; i < xs.size(); ++i) {
        if (std::isnan(lower_values[i])) {
          derivative_values[i] = lower_values[i];
        }
      }
    }
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return count > 0 ? count : 0;
}

// The arrays that the last symdiff_sample call filled.
SYMDIFF_EXPORT const double* symdiff_sample_x() { return xs.data(); }
SYMDIFF_EXPORT const double* symdiff_sample_function() {
  return function_values.data();
}
SYMDIFF_EXPORT const double* symdiff_sample_derivative() {
  return derivative_values.data();
}
