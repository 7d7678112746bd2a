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
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "expr_node.h"
#include "latex.h"
#include "line_report.h"
#include "node_internal.h"
#include "point_evaluator.h"
#include "steps.h"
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

// The last JSON text that symdiff_steps, symdiff_point or symdiff_zeros
// wrote.
std::string json;

// JSON writing: a string with its escapes, a number (null where it is not
// finite, as JSON has no infinities).
void AppendJsonString(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
  std::snprintf(text, sizeof(text), "%.17g", value);
  out += text;
}

// The most text of the working that the page is given: a long derivation's
// later steps are left out past it.
constexpr std::size_t kMostStepsText = std::size_t{4} << 20;

// The curves of the last symdiff_plot call by order: f, f', ... up to the
// chosen order; null where one could not be built.
std::vector<const Curve*> CurvesByOrder() {
  std::vector<const Curve*> curves = {function.get()};
  for (const auto& curve : lower_derivatives) {
    curves.push_back(curve.get());
  }
  if (function != nullptr) {
    curves.push_back(derivative.get());
  }
  return curves;
}

// The zeros of `curve` between the samples xs, whose values are `values`:
// where the sign changes between two neighbours, bisected to the last bit
// that the doubles give; a sign change across a pole or a gap, where the
// value does not go to 0, is none.
std::vector<double> ZerosOf(const Curve& curve,
                            const std::vector<double>& values) {
  PointEvaluator::Workspace room = curve.evaluator.MakeWorkspace();
  const auto value_at = [&](double x, double& value) {
    return curve.evaluator.TryValueAt(x, room, value) && std::isfinite(value);
  };
  constexpr std::size_t kMostZeros = 200;
  std::vector<double> zeros;
  for (std::size_t i = 0; i < xs.size() && zeros.size() < kMostZeros; ++i) {
    const double a = values[i];
    if (a == 0) {
      zeros.push_back(xs[i]);
      continue;
    }
    const double b = i + 1 < xs.size() ? values[i + 1] : 0.0;
    if (i + 1 == xs.size() || std::isnan(a) || std::isnan(b) || b == 0 ||
        (a < 0) == (b < 0)) {
      continue;
    }
    double low = xs[i];
    double high = xs[i + 1];
    bool sound = true;
    for (int step = 0; step < 200; ++step) {
      const double middle = low + (high - low) / 2;
      if (middle <= low || middle >= high) {
        break;
      }
      double value = 0;
      if (!value_at(middle, value)) {
        sound = false;  // a gap inside: no zero to claim
        break;
      }
      if (value == 0) {
        low = high = middle;
        break;
      }
      ((value < 0) == (a < 0) ? low : high) = middle;
    }
    double at_zero = 0;
    const double x = low + (high - low) / 2;
    if (sound && value_at(x, at_zero) &&
        std::fabs(at_zero) <=
            1e-6 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)))) {
      zeros.push_back(x);
    }
  }
  return zeros;
}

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

