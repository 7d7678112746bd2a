// Printing trees as infix text into caller buffers: parentheses, the number
// format, the "Buffer is too small" cut and the errors for broken trees.
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine.h"
#include "test_util.h"

namespace {

using test_util::Parse;
using test_util::PrintText;
using test_util::Tree;

using test_util::Fn;
using test_util::Num;
using test_util::Op;
using test_util::Var;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

using test_util::NoneNode;

// Trees read without simplification print back in these forms.
TEST(Printer, ParsedTrees) {
  const struct {
    const char* text;
    const char* printed;
  } cases[] = {
      {"x^2+3*x-1", "x^2+3*x-1"},
      {"-x", "(-x)"},
      {"-2*x", "(-2*x)"},
      {"-(x+1)", "(-(x+1))"},
      {"x-(x+1)", "x-(x+1)"},
      {"x-(-x)", "x-((-x))"},
      {"x-0", "x-0"},
      {"x+0", "x+0"},
      {"(x+1)*(x-1)", "(x+1)*(x-1)"},
      {"(x+1)/x^2", "(x+1)/x^2"},
      {"(x^2)^3", "(x^2)^3"},
      {"2^(x^2)", "2^(x^2)"},
      {"x^(2*x)", "x^(2*x)"},
      {"sin(x)^2", "sin(x)^2"},
      {"sin(x)^(-x)", "sin(x)^((-x))"},
      {"sin(x+1)", "sin(x+1)"},
      {"exp(2*x)", "exp(2*x)"},
      {"ln(-x)", "ln((-x))"},
      {"x+2-3", "x+2-3"},
      {"x-(2-3)", "x-(2-3)"},
      {"x-(2+3)", "x-(2+3)"},
      {"x/2*3", "x/2*3"},
      {"x/(2*3)", "x/(2*3)"},
      {"x*(2+3)", "x*(2+3)"},
      {"(2-3)*x", "(2-3)*x"},
      {"ArcTg(x)*LG(x)*abs(x)", "arctg(x)*lg(x)*abs(x)"},
      {"pi", "3.141593"},
      {"e", "2.718282"},
      {"0.1234567", "0.123457"},
      {"0.9999999", "1"},
      {"2.5", "2.5"},
      {"100", "100"},
      {"0", "0"},
      {"1e20", "100000000000000000000"},
      {"1e23", "99999999999999991611392"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PrintText(Parse(c.text, false).get()), c.printed);
  }
}

// Shapes that the parser does not build from text: negative numbers, and
// quotients and products nested the other way round.
TEST(Printer, BuiltTrees) {
  const struct {
    std::function<Tree()> build;
    const char* printed;
  } cases[] = {
      {[] { return Num(-3); }, "(-3)"},
      {[] { return Op(Power, Num(-2), Var()); }, "(-2)^x"},
      {[] { return Op(Multiply, Num(-2), Var()); }, "(-2)*x"},
      {[] { return Op(Add, Var(), Num(-1.5)); }, "x+(-1.5)"},
      {[] { return Op(Subtract, Var(), Num(-1.5)); }, "x-(-1.5)"},
      {[] { return Fn(Ln, Num(-2)); }, "ln((-2))"},
      {[] {
         return Op(Divide, Op(Multiply, Num(2), Var()),
                   Op(Multiply, Num(3), Var()));
       },
       "2*x/(3*x)"},
      {[] { return Op(Divide, Var(), Op(Divide, Num(2), Var())); }, "x/2/x"},
      {[] { return Op(Multiply, Var(), Op(Divide, Num(2), Num(3))); }, "x*2/3"},
      {[] { return Op(Subtract, Num(-0.0), Var()); }, "(-x)"},
      {[] { return Op(Subtract, Num(1), Var()); }, "1-x"},
      {[] { return Num(-0.0000001); }, "(-0)"},
      {[] { return Num(-0.9999999); }, "(-1)"},
      {[] { return Num(0.0000001); }, "0"},
      {[] { return Num(-0.0); }, "-0"},
      {[] { return Num(kInf); }, "infinity"},
      {[] { return Num(-kInf); }, "(-infinity)"},
      {[] { return Num(kNan); }, "nan"},
      {[] { return Num(std::copysign(kNan, -1.0)); }, "-nan"},
      {[] { return Op(Add, Var(), Num(-kInf)); }, "x+(-infinity)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed);
    EXPECT_EQ(PrintText(c.build().get()), c.printed);
  }
}

// The decimal digits of the largest double, 309 of them.
constexpr char kMaxDoubleDigits[] =
    "1797693134862315708145274237317043567980705675258449965989174768031572607"
    "8002853876058955863276687817154045895351438246423432132688946418276846754"
    "6703537516986049910576551282076245490090389328944075868508455133942304583"
    "2369032229481658085593321233482747978262041447231687381771809192998812504"
    "04026184124858368";

TEST(Printer, LargestDoubleInFull) {
  static_assert(sizeof(kMaxDoubleDigits) == 310);
  EXPECT_EQ(PrintText(Num(DBL_MAX).get()), kMaxDoubleDigits);
  EXPECT_EQ(PrintText(Num(-DBL_MAX).get()),
            std::string("(-") + kMaxDoubleDigits + ")");

  char text[kFixedTextSize];
  EXPECT_EQ(FormatFixed(-DBL_MAX, text), 317u);
  EXPECT_EQ(std::string(text), std::string("-") + kMaxDoubleDigits + ".000000");
}

// FormatFixed gives the bytes of "%.6f", correctly rounded with ties to
// even: on values spread over every exponent up to 2^70, whole numbers,
// exact ties (odd multiples of 2^-7) and their neighbours, the largest
// values below 2^64 and the subnormals.
TEST(Printer, FormatFixedIsPrintfsSixDecimals) {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5e-6,
                                1.5e-6,
                                2.5e-6,
                                0.9999995,
                                -0.9999995,
                                1e-7,
                                -1e-7,
                                0x1p53,
                                0x1p63,
                                0x1.fffffffffffffp63,
                                0x1p64,
                                -0x1p64,
                                1e300,
                                4.9e-324,
                                2.2250738585072014e-308};
  std::uint64_t state = 88172645463325252ULL;  // xorshift64
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t exponent = 1023 - 80 + next() % 150;
    const std::uint64_t bits = (next() & 0x800FFFFFFFFFFFFFULL) | exponent
                                                                      << 52;
    double value = 0;
    std::memcpy(&value, &bits, sizeof(value));
    values.push_back(value);
    const double tie = static_cast<double>(next() % 100000000 * 2 + 1) / 128;
    values.push_back(tie);
    values.push_back(std::nextafter(tie, 0.0));
    values.push_back(-std::nextafter(tie, 1e300));
    values.push_back(static_cast<double>(next() % 100000000));
  }
  for (const double value : values) {
    char expected[400];
    std::snprintf(expected, sizeof(expected), "%.6f", value);
    char text[kFixedTextSize];
    const std::size_t length = FormatFixed(value, text);
    ASSERT_STREQ(text, expected) << std::hexfloat << value;
    ASSERT_EQ(length, std::strlen(expected));
  }
}

