// Help with refused texts: the hint and the caret for each foreign spelling
// and each kind of fault, the unmatched parenthesis, positions in a whole
// line, and the scanner's agreement with the parser on what is an
// expression.
#include "syntax_hints.h"

#include <memory>
#include <random>
#include <string>

#include "line_report.h"
#include "test_util.h"

namespace {

// The message with which the parser refuses `text`, empty when it takes it.
std::string ParserMessage(const std::string& text) {
  try {
    std::unique_ptr<ExprNode> tree(new ExprNode(text.c_str()));
  } catch (const XMathException& error) {
    return error.message;
  }
  return "";
}

struct Case {
  const char* text;
  std::size_t position;
  std::size_t length;
  const char* hint;
};

void ExpectHelp(const Case& c, const char* message) {
  SCOPED_TRACE(c.text);
  ASSERT_EQ(ParserMessage(c.text), message);
  const SyntaxHelp help = HelpFor(c.text, message);
  EXPECT_EQ(help.hint, c.hint);
  EXPECT_TRUE(help.has_position);
  EXPECT_EQ(help.position, c.position);
  EXPECT_EQ(help.length, c.length);
}

TEST(SyntaxHints, ForeignSpellings) {
  const Case cases[] = {
      {"x**2", 1, 2, "write x^2 for x**2: a power is written with ^"},
      {"(x+1)**2", 5, 2, "write ^ for **: a power is written with ^"},
      {"sqrt(x)", 0, 4, "write x^0.5 for sqrt(x)"},
      {"2*SQRT( x+1 )", 2, 4, "write (x+1)^0.5 for SQRT( x+1 )"},
      {"sqrt x", 0, 4, "write x^0.5 for sqrt x"},
      {"tan(x)", 0, 3, "write tg(x) for tan(x)"},
      {"tanx", 0, 3, "write tg(x) for tanx"},
      {"log(x)", 0, 3,
       "write ln(x) or lg(x) for log(x): ln is the natural logarithm, lg the "
       "one to base 10"},
      {"log10(x+1)", 0, 5, "write lg(x+1) for log10(x+1)"},
      {"log2(x)", 0, 4, "write ln(x)/ln(2) for log2(x)"},
      {"asin(x)", 0, 4, "write arcsin(x) for asin(x)"},
      {"acos(x)", 0, 4, "write arccos(x) for acos(x)"},
      {"atan(x)", 0, 4, "write arctg(x) for atan(x)"},
      {"2*arctan(x)", 2, 6, "write arctg(x) for arctan(x)"},
      {"cot(x)", 0, 3, "write 1/tg(x) for cot(x)"},
      {"x+1e-3", 2, 4, "write 0.001 for 1e-3: an exponent takes no sign"},
      {"2.5E-2*x", 0, 6, "write 0.025 for 2.5E-2: an exponent takes no sign"},
      {"1e+3", 0, 4, "write 1e3 for 1e+3: an exponent takes no sign"},
      {"1e-300", 0, 6,
       "write 1*10^(-300) for 1e-300: an exponent takes no sign"},
      {"x^-1", 2, 1,
       "write x^(-1) for x^-1: a signed operand after ^ goes in parentheses"},
      {"x*-2", 2, 1,
       "write x*(-2) for x*-2: a signed operand after * goes in parentheses"},
      {"x--2", 2, 1,
       "write x-(-2) for x--2: a signed operand after - goes in parentheses"},
      {"x^-(x+1)", 2, 1,
       "write x^(-(x+1)) for x^-(x+1): a signed operand after ^ goes in "
       "parentheses"},
      {"2,5*x", 1, 1, "write 2.5 for 2,5: the decimal point is a point"},
      {"2x", 1, 1, "write 2*x for 2x: a product needs its *"},
      {"3 x^2", 2, 1, "write 3*x for 3 x: a product needs its *"},
      {"2(x+1)", 1, 1, "write 2*(x+1) for 2(x+1): a product needs its *"},
      {"(x+1)(x-1)", 5, 1,
       "write (x+1)*(x-1) for (x+1)(x-1): a product needs its *"},
      {"xx", 1, 1, "write x*x for xx: a product needs its *"},
      {"2e", 1, 1, "write 2*e for 2e: a product needs its *"},
      {"sin x", 0, 5,
       "write sin(x) for sin x: an argument goes in parentheses"},
      {"sin2x", 0, 3,
       "write sin(2*x) for sin2x: an argument goes in parentheses"},
      {"sinh(x)", 0, 4,
       "sinh is no function here; the functions are sin, cos, tg, arcsin, "
       "arccos, arctg, ln, lg, exp, abs"},
      {"y^2", 0, 1, "y is not known: the variable is x"},
      {"x*y", 2, 1, "y is not known: the variable is x"},
      {"xy", 1, 1, "y is not known: the variable is x"},
      {"abc", 0, 3,
       "abc is not known: the variable is x, the constants e and pi, the "
       "functions sin, cos, tg, arcsin, arccos, arctg, ln, lg, exp, abs"},
      {"[x+1]*2", 0, 1, "write ( for [: only parentheses group"},
      {"2\xC3\x97x", 1, 2, "write * for \xC3\x97"},
      {"x\xC2\xB2", 1, 2, "write ^2 for \xC2\xB2"},
  };
  for (const Case& c : cases) {
    ExpectHelp(c, kMsgIllegalSyntax);
  }
}

// Faults that are no foreign spelling: the caret at the first character
// where the text stops being an expression.
TEST(SyntaxHints, WhereTheTextStops) {
  const Case cases[] = {
      {"x+", 2, 0, "an operand is missing after +"},
      {"x^2*", 4, 0, "an operand is missing after *"},
      {"(x+)", 3, 1, "an operand is missing after +"},
      {"*x", 0, 1, "an operand is missing before *"},
      {"(/x)", 1, 1, "an operand is missing before /"},
      {"x+*2", 2, 1, "an operand is missing after +"},
      {"sin()", 4, 1, "sin() needs an argument"},
      {")x(", 0, 1, "this ) closes no ("},
      {"x)+(x", 1, 1, "this ) closes no ("},
      {"sin(x)(x)", 6, 1,
       "write sin(x)*(x) for sin(x)(x): a product needs its *"},
      {"x+.", 2, 1, "a number needs a digit"},
      {"x=2", 1, 1, "= is no part of an expression"},
      {"x,2", 1, 1,
       "a , is no part of an expression; the decimal point is a point"},
      {"x+\tx", 2, 1,
       "white space other than blanks stands only in front of a number"},
  };
  for (const Case& c : cases) {
    ExpectHelp(c, kMsgIllegalSyntax);
  }
}

TEST(SyntaxHints, UnmatchedParenthesis) {
  const Case cases[] = {
      {"2x + sin(x", 8, 1, "this ( is never closed"},
      {"(x", 0, 1, "this ( is never closed"},
      {"((x)", 0, 1, "this ( is never closed"},
      {"sin((x)", 3, 1, "this ( is never closed"},
      {"x)", 1, 1, "this ) closes no ("},
      {")x((", 0, 1, "this ) closes no ("},
  };
  for (const Case& c : cases) {
    ExpectHelp(c, kMsgIllegalParenthesis);
  }
}

// Each entry's example is refused for its spelling, and the help points
// where the table says.
TEST(SyntaxHints, TableExamples) {
  for (const ForeignSpelling& spelling : ForeignSpellings()) {
    SCOPED_TRACE(spelling.example);
    EXPECT_EQ(ParserMessage(spelling.example), kMsgIllegalSyntax);
    const SyntaxHelp help = HelpFor(spelling.example, kMsgIllegalSyntax);
    EXPECT_FALSE(help.hint.empty());
    EXPECT_TRUE(help.has_position);
    EXPECT_EQ(help.position, spelling.example_position);
  }
}

// A line as the programs read it: the text after its last '=' is parsed,
// and the caret counts from the start of the line.
TEST(SyntaxHints, WholeLines) {
  SyntaxHelp help = HelpForLine("y = 2x", kMsgIllegalSyntax);
  EXPECT_EQ(help.hint, "write 2*x for 2x: a product needs its *");
  EXPECT_EQ(help.position, 5U);
  help = HelpForLine("f(x) = a =  sin(x", kMsgIllegalParenthesis);
  EXPECT_EQ(help.hint, "this ( is never closed");
  EXPECT_EQ(help.position, 15U);
  help = HelpForLine("sqrt(x)", kMsgIllegalSyntax);
  EXPECT_EQ(help.position, 0U);
}

// Other reports, and texts that are expressions, get no help.
TEST(SyntaxHints, NothingToSay) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"ln(0)", kMsgLnDomain},         {"x/0", kMsgDivisionByZero},
      {"sqrt(x)", kMsgTooLong},        {"x^2+1", kMsgIllegalSyntax},
      {"x+-2", kMsgIllegalSyntax},     {"sin(())", kMsgIllegalSyntax},
      {"x+1", kMsgIllegalParenthesis},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const SyntaxHelp help = HelpFor(c.text, c.message);
    EXPECT_EQ(help.hint, "");
    EXPECT_FALSE(help.has_position);
  }
}

