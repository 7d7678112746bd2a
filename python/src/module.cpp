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

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "expr_node.h"
#include "fast_math.h"
#include "latex.h"
#include "line_report.h"
#include "node_internal.h"
#include "point_evaluator.h"
#include "steps.h"
#include "syntax_hints.h"
#include "tidy.h"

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
  std::string text;   // the text that did not parse
};

[[noreturn]] void Fail(const XMathException& error, const char* stage,
                       py::ssize_t index = -1) {
  throw Failure{error.message, stage, index, {}};
}

using Tree = std::unique_ptr<ExprNode>;

// The bytes of a text argument: a bytes object as it is, a str encoded as
// UTF-8. A str that has no UTF-8 form (a lone surrogate, as a file read with
// errors="surrogateescape" gives) raises UnicodeEncodeError naming the
// function and the character; any other type, TypeError.
std::string TextOf(py::handle text, const char* function) {
  if (PyBytes_Check(text.ptr()) != 0) {
    return std::string(PyBytes_AS_STRING(text.ptr()),
                       static_cast<std::size_t>(PyBytes_GET_SIZE(text.ptr())));
  }
  if (PyUnicode_Check(text.ptr()) == 0) {
    throw py::type_error(
        std::string(function) + "() takes a str or bytes, not " +
        std::string(py::str(text.get_type().attr("__name__"))));
  }
  Py_ssize_t size = 0;
  const char* bytes = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
  if (bytes != nullptr) {
    return std::string(bytes, static_cast<std::size_t>(size));
  }
  if (PyErr_ExceptionMatches(PyExc_UnicodeEncodeError) == 0) {
    throw py::error_already_set();
  }
  // The same error, with a reason that says what to do.
  const py::error_already_set failed;
  Py_ssize_t start = 0;
  Py_ssize_t end = 0;
  PyUnicodeEncodeError_GetStart(failed.value().ptr(), &start);
  PyUnicodeEncodeError_GetEnd(failed.value().ptr(), &end);
  const std::string reason =
      std::string(function) +
      "() reads a text as UTF-8, which has no lone surrogates; pass the "
      "text's bytes, or decode it without errors=\"surrogateescape\"";
  const py::object error = py::reinterpret_borrow<py::object>(
      PyExc_UnicodeEncodeError)("utf-8", text, start, end, reason);
  PyErr_SetObject(PyExc_UnicodeEncodeError, error.ptr());
  throw py::error_already_set();
}

// Refuses `text` as the programs refuse an argument of more than
// kMaxLineLength characters.
void CheckLength(const std::string& text) {
  if (expr_internal::IsTooLong(text.c_str())) {
    throw Failure{kLineTooLongMessage, kStageParse, -1, {}};
  }
}