// Numbers are written with a decimal point whatever the locale says.
TEST(Printer, NumbersIgnoreDecimalComma) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  bool found = false;
  for (const char* name :
       {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      found = true;
      break;
    }
  }
  if (!found) {
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  const std::string printed = PrintText(Op(Add, Var(), Num(-2.5)).get());
  char text[kFixedTextSize];
  FormatFixed(0.25, text);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(printed, "x+(-2.5)");
  EXPECT_STREQ(text, "0.250000");
}

TEST(Printer, TrimZeros) {
  const struct {
    const char* text;
    const char* trimmed;
  } cases[] = {
      {"2.500000", "2.5"},      {"3.000000", "3"},   {"100.000000", "100"},
      {"0.000000", "0"},        {"-0.000000", "-0"}, {"1.050000", "1.05"},
      {"0.123457", "0.123457"}, {"5.", "5"},         {"100", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    char text[32];
    std::strcpy(text, c.text);
    EXPECT_EQ(TrimZeros(text), text);
    EXPECT_STREQ(text, c.trimmed);
  }
}

// Prints `tree` into a buffer that starts with `prefix`, with the given size.
std::string PrintInto(const ExprNode* tree, const char* prefix, unsigned size,
                      std::string* message) {
  char buffer[256];
  std::strcpy(buffer, prefix);
  *message = test_util::ThrownMessage([&] { tree->Print(buffer, size); });
  return buffer;
}

// The room is 11 for the sum and for x, but only 9 when the right operand
// starts.
TEST(Printer, CutBySize) {
  const Tree sum = Parse("x+1", false);
  std::string message;
  EXPECT_EQ(PrintInto(sum.get(), "", 11, &message), "x+...");
  EXPECT_EQ(message, kMsgBufferTooSmall);
  EXPECT_EQ(PrintInto(sum.get(), "", 12, &message), "x+1");
  EXPECT_EQ(message, "no exception");
}

// The print appends, and the room counts the text already there.
TEST(Printer, AppendsToExistingText) {
  const Tree sum = Parse("x+1", false);
  std::string message;
  EXPECT_EQ(PrintInto(sum.get(), "abc", 15, &message), "abcx+1");
  EXPECT_EQ(message, "no exception");
  EXPECT_EQ(PrintInto(sum.get(), "abc", 14, &message), "abcx+...");
  EXPECT_EQ(message, kMsgBufferTooSmall);
  EXPECT_EQ(PrintText(Parse("x", false).get()), "x");
  char buffer[64] = "<Derivative> ";
  Parse("2*x", false)->Print(buffer, sizeof(buffer));
  EXPECT_STREQ(buffer, "<Derivative> 2*x");
}

// Broken trees fail with their message and keep what was printed before the
// faulty node.
TEST(Printer, BrokenTrees) {
  const struct {
    std::function<Tree()> build;
    const char* message;
    const char* printed;
  } cases[] = {
      {[] { return Fn(0, Var()); }, kMsgUnknownFunction, ""},
      {[] { return Fn(11, Var()); }, kMsgUnknownFunction, ""},
      {[] { return Op(Multiply, Num(2), Fn(11, Var())); }, kMsgUnknownFunction,
       "2*"},
      {[] { return Op(0, Var(), Num(1)); }, kMsgUnknownOperator, ""},
      {[] { return Op(6, Var(), Num(1)); }, kMsgUnknownOperator, ""},
      {[] { return Op(Add, Var(), Op(6, Var(), Num(1))); }, kMsgUnknownOperator,
       "x+"},
      {[] { return NoneNode(); }, kMsgUnknownType, ""},
      {[] { return Op(Add, Var(), NoneNode()); }, kMsgUnknownType, "x+"},
      {[] { return Fn(Sin, NoneNode()); }, kMsgUnknownType, "sin("},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed);
    const Tree tree = c.build();
    std::string message;
    EXPECT_EQ(PrintInto(tree.get(), "", 256, &message), c.printed);
    EXPECT_EQ(message, c.message);
  }
}