// The rewrite that the hint proposes: the text that replaces the bytes
// from symdiff_fix_position (-1 when the hint proposes none) on, as many
// as symdiff_fix_length; its length comes from symdiff_text_length.
SYMDIFF_EXPORT const char* symdiff_fix() {
  text_length = static_cast<int>(help.fix.size());
  return help.fix.c_str();
}
SYMDIFF_EXPORT int symdiff_fix_position() {
  return help.has_fix ? static_cast<int>(help.fix_position) : -1;
}
SYMDIFF_EXPORT int symdiff_fix_length() {
  return static_cast<int>(help.fix_length);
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

// The working of the first derivative of `line`'s expression as JSON:
// {"steps":[{"rule","part","partLatex","before","after","beforeLatex",
// "afterLatex","depth"}...],"complete":true|false} or {"error":"..."} when
// the expression has no derivative; length from symdiff_text_length.
SYMDIFF_EXPORT const char* symdiff_steps(const char* line) {
  json.clear();
  try {
    if (expr_internal::IsTooLong(line)) {
      throw XMathException(expr_internal::kLineTooLongMessage);
    }
    const Tree tree(new ExprNode(expr_internal::SkipToRightHandSide(line)));
    const std::vector<symdiff::DerivationStep> steps =
        symdiff::DerivationSteps(*tree);
    json = "{\"steps\":[";
    bool complete = true;
    for (std::size_t k = 0; k < steps.size(); ++k) {
      const symdiff::DerivationStep& step = steps[k];
      if (json.size() > kMostStepsText) {
        complete = false;
        break;
      }
      json += k == 0 ? "{" : ",{";
      const std::pair<const char*, const std::string*> fields[] = {
          {"rule", &step.rule},
          {"part", &step.part},
          {"partLatex", &step.part_latex},
          {"before", &step.before},
          {"after", &step.after},
          {"beforeLatex", &step.before_latex},
          {"afterLatex", &step.after_latex}};
      for (const auto& [name, text] : fields) {
        json += '"';
        json += name;
        json += "\":";
        AppendJsonString(json, *text);
        json += ',';
      }
      json += "\"depth\":";
      json += std::to_string(step.depth);
      json += '}';
    }
    json += complete ? "],\"complete\":true}" : "],\"complete\":false}";
  } catch (const XMathException& error) {
    json = "{\"error\":";
    AppendJsonString(json, error.message);
    json += "}";
  } catch (const std::bad_alloc&) {
    json = "{\"error\":\"out of memory\"}";
  }
  text_length = static_cast<int>(json.size());
  return json.c_str();
}

// The values at `a` of the expression and its derivatives up to the order
// of the last symdiff_plot call, as JSON: [{"value":v} or {"fault":"the
// library's message"}...], f first; an entry is null where the tree could
// not be built. Length from symdiff_text_length.
SYMDIFF_EXPORT const char* symdiff_point(double a) {
  json.assign(1, '[');
  try {
    bool first = true;
    for (const Curve* curve : CurvesByOrder()) {
      json += first ? "" : ",";
      first = false;
      if (curve == nullptr) {
        json += "null";
        continue;
      }
      PointEvaluator::Workspace room = curve->evaluator.MakeWorkspace();
      double value = 0;
      PointEvaluator::FaultCode fault = expr_internal::kNoFault;
      if (curve->evaluator.TryValueAt(a, room, value, &fault)) {
        json += "{\"value\":";
        AppendJsonNumber(json, value);
        json += "}";
      } else {
        json += "{\"fault\":";
        AppendJsonString(json, PointEvaluator::MessageOf(fault));
        json += "}";
      }
    }
    json += "]";
  } catch (const std::bad_alloc&) {
    json.assign("[]");
  }
  text_length = static_cast<int>(json.size());
  return json.c_str();
}

// The zeros on the samples of the last symdiff_sample call, as JSON
// [{"x","y","kind"}...]: of f ("zero"), of f' ("extremum", where f has
// one) and, when the last symdiff_plot call asked for f'' or more, of f''
// ("inflection"); y is the value of f there. Length from
// symdiff_text_length.
SYMDIFF_EXPORT const char* symdiff_zeros() {
  json.assign(1, '[');
  try {
    const std::vector<const Curve*> curves = CurvesByOrder();
    static const char* const kKinds[] = {"zero", "extremum", "inflection"};
    bool first = true;
    std::vector<double> values(xs.size());
    for (std::size_t order = 0; order < curves.size() && order < 3; ++order) {
      if (curves[order] == nullptr) {
        continue;
      }
      PlotValues(curves[order], values);
      // A derivative's zero counts where f has a value.
      for (std::size_t i = 0; i < xs.size(); ++i) {
        if (std::isnan(function_values[i])) {
          values[i] = function_values[i];
        }
      }
      PointEvaluator::Workspace room = function->evaluator.MakeWorkspace();
      for (const double x : ZerosOf(*curves[order], values)) {
        double y = 0;
        if (!function->evaluator.TryValueAt(x, room, y)) {
          continue;
        }
        json += first ? "{\"x\":" : ",{\"x\":";
        first = false;
        AppendJsonNumber(json, x);
        json += ",\"y\":";
        AppendJsonNumber(json, y);
        json += ",\"kind\":\"";
        json += kKinds[order];
        json += "\"}";
      }
    }
  } catch (const std::bad_alloc&) {
    json.assign(1, '[');
  }
  json += "]";
  text_length = static_cast<int>(json.size());
  return json.c_str();
}