// The failure of the programs' work on the line `text`, as a MathError.
[[noreturn]] void Fail(const expr_internal::LineFailure& failure,
                       const std::string& text) {
  switch (failure.stage) {
    case expr_internal::LineStage::kParse:
      throw Failure{failure.message, kStageParse, -1, text};
    case expr_internal::LineStage::kDifferentiate:
      throw Failure{failure.message, kStageDifferentiate, -1, {}};
    default:
      throw Failure{failure.message, kStageEvaluate, -1, {}};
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

// The bytes of a tree, by which Exprs are pickled, compared and hashed, after
// a tag naming their format.
constexpr char kTreeFormat[] = "symdiff-tree-1:";

std::string TreeBytes(const ExprNode& tree) {
  std::string out = kTreeFormat;
  expr_internal::AppendTreeBytes(tree, out);
  return out;
}

// Reads the tree that AppendTree wrote; throws ValueError for bytes that
// hold no tree of the library's kinds and codes.
class TreeReader {
 public:
  explicit TreeReader(const std::string& bytes) : bytes_(bytes) {}

  Tree ReadAll() {
    if (bytes_.compare(0, sizeof(kTreeFormat) - 1, kTreeFormat) != 0) {
      Refuse();
    }
    at_ = sizeof(kTreeFormat) - 1;
    Tree tree = Read(1);
    if (at_ != bytes_.size()) {
      Refuse();
    }
    return tree;
  }

 private:
  [[noreturn]] static void Refuse() {
    throw py::value_error("the state is no pickled symdiff.Expr");
  }

  Tree Read(std::size_t depth) {
    if (depth > kMaxDepth || bytes_.size() - at_ < 9) {
      Refuse();
    }
    const int kind = static_cast<unsigned char>(bytes_[at_]);
    std::uint64_t bits = 0;
    for (std::size_t k = 0; k < 8; ++k) {
      bits |= std::uint64_t{static_cast<unsigned char>(bytes_[at_ + 1 + k])}
              << (8 * k);
    }
    at_ += 9;
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof(value));
    switch (kind) {
      case Number:
      case Variable:
        return Tree(new ExprNode(kind, nullptr, nullptr, value));
      case Operator: {
        if (!IsCode(value, kLastOperator)) {
          Refuse();
        }
        Tree left = Read(depth + 1);
        Tree right = Read(depth + 1);
        Tree node(new ExprNode(Operator, left.get(), right.get(), value));
        left.release();
        right.release();
        return node;
      }
      case Function: {
        if (!IsCode(value, kLastFunction)) {
          Refuse();
        }
        Tree argument = Read(depth + 1);
        Tree node(new ExprNode(Function, argument.get(), nullptr, value));
        argument.release();
        return node;
      }
      default:
        Refuse();
    }
  }

  static bool IsCode(double value, int last) {
    return value >= 1 && value <= last && std::floor(value) == value;
  }

  const std::string& bytes_;
  std::size_t at_ = 0;
};

// A text that Expr reads back as the same tree, where one can say it: every
// operation in parentheses, every number with the digits that give its
// double back, a negative number as the subtraction from 0 that folding
// makes it again. Empty for a tree with a NaN or a -0, which no text gives.
bool AppendReadable(const ExprNode& node, std::string& out) {
  switch (node.kind) {
    case Number: {
      const double v = node.value;
      if (std::isnan(v) || (v == 0 && std::signbit(v))) {
        return false;
      }
      if (std::signbit(v)) {
        out += "(-";
      }
      if (std::isinf(v)) {
        out += "inf";
      } else {
        char digits[400];
        const auto written =
            std::to_chars(digits, digits + sizeof(digits), std::fabs(v),
                          std::chars_format::fixed);
        out.append(digits, written.ptr);
      }
      if (std::signbit(v)) {
        out += ")";
      }
      return true;
    }
    case Variable:
      out += "x";
      return true;
    case Operator:
      out += "(";
      if (!AppendReadable(*node.left, out)) {
        return false;
      }
      out += kOperatorSymbols[CodeOf(node.value)];
      if (!AppendReadable(*node.right, out)) {
        return false;
      }
      out += ")";
      return true;
    default:  // Function
      out += kFunctionNames[CodeOf(node.value)];
      out += "(";
      if (!AppendReadable(*node.left, out)) {
        return false;
      }
      out += ")";
      return true;
  }
}

// The tree as Python values, for the package's SymPy bridge: a float for a
// number, "x" for the variable, (symbol, left, right) for an operator and
// (name, argument) for a function, with the printer's symbols and names.
py::object TreeObject(const ExprNode& node) {
  switch (node.kind) {
    case Number:
      return py::float_(node.value);
    case Variable:
      return py::str("x");
    case Operator:
      return py::make_tuple(
          py::str(std::string(1, kOperatorSymbols[CodeOf(node.value)])),
          TreeObject(*node.left), TreeObject(*node.right));
    default:  // Function
      return py::make_tuple(py::str(kFunctionNames[CodeOf(node.value)]),
                            TreeObject(*node.left));
  }
}

// The tree of the Python values that TreeObject gives, node by node as they
// are, with no simplification; ValueError for anything else.
[[noreturn]] void RefuseTree(const std::string& what) {
  throw py::value_error("no tree of an Expr: " + what);
}

Tree TreeOf(const py::handle& node, std::size_t depth = 1) {
  if (depth > kMaxDepth) {
    RefuseTree("deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  if (PyFloat_Check(node.ptr()) != 0) {
    return Tree(
        new ExprNode(Number, nullptr, nullptr, PyFloat_AS_DOUBLE(node.ptr())));
  }
  if (py::isinstance<py::str>(node) && node.cast<std::string>() == "x") {
    return Tree(new ExprNode(Variable, nullptr, nullptr, 0.0));
  }
  if (!py::isinstance<py::tuple>(node) || py::len(node) < 2 ||
      py::len(node) > 3 || !py::isinstance<py::str>(node[py::int_(0)])) {
    RefuseTree(std::string(py::repr(node)));
  }
  const auto tuple = py::reinterpret_borrow<py::tuple>(node);
  const std::string name = tuple[0].cast<std::string>();
  if (tuple.size() == 2) {
    for (int code = Sin; code <= Abs; ++code) {
      if (name == kFunctionNames[code]) {
        Tree argument = TreeOf(tuple[1], depth + 1);
        Tree tree(new ExprNode(Function, argument.get(), nullptr, code));
        argument.release();
        return tree;
      }
    }
    RefuseTree("the function " + name);
  }
  for (int code = Add; code <= Power; ++code) {
    if (name.size() == 1 && name[0] == kOperatorSymbols[code]) {
      Tree left = TreeOf(tuple[1], depth + 1);
      Tree right = TreeOf(tuple[2], depth + 1);
      Tree tree(new ExprNode(Operator, left.get(), right.get(), code));
      left.release();
      right.release();
      return tree;
    }
  }
  RefuseTree("the operator " + name);
}

// Whether the number `x` is to be evaluated on its own or as an array, and
// the array's element type.
bool IsRealKind(char kind) {
  return kind == 'b' || kind == 'i' || kind == 'u' || kind == 'f';
}

// An expression parsed once. It owns its tree and never changes it; the
// evaluator for arrays is read from the tree on the first evaluation.
class Expr {
 public:
  explicit Expr(Tree tree)
      : tree_(std::move(tree)),
        bytes_(TreeBytes(*tree_)),
        evaluator_(std::make_unique<Lazy>()) {}

  const ExprNode& tree() const { return *tree_; }
  // The tree's bytes, by which two Exprs are equal.
  const std::string& bytes() const { return bytes_; }

  // Runs without the GIL.
  const PointEvaluator& evaluator() const {
    std::call_once(evaluator_->once, [this] {
      evaluator_->evaluator = std::make_unique<PointEvaluator>(*tree_);
    });
    return *evaluator_->evaluator;
  }

 private:
  struct Lazy {
    std::once_flag once;
    std::unique_ptr<PointEvaluator> evaluator;
  };

  Tree tree_;
  std::string bytes_;
  std::unique_ptr<Lazy> evaluator_;
};

// The Expr of a method's self. One made by Expr.__new__ alone holds no
// C++ object (pybind11 would hand over uninitialized memory): TypeError.
const Expr& ExprOf(py::handle self) {
  if (!py::isinstance<Expr>(self)) {
    throw py::type_error("the method needs an Expr");
  }
  auto* instance = reinterpret_cast<py::detail::instance*>(self.ptr());
  const py::detail::value_and_holder holder =
      instance->get_value_and_holder(py::detail::get_type_info(typeid(Expr)));
  if (!holder.holder_constructed()) {
    throw py::type_error("Expr is not initialized: make it with Expr(text)");
  }
  return *holder.value_ptr<Expr>();
}

// Parses `text` as the programs parse a line, the text up to the last '='
// skipped, but up to the library's own limit of kMaxTextLength characters.
Expr MakeExpr(const std::string& text) {
  py::gil_scoped_release unlocked;
  try {
    return Expr(Tree(new ExprNode(SkipToRightHandSide(text.c_str()))));
  } catch (const XMathException& error) {
    throw Failure{error.message, kStageParse, -1, text};
  }
}

std::string Str(const Expr& expr) {
  py::gil_scoped_release unlocked;
  return PrintWhole(expr.tree());
}

// Whether Expr reads `text` as the tree of `expr`.
bool ReadsBackAs(const std::string& text, const Expr& expr) {
  if (text.size() > kMaxTextLength) {
    return false;
  }
  try {
    const Tree tree(new ExprNode(text.c_str()));
    return TreeBytes(*tree) == expr.bytes();
  } catch (const XMathException&) {
    return false;
  }
}

// The library's text where Expr reads it back as the same tree, else every
// number in full and every operation in parentheses, where that reads back;
// failing both (simplifying the text would give another tree, or the tree
// holds a NaN or a -0), the library's text in angle brackets.
std::string Repr(const Expr& expr) {
  std::string text = Str(expr);
  bool readable = false;
  {
    py::gil_scoped_release unlocked;
    readable = ReadsBackAs(text, expr);
    if (!readable) {
      std::string full;
      if (AppendReadable(expr.tree(), full) && ReadsBackAs(full, expr)) {
        text = std::move(full);
        readable = true;
      }
    }
  }
  if (!readable) {
    return "<symdiff.Expr " + text + ">";
  }
  return "Expr(" + std::string(py::repr(py::str(text))) + ")";
}

Expr NthDerivative(const Expr& expr, int n) {
  if (n < 0) {
    throw py::value_error("derivative(n): n must be 0 or more");
  }
  py::gil_scoped_release unlocked;
  Tree tree(new ExprNode(&expr.tree()));
  for (int k = 0; k < n; ++k) {
    tree = Differentiate(*tree);
  }
  return Expr(std::move(tree));
}

Expr CopyOf(const Expr& expr) {
  return Expr(TreeReader(expr.bytes()).ReadAll());
}

// The Expr of the bytes that Expr.__reduce__ and __getstate__ give.
Expr ExprFromState(const py::object& state) {
  if (!py::isinstance<py::bytes>(state)) {
    throw py::value_error("the state is no pickled symdiff.Expr");
  }
  return Expr(TreeReader(state.cast<std::string>()).ReadAll());
}

// None, or a whole number (anything with __index__) from 1 to
// sys.maxsize: TypeError for any other type, ValueError past that range.
unsigned ThreadCount(const py::object& threads) {
  if (threads.is_none()) {
    return std::max(1U, std::thread::hardware_concurrency());
  }
  constexpr char kRange[] =
      "threads must be None or a whole number from 1 to sys.maxsize";
  if (PyIndex_Check(threads.ptr()) == 0) {
    throw py::type_error(
        std::string(kRange) + ", not " +
        std::string(py::str(threads.get_type().attr("__name__"))));
  }
  const auto whole =
      py::reinterpret_steal<py::object>(PyNumber_Index(threads.ptr()));
  if (!whole) {
    throw py::error_already_set();
  }
  const Py_ssize_t count = PyNumber_AsSsize_t(whole.ptr(), PyExc_OverflowError);
  if (count == -1 && PyErr_Occurred() != nullptr) {
    PyErr_Clear();  // past sys.maxsize
    throw py::value_error(kRange);
  }
  if (count < 1) {
    throw py::value_error(kRange);
  }
  return static_cast<unsigned>(std::min<Py_ssize_t>(count, 1024));
}

// Reads `x` as NumPy reads an array of real numbers; anything else is a
// TypeError that says what was given.
py::array AsRealArray(const py::object& x, const char* function) {
  const std::string name = function;
  if (x.is_none()) {
    throw py::type_error(
        name + "() takes a real number or an array of them, not None");
  }
  if (py::isinstance<py::str>(x) || py::isinstance<py::bytes>(x) ||
      PyByteArray_Check(x.ptr()) != 0) {
    throw py::type_error(name +
                         "() takes a real number or an array of them, not " +
                         std::string(py::str(x.get_type().attr("__name__"))) +
                         "; read a text with Expr() or float()");
  }
  const py::module_ numpy = py::module_::import("numpy");
  const py::array array = numpy.attr("asarray")(x);
  const char kind = array.dtype().kind();
  if (!IsRealKind(kind)) {
    throw py::type_error(name + "() takes real numbers, not an array of " +
                         std::string(py::str(array.dtype())) +
                         (kind == 'c' ? " (take .real or abs() first)" : ""));
  }
  return array;
}

using Points = py::array_t<double, py::array::c_style | py::array::forcecast>;

// The shape of `points`, for a result of the same shape.
std::vector<py::ssize_t> ShapeOf(const py::array& points) {
  return std::vector<py::ssize_t>(points.shape(),
                                  points.shape() + points.ndim());
}

// Whether `count` doubles from `out` overlap those from `in`, other than as
// the same doubles (which the evaluator writes in place: each block is read
// whole before its values are written).
bool PartlyShared(const double* in, const double* out, py::ssize_t count) {
  if (in == out || count == 0) {
    return false;
  }
  const auto begin_in = reinterpret_cast<std::uintptr_t>(in);
  const auto begin_out = reinterpret_cast<std::uintptr_t>(out);
  const auto bytes = static_cast<std::uintptr_t>(count) * sizeof(double);
  return begin_in < begin_out + bytes && begin_out < begin_in + bytes;
}

// The values at `count` points into `values`; NaN where evaluation fails,
// or with `strict` the MathError of the first failing point.
// A single point (`count` 1 and `scalar`) fails with no index.
void EvaluateInto(const Expr& expr, const double* in, double* values,
                  py::ssize_t count, bool strict, bool exact, unsigned threads,
                  bool scalar = false) {
  py::gil_scoped_release unlocked;
  const PointEvaluator& evaluator = expr.evaluator();
  std::vector<PointEvaluator::FaultCode> faults(
      strict ? static_cast<std::size_t>(count) : 0);
  evaluator.Evaluate(in, static_cast<std::size_t>(count), values,
                     strict ? faults.data() : nullptr,
                     exact ? ExactVectorMath() : FastMath(), threads);
  for (std::size_t i = 0; i < faults.size(); ++i) {
    if (faults[i] != 0) {
      throw Failure{PointEvaluator::MessageOf(faults[i]),
                    kStageEvaluate,
                    scalar ? -1 : static_cast<py::ssize_t>(i),
                    {}};
    }
  }
}

// A single number gives a float, anything else an array of the input's
// shape: float32 for float32 input, float64 for any other, or `out`.
py::dict Failures(const Expr& expr, const py::object& xs, bool exact);

bool IsMasked(const py::object& x) {
  return py::bool_(
      py::module_::import("numpy").attr("ma").attr("isMaskedArray")(x));
}

// The mask of a masked array, flat, as a list of flags.
std::vector<bool> FlatMask(const py::object& xs) {
  const py::object ma = py::module_::import("numpy").attr("ma");
  return ma.attr("getmaskarray")(xs).attr("ravel")().cast<std::vector<bool>>();
}

py::object Evaluate(const Expr& expr, const py::object& x, bool strict,
                    bool exact, const py::object& threads,
                    const py::object& out);

// A masked array gives a masked array with the same mask, the values at the
// masked points computed but hidden; strict counts unmasked points only.
py::object EvaluateMasked(const Expr& expr, const py::object& xs, bool strict,
                          bool exact, const py::object& threads,
                          const py::object& out) {
  if (!out.is_none()) {
    throw py::value_error("out must be None for a masked array");
  }
  const py::object ma = py::module_::import("numpy").attr("ma");
  const py::object data = ma.attr("getdata")(xs);
  if (strict) {
    const std::vector<bool> mask = FlatMask(xs);
    for (const auto& [index, message] : Failures(expr, data, exact)) {
      const auto at = index.cast<std::size_t>();
      if (!mask[at]) {
        throw Failure{message.cast<std::string>(),
                      kStageEvaluate,
                      static_cast<py::ssize_t>(at),
                      {}};
      }
    }
  }
  const py::object values =
      Evaluate(expr, data, false, exact, threads, py::none());
  return ma.attr("masked_array")(
      values, py::arg("mask") = ma.attr("getmaskarray")(xs).attr("copy")());
}

py::object Evaluate(const Expr& expr, const py::object& x, bool strict,
                    bool exact, const py::object& threads,
                    const py::object& out) {
  if (IsMasked(x)) {
    return EvaluateMasked(expr, x, strict, exact, threads, out);
  }
  const unsigned thread_count = ThreadCount(threads);
  const py::array array = AsRealArray(x, "evaluate");
  const bool scalar = !py::isinstance<py::array>(x) && array.ndim() == 0;
  const Points points(array);
  const std::vector<py::ssize_t> shape = ShapeOf(points);
  if (scalar && out.is_none()) {
    if (exact) {
      try {
        return py::float_(expr.tree().Evaluate(*points.data()));
      } catch (const XMathException& error) {
        Fail(error, kStageEvaluate);
      }
    }
    double value = 0.0;
    EvaluateInto(expr, points.data(), &value, 1, true, exact, 1, true);
    return py::float_(value);
  }
  if (!out.is_none()) {
    if (!py::isinstance<py::array>(out)) {
      throw py::value_error("out must be a numpy.ndarray");
    }
    py::array target(out);
    if (ShapeOf(target) != shape) {
      throw py::value_error("out must have the shape of the input");
    }
    if (!target.writeable() || (target.flags() & py::array::c_style) == 0) {
      throw py::value_error("out must be writeable and C-contiguous");
    }
    const py::module_ numpy = py::module_::import("numpy");
    const py::dtype float64 = py::dtype::of<double>();
    if (!py::bool_(numpy.attr("can_cast")(float64, target.dtype(),
                                          py::arg("casting") = "same_kind"))) {
      throw py::type_error(
          "evaluate() cannot write its float64 values into out of dtype " +
          std::string(py::str(target.dtype())) +
          " with casting rule 'same_kind'");
    }
    auto* const target_data = static_cast<double*>(target.mutable_data());
    if (target.dtype().is(float64) &&
        !PartlyShared(points.data(), target_data, points.size())) {
      EvaluateInto(expr, points.data(), target_data, points.size(), strict,
                   exact, thread_count);
      return out;
    }
    // Another dtype, or an out that overlaps the input other than as the
    // input itself: the values go to an array of their own first, so that
    // no point is read after a value was written over it.
    py::array_t<double> values(shape);
    EvaluateInto(expr, points.data(), values.mutable_data(), points.size(),
                 strict, exact, thread_count);
    numpy.attr("copyto")(target, values, py::arg("casting") = "same_kind");
    return out;
  }
  py::array_t<double> values(shape);
  EvaluateInto(expr, points.data(), values.mutable_data(), points.size(),
               strict, exact, thread_count);
  if (array.dtype().is(py::dtype::of<float>())) {
    return values.attr("astype")(py::dtype::of<float>());
  }
  return values;
}

// The failing points of `xs`, by flat index, with their messages.
py::dict Failures(const Expr& expr, const py::object& xs, bool exact) {
  if (IsMasked(xs)) {
    // The failures of the unmasked points.
    const std::vector<bool> mask = FlatMask(xs);
    py::dict unmasked;
    const py::object data =
        py::module_::import("numpy").attr("ma").attr("getdata")(xs);
    for (const auto& [index, message] : Failures(expr, data, exact)) {
      if (!mask[index.cast<std::size_t>()]) {
        unmasked[index] = message;
      }
    }
    return unmasked;
  }
  const Points points(AsRealArray(xs, "failures"));
  const auto count = static_cast<std::size_t>(points.size());
  std::vector<PointEvaluator::FaultCode> faults(count);
  {
    py::gil_scoped_release unlocked;
    std::vector<double> values(count);
    expr.evaluator().Evaluate(points.data(), count, values.data(),
                              faults.data(),
                              exact ? ExactVectorMath() : FastMath(), 1);
  }
  py::dict result;
  for (std::size_t i = 0; i < count; ++i) {
    if (faults[i] != 0) {
      result[py::int_(i)] = py::str(PointEvaluator::MessageOf(faults[i]));
    }
  }
  return result;
}

// What symdiff prints after "<Derivative> " for the argument `text`.
std::string DerivativeText(const std::string& text) {
  py::gil_scoped_release unlocked;
  CheckLength(text);
  std::string derivative;
  const expr_internal::LineFailure failure =
      expr_internal::DerivativeOf(text.c_str(), derivative);
  if (failure.Failed()) {
    Fail(failure, text);
  }
  return derivative;
}

// The value that test prints for the argument `text`.
double ValueAtZero(const std::string& text) {
  py::gil_scoped_release unlocked;
  CheckLength(text);
  double value = 0.0;
  const expr_internal::LineFailure failure =
      expr_internal::ValueOf(text.c_str(), value);
  if (failure.Failed()) {
    Fail(failure, text);
  }
  return value;
}

// What the program `program` writes for one line of its standard input, the
// line with its "\n" or "\r\n" or, at the end of the input, without; None
// for a line that ends the input ("q..."). Runs without the GIL.
py::object LineReport(const std::string& line, const py::object& program) {
  expr_internal::LineReport handle = nullptr;
  // The name as a str, or as bytes.
  const auto is = [&program](const char* name) {
    return program.equal(py::str(name)) || program.equal(py::bytes(name));
  };
  if (is("symdiff")) {
    handle = expr_internal::ReportDerivative;
  } else if (is("test")) {
    handle = expr_internal::ReportValue;
  } else {
    throw py::value_error("program must be \"symdiff\" or \"test\"");
  }
  const bool broken = !line.empty() && line.back() == '\n';
  const std::size_t length = expr_internal::LineLength(
      line.data(), line.size() - (broken ? 1 : 0), broken);
  std::string report;
  switch (expr_internal::ClassifyLine(line.data(), length)) {
    case expr_internal::LineKind::kQuit:
      return py::none();
    case expr_internal::LineKind::kTooLong:
      report = expr_internal::kLineTooLongReport;
      break;
    case expr_internal::LineKind::kExpression: {
      const std::string text = line.substr(0, length);
      py::gil_scoped_release unlocked;
      handle(text.c_str(), report);
      break;
    }
  }
  return py::bytes(report);
}

// symdiff._errors.MathError, looked up when the module is loaded and held
// for the life of the process.
py::handle math_error_type;

// Help for a text that did not parse, or None.
py::object HintFor(const std::string& text, const std::string& message) {
  const SyntaxHelp help = HelpForLine(text, message);
  if (help.hint.empty()) {
    return py::none();
  }
  return py::str(help.hint);
}

void RaiseMathError(const Failure& failure) {
  const py::object index_object = failure.index < 0
                                      ? py::object(py::none())
                                      : py::object(py::int_(failure.index));
  const py::object stage_object = failure.stage == nullptr
                                      ? py::object(py::none())
                                      : py::object(py::str(failure.stage));
  const py::object hint = failure.stage == kStageParse
                              ? HintFor(failure.text, failure.message)
                              : py::object(py::none());
  const py::object error = math_error_type(py::str(failure.message),
                                           stage_object, index_object, hint);
  PyErr_SetObject(math_error_type.ptr(), error.ptr());
}

// pybind11's base of every bound class, called itself (Expr.__base__(), or
// a pickle that names it), lets a C++ exception out of its C slot, which
// ends the process. The slot raises TypeError instead.
newfunc base_new = nullptr;

PyObject* GuardedBaseNew(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  try {
    return base_new(type, args, kwargs);
  } catch (const std::exception& error) {
    PyErr_SetString(PyExc_TypeError, error.what());
  } catch (...) {
    PyErr_SetString(PyExc_TypeError, "no instance of this type can be made");
  }
  return nullptr;
}

void GuardBaseNew() {
  auto* base = reinterpret_cast<PyTypeObject*>(
      py::detail::get_internals().instance_base);
  if (base->tp_new != &GuardedBaseNew) {
    base_new = base->tp_new;
    base->tp_new = &GuardedBaseNew;
  }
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

constexpr char kLineReportDoc[] = R"doc(
line_report(line: str | bytes, program: str = "symdiff") -> bytes | None

The bytes that the program ("symdiff" or "test") writes for `line`, one
line of its standard input, with its "\n" or "\r\n" (a str is encoded as
UTF-8; read files as latin-1 to keep their bytes): a line of more than 255
characters is refused as too long, a line that begins with "q" ends the
input, which gives None. Joining the reports of a file's lines up to the
first None gives the program's whole output for the file.

>>> line_report("x^3\n"), line_report("ln(0)\n", "test")
(b'<Derivative> 3*x^2\n', b'Error ln(x): x must be in (0;+~)')
>>> line_report("quit\n") is None
True
)doc";

constexpr char kExprDoc[] = R"doc(
Expr(text: str)

An expression parsed once and simplified, as the programs parse a line (the
text up to the last "=" skipped), up to the library's limit of 10,000
characters (derivative() and value() keep the programs' 255). An Expr never
changes; it can be shared between threads, pickled and copied (the tree
itself travels, not its text), and two Exprs are equal, with equal hashes,
when their trees are the same, every number to the bit.

str(e) is the library's text of the expression, never cut. repr(e) is
Expr(TEXT) with a text that Expr reads back as an equal Expr: str(e) where
it does, else every number with all its digits and every operation in
parentheses. Where no text does (a tree with a NaN or a -0 in it, one that
simplifying its text would change, or one of more than 10,000 characters),
repr(e) is "<symdiff.Expr TEXT>". e(xs) is e.evaluate(xs). e.to_sympy(),
sympy.sympify(e) and Expr.from_sympy(f) go to SymPy and back.

Raises MathError (stage "parse") for a text that is no expression.

>>> e = Expr("x^3 + 2*sin(x)")
>>> str(e.derivative())
'3*x^2+2*cos(x)'
>>> e.evaluate([0.0, 1.0])
array([0.        , 2.68294197])
>>> e == Expr("x^3+2*sin(x)")
True
)doc";

constexpr char kExprDerivativeDoc[] = R"doc(
derivative(n: int = 1) -> Expr

The n-th derivative with respect to x, simplified after each step (n = 0
gives an equal Expr). Its numbers are full doubles throughout, so its text
can differ in the last printed digit from symdiff applied n times, which
reads back the six decimals it printed. Raises MathError (stage
"differentiate"), such as "Exception: ABS presentes".
)doc";

constexpr char kStepsDoc[] = R"doc(
steps() -> list[Step]

How derivative() finds the first derivative, step by step: each rule as it
is applied (rule, in plain words), the part it applied to, and the whole
expression under work before and after, as text and as LaTeX, with each
derivative not yet taken written d/dx(u). The last step's after is
str(e.derivative()). Raises MathError (stage "differentiate") as
derivative() does.

>>> for step in Expr("x*sin(x)").steps():
...     print(f"{step.rule}: {step.after}")
product: 1*sin(x)+x*d/dx(sin(x))
sine: 1*sin(x)+x*cos(x)*1
simplification: 1*sin(x)+x*cos(x)
simplification: sin(x)+x*cos(x)
)doc";