Tree NestedSines(int depth) {
  Tree tree = Var();
  for (int i = 0; i < depth; ++i) {
    tree = Fn(Sin, std::move(tree));
  }
  return tree;
}

Tree NestedNegations(int depth) {
  Tree tree = Var();
  for (int i = 0; i < depth; ++i) {
    tree = Op(Subtract, Num(0), std::move(tree));
  }
  return tree;
}

// Canary buffer: for every size from 1 on, nothing is written at or past the
// size, the text is terminated inside it, and a failed print leaves a prefix
// of the full text followed by "...". `threshold` is the smallest size that
// prints in full: each node needs 10 characters of room at its start, and the
// whole text must fit with its terminator. 0 when only the bounds are known.
struct CanaryCase {
  const char* name;
  std::function<Tree()> build;
  std::size_t threshold;
};

class PrinterCanary : public ::testing::TestWithParam<CanaryCase> {};

TEST_P(PrinterCanary, NeverWritesPastSize) {
  const Tree tree = GetParam().build();
  const std::string full = PrintText(tree.get());
  SCOPED_TRACE("tree " + full);
  const std::size_t bound = full.size() + 20;
  std::vector<char> buffer(bound + 8);
  for (std::size_t n = 1; n <= bound; ++n) {
    SCOPED_TRACE(n);
    std::fill(buffer.begin(), buffer.end(), 'x');
    buffer[0] = '\0';
    const std::string message = test_util::ThrownMessage(
        [&] { tree->Print(buffer.data(), static_cast<unsigned>(n)); });
    for (std::size_t i = n; i < buffer.size(); ++i) {
      ASSERT_EQ(buffer[i], 'x') << "written at " << i;
    }
    // The cut that stops the print instead of throwing leaves the same bytes.
    std::vector<char> stopped(buffer.size(), 'x');
    stopped[0] = '\0';
    PrintCut(*tree, stopped.data(), static_cast<unsigned>(n));
    ASSERT_EQ(stopped, buffer);
    const std::size_t length = strnlen(buffer.data(), n);
    ASSERT_LT(length, n) << "not terminated inside the buffer";
    const std::string text(buffer.data(), length);

    const std::size_t threshold = GetParam().threshold;
    if (threshold != 0) {
      EXPECT_EQ(message == "no exception", n >= threshold);
    } else if (n >= full.size() + 9) {
      EXPECT_EQ(message, "no exception");  // room for every node's start
    }
    if (message == "no exception") {
      EXPECT_EQ(text, full);
      continue;
    }
    EXPECT_EQ(message, kMsgBufferTooSmall);
    if (n >= 4) {
      ASSERT_GE(text.size(), 3u);
      EXPECT_EQ(text.substr(text.size() - 3), "...");
      EXPECT_EQ(full.compare(0, text.size() - 3, text, 0, text.size() - 3), 0)
          << text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Trees, PrinterCanary,
    ::testing::Values(
        // Room for the right operand decides: it starts at 2.
        CanaryCase{"Sum", [] { return Parse("x+1", false); }, 12},
        // sin( twelve times, x, twelve ')': 61 characters.
        CanaryCase{"NestedSines", [] { return NestedSines(12); }, 62},
        // '(-((-((-x)))))': the x starts at 8 and needs room 10.
        CanaryCase{"NestedNegations", [] { return NestedNegations(3); }, 18},
        // 'x+123456789012345.5': the number does not fit its room check.
        CanaryCase{"LongNumber",
                   [] { return Op(Add, Var(), Num(123456789012345.5)); }, 20},
        CanaryCase{"LargestDouble", [] { return Num(-DBL_MAX); }, 313},
        CanaryCase{"DeepNegations", [] { return NestedNegations(40); }, 0},
        CanaryCase{"Mixed",
                   [] {
                     return Parse(
                         "sin(cos(tg(x^(x+1))))*ln(-(x-1))/exp(2*x-(3+x))"
                         "-arctg(123456.123456*x)^(0-(x^2))",
                         false);
                   },
                   0}),
    [](const ::testing::TestParamInfo<CanaryCase>& param_info) {
      return std::string(param_info.param.name);
    });

// The engine's print that is cut without an exception writes what the
// throwing print writes, for every size, on a text with numbers, calls and
// parentheses at the cut.
TEST(Printer, CutGraphKeepsTheFailingPrintsBytes) {
  const expr_internal::ThreadEngine lease;
  expr_internal::Engine& engine = *lease;
  const expr_internal::NodeId id = engine.Parse(
      "sin(cos(x^(x+1)))*ln(x-1)/exp(2*x-3)-arctg(123456.123456*x)^(-x^2)+x");
  const expr_internal::Graph& graph = engine.graph();
  char full[256];
  expr_internal::PrintGraph(graph, id, full, sizeof(full));
  for (unsigned n = 1; n <= std::strlen(full) + 12; ++n) {
    SCOPED_TRACE(n);
    char failed[256];
    std::memset(failed, 'y', sizeof(failed));
    failed[0] = '\0';
    test_util::ThrownMessage(
        [&] { expr_internal::PrintGraph(graph, id, failed, n); });
    char cut[256];
    std::memset(cut, 'y', sizeof(cut));
    expr_internal::PrintCut(graph, id, cut, n);
    ASSERT_EQ(std::memcmp(cut, failed, sizeof(cut)), 0);
  }
}

}  // namespace
