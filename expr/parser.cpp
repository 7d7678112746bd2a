// The parse constructor: text in, simplified tree out. The parser does not
// tokenise; it finds the one operator at which the whole text splits, the
// function call or the number that the text is, and builds every operand and
// argument by running the parse constructor again on its piece of the text.
#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <system_error>

#include "compat.h"
#include "expr_node.h"
#include "node_internal.h"

namespace {

bool IsBlank(char c) { return c == ' '; }

// The white space that the number conversion skips in front of a number.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Names match in any letter case of A to Z only. The C library's case
// folding follows the locale (a Turkish one folds 'I' to a dotless i), so it
// is not used here.
char ToLowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the first `length` characters of `text` spell the lower-case
// `name`, ignoring the case of A to Z. Stops at the end of a shorter text.
bool StartsWithName(const char* text, const char* name, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (ToLowerAscii(text[i]) != name[i]) {
      return false;
    }
  }
  return true;
}

bool IsName(const char* text, const char* name) {
  const std::size_t length = std::strlen(name);
  return StartsWithName(text, name, length) && text[length] == '\0';
}

// Length of the decimal number at the start of `text`: digits with an
// optional point and fraction (at least one digit in all), then an optional
// exponent 'e' or 'E' with an optional sign and at least one digit. 0 when
// the text does not start with one.
std::size_t DecimalLength(const char* text) {
  std::size_t i = 0;
  std::size_t digits = 0;
  while (IsDigit(text[i])) {
    ++i;
    ++digits;
  }
  if (text[i] == '.') {
    ++i;
    while (IsDigit(text[i])) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) {
    return 0;
  }
  if (text[i] == 'e' || text[i] == 'E') {
    std::size_t j = i + 1;
    if (text[j] == '+' || text[j] == '-') {
      ++j;
    }
    if (IsDigit(text[j])) {
      while (IsDigit(text[j])) {
        ++j;
      }
      i = j;
    }
  }
  return i;
}

// Converts a decimal number that is too large or too small for from_chars
// with the C library's rounding, in the "C" locale whatever the process's.
double ConvertOutOfRange(const std::string& digits) {
  static locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(digits.c_str(), nullptr, c_locale);
}

// The number rule: the whole text must be one number, after optional white
// space: a decimal number, or INF, INFINITY or NAN in any letter case. Throws
// "Exception: illegal syntax" otherwise.
double ConvertNumber(const char* text) {
  while (IsSpace(*text)) {
    ++text;
  }
  if (IsName(text, "inf") || IsName(text, "infinity")) {
    return std::numeric_limits<double>::infinity();
  }
  if (IsName(text, "nan")) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  const std::size_t length = DecimalLength(text);
  if (length == 0 || text[length] != '\0') {
    ThrowMath(kMsgIllegalSyntax);
  }
  double number = 0.0;
  const auto [end, error] =
      expr_internal::FromChars(text, text + length, number);
  if (error == std::errc::result_out_of_range) {
    return ConvertOutOfRange(std::string(text, length));
  }
  if (error != std::errc() || end != text + length) {
    ThrowMath(kMsgIllegalSyntax);
  }
  return number;
}

// The operator code of an operator symbol, or 0.
int OperatorCodeOf(char c) {
  switch (c) {
    case '+':
      return Add;
    case '-':
      return Subtract;
    case '*':
      return Multiply;
    case '/':
      return Divide;
    case '^':
      return Power;
    default:
      return 0;
  }
}

// Where the text splits: the first operator code, in the order 1 to 5, whose
// symbol stands outside all parentheses, at its rightmost such place; 0 when
// there is none. One scan from the end serves all five symbols; it runs from
// the end, so the depth goes negative inside a group.
int FindSplit(const char* text, std::size_t length, std::size_t& at) {
  std::ptrdiff_t rightmost[Power + 1] = {-1, -1, -1, -1, -1, -1};
  int depth = 0;
  for (std::size_t i = length; i-- > 0;) {
    const char c = text[i];
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (const int code = OperatorCodeOf(c);
               depth == 0 && code != 0 && rightmost[code] < 0) {
      rightmost[code] = static_cast<std::ptrdiff_t>(i);
      if (code == Add) {
        break;  // the rightmost '+' wins over everything left of it
      }
    }
  }
  for (int code = Add; code <= Power; ++code) {
    if (rightmost[code] >= 0) {
      at = static_cast<std::size_t>(rightmost[code]);
      return code;
    }
  }
  return 0;
}

