// Help for refused texts: a scanner of its own that reads the parser's
// language left to right and stops at the first character that is no longer
// an expression, and the table of spellings that people bring from other
// calculators and languages.
#include "syntax_hints.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "expr_node.h"

namespace {

// ORDER of the table's entries; HelpFor finds an entry by its index.
enum SpellingId : std::size_t {
  kPowerStars,
  kSqrt,
  kTan,
  kLog,
  kAsin,
  kAcos,
  kAtan,
  kArctan,
  kCot,
  kSignedExponent,
  kSignAfterOperator,
  kDecimalComma,
  kImplicitProduct,
  kCallWithoutParentheses,
  kUnknownFunction,
  kOtherLetter,
  kSquareBrackets,
  kTypographicSign,
  kSpellingCount,
};

constexpr ForeignSpelling kSpellings[] = {
    {"**", "^", "x**2", 1},
    {"sqrt(u)", "u^0.5", "sqrt(x)", 0},
    {"tan(u)", "tg(u)", "tan(x)", 0},
    {"log(u)", "ln(u) or lg(u)", "log(x)", 0},
    {"asin(u)", "arcsin(u)", "asin(x)", 0},
    {"acos(u)", "arccos(u)", "acos(x)", 0},
    {"atan(u)", "arctg(u)", "atan(x)", 0},
    {"arctan(u)", "arctg(u)", "2*arctan(x)", 2},
    {"cot(u), ctg(u)", "1/tg(u)", "ctg(x)", 0},
    {"1e-3", "0.001", "x+1e-3", 2},
    {"x^-1", "x^(-1)", "x^-1", 2},
    {"2,5", "2.5", "2,5*x", 1},
    {"2x", "2*x", "2x", 1},
    {"sin x", "sin(x)", "sin x", 0},
    {"sinh(u)", kFunctionList.data(), "sinh(x)", 0},
    {"y", "x", "y^2", 0},
    {"[u]", "(u)", "[x+1]*2", 0},
    {"\xC3\x97 \xC3\xB7 \xE2\x88\x92 \xC2\xB2 \xCF\x80", "* / - ^2 pi",
     "2\xC3\x97x", 1},
};
static_assert(std::size(kSpellings) == kSpellingCount);

// The functions' names with a comma between them: "sin, cos, ..., abs".
std::string CommaList() {
  std::string list;
  for (const char c : std::string_view(kFunctionList.data())) {
    list += c == ' ' ? std::string_view(", ") : std::string_view(&c, 1);
  }
  return list;
}

// Function names that other notations use, with what this library writes:
// `before` and `after` go around the argument.
struct ForeignName {
  const char* name;
  SpellingId id;
  const char* before;
  const char* after;
};

constexpr ForeignName kForeignNames[] = {
    {"sqrt", kSqrt, "", "^0.5"},
    {"tan", kTan, "tg(", ")"},
    {"log", kLog, "", ""},
    {"asin", kAsin, "arcsin(", ")"},
    {"acos", kAcos, "arccos(", ")"},
    {"atan", kAtan, "arctg(", ")"},
    {"arctan", kArctan, "arctg(", ")"},
    {"cot", kCot, "1/tg(", ")"},
    {"ctg", kCot, "1/tg(", ")"},
};

// Signs outside ASCII that people paste in, as UTF-8, with the ASCII for
// them.
struct TypographicSign {
  const char* sign;
  const char* ascii;
};

constexpr TypographicSign kTypographicSigns[] = {
    {"\xC3\x97", "*"},  {"\xC2\xB7", "*"},     {"\xE2\x8B\x85", "*"},
    {"\xC3\xB7", "/"},  {"\xE2\x88\x92", "-"}, {"\xE2\x80\x93", "-"},
    {"\xC2\xB2", "^2"}, {"\xC2\xB3", "^3"},    {"\xCF\x80", "pi"},
};

// Deeper groups are not looked into: the help stays empty.
constexpr std::size_t kMaxNesting = 500;

constexpr const char* kAtoms[] = {"x", "e", "pi", "inf", "infinity", "nan"};

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// White space other than the blank, which the parser removes everywhere;
// the number conversion skips it in front of a number.
bool IsOtherSpace(char c) {
  return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The bytes of the UTF-8 sequence that starts with `lead` (1 for ASCII and
// for bytes that start none).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The decimal form of a number written digits[.digits]e[+-]digits, for what
// to write instead; the exponent and the digits are given as text.
std::string DecimalForm(std::string_view mantissa, bool negative,
                        std::string_view exponent) {
  std::string digits;
  std::size_t point = mantissa.size();
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    if (mantissa[i] == '.') {
      point = i;
    } else {
      digits += mantissa[i];
    }
  }
  if (exponent.size() > 3) {
    return "";
  }
  const long shift = std::stol(std::string(exponent)) * (negative ? -1 : 1);
  long at = static_cast<long>(point) + shift;
  if (at < -20 || at > static_cast<long>(digits.size()) + 20) {
    return "";
  }
  if (at <= 0) {
    digits.insert(0, static_cast<std::size_t>(1 - at), '0');
    at = 1;
  } else if (at > static_cast<long>(digits.size())) {
    digits.append(static_cast<std::size_t>(at) - digits.size(), '0');
  }
  std::string text = digits.substr(0, static_cast<std::size_t>(at));
  std::string fraction = digits.substr(static_cast<std::size_t>(at));
  while (text.size() > 1 && text[0] == '0') {
    text.erase(0, 1);
  }
  while (!fraction.empty() && fraction.back() == '0') {
    fraction.pop_back();
  }
  return fraction.empty() ? text : text + "." + fraction;
}

// Thrown inside the scanner when it has found what is wrong.
struct Found {};

// Reads the text as the parser's grammar, blanks removed:
//   sum     := [minus] {'+' minus}      (the first operand may be empty)
//   minus   := [product] {'-' product}  (the first operand may be empty)
//   product := power {('*' | '/') power}
//   power   := primary {'^' primary}
//   primary := '(' [sum] ')' | name '(' sum ')' | x | e | pi | number
// and stops with a hint at the first character where it is broken.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != ' ') {
        chars_.push_back(text[i]);
        at_.push_back(i);
      }
    }
  }

  // The help for the first fault, or an empty one when the text reads as an
  // expression.
  SyntaxHelp Scan() {
    try {
      Sum();
      if (i_ < chars_.size()) {
        Unexpected();
      }
    } catch (const Found&) {
      return help_;
    }
    return SyntaxHelp{};
  }

 private:
  char Peek(std::size_t ahead = 0) const {
    return i_ + ahead < chars_.size() ? chars_[i_ + ahead] : '\0';
  }
  bool AtEnd() const { return i_ >= chars_.size(); }

  // The byte offset in the text of scanned character `i`, the text's length
  // past the end.
  std::size_t Offset(std::size_t i) const {
    return i < at_.size() ? at_[i] : text_.size();
  }
  // The text as typed from scanned character `begin` up to `end`.
  std::string Typed(std::size_t begin, std::size_t end) const {
    if (begin >= end) return "";
    return std::string(
        text_.substr(Offset(begin), Offset(end - 1) + 1 - Offset(begin)));
  }
  // The same without blanks.
  std::string Compact(std::size_t begin, std::size_t end) const {
    return begin < end ? std::string(chars_.begin() + static_cast<long>(begin),
                                     chars_.begin() + static_cast<long>(end))
                       : std::string();
  }

  // The rewrite of the scanned characters [begin, end) into `instead` that
  // the next Fail proposes.
  void Fix(std::size_t begin, std::size_t end, std::string instead) {
    help_.has_fix = true;
    help_.fix_position = Offset(begin);
    help_.fix_length = begin < end ? Offset(end - 1) + 1 - Offset(begin) : 0;
    help_.fix = std::move(instead);
  }

  [[noreturn]] void Fail(std::size_t begin, std::size_t end, std::string hint) {
    help_.hint = std::move(hint);
    help_.has_position = true;
    help_.position = Offset(begin);
    help_.length = begin < end ? Offset(end - 1) + 1 - Offset(begin) : 0;
    throw Found{};
  }

  // sum := [minus] {'+' minus}
  void Sum() {
    Minus(true);
    while (Peek() == '+') {
      const std::size_t op = i_++;
      if (Peek() == '+') {
        SignAfterOperator(op);
      }
      Minus(false);
    }
  }

  // minus := [product] {'-' product}; an operand after '+' must be there.
  void Minus(bool may_be_empty) {
    if (Peek() != '-') {
      if (!may_be_empty || StartsOperand()) {
        Product();
      }
    }
    while (Peek() == '-') {
      const std::size_t op = i_++;
      if (Peek() == '-' || Peek() == '+') {
        SignAfterOperator(op);
      }
      Product();
    }
  }

  bool StartsOperand() const {
    const char c = Peek();
    return !AtEnd() && c != '+' && c != '-' && c != ')';
  }

  // product := power {('*' | '/') power}
  void Product() {
    Power();
    while (Peek() == '*' || Peek() == '/') {
      const std::size_t op = i_++;
      if (chars_[op] == '*' && Peek() == '*') {
        Stars(op);
      }
      if (Peek() == '-' || Peek() == '+') {
        SignAfterOperator(op);
      }
      Power();
    }
  }

  // power := primary {'^' primary}
  void Power() {
    Primary();
    while (Peek() == '^') {
      const std::size_t op = i_++;
      if (Peek() == '-' || Peek() == '+') {
        SignAfterOperator(op);
      }
      Primary();
    }
  }

  void Primary() {
    const std::size_t begin = i_;
    const char c = Peek();
    if (AtEnd() || c == ')' || c == '+' || c == '-' || c == '*' || c == '/' ||
        c == '^') {
      MissingOperand();
    }
    if (c == '(') {
      Group();
    } else if (IsDigit(c) || c == '.' || IsOtherSpace(c)) {
      Number();
    } else if (IsLetter(c)) {
      Name();
    } else {
      Unexpected();
    }
    AfterOperand(begin);
  }

  // '(' [sum] ')', an empty group being 0.
  void Group() {
    const std::size_t open = i_++;
    if (++depth_ > kMaxNesting) {
      throw Found{};  // too deep to be told apart; the help stays empty
    }
    Sum();
    if (Peek() != ')') {
      if (AtEnd()) {
        Fix(chars_.size(), chars_.size(), ")");
        Fail(open, open + 1, "this ( is never closed");
      }
      Unexpected();
    }
    ++i_;
    --depth_;
  }

  // An operand directly followed by the start of another is a product
  // without its '*'.
  void AfterOperand(std::size_t begin) {
    const char c = Peek();
    if (c == '.' && (Peek(1) == '^' || Peek(1) == '*' || Peek(1) == '/')) {
      const std::string symbol(1, Peek(1));
      Fix(i_, i_ + 2, symbol);
      Fail(i_, i_ + 2,
           "write " + symbol + " for ." + symbol +
               ": there are no element-wise operators, " + symbol +
               " works on numbers");
    }
    if (IsDigit(c) || c == '.' || IsLetter(c) || c == '(') {
      const std::size_t end = OperandEnd(i_);
      Fix(begin, end, Compact(begin, i_) + "*" + Compact(i_, end));
      Fail(i_, i_ + 1,
           "write " + Compact(begin, i_) + "*" + Compact(i_, end) + " for " +
               Typed(begin, end) + ": a product needs its *");
    }
    if (c == ',' && IsDigit(Peek(1)) && begin < i_ && IsDigit(chars_[i_ - 1])) {
      std::size_t end = i_ + 1;
      while (end < chars_.size() && IsDigit(chars_[end])) ++end;
      std::string instead = Compact(begin, end);
      instead[i_ - begin] = '.';
      Fix(begin, end, instead);
      Fail(i_, i_ + 1,
           "write " + instead + " for " + Typed(begin, end) +
               ": the decimal point is a point");
    }
  }

  // Where the operand that starts at scanned character `from` ends, read
  // loosely: a number, a name with its parenthesised argument, or a group.
  std::size_t OperandEnd(std::size_t from) const {
    std::size_t j = from;
    while (j < chars_.size() &&
           (IsDigit(chars_[j]) || chars_[j] == '.' || IsLetter(chars_[j]))) {
      ++j;
    }
    if (j < chars_.size() && chars_[j] == '(') {
      return GroupEnd(j);
    }
    return j;
  }

  // Past the ')' that closes the '(' at `open`, or the end of the text.
  std::size_t GroupEnd(std::size_t open) const {
    std::size_t level = 0;
    for (std::size_t j = open; j < chars_.size(); ++j) {
      if (chars_[j] == '(') {
        ++level;
      } else if (chars_[j] == ')' && --level == 0) {
        return j + 1;
      }
    }
    return chars_.size();
  }

  // digits [. digits] [e digits], or the point first; other white space in
  // front is skipped, as the conversion does.
  void Number() {
    const std::size_t space = i_;
    while (IsOtherSpace(Peek())) ++i_;
    if (space < i_ && !IsDigit(Peek()) && Peek() != '.') {
      std::string word;
      for (std::size_t j = i_; j < chars_.size() && IsLetter(chars_[j]); ++j) {
        word += Lower(chars_[j]);
      }
      if (word == "inf" || word == "infinity" || word == "nan") {
        i_ += word.size();
        return;
      }
      Fail(space, i_,
           "white space other than blanks stands only in front of a number");
    }
    const std::size_t begin = i_;
    bool digits = false;
    while (IsDigit(Peek())) {
      ++i_;
      digits = true;
    }
    if (Peek() == '.') {
      ++i_;
      while (IsDigit(Peek())) {
        ++i_;
        digits = true;
      }
    }
    if (!digits) {
      Fail(begin, i_, "a number needs a digit");
    }
    if (Lower(Peek()) == 'e') {
      if (IsDigit(Peek(1))) {
        i_ += 2;
        while (IsDigit(Peek())) ++i_;
      } else if ((Peek(1) == '-' || Peek(1) == '+') && IsDigit(Peek(2))) {
        SignedExponent(begin);
      }
    }
  }

  void SignedExponent(std::size_t begin) {
    const std::size_t e = i_;
    std::size_t end = i_ + 2;
    while (end < chars_.size() && IsDigit(chars_[end])) ++end;
    const bool negative = chars_[e + 1] == '-';
    const std::string mantissa = Compact(begin, e);
    const std::string exponent = Compact(e + 2, end);
    std::string instead;
    if (!negative) {
      instead = mantissa + "e" + exponent;
    } else {
      instead = DecimalForm(mantissa, negative, exponent);
      if (instead.empty()) {
        instead = mantissa + "*10^(-" + exponent + ")";
      }
    }
    Fix(begin, end, instead);
    Fail(begin, end,
         "write " + instead + " for " + Typed(begin, end) +
             ": an exponent takes no sign");
  }

  // A run of letters: x, e, pi, the number words, or a function call.
  void Name() {
    const std::size_t begin = i_;
    std::string word;
    while (IsLetter(Peek())) {
      word += Lower(Peek());
      ++i_;
    }
    const std::size_t end = i_;
    if (word == "log" && IsDigit(Peek())) {
      LogToBase(begin, end);
    }
    if (Peek() == '(') {
      Call(begin, end, word);
      return;
    }
    for (const char* atom : kAtoms) {
      if (word == atom) {
        return;
      }
    }
    NameWithoutCall(begin, end, word);
  }

  // log10(u), log2(u): the logarithm to a base, after the name at
  // [begin, end).
  [[noreturn]] void LogToBase(std::size_t begin, std::size_t end) {
    std::size_t digits_end = end;
    while (digits_end < chars_.size() && IsDigit(chars_[digits_end])) {
      ++digits_end;
    }
    const std::string base = Compact(end, digits_end);
    const std::size_t arg_end = GroupEnd(digits_end);
    std::string argument = "u";
    if (digits_end < chars_.size() && chars_[digits_end] == '(' &&
        arg_end > digits_end + 2 && chars_[arg_end - 1] == ')') {
      argument = Compact(digits_end + 1, arg_end - 1);
    }
    const std::string instead = base == "10"
                                    ? "lg(" + argument + ")"
                                    : "ln(" + argument + ")/ln(" + base + ")";
    if (arg_end > digits_end && argument != "u") {
      Fix(begin, arg_end, base == "10" ? instead : "(" + instead + ")");
    }
    Fail(begin, digits_end,
         "write " + instead + " for " +
             (arg_end > digits_end ? Typed(begin, arg_end)
                                   : Typed(begin, digits_end) + "(u)"));
  }

  // name '(' sum ')', where the parentheses hold something.
  void Call(std::size_t begin, std::size_t end, const std::string& word) {
    if (FunctionCode(word) == 0) {
      const ForeignName* foreign = Foreign(word);
      if (foreign != nullptr) {
        ForeignCall(begin, end, *foreign, GroupEnd(end));
      }
      for (const char* atom : kAtoms) {
        if (word == atom) {
          return;  // x(...): AfterOperand tells of the missing '*'
        }
      }
      Fail(begin, end,
           Typed(begin, end) + " is no function here; the functions are " +
               CommaList());
    }
    if (Peek(1) == ')') {
      Fail(i_ + 1, i_ + 2, Typed(begin, end) + "() needs an argument");
    }
    Group();
  }

  // The number of the function named `word`, 0 for none.
  static int FunctionCode(std::string_view word) {
    for (int code = Sin; code <= kLastFunction; ++code) {
      if (word == kFunctionNames[code]) {
        return code;
      }
    }
    return 0;
  }

  static const ForeignName* Foreign(std::string_view word) {
    for (const ForeignName& name : kForeignNames) {
      if (word == name.name) {
        return &name;
      }
    }
    return nullptr;
  }

  // A foreign function name at [begin, end) with its argument up to
  // `arg_end` (just the name when there is none).
  [[noreturn]] void ForeignCall(std::size_t begin, std::size_t end,
                                const ForeignName& name, std::size_t arg_end) {
    std::string argument = "u";
    std::string written = Typed(begin, end) + "(u)";
    if (arg_end > end) {
      written = Typed(begin, arg_end);
      const bool enclosed = end < chars_.size() && chars_[end] == '(' &&
                            arg_end > end + 2 && chars_[arg_end - 1] == ')';
      argument =
          enclosed ? Compact(end + 1, arg_end - 1) : Compact(end, arg_end);
      if (argument.empty() || argument == "()") {
        argument = "u";
      }
    }
    std::string instead;
    const bool has_argument = arg_end > end && argument != "u";
    if (name.id == kLog) {
      if (has_argument) {
        Fix(begin, arg_end, "ln(" + argument + ")");
      }
      Fail(begin, end,
           "write ln(" + argument + ") or lg(" + argument + ") for " + written +
               ": ln is the natural logarithm, lg the one to base 10");
    } else if (name.id == kSqrt) {
      bool simple = true;
      for (char c : argument) {
        simple = simple && (IsDigit(c) || IsLetter(c) || c == '.');
      }
      instead = (simple ? argument : "(" + argument + ")") + name.after;
    } else {
      instead = name.before + argument + name.after;
    }
    if (has_argument) {
      // A power or a quotient in place of a call is grouped, so that it
      // stays one operand wherever the call stood.
      const bool bare = name.id == kSqrt || name.id == kCot;
      Fix(begin, arg_end, bare ? "(" + instead + ")" : instead);
    }
    Fail(begin, end, "write " + instead + " for " + written);
  }

  // A run of letters not followed by '(' that is no x, e, pi or number word.
  [[noreturn]] void NameWithoutCall(std::size_t begin, std::size_t end,
                                    const std::string& word) {
    // The longest function name, known or foreign, that starts the run.
    std::size_t known = 0;
    for (int code = Sin; code <= kLastFunction; ++code) {
      const std::size_t n = std::strlen(kFunctionNames[code]);
      if (n > known && word.compare(0, n, kFunctionNames[code]) == 0) {
        known = n;
      }
    }
    const ForeignName* foreign = nullptr;
    for (const ForeignName& name : kForeignNames) {
      const std::size_t n = std::strlen(name.name);
      if (n > known && word.compare(0, n, name.name) == 0 &&
          (foreign == nullptr || n > std::strlen(foreign->name))) {
        foreign = &name;
      }
    }
    if (foreign != nullptr &&
        AtomsFrom(word, std::strlen(foreign->name)) == word.size()) {
      const std::size_t n = std::strlen(foreign->name);
      ForeignCall(begin, begin + n, *foreign,
                  n < word.size() ? end : OperandEnd(end));
    }
    if (known > 0 && AtomsFrom(word, known) == word.size()) {
      const std::size_t name_end = begin + known;
      const std::size_t arg_end = name_end < end ? end : OperandEnd(end);
      const std::string argument =
          arg_end > name_end ? WithProducts(Compact(name_end, arg_end)) : "u";
      if (arg_end > name_end) {
        Fix(begin, arg_end > end ? arg_end : end,
            Compact(begin, name_end) + "(" + argument + ")");
      }
      Fail(begin, end,
           "write " + Compact(begin, name_end) + "(" + argument + ") for " +
               Typed(begin, arg_end > end ? arg_end : end) +
               ": an argument goes in parentheses");
    }
    // Atoms run together: xx, pix.
    const std::size_t j = AtomsFrom(word, 0);
    if (j == word.size()) {
      std::string product;
      std::size_t second = 0;
      for (std::size_t k = 0; k < word.size();) {
        const std::size_t n = AtomAt(word, k);
        if (k > 0) {
          product += '*';
        }
        product += Compact(begin + k, begin + k + n);
        k += n;
        second = second == 0 ? k : second;
      }
      Fix(begin, end, product);
      Fail(begin + second, end,
           "write " + product + " for " + Typed(begin, end) +
               ": a product needs its *");
    }
    if (word.size() - j == 1) {
      Fail(
          begin + j, begin + j + 1,
          Typed(begin + j, begin + j + 1) + " is not known: the variable is x");
    }
    Fail(begin, end,
         Typed(begin, end) +
             " is not known: the variable is x, the constants e and "
             "pi, the functions " +
             CommaList());
  }

  // `text` with the '*' put in where a number is followed by a name or a
  // group, as in 2x.
  static std::string WithProducts(const std::string& text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
      out += text[k];
      if ((IsDigit(text[k]) || text[k] == '.') && k + 1 < text.size() &&
          (IsLetter(text[k + 1]) || text[k + 1] == '(')) {
        out += '*';
      }
    }
    return out;
  }

  // The length of the atom x, e or pi at `at` in `word`, 0 for none.
  static std::size_t AtomAt(const std::string& word, std::size_t at) {
    for (const char* atom : {"pi", "x", "e"}) {
      if (word.compare(at, std::strlen(atom), atom) == 0) {
        return std::strlen(atom);
      }
    }
    return 0;
  }

  // How far from `from` the word is atoms run together.
  static std::size_t AtomsFrom(const std::string& word, std::size_t from) {
    std::size_t n = 0;
    while (from < word.size() && (n = AtomAt(word, from)) > 0) {
      from += n;
    }
    return from;
  }

  // Where the name or number that ends just before `op` starts (`op` itself
  // when there is none).
  std::size_t LeftOperandBegin(std::size_t op) const {
    std::size_t left = op;
    while (left > 0 &&
           (IsDigit(chars_[left - 1]) || IsLetter(chars_[left - 1]) ||
            chars_[left - 1] == '.')) {
      --left;
    }
    return left;
  }

  [[noreturn]] void Stars(std::size_t op) {
    const std::size_t left = LeftOperandBegin(op);
    const std::size_t right = OperandEnd(op + 2);
    if (left < op && right > op + 2) {
      Fix(left, right, Compact(left, op) + "^" + Compact(op + 2, right));
      Fail(op, op + 2,
           "write " + Compact(left, op) + "^" + Compact(op + 2, right) +
               " for " + Typed(left, right) + ": a power is written with ^");
    }
    Fix(op, op + 2, "^");
    Fail(op, op + 2, "write ^ for **: a power is written with ^");
  }

  // A sign directly after the operator at `op`: the operand goes in
  // parentheses with its sign.
  [[noreturn]] void SignAfterOperator(std::size_t op) {
    const std::size_t sign = op + 1;
    const std::size_t left = LeftOperandBegin(op);
    const std::size_t end = OperandEnd(sign + 1);
    const std::string symbol(1, chars_[op]);
    Fix(left, end, Compact(left, op) + symbol + "(" + Compact(sign, end) + ")");
    Fail(sign, sign + 1,
         "write " + Compact(left, op) + symbol + "(" + Compact(sign, end) +
             ") for " + Typed(left, end) + ": a signed operand after " +
             symbol + " goes in parentheses");
  }

  [[noreturn]] void MissingOperand() {
    if (i_ > 0 && chars_[i_ - 1] != '(') {
      Fail(i_, AtEnd() ? i_ : i_ + 1,
           "an operand is missing after " + std::string(1, chars_[i_ - 1]));
    }
    Fail(i_, i_ + 1, "an operand is missing before " + std::string(1, Peek()));
  }

  // A character that cannot stand where it is.
  [[noreturn]] void Unexpected() {
    const char c = Peek();
    if (c == ')') {
      Fail(i_, i_ + 1, "this ) closes no (");
    }
    if (c == '|') {
      AbsoluteValue();
    }
    if (c == '[' || c == ']' || c == '{' || c == '}') {
      Fix(i_, i_ + 1, c == '[' || c == '{' ? "(" : ")");
      if (c == '[' || c == '{') {
        // The group up to the bracket that closes it, both made
        // parentheses.
        const char closing = c == '[' ? ']' : '}';
        std::size_t level = 0;
        for (std::size_t j = i_; j < chars_.size(); ++j) {
          level += chars_[j] == c ? 1 : 0;
          if (chars_[j] == closing && --level == 0) {
            Fix(i_, j + 1, "(" + Compact(i_ + 1, j) + ")");
            break;
          }
        }
      }
      Fail(i_, i_ + 1,
           std::string("write ") + (c == '[' || c == '{' ? "(" : ")") +
               " for " + c + ": only parentheses group");
    }
    if (c == ',') {
      Fail(i_, i_ + 1,
           "a , is no part of an expression; the decimal point is a point");
    }
    const std::size_t n = std::min(
        SequenceLength(static_cast<unsigned char>(c)), chars_.size() - i_);
    const std::string sign = Compact(i_, i_ + n);
    for (const TypographicSign& typographic : kTypographicSigns) {
      if (sign == typographic.sign) {
        Fix(i_, i_ + n, typographic.ascii);
        Fail(i_, i_ + n,
             std::string("write ") + typographic.ascii + " for " + sign);
      }
    }
    const std::string shown =
        std::isprint(static_cast<unsigned char>(c)) || n > 1 ? sign
                                                             : "this character";
    Fail(i_, i_ + n, shown + " is no part of an expression");
  }

  // |u|, the absolute value in the notation of the textbooks: abs(u). The
  // closing bar is the next one, so |a|*|b| reads as two.
  [[noreturn]] void AbsoluteValue() {
    std::size_t close = i_ + 1;
    while (close < chars_.size() && chars_[close] != '|') {
      ++close;
    }
    if (close == chars_.size() || close == i_ + 1) {
      Fail(i_, i_ + 1,
           "write abs(u) for |u|: the absolute value is the function abs");
    }
    const std::string argument = Compact(i_ + 1, close);
    Fix(i_, close + 1, "abs(" + argument + ")");
    Fail(i_, close + 1,
         "write abs(" + argument + ") for " + Typed(i_, close + 1) +
             ": the absolute value is the function abs");
  }

  std::string_view text_;
  std::vector<char> chars_;      // the text without its blanks
  std::vector<std::size_t> at_;  // where each of them is in the text
  std::size_t i_ = 0;
  std::size_t depth_ = 0;
  SyntaxHelp help_;
};

