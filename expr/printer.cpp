// Writing a tree back as infix text into a caller's buffer of fixed size.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "compat.h"
#include "engine.h"
#include "expr_node.h"
#include "graph.h"
#include "node_internal.h"

namespace {

constexpr std::size_t kRoomThreshold = 10;
constexpr char kCutMark[] = "...";

// What a cut does after it has ended the text with "...": fail the whole
// print with "Buffer is too small", or stop it, with the text kept as it is.
enum class CutEnds { kPrintFails, kPrintStops };

// Appends to the NUL-terminated text of a caller's buffer. It is the only
// place with buffer arithmetic: no write goes past `size`. The text is
// terminated when the print ends, by Finish, Fail or a cut. Its length is
// never more than the size, so the room left is their difference.
class Appender {
 public:
  Appender(char* buffer, std::size_t size,
           CutEnds cut_ends = CutEnds::kPrintFails)
      : buffer_(buffer),
        size_(size),
        length_(strnlen(buffer, size)),
        cut_ends_(cut_ends) {}

  // Every node starts with this check: fewer than 10 characters of room left
  // cut the text with "..." and end the whole print. False once the print
  // has stopped at a cut: the node and everything after it are left out.
  bool CheckRoom() {
    if (size_ - length_ < kRoomThreshold) {
      Cut();
      return false;
    }
    return true;
  }

  // Appends `text`, or cuts the text like a failed room check when it does
  // not fit together with its terminator.
  void Append(const char* text, std::size_t length) {
    if (size_ - length_ <= length) {
      Cut();
      return;
    }
    std::memcpy(buffer_ + length_, text, length);
    length_ += length;
  }
  void Append(char c) {
    if (size_ - length_ <= 1) {
      Cut();
      return;
    }
    buffer_[length_++] = c;
  }

  // Terminates the text: the print is done.
  void Finish() {
    if (length_ < size_) {
      buffer_[length_] = '\0';
    }
  }

  // Terminates the text and ends the print with `message`.
  [[noreturn]] void Fail(const char* message) {
    Finish();
    ThrowMath(message);
  }

 private:
  // Ends the text with "..." and throws "Buffer is too small", or stops the
  // print: from then on the text counts as full, so that every check fails
  // and leaves it as it is. When the mark does not fit after the text, it
  // replaces the text's last characters.
  [[gnu::cold]] void Cut() {
    if (cut_) {
      return;
    }
    if (size_ > 0) {
      const std::size_t mark = sizeof(kCutMark) - 1;
      std::size_t at = length_ < size_ ? length_ : size_ - 1;
      if (size_ - at <= mark) {
        at = size_ > mark ? size_ - 1 - mark : 0;
      }
      const std::size_t written = std::min(mark, size_ - 1 - at);
      std::memcpy(buffer_ + at, kCutMark, written);
      buffer_[at + written] = '\0';
    }
    if (cut_ends_ == CutEnds::kPrintFails) {
      ThrowMath(kMsgBufferTooSmall);
    }
    cut_ = true;
    length_ = size_;
  }

  char* buffer_;
  std::size_t size_;
  std::size_t length_;
  CutEnds cut_ends_;
  bool cut_ = false;
};

// How the printer reads a tree: the public nodes, or the interned graph.
struct TreeView {
  using Ref = const ExprNode*;
  static constexpr bool kMarksDerivatives = false;
  static bool IsMissing(Ref node) { return node == nullptr; }
  int Kind(Ref node) const { return node->kind; }
  double Value(Ref node) const { return node->value; }
  Ref Left(Ref node) const { return node->left; }
  Ref Right(Ref node) const { return node->right; }
};

struct GraphView {
  using Ref = expr_internal::NodeId;
  static constexpr bool kMarksDerivatives = false;
  static bool IsMissing(Ref id) { return id == expr_internal::kMissing; }
  int Kind(Ref id) const { return graph[id].kind; }
  double Value(Ref id) const { return graph[id].value; }
  Ref Left(Ref id) const { return graph[id].left; }
  Ref Right(Ref id) const { return graph[id].right; }

  const expr_internal::Graph& graph;
};

// The graph of a derivation's working, whose calls of kDerivativeMark are
// the derivatives not yet taken.
struct WorkingView : GraphView {
  static constexpr bool kMarksDerivatives = true;
};

// The number as FormatFixed and then TrimZeros write it; returns its length.
// Whole numbers below 2^53 other than 0, the most common, come out the same
// from the integer conversion, which skips the six decimals.
std::size_t NumberText(double value, char* text) {
  if (value != 0 && std::fabs(value) < 0x1p53 && value == std::floor(value)) {
    const auto result = std::to_chars(text, text + kFixedTextSize - 1,
                                      static_cast<long long>(value));
    *result.ptr = '\0';
    return static_cast<std::size_t>(result.ptr - text);
  }
  std::size_t length = FormatFixed(value, text);
  // TrimZeros, from the known length.
  while (length > 1 && text[length - 1] == '0') {
    --length;
  }
  if (length > 1 && text[length - 1] == '.') {
    --length;
  }
  text[length] = '\0';
  return length;
}

[[gnu::hot]] void PrintNumber(double value, Appender& out) {
  char text[kFixedTextSize];
  const std::size_t length = NumberText(value, text);
  if (value < kZero) {
    out.Append('(');
    out.Append(text, length);
    out.Append(')');
  } else {
    out.Append(text, length);
  }
}

template <typename View>
class Printer {
 public:
  using Ref = typename View::Ref;