// Over random texts of the language's pieces, the scanner finds a fault
// exactly where the parser refuses a text with "illegal syntax", and puts
// its caret inside the text.
TEST(SyntaxHints, AgreesWithTheParser) {
  const char* const pieces[] = {
      "x",   "X",   "2",    ".",   "5.",  "e",     "E3",  "Pi",     "(",
      ")",   "()",  "+",    "-",   "*",   "/",     "^",   " ",      "tg(",
      "sin", "ln(", "ABS(", "exp", "lg(", "Inf",   "NaN", "\t",     "1e3",
      "1e",  "y",   ",",    "[",   "**",  "sqrt(", "log", "cos(x)", "x("};
  std::mt19937 random(5);
  int refused = 0;
  for (int i = 0; i < 100000; ++i) {
    std::string text;
    for (int k = std::uniform_int_distribution<int>(1, 9)(random); k > 0; --k) {
      text += pieces[std::uniform_int_distribution<std::size_t>(
          0, std::size(pieces) - 1)(random)];
    }
    const std::string message = ParserMessage(text);
    if (message != kMsgIllegalSyntax && !message.empty()) {
      continue;
    }
    const SyntaxHelp help = HelpFor(text, kMsgIllegalSyntax);
    SCOPED_TRACE(text);
    ASSERT_EQ(help.hint.empty(), message.empty()) << help.hint;
    if (!message.empty()) {
      ++refused;
      ASSERT_TRUE(help.has_position);
      ASSERT_LE(help.position + help.length, text.size());
    }
  }
  EXPECT_GT(refused, 10000);
}

