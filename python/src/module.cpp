// The Python module symdiff._symdiff: the expression library behind the
// package symdiff, with the texts and messages of the two programs.
//
// Threads: the module never writes the library's process-wide state. It
// leaves SimplifyEnabled at its compiled-in 1 and installs no math-fault
// hook, so a failing math call throws "Math exception" from the library
// itself, the text that the programs' hook gives. Every tree belongs to one
// Expr, which has no operation that changes it, and the operations run on a
// tree (Print, Evaluate, Differentiate) leave it unchanged. Parsing,
// differentiation, printing and evaluation over arrays therefore run with the
// GIL released, from any number of threads at once, on one Expr or many.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "expr_node.h"
#include "line_report.h"
#include "point_evaluator.h"

namespace py = pybind11;

using expr_internal::kDerivativeTextSize;
using expr_internal::kLineTooLongMessage;
using expr_internal::PointEvaluator;
using expr_internal::SkipToRightHandSide;

namespace {

// What failed, named as MathError.stage names it. The programs report a
// failure to parse or to evaluate with "Error ", a failure to differentiate
// with "Derivative cannot be found. ".
constexpr char kStageParse[] = "parse";
constexpr char kStageDifferentiate[] = "differentiate";
constexpr char kStageEvaluate[] = "evaluate";

// A library failure on its way to Python, where it becomes a MathError.
struct Failure {
  std::string message;
  const char* stage;
  py::ssize_t index;  // the failing point of an array, or -1
};

[[noreturn]] void Fail(const XMathException& error, const char* stage,
                       py::ssize_t index = -1) {
  throw Failure{error.message, stage, index};
}

using Tree = std::unique_ptr<ExprNode>;

// Parses `text` as the programs parse their argument: more than
// kMaxLineLength characters are rejected, and the text up to the last '=' is
// skipped. Runs without the GIL.
Tree Parse(const std::string& text) {
  if (expr_internal::IsTooLong(text.c_str())) {
    throw Failure{kLineTooLongMessage, kStageParse, -1};
  }
  try {
    return Tree(new ExprNode(SkipToRightHandSide(text.c_str())));
  } catch (const XMathException& error) {
    Fail(error, kStageParse);
  }
}

Tree Differentiate(const ExprNode& tree) {
  try {
    return Tree(tree.Differentiate());
  } catch (const XMathException& error) {
    Fail(error, kStageDifferentiate);
  }
}

// The whole text of `tree`: the buffer grows until the text fits.
std::string PrintWhole(const ExprNode& tree) {
  for (unsigned size = kDerivativeTextSize;; size *= 2) {
    const std::unique_ptr<char[]> buffer(new char[size]);
    buffer[0] = '\0';
    try {
      tree.Print(buffer.get(), size);
      return buffer.get();
    } catch (const XMathException& error) {
      if (std::strcmp(error.message, kMsgBufferTooSmall) != 0 ||
          size > std::numeric_limits<unsigned>::max() / 2) {
        throw;
      }
    }
  }
}

// An expression parsed once. It owns its tree and never changes it.
class Expr {
 public:
  explicit Expr(Tree tree) : tree_(std::move(tree)) {}

  const ExprNode& tree() const { return *tree_; }