  Printer(View view, Appender& out) : view_(view), out_(out) {}

  // Every node starts with the room check. `depth` counts the levels
  // above, which a hand-built tree may have too many of.
  [[gnu::hot]] void Print(Ref node, std::size_t depth) {
    if (!out_.CheckRoom()) {
      return;
    }
    if (depth > kMaxDepth) {
      out_.Fail(kMsgTooDeep);
    }
    if (View::IsMissing(node)) {
      out_.Fail(kMsgUnknownType);  // a missing child is a node of no kind
    }
    switch (view_.Kind(node)) {
      case Variable:
        out_.Append('x');
        break;
      case Number:
        PrintNumber(view_.Value(node), out_);
        break;
      case Operator:
        if (View::IsMissing(view_.Left(node)) ||
            View::IsMissing(view_.Right(node))) {
          out_.Fail(kMsgUnknownType);
        }
        PrintOperator(node, depth);
        break;
      case Function:
        PrintCall(node, depth);
        break;
      default:
        out_.Fail(kMsgUnknownType);
    }
  }

 private:
  // An operand's operator code is compared as the number it is held as, not
  // as CodeOf reads it: a code of 2.5 is below Multiply, one of 3.5 is not at
  // most Multiply, and a NaN is neither.
  bool IsOperatorBelow(Ref node, int code) const {
    return view_.Kind(node) == Operator &&
           view_.Value(node) < static_cast<double>(code);
  }
  bool IsOperatorAtMost(Ref node, int code) const {
    return view_.Kind(node) == Operator &&
           view_.Value(node) <= static_cast<double>(code);
  }

  void PrintWrapped(Ref node, bool wrap, std::size_t depth) {
    if (wrap) {
      out_.Append('(');
      Print(node, depth);
      out_.Append(')');
    } else {
      Print(node, depth);
    }
  }

  // The negation form 0 - R is written "(-R)", R with its own parentheses.
  void PrintOperator(Ref node, std::size_t depth) {
    const Ref l = view_.Left(node);
    const Ref r = view_.Right(node);
    const int code = CodeOf(view_.Value(node));
    if (!IsOperatorCode(code)) {
      out_.Fail(kMsgUnknownOperator);
    }
    const bool negation =
        code == Subtract && view_.Kind(l) == Number && view_.Value(l) == kZero;
    const std::size_t below = depth + 1;
    switch (code) {
      case Add:
        Print(l, below);
        break;
      case Subtract:
        if (negation) {
          out_.Append('(');
        } else {
          Print(l, below);
        }
        break;
      case Multiply:
      case Divide:
        PrintWrapped(l, IsOperatorBelow(l, Multiply), below);
        break;
      case Power:
        PrintWrapped(l, view_.Kind(l) == Operator, below);
        break;
    }
    out_.Append(kOperatorSymbols[code]);
    switch (code) {
      case Add:
        Print(r, below);
        break;
      case Subtract:
      case Multiply:
        PrintWrapped(r, IsOperatorBelow(r, Multiply), below);
        break;
      case Divide:
        PrintWrapped(r, IsOperatorAtMost(r, Multiply), below);
        break;
      case Power:
        PrintWrapped(r, view_.Kind(r) == Operator, below);
        break;
    }
    if (negation) {
      out_.Append(')');
    }
  }

  void PrintCall(Ref node, std::size_t depth) {
    const int code = CodeOf(view_.Value(node));
    if constexpr (View::kMarksDerivatives) {
      if (code == expr_internal::kDerivativeMark) {
        out_.Append("d/dx(", 5);
        Print(view_.Left(node), depth + 1);
        out_.Append(')');
        return;
      }
    }
    if (!IsFunctionCode(code)) {
      out_.Fail(kMsgUnknownFunction);
    }
    out_.Append(kFunctionNames[code], kFunctionNameLengths.of[code]);
    out_.Append('(');
    Print(view_.Left(node), depth + 1);
    out_.Append(')');
  }

  View view_;
  Appender& out_;
};

}  // namespace

char* symdiff::TrimZeros(char* text) {
  std::size_t i = std::strlen(text);
  while (i > 1 && text[i - 1] == '0') {
    text[--i] = '\0';
  }
  if (i > 1 && text[i - 1] == '.') {
    text[--i] = '\0';
  }
  return text;
}