constexpr char kEvaluateDoc[] = R"doc(
evaluate(x: float, *, strict: bool = False, exact: bool = True, threads: int | None = None) -> float
evaluate(xs: ArrayLike, *, strict: bool = False, exact: bool = True, threads: int | None = None, out: numpy.ndarray | None = None) -> numpy.ndarray

The value at x. A single number (a float, an int or a NumPy scalar) gives a
float, or raises MathError (stage "evaluate") with the library's message,
such as "ln(x): x must be in (0;+~)".

Anything else is an array of real numbers (bool, integer or floating-point
dtype; None, str, bytes, complex and object arrays raise TypeError), and
gives an array of the same shape: float32 for float32 input (computed in
double, rounded once), float64 for any other, a masked array with the
input's mask for a masked array (strict=True and failures() then count the
unmasked points only), or `out`, a C-contiguous array of that shape
(ValueError otherwise) of a dtype that NumPy's same_kind rule lets float64
values into (float64, float32; TypeError otherwise), which may share memory
with the input as a NumPy ufunc's out may: the values are those of the
input before the call. The work runs in C++ without the GIL, over blocks of
points; above some 32,000 points the blocks are shared among `threads`
threads (None: one a core; 1: none besides the caller's; a whole number up
to sys.maxsize, else TypeError or ValueError). A point where
evaluation fails gives NaN; failures() tells why. With strict=True the first
failing point (in C order) raises MathError instead, with its flat index in
MathError.index. No value is snapped to a whole number (value() does that).

