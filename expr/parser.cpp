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
#include "engine.h"
#include "expr_node.h"
#include "graph.h"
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

// The totals of '(' and ')' must match. A ')' that comes before its '('
// passes here and is illegal syntax later.
void Balance(const char* text) {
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
}

// Strips pairs of parentheses that enclose the whole text of `length`
// characters: '((x))' is 'x', '()' is empty, '(x)*(x)' stays.
void StripEnclosingParentheses(char* text, std::size_t length) {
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
}

// Checks the parentheses and removes blanks and enclosing parentheses, in
// place; the text only gets shorter. Throws "Exception: illegal
// parenthesis". A piece cut out of a prepared text at its split or as a
// call's argument has its parentheses balanced and no blanks, so that for it,
// not `whole`, only the enclosing parentheses need stripping.
void Prepare(char* text, bool whole) {
  std::size_t length = 0;
  if (!whole) {
    length = std::strlen(text);
  } else {
    Balance(text);
    for (const char* p = text; *p != '\0'; ++p) {
      if (!IsBlank(*p)) {
        text[length++] = *p;
      }
    }
    text[length] = '\0';
  }
  StripEnclosingParentheses(text, length);
}

// What a prepared text is, by the first rule that applies to it.
struct Form {
  enum Rule { kEmpty, kVariable, kE, kPi, kSplit, kCall, kNumber };
  Rule rule = kEmpty;
  int code = 0;            // kSplit: the operator; kCall: the function
  std::size_t at = 0;      // kSplit: where the symbol stands
  const char* argument{};  // kCall: the argument, parentheses included
  double number = 0.0;     // kNumber
};

// Decides what the prepared text is. Throws "Exception: illegal syntax"
// for an operator without its operands, empty call parentheses, or a text
// that is nothing else and no number either.
Form Classify(const char* text) {
  Form form;
  const std::size_t length = std::strlen(text);
  if (length == 0) {
    return form;
  }
  if (IsName(text, "x")) {
    form.rule = Form::kVariable;
    return form;
  }
  if (IsName(text, "e")) {
    form.rule = Form::kE;
    return form;
  }
  if (IsName(text, "pi")) {
    form.rule = Form::kPi;
    return form;
  }

  // The operator found first is the one applied last: '+' binds loosest.
  if (const int code = FindSplit(text, length, form.at); code != 0) {
    if (text[form.at + 1] == '\0' || (form.at == 0 && code >= Multiply)) {
      ThrowMath(kMsgIllegalSyntax);
    }
    form.rule = Form::kSplit;
    form.code = code;
    return form;  // an empty left text of '+' or '-' is the number 0
  }

  if (const int code = FunctionCallCode(text, length); code != 0) {
    form.argument = text + std::strlen(kFunctionNames[code]);
    if (std::strlen(form.argument) < 3) {
      ThrowMath(kMsgIllegalSyntax);  // empty parentheses
    }
    form.rule = Form::kCall;
    form.code = code;
    return form;
  }

  form.rule = Form::kNumber;
  form.number = ConvertNumber(text);
  return form;
}

// The value that a leaf rule gives the node.
double LeafValue(const Form& form) {
  switch (form.rule) {
    case Form::kE:
      return kE;
    case Form::kPi:
      return kPi;
    case Form::kNumber:
      return form.number;
    default:
      return 0.0;
  }
}

}  // namespace

namespace expr_internal {

NodeId Engine::Parse(const char* text) {
  if (text == nullptr) {
    ThrowMath(kMsgIllegalSyntax);
  }
  if (strnlen(text, kMaxTextLength + 1) > kMaxTextLength) {
    ThrowMath(kMsgTooLong);
  }
  std::string copy(text);
  return ParseText(copy.data(), 1, true);
}

// One run of the parse constructor on a piece of the working copy: the
// operands and the argument are built from their own pieces, which are cut
// out of this one in place, and the node is simplified once they are done.
NodeId Engine::ParseText(char* text, std::size_t depth, bool whole) {
  if (depth > kMaxDepth) {
    ThrowMath(kMsgTooDeep);
  }
  Prepare(text, whole);
  const Form form = Classify(text);
  NodeId node = kNoNode;
  switch (form.rule) {
    case Form::kSplit: {
      text[form.at] = '\0';
      const NodeId left = ParseText(text, depth + 1, false);
      const NodeId right = ParseText(text + form.at + 1, depth + 1, false);
      node = graph_.OperatorNode(form.code, left, right);
      break;
    }
    case Form::kCall: {
      char* argument = text + (form.argument - text);
      node =
          graph_.FunctionNode(form.code, ParseText(argument, depth + 1, false));
      break;
    }
    case Form::kVariable:
      node = graph_.Make(Variable, kZero, kNoNode, kNoNode);
      break;
    default:
      node = graph_.NumberNode(LeafValue(form));
      break;
  }
  return Simplify(node);
}

}  // namespace expr_internal

ExprNode::ExprNode(const char* text)
    : left(nullptr), right(nullptr), kind(None), value(kZero) {
  const expr_internal::ThreadEngine engine;
  const expr_internal::NodeId tree = engine->Parse(text);
  // Nothing is attached until the whole tree is built.
  engine->graph().ExportInto(tree, *this);
}

ExprNode* ExprNode::PrepareText(char* text) {
  Prepare(text, true);
  return this;
}

ExprNode* ExprNode::ParseText(char* text) {
  const Form form = Classify(text);
  switch (form.rule) {
    case Form::kSplit: {
      text[form.at] = '\0';
      std::unique_ptr<ExprNode> left_tree(new ExprNode(text));
      auto* right_tree = new ExprNode(text + form.at + 1);
      left = left_tree.release();
      right = right_tree;
      kind = Operator;
      value = form.code;
      break;
    }
    case Form::kCall:
      left = new ExprNode(form.argument);
      kind = Function;
      value = form.code;
      break;
    case Form::kVariable:
      kind = Variable;
      break;
    default:
      kind = Number;
      value = LeafValue(form);
      break;
  }
  return this;
}
