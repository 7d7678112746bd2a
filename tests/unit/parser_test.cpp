// The parse constructor: trees are checked before simplification, in prefix
// form, so that the split rules show directly.
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "test_util.h"

namespace {

using test_util::Parse;
using test_util::PrefixForm;

struct TreeCase {
  const char* text;
  const char* tree;
};

struct ErrorCase {
  const char* text;
  const char* message;
};

void ExpectTrees(std::initializer_list<TreeCase> cases) {
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    std::string tree;
    const std::string message = test_util::ThrownMessage(
        [&] { tree = PrefixForm(Parse(c.text, false).get()); });
    EXPECT_EQ(message, "no exception");
    EXPECT_EQ(tree, c.tree);
  }
}

void ExpectErrors(std::initializer_list<ErrorCase> cases) {
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    EXPECT_THROW_MSG(Parse(c.text, false), c.message);
  }
}

TEST(Parser, WorkedExamples) {
  ExpectTrees({
      {"x^2+3*x-1", "[+ [^ x 2] [- [* 3 x] 1]]"},
      {"-x^2", "[- 0 [^ x 2]]"},
      {"+x", "[+ 0 x]"},
      {"2^3^2", "[^ [^ 2 3] 2]"},
      {"x-2+3", "[+ [- x 2] 3]"},
      {"x+2-3", "[+ x [- 2 3]]"},
      {"x/2*3", "[* [/ x 2] 3]"},
      {"x*2/3", "[* x [/ 2 3]]"},
      {"(x+1)*(x-1)", "[* [+ x 1] [- x 1]]"},
      {"((x))", "x"},
      {"((x+1))", "[+ x 1]"},
      {"x+-2", "[+ x [- 0 2]]"},
      {"x-(-x)", "[- x [- 0 x]]"},
      {"x-(-2)", "[- x [- 0 2]]"},
      {"x*(-2)", "[* x [- 0 2]]"},
      {"x^(-1)", "[^ x [- 0 1]]"},
      {"Sin(X)^2", "[^ [sin x] 2]"},
      {"e^x", "[^ 2.718281828 x]"},
      {"2*pi*x", "[* [* 2 3.141592654] x]"},
      {"exp(-x)", "[exp [- 0 x]]"},
      {"x^(1/2)", "[^ x [/ 1 2]]"},
      {"ln(10)", "[ln 10]"},
      {"sin(x+1)", "[sin [+ x 1]]"},
      {"sin(())", "[sin 0]"},
      {"cos(x)*tg(x)", "[* [cos x] [tg x]]"},
      {"", "0"},
      {"()", "0"},
      {"(())", "0"},
  });
}

// Groups in every place a split or a strip looks: a split right after a
// group and right before one, groups that enclose the whole piece only
// after a split, a call's argument in more parentheses, and the same in a
// text longer than a line, in blanks.
TEST(Parser, SplitsAroundGroups) {
  const std::string deep =
      std::string(150, '(') + "x + 1" + std::string(150, ')') + " * (x - 2)";
  ExpectTrees({
      {"(x-1)-x", "[- [- x 1] x]"},
      {"x-(x-1)", "[- x [- x 1]]"},
      {"(x+1)^(x*2)-(x)", "[- [^ [+ x 1] [* x 2]] x]"},
      {"((x)+(x))*((x))", "[* [+ x x] x]"},
      {"(x)+(x)", "[+ x x]"},
      {"sin((x+1))*2", "[* [sin [+ x 1]] 2]"},
      {"ln((x)*(x))^(2)", "[^ [ln [* x x]] 2]"},
      {"(2*(x-(3+x)))/(x)", "[/ [* 2 [- x [+ 3 x]]] x]"},
      {" ( x ) - ( ( 2 ) ) ", "[- x 2]"},
      {deep.c_str(), "[* [+ x 1] [- x 2]]"},
  });
}

TEST(Parser, SyntaxErrors) {
  ExpectErrors({
      {"(x", kMsgIllegalParenthesis},
      {"x)", kMsgIllegalParenthesis},
      {"sin(x))", kMsgIllegalParenthesis},
      {")x(", kMsgIllegalSyntax},
      {"x)+(x", kMsgIllegalSyntax},
      {"x^-1", kMsgIllegalSyntax},
      {"x*-2", kMsgIllegalSyntax},
      {"x/-2", kMsgIllegalSyntax},
      {"x--2", kMsgIllegalSyntax},
      {"--x", kMsgIllegalSyntax},
      {"*x", kMsgIllegalSyntax},
      {"/x", kMsgIllegalSyntax},
      {"^x", kMsgIllegalSyntax},
      {"x*", kMsgIllegalSyntax},
      {"x+", kMsgIllegalSyntax},
      {"x-", kMsgIllegalSyntax},
      {"2x", kMsgIllegalSyntax},
      {"2(x)", kMsgIllegalSyntax},
      {"x(x)", kMsgIllegalSyntax},
      {"sin x", kMsgIllegalSyntax},
      {"sinx", kMsgIllegalSyntax},
      {"sinh(x)", kMsgIllegalSyntax},
      {"sin(x)(x)", kMsgIllegalSyntax},
      {"sin()", kMsgIllegalSyntax},
      {"y", kMsgIllegalSyntax},
      {"xx", kMsgIllegalSyntax},
      {"1e-3", kMsgIllegalSyntax},
  });
}