// Nested deeper than the scanner looks, a text gets no help rather than a
// stack overflow.
TEST(SyntaxHints, DeepNesting) {
  const std::string text =
      std::string(4000, '(') + "x" + std::string(3999, ')');
  EXPECT_EQ(HelpFor(text, kMsgIllegalSyntax).hint, "");
  EXPECT_EQ(HelpFor(text, kMsgIllegalParenthesis).position, 0U);
}

}  // namespace

namespace {

// The message with which the parser refuses the line's expression, after
// its last '=', as the programs read it; empty when it takes it.
std::string LineMessage(const std::string& line) {
  return ParserMessage(expr_internal::SkipToRightHandSide(line.c_str()));
}

// `line` with the fix of its help applied.
std::string Fixed(const std::string& line, const SyntaxHelp& help) {
  return line.substr(0, help.fix_position) + help.fix +
         line.substr(help.fix_position + help.fix_length);
}

// Every hint that proposes a rewrite gives a text that parses once it is
// applied.
TEST(SyntaxHints, FixesThatParse) {
  const struct {
    const char* line;
    const char* fixed;
  } cases[] = {
      {"y = 2x+1", "y = 2*x+1"},
      {"x**2", "x^2"},
      {"3*x ** 2", "3*x^2"},
      {"sqrt(x)+1", "(x^0.5)+1"},
      {"2*sqrt(x+1)", "2*((x+1)^0.5)"},
      {"tan(x)", "tg(x)"},
      {"tan x", "tg(x)"},
      {"sin x", "sin(x)"},
      {"log(x)", "ln(x)"},
      {"log10(x)", "lg(x)"},
      {"log2(x)*x", "(ln(x)/ln(2))*x"},
      {"asin(x)", "arcsin(x)"},
      {"ctg(x)^2", "(1/tg(x))^2"},
      {"x^-1", "x^(-1)"},
      {"x+1e-3", "x+0.001"},
      {"2,5*x", "2.5*x"},
      {"xx", "x*x"},
      {"x.^2", "x^2"},
      {"x.*sin(x)", "x*sin(x)"},
      {"|x|", "abs(x)"},
      {"|x-1|*2", "abs(x-1)*2"},
      {"[x+1]*2", "(x+1)*2"},
      {"2\xC3\x97x", "2*x"},
      {"sin(x", "sin(x)"},
      {"(x+1", "(x+1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string message = LineMessage(c.line);
    ASSERT_NE(message, "");
    const SyntaxHelp help = HelpForLine(c.line, message);
    ASSERT_TRUE(help.has_fix) << help.hint;
    const std::string fixed = Fixed(c.line, help);
    EXPECT_EQ(fixed, c.fixed) << help.hint;
    EXPECT_EQ(LineMessage(fixed), "") << fixed;
  }
}

// A hint without a rewrite to offer proposes none; and over the table's
// examples, fixes applied one after another end in a text that parses,
// every one moving the fault on.
TEST(SyntaxHints, FixesMoveTheFaultOn) {
  for (const char* line :
       {"sinh(x)", "y^2", "x+", "x)", "sqrt", "2*|", "log(x"}) {
    SCOPED_TRACE(line);
    const SyntaxHelp help = HelpForLine(line, ParserMessage(line));
    if (help.has_fix) {
      EXPECT_NE(ParserMessage(Fixed(line, help)), "")
          << "a fix that parses for a hint that has nothing to propose";
    }
  }
  for (const ForeignSpelling& spelling : ForeignSpellings()) {
    std::string text = spelling.example;
    SCOPED_TRACE(text);
    for (int round = 0; round < 4; ++round) {
      const std::string message = ParserMessage(text);
      if (message.empty()) {
        break;
      }
      const SyntaxHelp help = HelpForLine(text, message);
      if (!help.has_fix) {
        break;
      }
      const std::string fixed = Fixed(text, help);
      ASSERT_NE(fixed, text);
      text = fixed;
    }
    const std::string left = ParserMessage(text);
    if (!left.empty()) {
      EXPECT_FALSE(HelpForLine(text, left).has_fix) << text;
    }
  }
}

}  // namespace
