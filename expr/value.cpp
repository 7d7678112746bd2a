// symdiff::Expr: a shared tree that nothing changes, with its hash, and the
// block evaluator read from it on the first evaluation over an array.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "expr_node.h"
#include "latex.h"
#include "line_report.h"
#include "node_internal.h"
#include "point_evaluator.h"
#include "symdiff.h"
#include "syntax_hints.h"
#include "tidy.h"

namespace symdiff {

using expr_internal::NodePtr;
using expr_internal::PointEvaluator;

// The accessors below return references into this block, so a reference from text() or hint()
// lasts only as long as the block does.
struct ParseError::Detail {
  std::string text;
  SyntaxHelp help;
};

ParseError::ParseError(const char* reason, std::string_view text)
    : XMathException(reason) {
  auto detail = std::make_shared<Detail>();
  detail->text = text;
  // The help is worked out once, here, from the message the base class has just stored, which
  // leaves the accessors with plain reads that can be noexcept.
  detail->help = HelpForLine(text, this->message);
  detail_ = std::move(detail);
}

const std::string& ParseError::text() const noexcept { return detail_->text; }

const std::string& ParseError::hint() const noexcept {
  return detail_->help.hint;
}

bool ParseError::has_position() const noexcept {
  return detail_->help.has_position;
}

std::size_t ParseError::position() const noexcept {
  return detail_->help.position;
}

std::size_t ParseError::length() const noexcept { return detail_->help.length; }

EvaluationError::EvaluationError(const char* reason, std::size_t index)
    : XMathException(reason), index_(index) {}

std::size_t EvaluationError::index() const noexcept { return index_; }

namespace {

// Two trees alike bit for bit, as their bytes (AppendTreeBytes) compare.
bool SameTree(const ExprNode& a, const ExprNode& b) {
  // Comparing bits rather than values makes 0.0 and -0.0 differ and lets a NaN match itself, which
  // keeps equality in step with a hash taken over the bytes.
  if (a.kind != b.kind || std::memcmp(&a.value, &b.value, sizeof(double))) {
    return false;
  }
  // Children are dereferenced unchecked, so both trees must be complete: two children under an
  // operator, a left one under a function.
  if (a.kind == Operator) {
    return SameTree(*a.left, *b.left) && SameTree(*a.right, *b.right);
  }
  if (a.kind == Function) {
    return SameTree(*a.left, *b.left);
  }
  return true;
}

}  // namespace

// Copies of an Expr share one Impl through a pointer to const. The hash is computed up front, the
// evaluator only on demand.
struct Expr::Impl {
  explicit Impl(NodePtr root) : tree(std::move(root)) {
    std::string bytes;
    expr_internal::AppendTreeBytes(*tree, bytes);
    // std::hash promises equal results only within one run of a program, so this value is not one
    // to store.
    hash = std::hash<std::string_view>()(bytes);
  }

  // Threads holding copies of the same Expr may arrive here together: one builds, the others wait.
  // If the build throws, the flag stays unset and the next call tries again.
  const PointEvaluator& Evaluator() const {
    std::call_once(once, [this] {
      evaluator = std::make_unique<const PointEvaluator>(*tree);
    });
    return *evaluator;
  }