// The unmatched parenthesis: the first ')' that closes nothing, or else the
// innermost '(' that is never closed.
SyntaxHelp ParenthesisHelp(std::string_view text) {
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') {
      open.push_back(i);
    } else if (text[i] == ')') {
      if (open.empty()) {
        return {"this ) closes no (", true, i, 1, false, 0, 0, ""};
      }
      open.pop_back();
    }
  }
  if (open.empty()) {
    return {};
  }
  // Closed at the end.
  return {"this ( is never closed",
          true,
          open.back(),
          1,
          true,
          text.size(),
          0,
          ")"};
}

}  // namespace

SyntaxHelp HelpFor(std::string_view text, std::string_view message) {
  if (message == kMsgIllegalParenthesis) {
    return ParenthesisHelp(text);
  }
  if (message == kMsgIllegalSyntax) {
    return Scanner(text).Scan();
  }
  return {};
}

SyntaxHelp HelpForLine(std::string_view line, std::string_view message) {
  std::size_t start = line.rfind('=');
  start = start == std::string_view::npos ? 0 : start + 1;
  while (start < line.size() && line[start] == ' ') {
    ++start;
  }
  SyntaxHelp help = HelpFor(line.substr(start), message);
  if (help.has_position) {
    help.position += start;
  }
  if (help.has_fix) {
    help.fix_position += start;
  }
  return help;
}

std::span<const ForeignSpelling> ForeignSpellings() { return kSpellings; }