// The parenthesis count is checked on the whole text before anything else,
// so it wins over every syntax error in it.
TEST(Parser, ParenthesisCheckComesFirst) {
  ExpectErrors({
      {"*x(", kMsgIllegalParenthesis},
      {"sin()+(x", kMsgIllegalParenthesis},
      {"2x)", kMsgIllegalParenthesis},
      {"))((", kMsgIllegalSyntax},
  });
}

TEST(Parser, NamesInAnyCase) {
  ExpectTrees({
      {"X", "x"},
      {"E", "2.718281828"},
      {"PI", "3.141592654"},
      {"Pi", "3.141592654"},
      {"pI", "3.141592654"},
      {"SIN(x)", "[sin x]"},
      {"COS(x)", "[cos x]"},
      {"Tg(x)", "[tg x]"},
      {"ArcSin(x)", "[arcsin x]"},
      {"ARCCOS(x)", "[arccos x]"},
      {"ARCTG(x)", "[arctg x]"},
      {"LN(x)", "[ln x]"},
      {"lG(x)", "[lg x]"},
      {"Exp(x)", "[exp x]"},
      {"aBS(x)", "[abs x]"},
  });
}

// Blanks vanish everywhere, inside numbers and names too; a tab is skipped
// only directly in front of a number.
TEST(Parser, BlanksAndTabs) {
  ExpectTrees({
      {"1 000", "1000"},
      {"s i n (x)", "[sin x]"},
      {"   ", "0"},
      {" ( x + 1 ) ", "[+ x 1]"},
      {"p i * x", "[* 3.141592654 x]"},
      {"\t5", "5"},
      {"x+\t5", "[+ x 5]"},
      {"2*\t.5", "[* 2 0.5]"},
      {"\tinf", "inf"},
  });
  ExpectErrors({
      {"5\t", kMsgIllegalSyntax},
      {"1\t0", kMsgIllegalSyntax},
      {"\tx", kMsgIllegalSyntax},
      {"x\t", kMsgIllegalSyntax},
      {"x+\tx", kMsgIllegalSyntax},
      {"\tsin(x)", kMsgIllegalSyntax},
      {"sin\t(x)", kMsgIllegalSyntax},
      {"\t(2)", kMsgIllegalSyntax},
  });
}

TEST(Parser, Numbers) {
  ExpectTrees({
      {"12", "12"},
      {".5", "0.5"},
      {"5.", "5"},
      {"0012.50", "12.5"},
      {"1e3", "1000"},
      {"1E3", "1000"},
      {"5.e3", "5000"},
      {"1.5e2", "150"},
      {"0.1", "0.1"},
      {"inf", "inf"},
      {"INF", "inf"},
      {"Infinity", "inf"},
      {"nan", "nan"},
      {"NaN", "nan"},
      {"1e400", "inf"},
  });
  ExpectErrors({
      {"1e+3", kMsgIllegalSyntax},
      {"1e", kMsgIllegalSyntax},
      {"1e3.5", kMsgIllegalSyntax},
      {".", kMsgIllegalSyntax},
      {".e3", kMsgIllegalSyntax},
      {"e3", kMsgIllegalSyntax},
      {"1.2.3", kMsgIllegalSyntax},
      {"0x10", kMsgIllegalSyntax},
      {"0X1p3", kMsgIllegalSyntax},
      {"nan(1)", kMsgIllegalSyntax},
      {"infinit", kMsgIllegalSyntax},
      {"infx", kMsgIllegalSyntax},
      {"1,5", kMsgIllegalSyntax},
  });
}

// Short numbers are read by a quick exact conversion and the rest by the
// full one; both must round as strtod does, also next to where the quick
// one gives up (2^53, exponents of 22 and 23, 19 digits).
TEST(Parser, NumbersRoundAsStrtod) {
  for (const char* text : {"0.1",
                           "0.3",
                           "4.35",
                           "123456789012345.6",
                           "9007199254740991",
                           "9007199254740992",
                           "9007199254740993",
                           "900719925474099.3",
                           "90071992547409.93e1",
                           "1e22",
                           "1e23",
                           "1.5e21",
                           "0.0000000000000000000001",
                           "0.00000000000000000000001",
                           "2.2250738585072014e1",
                           "12345678901234567890",
                           "1234567890123456789",
                           "0.000001",
                           "5e0",
                           "17976931348623157e292",
                           "4e22",
                           "0.000000000000000000000000000001e5",
                           "7e100",
                           "000000000000000000000001"}) {
    SCOPED_TRACE(std::string("text '") + text + "'");
    const double expected = std::strtod(text, nullptr);
    const double parsed = Parse(text, false)->value;
    EXPECT_EQ(std::memcmp(&parsed, &expected, sizeof(double)), 0)
        << parsed << " against " << expected;
  }
}