 private:
  Tree tree_;
};

Expr MakeExpr(const std::string& text) {
  py::gil_scoped_release unlocked;
  return Expr(Parse(text));
}

std::string Str(const Expr& expr) {
  py::gil_scoped_release unlocked;
  return PrintWhole(expr.tree());
}

std::string Repr(const Expr& expr) {
  const py::str text(Str(expr));
  return "Expr(" + std::string(py::repr(text)) + ")";
}

Expr DerivativeOf(const Expr& expr) {
  py::gil_scoped_release unlocked;
  return Expr(Differentiate(expr.tree()));
}

double EvaluateAt(const Expr& expr, double x) {
  try {
    return expr.tree().Evaluate(x);
  } catch (const XMathException& error) {
    Fail(error, kStageEvaluate);
  }
}

using Points = py::array_t<double, py::array::c_style | py::array::forcecast>;

// The shape of `points`, for a result of the same shape.
std::vector<py::ssize_t> ShapeOf(const Points& points) {
  return std::vector<py::ssize_t>(points.shape(),
                                  points.shape() + points.ndim());
}

// The message of the exception that evaluating at `x`, a failing point,
// throws.
std::string MessageAt(const PointEvaluator& evaluator,
                      PointEvaluator::Workspace& workspace, double x) {
  try {
    evaluator.ValueAt(x, workspace);
  } catch (const XMathException& error) {
    return error.message;
  }
  return {};
}

// The values at every point, worked out by one PointEvaluator: the values of
// ExprNode::Evaluate, each distinct subtree once a point. NaN where
// evaluation fails, or with `strict` the MathError of the first failing
// point.
py::array_t<double> EvaluateAll(const Expr& expr, const Points& points,
                                bool strict) {
  py::array_t<double> values(ShapeOf(points));
  const double* in = points.data();
  double* out = values.mutable_data();
  const py::ssize_t count = points.size();
  {
    py::gil_scoped_release unlocked;
    const PointEvaluator evaluator(expr.tree());
    PointEvaluator::Workspace workspace = evaluator.MakeWorkspace();
    for (py::ssize_t i = 0; i < count; ++i) {
      if (!evaluator.TryValueAt(in[i], workspace, out[i])) {
        if (strict) {
          const std::string message = MessageAt(evaluator, workspace, in[i]);
          Fail(XMathException(message.c_str()), kStageEvaluate, i);
        }
        out[i] = std::numeric_limits<double>::quiet_NaN();
      }
    }
  }
  return values;
}

// Reads `xs` as numpy.asarray(xs, dtype=float) does; raises NumPy's error
// for anything that is no array of numbers.
Points AsPoints(const py::object& xs) { return Points(xs); }

// A single number is evaluated on its own, anything else as an array.
py::object Evaluate(const Expr& expr, const py::object& x, bool strict) {
  if (!py::isinstance<py::array>(x) && PyNumber_Check(x.ptr()) != 0) {
    const double number = PyFloat_AsDouble(x.ptr());
    if (number == -1.0 && PyErr_Occurred() != nullptr) {
      throw py::error_already_set();
    }
    return py::float_(EvaluateAt(expr, number));
  }
  return EvaluateAll(expr, AsPoints(x), strict);
}

// The failing points of `xs`, by flat index, with their messages.
py::dict Failures(const Expr& expr, const py::object& xs) {
  const Points points = AsPoints(xs);
  std::vector<std::pair<py::ssize_t, std::string>> failures;
  const double* in = points.data();
  const py::ssize_t count = points.size();
  {
    py::gil_scoped_release unlocked;
    const PointEvaluator evaluator(expr.tree());
    PointEvaluator::Workspace workspace = evaluator.MakeWorkspace();
    double value = 0.0;
    for (py::ssize_t i = 0; i < count; ++i) {
      if (!evaluator.TryValueAt(in[i], workspace, value)) {
        failures.emplace_back(i, MessageAt(evaluator, workspace, in[i]));
      }
    }
  }
  py::dict result;
  for (const auto& [index, message] : failures) {
    result[py::int_(index)] = py::str(message);
  }
  return result;
}

// What symdiff prints after "<Derivative> " for the argument `text`.
std::string DerivativeText(const std::string& text) {
  py::gil_scoped_release unlocked;
  const Tree tree = Parse(text);
  const Tree derivative = Differentiate(*tree);
  char output[kDerivativeTextSize] = "";
  try {
    derivative->Print(output, sizeof(output));
  } catch (const XMathException&) {
    // A text that does not fit is kept cut, ending in "...".
  }
  return output;
}

// The value that test prints for the argument `text`.
double ValueAtZero(const std::string& text) {
  py::gil_scoped_release unlocked;
  const Tree tree = Parse(text);
  try {
    return SnapToInteger(tree->Evaluate(kZero));
  } catch (const XMathException& error) {
    Fail(error, kStageEvaluate);
  }
}

// symdiff._errors.MathError, looked up when the module is loaded and held
// for the life of the process.
py::handle math_error_type;

void RaiseMathError(const std::string& message, const char* stage,
                    py::ssize_t index) {
  const py::object index_object =
      index < 0 ? py::object(py::none()) : py::object(py::int_(index));
  const py::object stage_object =
      stage == nullptr ? py::object(py::none()) : py::object(py::str(stage));
  const py::object error =
      math_error_type(py::str(message), stage_object, index_object);
  PyErr_SetObject(math_error_type.ptr(), error.ptr());
}

constexpr char kModuleDoc[] = R"doc(
The symdiff expression library: derivatives and values of expressions in x.

The package symdiff re-exports everything here; import that instead.
)doc";