exact=True (the default) gives the bits of the library's own evaluation.
exact=False is faster and may differ in the last bits: whole powers up to
64 by multiplication, and SLEEF's vector functions (1.0 ULP) where the
processor has AVX2; the same domain checks, so the same failing points
except at the very edge of an overflow.
)doc";

constexpr char kLatexDoc[] = R"doc(
latex() -> str

The expression as LaTeX math, without enclosing "$", for KaTeX or MathJax;
notebooks show an Expr typeset through _repr_latex_.

>>> Expr("x^2/(1+x)").latex()
'\\frac{x^{2}}{1+x}'
)doc";

constexpr char kTidyDoc[] = R"doc(
tidy() -> str

The expression for people: like terms and like factors gathered, numeric
coefficients first, terms by degree in x, no "*1" or "+0" that the rules
leave. str(e) stays the programs' text. The tidy text reads back (Expr(text))
as an expression of the same value wherever e has one.

>>> Expr("x^3*sin(x)").derivative(2).tidy()
'-x^3*sin(x)+6*x^2*cos(x)+6*x*sin(x)'
>>> str(Expr("x+x")), Expr("x+x").tidy()
('x*2', '2*x')
)doc";

constexpr char kFailuresDoc[] = R"doc(
failures(xs: ArrayLike, *, exact: bool = True) -> dict[int, str]