// A number below the normal range, written out in full.
const std::string kSubnormalText = "0." + std::string(309, '0') + "1";

TEST(Parser, SubnormalNumber) {
  EXPECT_EQ(Parse(kSubnormalText.c_str(), false)->value, 1e-310);
}

TEST(Parser, PiAndEAreTheHeldValues) {
  EXPECT_EQ(Parse("pi", false)->value, 3.141592654);
  EXPECT_EQ(Parse("e", false)->value, 2.718281828);
  EXPECT_NE(Parse("pi", false)->value, 3.14159265358979323846);
}

// Failures deep inside nested texts, after siblings were built: the sanitizer
// build checks that nothing of the partial trees is left behind.
TEST(Parser, FailedNestedParsesLeaveNothing) {
  const char* const texts[] = {
      "sin(x^2+ln(x))*(cos(x)+2)/exp(x-1)+x*",
      "(x+1)^(sin(x)+cos(x)*(2x))",
      "ln(exp(sin(cos(tg(x+)))))",
      "x*(x*(x*(x*(x*(x*sinx)))))",
      "1+2+3+4+5+6+7+8+9+1e-3",
      "arctg(x)-abs(x)/lg(2*x^3+())*sin()",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_THROW_MSG(Parse(text, false), kMsgIllegalSyntax);
    EXPECT_THROW_MSG(Parse(text, true), kMsgIllegalSyntax);
  }
}

// Counts the checked math calls that fail during a parse.
int math_faults = 0;
void CountMathFault(const char* /*description*/) { ++math_faults; }

class ParserOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    math_faults = 0;
    SetMathFaultHook(CountMathFault);
  }
  void TearDown() override { SetMathFaultHook(nullptr); }
};

// The left operand is built completely, simplification included, before the
// right text is looked at. Folding exp(1000) fails inside the math library,
// which shows whether that operand was built at all.
TEST_F(ParserOrder, LeftOperandIsBuiltBeforeRight) {
  EXPECT_THROW_MSG(Parse("exp(1000)+(*)", true), kMsgIllegalSyntax);
  EXPECT_GT(math_faults, 0);

  math_faults = 0;
  EXPECT_THROW_MSG(Parse("(*)+exp(1000)", true), kMsgIllegalSyntax);
  EXPECT_EQ(math_faults, 0);
}

// Switches one locale category for a test and restores it afterwards.
class ParserLocale : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& [category, saved] : saved_) {
      std::setlocale(category, saved.c_str());
    }
  }

  // Sets the first of `names` that the system has; false when it has none.
  bool Use(int category, std::initializer_list<const char*> names) {
    const std::string saved = std::setlocale(category, nullptr);
    for (const char* name : names) {
      if (std::setlocale(category, name) != nullptr) {
        saved_.emplace_back(category, saved);
        return true;
      }
    }
    return false;
  }

 private:
  std::vector<std::pair<int, std::string>> saved_;
};

// A locale with a decimal comma must not change how numbers read.
TEST_F(ParserLocale, NumbersIgnoreDecimalComma) {
  if (!Use(LC_ALL, {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8",
                    "fr_FR.utf8"})) {
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  ExpectTrees({
      {"1.5", "1.5"},
      {"x*0.25", "[* x 0.25]"},
      {"2.5e2", "250"},
      {"1e400", "inf"},
  });
  EXPECT_EQ(Parse(kSubnormalText.c_str(), false)->value, 1e-310);
  ExpectErrors({{"1,5", kMsgIllegalSyntax}});
}

// Only A to Z and a to z match regardless of case. In a Turkish locale the C
// library folds 'I' to a dotless i, which must not break names.
TEST_F(ParserLocale, NamesIgnoreTurkishCaseRules) {
  if (!Use(LC_ALL,
           {"tr_TR.UTF-8", "tr_TR.utf8", "tr_TR.ISO-8859-9", "tr_TR"})) {
    GTEST_SKIP() << "no Turkish locale installed";
  }
  ExpectTrees({
      {"PI", "3.141592654"},
      {"SIN(X)", "[sin x]"},
      {"ARCSIN(x)", "[arcsin x]"},
      {"INFINITY", "inf"},
      {"NAN", "nan"},
  });
}

// Characters outside A to Z must match exactly, even where the locale calls
// them the capital of an ASCII letter (the dotted capital I of ISO 8859-9).
TEST_F(ParserLocale, NonAsciiLettersNeverMatchNames) {
  if (!Use(LC_ALL, {"tr_TR.ISO-8859-9", "tr_TR.iso88599"})) {
    GTEST_SKIP() << "no ISO 8859-9 Turkish locale installed";
  }
  ExpectErrors({
      {"S\xDDN(x)", kMsgIllegalSyntax},
      {"P\xDD", kMsgIllegalSyntax},
  });
}

}  // namespace
