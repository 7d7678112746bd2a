// Writing a tree back as infix text into a caller's buffer of fixed size.
#include <charconv>
#include <cmath>
#include <cstring>

#include "compat.h"
#include "expr_node.h"

namespace {

constexpr std::size_t kRoomThreshold = 10;
constexpr char kCutMark[] = "...";

// Appends to the NUL-terminated text of a caller's buffer. It is the only
// place with buffer arithmetic: no write goes past `size`, and the text is
// always terminated.
class Appender {
 public:
  Appender(char* buffer, std::size_t size)
      : buffer_(buffer), size_(size), length_(strnlen(buffer, size)) {}

  // Every node starts with this check: fewer than 10 characters of room left
  // cut the text with "..." and fail the whole print.
  void CheckRoom() {
    if (length_ >= size_ || size_ - length_ < kRoomThreshold) {
      Cut();
    }
  }

  // Appends `text`, or cuts the text like a failed room check when it does
  // not fit together with its terminator.
  void Append(const char* text, std::size_t length) {
    if (length_ >= size_ || size_ - length_ <= length) {
      Cut();
    }
    std::memcpy(buffer_ + length_, text, length);
    length_ += length;
    buffer_[length_] = '\0';
  }
  void Append(const char* text) { Append(text, std::strlen(text)); }

 private:
  // Ends the text with "..." and throws "Buffer is too small". When the mark
  // does not fit after the text, it replaces the text's last characters.
  [[noreturn]] void Cut() {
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
    ThrowMath(kMsgBufferTooSmall);
  }

  char* buffer_;
  std::size_t size_;
  std::size_t length_;
};

bool IsOperatorBelow(const ExprNode* node, int code) {
  return node->kind == Operator && node->value < code;
}

bool IsOperatorAtMost(const ExprNode* node, int code) {
  return node->kind == Operator && node->value <= code;
}

void PrintNode(const ExprNode* node, Appender& out);

void PrintWrapped(const ExprNode* node, bool wrap, Appender& out) {
  if (wrap) {
    out.Append("(", 1);
    PrintNode(node, out);
    out.Append(")", 1);
  } else {
    PrintNode(node, out);
  }
}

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
  FormatFixed(value, text);
  return std::strlen(TrimZeros(text));
}

void PrintNumber(double value, Appender& out) {
  char text[kFixedTextSize];
  const std::size_t length = NumberText(value, text);
  if (value < kZero) {
    out.Append("(", 1);
    out.Append(text, length);
    out.Append(")", 1);
  } else {
    out.Append(text, length);
  }
}

// The negation form 0 - R is written "(-R)", R with its own parentheses.
void PrintOperator(const ExprNode* node, Appender& out) {
  const ExprNode* l = node->left;
  const ExprNode* r = node->right;
  const int code = CodeOf(node->value);
  if (code < Add || code > Power) {
    ThrowMath(kMsgUnknownOperator);
  }
  const bool negation =
      code == Subtract && l->kind == Number && l->value == kZero;
  switch (code) {
    case Add:
      PrintNode(l, out);
      break;
    case Subtract:
      if (negation) {
        out.Append("(", 1);
      } else {
        PrintNode(l, out);
      }
      break;
    case Multiply:
    case Divide:
      PrintWrapped(l, IsOperatorBelow(l, Multiply), out);
      break;
    case Power:
      PrintWrapped(l, l->kind == Operator, out);
      break;
  }
  const char symbol[] = {kOperatorSymbols[code], '\0'};
  out.Append(symbol, 1);
  switch (code) {
    case Add:
      PrintNode(r, out);
      break;
    case Subtract:
    case Multiply:
      PrintWrapped(r, IsOperatorBelow(r, Multiply), out);
      break;
    case Divide:
      PrintWrapped(r, IsOperatorAtMost(r, Multiply), out);
      break;
    case Power:
      PrintWrapped(r, r->kind == Operator, out);
      break;
  }
  if (negation) {
    out.Append(")", 1);
  }
}

void PrintFunctionCall(const ExprNode* node, Appender& out) {
  const int code = CodeOf(node->value);
  if (code < Sin || code > Abs) {
    ThrowMath(kMsgUnknownFunction);
  }
  out.Append(kFunctionNames[code]);
  out.Append("(", 1);
  PrintNode(node->left, out);
  out.Append(")", 1);
}

void PrintNode(const ExprNode* node, Appender& out) {
  out.CheckRoom();
  if (node == nullptr) {
    ThrowMath(kMsgUnknownType);  // a missing child is a node of no kind
  }
  switch (node->kind) {
    case Variable:
      out.Append("x", 1);
      break;
    case Number:
      PrintNumber(node->value, out);
      break;
    case Operator:
      if (node->left == nullptr || node->right == nullptr) {
        ThrowMath(kMsgUnknownType);
      }
      PrintOperator(node, out);
      break;
    case Function:
      PrintFunctionCall(node, out);
      break;
    default:
      ThrowMath(kMsgUnknownType);
  }
}

}  // namespace

char* TrimZeros(char* text) {
  std::size_t i = std::strlen(text);
  while (i > 1 && text[i - 1] == '0') {
    text[--i] = '\0';
  }
  if (i > 1 && text[i - 1] == '.') {
    text[--i] = '\0';
  }
  return text;
}

std::size_t FormatFixed(double value, char* out) {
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
  const auto result =
      expr_internal::ToCharsFixed(out, out + kFixedTextSize - 1, value, 6);
  *result.ptr = '\0';
  return static_cast<std::size_t>(result.ptr - out);
}

char* ExprNode::Print(char* buffer, unsigned size) const {
  Appender out(buffer, size);
  PrintNode(this, out);
  return buffer;
}