The points of xs where evaluate(xs, exact=exact) fails, by flat index (C
order), with the library's message for each. An empty dict when every point has a value.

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

  GuardBaseNew();
  py::register_exception_translator([](std::exception_ptr thrown) {
    try {
      if (thrown) {
        std::rethrow_exception(thrown);
      }
    } catch (const Failure& failure) {
      RaiseMathError(failure);
    } catch (const XMathException& error) {
      RaiseMathError(Failure{error.message, nullptr, -1, {}});
    }
  });

  // Every method reaches its Expr through ExprOf, which refuses one that
  // Expr.__new__ made without __init__ or __setstate__.
  const auto evaluate = [](py::handle self, const py::object& x, bool strict,
                           bool exact, const py::object& threads,
                           const py::object& out) {
    return Evaluate(ExprOf(self), x, strict, exact, threads, out);
  };
  py::class_<symdiff::DerivationStep>(
      m, "Step",
      "One step of Expr.steps(): the rule, its part, the whole "
      "expression before and after.")
      .def_readonly("rule", &symdiff::DerivationStep::rule)
      .def_readonly("part", &symdiff::DerivationStep::part)
      .def_readonly("part_latex", &symdiff::DerivationStep::part_latex)
      .def_readonly("before", &symdiff::DerivationStep::before)
      .def_readonly("after", &symdiff::DerivationStep::after)
      .def_readonly("before_latex", &symdiff::DerivationStep::before_latex)
      .def_readonly("after_latex", &symdiff::DerivationStep::after_latex)
      .def_readonly("depth", &symdiff::DerivationStep::depth)
      .def("__repr__", [](const symdiff::DerivationStep& step) {
        return "Step(" + py::repr(py::str(step.rule)).cast<std::string>() +
               ", " + py::repr(py::str(step.after)).cast<std::string>() + ")";
      });
  py::class_<Expr>(m, "Expr", kExprDoc)
      .def(py::init([](const py::object& text) {
             return MakeExpr(TextOf(text, "Expr"));
           }),
           py::arg("text"))
      .def("__str__", [](py::handle self) { return Str(ExprOf(self)); })
      .def("__repr__", [](py::handle self) { return Repr(ExprOf(self)); })
      .def("__eq__",
           [](py::handle self, const py::object& other) -> py::object {
             if (!py::isinstance<Expr>(other)) {
               return py::reinterpret_borrow<py::object>(Py_NotImplemented);
             }
             return py::bool_(ExprOf(self).bytes() == ExprOf(other).bytes());
           })
      .def("__hash__",
           [](py::handle self) {
             return py::hash(py::bytes(ExprOf(self).bytes()));
           })
      .def(
          "latex",
          [](py::handle self) {
            const Expr& expr = ExprOf(self);
            py::gil_scoped_release unlocked;
            return LatexOf(expr.tree());
          },
          kLatexDoc)
      .def(
          "tidy",
          [](py::handle self) {
            const Expr& expr = ExprOf(self);
            py::gil_scoped_release unlocked;
            return TidyOf(expr.tree());
          },
          kTidyDoc)
      .def("_repr_latex_",
           [](py::handle self) {
             const Expr& expr = ExprOf(self);
             py::gil_scoped_release unlocked;
             return "$" + LatexOf(expr.tree()) + "$";
           })
      .def("__copy__", [](py::handle self) { return CopyOf(ExprOf(self)); })
      .def("__deepcopy__",
           [](py::handle self, const py::object&) {
             return CopyOf(ExprOf(self));
           })
      // Pickles, with every protocol, call symdiff._expr_from_state, a
      // function of the package's Python (a pickle names a pybind11
      // function by a capsule that does not pickle); __setstate__ reads
      // the pickles that older versions wrote.
      .def("__reduce__",
           [](py::handle self) {
             return py::make_tuple(
                 py::module_::import("symdiff").attr("_expr_from_state"),
                 py::make_tuple(py::bytes(ExprOf(self).bytes())));
           })
      .def(py::pickle(
          [](py::handle self) {
            return py::make_tuple(py::bytes(ExprOf(self).bytes()));
          },
          [](const py::tuple& state) {
            if (state.size() != 1) {
              throw py::value_error("the state is no pickled symdiff.Expr");
            }
            return ExprFromState(state[0]);
          }))
      .def("_tree",
           [](py::handle self) { return TreeObject(ExprOf(self).tree()); })
      .def(
          "derivative",
          [](py::handle self, int n) { return NthDerivative(ExprOf(self), n); },
          py::arg("n") = 1, kExprDerivativeDoc)
      .def(
          "steps",
          [](py::handle self) {
            const Expr& expr = ExprOf(self);
            py::gil_scoped_release unlocked;
            try {
              return symdiff::DerivationSteps(expr.tree());
            } catch (const XMathException& error) {
              Fail(error, kStageDifferentiate);
            }
          },
          kStepsDoc)
      .def("evaluate", evaluate, py::arg("x"), py::kw_only(),
           py::arg("strict") = false, py::arg("exact") = true,
           py::arg("threads") = py::none(), py::arg("out") = py::none(),
           kEvaluateDoc)
      .def("__call__", evaluate, py::arg("x"), py::kw_only(),
           py::arg("strict") = false, py::arg("exact") = true,
           py::arg("threads") = py::none(), py::arg("out") = py::none(),
           "e(x, ...) is e.evaluate(x, ...).")
      .def(
          "failures",
          [](py::handle self, const py::object& xs, bool exact) {
            return Failures(ExprOf(self), xs, exact);
          },
          py::arg("xs"), py::kw_only(), py::arg("exact") = true, kFailuresDoc);

  m.def(
      "derivative",
      [](const py::object& text) {
        return DerivativeText(TextOf(text, "derivative"));
      },
      py::arg("text"), kDerivativeDoc);
  m.def(
      "value",
      [](const py::object& text) { return ValueAtZero(TextOf(text, "value")); },
      py::arg("text"), kValueDoc);
  m.def(
      "line_report",
      [](const py::object& line, const py::object& program) {
        return LineReport(TextOf(line, "line_report"), program);
      },
      py::arg("line"), py::arg("program") = "symdiff", kLineReportDoc);
  m.def(
      "_expr_from_tree",
      [](const py::object& tree) { return Expr(TreeOf(tree)); },
      py::arg("tree"),
      "The Expr of a tree as Expr._tree gives it, not simplified (the SymPy "
      "bridge).");
  m.def(
      "_expr_from_state",
      [](const py::object& state) { return ExprFromState(state); },
      py::arg("state"), "The Expr of a pickle's state (Expr.__reduce__).");
  m.attr("_fast_math") = FastMathName();
}