namespace {

// "%.6f" of a finite value below 2^64 in magnitude, worked out exactly: the
// value is m * 2^e with a whole m below 2^53, its whole part is m shifted,
// and its fraction f / 2^k (f below 2^53) times 10^6 needs at most 73 bits;
// that is rounded to the nearest whole number, ties to even, as the general
// conversion rounds. Returns the length written, 0 for a larger value.
std::size_t FormatFixedExactly(double value, char* out) {
  __extension__ using Wide = unsigned __int128;
  constexpr std::uint64_t kMillion = 1000000;
  const auto bits = expr_internal::BitCast<std::uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction_bits = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m =
      biased == 0 ? fraction_bits : fraction_bits | (std::uint64_t{1} << 52);
  const int e = (biased == 0 ? 1 : biased) - 1075;
  if (e > 10) {
    return 0;  // 2^64 or more
  }
  std::uint64_t whole = 0;
  std::uint64_t decimals = 0;
  if (e >= 0) {
    whole = m << e;
  } else {
    const int k = -e;
    whole = k < 64 ? m >> k : 0;
    const std::uint64_t rest = k < 64 ? m & ((std::uint64_t{1} << k) - 1) : m;
    if (k <= 100 && rest != 0) {
      const Wide scaled = Wide{rest} * kMillion;
      decimals = static_cast<std::uint64_t>(scaled >> k);
      const Wide remainder = scaled - (Wide{decimals} << k);
      const Wide half = Wide{1} << (k - 1);
      if (remainder > half || (remainder == half && (decimals & 1) != 0)) {
        ++decimals;
      }
      if (decimals == kMillion) {
        decimals = 0;
        ++whole;
      }
    }
  }
  char* p = out;
  if ((bits >> 63) != 0) {
    *p++ = '-';
  }
  p = std::to_chars(p, out + kFixedTextSize - 9, whole).ptr;
  *p++ = '.';
  if (decimals == 0) {
    std::memcpy(p, "000000", 6);
  } else {
    for (int digit = 5; digit >= 0; --digit) {
      p[digit] = static_cast<char>('0' + decimals % 10);
      decimals /= 10;
    }
  }
  p += 6;
  *p = '\0';
  return static_cast<std::size_t>(p - out);
}

}  // namespace

std::size_t symdiff::FormatFixed(double value, char* out) {
  const char* special = nullptr;
  if (std::isinf(value)) {
    special = value < 0 ? "-infinity" : "infinity";
  } else if (std::isnan(value)) {
    special = std::signbit(value) ? "-nan" : "nan";
  }
  if (special != nullptr) {
    const std::size_t length = std::strlen(special);
    std::memcpy(out, special, length + 1);
    return length;
  }
  if (const std::size_t length = FormatFixedExactly(value, out); length != 0) {
    return length;
  }
  const auto result =
      expr_internal::ToCharsFixed(out, out + kFixedTextSize - 1, value, 6);
  *result.ptr = '\0';
  return static_cast<std::size_t>(result.ptr - out);
}

char* ExprNode::Print(char* buffer, unsigned size) const {
  Appender out(buffer, size);
  Printer<TreeView>(TreeView{}, out).Print(this, 1);
  out.Finish();
  return buffer;
}

char* expr_internal::PrintGraph(const Graph& graph, NodeId id, char* buffer,
                                unsigned size) {
  Appender out(buffer, size);
  Printer<GraphView>(GraphView{graph}, out).Print(id, 1);
  out.Finish();
  return buffer;
}

char* expr_internal::PrintWorking(const Graph& graph, NodeId id, char* buffer,
                                  unsigned size) {
  Appender out(buffer, size);
  Printer<WorkingView>(WorkingView{{graph}}, out).Print(id, 1);
  out.Finish();
  return buffer;
}

// A text that does not fit is cut, ending in "...", without an exception; a
// print that fails otherwise keeps what it has written.
char* PrintCut(const ExprNode& tree, char* buffer, unsigned size) {
  buffer[0] = '\0';
  try {
    Appender out(buffer, size, CutEnds::kPrintStops);
    Printer<TreeView>(TreeView{}, out).Print(&tree, 1);
    out.Finish();
  } catch (const XMathException&) {
    // failed, terminated where it stopped
  }
  return buffer;
}

char* expr_internal::PrintCut(const Graph& graph, NodeId id, char* buffer,
                              unsigned size) {
  buffer[0] = '\0';
  try {
    Appender out(buffer, size, CutEnds::kPrintStops);
    Printer<GraphView>(GraphView{graph}, out).Print(id, 1);
    out.Finish();
  } catch (const XMathException&) {
    // failed, terminated where it stopped
  }
  return buffer;
}