// The function code whose call the text is ("name(...)" in any letter case),
// or 0.
int FunctionCallCode(const char* text, std::size_t length) {
  if (length == 0 || text[length - 1] != ')') {
    return 0;
  }
  for (int code = Sin; code <= Abs; ++code) {
    const char* name = kFunctionNames[code];
    const std::size_t k = std::strlen(name);
    if (StartsWithName(text, name, k) && text[k] == '(') {
      return code;
    }
  }
  return 0;
}

}  // namespace

ExprNode::ExprNode(const char* text)
    : left(nullptr), right(nullptr), kind(None), value(kZero) {
  try {
    std::string copy(text);
    PrepareText(copy.data());
    ParseText(copy.data());
    Simplify();
  } catch (...) {
    // A throwing constructor runs no destructor: release what is attached.
    expr_internal::ReleaseChildren(*this);
    throw;
  }
}

ExprNode* ExprNode::PrepareText(char* text) {
  int balance = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '(') {
      ++balance;
    } else if (*p == ')') {
      --balance;
    }
  }
  if (balance != 0) {
    ThrowMath(kMsgIllegalParenthesis);
  }

  std::size_t length = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (!IsBlank(*p)) {
      text[length++] = *p;
    }
  }
  text[length] = '\0';

  // Strip pairs of parentheses that enclose the whole text: '((x))' is 'x',
  // '()' is empty, '(x)*(x)' stays.
  std::size_t begin = 0;
  std::size_t end = length;
  while (end - begin >= 2 && text[begin] == '(' && text[end - 1] == ')') {
    int depth = 1;
    for (std::size_t i = begin + 1; i + 1 < end && depth != 0; ++i) {
      if (text[i] == '(') {
        ++depth;
      } else if (text[i] == ')') {
        --depth;
      }
    }
    if (depth == 0) {
      break;  // the first '(' closes before the end
    }
    ++begin;
    --end;
  }
  std::memmove(text, text + begin, end - begin);
  text[end - begin] = '\0';
  return this;
}

ExprNode* ExprNode::ParseText(char* text) {
  const std::size_t length = std::strlen(text);
  if (length == 0) {
    kind = Number;
    value = 0.0;
    return this;
  }
  if (IsName(text, "x")) {
    kind = Variable;
    return this;
  }
  if (IsName(text, "e")) {
    kind = Number;
    value = kE;
    return this;
  }
  if (IsName(text, "pi")) {
    kind = Number;
    value = kPi;
    return this;
  }

  // The operator found first is the one applied last: '+' binds loosest.
  std::size_t at = 0;
  if (const int code = FindSplit(text, length, at); code != 0) {
    char* right_text = text + at + 1;
    if (*right_text == '\0' || (at == 0 && code >= Multiply)) {
      ThrowMath(kMsgIllegalSyntax);
    }
    text[at] = '\0';  // an empty left text of '+' or '-' is the number 0
    std::unique_ptr<ExprNode> left_tree(new ExprNode(text));
    auto* right_tree = new ExprNode(right_text);
    left = left_tree.release();
    right = right_tree;
    kind = Operator;
    value = code;
    return this;
  }

  if (const int code = FunctionCallCode(text, length); code != 0) {
    const char* argument = text + std::strlen(kFunctionNames[code]);
    if (std::strlen(argument) < 3) {
      ThrowMath(kMsgIllegalSyntax);  // empty parentheses
    }
    left = new ExprNode(argument);
    kind = Function;
    value = code;
    return this;
  }

  value = ConvertNumber(text);
  kind = Number;
  return this;
}
