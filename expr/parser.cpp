// The parse constructor: text in, simplified tree out. The parser does not
// tokenise; it finds the one operator at which the whole text splits, the
// function call or the number that the text is, and builds every operand and
// argument by running the parse constructor again on its piece of the text.
#include <locale.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// The value of the decimal number of `length` characters (as DecimalLength
// accepts it) when its digits make a whole number N below 2^53 and its
// decimal exponent E (the exponent less the fraction's digits) is within 22
// of 0: N and 10^|E| are then doubles exactly, and one multiplication or
// division rounds N * 10^E correctly, as the full conversion does. False for
// any other number, which the full conversion reads.
bool ConvertExactly(const char* text, std::size_t length, double& number) {
  constexpr std::uint64_t kLargestExact = std::uint64_t{1} << 53;
  static constexpr double kPowersOfTen[] = {
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::uint64_t digits = 0;
  int exponent = 0;
  std::size_t i = 0;
  for (; i < length && IsDigit(text[i]); ++i) {
    if (digits >= kLargestExact / 10) {
      return false;
    }
    digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  if (i < length && text[i] == '.') {
    for (++i; i < length && IsDigit(text[i]); ++i) {
      if (digits >= kLargestExact / 10) {
        return false;
      }
      digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
      --exponent;
    }
  }
  if (i < length) {  // 'e' or 'E', then the exponent's digits
    int stated = 0;
    for (++i; i < length; ++i) {
      if (stated > 100 || !IsDigit(text[i])) {
        return false;  // a signed exponent is left to the full conversion
      }
      stated = stated * 10 + (text[i] - '0');
    }
    exponent += stated;
  }
  if (exponent < -22 || exponent > 22) {
    return false;
  }
  const double whole = static_cast<double>(digits);
  number = exponent >= 0 ? whole * kPowersOfTen[exponent]
                         : whole / kPowersOfTen[-exponent];
  return true;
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
  // Digits alone, at most 15 of them: the whole number they make, exactly.
  if (text_length - 1 < 15) {
    std::uint64_t digits = 0;
    std::size_t i = 0;
    for (; i < text_length && IsDigit(text[i]); ++i) {
      digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    if (i == text_length) {
      return static_cast<double>(digits);
    }
  }
  while (text_length > 0 && IsSpace(*text)) {
    ++text;
    --text_length;
  }
  const bool word = text_length > 0 && !IsDigit(*text) && *text != '.';
  if (word && (IsName(text, text_length, "inf") ||
               IsName(text, text_length, "infinity"))) {
    return std::numeric_limits<double>::infinity();
  }
  if (word && IsName(text, text_length, "nan")) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  const std::size_t length = DecimalLength(text, text_length);
  if (length == 0 || length != text_length) {
    ThrowMath(kMsgIllegalSyntax);
  }
  double number = 0.0;
  if (ConvertExactly(text, length, number)) {
    return number;
  }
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

// The split table with the blank, which the preparation removes, as a class
// of its own.
constexpr unsigned char kBlankClass = kClose + 1;
constexpr SplitTable MakePrepareTable() {
  SplitTable table = MakeSplitTable();
  table.of[static_cast<unsigned char>(' ')] = kBlankClass;
  return table;
}
constexpr SplitTable kPrepareTable = MakePrepareTable();
static_assert(kPrepareTable.of[static_cast<unsigned char>(' ')] == kBlankClass);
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

// For a text whose parentheses all pair up (each ')' with the nearest '('
// before it that has no partner yet): at each operator symbol and each ')'
// of the text, and at its end, the place of the nearest symbol of each
// operator code before it within the same group of parentheses (-1: none),
// and at each ')' the place of its '('. A piece of the text ends at its
// end, at a symbol or at a ')', its parentheses pair up inside it, and its
// symbols outside all parentheses are those of its group that stand in it:
// the split of the piece [begin, end) is the first code whose nearest symbol
// before `end` is at `begin` or after it, and the piece is enclosed in
// parentheses when the ')' at its end is the partner of the '(' at `begin`.
struct Nearest {
  // Entry 0, which no operator code has: the partner of a ')'.
  std::int16_t of[kLastOperator + 1];
};
static_assert(kMaxTextLength <= 32767);

// The split of the piece [begin, end) of an indexed text, as FindSplit
// finds it; `at` counts from the piece's start.
int IndexedSplit(const Nearest* nearest, std::size_t begin, std::size_t end,
                 std::size_t& at) {
  const Nearest& before = nearest[end];
  const auto first = static_cast<std::int16_t>(begin);  // none is -1, before it
  for (int code = Add; code <= kLastOperator; ++code) {
    if (before.of[code] >= first) {
      at = static_cast<std::size_t>(before.of[code]) - begin;
      return code;
    }
  }
  return 0;
}

// The functions' names packed into whole numbers, a character a byte, and
// the codes of the names of each length, as bits. Every name is made of
// lower-case letters, so a text's character c matches a name's character in
// any letter case of A to Z exactly when c | 0x20 equals it.
inline constexpr std::size_t kLongestName = 7;
struct PackedNames {
  std::uint64_t of[kLastFunction + 1] = {};
  unsigned codes_of_length[kLongestName + 1] = {};
};

constexpr PackedNames MakePackedNames() {
  PackedNames names;
  for (int code = Sin; code <= kLastFunction; ++code) {
    std::uint64_t packed = 0;
    for (std::size_t i = 0; i < kFunctionNameLengths.of[code]; ++i) {
      packed =
          packed << 8 | static_cast<unsigned char>(kFunctionNames[code][i]);
    }
    names.of[code] = packed;
    names.codes_of_length[kFunctionNameLengths.of[code]] |= 1U << code;
  }
  return names;
}

constexpr bool NamesAreLowerCaseLetters() {
  for (int code = Sin; code <= kLastFunction; ++code) {
    const std::size_t length = kFunctionNameLengths.of[code];
    if (length == 0 || length > kLongestName) {
      return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
      if (kFunctionNames[code][i] < 'a' || kFunctionNames[code][i] > 'z') {
        return false;
      }
    }
  }
  return true;
}
static_assert(NamesAreLowerCaseLetters());

constexpr PackedNames kPackedNames = MakePackedNames();

// The function code whose call the text is ("name(...)" in any letter case),
// or 0. A name holds no '(', so only the names as long as the text before
// its first '(' can match, and at most one of them does.
int FunctionCallCode(const char* text, std::size_t length) {
  if (length == 0 || text[length - 1] != ')') {
    return 0;
  }
  std::uint64_t packed = 0;
  const std::size_t most =
      length < kLongestName + 1 ? length : kLongestName + 1;
  for (std::size_t k = 0; k < most; ++k) {
    if (text[k] == '(') {
      for (unsigned codes = kPackedNames.codes_of_length[k]; codes != 0;
           codes &= codes - 1) {
        const int code = std::countr_zero(codes);
        if (kPackedNames.of[code] == packed) {
          return code;
        }
      }
      return 0;
    }
    packed = packed << 8 | (static_cast<unsigned char>(text[k]) | 0x20U);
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

// PrepareWhole of `source` into `text` (room for it and its terminator),
// in one pass that also indexes the prepared text into
// `nearest` (room for each of its characters and one more) with the help of
// `groups` (the same room). Throws "Exception: illegal parenthesis" only
// once it has seen the whole text, before anything else of it is examined.
// Returns the new length, and whether the index was made: not when a
// parenthesis has no partner.
std::size_t PrepareAndIndex(const char* source, char* text, Nearest* nearest,
                            Nearest* groups, bool& indexed) {
  constexpr Nearest kNone = {{-1, -1, -1, -1, -1, -1}};
  Nearest current = kNone;
  int balance = 0;
  std::size_t open = 0;  // groups entered and not left
  std::int16_t last_open = -1;
  indexed = true;
  std::size_t length = 0;
  for (const char* p = source; *p != '\0'; ++p) {
    const char c = *p;
    const int code = kPrepareTable.of[static_cast<unsigned char>(c)];
    if (code == kOther) {
      text[length++] = c;
      continue;
    }
    if (code == kBlankClass) {
      continue;
    }
    const std::size_t j = length;
    text[length++] = c;
    if (code == kOpen) {
      ++balance;
      // The group's '(' is kept in entry 0 of the state left behind.
      current.of[0] = last_open;
      groups[open++] = current;
      current = kNone;
      last_open = static_cast<std::int16_t>(j);
      continue;
    }
    nearest[j] = current;
    if (code != kClose) {
      current.of[code] = static_cast<std::int16_t>(j);
      continue;
    }
    --balance;
    if (open == 0) {
      indexed = false;  // a ')' before its '('
      continue;
    }
    nearest[j].of[0] = last_open;
    current = groups[--open];
    last_open = current.of[0];
    current.of[0] = -1;
  }
  if (balance != 0) {
    ThrowMath(kMsgIllegalParenthesis);
  }
  nearest[length] = current;
  indexed = indexed && open == 0;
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

// Decides what the prepared text of `length` characters is, with
// `find_split(at)`, which gives the text's split as FindSplit does. Throws
// "Exception: illegal syntax" for an operator without its operands, empty
// call parentheses, or a text that is nothing else and no number either.
template <typename FindSplitOf>
[[gnu::hot, gnu::always_inline]] inline Form Classify(const char* text,
                                                      std::size_t length,
                                                      FindSplitOf find_split) {
  Form form;
  if (length == 0) {
    return form;
  }
  if (length <= 2) {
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
  }

  // The operator found first is the one applied last: '+' binds loosest.
  if (const int code = find_split(form.at); code != 0) {
    if (form.at + 1 == length || (form.at == 0 && code >= Multiply)) {
      ThrowMath(kMsgIllegalSyntax);
    }
    form.rule = Form::kSplit;
    form.code = code;
    return form;  // an empty left text of '+' or '-' is the number 0
  }

  if (const int code = FunctionCallCode(text, length); code != 0) {
    form.argument_offset = kFunctionNameLengths.of[code];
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

// Classify with the split found by scanning.
Form Classify(const char* text, std::size_t length) {
  return Classify(text, length, [text, length](std::size_t& at) {
    return FindSplit(text, length, at);
  });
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

namespace {

// The room for the private copy of the text that a parse works on, of
// `length` characters and its terminator, and for its index; a line's text
// fits in the copy's own room.
class WorkingCopy {
 public:
  explicit WorkingCopy(std::size_t length) {
    if (length >= kShort) {
      long_text_ = std::make_unique<char[]>(length + 1);
      long_nearest_ = std::make_unique<Nearest[]>(2 * (length + 1));
      text_ = long_text_.get();
      nearest_ = long_nearest_.get();
      room_ = length + 1;
    }
  }
  WorkingCopy(const WorkingCopy&) = delete;
  WorkingCopy& operator=(const WorkingCopy&) = delete;

  char* text() { return text_; }
  // Room for the index, and for the groups while it is made.
  Nearest* nearest() { return nearest_; }
  Nearest* groups() { return nearest_ + room_; }

 private:
  static constexpr std::size_t kShort = 256;
  char short_text_[kShort];
  Nearest short_nearest_[2 * kShort];
  char* text_ = short_text_;
  Nearest* nearest_ = short_nearest_;
  std::size_t room_ = kShort;
  std::unique_ptr<char[]> long_text_;
  std::unique_ptr<Nearest[]> long_nearest_;
};

// The runs of the parse constructor on the pieces of one prepared text,
// with its index, or null to find the splits by scanning.
class PieceParser {
 public:
  PieceParser(Engine& engine, const char* whole, const Nearest* nearest)
      : engine_(engine), whole_(whole), nearest_(nearest) {}

  // One run on a piece of `length` characters: the operands and the
  // argument are built from their own pieces of it, and the node is
  // simplified once they are done.
  [[gnu::hot]] NodeId Parse(const char* text, std::size_t length,
                            std::size_t depth) {
    if (depth > kMaxDepth) {
      ThrowMath(kMsgTooDeep);
    }
    Graph& graph = engine_.graph();
    // The most common pieces, a digit and the variable, are what Classify
    // would make of them.
    if (length == 1) {
      if (const char c = *text; IsDigit(c)) {
        return engine_.Simplify(graph.NumberNode(c - '0'));
      } else if (c == 'x' || c == 'X') {
        return TheVariable();
      }
    }
    const Form form = nearest_ != nullptr ? ClassifyIndexed(text, length)
                                          : ClassifyScanned(text, length);
    NodeId node = kNoNode;
    switch (form.rule) {
      case Form::kSplit: {
        const NodeId left = Parse(text, form.at, depth + 1);
        const NodeId right =
            Parse(text + form.at + 1, length - form.at - 1, depth + 1);
        node = graph.OperatorNode(form.code, left, right);
        break;
      }
      case Form::kCall: {
        const NodeId argument = Parse(text + form.argument_offset,
                                      length - form.argument_offset, depth + 1);
        node = graph.FunctionNode(form.code, argument);
        break;
      }
      case Form::kVariable:
        return TheVariable();
      default:
        node = graph.NumberNode(LeafValue(form));
        break;
    }
    return engine_.Simplify(node);
  }

 private:
  // The same node each time, simplified once.
  NodeId TheVariable() {
    if (variable_ == kNoNode) {
      variable_ = engine_.Simplify(
          engine_.graph().Make(Variable, kZero, kNoNode, kNoNode));
    }
    return variable_;
  }

  // Strips the enclosing parentheses of the piece, moving `text` and
  // `length` to what they enclose, and classifies the rest.
  [[gnu::always_inline]] Form ClassifyIndexed(const char*& text,
                                              std::size_t& length) const {
    auto begin = static_cast<std::size_t>(text - whole_);
    while (length >= 2 && text[0] == '(' && text[length - 1] == ')' &&
           static_cast<std::size_t>(nearest_[begin + length - 1].of[0]) ==
               begin) {
      ++text;
      ++begin;
      length -= 2;
    }
    const std::size_t end = begin + length;
    return Classify(text, length, [this, begin, end](std::size_t& at) {
      return IndexedSplit(nearest_, begin, end, at);
    });
  }
  static Form ClassifyScanned(const char*& text, std::size_t& length) {
    const std::size_t stripped = EnclosingParentheses(text, length);
    text += stripped;
    length -= 2 * stripped;
    return Classify(text, length);
  }

  Engine& engine_;
  const char* whole_;
  const Nearest* nearest_;
  NodeId variable_ = kNoNode;  // the simplified variable, once made
};

}  // namespace

NodeId Engine::Parse(const char* text) {
  if (text == nullptr) {
    ThrowMath(kMsgIllegalSyntax);
  }
  const std::size_t whole = strnlen(text, kMaxTextLength + 1);
  if (whole > kMaxTextLength) {
    ThrowMath(kMsgTooLong);
  }
  WorkingCopy copy(whole);
  bool indexed = false;
  const std::size_t length = PrepareAndIndex(text, copy.text(), copy.nearest(),
                                             copy.groups(), indexed);
  return PieceParser(*this, copy.text(), indexed ? copy.nearest() : nullptr)
      .Parse(copy.text(), length, 1);
}

// One run of the parse constructor on a piece of a prepared text.
NodeId Engine::ParseText(const char* text, std::size_t length,
                         std::size_t depth) {
  return PieceParser(*this, text, nullptr).Parse(text, length, depth);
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
