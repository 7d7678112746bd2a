// The page's entry points into the library, exported from the WebAssembly
// module as plain C functions. An expression text is handled as either
// program handles its one argument: the reports come from the library's line
// reports, which the programs use too, so the page shows exactly what
// `symdiff` and `test` print. Like the Python module, the page installs no
// math-fault hook: without one, a failing math call throws "Math exception"
// from the library itself, the text that the programs' hook gives.
// Besides the reports, the page plots the expression and its derivative,
// evaluated at evenly spaced points.
//
// Texts go in as NUL-terminated UTF-8 and come out as a pointer and a length
// into memory that the module owns until the next call of the same function.
// Nothing here is safe to call from two threads at once.
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "expr_node.h"
#include "line_report.h"
#include "point_evaluator.h"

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

// The expression and its derivative from the last symdiff_plot call, read
// for evaluation at many points; either is null when it could not be built.
std::unique_ptr<Curve> function;
std::unique_ptr<Curve> derivative;

// The samples from the last symdiff_sample call.
std::vector<double> xs;
std::vector<double> function_values;
std::vector<double> derivative_values;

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
// as `test` reads it, and its derivative as `symdiff` builds it. Returns 1
// for the expression plus 2 for the derivative where they could be built;
// 0 for a line either program rejects.
SYMDIFF_EXPORT int symdiff_plot(const char* line) {
  derivative.reset();
  function.reset();
  if (expr_internal::IsTooLong(line)) {
    return 0;
  }
  try {
    const Tree tree(new ExprNode(expr_internal::SkipToRightHandSide(line)));
    function = std::make_unique<Curve>(*tree);
    const Tree slope(tree->Differentiate());
    derivative = std::make_unique<Curve>(*slope);
  } catch (const XMathException&) {
    // What could be built is drawn: the expression alone, or nothing.
  } catch (const std::bad_alloc&) {
    // The same.
  }
  return (function != nullptr ? 1 : 0) + (derivative != nullptr ? 2 : 0);
}

// Evaluates both trees at `count` evenly spaced points from `from` to `to`,
// both included; a point where a tree is missing or fails is NaN. Returns the
// number of points, 0 when the memory for them runs out.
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