  NodePtr tree;
  std::size_t hash = 0;
  mutable std::once_flag once;
  mutable std::unique_ptr<const PointEvaluator> evaluator;
};

namespace {

NodePtr Leaf(int kind, double value) {
  return NodePtr(new ExprNode(kind, nullptr, nullptr, value));
}

}  // namespace

Expr::Expr() : Expr(0.0) {}

Expr::Expr(double value)
    : impl_(std::make_shared<const Impl>(Leaf(Number, value))) {}

// Takes ownership of `tree`, which must not be null, since Impl reads it at once for the hash.
Expr Expr::Adopt(NodePtr tree) {
  return Expr(std::make_shared<const Impl>(std::move(tree)));
}

Expr::Expr(std::shared_ptr<const Impl> impl) noexcept
    : impl_(std::move(impl)) {}

Expr::Expr(Expr&& other) noexcept : impl_(std::move(other.impl_)) {}

Expr& Expr::operator=(Expr&& other) noexcept {
  impl_ = std::move(other.impl_);
  return *this;
}

// A moved-from Expr has a null impl_ and reads as the number 0, so every member that goes through
// here still works on it.
const Expr::Impl& Expr::impl() const {
  if (impl_ == nullptr) {
    static const std::shared_ptr<const Impl> zero =
        std::make_shared<const Impl>(Leaf(Number, 0.0));
    return *zero;
  }
  return *impl_;
}

Expr Expr::parse(std::string_view text) {
  const std::string line(text);
  // The parser gets a C string, which would end at the first NUL: "x", NUL, "+" would pass as
  // plain "x".
  if (line.find('\0') != std::string::npos) {
    throw ParseError(kMsgIllegalSyntax, text);
  }
  try {
    return Adopt(NodePtr(
        new ExprNode(expr_internal::SkipToRightHandSide(line.c_str()))));
  } catch (const XMathException& error) {
    // The error carries the whole text as given, including what SkipToRightHandSide passed over.
    throw ParseError(error.message, text);
  }
}

Expr Expr::from_node(const ExprNode& tree) {
  return Adopt(expr_internal::Copy(&tree));
}

Expr Expr::variable() { return Adopt((Leaf(Variable, 0.0))); }

Expr Expr::combine(OperatorCode code, const Expr& left, const Expr& right) {
  if (code < Add || code > Power) {
    throw std::invalid_argument("symdiff::Expr::combine: no operator code");
  }
  // The operands' trees are shared and must stay unchanged, while Simplify rewrites in place,
  // hence the deep copies.
  NodePtr a = expr_internal::Copy(&left.node());
  NodePtr b = expr_internal::Copy(&right.node());
  // If the allocation throws, `a` and `b` still free the copies. Once the node exists it owns
  // them, and both must be released before anything else can throw.
  NodePtr node(new ExprNode(Operator, a.get(), b.get(), code));
  a.release();
  b.release();
  node->Simplify();
  return Adopt(std::move(node));
}

Expr Expr::apply(FunctionCode code, const Expr& argument) {
  if (code < Sin || code > Abs) {
    throw std::invalid_argument("symdiff::Expr::apply: no function code");
  }
  NodePtr a = expr_internal::Copy(&argument.node());
  NodePtr node(new ExprNode(Function, a.get(), nullptr, code));
  a.release();
  node->Simplify();
  return Adopt(std::move(node));
}

Expr Expr::derivative(int n) const {
  if (n < 0) {
    throw std::invalid_argument(
        "symdiff::Expr::derivative: n must be 0 or more");
  }
  // The result shares this Impl, along with any evaluator already built.
  if (n == 0) {
    return *this;
  }
  NodePtr tree(node().Differentiate());
  for (int k = 1; k < n; ++k) {
    // The argument is evaluated before reset deletes the old tree, so each derivative is complete
    // before its source goes. For n = 3 this runs twice, after the first derivative above.
    tree.reset(tree->Differentiate());
  }
  return Adopt(std::move(tree));
}

double Expr::evaluate(double x) const { return node().Evaluate(x); }

void Expr::evaluate(std::span<const double> xs, std::span<double> values,
                    OnFailure on_failure, unsigned threads) const {
  if (xs.size() != values.size()) {
    throw std::invalid_argument(
        "symdiff::Expr::evaluate: xs and values differ in length");
  }
  // Arrays that overlap other than exactly: the points are read from a
  // copy, since a block's values may be written before a later block's
  // points are read.
  std::vector<double> copy;
  const auto* in_begin = xs.data();
  const auto* out_begin = values.data();
  // Two half-open ranges overlap when each begins before the other ends: xs over elements 0 to 3
  // and values over 2 to 5 give 0 < 6 and 2 < 4, so xs is copied. std::less orders pointers even
  // into unrelated arrays, where a bare < need not.
  if (in_begin != out_begin && !xs.empty() &&
      std::less<const double*>()(in_begin, out_begin + values.size()) &&
      std::less<const double*>()(out_begin, in_begin + xs.size())) {
    copy.assign(xs.begin(), xs.end());
    // `copy` is declared outside this block because xs views it until the evaluation ends.
    xs = copy;
  }
  const PointEvaluator& evaluator = impl().Evaluator();
  if (on_failure == OnFailure::kNaN) {
    evaluator.Evaluate(xs.data(), xs.size(), values.data(), nullptr,
                       expr_internal::ExactMath(), threads);
    return;
  }
  std::vector<PointEvaluator::FaultCode> faults(xs.size());
  evaluator.Evaluate(xs.data(), xs.size(), values.data(), faults.data(),
                     expr_internal::ExactMath(), threads);
  // Faults are looked at only after the whole array has been evaluated, and the lowest failing
  // index is reported: codes 0, 0, 3, 1 throw for index 2.
  for (std::size_t i = 0; i < faults.size(); ++i) {
    if (faults[i] != 0) {
      throw EvaluationError(PointEvaluator::MessageOf(faults[i]), i);
    }
  }
}

std::string Expr::str() const { return WholeTextOf(node()); }

std::string Expr::latex() const { return LatexOf(node()); }

std::string Expr::tidy() const { return TidyOf(node()); }

// The reference stays valid only while some Expr still shares this Impl.
const ExprNode& Expr::node() const { return *impl().tree; }

bool Expr::operator==(const Expr& other) const {
  const Impl& a = impl();
  const Impl& b = other.impl();
  // Shared trees match by address, and differing hashes settle most other cases cheaply. Equal
  // hashes can collide, so the trees are still compared. Equality is of structure, not of
  // mathematical value.
  return &a == &b || (a.hash == b.hash && SameTree(*a.tree, *b.tree));
}

std::size_t Expr::hash() const { return impl().hash; }

}  // namespace symdiff
