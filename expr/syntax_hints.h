// Help for a text that the parser refuses: what was probably meant, and
// where in the text. The parser's reports stay as they are ("Exception:
// illegal syntax"); this is said beside them, by a page under its red report
// or by a Python error's `hint`. Internal to the library's front ends: not
// exported from the shared library and not part of expr_node.h.
//
// The help comes from a small scanner of its own over the text, which reads
// the parser's language (blanks ignored, names in any letter case) and knows
// the spellings of other calculators and languages: one table, listed by
// ForeignSpellings(). It never changes what the parser accepts or reports.
#ifndef SYMDIFF_EXPR_SYNTAX_HINTS_H_
#define SYMDIFF_EXPR_SYNTAX_HINTS_H_

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "expr_node.h"

// The room of kFunctionList: each name and one character after it, a blank
// or the terminator.
constexpr std::size_t FunctionListSize() {
  std::size_t size = 0;
  for (int code = Sin; code <= kLastFunction; ++code) {
    size += std::char_traits<char>::length(kFunctionNames[code]) + 1;
  }
  return size;
}

constexpr std::array<char, FunctionListSize()> MakeFunctionList() {
  std::array<char, FunctionListSize()> list{};
  std::size_t at = 0;
  for (int code = Sin; code <= kLastFunction; ++code) {
    if (at != 0) {
      list[at++] = ' ';
    }
    for (const char* c = kFunctionNames[code]; *c != '\0'; ++c) {
      list[at++] = *c;
    }
  }
  return list;
}

// The functions' names in code order, one blank between them:
// "sin cos tg arcsin arccos arctg ln lg exp abs".
inline constexpr std::array<char, FunctionListSize()> kFunctionList =
    MakeFunctionList();

struct SyntaxHelp {
  // One short English sentence without a final full stop, such as
  // "write x^0.5 for sqrt(x)" or "this ( is never closed", quoting the text's
  // own operands where they fit. Empty when there is nothing to say.
  std::string hint;
  // Whether `position` and `length` mean anything. False with an empty
  // hint, and for a hint about the text as a whole.
  bool has_position = false;
  // The caret: the byte index in the text of the first character where the
  // text stops being an expression (for a foreign spelling, its first
  // character; for an unmatched parenthesis, that parenthesis). It equals
  // the text's length when the text ends too early ("x+").
  std::size_t position = 0;
  // How many bytes from `position` on the hint is about (the spelling, such
  // as 4 for "sqrt" or 2 for "**"); 0 at the end of the text.
  std::size_t length = 0;
  // The rewrite that the hint proposes, where it proposes one: `fix`
  // replaces the `fix_length` bytes of the text from `fix_position` on (as
  // "2*x" replaces the "2x" of "y=2x+1"). The text with the fix applied is
  // one the parser reads further: it parses, or fails later on, at another
  // fault.
  bool has_fix = false;
  std::size_t fix_position = 0;
  std::size_t fix_length = 0;
  std::string fix;
};

// Help for `text`, which the parse constructor ExprNode(text) refused with
// the message `message` (XMathException::message, e.g. kMsgIllegalSyntax).
//
// - kMsgIllegalParenthesis: points at the unmatched parenthesis: the first
//   ')' that closes nothing, or else the innermost '(' that is never closed.
// - kMsgIllegalSyntax: the first foreign spelling of the table at which the
//   text stops being an expression, with what to write instead; failing
//   that, what is wrong at the first character where the text stops being
//   an expression (an operand missing, a character that is no part of an
//   expression, empty parentheses of a call).
// - |u| is written abs(u); x.^2, the element-wise power of other
//   languages, x^2.
// - Any other message, or a text that the scanner reads as an expression
//   although the parser refused it: an empty hint and no position.
//
// Positions are byte indices into `text` as given, blanks included. Never
// throws anything but std::bad_alloc.
SyntaxHelp HelpFor(std::string_view text, std::string_view message);

// The same for a line as the programs, the page and the Python module read
// one: only the text after the line's last '=' (and the blanks after it) is
// parsed, as SkipToRightHandSide does, and the positions count from the
// start of the whole line, so that a page can put its caret in its input.
SyntaxHelp HelpForLine(std::string_view line, std::string_view message);

// One entry of the table of foreign spellings.
struct ForeignSpelling {
  const char* written;  // as people write it elsewhere: "sqrt(u)", "**"
  const char* instead;  // what this library reads: "u^0.5", "^"
  // A short text that the parser refuses with kMsgIllegalSyntax because of
  // this spelling alone, and where HelpFor(example, kMsgIllegalSyntax)
  // puts its caret in it; its hint is about this entry.
  const char* example;
  std::size_t example_position;
};

// Every entry of the table: ** for ^, sqrt, tan, log (and log10, log2),
// asin, acos, atan, arctan, cot and ctg, a signed exponent (1e-3), a sign
// after an operator (x^-1), a decimal comma, a product without * (2x), a
// function name without parentheses (sin x), an unknown function name, a
// letter other than x, square brackets, and signs outside ASCII (the
// multiplication and division signs, the minus sign, superscript 2 and 3,
// the letter pi).
std::span<const ForeignSpelling> ForeignSpellings();

#endif  // SYMDIFF_EXPR_SYNTAX_HINTS_H_
