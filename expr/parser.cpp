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

// Whether the text of `length` characters is the lower-case `name` of
// `name_length` characters, ignoring the case of A to Z.
bool IsName(const char* text, std::size_t length, const char* name,
            std::size_t name_length) {
  return length == name_length && StartsWithName(text, name, length);
}

template <std::size_t N>
bool IsName(const char* text, std::size_t length, const char (&name)[N]) {
  return IsName(text, length, name, N - 1);
}

// Length of the decimal number at the start of `text`: digits with an
// optional point and fraction (at least one digit in all), then an optional
// exponent 'e' or 'E' with an optional sign and at least one digit. 0 when
// the text of `length` characters does not start with one.
std::size_t DecimalLength(const char* whole, std::size_t length) {
  // Past its end the text reads as the terminating '\0'.
  const auto text = [whole, length](std::size_t i) {
    return i < length ? whole[i] : '\0';
  };
  std::size_t i = 0;
  std::size_t digits = 0;
  while (IsDigit(text(i))) {
    ++i;
    ++digits;
  }
  if (text(i) == '.') {
    ++i;
    while (IsDigit(text(i))) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) {
    return 0;
  }
  if (text(i) == 'e' || text(i) == 'E') {
    std::size_t j = i + 1;
    if (text(j) == '+' || text(j) == '-') {
      ++j;
    }
    if (IsDigit(text(j))) {
      while (IsDigit(text(j))) {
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
  return strtod_l(digits.c_str(), nullptr, expr_internal::CLocale());
}

// The number rule: the whole text must be one number, after optional white
// space: a decimal number, or INF, INFINITY or NAN in any letter case. Throws
// "Exception: illegal syntax" otherwise.
double ConvertNumber(const char* text, std::size_t text_length) {
  while (text_length > 0 && IsSpace(*text)) {
    ++text;
    --text_length;
  }
  if (IsName(text, text_length, "inf") ||
      IsName(text, text_length, "infinity")) {
    return std::numeric_limits<double>::infinity();
  }
  if (IsName(text, text_length, "nan")) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  const std::size_t length = DecimalLength(text, text_length);
  if (length == 0 || length != text_length) {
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

// What the split search makes of a character: an operator code, one of the
// two parentheses, or nothing.
enum SplitClass : unsigned char {
  kOther = 0,  // the operator codes are 1 to 5
  kOpen = kLastOperator + 1,
  kClose = kLastOperator + 2,
};

struct SplitTable {
  unsigned char of[256] = {};
};

constexpr SplitTable MakeSplitTable() {
  SplitTable table;
  for (int code = Add; code <= kLastOperator; ++code) {
    table.of[static_cast<unsigned char>(kOperatorSymbols[code])] =
        static_cast<unsigned char>(code);
  }
  table.of[static_cast<unsigned char>('(')] = kOpen;
  table.of[static_cast<unsigned char>(')')] = kClose;
  return table;
}

constexpr SplitTable kSplitTable = MakeSplitTable();
static_assert(kSplitTable.of[static_cast<unsigned char>('+')] == Add &&
              kSplitTable.of[static_cast<unsigned char>('^')] == Power);

// Where the text splits: the first operator code, in the order 1 to 5, whose
// symbol stands outside all parentheses, at its rightmost such place; 0 when
// there is none. One scan from the end serves all five symbols; it runs from
// the end, so the depth goes negative inside a group.
int FindSplit(const char* text, std::size_t length, std::size_t& at) {
  std::ptrdiff_t rightmost[kLastOperator + 1] = {-1, -1, -1, -1, -1, -1};
  int depth = 0;
  for (std::size_t i = length; i-- > 0;) {
    const int code = kSplitTable.of[static_cast<unsigned char>(text[i])];
    if (code == kOther) {
      continue;
    }
    if (code == kOpen) {
      ++depth;
    } else if (code == kClose) {
      --depth;
    } else if (depth == 0 && rightmost[code] < 0) {
      rightmost[code] = static_cast<std::ptrdiff_t>(i);
      if (code == Add) {
        break;  // the rightmost '+' wins over everything left of it
      }
    }
  }
  for (int code = Add; code <= kLastOperator; ++code) {
    if (rightmost[code] >= 0) {
      at = static_cast<std::size_t>(rightmost[code]);
      return code;
    }
  }
  return 0;
}

// The length of each function's name, by code.
struct NameLengths {
  std::size_t of[std::size(kFunctionNames)] = {};
};

constexpr NameLengths MakeNameLengths() {
  NameLengths lengths;
  for (std::size_t code = 0; code < std::size(kFunctionNames); ++code) {
    lengths.of[code] = std::char_traits<char>::length(kFunctionNames[code]);
  }
  return lengths;
}

constexpr NameLengths kNameLengths = MakeNameLengths();

// The function code whose call the text is ("name(...)" in any letter case),
// or 0. A name is followed by '(', which no name holds, so at most one name
// matches; only the names of the text's first letter are tried.
int FunctionCallCode(const char* text, std::size_t length) {
  if (length == 0 || text[length - 1] != ')') {
    return 0;
  }
  const char first = ToLowerAscii(text[0]);
  for (int code = Sin; code <= kLastFunction; ++code) {
    const char* name = kFunctionNames[code];
    const std::size_t k = kNameLengths.of[code];
    if (name[0] == first && k < length && StartsWithName(text, name, k) &&
        text[k] == '(') {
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

// Of a text of `length` characters, how many leading characters are
// parentheses that enclose the whole of it, with as many at its end:
// '((x))' strips 2, '()' strips 1 and is empty, '(x)*(x)' strips none.
std::size_t EnclosingParentheses(const char* text, std::size_t length) {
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
  return begin;
}

// Checks the parentheses of the whole text and removes its blanks, in place;
// the text only gets shorter. Returns its new length. Throws "Exception:
// illegal parenthesis". A piece cut out of a text so prepared, at its split
// or as a call's argument, has its parentheses balanced and no blanks, so
// that only its enclosing parentheses need stripping.
std::size_t PrepareWhole(char* text) {
  Balance(text);
  std::size_t length = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (!IsBlank(*p)) {
      text[length++] = *p;
    }
  }
  text[length] = '\0';
  return length;
}

// What a prepared text is, by the first rule that applies to it.
struct Form {
  enum Rule { kEmpty, kVariable, kE, kPi, kSplit, kCall, kNumber };
  Rule rule = kEmpty;
  int code = 0;                     // kSplit: the operator; kCall: the function
  std::size_t at = 0;               // kSplit: where the symbol stands
  std::size_t argument_offset = 0;  // kCall: where the argument starts,
                                    // parentheses included
  double number = 0.0;              // kNumber
};

// Decides what the prepared text of `length` characters is. Throws
// "Exception: illegal syntax" for an operator without its operands, empty
// call parentheses, or a text that is nothing else and no number either.
[[gnu::hot]] Form Classify(const char* text, std::size_t length) {
  Form form;
  if (length == 0) {
    return form;
  }
  if (IsName(text, length, "x")) {
    form.rule = Form::kVariable;
    return form;
  }
  if (IsName(text, length, "e")) {
    form.rule = Form::kE;
    return form;
  }
  if (IsName(text, length, "pi")) {
    form.rule = Form::kPi;
    return form;
  }

  // The operator found first is the one applied last: '+' binds loosest.
  if (const int code = FindSplit(text, length, form.at); code != 0) {
    if (form.at + 1 == length || (form.at == 0 && code >= Multiply)) {
      ThrowMath(kMsgIllegalSyntax);
    }
    form.rule = Form::kSplit;
    form.code = code;
    return form;  // an empty left text of '+' or '-' is the number 0
  }

  if (const int code = FunctionCallCode(text, length); code != 0) {
    form.argument_offset = kNameLengths.of[code];
    if (length - form.argument_offset < 3) {
      ThrowMath(kMsgIllegalSyntax);  // empty parentheses
    }
    form.rule = Form::kCall;
    form.code = code;
    return form;
  }

  form.rule = Form::kNumber;
  form.number = ConvertNumber(text, length);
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
  const std::size_t length = PrepareWhole(copy.data());
  return ParseText(copy.data(), length, 1);
}

// One run of the parse constructor on a piece of the prepared text, of
// `length` characters: the operands and the argument are built from their
// own pieces of it, and the node is simplified once they are done.
NodeId Engine::ParseText(const char* text, std::size_t length,
                         std::size_t depth) {
  if (depth > kMaxDepth) {
    ThrowMath(kMsgTooDeep);
  }
  const std::size_t stripped = EnclosingParentheses(text, length);
  text += stripped;
  length -= 2 * stripped;
  const Form form = Classify(text, length);
  NodeId node = kNoNode;
  switch (form.rule) {
    case Form::kSplit: {
      const NodeId left = ParseText(text, form.at, depth + 1);
      const NodeId right =
          ParseText(text + form.at + 1, length - form.at - 1, depth + 1);
      node = graph_.OperatorNode(form.code, left, right);
      break;
    }
    case Form::kCall: {
      const NodeId argument =
          ParseText(text + form.argument_offset, length - form.argument_offset,
                    depth + 1);
      node = graph_.FunctionNode(form.code, argument);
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
  const std::size_t length = PrepareWhole(text);
  const std::size_t stripped = EnclosingParentheses(text, length);
  std::memmove(text, text + stripped, length - 2 * stripped);
  text[length - 2 * stripped] = '\0';
  return this;
}

ExprNode* ExprNode::ParseText(char* text) {
  const Form form = Classify(text, std::strlen(text));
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
      left = new ExprNode(text + form.argument_offset);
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