constexpr char kDerivativeDoc[] = R"doc(
derivative(text: str) -> str

The derivative of the expression `text` with respect to x, as the program
symdiff prints it after "<Derivative> " for the argument `text`: the text up
to the last "=" is skipped, a text of more than 255 characters is refused,
and a derivative longer than 1023 characters is cut, ending in "...".

Raises MathError with the program's message: stage "parse" where symdiff
prints "Error MESSAGE", stage "differentiate" where it prints "Derivative
cannot be found. MESSAGE".

>>> derivative("y = x^3")
'3*x^2'
)doc";

constexpr char kValueDoc[] = R"doc(
value(text: str) -> float

The value of the expression `text` at x = 0, as the program test computes it
for the argument `text`: a value within 1e-10 of a whole number is that
number. The text is read as derivative() reads it.

Raises MathError with the program's message (stage "parse" or "evaluate";
test prints "Error MESSAGE" for both).

>>> value("cos(x)+2^3^2")
65.0
)doc";

constexpr char kExprDoc[] = R"doc(
Expr(text: str)

An expression parsed once and simplified, as the programs parse a line (the
text up to the last "=" skipped, at most 255 characters). An Expr never
changes; it can be shared between threads.

str(e) is the library's text of the expression, never cut.

Raises MathError (stage "parse") for a text that is no expression.

>>> e = Expr("x^3 + 2*sin(x)")
>>> str(e.derivative())
'3*x^2+2*cos(x)'
>>> e.evaluate([0.0, 1.0])
array([0.        , 2.68294197])
)doc";

constexpr char kExprDerivativeDoc[] = R"doc(
derivative() -> Expr

The derivative with respect to x, simplified. Raises MathError (stage
"differentiate"), such as "Exception: ABS presentes".
)doc";

constexpr char kEvaluateDoc[] = R"doc(
evaluate(x: float, *, strict: bool = False) -> float
evaluate(xs: ArrayLike, *, strict: bool = False) -> numpy.ndarray

The value at x. A single number (a float, an int or a NumPy scalar) gives a
float, or raises MathError (stage "evaluate") with the library's message,
such as "ln(x): x must be in (0;+~)".

Anything else is read as numpy.asarray(xs, dtype=float) reads it, and gives
an array of float64 values of the same shape, computed in C++ without the
GIL. A point where evaluation fails gives NaN; failures() tells why. With
strict=True the first failing point (in C order) raises MathError instead,
with its flat index in MathError.index.
No value is snapped to a whole number (value() does that).
)doc";

constexpr char kFailuresDoc[] = R"doc(
failures(xs: ArrayLike) -> dict[int, str]

The points of xs where evaluate() fails, by flat index (C order), with the
library's message for each. An empty dict when every point has a value.

>>> Expr("ln(x)").failures([1.0, 0.0, -1.0])
{1: 'ln(x): x must be in (0;+~)', 2: 'ln(x): x must be in (0;+~)'}
)doc";

}  // namespace

PYBIND11_MODULE(_symdiff, m) {
  m.doc() = kModuleDoc;
  m.attr("__version__") = SYMDIFF_VERSION;
  math_error_type =
      py::object(py::module_::import("symdiff._errors").attr("MathError"))
          .release();
  // The docstrings open with their own signatures.
  py::options options;
  options.disable_function_signatures();

  py::register_exception_translator([](std::exception_ptr thrown) {
    try {
      if (thrown) {
        std::rethrow_exception(thrown);
      }
    } catch (const Failure& failure) {
      RaiseMathError(failure.message, failure.stage, failure.index);
    } catch (const XMathException& error) {
      RaiseMathError(error.message, nullptr, -1);
    }
  });

  py::class_<Expr>(m, "Expr", kExprDoc)
      .def(py::init(&MakeExpr), py::arg("text"))
      .def("__str__", &Str)
      .def("__repr__", &Repr)
      .def("derivative", &DerivativeOf, kExprDerivativeDoc)
      .def("evaluate", &Evaluate, py::arg("x"), py::kw_only(),
           py::arg("strict") = false, kEvaluateDoc)
      .def("failures", &Failures, py::arg("xs"), kFailuresDoc);

  m.def("derivative", &DerivativeText, py::arg("text"), kDerivativeDoc);
  m.def("value", &ValueAtZero, py::arg("text"), kValueDoc);
}
